// The item table's structure, the consumables and the bag.
#include "db/items.h"

#include <cstring>
#include <initializer_list>

#include "db/items_build.h"

ItemTable item_table;
ItemTable item_master;
// Positions 1..BAG_USED hold stacks, and add_item never touches position 0 or any position above
// 90. A position whose count is 0 counts as free, even if its item_id still names an item.
BagEntry bag[BAG_SIZE];
int32_t money;

namespace {

// Bit e - 1 stands for roster entry e, so the low 19 bits cover entries 1..19.
constexpr int32_t ALL_ENTRIES = (1 << 19) - 1;  // roster entries 1..19
// Clearing bits 0..5 leaves entries 7..19 set.
constexpr int32_t ENTRIES_7_UP = ALL_ENTRIES & ~((1 << 6) - 1);

// Sets one bit per listed entry; for example {2, 4} gives (1 << 1) | (1 << 3) = 10.
int32_t bits(std::initializer_list<int32_t> entries) {
  int32_t m = 0;
  for (int32_t e : entries) m |= 1 << (e - 1);
  return m;
}

const char* const FULL_DIGIT[10] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};

// Appends s, cut to fit in size - 1 bytes; a buffer that is already full is left unchanged. The
// trim below keeps the total length even, so an odd cut drops the last byte.
void append(char* buf, int32_t size, const char* s) {
  const size_t used = std::strlen(buf);
  if (used + 1 >= static_cast<size_t>(size)) return;
  std::strncat(buf, s, size - 1 - used);
  // Never leave half of a double-byte character at the end.
  const size_t len = std::strlen(buf);
  if (len % 2) buf[len - 1] = 0;
}

void append_value(char* buf, int32_t size, const char* label, int32_t v) {
  append(buf, size, "　");
  append(buf, size, label);
  append(buf, size, v < 0 ? "－" : "＋");
  if (v < 0) v = -v;
  char digits[12][4];
  int32_t n = 0;
  do {
    std::strcpy(digits[n++], FULL_DIGIT[v % 10]);
    v /= 10;
  } while (v > 0 && n < 12);
  while (n > 0) append(buf, size, digits[--n]);
}

// Gives nullptr for B_NONE or any unlisted field, which tells item_stat_line to print no bonus.
const char* bonus_label(int32_t field) {
  switch (field) {
    case B_HIT: return "ＨＩＴ";
    case B_FLEE: return "ＦＬＥＥ";
    case B_ASPD: return "ＡＳＰＤ";
    case B_CRI: return "ＣＲＩ";
    case B_STR: return "ＳＴＲ";
    case B_AGI: return "ＡＧＩ";
    case B_VIT: return "ＶＩＴ";
    case B_INT: return "ＩＮＴ";
    case B_DEX: return "ＤＥＸ";
    case B_LUK: return "ＬＵＫ";
    case B_HP: return "ＨＰ";
    case B_DEF: return "ＤＥＦ";
    case B_MDEF: return "ＭＤＥＦ";
  }
  return nullptr;
}

// Every weapon shares the same message and sound numbers, and only the animation differs by
// caller: 4 for bare hands, 3 for guns and the cannon, and 1 for other weapons.
void weapon_presentation(ItemRecord& r, int32_t anim) {
  r.fx_msg[0] = 2, r.fx_msg[1] = 4, r.fx_msg[2] = 5;
  r.fx_anim[0] = anim, r.fx_anim[1] = 0;
  r.fx_sound[0] = 1, r.fx_sound[1] = 4, r.fx_sound[2] = 0;
}

void consumable_presentation(ItemRecord& r) {
  r.fx_msg[0] = 110, r.fx_msg[1] = 11, r.fx_msg[2] = 11;
  r.fx_anim[0] = 11, r.fx_anim[1] = 0;
  r.fx_sound[0] = 6, r.fx_sound[1] = 0, r.fx_sound[2] = 0;
}

// One row per consumable. Each field goes to the ItemRecord field of the same name, and ailment
// goes into ailments[0] only.
struct ConsumableRow {
  int32_t id;
  const char* name;
  int32_t hp, atk, ailment, price, item_class, use_scene, side, ally_reach;
  const char* desc1;
  const char* desc2;
};

// Ids 4..10 are named only: they can be held but used nowhere. Ids 12..14
// are usable in battle and act on a member, so they take the party side
// (with side 0 no target could ever be chosen for them).
constexpr ConsumableRow CONSUMABLES[] = {
    {1, "あかのソーマ", 20, 0, 0, 20, 3, 3, 1, 1, "あかい　まほう　の　ひやく", "ＨＰ　を　３０　かいふくする"},
    {2, "あおのソーマ", 80, 0, 0, 120, 3, 3, 1, 1, "あおい　まほう　の　ひやく", "ＨＰ　を　８０　かいふくする"},
    {3, "きいろのソーマ", 200, 0, 0, 450, 3, 3, 1, 0, "きいろい　まほう　の　ひやく", "ＨＰ　を　２００　かいふくする"},
    {4, "みどりのソーマ", 0, 0, 0, 0, 3, 0, 0, 0, "", ""},
    {5, "しろのソーマ", 0, 0, 0, 0, 3, 0, 0, 0, "", ""},
    {6, "くろのソーマ", 0, 0, 0, 0, 3, 0, 0, 0, "", ""},
    {7, "むらさきのソーマ", 0, 0, 0, 0, 3, 0, 0, 0, "", ""},
    {8, "ぎんのソーマ", 0, 0, 0, 0, 3, 0, 0, 0, "", ""},
    {9, "きんのソーマ", 0, 0, 0, 0, 3, 0, 0, 0, "", ""},
    {10, "にじのソーマ", 0, 0, 0, 0, 3, 0, 0, 0, "", ""},
    {11, "けむりだま", 0, 0, 0, 10, 4, 2, 1, 0, "なげると　けむりを　だす", "せんとうから　りだつする（ボスはのぞく"},
    {12, "はんこんふ", 0, 0, 1, 1, 3, 3, 1, 2, "たましいを　よびもどす　じゅつふ", "しぼう　じょうたい　を　かいふくする"},
    {13, "ばんのうやく", 0, 0, 3, 1, 3, 3, 1, 2, "ばんのうな　くすり", "じょうたいいじょう　を　かいふくする"},
    {14, "きょうきのポーション", 0, 5, 21, 1, 5, 3, 1, 1, "そくどぞうか", "てへ"},
};

// Ids 2, 3 and 12 and up get a mask of all nineteen entries, and every other consumable keeps mask
// 0. Fields a row does not name stay as the memset in init_item_master left them.
void define_consumables() {
  for (const ConsumableRow& c : CONSUMABLES) {
    ItemRecord& r = item_master[c.id];
    item_copy_text(r.name, sizeof r.name, c.name);
    r.hp = c.hp;
    r.atk = c.atk;
    r.ailments[0] = c.ailment;
    r.price = c.price;
    r.item_class = c.item_class;
    r.use_scene = c.use_scene;
    r.side = c.side;
    r.ally_reach = c.ally_reach;
    item_copy_text(r.desc[0], sizeof r.desc[0], c.desc1);
    item_copy_text(r.desc[1], sizeof r.desc[1], c.desc2);
    consumable_presentation(r);
    const bool everyone = c.id == 2 || c.id == 3 || c.id >= 12;
    r.equip_mask = everyone ? ALL_ENTRIES : 0;
  }
}

// Used for id 0 and ITEM_BARE_HAND, so the "no item" id and an emptied hand carry the same attack
// settings; it sets no price and no description.
void define_bare_hand(int32_t id) {
  ItemRecord& r = item_master[id];
  item_copy_text(r.name, sizeof r.name, "すで");
  r.atk_stat = 1;
  r.reach = 1;
  r.slot_class = 1;
  r.range = 1;
  r.equip_mask = ALL_ENTRIES;
  weapon_presentation(r, 4);
}

// Id 240 is filled by hand after the heavy weapon rows. Its kind 0 matches no kind in
// equip_mask_for, so the mask is set directly. The description is literal text, so changing atk
// means changing that text too.
void define_genocide_cannon() {
  ItemRecord& r = item_master[240];
  item_copy_text(r.name, sizeof r.name, "ジェノサイドほう");
  r.atk = 64;
  r.hit = 20;
  r.aspd = 1;
  r.bonus_agi = 99;
  r.item_class = IC_EQUIPMENT;
  r.kind = 0;
  r.atk_stat = 5;
  r.reach = 2;
  r.slot_class = 1;
  r.range = 4;
  r.equip_mask = ALL_ENTRIES;
  weapon_presentation(r, 3);
  item_copy_text(r.desc[0], sizeof r.desc[0], "じゅうかき　ＡＴＫ＋６４");
  item_copy_text(r.desc[1], sizeof r.desc[1], "すさまじい　かりょくだ！！");
}

// Gives the lead word of a weapon's first description line; an unlisted kind gets the generic
// word.
const char* weapon_word(int32_t kind) {
  switch (kind) {
    case WK_KNIFE: return "たんけん";
    case WK_SWORD: return "かたてけん";
    case WK_TWO_HANDED: return "りょうてけん";
    case WK_ROD: return "つえ";
    case WK_MACE: return "こんぼう";
    case WK_BOOK: return "まどうしょ";
    case WK_CHARM: return "じゅふ";
    case WK_BOW: return "ゆみ";
    case WK_SPEAR: return "やり";
    case WK_GUN: return "じゅうかき";
    case WK_FAN: return "おうぎ";
    case WK_SPECIAL: return "ちょうちん";
    case WK_KATAR: return "カタール";
    case WK_AXE: return "おの";
  }
  return "ぶき";
}

const char* armour_word(int32_t kind) {
  switch (kind) {
    case 1: return "こだて";
    case 2: return "たて";
    case 3: return "ふく";
    case 4: return "よろい";
    case 5: return "こて";
    case 6: return "アクセサリ";
  }
  return "ぼうぐ";
}

}  // namespace

// Copies at most size - 1 bytes and always terminates, so a longer source is cut; size must be at
// least 1.
void item_copy_text(char* dst, int32_t size, const char* src) {
  std::strncpy(dst, src, size - 1);
  dst[size - 1] = 0;
}

// Adds rather than sets, so callers assign the base value first. B_NONE and unlisted fields change
// nothing, and B_DEF and B_HP add onto def and hp.
void item_add_bonus(ItemRecord& r, int32_t field, int32_t value) {
  switch (field) {
    case B_HIT: r.hit += value; break;
    case B_FLEE: r.flee += value; break;
    case B_ASPD: r.aspd += value; break;
    case B_CRI: r.cri += value; break;
    case B_STR: r.bonus_str += value; break;
    case B_AGI: r.bonus_agi += value; break;
    case B_VIT: r.bonus_vit += value; break;
    case B_INT: r.bonus_int += value; break;
    case B_DEX: r.bonus_dex += value; break;
    case B_LUK: r.bonus_luk += value; break;
    case B_HP: r.hp += value; break;
    case B_DEF: r.def += value; break;
    case B_MDEF: r.mdef += value; break;
  }
}

// Values of zero are skipped. A B_DEF bonus is already inside r.def and appears only in the total
// ＤＥＦ. For B_MDEF the stored mdef total is left out and only the bonus prints: mdef 1 plus bonus 2
// stores 3 but prints "ＭＤＥＦ＋２".
void item_stat_line(ItemRecord& r, const char* lead, int32_t bonus_field, int32_t bonus) {
  char* line = r.desc[0];
  const int32_t size = sizeof r.desc[0];
  item_copy_text(line, size, lead);
  if (r.atk) append_value(line, size, "ＡＴＫ", r.atk);
  if (r.matk) append_value(line, size, "ＭＡＴＫ", r.matk);
  if (r.def) append_value(line, size, "ＤＥＦ", r.def);
  if (r.mdef && bonus_field != B_MDEF) append_value(line, size, "ＭＤＥＦ", r.mdef);
  const char* label = bonus_label(bonus_field);
  if (label && bonus && bonus_field != B_DEF) append_value(line, size, label, bonus);
}

// Every weapon kind is open to entries 7..19, and each case adds its listed low entries, so
// WK_SWORD gives ENTRIES_7_UP | 10. Katars and axes stay with entries 7..19 only.
int32_t equip_mask_for(int32_t slot_class, int32_t kind) {
  if (slot_class == 1) {
    switch (kind) {
      case WK_KNIFE: return ENTRIES_7_UP | bits({2, 3, 4, 5});
      case WK_SWORD: return ENTRIES_7_UP | bits({2, 4});
      case WK_TWO_HANDED: return ENTRIES_7_UP | bits({4});
      case WK_ROD: return ENTRIES_7_UP | bits({1, 2, 6});
      case WK_MACE: return ENTRIES_7_UP | bits({1, 2, 3, 4, 5});
      case WK_BOOK: return ENTRIES_7_UP | bits({2});
      case WK_CHARM: return ENTRIES_7_UP | bits({1});
      case WK_BOW: return ENTRIES_7_UP | bits({1, 2, 3, 6});
      case WK_SPEAR: return ENTRIES_7_UP | bits({4, 5});
      case WK_GUN: return ENTRIES_7_UP | bits({3});
      case WK_FAN: return ENTRIES_7_UP | bits({6});
      case WK_SPECIAL: return ENTRIES_7_UP | bits({6});
      case WK_KATAR: return ENTRIES_7_UP;
      case WK_AXE: return ENTRIES_7_UP;
    }
    return 0;
  }
  // Any other slot class uses the armour kinds, where kinds 1, 3, 5 and 6 suit everyone. An
  // unlisted kind gives 0, so can_equip refuses it to every entry.
  switch (kind) {
    case 1: case 3: case 5: case 6: return ALL_ENTRIES;
    case 2: return bits({2, 4, 5, 9, 13, 14, 15, 16, 17, 18, 19});
    case 4: return bits({4, 5, 9, 13, 14, 15, 16, 17, 18, 19});
  }
  return 0;
}

// Charms, bows and guns get atk_stat 5 and reach 2, spears get reach 2 with atk_stat 1, and all
// other kinds get 1 and 1. A row range of 0 becomes 1. item_stat_line runs last because it reads
// the atk, matk and bonus already stored.
void define_weapons(int32_t kind, const WeaponRow* rows, int32_t count) {
  const bool ranged = kind == WK_CHARM || kind == WK_BOW || kind == WK_GUN;
  for (int32_t i = 0; i < count; ++i) {
    const WeaponRow& w = rows[i];
    ItemRecord& r = item_master[w.id];
    item_copy_text(r.name, sizeof r.name, w.name);
    r.atk = w.atk;
    r.matk = w.matk;
    item_add_bonus(r, w.bonus_field, w.bonus);
    r.price = w.price;
    r.item_class = IC_EQUIPMENT;
    r.kind = kind;
    r.atk_stat = ranged ? 5 : 1;
    r.reach = ranged || kind == WK_SPEAR ? 2 : 1;
    r.slot_class = 1;
    r.range = w.range ? w.range : 1;
    r.equip_mask = equip_mask_for(1, kind);
    weapon_presentation(r, kind == WK_GUN ? 3 : 1);
    item_stat_line(r, weapon_word(kind), w.bonus_field, w.bonus);
    item_copy_text(r.desc[1], sizeof r.desc[1], w.flavour);
  }
}

void define_armour(const ArmourRow* rows, int32_t count) {
  for (int32_t i = 0; i < count; ++i) {
    const ArmourRow& a = rows[i];
    ItemRecord& r = item_master[a.id];
    item_copy_text(r.name, sizeof r.name, a.name);
    // Base values are set before item_add_bonus, so a DEF or MDEF bonus adds to them instead of
    // being overwritten.
    r.def = a.def;
    r.mdef = a.mdef;
    item_add_bonus(r, a.bonus_field, a.bonus);
    r.price = a.price;
    r.item_class = IC_EQUIPMENT;
    r.kind = a.kind;
    // Kinds up to 2 give slot class 2, kinds 3..4 give 3, kind 5 gives 4 and anything higher gives
    // 5; kind 4 thus lands in class 3.
    r.slot_class = a.kind <= 2 ? 2 : a.kind <= 4 ? 3 : a.kind == 5 ? 4 : 5;
    r.equip_mask = equip_mask_for(r.slot_class, a.kind);
    item_stat_line(r, armour_word(a.kind), a.bonus_field, a.bonus);
    item_copy_text(r.desc[1], sizeof r.desc[1], a.flavour);
  }
}

// Zeroing first leaves every undefined id with an empty name and mask 0. Each definer writes only
// the fields it names, so a later call for the same id keeps the earlier values of other fields,
// and item_add_bonus adds onto them.
void init_item_master() {
  std::memset(item_master, 0, sizeof item_master);
  define_bare_hand(0);
  define_consumables();
  define_bare_hand(ITEM_BARE_HAND);
  define_weapon_rows_light();
  define_weapon_rows_heavy();
  define_genocide_cannon();
  define_armour_rows();
}

// Out-of-range entries or ids give 0 instead of indexing outside the mask or the table.
int32_t can_equip(int32_t entry, int32_t item_id) {
  if (entry < 1 || entry > 19 || item_id < 0 || item_id >= ITEM_COUNT) return 0;
  return (item_table[item_id].equip_mask >> (entry - 1)) & 1;
}

// Positions are scanned from 1 to BAG_USED. Removing leaves an emptied stack with its item_id and
// count 0, which the adding path then treats as free.
int32_t add_item(int32_t item_id, int32_t delta) {
  if (delta < 0) {
    // Taking items out only ever touches a stack that holds some: an empty
    // position never turns into a negative count of another item.
    for (int32_t i = 1; i <= BAG_USED; ++i) {
      BagEntry& b = bag[i];
      if (b.item_id == item_id && b.count > 0) {
        b.count += delta;
        if (b.count < 0) b.count = 0;
        return 0;
      }
    }
    return -1;
  }
  for (int32_t i = 1; i <= BAG_USED; ++i) {
    BagEntry& b = bag[i];
    if (b.item_id == item_id && b.count > 0) {
      // A full stack refuses the whole add, while a partial stack takes delta and clamps: 14 + 3
      // ends at 15 and the extra items are lost.
      if (b.count >= STACK_MAX) return -1;
      b.count += delta;
      if (b.count > STACK_MAX) b.count = STACK_MAX;
      return 0;
    }
    // The first empty position met before any stack of the item takes it.
    if (b.item_id == 0 || b.count == 0) {
      b.item_id = item_id;
      b.count = delta > STACK_MAX ? STACK_MAX : delta;
      return 0;
    }
  }
  return -1;
}
