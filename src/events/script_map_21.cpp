// The thieves' cave: ベニ's band hides here with the ghost ship's bell. A
// boy lookout holds the one narrow passage north of the hall; once Minamo
// sails with the party he bluffs and runs (48). In the den the chief tells
// why she stole the bell — to feed the orphans of the perished village — and
// Yuina offers her harbour work instead of a scolding (49); then she gives
// the bell back with the legend of リラ (50). A chest waits in the west nook
// (1013), a clear spring in the east grotto.
#include "events/scripts.h"

namespace {

// Slots.
constexpr int32_t LOOKOUT = 1, BENI = 2, BELL = 3, BOY_IN_DEN = 4, UNDERLING = 5, SPRING = 6, OLD_LOOT = 7;
constexpr int32_t CAVE_EXIT_1 = 31, CAVE_EXIT_2 = 32;
constexpr int32_t CHEST = 50;

constexpr int32_t MAP_WORLD = 1;
constexpr int32_t ITEM_MAIN_GAUCHE = 67;
// The thief chief: the red-scarfed walking set once it is drawn, the band's
// thief set meanwhile.
constexpr int32_t SPRITE_THIEF = 1810;

void lookout_bluffs() {
  party_faces(LOOKOUT);
  tell({"みはり「と、　とまれ！！　ここから　さきは;とうぞくだん　さまの　アジトだぞ！！",
        "みはり「おいらの　うしろには　ひゃくにんの;こぶんが　まってるんだからな！！",
        "ミナモ「へえ？　ひゃくにん。;そりゃ　たのもしい　クルーだね。",
        "みはり「……う、　うそだよ！　さんにん！;おかしらー！！　たいへんだー！！"});
  walk_slot(LOOKOUT, {DIR_UP, DIR_UP, DIR_UP});
  configure_slot(LOOKOUT, SPRITE_NONE, TRIGGER_NONE, DIR_DOWN, 1, 1, 1);
  tell({"みはりの　こどもは　おくへ　にげて　いった……",
        "ユイナ「……こどもの　みはり。;おくで　なにが　まっているか　きになる。"});
  set_flag(FLAG_LOOKOUT_RAN);
  end_event();
}

void talk_to_lookout() {
  if (flag(FLAG_MINAMO_JOINED)) {
    lookout_bluffs();
    return;
  }
  say({"みはり「こ、　ここは　とおせないぞ！;おいらは　とうぞくだんの　みはりだ！！",
       "みはり「……おねえちゃんたち、　ふねの;ひと？　ちがうなら　かえって！"});
}

void beni_confronted() {
  party_faces(BENI);
  tell({"ベニ「みはりの　ぼうずが　ないて　かえって;きたと　おもったら……　あんたたちかい。",
        "ベニ「あたしが　かしらの　ベニさ。;はなしは　わかってる。　かねだろう？",
        "ミナモ「あたしの　ふねの　かねだ！;かえしな！　ひゃくねん　まってたんだ！",
        "ベニ「……うれば　いい　かねに　なると;おもったのさ。　くうものが　ないんだよ。",
        "ベニ「みなみの　ほろんだ　むらの　こどもたち。;おやを　なくした　ちびどもに;あたしが　めしを　くわせてる。",
        "ユイナ「……それなら　ぬすみより;みなとの　しごとの　ほうが　ながく　つづく。",
        "ユイナ「セレスの　みなとは　てが　たりない。;ふなだいくも　こまって　いた。;わたしが　くちを　きく。",
        "ベニ「……しかる　まえに　しごとの　はなし;かい。　へんな　ねえさんだね。"});
  set_flag(FLAG_BENI_CONFRONTED);
  end_event();
}

void bell_returned() {
  party_faces(BENI);
  tell({"ベニ「わかったよ。　かねは　かえす。;ほら、　もってきな。",
        "ふるい　ふねの　かねを　うけとった！",
        "ベニ「その　かね、　みなみの　むらの;いいつたえに　でてくる　んだ。",
        "ベニ「むかし　おおみずが　むらを　のんだ。;リラって　むすめが　しずんで;かえって　こなかった。",
        "ベニ「リラの　ために　うたってた　おとこのこは;それから　ずっと　うたいつづけてる;……って　はなしさ。",
        "ミナモ「あたしの　ふねも　その　ころの　しけで;しずんだんだ。　……へんな　えんだね。",
        "ユイナ「うたいつづける　おとこのこ……。;あかい　ぎんゆうと　かさなる。"});
  set_flag(FLAG_BELL_RETURNED);
  end_event();
}

void talk_to_beni() {
  if (!flag(FLAG_BENI_CONFRONTED)) beni_confronted();
  else if (!flag(FLAG_BELL_RETURNED)) bell_returned();
  else if (flag(FLAG_GHOST_SHIP))
    say({"ベニ「ゆうれいぶね、　ここからも　みえたよ。;あたしら、　あした　みなとへ　いく。;しごとの　はなし、　たのむよ。"});
  else
    say({"ベニ「はやく　かねを　ならしに　いきな。;ミナモの　せんちょうさん　まってるよ。"});
}

void den_folk() {
  if (person(BOY_IN_DEN, M21_BOY_IN_DEN, SPRITE_BOY, flag(FLAG_LOOKOUT_RAN) ? STANDS : GONE)) {
    if (flag(FLAG_BELL_RETURNED))
      say({"みはり「おいら、　みなとで　はたらくんだ！;ふねに　のれるかな！？"});
    else
      say({"みはり「お、　おかしらに　いいつけて　やるからな！;……おかしら、　おこると　こわいぞ。"});
  }
  if (person(UNDERLING, M21_UNDERLING, SPRITE_THIEF, STANDS)) {
    if (flag(FLAG_BENI_CONFRONTED))
      say({"とうぞく「みなとの　しごと？　おれが？;……おふくろが　きいたら　なくだろうな。;うれしくて。"});
    else
      say({"とうぞく「おかしらは　こわいけど　やさしいんだ。;とった　ものは　ぜんぶ　こどもたちの;めしに　なる。"});
  }
  place_slot(BELL, M21_BELL.x, M21_BELL.y);
  configure_slot(BELL, SPRITE_NONE, TRIGGER_TALK, 0, 0, 0, 0);
  if (current_event == BELL) {
    if (flag(FLAG_BELL_RETURNED))
      read_out({"からっぽの　はこ。;かねの　かたちに　わらが　へこんでいる。"});
    else
      read_out({"わらに　つつまれた　ふるい　ふねの　かね。;みどりの　さびが　ふいている。"});
  }
}

void cave_things() {
  if (thing(SPRING, M21_SPRING)) {
    tell({"すんだ　わきみずだ。　ひとくち　のむと;からだが　かるく　なった。"});
    full_recovery(0);
    read_out({"ＨＰ　ＭＰ　ステータス　かいふく！"});
  }
  if (thing(OLD_LOOT, M21_OLD_LOOT))
    read_out({"ふるい　にもつの　やま。;『みなみの　むらの　ちびたちへ』と;かいた　ふだが　ついている。"});
}

}  // namespace

void script_map_21() {
  if (!on_map(21)) return;

  if (person(LOOKOUT, M21_LOOKOUT, SPRITE_BOY, flag(FLAG_LOOKOUT_RAN) ? GONE : STANDS)) talk_to_lookout();
  if (person(BENI, M21_BENI, SPRITE_BENI, STANDS)) talk_to_beni();
  den_folk();
  cave_things();

  warp_tile(CAVE_EXIT_1, M21_EXIT1, MAP_WORLD, M1_THIEVES_CAVE_ARRIVAL, FX_CLOSE, FX_JOIN);
  warp_tile(CAVE_EXIT_2, M21_EXIT2, MAP_WORLD, M1_THIEVES_CAVE_ARRIVAL, FX_CLOSE, FX_JOIN);
  chest_event(CHEST, M21_CHEST.x, M21_CHEST.y, ITEM_MAIN_GAUCHE, CHEST_THIEVES_CAVE, CELL_CHEST_CLOSED,
              CELL_CHEST_OPEN, "マインゴーシュ　を　てにいれた");
}
