// The feathered serpent's valley: a gorge on the road south. A herb
// gatherer shelters from the gale in the west hollow beside an old wind
// stone; a great feather lies on the ledge over the stream. In the walled
// court on the summit the serpent, maddened by a minstrel's song, attacks
// whoever steps between the lanterns (troop 1004, flag 42); beaten, it stills
// its gale and tells where the singer went (43). It rests in the court
// afterwards.
#include "events/scripts.h"

namespace {

// Slots.
constexpr int32_t SERPENT = 1, BOSS_STEP = 2, HERBALIST = 3, WIND_STONE = 4, FEATHER = 5;
constexpr int32_t VALLEY_EXIT_1 = 31, VALLEY_EXIT_2 = 32;

constexpr int32_t MAP_WORLD = 1;
constexpr int32_t TROOP_SERPENT = 1004, BG_SKY = 17;
// The feathered serpent's small walking form.
constexpr int32_t SPRITE_SERPENT = SPRITE_PLUMED_SERPENT;
constexpr int32_t SPRITE_HERBALIST = 1220;
constexpr int32_t CELL_SPARKLE = 6016;
constexpr int32_t BATTLE_WON = 1;

void the_serpent_attacks() {
  party_faces(SERPENT);
  tell({"ごうごうと　かぜが　うずを　まく……",
        "ケツァルコアトル「うたが……　なりやまぬ……！！;あたまの　なかで　あかい　こえが;ねむれ、　あばれよと……",
        "リゼット「はねの　はえた　へび……！？;ほんで　みた！　かぜの　かみさま！！",
        "ユイナ「その　うたごと　はらう。;みんな　かまえて。"});
  if (start_battle(TROOP_SERPENT, BG_SKY, MUSIC_BOSS, 1, 1) != BATTLE_WON) {
    end_event();
    return;
  }
  set_flag(FLAG_SERPENT_BEATEN);
  play_map_music(map_state.map_number);
  flash();
  tell({"かぜが　やんだ……",
        "ケツァルコアトル「……しずかだ。;うたが　やっと　とまった。;ひとの　こよ、　れいを　いう。",
        "ケツァルコアトル「あかい　ふくの　ぎんゆうしじんが;わたしの　みみもとで　うたったのだ。;"
        "ケツァルコアトル「ふるい　ねむりの　うたを。",
        "ケツァルコアトル「やつは　みなみの　うみの　まちへ;くだって　いった。　てらの　ある　まちだ。",
        "ユイナ「うたで　ひとを　あやつる　ぎんゆう……;いそいだ　ほうが　いい。",
        "ケツァルコアトル「みなみの　みちの　かぜは　おさめた。;ゆけ。　わたしは　ここで　やすむ。"});
  set_flag(FLAG_SERPENT_CALMED);
  end_event();
}

void talk_to_serpent() {
  if (flag(FLAG_SERPENT_WORDS_READ))
    say({"ケツァルコアトル「ほろんだ　むらの　ぎんゆうか。;なくした　ものの　うたほど;ふかく　ささる　うたは　ない。"});
  else if (flag(FLAG_GHOST_SHIP))
    say({"ケツァルコアトル「うみに　ゆうれいぶねが　でたと;かぜが　はなして　いった。;よい　かぜを　おくろう。"});
  else if (flag(FLAG_MINSTREL_FLED))
    say({"ケツァルコアトル「うみの　まちの　うたが　やんだ。;かぜで　わかる。　……よく　やった。"});
  else
    say({"ケツァルコアトル「わたしは　この　たにの　かぜ。;みなみの　うみの　まちへ　ゆけ。;あの　うたを　とめて　くれ。"});
}

void herbalist() {
  if (flag(FLAG_SERPENT_CALMED))
    say({"くすりし「かぜが　やんだ！！;これで　やっと　みなみの　みちを;かえれるよ。",
         "くすりし「セレスのまちは　みなみの　うみべ。;しんでんの　かねが　なる　まちさ。"});
  else
    say({"くすりし「この　かぜじゃ　いっぽも　うごけない。;たにの　ぬしさまが　あれて　いるんだ。",
         "くすりし「ぬしさまは　かぜの　へび。;いつもは　やさしい　かたなのに;まいばん　うなされる　みたいに……"});
}

void valley_things() {
  if (thing(WIND_STONE, M18_WIND_STONE)) {
    if (flag(FLAG_SERPENT_CALMED))
      read_out({"ふるい　かぜの　いし。;『はねある　へび、　たにを　まもる』;いしの　まわりで　そよかぜが　まう。"});
    else
      read_out({"ふるい　かぜの　いし。;『はねある　へび、　たにを　まもる』;いしが　かぜで　かたかたと　ふるえる。"});
  }
  place_slot(FEATHER, M18_FEATHER.x, M18_FEATHER.y);
  configure_slot(FEATHER, CELL_SPARKLE, TRIGGER_TALK, 0, 0, 0, 0);
  if (current_event == FEATHER) {
    if (flag(FLAG_CREW_FAREWELL))
      read_out({"みどりの　おおきな　はね。;ミナモ「ぼうしに　さしたら　かっこいい;だろうね！　……いや、　やめとく。"});
    else
      read_out({"みどりに　ひかる　おおきな　はねが;いわに　ひっかかって　いる。;かぜの　へびの　はねだ。"});
  }
}

}  // namespace

void script_map_18() {
  if (!on_map(18)) return;

  if (person(SERPENT, M18_SERPENT, SPRITE_SERPENT, STANDS)) talk_to_serpent();
  if (step_tile(BOSS_STEP, M18_BOSS_STEP, !flag(FLAG_SERPENT_BEATEN))) the_serpent_attacks();
  if (person(HERBALIST, M18_HERBALIST, SPRITE_HERBALIST, STANDS)) herbalist();
  valley_things();

  warp_tile(VALLEY_EXIT_1, M18_EXIT1, MAP_WORLD, M1_QUETZAL_VALLEY_ARRIVAL, FX_CLOSE, FX_JOIN);
  warp_tile(VALLEY_EXIT_2, M18_EXIT2, MAP_WORLD, M1_QUETZAL_VALLEY_ARRIVAL, FX_CLOSE, FX_JOIN);
}
