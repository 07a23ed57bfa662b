// The sky mountain: a climb by ledges from the basin to the summit, a clear
// spring where the wind rests halfway up, and on the summit the sky tyrant,
// bewitched by the red minstrel's song to blow the mirage winds. Beaten
// (troop 1005), it is free of the song (60); it gives the storm-feather for
// the girl who wants to fly and carries the party down to the plain below
// the mansion (61). Once the moon-path is open (91) ヒナギ waits on the
// summit: she gathers the winds' misfortune on herself and gives her silver
// bell, so that the night side's black wind strikes her instead (94).
#include "events/scripts.h"

namespace {

// Slots.
constexpr int32_t TYRANT = 1, TYRANT_STEP = 2, SPRING = 3, HINAGI = 4;
constexpr int32_t EXIT_1 = 31, EXIT_2 = 32;

constexpr int32_t MAP_WORLD = 1;
constexpr int32_t TROOP_SKY_TYRANT = 1005, BG_SKY_MOUNTAIN = 17;
constexpr int32_t SPRITE_SKY_TYRANT = SPRITE_STORM_BIRD;  // the sky tyrant, a great bird
constexpr int32_t BATTLE_WON = 1;

// The tyrant gives the feather and carries the party off the mountain.
void storm_feather() {
  face_party(TYRANT);
  tell({"はおう「ちいさき　ものたちよ、　れいを　いう。;……そこの　むすめ。;そらを　とびたいと　ねがって　おるな。",
        "ミズハ「えっ！？　あたし！？;なんで　わかったの！？",
        "ココネ「……ずっと　こころの　なかで;さけんで　ましたから。",
        "はおう「あらしの　はねを　やろう。;そらを　とびたい　むすめの　ために。;この　かぜは　きっと　おまえの;ふねを　もちあげる。",
        "あらしのはね　を　てにいれた",
        "ミズハ「……とぶ　ふね。;ほんとに　つくれる　かも　しれない！！",
        "はおう「さあ、　せなかに　のれ。;ふもとの　やかたまで　はこんで　やろう。"});
  flash();
  set_flag(FLAG_STORM_FEATHER);
  warp(MAP_WORLD, M1_BELOW_MANSION.x, M1_BELOW_MANSION.y, FX_SPLIT, FX_OPEN);
  tell({"はおうは　おおきく　はばたくと;くもの　かなたへ　さって　いった……",
        "ユイナ「……やかたに　もどりましょう。;ヨイヅキに　ほうこくね。"});
  end_event();
}

void sky_tyrant() {
  if (flag(FLAG_SKY_TYRANT_FREED)) {
    storm_feather();
    return;
  }
  face_party(TYRANT);
  tell({"おおきな　とりが　つばさを　ひろげた！！",
        "はおう「くもを　さけ！　かぜを　ならせ！;ちかよるな！！",
        "ココネ「……この　こ、;ほんとうは　たすけてって　いってる。",
        "ユイナ「なら　たすける。;みんな、　かまえて。"});
  if (start_battle(TROOP_SKY_TYRANT, BG_SKY_MOUNTAIN, MUSIC_BOSS, 1, 1) != BATTLE_WON) {
    end_event();
    return;
  }
  tell({"はおうの　めから;あかい　ひかりが　ぬけて　いく……",
        "はおう「……わしは　なにを……;あかい　ふくの　うたいてが;わしの　みみに　うたを　ながしこんだ。",
        "はおう「みなみの　もりへ　かぜを　おくれ。;しんきろうを　まもれ、と……",
        "ココネ「（すず、　なりません）;……ほんとうの　こと　です。"});
  set_flag(FLAG_SKY_TYRANT_FREED);
  storm_feather();
}

void spring() {
  tell({"すんだ　いずみだ。;ここだけ　かぜが　やすんで　いる。"});
  flash();
  full_recovery(0);
  read_out({"ＨＰ　ＭＰ　ステータス　かいふく！"});
}

void hinagi() {
  if (flag(FLAG_ZAIRA_DUEL)) {
    say({"ヒナギ「かぜが　しずかに　なりました。;よるの　がわで　なにかが;かわったのですね。"});
    return;
  }
  if (flag(FLAG_SILVER_BELL)) {
    say({"ヒナギ「すずが　なる　たび、;かぜは　わたしに　きます。;……だいじょうぶ。　いって　ください。"});
    return;
  }
  face_party(HINAGI);
  tell({"ヒナギ「……ちかよらないで。;わざわいが　うつります。",
        "ユイナ「まかいへ　いく。;くろい　かぜが　みちを　ふさいでる。",
        "ヒナギ「しって　います。　あの　かぜは;よるの　がわの　ふこうが;ふきだした　もの。",
        "ヒナギ「かぜの　わざわいは　わたしが;あつめます。　この　ぎんの　すずを;もって　いって　ください。",
        "ヒナギ「くろい　かぜは　あなたたちでは　なく;わたしを　うちます。",
        "リゼット「そんな！;ヒナギさんが　いたい　めに;あうって　こと！？",
        "ヒナギ「わたしは　なれて　いますから。",
        "ユイナ「……ひとりで　せおうから　おもくなる。;かえったら　はんぶん　もらいに　くる。",
        "ヒナギ「……ふしぎな　ひと。;（ヒナギは　すこしだけ　わらった）"});
  play_se(SE_TREASURE);
  tell({"ぎんの　すず　を　うけとった"});
  set_flag(FLAG_SILVER_BELL);
  end_event();
}

}  // namespace

void script_map_28() {
  if (!on_map(28)) return;

  const bool tyrant_here = !flag(FLAG_STORM_FEATHER);
  if (person(TYRANT, M28_TYRANT, SPRITE_SKY_TYRANT, tyrant_here ? STANDS : GONE)) sky_tyrant();
  // One step onto the summit's last stretch and the tyrant turns on them.
  if (step_tile(TYRANT_STEP, M28_BEFORE_TYRANT, !flag(FLAG_SKY_TYRANT_FREED))) {
    sky_tyrant();
  }
  if (thing(SPRING, M28_SPRING)) spring();
  if (person(HINAGI, M28_HINAGI, SPRITE_HINAGI, flag(FLAG_MOON_PATH) ? STANDS : GONE)) hinagi();

  warp_tile(EXIT_1, M28_EXIT1, MAP_WORLD, M1_SKY_MOUNTAIN_ARRIVAL, FX_CLOSE, FX_JOIN);
  warp_tile(EXIT_2, M28_EXIT2, MAP_WORLD, M1_SKY_MOUNTAIN_ARRIVAL, FX_CLOSE, FX_JOIN);
}
