// The title menu and the state of a new game.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/keys.h"
#include "core/resources.h"
#include "db/items.h"
#include "db/roster.h"
#include "events/events.h"
#include "field_driver.h"
#include "text/text.h"

using namespace field_test;

namespace {

// Presses the keys one after another (one frame down, one frame up) from
// frame 3 on; returns the scene after the last one, or the game's end.
struct TitleRun {
  int32_t code = -1;
  int32_t scene = -1;
  int64_t frames = 0;
};

TitleRun press_on_title(const std::vector<std::vector<int32_t>>& presses, int64_t hold_frames = 1) {
  TitleRun r;
  const int64_t start = 3;
  const int64_t end = start + static_cast<int64_t>(presses.size()) * (hold_frames + 1) + 2;
  r.code = run_game_driven([&](int64_t f) {
    hold_keys({});
    r.frames = f;
    r.scene = scene_no;
    if (f >= start && f < end - 2) {
      const int64_t i = (f - start) / (hold_frames + 1);
      if ((f - start) % (hold_frames + 1) < hold_frames) {
        kit_headless_release_all();
        for (int32_t k : presses[static_cast<size_t>(i)]) kit_headless_set_key(k, 1);
      }
    }
    return f < end;
  });
  r.scene = scene_no;
  return r;
}

TEST(TitleMenu, CursorWrapsBothWays) {
  // Up from NEW GAME lands on EXIT, which ends the program.
  TitleRun up = press_on_title({{K_UP}, {K_Z}});
  EXPECT_EQ(up.scene, SCENE_QUIT);
  EXPECT_EQ(up.code, 0);
  EXPECT_LT(up.frames, 10);
  // Down three times comes back round to NEW GAME.
  TitleRun down = press_on_title({{K_DOWN}, {K_DOWN}, {K_DOWN}, {K_Z}});
  EXPECT_EQ(down.scene, SCENE_FIELD);
}

TEST(TitleMenu, HeldArrowMovesOnce) {
  // Down held for ten frames moves to CONTINUE only; Z there opens the
  // slot list and stays on the title.
  TitleRun r = press_on_title({{K_DOWN}, {K_Z}, {K_Z}}, 10);
  EXPECT_EQ(r.scene, SCENE_TITLE);
  EXPECT_EQ(r.code, 0);
}

TEST(TitleMenu, EscDoesNothing) {
  TitleRun r = press_on_title({{K_ESC}, {K_Z}}, 40);
  EXPECT_EQ(return_to_title, 0);
  EXPECT_EQ(r.scene, SCENE_FIELD);
}

// Where the pointing cursor was drawn in the last frame.
struct CursorSpot {
  int32_t x = -1, y = -1;
};
CursorSpot cursor_in_log() {
  CursorSpot s;
  const KitDrawRecord* log = kit_draw_log();
  for (int32_t i = 0; i < kit_draw_log_count(); ++i)
    if (log[i].op == KIT_OP_DRAW && log[i].handle == cell_image[CELL_CURSOR]) s = {log[i].x1, log[i].y1};
  return s;
}

TEST(TitleMenu, ContinueListOpensAndClosesWithTheCursorKept) {
  std::vector<CursorSpot> spots;
  const int32_t keys[] = {K_DOWN, 0, K_Z, 0, K_Z, 0, K_DOWN, 0, K_X, 0, 0};
  run_game_driven([&](int64_t f) {
    if (f >= 3) spots.push_back(cursor_in_log());
    kit_log_enable(1);
    hold_keys({});
    const int64_t i = f - 3;
    if (i >= 0 && i < 11 && keys[i]) hold_keys({keys[i]});
    return i < 11;
  });
  kit_log_enable(0);
  ASSERT_EQ(spots.size(), 12u);
  EXPECT_EQ(spots[0].y, 136);  // NEW GAME
  EXPECT_EQ(spots[2].y, 152);  // CONTINUE
  EXPECT_EQ(spots[4].x, 0);    // the slot list, first slot
  EXPECT_EQ(spots[4].y, 56);
  EXPECT_EQ(spots[6].y, 56);   // Z on an empty slot does nothing
  EXPECT_EQ(spots[8].y, 96);   // second slot
  EXPECT_EQ(spots[10].x, 112);  // back on the menu, still on CONTINUE
  EXPECT_EQ(spots[10].y, 152);
  EXPECT_EQ(scene_no, SCENE_TITLE);
}

// Everything a new game sets, to compare two new games.
struct Snapshot {
  MapState map;
  int32_t flags[STORY_SIZE], values[STORY_SIZE];
  RosterTable roster_copy;
  int32_t party_copy[7], order_copy[20];
  BagEntry bag_copy[BAG_SIZE];
  int32_t money_copy, event, fill, override_on, base, keep;
  int32_t active[SLOT_COUNT];
  void take() {
    std::memset(this, 0, sizeof *this);
    map = map_state;
    std::memcpy(flags, story_flags, sizeof flags);
    std::memcpy(values, story_values, sizeof values);
    std::memcpy(roster_copy, roster, sizeof roster_copy);
    std::memcpy(party_copy, party, sizeof party_copy);
    std::memcpy(order_copy, roster_order, sizeof order_copy);
    std::memcpy(bag_copy, bag, sizeof bag_copy);
    money_copy = money;
    event = current_event;
    fill = fill_screen;
    override_on = party_sprite_override;
    base = party_sprite_base;
    keep = keep_music;
    for (int32_t i = 0; i < SLOT_COUNT; ++i) active[i] = event_table[i].active;
  }
};

TEST(TitleMenu, NewGameTwiceGivesTheSameState) {
  static Snapshot first, second;
  int32_t games = 0;
  int64_t ready = -1;
  run_game_driven([&](int64_t f) {
    hold_keys({});
    if (scene_no == SCENE_TITLE && ready < 0 && f % 4 == 0) hold_keys({K_Z});
    add_battle_keys();
    if (ready < 0 && opening_done()) {
      ready = f;
      (games == 0 ? first : second).take();
      ++games;
      if (games == 2) return false;
      // Play a little: walk, change the story and the purse, then Esc.
      story_flags[4] = 1;
      money = 1234;
      roster[1].hp = 1;
      map_state.ship_state = 1;
    }
    if (ready >= 0) {
      const int64_t n = f - ready;
      if (n < 40) hold_keys({K_LEFT});
      else if (n < 40 + ESC_HOLD_FRAMES + 2) hold_keys({K_ESC});
      else ready = -1;
    }
    return f < 3000;
  });
  ASSERT_EQ(games, 2);
  EXPECT_EQ(std::memcmp(&first.map, &second.map, sizeof first.map), 0);
  EXPECT_EQ(std::memcmp(first.flags, second.flags, sizeof first.flags), 0);
  EXPECT_EQ(std::memcmp(first.roster_copy, second.roster_copy, sizeof first.roster_copy), 0);
  EXPECT_EQ(std::memcmp(&first, &second, sizeof first), 0);
  // A party of one: the heroine at level 1 with her rod, no money.
  EXPECT_EQ(second.party_copy[1], 1);
  EXPECT_EQ(second.party_copy[2], 0);
  EXPECT_EQ(second.money_copy, 0);
  EXPECT_EQ(second.roster_copy[1].level, 1);
  EXPECT_EQ(second.roster_copy[1].equip[EQUIP_RIGHT], 131);
  EXPECT_EQ(second.map.map_number, 3);
  EXPECT_EQ(second.map.party_x, 63);
  EXPECT_EQ(second.map.party_y, 25);
}

TEST(TitleMenu, NewGameStartsBlackUntilTheOpeningLiftsIt) {
  std::vector<int32_t> fill_by_frame;
  int32_t map_when_lifted = -1;
  run_game_driven([&](int64_t f) {
    hold_keys({});
    if (f == 3) hold_keys({K_Z});
    add_battle_keys();
    if (f > 3) {
      fill_by_frame.push_back(fill_screen);
      if (fill_screen == 0 && map_when_lifted < 0) map_when_lifted = map_state.map_number;
    }
    return map_when_lifted < 0 && f < 3000;
  });
  ASSERT_GT(fill_by_frame.size(), 10u);
  EXPECT_EQ(fill_by_frame[0], 1);
  EXPECT_EQ(fill_by_frame.back(), 0);
  EXPECT_EQ(map_when_lifted, 3);
}

}  // namespace
