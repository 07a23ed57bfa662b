// The old mine road down: a mole-folk sentry keeps the neck above the
// mouth until the orphans of the perished village have shown the party the
// road (55). At the fork the mole-folk guards question the party while a
// sad song comes up the tunnels, and open the road to the underground town
// (56); the way north-west to the waterway stays behind iron bars until the
// elder gives the key (58). A digger rests by the spring, a dead miner's
// notebook lies in the old workings, and a signpost stands at the fork.
#include "events/scripts.h"

namespace {

// Slots.
constexpr int32_t SENTRY = 1, MOLE_1 = 2, MOLE_2 = 3, DIGGER = 4, REMAINS = 5, SIGN = 6, BARS = 7, SONG = 8;
constexpr int32_t EXIT_1 = 31, EXIT_2 = 32, TOWN_STAIR = 33, WATERWAY_STAIR = 34;

constexpr int32_t MAP_WORLD = 1, MAP_TOWN = 26, MAP_WATERWAY = 27;
// Set in the perished village: the eldest orphan has shown the old mine
// road down (the sentry lets those she sends pass).
constexpr int32_t CELL_SIGNPOST = 6001, CELL_BARS = 6020, CELL_REMAINS = 6027;
constexpr int32_t MUSIC_SORROW = 5;

void sentry() {
  if (!flag(FLAG_ORPHANS_MET))
    say({"もぐら「とまれ。;ここから　したは　ちていの　たみの　みち。;うえの　ものは　とおせない。",
         "もぐら「……うえの　むらの　こらの　しりあい　なら;はなしは　べつ　だがな。"});
  else if (flag(FLAG_STORM_FEATHER))
    say({"もぐら「あらしが　やんでから;この　みちも　かわいて　あるきやすい。;……れいを　いう。"});
  else if (flag(FLAG_TOWN_ROAD_OPEN))
    say({"もぐら「わかれみちの　れんちゅうも　とおしたか。;まちで　わるさは　するなよ。"});
  else
    say({"もぐら「ほろんだむらの　こらに　きいて　きたか。;あの　こらは　キノコを　かいに　くる　なかだ。",
         "もぐら「とおれ。;したの　わかれみちで　まちの　もんばんに;もういちど　とわれる　だろう。"});
}

// The fork: the guards hear the party out while the song comes up the
// tunnel, and step aside.
void guards_open_the_road(int32_t slot) {
  set_event_music(MUSIC_SORROW, 0);
  face_party(slot);
  tell({"もぐら「とまれ！！;この　さきは　ちていの　まち。;うえの　ものが　なんの　ようだ。",
        "ユイナ「あかい　ぎんゆうの　うたを　おってる。;……いま　ながれてる　この　うた、;どこから　きこえるの？",
        "もぐら「まちの　まんなかの　かぜあなからだ。;ふういんの　よるから　ずっと;うえから　おりて　くる。",
        "もぐら「ことばの　ない　うただ。;きいていると　むねが　ふさがる。",
        "リゼット「……だれかが　ないてる　みたい。",
        "もぐら「……わるい　れんちゅうでは　なさそうだ。;とおれ。　ちょうろうさまに　あいさつ　しろ。",
        "もぐら「ただし　かぜあなの　そばの;すずの　こには　きを　つけろ。;うそを　つくと　すずが　なる。"});
  walk_slot(MOLE_1, {DIR_DOWN});
  walk_slot(MOLE_2, {DIR_DOWN});
  set_flag(FLAG_TOWN_ROAD_OPEN);
  play_map_music(map_state.map_number);
  end_event();
}

void guard_words() {
  if (flag(FLAG_STORM_FEATHER))
    say({"もぐら「かぜあなに　みずが　おちて　こなくなった。;そらの　はおうを　しずめたのは;あんたたちか！！"});
  else if (flag(FLAG_PASSAGE_KEY))
    say({"もぐら「ちょうろうさまが　かぎを　わたした？;……もどりの　ない　みちだ。　きを　つけて。"});
  else if (flag(FLAG_KOKONE_JOINED))
    say({"もぐら「ココネを　つれて　いくのか。;……あの　こが　だれかと　あるくのを;はじめて　みた。"});
  else
    say({"もぐら「まちは　このさきだ。;かいだんを　おりれば　すぐ　わかる。"});
}

void digger() {
  if (flag(FLAG_STORM_FEATHER))
    say({"もぐら「いずみの　みずが　すんで　きた。;うえの　あらしが　やんだ　しるしだ。"});
  else if (flag(FLAG_KOKONE_JOINED))
    say({"もぐら「ココネが　たびに　でたって？;あの　すずの　おと、　ひとが　きらう;ほど　わるい　おとじゃ　なかったのにな。"});
  else
    say({"もぐら「この　いずみは　うえの　あめが;いわを　とおって　しみだした　ものだ。",
         "もぐら「あらしの　たびに　みずが　ふえる。;ふういんの　よるから　そらの　はおうが;あばれて　いるせいだ。"});
}

void remains() {
  read_out({"ふるい　こうふの　ほねと　てちょうが　ある。",
            "『ちかの　たみは　やさしい。;うそを　つかねば　こわく　ない。;……わしは　ここまで　だ』"});
}

void signpost() {
  read_out({"ひがし　ちていのまち;きたにし　ちかすいろ;　（ちょうろうの　ゆるし　なく　とおるべからず）"});
}

void bars() {
  read_out({"てつの　さくに　かぎが　かかっている。;ふだに　ちかすいろ　と　ある。"});
}

void song_echoes() {
  tell({"……どこからか　うたが　きこえる。;ことばの　ない　かなしい　うた……",
        "ユイナ「……あの　ぎんゆうの　こえに　にてる。"});
  end_event();
}

}  // namespace

void script_map_25() {
  if (!on_map(25)) return;

  const bool road_shown = flag(FLAG_ORPHANS_MET);
  if (person(SENTRY, road_shown ? M25_SENTRY_SIDE : M25_SENTRY, SPRITE_MOLE_FOLK, STANDS)) sentry();
  const bool open = flag(FLAG_TOWN_ROAD_OPEN);
  if (person(MOLE_1, open ? M25_MOLE1_SIDE : M25_MOLE1, SPRITE_MOLE_FOLK, STANDS)) {
    if (open) guard_words();
    else guards_open_the_road(MOLE_1);
  }
  if (person(MOLE_2, open ? M25_MOLE2_SIDE : M25_MOLE2, SPRITE_MOLE_FOLK, STANDS)) {
    if (open) guard_words();
    else guards_open_the_road(MOLE_2);
  }
  if (person(DIGGER, M25_DIGGER, SPRITE_MOLE_FOLK, STANDS)) digger();

  place_slot(REMAINS, M25_REMAINS.x, M25_REMAINS.y);
  configure_slot(REMAINS, CELL_REMAINS, TRIGGER_TALK, 0, 0, 0, 0);
  if (current_event == REMAINS) remains();
  place_slot(SIGN, M25_SIGN.x, M25_SIGN.y);
  configure_slot(SIGN, CELL_SIGNPOST, TRIGGER_TALK, 0, 0, 0, 0);
  if (current_event == SIGN) signpost();
  // The iron bars before the waterway, until the elder's key.
  place_slot(BARS, M25_BARS.x, M25_BARS.y);
  if (flag(FLAG_PASSAGE_KEY)) {
    configure_slot(BARS, SPRITE_NONE, TRIGGER_NONE, 0, 0, 1, 0);
  } else {
    configure_slot(BARS, CELL_BARS, TRIGGER_TALK, 0, 0, 0, 0);
    if (current_event == BARS) bars();
  }
  // The song comes up the tunnel into the fork chamber, once a visit,
  // until the guards have opened the road.
  const bool song_armed = !open && event_table[SONG].timer == 0;
  if (step_tile(SONG, M25_SONG, song_armed)) {
    event_table[SONG].timer = 1;
    song_echoes();
  }

  warp_tile(EXIT_1, M25_EXIT1, MAP_WORLD, M1_UNDERGROUND_ROAD_ARRIVAL, FX_CLOSE, FX_JOIN);
  warp_tile(EXIT_2, M25_EXIT2, MAP_WORLD, M1_UNDERGROUND_ROAD_ARRIVAL, FX_CLOSE, FX_JOIN);
  warp_tile(TOWN_STAIR, M25_TOWN_STAIR, MAP_TOWN, M26_FROM_ROAD, FX_CLOSE, FX_OPEN, 1,
            ";　　　　　　　　　　　　ちていのまち");
  warp_tile(WATERWAY_STAIR, M25_WATERWAY_STAIR, MAP_WATERWAY, M27_FROM_ROAD, FX_CLOSE, FX_OPEN);
}
