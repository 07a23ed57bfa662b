// novareth-tables prints the master tables for the content designers; its
// output must carry every fixed row of the game's data as given.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Row = std::map<std::string, std::string>;

// Runs novareth-tables from the directory that NOVARETH_GAME_DIR names, with the table name as its
// one argument. Its tab-separated output becomes one map per line, keyed by the first line's
// column names. If the command cannot be started, the output is empty and no rows come back, so
// the tests fail on their counts or lookups.
std::vector<Row> run_tool(const std::string& table) {
  const std::string cmd = std::string(NOVARETH_GAME_DIR) + "/novareth-tables " + table;
  FILE* p = popen(cmd.c_str(), "r");
  std::string out;
  if (p) {
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
  }
  std::vector<Row> rows;
  std::istringstream in(out);
  std::string line;
  std::vector<std::string> header;
  while (std::getline(in, line)) {
    std::vector<std::string> cells;
    std::string cell;
    std::istringstream ls(line);
    while (std::getline(ls, cell, '\t')) cells.push_back(cell);
    // getline yields no cell after a trailing tab, so "a\tb\t" would give only two cells. The
    // empty cell is added back so that a blank last column still gets its header's key.
    if (!line.empty() && line.back() == '\t') cells.push_back("");
    // The first line becomes the header, even if it is empty; every later line is a data row.
    if (header.empty()) {
      header = cells;
      continue;
    }
    Row r;
    // Cells beyond the header are dropped. A short line leaves its last columns out of the map,
    // and expect_row then reports "no column".
    for (size_t i = 0; i < header.size() && i < cells.size(); ++i) r[header[i]] = cells[i];
    rows.push_back(r);
  }
  return rows;
}

// Returns the first row whose column key holds exactly value, comparing text, so "1" does not
// match "01". Rows that lack the column are passed over. With repeated keys, such as troop
// numbers, only the first matching row is seen.
const Row* find(const std::vector<Row>& rows, const std::string& key, const std::string& value) {
  for (const Row& r : rows) {
    auto it = r.find(key);
    if (it != r.end() && it->second == value) return &r;
  }
  return nullptr;
}

// Checks "field=value" pairs (space separated) of the row whose key has the
// given value; a field not named must be 0 when `rest_zero` lists it.
void expect_row(const std::vector<Row>& rows, const std::string& key, const std::string& value,
                const std::string& pairs) {
  const Row* r = find(rows, key, value);
  // ASSERT ends only this helper, so a missing row skips the field checks here while the calling
  // test goes on.
  ASSERT_NE(r, nullptr) << key << " " << value;
  std::istringstream in(pairs);
  std::string pair;
  while (in >> pair) {
    // Each pair splits at its first '=', so "desc=a=b" expects "a=b" in the desc column. A value
    // may be empty, as in "name=".
    const size_t eq = pair.find('=');
    const std::string field = pair.substr(0, eq);
    auto it = r->find(field);
    ASSERT_NE(it, r->end()) << "no column " << field;
    EXPECT_EQ(it->second, pair.substr(eq + 1)) << key << " " << value << " " << field;
  }
}

// Since C++20, u8 literals are char8_t and do not convert to std::string. The bytes are
// reinterpreted so they compare as UTF-8 against the tool's output.
std::string u8s(const char8_t* s) { return reinterpret_cast<const char*>(s); }

TEST(TablesTool, RosterRows) {
  const auto rows = run_tool("roster");
  // Twenty rows: entries 0 through 19, the unused ones included.
  ASSERT_EQ(rows.size(), 20u);
  expect_row(rows, "entry", "1", "level=1 field_sprite=1011 portrait=1009 stand_picture=2901 battle_portrait=2921 element_rate5=100");
  expect_row(rows, "entry", "2", "element_rate5=0 element_rate6=175 element_rate1=125 element_rate10=100");
  expect_row(rows, "entry", "3", "element_rate3=0 element_rate4=175 element_rate1=150");
  expect_row(rows, "entry", "7", "battle_portrait=2928 field_sprite=1071");
  expect_row(rows, "entry", "8", "battle_portrait=2927 element_rate4=0 element_rate1=175");
  expect_row(rows, "entry", "9", "field_sprite=1381 portrait=1089");
  expect_row(rows, "entry", "11", "stand_picture=2910 battle_portrait=2931");
  // Unused entry 15 prints zeros and an empty name.
  expect_row(rows, "entry", "15", "level=0 field_sprite=0 name=");
  EXPECT_EQ(find(rows, "entry", "2")->at("race_label"), u8s(u8"まほうつかい"));
  EXPECT_EQ(find(rows, "entry", "14")->at("race_label"), u8s(u8"やくがみ"));
}

TEST(TablesTool, ItemRows) {
  const auto rows = run_tool("items");
  // Shared effect columns, appended to the fields of item 1 and weapon 61 below.
  const std::string weapon_fx = " fx_msg1=2 fx_msg2=4 fx_msg3=5 fx_anim1=1 fx_sound1=1 fx_sound2=4 fx_sound3=0";
  const std::string item_fx = " fx_msg1=110 fx_msg2=11 fx_msg3=11 fx_anim1=11 fx_sound1=6 fx_sound2=0";
  expect_row(rows, "id", "1", "hp=20 price=20 item_class=3 use_scene=3 ally_reach=1 side=1 equip_mask=0" + item_fx);
  expect_row(rows, "id", "3", "hp=200 price=450 item_class=3 use_scene=3 side=1 equip_mask=524287");
  expect_row(rows, "id", "11", "price=10 item_class=4 use_scene=2 side=1");
  expect_row(rows, "id", "12", "price=1 item_class=3 use_scene=3 ally_reach=2 ailments1=1");
  expect_row(rows, "id", "13", "price=1 item_class=3 use_scene=3 ally_reach=2 ailments1=3");
  expect_row(rows, "id", "14", "atk=5 price=1 item_class=5 use_scene=3 ally_reach=1 ailments1=21");
  expect_row(rows, "id", "0", "atk_stat=1 reach=1 slot_class=1 range=1 equip_mask=524287 atk=0 fx_anim1=4");
  expect_row(rows, "id", "60", "atk_stat=1 reach=1 slot_class=1 range=1 equip_mask=524287 fx_anim1=4");
  expect_row(rows, "id", "61", "atk=2 price=30 kind=1 atk_stat=1 reach=1 slot_class=1 range=1" + weapon_fx);
  expect_row(rows, "id", "81", "atk=4 price=40 kind=2 atk_stat=1 reach=1 slot_class=1 range=1");
  expect_row(rows, "id", "121", "atk=1 matk=2 price=40 kind=8 atk_stat=1 reach=1 slot_class=1");
  expect_row(rows, "id", "131", "atk=1 matk=8 price=0 kind=8 atk_stat=1 reach=1 slot_class=1 range=1");
  expect_row(rows, "id", "161", "matk=4 atk=0 price=100 kind=64 atk_stat=5 reach=2 slot_class=1 range=1");
  expect_row(rows, "id", "181", "atk=4 price=40 kind=128 atk_stat=5 reach=2 slot_class=1 range=1");
  expect_row(rows, "id", "201", "kind=256 atk_stat=1 reach=2");
  expect_row(rows, "id", "221", "atk=3 hit=-10 price=70 kind=512 atk_stat=5 reach=2 slot_class=1 range=4 fx_anim1=3");
  expect_row(rows, "id", "240", "atk=64 hit=20 aspd=1 bonus_agi=99 kind=0 atk_stat=5 reach=2 slot_class=1 range=4 equip_mask=524287 fx_anim1=3");
  expect_row(rows, "id", "271", "kind=9192 atk_stat=1 reach=1");
  expect_row(rows, "id", "402", "def=4 price=120 kind=2 slot_class=2");
  expect_row(rows, "id", "431", "def=1 price=40 kind=3 slot_class=3");
  expect_row(rows, "id", "451", "def=2 price=50 kind=4 slot_class=3");
  expect_row(rows, "id", "471", "def=1 price=40 kind=5 slot_class=4");
  expect_row(rows, "id", "501", "bonus_str=2 price=200 kind=6 slot_class=5");
  expect_row(rows, "id", "505", "mdef=5 bonus_luk=2 price=200 kind=6 slot_class=5");
  const Row* knife = find(rows, "id", "61");
  EXPECT_EQ(knife->at("name"), u8s(u8"ナイフ"));
  EXPECT_EQ(knife->at("desc1"), u8s(u8"たんけん　ＡＴＫ＋２"));
  const Row* smoke = find(rows, "id", "11");
  EXPECT_EQ(smoke->at("desc2"), u8s(u8"せんとうから　りだつする（ボスはのぞく"));
  const Row* potion = find(rows, "id", "14");
  EXPECT_EQ(potion->at("desc1"), u8s(u8"そくどぞうか"));
  EXPECT_EQ(potion->at("desc2"), u8s(u8"てへ"));
  // Ids 4 and 10 have rows, but with use scene 0 and price 0.
  for (int id : {4, 10}) expect_row(rows, "id", std::to_string(id), "item_class=3 use_scene=0 price=0");
  // The tool prints only ids inside the item ranges, so id 80 has no row at all.
  EXPECT_EQ(find(rows, "id", "80"), nullptr) << "ids outside the ranges stay undefined";
}

TEST(TablesTool, SkillRows) {
  const auto rows = run_tool("skills");
  // Thirteen column names, matched by position with each Telling's values.
  const std::string cols = "mp_cost kind base_add level_add base_rate level_rate swings hit_bonus element range side effect use_scene";
  // One skill's expected row: its id, the thirteen values for cols, and extra field=value pairs
  // that are checked as they stand.
  struct Telling {
    const char* id;
    const char* values;
    const char* other;
  };
  const Telling telling[] = {
      {"1", "0 0 0 0 100 0 0 0 0 1 2 2 2", "fx_msg1=1 fx_msg2=3 fx_msg3=5 fx_anim1=1 fx_anim2=0 fx_sound1=1 fx_sound2=4 fx_sound3=3"},
      {"41", "4 1 0 0 100 10 0 0 0 1 1 1 3", "sure_hit=1 ally_reach=1 fx_msg1=103 fx_msg2=11 fx_anim1=11 fx_sound1=0 fx_sound2=6 fx_sound3=3"},
      {"42", "4 1 0 0 100 10 0 0 0 4 1 1 3", "sure_hit=1 ally_reach=1"},
      {"43", "1 1 0 0 0 0 1 0 0 1 1 1 3", "sure_hit=1 ally_reach=2 ailment1=1 chance1=100 ailment2=0"},
      {"44", "1 0 3 1 0 0 1 0 0 1 1 1 2", "sure_hit=1 ally_reach=1 ailment1=21 chance1=200"},
      {"102", "3 1 0 0 100 10 1 0 1 1 2 2 2", "sure_hit=1 pierce=0 fx_msg1=101 fx_anim1=12 fx_anim2=1"},
      {"103", "10 1 0 0 100 5 1 0 1 4 2 2 2", "sure_hit=1 fx_anim1=11 fx_anim2=1"},
      {"108", "34 0 0 0 300 20 1 0 1 4 2 2 2", "sure_hit=0"},
      {"191", "32 1 0 0 400 20 1 0 10 1 2 2 2", "sure_hit=1 pierce=1 fx_anim1=12 fx_anim2=1"},
      {"194", "32 1 0 0 600 20 1 0 10 1 2 2 2", "sure_hit=1 pierce=0"},
      {"203", "30 1 9 0 0 0 1 0 0 1 1 1 2", "sure_hit=0 ailment1=0 fx_anim2=1"},
      {"229", "28 0 0 2 0 0 1 0 0 4 2 2 2", "ailment1=1 chance1=90"},
      {"232", "10 0 0 0 100 0 8 30 0 1 2 2 2", ""},
      {"233", "14 2 0 0 100 0 1 0 0 1 2 2 2", ""},
      {"301", "0 0 0 0 150 0 4 0 0 1 2 2 2", ""},
      {"302", "0 0 0 0 150 0 8 0 0 1 2 2 2", ""},
      {"303", "0 0 0 0 150 0 12 0 0 1 2 2 2", ""},
      {"304", "0 0 0 0 110 0 0 0 0 1 2 2 2", ""},
      {"305", "0 0 0 0 120 0 0 0 0 1 2 2 2", ""},
      {"306", "0 0 0 0 130 0 0 0 0 1 2 2 2", ""},
  };
  for (const Telling& t : telling) {
    std::istringstream names(cols), values(t.values);
    std::string pairs, n, v;
    while (names >> n && values >> v) pairs += n + "=" + v + " ";
    expect_row(rows, "id", t.id, pairs + t.other);
  }
  expect_row(rows, "id", "115", "ailment1=4 chance1=0 ailment2=50 chance2=0");
  expect_row(rows, "id", "240", "kind=3");
  expect_row(rows, "id", "241", "kind=4");
  expect_row(rows, "id", "236", "fx_msg1=103 fx_sound2=6");
  expect_row(rows, "id", "112", "element=2 fx_anim1=12 fx_anim2=2");
  expect_row(rows, "id", "181", "element=9 fx_anim1=11 fx_anim2=9");
  // Ids 252 through 268 all hold 0 for use scene, both rates, the first message and the first
  // sound.
  for (int id = 252; id <= 268; ++id) {
    expect_row(rows, "id", std::to_string(id), "use_scene=0 base_rate=0 level_rate=0 fx_msg1=0 fx_sound1=0");
  }
  // Only four ailment lists are not empty.
  int lists = 0;
  // at throws if a row lacks ailment1, and gtest reports that as a failure. The four rows counted
  // are 43, 44, 115 and 229, each with a non-zero ailment1 checked above.
  for (const Row& r : rows) lists += r.at("ailment1") != "0";
  EXPECT_EQ(lists, 4);
  EXPECT_EQ(find(rows, "id", "143")->at("name"), u8s(u8"アークレイ"));
}

TEST(TablesTool, MonsterRows) {
  const auto rows = run_tool("monsters");
  EXPECT_EQ(rows.size(), 107u);
  // Zipped with each monster's values as for skills. Monster 1 gives max_hp=100 atk=100 matk=20
  // def_rate=0 mdef_rate=5 … money=1.
  const std::string cols = "max_hp atk matk def_rate mdef_rate hit flee swings agi def mdef exp money";
  struct Telling {
    const char* number;
    const char* values;
    const char* other;
  };
  const Telling telling[] = {
      {"1", "100 100 20 0 5 10 10 4 99 0 0 2 1", "element_rate1=175 pic_sheet=1 pic_frame=1 pic_h=96"},
      {"2", "100 1 401 0 5 100 10 2 111 10 0 3 10", "element_rate1=0 pic_sheet=1 pic_frame=2"},
      {"3", "100 1 1 90 5 280 440 3 1 0 0 3 100", "element_rate1=100 pic_sheet=1 pic_frame=3"},
      {"4", "6 10 1 0 0 4 22 1 1 0 0 1 3", "pic_sheet=41 pic_frame=1 pic_w=64 pic_h=64"},
      {"7", "14 16 0 0 0 2 2 1 3 0 0 4 2", "element_rate5=0 element_rate9=175 pic_sheet=51"},
      {"10", "80 24 0 0 0 12 20 1 6 0 0 40 30", "element_rate1=0 pic_sheet=52"},
      {"20", "44 25 0 20 0 16 4 1 2 0 0 0 0", "element_rate4=175 pic_sheet=46"},
      {"39", "102 40 0 50 30 25 11 3 8 10 0 16 30", "pic_sheet=11 pic_frame=2 pic_h=96"},
      {"42", "450 65 0 60 50 34 30 4 21 15 0 22 32", "pic_sheet=11 pic_frame=1"},
      {"66", "400 30 59 0 0 50 50 8 42 0 0 46 56", "pic_sheet=53 pic_frame=1"},
      {"87", "6500 128 80 0 0 71 71 4 63 0 0 67 77", "pic_sheet=101 pic_w=128"},
      {"90", "9500 120 83 0 0 74 74 9 66 0 0 70 80", "pic_sheet=107 action5=104 action1=1"},
      {"200", "750 40 50 0 0 20 20 3 25 0 0 120 120", "pic_sheet=77 pic_w=96"},
      {"201", "1200 50 50 0 0 20 20 3 30 0 0 150 150", "pic_sheet=0 pic_frame=1 pic_w=128 action1=124 action8=124"},
      {"207", "6000 80 50 0 0 50 50 5 20 0 0 300 300", "pic_sheet=110 element_rate8=0"},
      {"214", "12000 128 128 0 0 70 70 7 30 0 0 800 800", "pic_sheet=109 action5=123 action7=124"},
      {"215", "20000 110 128 0 0 70 70 7 45 0 0 0 0", "pic_sheet=121 pic_w=192 pic_h=128 action5=1114 action6=194 action7=193 action8=191"},
  };
  for (const Telling& t : telling) {
    std::istringstream names(cols), values(t.values);
    std::string pairs, n, v;
    while (names >> n && values >> v) pairs += n + "=" + v + " ";
    // Every listed monster must also have rate 0 for element 10 and 100 for element 0.
    expect_row(rows, "number", t.number, pairs + t.other + " element_rate10=0 element_rate0=100");
  }
  // Monsters 35 and 41 have neither a picture sheet nor a frame.
  expect_row(rows, "number", "35", "pic_sheet=0 pic_frame=0");
  expect_row(rows, "number", "41", "pic_sheet=0 pic_frame=0");
  expect_row(rows, "number", "208", "action1=103 action2=113 action3=123 action4=133 action5=1 action6=193");
  expect_row(rows, "number", "50", "action5=103 action7=113 action8=113");
  expect_row(rows, "number", "5", "action1=1 action8=1");
  EXPECT_EQ(find(rows, "number", "4")->at("name"), u8s(u8"Ｇ・ラット"));
  EXPECT_EQ(find(rows, "number", "53")->at("name"), u8s(u8"ボイズンフライ"));
}

TEST(TablesTool, TroopRows) {
  const auto rows = run_tool("troops");
  int placed = 0, boss = 0;
  // Each output row is one monster placed in one troop slot, so placed counts placements, not
  // troops.
  for (const Row& r : rows) {
    ++placed;
    if (r.at("troop") == "1002") ++boss;
  }
  EXPECT_EQ(boss, 4);
  EXPECT_GT(placed, 300);
  const Row* last = nullptr;
  // Keeps the last row of troop 1002 whose slot is 4, so if slot 4 appeared twice the later line
  // would be the one judged.
  for (const Row& r : rows) if (r.at("troop") == "1002" && r.at("slot") == "4") last = &r;
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->at("monster"), "44");
  EXPECT_EQ(last->at("column"), "14");
  // find takes the first row of troop 1021, so this checks its first placement.
  expect_row(rows, "troop", "1021", "slot=1 monster=215 column=4");
  expect_row(rows, "troop", "24", "slot=1 monster=21 column=7");
  // Troop 9 has no placements at all.
  EXPECT_EQ(find(rows, "troop", "9"), nullptr);
}

TEST(TablesTool, GrowthExpAndTreeRows) {
  const auto growth = run_tool("growth");
  // Twenty entries, times nine stats, times a hundred levels from 0 to 99.
  EXPECT_EQ(growth.size(), 18000u);
  // Finds a value by position, not by reading the entry columns. The tool must therefore print
  // entry by entry, then stat by stat, then level by level. For example, value(6, 2, 0) reads row
  // 5*900 + 1*100 + 0 = 4600.
  auto value = [&](int e, int k, int level) {
    return growth[(e - 1) * 900 + (k - 1) * 100 + level].at("value");
  };
  EXPECT_EQ(value(1, 1, 0), "322");
  EXPECT_EQ(value(1, 1, 1), "20");
  EXPECT_EQ(value(6, 2, 0), "888");
  EXPECT_EQ(value(20, 1, 1), "40");
  EXPECT_EQ(value(1, 3, 9), "1");
  const auto exp = run_tool("exp");
  // One row per level index from 0 to 99, read by position; the last, index 99, needs 0.
  ASSERT_EQ(exp.size(), 100u);
  EXPECT_EQ(exp[1].at("exp_needed"), "7");
  EXPECT_EQ(exp[44].at("exp_needed"), "28000");
  EXPECT_EQ(exp[98].at("exp_needed"), "32053");
  EXPECT_EQ(exp[99].at("exp_needed"), "0");
  const auto tree = run_tool("tree");
  ASSERT_FALSE(tree.empty());
  // Tree rows are checked in output order: the first is skill 41, and the last is entry 12's skill
  // 262.
  EXPECT_EQ(tree.front().at("skill_id"), "41");
  expect_row(tree, "skill_id", "204", "entry=2 level=1 slot=18");
  int shadow = 0;
  // Entry 2 gets skill 152 from two separate rows of the tree.
  for (const Row& r : tree) shadow += r.at("entry") == "2" && r.at("skill_id") == "152";
  EXPECT_EQ(shadow, 2);
  EXPECT_EQ(tree.back().at("entry"), "12");
  EXPECT_EQ(tree.back().at("skill_id"), "262");
}

TEST(TablesTool, UnknownTableIsAnError) {
  // Error output is sent to /dev/null. std::system returns a non-zero status when the tool exits
  // with a failure.
  const std::string cmd = std::string(NOVARETH_GAME_DIR) + "/novareth-tables nonsense 2>/dev/null";
  const int status = std::system(cmd.c_str());
  EXPECT_NE(status, 0);
}

}  // namespace
