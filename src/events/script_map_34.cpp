// The wind shrine on its crag in the far west, reached only by the flying
// ship. After the host's counsel (82) the wind oracle, who sits before the
// offering box, speaks in ソラハ's sleeping voice: she is asleep, not gone;
// the lord of death swallows the lost dead below the underground temple;
// the sword temple's keeper knows the death-door. She gives the dawn sword
// (83, item 96). The shrine's keeper sweeps the terrace of flags and a
// pilgrim rests at the lookout.
#include "events/scripts.h"

namespace {

// Slots.
constexpr int32_t ORACLE = 1, KEEPER = 2, PILGRIM = 3;
constexpr int32_t EXIT_1 = 31, EXIT_2 = 32;

constexpr int32_t MAP_WORLD = 1, MAP_WIND_SHRINE = 34;
constexpr int32_t MUSIC_REVELATION = 28;
constexpr int32_t ITEM_DAWN_SWORD = 96;

// Flags set elsewhere that the shrine hears of.

void the_oracle_speaks() {
  face_party(ORACLE);
  tell({"みこ「……かぜが　ないて　いる。;とおい　そらから　こえが　おりて　くる……"});
  set_event_music(MUSIC_REVELATION, 0);
  flash();
  wait_frames(4);
  tell({"みこ「（……きこえますか。;わたしは　ソラハ。　てんかいで;ねむって　いる　ものです）",
        "ユイナ「……この　こえ。;ゆめの　なかの　ひかりの　ひと。",
        "みこ「（わたしは　ねむって　いるだけ。;きえては　いません。;……だから　カナタを　せめないで）",
        "みこ「（ちていの　しんでんの　したで;しのおうが　まよった　しびとを;のみこんで　います）",
        "みこ「（しの　とびらは　つるぎの　しんでんの;もりびとが　しって　います。;この　つるぎを　もって　いって）"});
  flash();
  play_se(SE_TREASURE);
  tell({"あかつきのけん　を　てにいれた"});
  add_item(ITEM_DAWN_SWORD, 1);
  set_flag(FLAG_DAWN_SWORD);
  tell({"みこ「……はっ。　わたしは　いま　なにを……？;あなたがたの　まわりで　かぜが　ないて　います。",
        "リゼット「ソラハさん、　ねむってる　だけ　なんだ……！;よかった……！！",
        "ユイナ「つるぎの　しんでんへ。;もりびとに　とびらの　ことを　きこう。"});
  play_map_music(MAP_WIND_SHRINE);
  end_event();
}

const Line ORACLE_LINES[] = {
    {0, "みこ「ここは　かぜの　ほこら。;かぜは　てんかいの　こえを　はこびます。;……いまは　ただ　ないて　いるだけ。"},
    {FLAG_DAWN_SWORD, "みこ「あの　こえ……　てんかいの　かたの　ものでした。;あかつきのけんを　おたいせつに。"},
    {FLAG_SWORDS_BLESSED, "みこ「かぜが　いって　います。;しの　とびらが　ひらく　ひは　ちかいと。"},
    {FLAG_SOULS_GONE_HOME, "みこ「かぜが　やさしく　なりました。;まよった　たましいが　かえった　のですね。"},
};

const Line KEEPER_LINES[] = {
    {0, "ほこらもり「そらとぶ　ふねで　きたのかい？;ここへは　とりか　かぜしか　こないのさ。"},
    {FLAG_KANATA_COUNSEL, "ほこらもり「みこさまは　かぜの　こえを　きく。;てんかいの　ことも　わかるかも　しれないね。"},
    {FLAG_DAWN_SWORD, "ほこらもり「はたが　いっせいに　なびいた。;あんな　かぜは　はじめてだよ。"},
    {FLAG_DEATH_LORD_BEATEN, "ほこらもり「ひがしから　あたたかい　かぜだ。;ちの　そこで　なにか　あったのかね。"},
};

const Line PILGRIM_LINES[] = {
    {0, "じゅんれい「ここから　せかいが　みわたせる。;きたの　さむい　やまの　むこうに;てんかいへの　みちが　あるらしい。"},
    {FLAG_DAWN_SWORD, "じゅんれい「ねむった　まま　うたう　ひと……;みこさまの　くちから　そう　きこえた。"},
    {FLAG_SOULS_GONE_HOME, "じゅんれい「むかし　なくした　ははが　ゆうべ;ゆめに　でて　きて　わらったよ。;ふしぎだね。"},
};

}  // namespace

void script_map_34() {
  if (!on_map(MAP_WIND_SHRINE)) return;

  if (person(ORACLE, M34_ORACLE, SPRITE_WIND_ORACLE, STANDS)) {
    if (flag(FLAG_KANATA_COUNSEL) && !flag(FLAG_DAWN_SWORD)) the_oracle_speaks();
    else say({latest(ORACLE_LINES)});
  }
  if (person(KEEPER, M34_KEEPER, SPRITE_OLD_WOMAN, WANDERS)) say({latest(KEEPER_LINES)});
  if (person(PILGRIM, M34_PILGRIM, SPRITE_YOUNG_MAN, STANDS)) say({latest(PILGRIM_LINES)});

  warp_tile(EXIT_1, M34_EXIT1, MAP_WORLD, M1_WIND_SHRINE_ARRIVAL, FX_CLOSE, FX_JOIN);
  warp_tile(EXIT_2, M34_EXIT2, MAP_WORLD, M1_WIND_SHRINE_ARRIVAL, FX_CLOSE, FX_JOIN);
}
