// The test room: every companion waits to join, two practice battles, a
// shop, and a rabbit who knows grandmother's last page. No warp leads here.
#include "db/roster.h"
#include "events/scripts.h"
#include "stats/growth.h"
#include "title/staff_roll.h"

namespace {

// Slots 1..13 are the recruits of entries 2..14.
constexpr int32_t FIRST_RECRUIT = 1;
// These slots come after the thirteen recruit slots 1..13.
constexpr int32_t BATTLE_1 = 14, BATTLE_2 = 15, SHOP = 16, RABBIT = 17;
constexpr int32_t EXIT = 31;

constexpr int32_t FIRST_ENTRY = 2, LAST_ENTRY = 14;
// Only entry 2 joins at this level; every other recruit joins at level 1.
constexpr int32_t LISETTE_TEST_LEVEL = 31;
constexpr int32_t TROOP_TEST_1 = 998, TROOP_TEST_2 = 999;
constexpr int32_t SPRITE_SOLDIER = 1340;
constexpr int32_t MAP_HOUSE = 3;

constexpr int32_t ENTRY_LISETTE = 2;
constexpr int32_t SKILL_FLARE = 191, SKILL_VOLCANIC_NOVA = 109;
constexpr int32_t SPELL_SLOT_1 = 16, SPELL_SLOT_2 = 17;

constexpr int32_t TEST_GOODS[] = {1, 2, 11, 12, 13, 81, 151, 401, 431, 505};

// Thirteen points, one for each entry from 2 to 14, indexed by entry minus FIRST_ENTRY.
const MapPoint RECRUIT_POINTS[LAST_ENTRY - FIRST_ENTRY + 1] = {
    M15_RECRUIT2, M15_RECRUIT3,  M15_RECRUIT4,  M15_RECRUIT5,  M15_RECRUIT6,  M15_RECRUIT7, M15_RECRUIT8,
    M15_RECRUIT9, M15_RECRUIT10, M15_RECRUIT11, M15_RECRUIT12, M15_RECRUIT13, M15_RECRUIT14};

void recruit_for_test(int32_t entry) {
  recruit(entry, entry == ENTRY_LISETTE ? LISETTE_TEST_LEVEL : 1, 0, 0, 0, 0);
  end_event();
}

void test_battle(int32_t troop) {
  start_battle(troop, BG_CAVE, MUSIC_BOSS, 0, 1);
  end_event();
}

// Saves the rabbit's dir before face_party and restores it afterwards. It teaches entry 2 two
// skills, sets FLAG_SPELLS_LEARNED, and then, after end_event, sets debug_enabled and runs
// staff_roll.
void rabbit() {
  EventSlot& s = event_table[RABBIT];
  s.saved_dir = s.dir;
  face_party(RABBIT);
  tell({"うさぎ「ぴょん。　わたしは　テストの　うさぎ。;ここで　なにが　おきても　ほんとうの　はなしでは　ないよ。",
        "うさぎ「ミレイユさんの　さいごの　ページ、;よんだ　ことが　あるの。;"
        "ほのおと　ほしの　ふたつの　じゅもんが　かいて　あった。",
        "うさぎ「うさぎは　ひみつを　まもれない　いきもの。;だから　リゼットに　おしえちゃう！！"});
  learn_skill(SPELL_SLOT_1, ENTRY_LISETTE, SKILL_FLARE);
  learn_skill(SPELL_SLOT_2, ENTRY_LISETTE, SKILL_VOLCANIC_NOVA);
  set_flag(FLAG_SPELLS_LEARNED);
  s.dir = s.saved_dir;
  end_event();
  debug_enabled = 1;
  staff_roll();
}

}  // namespace

void script_map_15() {
  if (!on_map(15)) return;
  for (int32_t e = FIRST_ENTRY; e <= LAST_ENTRY; ++e) {
    // Example: entry 2 uses slot 1 and RECRUIT_POINTS[0], and entry 14 uses slot 13 and
    // RECRUIT_POINTS[12]. An entry that has already joined is placed as GONE.
    const int32_t slot = FIRST_RECRUIT + e - FIRST_ENTRY;
    if (person(slot, RECRUIT_POINTS[e - FIRST_ENTRY], sprite_of_entry(e), has_joined(e) ? GONE : STANDS))
      recruit_for_test(e);
  }
  if (person(BATTLE_1, M15_BATTLE1, SPRITE_SOLDIER, STANDS)) test_battle(TROOP_TEST_1);
  if (person(BATTLE_2, M15_BATTLE2, SPRITE_SOLDIER, STANDS)) test_battle(TROOP_TEST_2);
  if (person(SHOP, M15_SHOP, SPRITE_MERCHANT, STANDS)) {
    // The 10 matches the length of TEST_GOODS.
    open_shop(SPRITE_MERCHANT + 1, TEST_GOODS, 10);
    close_message();
    end_event();
  }
  if (person(RABBIT, M15_RABBIT, SPRITE_RABBIT, STANDS)) rabbit();
  // The one warp in this room, leading back to map 3 at M3_TESTROOM_ARRIVAL.
  warp_tile(EXIT, M15_WARP, MAP_HOUSE, M3_TESTROOM_ARRIVAL, FX_CLOSE, FX_OPEN);
}
