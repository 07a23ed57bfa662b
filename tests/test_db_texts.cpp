// Every name and description of the fixed tables is Shift-JIS made only of
// characters the font draws (the full-width space included), ends inside
// its buffer and never splits a double-byte character.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "db/db.h"
#include "db/items.h"
#include "db/monsters.h"
#include "db/roster.h"
#include "db/skills.h"
#include "text/text.h"

namespace {

// An empty string if the text is drawable, else what is wrong with it.
std::string check_text(const char* text, size_t size) {
  const void* end = std::memchr(text, 0, size);
  if (!end) return "not terminated within its buffer";
  const auto* s = reinterpret_cast<const uint8_t*>(text);
  const size_t len = static_cast<const char*>(end) - text;
  if (len % 2) return "odd number of bytes";
  for (size_t i = 0; i < len; i += 2) {
    if (s[i] == 0x81 && s[i + 1] == 0x40) continue;  // full-width space
    if (glyph_cells(s[i], s[i + 1]).cell == 0) {
      return "byte pair " + std::to_string(s[i]) + "," + std::to_string(s[i + 1]) +
             " at " + std::to_string(i) + " has no glyph";
    }
  }
  return "";
}

class TableTexts : public ::testing::Test {
 protected:
  void SetUp() override { build_master_tables(); }
};

TEST_F(TableTexts, RosterNamesAndLabels) {
  for (int e = 0; e < ROSTER_SIZE; ++e) {
    const RosterEntry& r = roster_master[e];
    EXPECT_EQ(check_text(r.name, sizeof r.name), "") << "roster " << e;
    EXPECT_EQ(check_text(r.race_label, sizeof r.race_label), "") << "roster " << e;
    if (e >= 1 && e <= 14) EXPECT_GT(std::strlen(r.name), 0u) << e;
  }
  for (int p = 1; p <= 6; ++p) EXPECT_EQ(check_text(equip_slot_label[p], 30), "") << p;
}

TEST_F(TableTexts, ItemNamesAndDescriptions) {
  for (int id = 0; id < ITEM_COUNT; ++id) {
    const ItemRecord& r = item_master[id];
    EXPECT_EQ(check_text(r.name, sizeof r.name), "") << "item " << id;
    EXPECT_EQ(check_text(r.desc[0], sizeof r.desc[0]), "") << "item " << id;
    EXPECT_EQ(check_text(r.desc[1], sizeof r.desc[1]), "") << "item " << id;
    // Every piece of equipment tells the player what it does.
    if (r.item_class == IC_EQUIPMENT) EXPECT_NE(r.desc[0][0], 0) << "item " << id;
  }
  // Every id of the item ranges has a name; the gaps between them do not.
  const int ranges[][2] = {{0, 14}, {60, 79}, {81, 98}, {101, 131}, {141, 159}, {161, 169}, {181, 217},
                           {221, 238}, {240, 250}, {261, 269}, {271, 279}, {401, 410},
                           {431, 442}, {451, 460}, {471, 480}, {501, 510}};
  int in_ranges = 0;
  for (const auto& r : ranges) {
    for (int id = r[0]; id <= r[1]; ++id, ++in_ranges) {
      EXPECT_NE(item_master[id].name[0], 0) << "item " << id;
    }
  }
  int named = 0;
  for (int id = 0; id < ITEM_COUNT; ++id) named += item_master[id].name[0] != 0;
  EXPECT_EQ(named, in_ranges) << "an id outside the ranges has a name";
}

TEST_F(TableTexts, SkillNames) {
  for (int id = 0; id < SKILL_COUNT; ++id) {
    EXPECT_EQ(check_text(skill_master[id].name, sizeof skill_master[id].name), "") << id;
  }
  for (int id : {109, 201, 202, 206}) EXPECT_NE(skill_master[id].name[0], 0) << id;
}

TEST_F(TableTexts, MonsterNamesAreDistinctWhereTheyShouldBe) {
  for (int n = 0; n < MONSTER_COUNT; ++n) {
    EXPECT_EQ(check_text(monster_master.name[n], MONSTER_NAME_SIZE), "") << "monster " << n;
    const bool defined = (n >= 1 && n <= 90) || (n >= 200 && n <= 216);
    EXPECT_EQ(monster_master.name[n][0] != 0, defined) << n;
  }
  // The return of the demon knight has a name of her own.
  EXPECT_STRNE(monster_master.name[203], monster_master.name[216]);
}

TEST(TextCheck, CatchesBadTexts) {
  const char unterminated[4] = {'\x82', '\xa0', '\x82', '\xa0'};
  EXPECT_NE(check_text(unterminated, sizeof unterminated), "");
  EXPECT_NE(check_text("ABC", 4), "");
  EXPECT_NE(check_text("漢", 4), "") << "no kanji in the font";
  EXPECT_EQ(check_text("あ　ア", 8), "");
}

}  // namespace
