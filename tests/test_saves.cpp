// The five save slots: what a save restores, what loading recomputes, a
// save that fails half way, and slot files that are damaged.
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>

#include "db/items.h"
#include "db/roster.h"
#include "field/field.h"
#include "save_fixture.h"
#include "stats/growth.h"
#include "stats/stats.h"
#include "title/save_layout.h"
#include "title/slots.h"

namespace {

// Writes the value low byte first over the four bytes at offset. For example, -5 becomes FB FF FF
// FF. If the file is too short, the fatal assertion returns from this helper only, and the file is
// left unwritten.
void patch_le32(const std::string& path, int32_t offset, int32_t value) {
  std::vector<uint8_t> b = read_file(path);
  ASSERT_GE(b.size(), static_cast<size_t>(offset) + 4);
  const uint32_t v = static_cast<uint32_t>(value);
  for (int i = 0; i < 4; ++i) b[offset + i] = static_cast<uint8_t>(v >> (8 * i));
  write_file(path, b);
}

// Reads back the four bytes at offset, low byte first. A file too short to hold them gives -999,
// which no test expects as a real field. The top byte is widened to unsigned before the shift by
// 24, so a byte of 128 or more reaches the sign bit through conversion and not through a signed
// shift.
int32_t file_le32(const std::string& path, int32_t offset) {
  std::vector<uint8_t> b = read_file(path);
  if (b.size() < static_cast<size_t>(offset) + 4) return -999;
  return static_cast<int32_t>(b[offset] | b[offset + 1] << 8 | b[offset + 2] << 16 |
                              static_cast<uint32_t>(b[offset + 3]) << 24);
}

// This is an order-sensitive hash of the whole tile grid, with unsigned wrap-around. Equal sums
// before saving and after loading show that the same map file was read back into the grid.
uint64_t tile_checksum() {
  uint64_t sum = 0;
  for (int32_t i = 0; i < GRID_SIZE * GRID_SIZE; ++i) sum = sum * 31 + static_cast<uint32_t>(tile_grid[i]);
  return sum;
}

// A map number the game has no file for (49 when every number has one).
int32_t missing_map() {
  // Scans downward from 48 and returns the highest map number with no file. Names pad the number
  // to three digits, so 7 looks for MapData_007.dat and 12 for MapData_012.dat.
  for (int32_t n = 48; n >= 1; --n)
    if (!std::filesystem::exists(std::string(NOVARETH_GAME_DIR) + "/Map/MapData_0" + (n < 10 ? "0" : "") +
                                 std::to_string(n) + ".dat"))
      return n;
  // 49 is outside 1..48, so a damage case built on it is refused just as "map above 48" is.
  return 49;
}

// Each round gives exactly the experience still needed. The loop stops once the level reaches the
// target, and a member already there is left untouched.
void level_up_to(int32_t e, int32_t level) {
  while (roster[e].level < level) gain_experience(e, roster[e].exp_to_next);
}

// A game well under way: three members, levels, spent points, equipment,
// wounds, a bag, a ship and a flying ship, story progress and debug switches.
void play_a_while() {
  // Two joins at level 1 make a three-member party. The values that follow are chosen to differ
  // from a new game, so a field that a load fails to restore shows up as a mismatch.
  join_party(2, 1);
  join_party(3, 1);
  level_up_to(1, 5);
  level_up_to(2, 9);
  // Adding 17 leaves the experience between thresholds, so a load that rebuilt it from the level
  // alone would not match.
  roster[1].exp += 17;
  roster[1].alloc_str = 2;
  roster[1].alloc_vit = 1;
  roster[1].status_points = 0;
  roster[2].alloc_int = 4;
  roster[1].hp = 17;
  roster[1].mp = 3;
  roster[2].hp = 1;
  // Ailments 2 and 19 are set, and 19 is the last index the restore test compares (0..19).
  roster[3].ailment[2] = 4;
  roster[3].ailment[19] = 7;
  roster[2].ailment[1] = 1;
  roster[1].equip[EQUIP_RIGHT] = 121;
  roster[1].equip[EQUIP_BODY] = 431;
  roster[2].equip[EQUIP_ACCESSORY2] = 505;
  roster[1].skill_slot[2].skill_level = 3;
  roster[2].skill_slot[22].skill_level = 10;
  // Reorders the learned list. The restore test checks list order only for joined members.
  std::swap(roster[1].learned_slots[1], roster[1].learned_slots[3]);
  roster[1].skill_points = 4;
  money = 1234;
  add_item(1, +1);
  add_item(1, +1);
  add_item(131, +1);
  // Bag entries are placed directly at positions 7 and 90, leaving gaps. The restore test compares
  // every position up to BAG_SIZE.
  bag[7] = BagEntry{0, 402, 15};
  bag[90] = BagEntry{0, 501, 2};
  party[1] = 3;
  party[2] = 0;
  party[5] = 1;
  party[6] = 2;
  // Swapping the order makes entry 3 the leader, which the header's leader field must then record.
  std::swap(roster_order[1], roster_order[3]);
  MapState& m = map_state;
  m.map_number = 3;
  // Reads map 3's tiles into the grid, so the checksum taken before saving matches what a load
  // rereads.
  load_map_file(3);
  m.party_x = 40;
  m.party_y = 20;
  m.pixel_x = 640;
  m.pixel_y = 320;
  m.step_event_latch = 1;
  m.ship_state = 1;
  m.ship_x = 10;
  m.ship_y = 11;
  m.airship_state = 1;
  m.airship_x = 12;
  m.airship_y = 13;
  // Index 0 of both story tables is made non-zero on purpose. After a load it must read 0, so
  // index 0 is not carried through the save.
  story_flags[0] = 9;
  story_flags[1] = 1;
  story_flags[2000] = 5;
  story_values[0] = 8;
  story_values[7] = -3;
  story_values[2000] = 77;
  debug_enabled = debug_speed = debug_no_encounters = 1;
}

struct Snapshot {
  RosterTable roster_copy;
  int32_t order[20], slots[7], money_copy;
  BagEntry bag_copy[BAG_SIZE];
  MapState map;
  int32_t flags[STORY_SIZE], values[STORY_SIZE];
  int32_t debug[3];
};
// The static object is overwritten on every call. Callers keep the copy returned by value.
Snapshot take_snapshot() {
  static Snapshot s;
  std::memcpy(s.roster_copy, roster, sizeof roster);
  std::memcpy(s.order, roster_order, sizeof s.order);
  std::memcpy(s.slots, party, sizeof s.slots);
  s.money_copy = money;
  std::memcpy(s.bag_copy, bag, sizeof bag);
  s.map = map_state;
  std::memcpy(s.flags, story_flags, sizeof s.flags);
  std::memcpy(s.values, story_values, sizeof s.values);
  s.debug[0] = debug_enabled;
  s.debug[1] = debug_speed;
  s.debug[2] = debug_no_encounters;
  return s;
}

// The debug switches are cleared here so that seeing them at 1 after a load proves they came from
// the file.
void start_over() {
  debug_enabled = debug_speed = debug_no_encounters = 0;
  reset_map_state();
  reset_game_state();
}

// Only the total of spent points is compared after a load, not how it is split across the six
// statistics.
int32_t spent(const RosterEntry& r) {
  return r.alloc_str + r.alloc_agi + r.alloc_vit + r.alloc_int + r.alloc_dex + r.alloc_luk;
}

}  // namespace

TEST_F(SavedGame, SlotThreeRestoresTheWholeGame) {
  play_a_while();
  const Snapshot before = take_snapshot();
  const uint64_t before_tiles = tile_checksum();
  ASSERT_EQ(save_slot(3), 0);
  // Slot 3 now holds a save and reads as usable (0). Slot 2 was never saved and reads -1.
  EXPECT_EQ(slot_usable(3), 0);
  EXPECT_EQ(slot_usable(2), -1);
  EXPECT_EQ(file_le32(slot_path(3), SAVE_FLAG), 1);
  // The header's leader field is roster_order[1], which the swap in play_a_while made entry 3.
  EXPECT_EQ(file_le32(slot_path(3), SAVE_LEADER), before.order[1]);
  EXPECT_EQ(std::filesystem::file_size(slot_path(3)), static_cast<uintmax_t>(SAVE_FILE_SIZE));

  start_over();
  ASSERT_EQ(load_slot(3), 0);

  EXPECT_EQ(money, 1234);
  for (int b = 0; b < BAG_SIZE; ++b) {
    EXPECT_EQ(bag[b].item_id, before.bag_copy[b].item_id) << "bag " << b;
    EXPECT_EQ(bag[b].count, before.bag_copy[b].count) << "bag " << b;
  }
  // Starts at 1, so entry 0 is never compared.
  for (int e = 1; e < ROSTER_SIZE; ++e) {
    const RosterEntry& was = before.roster_copy[e];
    const RosterEntry& r = roster[e];
    SCOPED_TRACE(e);
    EXPECT_EQ(r.joined, was.joined);
    EXPECT_EQ(r.level, was.level);
    EXPECT_EQ(r.exp, was.exp);
    EXPECT_EQ(r.exp_to_next, was.exp_to_next);
    EXPECT_EQ(r.skill_points, was.skill_points);
    EXPECT_EQ(r.hp, was.hp);
    EXPECT_EQ(r.mp, was.mp);
    EXPECT_EQ(r.base_max_hp, was.base_max_hp);
    EXPECT_EQ(r.base_max_mp, was.base_max_mp);
    EXPECT_EQ(r.grown_str, was.grown_str);
    EXPECT_EQ(r.grown_vit, was.grown_vit);
    EXPECT_EQ(r.grown_luk, was.grown_luk);
    EXPECT_EQ(spent(r), spent(was));
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(r.equip[k], was.equip[k]) << "equip " << k;
    for (int i = 0; i < 20; ++i) EXPECT_EQ(r.ailment[i], was.ailment[i]) << "ailment " << i;
    for (int s = 1; s <= 29; ++s) {
      EXPECT_EQ(r.skill_slot[s].skill_id, was.skill_slot[s].skill_id) << "slot " << s;
      EXPECT_EQ(r.skill_slot[s].skill_level, was.skill_slot[s].skill_level) << "slot " << s;
      if (was.joined == 1) EXPECT_EQ(r.learned_slots[s], was.learned_slots[s]) << "position " << s;
    }
  }
  for (int p = 1; p <= 19; ++p) EXPECT_EQ(roster_order[p], before.order[p]);
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(party[k], before.slots[k]);
  const MapState& m = map_state;
  EXPECT_EQ(m.map_number, 3);
  EXPECT_EQ(m.party_x, 40);
  EXPECT_EQ(m.party_y, 20);
  EXPECT_EQ(m.pixel_x, 640);
  EXPECT_EQ(m.pixel_y, 320);
  EXPECT_EQ(m.step_event_latch, 1);
  EXPECT_EQ(m.ship_state, 1);
  EXPECT_EQ(m.ship_x, 10);
  EXPECT_EQ(m.ship_y, 11);
  EXPECT_EQ(m.airship_state, 1);
  EXPECT_EQ(m.airship_x, 12);
  EXPECT_EQ(m.airship_y, 13);
  // Facing was never set before saving, yet the load leaves the party facing down.
  EXPECT_EQ(m.facing, DIR_DOWN);
  EXPECT_EQ(tile_checksum(), before_tiles);  // map 3's file was read again
  // Starts at 1, because index 0 comes back as 0 and is checked separately below.
  for (int i = 1; i < STORY_SIZE; ++i) {
    EXPECT_EQ(story_flags[i], before.flags[i]) << "flag " << i;
    EXPECT_EQ(story_values[i], before.values[i]) << "value " << i;
  }
  EXPECT_EQ(story_flags[0], 0);
  EXPECT_EQ(story_values[0], 0);
  EXPECT_EQ(debug_enabled, 1);
  EXPECT_EQ(debug_speed, 1);
  EXPECT_EQ(debug_no_encounters, 1);
}

// Load recomputes status points as twice the level less those spent. Here that is 2 x 5 - (2 + 1)
// = 7, whatever value was stored.
TEST_F(SavedGame, StatusPointsAreTwicePerLevelLessThoseSpent) {
  join_party(2, 1);
  level_up_to(2, 5);
  RosterEntry& r = roster[2];
  r.alloc_agi = 2;
  r.alloc_luk = 1;
  r.status_points = 40;  // whatever it held when saved
  ASSERT_EQ(save_slot(1), 0);
  start_over();
  ASSERT_EQ(load_slot(1), 0);
  EXPECT_EQ(roster[2].level, 5);
  EXPECT_EQ(roster[2].status_points, 2 * 5 - 3);
  // Member 1, still at level 1, gets 2 x 1 - 0 = 2.
  EXPECT_EQ(roster[1].status_points, 2);
}

// A recruit who joins at a level is what a save of her loads back, and what
// a member raised to that level by experience would be (the points unspent).
TEST_F(SavedGame, ARecruitIsTheSameBeforeAndAfterALoad) {
  struct Case {
    int32_t entry, level;
  };
  // Lisette learns skills by level; the others are the story's recruits.
  const Case cases[] = {{2, 13}, {3, 6}, {5, 9}, {8, 12}, {9, 16}, {12, 18}, {14, 31}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    start_over();
    // Entry 2 is listed because she learns skills by level, so her skill ids depend on the level
    // reached.
    RosterEntry grown = roster[c.entry];
    {
      // The same member raised from level 1 by experience.
      RosterEntry keep = roster[c.entry];
      while (roster[c.entry].level < c.level) gain_experience(c.entry, roster[c.entry].exp_to_next);
      grown = roster[c.entry];
      roster[c.entry] = keep;
    }
    join_party(c.entry, c.level);
    // Gear is worn before the figures are taken, so maximum HP and MP are compared with equipment
    // included on both sides of the load.
    set_equipment(c.entry, 0, 0, 439, 476);
    full_recovery(c.entry);
    const RosterEntry was = roster[c.entry];
    const int32_t was_hp = max_hp(c.entry), was_mp = max_mp(c.entry);
    int32_t was_stat[6];
    for (int k = 0; k < 6; ++k) was_stat[k] = stat_total(c.entry, k);

    EXPECT_EQ(was.level, c.level);
    EXPECT_EQ(was.base_max_hp, grown.base_max_hp);
    EXPECT_EQ(was.base_max_mp, grown.base_max_mp);
    EXPECT_EQ(was.grown_str, grown.grown_str);
    EXPECT_EQ(was.grown_agi, grown.grown_agi);
    EXPECT_EQ(was.grown_vit, grown.grown_vit);
    EXPECT_EQ(was.grown_int, grown.grown_int);
    EXPECT_EQ(was.grown_dex, grown.grown_dex);
    EXPECT_EQ(was.grown_luk, grown.grown_luk);
    EXPECT_EQ(was.status_points, grown.status_points);
    // A recruit joins with none of her points spent: two per level, for example 26 at level 13.
    EXPECT_EQ(was.status_points, 2 * c.level);
    for (int s = 1; s <= 29; ++s) EXPECT_EQ(was.skill_slot[s].skill_id, grown.skill_slot[s].skill_id) << s;

    ASSERT_EQ(save_slot(1), 0);
    start_over();
    ASSERT_EQ(load_slot(1), 0);
    const RosterEntry& r = roster[c.entry];
    EXPECT_EQ(r.level, c.level);
    EXPECT_EQ(r.hp, was.hp);
    EXPECT_EQ(r.mp, was.mp);
    EXPECT_EQ(r.hp, was_hp) << "full after joining";
    EXPECT_EQ(max_hp(c.entry), was_hp);
    EXPECT_EQ(max_mp(c.entry), was_mp);
    for (int k = 0; k < 6; ++k) EXPECT_EQ(stat_total(c.entry, k), was_stat[k]) << "statistic " << k;
    EXPECT_EQ(r.status_points, was.status_points);
    EXPECT_EQ(r.skill_points, was.skill_points);
    EXPECT_EQ(r.exp_to_next, was.exp_to_next);
    for (int s = 1; s <= 29; ++s) {
      EXPECT_EQ(r.skill_slot[s].skill_id, was.skill_slot[s].skill_id) << "slot " << s;
      EXPECT_EQ(r.skill_slot[s].skill_level, was.skill_slot[s].skill_level) << "slot " << s;
      EXPECT_EQ(r.learned_slots[s], was.learned_slots[s]) << "position " << s;
    }
  }
}

// Joining at level 1 leaves the new game's record as it was.
TEST_F(SavedGame, ALevelOneJoinChangesNothingButTheLists) {
  // Entries 2 through 14 each join at level 1, from a fresh record for every entry.
  for (int32_t e = 2; e <= 14; ++e) {
    SCOPED_TRACE(e);
    const RosterEntry was = roster[e];
    join_party(e, 1);
    RosterEntry now = roster[e];
    EXPECT_EQ(now.joined, 1);
    // The joined field is copied back, so the byte-for-byte comparison covers every other field of
    // the record, padding included.
    now.joined = was.joined;
    EXPECT_EQ(std::memcmp(&now, &was, sizeof now), 0);
  }
}

TEST_F(SavedGame, SkillIdsComeFromTheLevelAndSkillLevelsFromTheFile) {
  join_party(2, 1);
  level_up_to(2, 4);
  ASSERT_EQ(save_slot(1), 0);
  // Field offsets inside entry 2's block are 4 bytes apart, so SR_SKILL_ID + 4 x 4 is slot 5's id,
  // and slot 1 sits at +0.
  const int32_t b = save_roster_base(2);
  patch_le32(slot_path(1), b + SR_SKILL_ID, 999);           // slot 1's id: ignored
  patch_le32(slot_path(1), b + SR_SKILL_ID + 4 * 4, 41);    // slot 5 (not learned yet): ignored
  patch_le32(slot_path(1), b + SR_SKILL_LEVEL, 4);          // slot 1's level: taken
  start_over();
  ASSERT_EQ(load_slot(1), 0);
  // The stored 999 is ignored. The id comes from what entry 2 learns by level 4.
  EXPECT_EQ(roster[2].skill_slot[1].skill_id, 102);
  EXPECT_EQ(roster[2].skill_slot[1].skill_level, 4);
  EXPECT_EQ(roster[2].skill_slot[4].skill_id, 132);  // learned at level 4
  EXPECT_EQ(roster[2].skill_slot[5].skill_id, 0);    // level 5 not reached
  // find_skill_level gives the saved level for a known skill and -1 for a skill the member does
  // not have.
  EXPECT_EQ(find_skill_level(2, 102), 4);
  EXPECT_EQ(find_skill_level(2, 142), -1);
}

TEST_F(SavedGame, FlagOneHundredTwoTeachesTheTwoSpellsAgain) {
  // Nobody at level 1 in the party: the spells still come back.
  join_party(2, 31);
  // Entry 1 is raised to 3 and entry 2 joins at 31, so no party member is at level 1 when the flag
  // is tested.
  level_up_to(1, 3);
  // The checks at 776 and 777 show these calls put skill 191 in entry 2's slot 16 and skill 109 in
  // slot 17.
  learn_skill(16, 2, 191);
  learn_skill(17, 2, 109);
  story_flags[102] = 1;
  ASSERT_EQ(save_slot(1), 0);
  // A list saved before the spells were listed still gets them.
  for (int p = 1; p <= 29; ++p) {
    const int32_t off = save_roster_base(2) + SR_LEARNED + 4 * (p - 1);
    if (file_le32(slot_path(1), off) >= 16) patch_le32(slot_path(1), off, 0);
  }
  start_over();
  ASSERT_EQ(load_slot(1), 0);
  EXPECT_EQ(roster[2].skill_slot[16].skill_id, 191);
  EXPECT_EQ(roster[2].skill_slot[17].skill_id, 109);
  // Level 0 means the spell is known but unraised, as opposed to -1 for unknown.
  EXPECT_EQ(find_skill_level(2, 191), 0);
  EXPECT_EQ(find_skill_level(2, 109), 0);

  // Without the flag the spells stay unknown.
  story_flags[102] = 0;
  ASSERT_EQ(save_slot(2), 0);
  start_over();
  ASSERT_EQ(load_slot(2), 0);
  EXPECT_EQ(find_skill_level(2, 191), -1);
  EXPECT_EQ(find_skill_level(2, 109), -1);
}

TEST_F(SavedGame, AFailedSaveLeavesTheSlotAsItWas) {
  money = 100;
  ASSERT_EQ(save_slot(2), 0);
  const std::vector<uint8_t> first = read_file(slot_path(2));
  money = 200;
  roster[1].level = 7;
  // A write fails at the header, among the roster records, and in the
  // story tables (about 6600 fields are written, the story tables last).
  for (int32_t fail_at : {0, 1, 30, 600, 2700, 6500}) {
    SCOPED_TRACE(fail_at);
    fail_slot_write_after(fail_at);
    EXPECT_EQ(save_slot(2), -1);
    // The slot file must be byte-for-byte the first save, and no ".new" file may be left beside
    // it.
    EXPECT_EQ(read_file(slot_path(2)), first);
    EXPECT_FALSE(std::filesystem::exists(slot_path(2) + ".new"));
  }
  // -1 turns the injected failure off, so the load below and later tests can write normally.
  fail_slot_write_after(-1);
  start_over();
  ASSERT_EQ(load_slot(2), 0);
  EXPECT_EQ(money, 100);
  // The level comes from the first save, since the changed level 7 never reached the file.
  EXPECT_EQ(roster[1].level, 1);
}

TEST_F(SavedGame, AMissingSlotIsNeitherSavedNorCreated) {
  // With the slot file gone, save_slot refuses the slot rather than creating a new file.
  std::filesystem::remove(slot_path(4));
  EXPECT_EQ(save_slot(4), -1);
  EXPECT_FALSE(std::filesystem::exists(slot_path(4)));
  EXPECT_EQ(slot_usable(4), -1);
  EXPECT_EQ(load_slot(4), -1);
  // A blank slot is empty but takes a save.
  EXPECT_EQ(slot_usable(5), -1);
  EXPECT_EQ(save_slot(5), 0);
  EXPECT_EQ(slot_usable(5), 0);
}

// ---- damaged slot files -----------------------------------------------------

namespace {

// Each case names one kind of damage. A case with no check stands for a file that must be refused.
struct Damage {
  const char* what;
  int32_t offset;  // -1: cut the file to `value` bytes instead
  int32_t value;
  // Checks the one thing this damage is about, after a load that succeeded.
  std::function<void()> check;
};

// Offsets E1 + SR_* address fields in entry 1's record inside the file.
const int32_t E1 = 2004;  // entry 1's block

// Whatever the damage, nothing the game indexes with is out of its table.
void expect_safe_state() {
  for (int p = 0; p <= 19; ++p) EXPECT_TRUE(roster_order[p] >= 0 && roster_order[p] < ROSTER_SIZE);
  for (int k = 0; k <= 6; ++k) EXPECT_TRUE(party[k] >= 0 && party[k] < ROSTER_SIZE);
  for (int b = 1; b <= BAG_USED; ++b) {
    EXPECT_TRUE(bag[b].item_id >= 0 && bag[b].item_id < ITEM_COUNT);
    EXPECT_TRUE(bag[b].count >= 0 && bag[b].count <= STACK_MAX);
  }
  for (int e = 1; e < ROSTER_SIZE; ++e) {
    const RosterEntry& r = roster[e];
    if (r.joined == 1) EXPECT_TRUE(r.level >= 1 && r.level <= 99);
    for (int k = 1; k <= 6; ++k) EXPECT_TRUE(r.equip[k] >= 0 && r.equip[k] < ITEM_COUNT);
    for (int s = 1; s <= 29; ++s) {
      EXPECT_TRUE(r.learned_slots[s] >= 0 && r.learned_slots[s] < SKILL_SLOTS);
      EXPECT_TRUE(r.skill_slot[s].skill_level >= 0 && r.skill_slot[s].skill_level <= 10);
    }
    EXPECT_TRUE(r.hp >= 0 && r.hp <= 999 && r.mp >= 0 && r.mp <= 999);
  }
  const MapState& m = map_state;
  EXPECT_TRUE(m.map_number >= 1 && m.map_number <= 48);
  EXPECT_TRUE(m.party_x >= 0 && m.party_x < map_size && m.party_y >= 0 && m.party_y < map_size);
  for (int32_t st : {m.ship_state, m.airship_state}) EXPECT_TRUE(st >= 0 && st <= 2);
}

// Map 2 at (63, 25) is the place a damaged position falls back to.
void expect_new_game_place() {
  EXPECT_EQ(map_state.map_number, 2);
  EXPECT_EQ(map_state.party_x, 63);
  EXPECT_EQ(map_state.party_y, 25);
}

}  // namespace

// A bad map number or an off-map position resets the place. Other out-of-range values are clamped
// or zeroed, and truncated files are refused.
TEST_F(SavedGame, DamagedSlotFilesLoadSafely) {
  const Damage cases[] = {
      {"map above 48", SAVE_MAP_NUMBER, 49, expect_new_game_place},
      {"map without a file", SAVE_MAP_NUMBER, missing_map(), expect_new_game_place},
      {"map 0", SAVE_MAP_NUMBER, 0, expect_new_game_place},
      {"huge map", SAVE_MAP_NUMBER, 2147483647, expect_new_game_place},
      {"column off the map", SAVE_PARTY_X, 399, expect_new_game_place},
      {"row below 0", SAVE_PARTY_Y, -1, expect_new_game_place},
      {"roster order entry 20", SAVE_ROSTER_ORDER, 20, [] { EXPECT_EQ(roster_order[1], 0); }},
      {"party slot entry -3", SAVE_PARTY + 4 * 2, -3, [] { EXPECT_EQ(party[2], 0); }},
      {"bag id 600", SAVE_BAG_ID, 600, [] { EXPECT_EQ(bag[1].item_id, 0); EXPECT_EQ(bag[1].count, 0); }},
      {"bag id -1", SAVE_BAG_ID, -1, [] { EXPECT_EQ(bag[1].item_id, 0); }},
      {"bag count 16", SAVE_BAG_COUNT, 16, [] { EXPECT_EQ(bag[1].count, 15); }},
      {"bag count -4", SAVE_BAG_COUNT, -4, [] { EXPECT_EQ(bag[1].count, 0); }},
      {"level 100", E1 + SR_LEVEL, 100, [] { EXPECT_EQ(roster[1].level, 99); }},
      {"level 0", E1 + SR_LEVEL, 0, [] { EXPECT_EQ(roster[1].level, 1); }},
      {"level -50", E1 + SR_LEVEL, -50, [] { EXPECT_EQ(roster[1].level, 1); }},
      {"equipment id 600", E1 + SR_EQUIP, 600, [] { EXPECT_EQ(roster[1].equip[1], 0); }},
      {"equipment id -2", E1 + SR_EQUIP + 8, -2, [] { EXPECT_EQ(roster[1].equip[3], 0); }},
      {"skill level 11", E1 + SR_SKILL_LEVEL, 11, [] { EXPECT_EQ(roster[1].skill_slot[1].skill_level, 10); }},
      {"listed slot 50", E1 + SR_LEARNED, 50, [] { EXPECT_NE(roster[1].learned_slots[1], 50); }},
      {"listed slot -1", E1 + SR_LEARNED, -1, [] { EXPECT_GE(roster[1].learned_slots[1], 0); }},
      {"hp -5", E1 + SR_HP, -5, [] { EXPECT_EQ(roster[1].hp, 0); }},
      {"mp 5000", E1 + SR_MP, 5000, [] { EXPECT_EQ(roster[1].mp, 999); }},
      {"spent points 1000", E1 + SR_ALLOC_VIT, 1000,
       [] { EXPECT_EQ(roster[1].alloc_vit, 99); EXPECT_EQ(roster[1].status_points, 0); }},
      {"ship state 5", SAVE_SHIP_STATE, 5, [] { EXPECT_EQ(map_state.ship_state, 0); }},
      {"flying ship off the map", SAVE_AIRSHIP_X, 4000, [] { EXPECT_EQ(map_state.airship_state, 0); }},
      {"joined 7", E1 + SR_JOINED, 7, [] { EXPECT_EQ(roster[1].joined, 0); }},
      {"leader 999 and sprite -5 in the header", SAVE_LEADER, 999, [] { draw_slot_list(); }},
      {"cut to 46004 bytes", -1, SAVE_FILE_SIZE - 1, nullptr},
      {"cut to 100 bytes", -1, 100, nullptr},
      {"empty file", -1, 0, nullptr},
  };
  // A saved game with a ship and a flying ship to damage.
  add_item(1, +1);
  // The ship and the flying ship are in use, so their saved state and position are fields worth
  // damaging.
  map_state.ship_state = 1;
  map_state.airship_state = 1;
  map_state.airship_x = map_state.airship_y = 30;
  ASSERT_EQ(save_slot(1), 0);
  const std::vector<uint8_t> good = read_file(slot_path(1));
  for (const Damage& d : cases) {
    SCOPED_TRACE(d.what);
    // The good file is restored each round, so damage from one case never carries into the next.
    write_file(slot_path(1), good);
    if (d.offset >= 0) {
      patch_le32(slot_path(1), d.offset, d.value);
      // Every patched case also writes -5 into the header's sprite field, so each load also copes
      // with a damaged header.
      patch_le32(slot_path(1), SAVE_SPRITES, -5);
    } else {
      std::filesystem::resize_file(slot_path(1), static_cast<uintmax_t>(d.value));
    }
    start_over();
    // A truncated file must read as unusable, fail to load, and still let the slot list be drawn.
    if (!d.check) {
      EXPECT_EQ(slot_usable(1), -1);
      EXPECT_EQ(load_slot(1), -1);
      draw_slot_list();
      continue;
    }
    EXPECT_EQ(slot_usable(1), 0);
    ASSERT_EQ(load_slot(1), 0);
    expect_safe_state();
    d.check();
  }
}

TEST(BlankSlots, TheBuildWritesMissingSlotsAndNeverOverwritesOne) {
  const std::string dir = make_temp_game_dir();
  const std::string fresh = dir + "/fresh", game = dir + "/Save";
  std::filesystem::create_directories(fresh);
  // A slot file that already exists, even a 3-byte one, must survive the tool untouched.
  write_file(game + "/Save02.dat", {1, 2, 3});
  const std::string cmd = std::string(NOVARETH_BLANK_SAVES_TOOL) + " " + fresh + " " + game;
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  EXPECT_EQ(read_file(game + "/Save02.dat"), (std::vector<uint8_t>{1, 2, 3}));
  for (int slot : {1, 3, 4, 5}) {
    const std::vector<uint8_t> b = read_file(game + "/Save0" + std::to_string(slot) + ".dat");
    ASSERT_EQ(b.size(), static_cast<size_t>(SAVE_FILE_SIZE)) << slot;
    EXPECT_EQ(file_le32(game + "/Save0" + std::to_string(slot) + ".dat", SAVE_FLAG), 0);
  }
  // The fresh folder receives all five blank slots, including slot 2, which was only skipped in
  // the game folder.
  EXPECT_EQ(read_file(fresh + "/Save02.dat").size(), static_cast<size_t>(SAVE_FILE_SIZE));
  remove_tree(dir);
}
