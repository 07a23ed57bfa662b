// The party roster: every character who can travel with the heroine, the
// six battle slots and the menu order of everyone who has joined.
#pragma once
#include <cstdint>

// A learned skill: the first word is kept only for the record layout.
struct SkillSlot {
  int32_t reserved;
  int32_t skill_id;
  int32_t skill_level;
};

constexpr int32_t ROSTER_SIZE = 20;      // entries 0..19; 0 is nobody
constexpr int32_t ROSTER_CAST = 14;      // entries 1..14 are the characters
constexpr int32_t SKILL_SLOTS = 50;      // slot 0 is never assigned
constexpr int32_t LEARNED_POSITIONS = 29;  // learned_slots positions 1..29
constexpr int32_t AILMENT_COUNT = 100;
constexpr int32_t ELEMENT_COUNT = 11;
constexpr int32_t EQUIP_POSITIONS = 7;   // positions 1..6

// Equipment positions.
enum EquipSlot : int32_t {
  EQUIP_RIGHT = 1,
  EQUIP_LEFT = 2,
  EQUIP_BODY = 3,
  EQUIP_ARM = 4,
  EQUIP_ACCESSORY1 = 5,
  EQUIP_ACCESSORY2 = 6,
};

struct RosterEntry {
  char name[20];
  char race_label[20];
  int32_t hp;
  int32_t mp;
  int32_t base_max_hp;
  int32_t base_max_mp;
  int32_t alloc_str, alloc_agi, alloc_dex, alloc_int, alloc_vit, alloc_luk;
  int32_t grown_str, grown_agi, grown_dex, grown_int, grown_vit, grown_luk;
  int32_t element_rate[ELEMENT_COUNT];
  int32_t level;
  int32_t ailment[AILMENT_COUNT];
  SkillSlot skill_slot[SKILL_SLOTS];
  int32_t learned_slots[SKILL_SLOTS];
  int32_t exp;
  int32_t exp_to_next;
  int32_t status_points;
  int32_t skill_points;
  int32_t joined;
  int32_t field_sprite;
  int32_t portrait;
  int32_t stand_picture;
  int32_t battle_portrait;
  int32_t equip[EQUIP_POSITIONS];
};

using RosterTable = RosterEntry[ROSTER_SIZE];

extern RosterTable roster;         // the working roster every screen uses
extern RosterTable roster_master;  // filled once at start-up
extern int32_t party[7];           // slots 1..6: roster entry, 0 = empty
extern int32_t roster_order[20];   // positions 1..19: joined entries in menu order

// The labels the menus print for an empty equipment position 1..6.
extern const char* const equip_slot_label[EQUIP_POSITIONS];

// Statistic fields by statistic index (0 STR, 1 AGI, 2 VIT, 3 INT, 4 DEX,
// 5 LUK); the record keeps them in another order. Index outside 0..5 gives
// a scratch value.
int32_t& alloc_stat(RosterEntry& r, int32_t stat);
int32_t& grown_stat(RosterEntry& r, int32_t stat);

void init_roster_master();
// Marks the entry joined and lists it in roster_order and the first free
// party slot (reserve only when all six are taken). Joining at a level is
// join_party (stats/growth.h), which also grows the member to that level.
void list_in_party(int32_t entry);
// Right hand, left hand, body and arm; both accessories are emptied.
void set_equipment(int32_t entry, int32_t right, int32_t left, int32_t body, int32_t arm);
// 2 for an empty position (entry <= 0) or a knocked-out member, else 0.
int32_t knockout_state(int32_t entry);
