// The road to the world beyond: ghost folk waiting by the spirit gate for
// the ferry that stopped, and the gate itself, which lets no living soul
// through until Amane carries the thread of the shrine stone (25). Once
// the ferry runs again (27) the waiting dead have crossed; the old mourner
// among the graves stays a while longer.
#include "events/scripts.h"

namespace {

// Slots.
constexpr int32_t SPIRIT_GATE = 1;
constexpr int32_t GHOST_A = 2, GHOST_B = 3, GHOST_C = 4, GHOST_ROAD = 5, LANTERN_GHOST = 6, MOURNER = 7;
constexpr int32_t ROAD_EXIT_1 = 31, ROAD_EXIT_2 = 32, STAIR_DOWN = 33;

constexpr int32_t MAP_WORLD = 1, MAP_UNDERWORLD = 12;

void spirit_gate() {
  tell({"いきた　ものは　とおさぬ……",
        "ユイナ「……もんが　こばんでいる。;いまは　とおれない。"});
  move_party(1, DIR_DOWN);
  end_event();
}

void ghost_folk() {
  const bool waiting = !flag(FLAG_SHION_JOINED);
  const Presence waits = waiting ? STANDS : GONE;
  if (person(GHOST_A, M11_GHOST_A, SPRITE_GHOST, waits)) {
    if (flag(FLAG_FERRYMAN_FREED))
      say({"ゆうれい「くさりの　おとが　やみました。;あとは　ともしびさえ　ともれば……"});
    else
      say({"ゆうれい「ふねが　とまって　しまったんです。;もう　いくにちも　かわを　わたれない……"});
  }
  if (person(GHOST_B, M11_GHOST_B, SPRITE_GHOST, waits)) {
    if (flag(FLAG_TEAR_READ))
      say({"ゆうれい「もんが　あなたがたを　とおした？;ふしぎな　いとを　もって　いなさる。"});
    else
      say({"ゆうれい「あの　もんは　しんだ　ものしか;とおさない。　……あなたがた、;いきて　いなさるね？",
           "ゆうれい「うらやましい　ような、;かわいそうな　ような。"});
  }
  if (person(GHOST_C, M11_GHOST_C, SPRITE_GHOST, waits))
    say({"ゆうれい「わたしは　ここで　まって　いるんです。;さきに　いった　むすこに;むこうで　あえると　おもって。"});
  if (person(GHOST_ROAD, M11_GHOST_ROAD, SPRITE_GHOST, waits)) {
    if (flag(FLAG_TEAR_READ))
      say({"ゆうれい「くろい　よろいの　ひとたちも;この　みちを　かけて　いきました。",
           "ゆうれい「あの　もんを　むりやり　こえて……;いたそうな　かおを　していましたよ。"});
    else
      say({"ゆうれい「この　はしを　わたると　めいかいの　もん。;いきた　かたが　なぜ　こんな　ところに？"});
  }
  if (person(LANTERN_GHOST, M11_LANTERN_GHOST, SPRITE_GHOST, waits))
    say({"ゆうれい「あおい　ひは　あたたかく　ないけれど;みて　いると　こころが　おちつくの。"});
  if (person(MOURNER, M11_MOURNER, SPRITE_GHOST, STANDS)) {
    if (waiting)
      say({"ゆうれい「ここの　はかは　わたしたちの　なごり。;わすれられると　しずかに;きえて　いく……"});
    else
      say({"ゆうれい「みんな　わたって　いきました。;わたしは　もうすこし　のこって;むらの　まごを　みまもります。"});
  }
}

}  // namespace

void script_map_11() {
  if (!on_map(11)) return;

  if (step_tile(SPIRIT_GATE, M11_GATE, !flag(FLAG_TEAR_READ))) spirit_gate();
  ghost_folk();

  warp_tile(ROAD_EXIT_1, M11_EXIT1, MAP_WORLD, M1_UNDERWORLD_ROAD_ARRIVAL, FX_CLOSE, FX_JOIN);
  warp_tile(ROAD_EXIT_2, M11_EXIT2, MAP_WORLD, M1_UNDERWORLD_ROAD_ARRIVAL, FX_CLOSE, FX_JOIN);
  warp_tile(STAIR_DOWN, M11_DOWN, MAP_UNDERWORLD, M12_ARRIVAL, FX_CLOSE, FX_OPEN, 1,
            ";　　　　　　　　　　　　　めいかい");
}
