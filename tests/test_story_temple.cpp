// The mithril mine, the ancient temple and the mansion's evening, run
// headless: the warp graph of the mine and the temple (every exit walked to
// from where the party comes in, every arrival on open ground, both maps
// reached from the world), the ways the story keeps shut (the temple's
// inner door, the scholar's boulder, the mine's deep gallery), and the
// evening's count of the six talks.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "events/events.h"
#include "events/scripts.h"
#include "events/story_flags.h"
#include "field/map.h"
#include "map_points.h"
#include "script_fixture.h"

namespace {

constexpr int32_t WORLD = 1, MINE = 16, TEMPLE = 17, MANSION = 10;


// A tile the party can stand beside (to talk to what is on it).
bool beside(const Tiles& walkable, MapPoint p) {
  return walkable.count({p.x + 1, p.y}) || walkable.count({p.x - 1, p.y}) || walkable.count({p.x, p.y + 1}) ||
         walkable.count({p.x, p.y - 1});
}

class StoryTemple : public FieldScriptTest {};

TEST_F(StoryTemple, EveryExitIsWalkedToAndLeadsToOpenGroundAndBothMapsComeFromTheWorld) {
  set_flags_up_to(FLAG_EVENING_ENDED);
  const WarpGraph g = walk_warp_graph(WORLD, {M1_MITHRIL_MINE, M1_ANCIENT_TEMPLE}, [](const Hop& h) {
    if (h.to_map != WORLD) return;
    // Back out on the world, the party can step onto the entrance again.
    const Tiles outside = walkable_from({h.landing.first, h.landing.second});
    EXPECT_TRUE(beside(outside, h.from_map == MINE ? M1_MITHRIL_MINE : M1_ANCIENT_TEMPLE)) << "map " << h.from_map;
  });
  expect_sound(g);
  EXPECT_TRUE(g.reached.count(MINE));
  EXPECT_TRUE(g.reached.count(TEMPLE));
}

// What the story keeps shut, and what opens it: a place behind the barrier
// is out of reach one flag before and within reach with the flag.
TEST_F(StoryTemple, BarriersHoldUntilTheirFlag) {
  struct Case {
    const char* what;
    int32_t map;
    MapPoint from, behind;
    int32_t before, with;  // flags 1..before are set; then `with` too
  };
  const Case cases[] = {
      {"the kings before the inner door", TEMPLE, M17_ENTRY, M17_INNER_DOOR, FLAG_KINGS_POSED, FLAG_KINGS_BEATEN},
      {"the guardian in the doorway", TEMPLE, M17_ENTRY, M17_MURAL_STEP, FLAG_KINGS_BEATEN, FLAG_GUARDIAN_BEATEN},
      {"the scholar's boulder", TEMPLE, M17_ENTRY, M17_SCHOLAR, FLAG_KINGS_BEATEN, FLAG_GUARDIAN_BEATEN},
      {"the mine's deep gallery", MINE, M16_ENTRY, M16_TURTLE, FLAG_EVENING_ENDED, FLAG_DEEP_GALLERY_OPENED},
  };
  for (const Case& c : cases) {
    set_flags_up_to(c.before);
    stand(c.map, c.from);
    // Slots standing on the goal itself (the guardian, a person) are talked
    // to from beside it.
    EXPECT_FALSE(beside(walkable_from(c.from), c.behind)) << c.what << " before its flag";
    story_flags[c.with] = 1;
    stand(c.map, c.from);
    EXPECT_TRUE(beside(walkable_from(c.from), c.behind)) << c.what << " with its flag";
  }
}

// The chests of the deep gallery lie behind the door until it opens; the
// temple's chest is there from the start.
TEST_F(StoryTemple, ChestsAreInPlace) {
  set_flags_up_to(FLAG_EVENING_ENDED);
  stand(MINE, M16_ENTRY);
  for (const MapPoint p : {M16_CHEST1010, M16_CHEST1011}) {
    const int32_t slot = slot_at(p);
    ASSERT_NE(slot, 0);
    EXPECT_EQ(event_table[slot].sprite, CELL_CHEST_CLOSED);
  }
  stand(TEMPLE, M17_ENTRY);
  const Tiles walkable = walkable_from(M17_ENTRY);
  EXPECT_TRUE(beside(walkable, M17_CHEST));
  fire(slot_at(M17_CHEST));
  EXPECT_EQ(story_flags[CHEST_TEMPLE], 1);
}

// Each of the six counts once, however often she is talked to; below six
// the host only sends the heroine round; at six she takes them up to the
// moon terrace, where the scene ends the evening and opens the gate.
TEST_F(StoryTemple, TheSixTalksOfTheEveningCountOnceEachAndOpenTheTerrace) {
  set_flags_up_to(FLAG_EVENING_BEGUN);
  story_values[VALUE_EVENING_TALKS] = 0;
  const MapPoint six[] = {M10_HALL_CLOCK, M10_BALCONY, M10_KITCHEN_SPOT, M10_POND_SIDE, M10_HOST_CUP, M10_BRAZIER_SIDE};
  const int32_t talk_flags[] = {FLAG_EVENING_MIZUHA, FLAG_EVENING_AMANE, FLAG_EVENING_KARIN,
                                FLAG_EVENING_SHION,  FLAG_EVENING_SETSUNA, FLAG_EVENING_HOMURA};
  stand(MANSION, M10_HALL_RETURN);
  EXPECT_EQ(party_sprite_override, 1);
  EXPECT_NE(slot_at(M10_GATE), 0) << "the gate is shut";
  EXPECT_EQ(event_table[slot_at(M10_GATE)].walk_on, 0);
  for (int32_t i = 0; i < 6; ++i) {
    // The host before the six are done: no terrace.
    fire(slot_at(M10_HOST));
    EXPECT_EQ(story_flags[FLAG_TO_THE_TERRACE], 0) << "after " << i << " talks";
    const int32_t slot = slot_at(six[i]);
    ASSERT_NE(slot, 0) << i;
    fire(slot);
    fire(slot);
    EXPECT_EQ(story_values[VALUE_EVENING_TALKS], i + 1);
    EXPECT_EQ(story_flags[talk_flags[i]], 1);
  }
  fire(slot_at(M10_HOST));
  EXPECT_EQ(story_flags[FLAG_TO_THE_TERRACE], 1);
  EXPECT_EQ(map_state.map_number, MANSION);
  EXPECT_EQ(map_state.party_x, M10_TERRACE_ARRIVAL.x);
  EXPECT_EQ(map_state.party_y, M10_TERRACE_ARRIVAL.y);
  // The terrace scene runs by itself on the next pass.
  const int32_t scene = slot_at(M10_TERRACE_HOST);
  ASSERT_NE(scene, 0);
  EXPECT_EQ(event_table[scene].trigger, TRIGGER_AUTO);
  fire(scene);
  EXPECT_EQ(story_flags[FLAG_EVENING_ENDED], 1);
  EXPECT_EQ(party_sprite_override, 0);
  stand(MANSION, M10_HALL_RETURN);
  const int32_t gate = slot_at(M10_GATE);
  EXPECT_TRUE(gate == 0 || event_table[gate].walk_on == 1) << "the gate opens";
  for (const MapPoint p : six) {
    const int32_t s = slot_at(p);
    EXPECT_TRUE(s == 0 || event_table[s].sprite == SPRITE_NONE) << "the six are with the party again";
  }
}

}  // namespace
