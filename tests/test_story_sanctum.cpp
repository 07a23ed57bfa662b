// The kappa valley's sluice, the valley's bottom fort, the underground
// town's deep stair and the sanctum below it, run headless: the warp graph
// from the world (every map reached, every exit walked to and landing on
// open ground, the fort entered only through the sluice and the death-door's
// hall only from the crypts), the barriers the story lifts one by one, and
// the smith who needs a second visit for the sword.
#include <gtest/gtest.h>

#include <set>

#include "db/items.h"
#include "events/events.h"
#include "events/scripts.h"
#include "events/story_flags.h"
#include "field/map.h"
#include "map_points.h"
#include "script_fixture.h"

namespace {

constexpr int32_t WORLD = 1, KAPPA_VALLEY = 6, TOWN = 26, FORT = 33, HALL = 35, HAVEN = 36, CRYPTS = 37,
                  DEATH_DOOR = 38;

class StorySanctum : public FieldScriptTest {};

int32_t count_in_bag(int32_t item) {
  int32_t n = 0;
  for (const BagEntry& b : bag)
    if (b.item_id == item) n += b.count;
  return n;
}

// With every beat of these maps done, each map is reached from the world's
// kappa valley and mine road entrances, every exit is got to and lands on
// open ground; the fort is entered only from the valley's sluice, the
// death-door's hall only from the crypts.
TEST_F(StorySanctum, EveryMapIsReachedAndEveryExitLandsOnOpenGround) {
  set_flags_up_to(FLAG_STAR_SWORD);
  std::set<int32_t> into_fort_from, into_death_door_from;
  const WarpGraph g = walk_warp_graph(WORLD, {M1_KAPPA_VALLEY, M1_UNDERGROUND_ROAD}, [&](const Hop& h) {
    if (h.to_map == FORT && h.from_map != FORT) into_fort_from.insert(h.from_map);
    if (h.to_map == DEATH_DOOR && h.from_map != DEATH_DOOR) into_death_door_from.insert(h.from_map);
  });
  expect_sound(g);
  for (int32_t map : {KAPPA_VALLEY, FORT, TOWN, HALL, HAVEN, CRYPTS, DEATH_DOOR})
    EXPECT_TRUE(g.reached.count(map)) << "map " << map;
  EXPECT_EQ(into_fort_from, std::set<int32_t>{KAPPA_VALLEY});
  EXPECT_EQ(into_death_door_from, std::set<int32_t>{CRYPTS});
}

// Each barrier holds with every flag before its own set and gives way with
// its own: the sluice (79), the deep stair (83), the crypts' stair monk
// (85), the death-door (86), the forge passage (97).
TEST_F(StorySanctum, BarriersHoldUntilTheirFlag) {
  struct Case {
    const char* what;
    int32_t map;
    MapPoint from, beyond;
    int32_t opening_flag;
  };
  const Case cases[] = {
      {"sluice", KAPPA_VALLEY, M6_FROM_FORT, M6_SLUICE, FLAG_SLUICE_OPEN},
      {"deep stair", TOWN, M26_FROM_DEEP, M26_DEEP_WAY, FLAG_DAWN_SWORD},
      {"stair monk", HAVEN, M36_FROM_HALL, M36_FROM_CRYPTS, FLAG_ABBOT_OPENS_STAIR},
      {"death-door", DEATH_DOOR, M38_FROM_CRYPTS, M38_BEFORE_CAGES, FLAG_DEATH_DOOR_OPEN},
      {"forge passage", HALL, M35_FROM_TOWN, M35_FORGE_STAIR, FLAG_FORGE_PASSAGE_OPEN},
  };
  for (const Case& c : cases) {
    set_flags_up_to(c.opening_flag - 1);
    stand(c.map, c.from);
    EXPECT_FALSE(walkable_from(c.from).count({c.beyond.x, c.beyond.y})) << c.what << " before its flag";
    story_flags[c.opening_flag] = 1;
    stand(c.map, c.from);
    EXPECT_TRUE(walkable_from(c.from).count({c.beyond.x, c.beyond.y})) << c.what << " after its flag";
  }
}

// The death-door refuses without the swordsman's blessing and opens to it.
TEST_F(StorySanctum, DeathDoorOpensOnlyToTheBlessing) {
  set_flags_up_to(FLAG_ABBOT_OPENS_STAIR);
  story_flags[FLAG_SWORDS_BLESSED] = 0;
  stand(DEATH_DOOR, below(M38_DEATH_DOOR));
  const int32_t door = slot_at(M38_DEATH_DOOR);
  ASSERT_NE(door, 0);
  fire(door);
  EXPECT_FALSE(flag(FLAG_DEATH_DOOR_OPEN));
  story_flags[FLAG_SWORDS_BLESSED] = 1;
  stand(DEATH_DOOR, below(M38_DEATH_DOOR));
  fire(slot_at(M38_DEATH_DOOR));
  EXPECT_TRUE(flag(FLAG_DEATH_DOOR_OPEN));
}

// The smith takes the shard on the first talk (98) and gives the sword only
// on a later visit (99): a second talk in the same visit gives nothing.
TEST_F(StorySanctum, SmithGivesTheSwordOnTheNextVisit) {
  constexpr int32_t STAR_SWORD = 98;
  set_flags_up_to(FLAG_FORGE_PASSAGE_OPEN - 1);
  story_flags[FLAG_FORGE_PASSAGE_OPEN] = 1;
  const MapPoint before_smith{M36_SMITH.x - 1, M36_SMITH.y};
  stand(HAVEN, before_smith);
  const int32_t smith = slot_at(M36_SMITH);
  ASSERT_NE(smith, 0);
  fire(smith);
  EXPECT_TRUE(flag(FLAG_SMITH_AT_WORK));
  fire(smith);
  EXPECT_FALSE(flag(FLAG_STAR_SWORD)) << "the sword is done within one visit";
  EXPECT_EQ(count_in_bag(STAR_SWORD), 0);
  place_party(HALL, M35_FROM_HAVEN.x, M35_FROM_HAVEN.y);
  stand(HAVEN, before_smith);
  fire(slot_at(M36_SMITH));
  EXPECT_TRUE(flag(FLAG_STAR_SWORD));
  EXPECT_EQ(count_in_bag(STAR_SWORD), 1);
}

// The elder on the dam opens the sluice and hands over the clan's cannon
// only once Yuina and Lisette are awake (78); before that he talks of the
// flying ship and the sluice stays shut.
TEST_F(StorySanctum, ElderOpensTheSluiceOnlyAfterTheDreamIsCut) {
  constexpr int32_t KAPPA_CANNON = 238;
  for (const bool awake : {false, true}) {
    set_flags_up_to(FLAG_MIRAGE_WAKE);
    story_flags[FLAG_MIRAGE_WAKE] = awake ? 1 : 0;
    for (BagEntry& b : bag) b = BagEntry{};
    stand(KAPPA_VALLEY, below(M6_ELDER_DAM));
    const int32_t elder = slot_at(M6_ELDER_DAM);
    ASSERT_NE(elder, 0);
    fire(elder);
    EXPECT_EQ(flag(FLAG_SLUICE_OPEN), awake) << (awake ? "awake" : "asleep");
    EXPECT_EQ(count_in_bag(KAPPA_CANNON), awake ? 1 : 0) << (awake ? "awake" : "asleep");
  }
}

}  // namespace
