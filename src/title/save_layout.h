// Where every saved value lives in a slot file. A slot file is a sparse
// image of 32-bit little-endian integers at these byte offsets; bytes not
// listed are never written or read. Every saved field is named here and
// nowhere else.
#pragma once
#include <cstdint>

// The highest offset used is 46001, so a complete slot file is 46005 bytes.
constexpr int32_t SAVE_FILE_SIZE = 46005;
constexpr int32_t SAVE_SLOTS = 5;
constexpr int32_t SAVED_MARK = 1;  // the saved flag of a slot holding a game

// Header: read only by the slot list.
constexpr int32_t SAVE_FLAG = 4;
constexpr int32_t SAVE_LEADER = 8;
constexpr int32_t SAVE_LEADER_LEVEL = 12;
constexpr int32_t SAVE_SPRITES = 16;  // + 4 × (position − 1), roster_order positions 1..6

// Map state and the debug switches.
constexpr int32_t SAVE_PIXEL_X = 1004;
constexpr int32_t SAVE_PIXEL_Y = 1008;
constexpr int32_t SAVE_PARTY_X = 1012;
constexpr int32_t SAVE_PARTY_Y = 1016;
constexpr int32_t SAVE_STEP_EVENT_LATCH = 1020;
constexpr int32_t SAVE_MAP_NUMBER = 1024;
constexpr int32_t SAVE_SHIP_STATE = 1028;
constexpr int32_t SAVE_SHIP_X = 1032;
constexpr int32_t SAVE_SHIP_Y = 1036;
constexpr int32_t SAVE_AIRSHIP_STATE = 1040;
constexpr int32_t SAVE_AIRSHIP_X = 1044;
constexpr int32_t SAVE_AIRSHIP_Y = 1048;
constexpr int32_t SAVE_DEBUG_ENABLED = 1124;
constexpr int32_t SAVE_DEBUG_SPEED = 1128;
constexpr int32_t SAVE_DEBUG_NO_ENCOUNTERS = 1132;

// Roster records: one block of 800 bytes per entry 1..19.
constexpr int32_t SAVE_ROSTER = 2004;
constexpr int32_t SAVE_ROSTER_BLOCK = 800;
constexpr int32_t SAVED_ROSTER_ENTRIES = 19;
constexpr int32_t SAVED_SKILL_SLOTS = 29;   // skill slots 1..29
constexpr int32_t SAVED_AILMENTS = 20;      // ailment counters 0..19
inline int32_t save_roster_base(int32_t entry) { return SAVE_ROSTER + SAVE_ROSTER_BLOCK * (entry - 1); }
// Offsets inside a roster block.
constexpr int32_t SR_LEVEL = 0;
constexpr int32_t SR_EXP = 4;
constexpr int32_t SR_EXP_TO_NEXT = 8;
constexpr int32_t SR_JOINED = 16;
constexpr int32_t SR_SKILL_POINTS = 20;
constexpr int32_t SR_SKILL_ID = 40;        // + 4 × (slot − 1)
constexpr int32_t SR_SKILL_LEVEL = 160;    // + 4 × (slot − 1)
constexpr int32_t SR_LEARNED = 280;        // + 4 × (position − 1)
constexpr int32_t SR_EQUIP = 400;          // + 4 × (position − 1), positions 1..6
constexpr int32_t SR_ALLOC_STR = 440;
constexpr int32_t SR_ALLOC_AGI = 444;
constexpr int32_t SR_ALLOC_VIT = 448;
constexpr int32_t SR_ALLOC_INT = 452;
constexpr int32_t SR_ALLOC_DEX = 456;
constexpr int32_t SR_ALLOC_LUK = 460;
constexpr int32_t SR_HP = 464;
constexpr int32_t SR_MP = 468;
constexpr int32_t SR_AILMENT = 480;        // + 4 × counter, counters 0..19

// Party, money and the bag.
constexpr int32_t SAVE_ROSTER_ORDER = 20004;  // + 4 × (position − 1), positions 1..19
constexpr int32_t SAVE_PARTY = 20080;         // + 4 × slot, slots 0..6
constexpr int32_t SAVE_MONEY = 20124;
constexpr int32_t SAVE_BAG_ID = 20404;        // + 4 × (position − 1), positions 1..90
constexpr int32_t SAVE_BAG_COUNT = 20804;     // + 4 × (position − 1)

// Story tables: entries 1..2000, at odd offsets.
constexpr int32_t SAVE_STORY_FLAGS = 30005;   // + 4 × (index − 1)
constexpr int32_t SAVE_STORY_VALUES = 38005;  // + 4 × (index − 1)
constexpr int32_t SAVED_STORY_ENTRIES = 2000;
