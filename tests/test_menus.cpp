// The menu screens, driven by key presses through the real frame loop.
#include <gtest/gtest.h>

#include <vector>

#include "core/frame.h"
#include "core/keys.h"
#include "db/items.h"
#include "db/roster.h"
#include "db/skills.h"
#include "harness.h"
#include "save_fixture.h"
#include "menu/menu.h"
#include "menu/menu_common.h"
#include "stats/growth.h"
#include "stats/stats.h"
#include "title/slots.h"
#include "title/title.h"

namespace {

constexpr int32_t K_Z = 44, K_X = 45, K_ESC = 1, K_UP = 200, K_DOWN = 208, K_LEFT = 203, K_RIGHT = 205;
constexpr int32_t Z = K_Z, X = K_X, UP = K_UP, DOWN = K_DOWN, LEFT = K_LEFT, RIGHT = K_RIGHT;

struct Drive {
  std::vector<int32_t> keys;
  size_t frame = 0;
  std::vector<MenuView> seen;  // the view after each press
};
Drive* g_drive = nullptr;
int32_t g_menu_frames_after_esc = 0;  // menu frames shown once Esc has asked for the title

// One key down for a frame, then a frame with nothing down; after the last,
// Esc is held until the screen has unwound.
void on_frame(void*) {
  Drive& d = *g_drive;
  if (return_to_title == 1 && menu_view.screen == MS_MENU) ++g_menu_frames_after_esc;
  kit_headless_release_all();
  const size_t i = d.frame / 2;
  if (d.frame % 2 == 0 && i > 0 && i <= d.keys.size()) d.seen.push_back(menu_view);
  if (i < d.keys.size()) {
    if (d.frame % 2 == 0) kit_headless_set_key(d.keys[i], 1);
  } else {
    kit_headless_set_key(K_ESC, 1);
  }
  if (d.frame > 2 * d.keys.size() + 2 * ESC_HOLD_FRAMES) ADD_FAILURE() << "the screen did not end on Esc";
  if (d.frame > 2 * d.keys.size() + 200) kit_headless_close_window();
  ++d.frame;
}

// Runs a screen with the presses given; returns the views seen after each.
std::vector<MenuView> run_screen(void (*screen)(), std::vector<int32_t> keys) {
  Drive d;
  d.keys = std::move(keys);
  g_drive = &d;
  reset_frame_input();
  return_to_title = 0;
  scene_no = SCENE_MENU;  // Esc counts outside the title only
  kit_headless_release_all();
  kit_set_frame_hook(on_frame, nullptr);
  screen();
  kit_set_frame_hook(nullptr, nullptr);
  g_drive = nullptr;
  return_to_title = 0;
  reset_frame_input();
  return d.seen;
}

// A new game whose save slots are throwaway copies (the save screen may be
// reached by a wrong key).
class Menus : public SavedGame {
 protected:
  // Makes entries 2 and 3 join, and everybody's HP full.
  void three_members() {
    join_party(2, 1);
    join_party(3, 1);
    full_recovery(0);
  }
  int32_t bag_count(int32_t id) {
    int32_t n = 0;
    for (int b = 1; b <= BAG_USED; ++b)
      if (bag[b].item_id == id) n += bag[b].count;
    return n;
  }
};

// ---- menu shell ---------------------------------------------------------------

TEST_F(Menus, CommandGridWrapsAndTheEmptyCellDoesNothing) {
  std::vector<MenuView> v = run_screen(menu_scene, {LEFT, UP, RIGHT, Z, DOWN, DOWN});
  // Left from column 1 wraps to 4, Up from row 1 to row 2, Right from 4 to 1.
  EXPECT_EQ(v[0].col, 4);
  EXPECT_EQ(v[1].row, 2);
  EXPECT_EQ(v[2].col, 1);
  // Left: row 1 column 4 is the empty cell; Z there stays in the menu.
  v = run_screen(menu_scene, {LEFT, Z, Z, Z});
  EXPECT_EQ(v[1].screen, MS_MENU);
  EXPECT_EQ(v[2].screen, MS_MENU);
  EXPECT_EQ(v[3].screen, MS_MENU);
  EXPECT_EQ(scene_no, SCENE_TITLE);  // Esc at the end returned to the title
}

TEST_F(Menus, EscInsideAScreenGoesStraightToTheTitle) {
  g_menu_frames_after_esc = 0;
  std::vector<MenuView> v = run_screen(menu_scene, {RIGHT, Z});
  EXPECT_EQ(v[1].screen, MS_EQUIPMENT);
  EXPECT_EQ(scene_no, SCENE_TITLE);
  EXPECT_EQ(g_menu_frames_after_esc, 0);
  EXPECT_EQ(menu_view.screen, MS_NONE);
}

TEST_F(Menus, EachCommandOpensItsScreenAndXComesBack) {
  struct Case {
    std::vector<int32_t> to;
    int32_t screen;
  };
  const Case cases[] = {{{}, MS_ITEMS},         {{DOWN}, MS_SKILLS},       {{RIGHT}, MS_EQUIPMENT},
                        {{RIGHT, DOWN}, MS_STATUS}, {{RIGHT, RIGHT}, MS_FORMATION},
                        {{RIGHT, RIGHT, DOWN}, MS_ENHANCEMENT}, {{LEFT, DOWN}, MS_SAVE}};
  for (const Case& c : cases) {
    std::vector<int32_t> keys = c.to;
    keys.push_back(Z);
    keys.push_back(X);
    keys.push_back(X);
    std::vector<MenuView> v = run_screen(menu_scene, keys);
    ASSERT_GE(v.size(), c.to.size() + 2);
    EXPECT_EQ(v[c.to.size()].screen, c.screen);
    EXPECT_EQ(v[c.to.size() + 1].screen, MS_MENU);
    EXPECT_EQ(scene_no, SCENE_FIELD);
    EXPECT_EQ(return_to_title, 0);
  }
}

// ---- items --------------------------------------------------------------------

TEST_F(Menus, ARecoveryItemHealsUntilFullAndIsUsedUpOnlyWhenItDidSomething) {
  three_members();
  roster[2].hp = 1;
  add_item(1, +1);
  add_item(1, +1);
  add_item(1, +1);
  // つかう, the first entry, then the second panel (entry 2) three times.
  run_screen(item_screen, {Z, Z, RIGHT, Z, Z, Z});
  EXPECT_EQ(roster[2].hp, max_hp(2) < 41 ? max_hp(2) : 41);
  const int32_t used = max_hp(2) <= 21 ? 1 : max_hp(2) <= 41 ? 2 : 3;
  EXPECT_EQ(bag[1].count, 3 - used);
  // On a member at full HP nothing happens.
  full_recovery(0);
  run_screen(item_screen, {Z, Z, Z});
  EXPECT_EQ(bag[1].count, 3 - used);
}

TEST_F(Menus, RevivalOnlyOnTheKnockedOutAndBattleItemsCannotBeChosen) {
  three_members();
  roster[3].ailment[1] = 1;
  roster[3].hp = 0;
  add_item(12, +1);
  add_item(12, +1);
  add_item(11, +1);
  // Revival on entry 1 (standing): nothing; on entry 3 (panel 3): revived.
  run_screen(item_screen, {Z, Z, Z, DOWN, Z});
  EXPECT_EQ(roster[3].ailment[1], 0);
  EXPECT_EQ(roster[3].hp, max_hp(3) / 10);
  EXPECT_EQ(bag[1].count, 1);
  // The smoke bomb (battle only): Z leaves the screen in the bag list.
  std::vector<MenuView> v = run_screen(item_screen, {Z, RIGHT, Z});
  EXPECT_EQ(v[2].mode, 12);
}

// ---- skills -------------------------------------------------------------------

TEST_F(Menus, SkillsSwapPlacesAndAHealOnTheWoundedCostsSp) {
  RosterEntry& r = roster[1];
  const int32_t first = r.learned_slots[1], second = r.learned_slots[2];
  // Member 1, しよう, Z on position 1, Z on position 2: swapped.
  run_screen(skill_screen, {Z, Z, Z, RIGHT, Z});
  EXPECT_EQ(r.learned_slots[1], second);
  EXPECT_EQ(r.learned_slots[2], first);
  // The heal (skill 41, now at position 2) twice on itself: the target choice.
  r.mp = max_mp(1);
  r.hp = 1;
  const int32_t cost = skill_table[41].mp_cost;
  std::vector<MenuView> v = run_screen(skill_screen, {Z, Z, RIGHT, Z, Z, Z});
  EXPECT_EQ(v[4].mode, 24);
  EXPECT_GT(r.hp, 1);
  EXPECT_EQ(r.mp, max_mp(1) - cost);
}

TEST_F(Menus, AGroupHealWithEverybodyFullCostsNothing) {
  three_members();
  RosterEntry& r = roster[1];
  ASSERT_EQ(skill_table[42].range, 4);
  r.mp = max_mp(1);
  // Skill 42 sits at position 2.
  run_screen(skill_screen, {Z, Z, RIGHT, Z, Z, Z});
  EXPECT_EQ(r.mp, max_mp(1));
  // With one member wounded, everybody wounded is healed, for one cost.
  roster[2].hp = 1;
  roster[3].ailment[1] = 1;  // knocked out: never healed
  roster[3].hp = 0;
  run_screen(skill_screen, {Z, Z, RIGHT, Z, Z, Z});
  EXPECT_GT(roster[2].hp, 1);
  EXPECT_EQ(roster[3].hp, 0);
  EXPECT_EQ(r.mp, max_mp(1) - skill_table[42].mp_cost);
}

TEST_F(Menus, RaisingSkillLevelsSpendsPointsUpToTen) {
  RosterEntry& r = roster[1];
  r.skill_points = 3;
  const int32_t slot = r.learned_slots[1];
  // Member 1, きょうか, Z three times, and once more with no points left.
  run_screen(skill_screen, {Z, RIGHT, Z, Z, Z, Z, Z});
  EXPECT_EQ(r.skill_slot[slot].skill_level, 3);
  EXPECT_EQ(r.skill_points, 0);
  r.skill_points = 2;
  r.skill_slot[slot].skill_level = 10;
  run_screen(skill_screen, {Z, RIGHT, Z, Z});
  EXPECT_EQ(r.skill_slot[slot].skill_level, 10);
  EXPECT_EQ(r.skill_points, 2);
}

TEST_F(Menus, RaisingAfterScrollingRaisesTheSkillShown) {
  RosterEntry& r = roster[1];
  for (int p = 7; p <= 29; ++p) r.learned_slots[p] = 0;
  r.learned_slots[13] = 4;  // the charm skill listed on row 7 (shown as row 5 after two scrolls)
  r.skill_points = 1;
  // しよう: Down six times (four rows, two scrolls), X back, then きょうか and Z.
  run_screen(skill_screen, {Z, Z, DOWN, DOWN, DOWN, DOWN, DOWN, DOWN, X, RIGHT, Z, Z});
  EXPECT_EQ(r.skill_slot[4].skill_level, 0);
  // In きょうか the row starts at 1 again: scroll 2, row 1 is position 5.
  r.learned_slots[5] = 2;
  r.skill_slot[2].skill_level = 0;
  r.skill_points = 1;
  run_screen(skill_screen, {Z, Z, DOWN, DOWN, DOWN, DOWN, DOWN, DOWN, X, RIGHT, Z, Z});
  EXPECT_EQ(r.skill_slot[2].skill_level, 1);
}

// ---- equipment ----------------------------------------------------------------

TEST_F(Menus, TakingAPieceOffReturnsItAndLeavesABareHand) {
  RosterEntry& r = roster[1];
  ASSERT_EQ(r.equip[EQUIP_RIGHT], 131);
  // Member 1, right hand, the empty first row.
  run_screen(equipment_screen, {Z, Z, Z});
  EXPECT_EQ(r.equip[EQUIP_RIGHT], ITEM_BARE_HAND);
  EXPECT_EQ(bag_count(131), 1);
  // Again on the bare hand: nothing changes and nothing comes back.
  run_screen(equipment_screen, {Z, Z, DOWN, Z});
  EXPECT_EQ(r.equip[EQUIP_RIGHT], ITEM_BARE_HAND);
  EXPECT_EQ(bag_count(131), 1);
  EXPECT_EQ(bag_count(ITEM_BARE_HAND), 0);
  // Equipping the rod from the bag puts it in the hand and out of the bag.
  run_screen(equipment_screen, {Z, Z, Z});
  EXPECT_EQ(r.equip[EQUIP_RIGHT], 131);
  EXPECT_EQ(bag_count(131), 0);
}

TEST_F(Menus, AnExchangeTheBagCannotTakeIsRefused) {
  RosterEntry& r = roster[1];
  for (int b = 1; b <= BAG_USED; ++b) bag[b] = BagEntry{0, 1, STACK_MAX};
  bag[90] = BagEntry{0, 121, 1};
  EXPECT_EQ(exchange_equipment(1, EQUIP_RIGHT, 0), 0);
  EXPECT_EQ(r.equip[EQUIP_RIGHT], 131);
  EXPECT_EQ(exchange_equipment(1, EQUIP_RIGHT, 121), 0);
  EXPECT_EQ(r.equip[EQUIP_RIGHT], 131);
  EXPECT_EQ(bag[90].count, 1);
  // Once the rod's place is free the exchange goes through.
  bag[90] = BagEntry{0, 121, 1};
  bag[89].count = 0;
  EXPECT_EQ(exchange_equipment(1, EQUIP_RIGHT, 121), 1);
  EXPECT_EQ(r.equip[EQUIP_RIGHT], 121);
  EXPECT_EQ(bag[89].item_id, 131);
  EXPECT_EQ(bag[90].count, 0);
}

TEST_F(Menus, LeftAndRightPageThroughMembersOnThePositionList) {
  three_members();
  // Member 3 (row 2, column 1), then Left three times: 2, 1, 3.
  std::vector<MenuView> v = run_screen(equipment_screen, {DOWN, Z, LEFT, LEFT, LEFT});
  EXPECT_EQ(v[1].col, 3);
  EXPECT_EQ(v[2].col, 2);
  EXPECT_EQ(v[3].col, 1);
  EXPECT_EQ(v[4].col, 3);
}

TEST_F(Menus, CandidateListScrollsToThirtyFiveAndOnlyFittingPiecesAreOffered) {
  add_item(261, +1);  // a katar: not for entries 1..6
  add_item(121, +1);
  add_item(431, +1);  // body armour: another position
  std::vector<int32_t> keys = {Z, Z};
  for (int i = 0; i < 50; ++i) keys.push_back(DOWN);
  keys.push_back(UP);
  std::vector<MenuView> v = run_screen(equipment_screen, keys);
  EXPECT_EQ(v[8].row, 7);
  EXPECT_EQ(v[51].row, 7);
  EXPECT_EQ(v[52].row, 6);
  // The one piece offered is the rod: Z on the first row equips it.
  run_screen(equipment_screen, {Z, Z, Z});
  EXPECT_EQ(roster[1].equip[EQUIP_RIGHT], 121);
  run_screen(equipment_screen, {Z, Z, DOWN, Z});  // the second row is empty: taken off
  EXPECT_EQ(roster[1].equip[EQUIP_RIGHT], ITEM_BARE_HAND);
  EXPECT_EQ(bag_count(261), 1);
}

// ---- formation ----------------------------------------------------------------

TEST_F(Menus, ArrangingSwapsBattleSlotsOnly) {
  three_members();
  run_screen(formation_screen, {Z, Z, RIGHT, Z});
  EXPECT_EQ(party[1], 2);
  EXPECT_EQ(party[2], 1);
  EXPECT_EQ(roster_order[1], 1);
  EXPECT_EQ(roster_order[2], 2);
}

TEST_F(Menus, PickingTwoMakesThePartyAndListsTheRestFromSeven) {
  three_members();
  join_party(4, 1);
  // へんせい; pick entry 3 (position 3), entry 1 (position 1); X returns entry 1;
  // pick it again, then down to けってい.
  std::vector<int32_t> keys = {RIGHT, Z, DOWN, Z, UP, Z, X, Z};
  for (int i = 0; i < 7; ++i) keys.push_back(DOWN);
  keys.push_back(Z);
  std::vector<MenuView> v = run_screen(formation_screen, keys);
  EXPECT_EQ(v.back().mode, 51);
  const int32_t want_party[7] = {0, 3, 1, 0, 0, 0, 0};
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(party[k], want_party[k]) << k;
  const int32_t want_order[10] = {0, 3, 1, 0, 0, 0, 0, 2, 4, 0};
  for (int p = 1; p <= 9; ++p) EXPECT_EQ(roster_order[p], want_order[p]) << p;
}

TEST_F(Menus, PickingEveryCandidateJumpsToConfirmAndNobodyPickedConfirmsNothing) {
  three_members();
  // けってい with nobody picked does nothing.
  std::vector<int32_t> keys = {RIGHT, Z};
  for (int i = 0; i < 7; ++i) keys.push_back(DOWN);
  keys.push_back(Z);
  std::vector<MenuView> v = run_screen(formation_screen, keys);
  EXPECT_EQ(v.back().mode, 53);
  // Three picks of three candidates: the cursor is on けってい at once.
  v = run_screen(formation_screen, {RIGHT, Z, Z, RIGHT, Z, LEFT, DOWN, Z});
  EXPECT_EQ(v.back().row, 8);
  EXPECT_EQ(v.back().col, 1);
}

// ---- status enhancement and status ---------------------------------------------

TEST_F(Menus, PointsGoWhereTheCursorIsUntilNoneAreLeft) {
  RosterEntry& r = roster[1];
  r.status_points = 2;
  const int32_t hp = max_hp(1);
  // VIT (row 3) twice, then once more with no points.
  run_screen(status_enhancement_screen, {DOWN, DOWN, Z, Z, Z});
  EXPECT_EQ(r.alloc_vit, 2);
  EXPECT_EQ(r.status_points, 0);
  EXPECT_EQ(max_hp(1), hp + 4);
  r.status_points = 5;
  r.alloc_luk = 99;
  run_screen(status_enhancement_screen, {UP, Z});
  EXPECT_EQ(r.alloc_luk, 99);
  EXPECT_EQ(r.status_points, 5);
}

TEST_F(Menus, StatusPagesThroughTheReserveAndSkipsGaps) {
  three_members();
  roster_order[2] = 0;
  roster_order[9] = 2;  // a reserve member after a gap
  std::vector<MenuView> v = run_screen(status_screen, {RIGHT, RIGHT, RIGHT, LEFT, LEFT});
  // List 1, 3, 2 (packed): Right shows 3, 2, 1; Left 2, 3.
  EXPECT_EQ(v[0].row, 2);
  EXPECT_EQ(v[1].row, 3);
  EXPECT_EQ(v[2].row, 1);
  EXPECT_EQ(v[3].row, 3);
  EXPECT_EQ(v[4].row, 2);
}

// ---- saving -------------------------------------------------------------------

TEST_F(Menus, TheSaveScreenSavesIntoTheSlotUnderTheCursor) {
  money = 55;
  run_screen(save_screen, {DOWN, DOWN, Z});
  EXPECT_EQ(slot_usable(3), 0);
  EXPECT_EQ(slot_usable(1), -1);
  // Up from the first slot wraps to the fifth; a missing fourth slot stays missing.
  std::filesystem::remove(slot_path(4));
  run_screen(save_screen, {UP, UP, Z});
  EXPECT_FALSE(std::filesystem::exists(slot_path(4)));
  reset_game_state();
  ASSERT_EQ(load_slot(3), 0);
  EXPECT_EQ(money, 55);
}

}  // namespace
