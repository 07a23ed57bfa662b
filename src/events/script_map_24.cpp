// The perished village on the southern shore, drowned by the great flood
// long ago. Until the priestess has read the serpent's words only ヒナギ
// keeps watch at リラ's grave; then ベニ's orphans are found in the ruins,
// and their eldest tells of the man in red who leaves a red feather on the
// grave every year and shows the old mine road down to the town under the
// ground (55). Afterwards the children stay, and what they say follows the
// underground town and the sky.
#include "events/scripts.h"

namespace {

// Slots.
constexpr int32_t ELDEST = 1, ORPHAN_1 = 2, ORPHAN_2 = 3, ORPHAN_3 = 4;
constexpr int32_t HINAGI = 5;
constexpr int32_t LIRA_GRAVE = 6, VILLAGE_SIGN = 7, MINE_ROAD_SIGN = 8, FLOOD_MARK = 9, DROWNED_WELL = 10,
                  PIER_END = 11;
constexpr int32_t VILLAGE_EXIT_1 = 31;  // 31..34

constexpr int32_t MAP_WORLD = 1;
constexpr int32_t CELL_SIGNPOST = 6001;
// The orphans wear the children's walking sets.
constexpr int32_t SPRITE_ORPHAN_GIRL = SPRITE_CHILD_GIRL, SPRITE_ORPHAN_BOY = SPRITE_ORPHAN;

// Flags of other places that the children hear of.
constexpr int32_t SEIRA_READ_THE_SERPENT = 54;  // the priestess has read the serpent's words
constexpr int32_t KOKONE_JOINED = 57;           // the girl of the underground town has joined
constexpr int32_t SKY_TYRANT_CALMED = 61;       // the sky tyrant is freed; its storms are over

enum Stage { EMPTY, CHILDREN_HIDE, ROAD_SHOWN, KOKONE_FOUND, SKY_CALM };
Stage stage() {
  if (flag(SKY_TYRANT_CALMED)) return SKY_CALM;
  if (flag(KOKONE_JOINED)) return KOKONE_FOUND;
  if (flag(FLAG_ORPHANS_MET)) return ROAD_SHOWN;
  if (flag(SEIRA_READ_THE_SERPENT)) return CHILDREN_HIDE;
  return EMPTY;
}

void the_eldest_shows_the_way() {
  face_party(ELDEST);
  tell({"トキ「……だれ？;ベニねえちゃんの　なかま？",
        "ユイナ「ベニの　ともだち。;あなたたちの　ことを　きいて　きた。",
        "トキ「ベニねえちゃん、　みなとで;はたらくんだって。;もう　ぬすまなくて　いいんだって。;……ほんと？",
        "ミナモ「ほんとさ。;あたしの　ふねの　かねを;ちゃんと　かえしに　きたからね。",
        "トキ「……よかった。",
        "トキ「ここは　リラって　ひとの　おはか。;むかしの　おおみずで;しんじゃった　ひと。",
        "トキ「まいとし　あかい　ふくの　おにいさんが;きて、　あかい　はねを　おいていくの。;それから　ずっと　うたを　うたうの。"});
  party_faces(LIRA_GRAVE);
  tell({"リゼット「あかい　はね……！;ユイナ、　あの　ぎんゆうしじんだよ！",
        "ユイナ「リラを　うたで　よんでいるのね。;……ずっと　ひとりで。"});
  party_faces(ELDEST);
  tell({"トキ「おにいさんの　うた、　かなしいの。;でも　ちかの　おんなのこが;『あれは　かなしい　だけの　うた』って。",
        "ユイナ「ちかの　おんなのこ？",
        "トキ「むらの　ひがしに　ふるい;こうざんの　みちが　あるの。;ずっと　したまで　おりていくと;ちかの　まちが　あるよ。",
        "トキ「いりぐちの　いたは;わたしたちが　はずして　おいた。;こっそり　たべものを;もらいに　いってたから。",
        "ユイナ「ありがとう、　トキ。;……いって　みる。"});
  set_flag(FLAG_ORPHANS_MET);
  end_event();
}

void eldest() {
  switch (stage()) {
    case EMPTY:
    case CHILDREN_HIDE: the_eldest_shows_the_way(); return;
    case ROAD_SHOWN:
      say({"トキ「こうざんの　みちは　むらの　ひがし。;まっくらだから　きを　つけてね。"});
      return;
    case KOKONE_FOUND:
      say({"トキ「すずの　おねえちゃんに　あえた？;あのこ、　うそが　わかるんだって。;わたしたちには　やさしいよ。"});
      return;
    case SKY_CALM:
      say({"トキ「このごろ　かぜが　やさしいね。;ベニねえちゃんが　ふねで;パンを　もって　きて　くれたの！"});
      return;
  }
}

void orphans() {
  const Stage st = stage();
  const Presence here = st == EMPTY ? GONE : STANDS;
  if (person(ORPHAN_1, M24_ORPHAN1, SPRITE_ORPHAN_BOY, here)) {
    if (st == CHILDREN_HIDE)
      say({"こども「しらない　ひとだ……！;トキねえちゃん！　トキねえちゃん！"});
    else if (st == ROAD_SHOWN)
      say({"こども「ぼくたち　ここで　まってるんだ。;ベニねえちゃんが　むかえに　くるまで。"});
    else
      say({"こども「おおきく　なったら;ミナモせんちょうの　ふねに　のせてね！"});
  }
  if (person(ORPHAN_2, M24_ORPHAN2, SPRITE_ORPHAN_GIRL, here)) {
    if (st == CHILDREN_HIDE)
      say({"こども「あかい　はねの　おにいさん？;ことしは　もう　きたよ。;ずっと　ないてた。"});
    else if (st == SKY_CALM)
      say({"こども「おそらの　あらしが　やんだの。;おにいさんの　うたも;きこえなく　なったよ。"});
    else
      say({"こども「ここ、　むかしは　みなとだったって。;おさかなが　いっぱい　とれたって。"});
  }
  if (person(ORPHAN_3, M24_ORPHAN3, SPRITE_ORPHAN_BOY, here)) {
    if (st == CHILDREN_HIDE)
      say({"こども「おなか　すいた……;あ、　なんでも　ない！"});
    else
      say({"こども「ミナモせんちょうの　おはなし;また　きかせてね！;ゆうれいの　ふねの　はなし！"});
  }
}

void hinagi() {
  if (stage() == EMPTY)
    say({"ヒナギ「……ちかよらないで。;わざわいが　うつります。",
         "ヒナギ「この　むらには　ふるい　かなしみが;しずんでいます。　とても　おもい。;わたしにも　ぜんぶは　もてません。"});
  else
    say({"ヒナギ「こどもたちが　きています。;……わたしは　はなれて　います。;わざわいが　うつらない　ように。"});
}

void lira_grave() {
  if (stage() == EMPTY || stage() == CHILDREN_HIDE)
    read_out({"ちいさな　はかいし。;『リラ　ここに　ねむる』;あかい　はねが　いちまい　そえてある。"});
  else
    read_out({"ちいさな　はかいし。;『リラ　ここに　ねむる』;あかい　はねが　いちまい　そえてある。",
              "リゼット「……まだ　あたらしい　はね。;あの　ひとは　きっと;また　ここへ　くるんだね。"});
}

}  // namespace

void script_map_24() {
  if (!on_map(24)) return;

  const Stage st = stage();
  if (person(ELDEST, M24_ELDEST, SPRITE_ORPHAN_GIRL, st == EMPTY ? GONE : STANDS)) eldest();
  orphans();
  if (person(HINAGI, M24_HINAGI, SPRITE_HINAGI, st == EMPTY || st == CHILDREN_HIDE ? STANDS : GONE)) hinagi();

  if (thing(LIRA_GRAVE, M24_LIRA_GRAVE)) lira_grave();
  place_slot(VILLAGE_SIGN, M24_VILLAGE_SIGN.x, M24_VILLAGE_SIGN.y);
  configure_slot(VILLAGE_SIGN, CELL_SIGNPOST, TRIGGER_TALK, 0, 0, 0, 0);
  if (current_event == VILLAGE_SIGN)
    read_out({"くちた　かんばん。;『……の　むら　ようこそ』;むらの　なまえは　しおに　けずられて;よめない。"});
  place_slot(MINE_ROAD_SIGN, M24_MINE_ROAD_SIGN.x, M24_MINE_ROAD_SIGN.y);
  configure_slot(MINE_ROAD_SIGN, CELL_SIGNPOST, TRIGGER_TALK, 0, 0, 0, 0);
  if (current_event == MINE_ROAD_SIGN) {
    if (flag(FLAG_ORPHANS_MET))
      read_out({"ふるい　みちしるべ。;『ひがし　こうざんみち』;こどもたちが　いたを　はずした;あとが　ある。"});
    else
      read_out({"ふるい　みちしるべ。;『ひがし　こうざんみち』;……いたで　ふさがれて　いる　らしい。"});
  }
  if (thing(FLOOD_MARK, M24_FLOOD_MARK))
    read_out({"かべに　くろい　すじが　ついている。;むかしの　おおみずの　あとだ。;ひとの　せたけより　ずっと　たかい。"});
  if (thing(DROWNED_WELL, M24_DROWNED_WELL))
    read_out({"ふるい　いど。;のぞくと　しおの　においが　する。;うみの　みずが　はいった　ままだ。"});
  if (thing(PIER_END, M24_PIER_END))
    read_out({"くずれた　さんばしの　さき。;なみが　しずかに　よせては　かえす。;むかしは　ふねが　ならんで　いたのだろう。"});

  const MapPoint exits[4] = {M24_EXIT1, M24_EXIT2, M24_EXIT3, M24_EXIT4};
  for (int32_t i = 0; i < 4; ++i)
    warp_tile(VILLAGE_EXIT_1 + i, exits[i], MAP_WORLD, M1_RUINED_VILLAGE_ARRIVAL, FX_CLOSE, FX_JOIN);
}
