// The old serpent's sea cave. Minamo's drowned crew wait on the planks of
// their wreck in the lagoon grotto: when she comes back aboard her risen
// ship they sing a last shanty, tease her hat and fade (52). Deeper in, the
// old serpent speaks from the dark water: a red minstrel begged it for the
// song of the drowned, and his grief smelled of an old flood on the
// southern shore (53). Two side chests, the old anchor and a pocket of
// bones; the way out leads back to the ship.
#include "events/scripts.h"

namespace {

// Slots.
constexpr int32_t CREW_STEP_1 = 1, CREW_STEP_2 = 2, CREW_STEP_3 = 3;
constexpr int32_t GHOST_1 = 4;  // 4..7, the crew on the planks
constexpr int32_t GHOST_COUNT = 4;
constexpr int32_t BOATSWAIN = GHOST_1 + 3;  // the one who comes down the planks
constexpr int32_t MINAMO = 8;   // Minamo steps out of the party for her crew
constexpr int32_t SERPENT_STEP_1 = 16;  // 16..19, across the top of the approach
constexpr int32_t SERPENT = 11;  // an invisible slot in the dark water
constexpr int32_t ANCHOR = 12, OLD_BONES = 13;
constexpr int32_t CHEST_WEST = 14, CHEST_LEDGE = 15;
constexpr int32_t CAVE_EXIT_1 = 31, CAVE_EXIT_2 = 32;

constexpr int32_t MAP_WORLD = 1;
constexpr int32_t ENTRY_MINAMO = 9;
constexpr int32_t MUSIC_SORROW = 5;
constexpr int32_t CELL_ANCHOR = 6030;
constexpr int32_t ITEM_YELLOW_SOMA = 3, ITEM_SOUL_CHARM = 12;
// From the crew's step into the grotto, and from the serpent's step to
// the shore of the dark water.
constexpr int32_t STEPS_INTO_THE_GROTTO = 2;
constexpr int32_t STEPS_TO_THE_SHORE = 2;

const MapPoint GHOST_AT[GHOST_COUNT] = {M20_GHOST1, M20_GHOST2, M20_GHOST3, M20_GHOST4};

bool crew_waits() { return !flag(FLAG_CREW_FAREWELL) && has_joined(ENTRY_MINAMO) == 1; }

void fade_ghost(int32_t i) {
  configure_slot(GHOST_1 + i, SPRITE_NONE, TRIGGER_NONE, DIR_DOWN, 1, 1, 1);
  wait_frames(4);
}

void crew_farewell() {
  // Into the grotto; Minamo steps out beside the party and the boatswain
  // comes down the planks to meet her.
  for (int32_t i = 0; i < STEPS_INTO_THE_GROTTO; ++i) move_party(1, DIR_UP);
  const int32_t x = map_state.party_x, y = map_state.party_y;
  place_slot(MINAMO, x < M20_CREW_STEP3.x ? x + 1 : x - 1, y);
  configure_slot(MINAMO, sprite_of_entry(ENTRY_MINAMO), TRIGGER_NONE, DIR_UP, 1, 0, 1);
  walk_slot(BOATSWAIN, {DIR_DOWN, DIR_DOWN});
  set_event_music(MUSIC_COMEDY, 0);
  tell({"ゆうれい「おーい！！　キャプテンだ！！;キャプテンが　かえって　きたぞ！！",
        "ミナモ「……おまえら。;ひゃくねんも　こんな　ところで;なに　やってんだい。",
        "ゆうれい「なにって　まってたんですよ。;キャプテンの　ふねが;また　うかぶのを！",
        "ゆうれい「さあ　うたうぞ！;さいごの　ふなうただ！！",
        "いかりを　あげろ　ヨーソロー;かぜは　みかただ　ヨーソロー;しけの　あとには　なぎが　くる;ヨーソロー　ヨーソロー！！",
        "ゆうれい「キャプテン、　その　ぼうし;まだ　かぶってたんですかい！;ひゃくねん　まえから　まがってますぜ！",
        "ミナモ「うるさいね！！;これは　わざと　まげてんだよ！！",
        "ゆうれい「わはははは！！"});
  set_event_music(MUSIC_SORROW, 0);
  tell({"ゆうれい「……キャプテン。;おれたち　そろそろ　いきます。",
        "ゆうれい「あたらしい　なかまが;いるんでしょう？;いい　かおを　してる。"});
  for (int32_t i = 0; i < GHOST_COUNT; ++i) fade_ghost(i);
  tell({"ミナモ「……ああ。　いっといで。;うみの　そこで　まってな。;いつか　みやげばなしを　もってくよ。"});
  move_slot(0, MINAMO, DIR_DOWN);
  tell({"ミナモ「あんたらが　あたらしい　クルーだ。;もんくは　きかねえ！",
        "ユイナ「……よろしく、　キャプテン。"});
  configure_slot(MINAMO, SPRITE_NONE, TRIGGER_NONE, DIR_DOWN, 1, 1, 1);
  set_flag(FLAG_CREW_FAREWELL);
  play_map_music(map_state.map_number);
  end_event();
}

void serpent_speaks() {
  for (int32_t i = 0; i < STEPS_TO_THE_SHORE; ++i) move_party(1, DIR_UP);
  set_event_music(0, 0);
  tell({"くらい　みずが　ゆれた……"});
  flash();
  wait_frames(4);
  flash();
  tell({"？？？「……ちいさき　ものたちよ。;わが　ねむりを　さますのは　だれだ。",
        "ミナモ「で、　でかい……！！;ヨルムンガンドの　じいさまだ！;ふなのりの　いいつたえの！",
        "ヨルムンガンド「……ふねの　ゆうれいか。;なつかしい　しおの　においが　する。",
        "ユイナ「たずねたい　ことが　ある。;あかい　ふくの　ぎんゆうしじんを;しらない？",
        "ヨルムンガンド「……きた。　あかき　ぎんゆうが。;『おぼれた　ものの　うた』を;おしえて　くれと　ないて　たのんだ。",
        "ヨルムンガンド「わしは　おしえなかった。;しずんだ　ものを　よびもどす　うたなど;うたっては　ならぬ。"});
  flash();
  tell({"ヨルムンガンド「だが　あの　かなしみは……;ふるい　みずの　においが　した。;みなみの　きしの　むかしの　おおみずだ。",
        "リゼット「みなみの　きしの　おおみず……？;ほろんだ　むらの　こと　かな。",
        "ヨルムンガンド「しんでんの　みこに　きくが　よい。;ふるい　うたは　みこが　まもっている。;……わしは　また　ねむる。",
        "くらい　みずは　しずかに　なった……"});
  set_flag(FLAG_SERPENT_SPOKE);
  play_map_music(map_state.map_number);
  end_event();
}

void anchor() {
  if (!flag(FLAG_CREW_FAREWELL))
    read_out({"ふるい　いかりが　いわに　くいこんでいる。",
              "ミナモ「……あたしの　ふねの　いかりだ。;こんな　ところまで　ながされてたのか。"});
  else
    read_out({"ふるい　いかりが　いわに　くいこんでいる。",
              "ミナモ「いかりは　ここに　おいていく。;あいつらの　はかじるしさ。"});
}

}  // namespace

void script_map_20() {
  if (!on_map(20)) return;

  const bool crew = crew_waits();
  const MapPoint crew_steps[3] = {M20_CREW_STEP1, M20_CREW_STEP2, M20_CREW_STEP3};
  for (int32_t i = 0; i < 3; ++i)
    if (step_tile(CREW_STEP_1 + i, crew_steps[i], crew)) crew_farewell();
  static const char* const CREW_WORDS[GHOST_COUNT] = {
      "ゆうれい「キャプテン！！　キャプテンだ！！",
      "ゆうれい「ふねの　かねの　おとが　したんだ。;まちがい　ねえ！！",
      "ゆうれい「ひゃくねん　まったぜ　キャプテン！",
      "ゆうれい「うたの　じゅんびは　できてるぜ！"};
  for (int32_t i = 0; i < GHOST_COUNT; ++i)
    if (person(GHOST_1 + i, GHOST_AT[i], SPRITE_GHOST, crew ? STANDS : GONE)) say({CREW_WORDS[i]});

  const bool serpent_waits = flag(FLAG_CREW_FAREWELL) && !flag(FLAG_SERPENT_SPOKE);
  const MapPoint serpent_steps[4] = {M20_SERPENT_STEP1, M20_SERPENT_STEP2, M20_SERPENT_STEP3, M20_SERPENT_STEP4};
  for (int32_t i = 0; i < 4; ++i)
    if (step_tile(SERPENT_STEP_1 + i, serpent_steps[i], serpent_waits)) serpent_speaks();
  place_slot(SERPENT, M20_SERPENT.x, M20_SERPENT.y);
  configure_slot(SERPENT, SPRITE_NONE, TRIGGER_NONE, DIR_DOWN, 0, 1, 0);

  place_slot(ANCHOR, M20_ANCHOR.x, M20_ANCHOR.y);
  configure_slot(ANCHOR, CELL_ANCHOR, TRIGGER_TALK, 0, 0, 0, 0);
  if (current_event == ANCHOR) anchor();
  if (thing(OLD_BONES, M20_OLD_BONES))
    read_out({"ふるい　ほねが　つみかさなっている。;くらい　みずに　ちかづきすぎた;ものたちの　なれのはて　らしい……"});

  chest_event(CHEST_WEST, M20_CHEST_WEST.x, M20_CHEST_WEST.y, ITEM_YELLOW_SOMA, CHEST_SERPENT_CAVE_WEST,
              CELL_CHEST_CLOSED, CELL_CHEST_OPEN, "きいろのソーマ　を　てにいれた");
  chest_event(CHEST_LEDGE, M20_CHEST_LEDGE.x, M20_CHEST_LEDGE.y, ITEM_SOUL_CHARM, CHEST_SERPENT_CAVE_LEDGE,
              CELL_CHEST_CLOSED, CELL_CHEST_OPEN, "はんこんふ　を　てにいれた");

  warp_tile(CAVE_EXIT_1, M20_EXIT1, MAP_WORLD, M1_JORMUNGAND_CAVE_ARRIVAL, FX_CLOSE, FX_JOIN);
  warp_tile(CAVE_EXIT_2, M20_EXIT2, MAP_WORLD, M1_JORMUNGAND_CAVE_ARRIVAL, FX_CLOSE, FX_JOIN);
}
