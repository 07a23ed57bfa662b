// A party and a battle on the headless kit: the real frame loop of
// run_battle, with the keys of each frame chosen by the test.
#pragma once
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "battle/actions.h"
#include "battle/autoplay.h"
#include "battle/battle.h"
#include "core/dump.h"
#include "core/frame.h"
#include "core/keys.h"
#include "core/random.h"
#include "db/db.h"
#include "title/title.h"
#include "db/items.h"
#include "db/roster.h"
#include "db/skills.h"
#include "harness.h"
#include "stats/growth.h"
#include "stats/stats.h"

namespace battle_test {

constexpr int32_t SC_Z = 44, SC_X = 45, SC_ESC = 1, SC_UP = 200, SC_DOWN = 208, SC_LEFT = 203, SC_RIGHT = 205;

// Fresh tables; the party is the given roster entries at level 1, fully
// recovered, and the bag is empty.
inline void fresh_party(std::initializer_list<int32_t> entries) {
  reset_game_state();
  for (int32_t s = 0; s <= 6; ++s) party[s] = 0;
  for (int32_t i = 0; i < 20; ++i) roster_order[i] = 0;
  for (int32_t i = 0; i < BAG_SIZE; ++i) bag[i] = BagEntry{};
  money = 0;
  for (int32_t e : entries) {
    join_party(e, 1);
    if (roster[e].exp_to_next <= 0) roster[e].exp_to_next = exp_needed(1);
    full_recovery(e);
  }
  return_to_title = 0;
  reset_keys();
}

// The log as the dump shows it.
inline std::string dumped_log() {
  static DumpSink sink;
  sink.count = 0;
  dump_battle(sink);
  const char* v = sink.find("log");
  return v ? v : "";
}

// Runs a battle; before each frame's keys are read, keys(frame) returns the
// scan codes to hold (frame counts from 1).
inline int32_t play_battle(int32_t troop, int32_t no_escape_arg,
                           const std::function<std::vector<int32_t>(int64_t)>& keys) {
  struct Ctx {
    const std::function<std::vector<int32_t>(int64_t)>* keys;
    int64_t frame;
  } ctx{&keys, 0};
  kit_set_frame_hook(
      [](void* user) {
        Ctx& c = *static_cast<Ctx*>(user);
        kit_headless_release_all();
        static int32_t last_state = -99;
        if (std::getenv("BATTLE_TRACE") && battle_state != last_state) {
          std::printf("state %d -> %d: %s hp1=%d slot=%d depth=%d lv=%d y=%d\n", last_state, battle_state, dumped_log().c_str(), roster[party[1]].hp, command_input.slot, command_input.depth, command_input.level[command_input.depth], command_input.cursor_y[command_input.depth]);
          std::fflush(stdout);
        }
        last_state = battle_state;
        for (int32_t code : (*c.keys)(++c.frame)) kit_headless_set_key(code, 1);
      },
      &ctx);
  const int32_t result = run_battle(0, troop, 1, no_escape_arg);
  kit_set_frame_hook(nullptr, nullptr);
  kit_headless_release_all();
  return result;
}

// The simple player's keys.
inline std::vector<int32_t> autoplay(int64_t) {
  int32_t k[4];
  const int32_t n = battle_autoplay_keys(k, 4);
  return std::vector<int32_t>(k, k + n);
}

// The game's Shift-JIS text as UTF-8 (test sources are UTF-8; the compiler
// turns their literals into Shift-JIS, so compare through the dump).
inline std::string log_after(const char* sjis) {
  log_clear();
  log_append(sjis);
  return dumped_log();
}

}  // namespace battle_test
