// Items and equipment: the item table, the bag and the money.
#pragma once
#include <cstdint>

constexpr int32_t ITEM_COUNT = 600;     // ids 0..599; 0 is "no item"
constexpr int32_t BAG_SIZE = 128;       // positions 1..90 receive items
constexpr int32_t BAG_USED = 90;
constexpr int32_t STACK_MAX = 15;
constexpr int32_t ITEM_BARE_HAND = 60;  // what an emptied hand position holds

// Weapon kinds (a single bit each; the axe kind is 9192).
enum WeaponKind : int32_t {
  WK_KNIFE = 1,
  WK_SWORD = 2,
  WK_TWO_HANDED = 4,
  WK_ROD = 8,
  WK_MACE = 16,
  WK_BOOK = 32,
  WK_CHARM = 64,
  WK_BOW = 128,
  WK_SPEAR = 256,
  WK_GUN = 512,
  WK_FAN = 1024,
  WK_SPECIAL = 2048,
  WK_KATAR = 4096,
  WK_AXE = 9192,
};

// Item classes.
enum ItemClass : int32_t {
  IC_EQUIPMENT = 2,
  IC_RECOVERY = 3,
  IC_ESCAPE = 4,
  IC_STATUS = 5,
};

struct ItemRecord {
  char name[30];
  int32_t atk, matk, def, mdef, hit, flee, aspd, cri;
  int32_t hp;
  int32_t mp;
  int32_t bonus_str, bonus_agi, bonus_vit, bonus_int, bonus_dex, bonus_luk;
  int32_t element;
  int32_t ailments[4];
  int32_t price;
  int32_t item_class;
  int32_t use_scene;
  int32_t kind;
  int32_t atk_stat;
  int32_t reach;
  int32_t slot_class;
  int32_t range;
  int32_t side;
  int32_t ally_reach;
  int32_t fx_msg[3];
  int32_t fx_anim[2];
  int32_t fx_sound[3];
  int32_t equip_mask;
  char desc[2][60];
};

using ItemTable = ItemRecord[ITEM_COUNT];

extern ItemTable item_table;   // the working table every screen reads
extern ItemTable item_master;  // filled once at start-up

struct BagEntry {
  int32_t spare;
  int32_t item_id;
  int32_t count;
};

extern BagEntry bag[BAG_SIZE];
extern int32_t money;

void init_item_master();
// Adds delta (+1 or -1) of an item to the bag: 0 done, -1 refused (full
// stack or no free position).
int32_t add_item(int32_t item_id, int32_t delta);
// 1 when roster entry 1..19 may equip the item (bit entry - 1 of its mask).
int32_t can_equip(int32_t entry, int32_t item_id);
// The mask a kind gives: the weapon-kind table for slot class 1, the
// armour-kind table otherwise; 0 for a kind neither lists.
int32_t equip_mask_for(int32_t slot_class, int32_t kind);
