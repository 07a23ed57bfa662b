// novareth-fight: plays real battles headless with the game's battle code and
// its simple player, many seeds each, and prints how they went.
//
//   novareth-fight --troop T --member E:L[@J][:R:LH:B:A[:X1:X2]][/PLAN][+SKILL] ...
//                  [--item ID:N ...] [--fights N] [--seed S] [--bg B]
//   novareth-fight --table FILE [--fights N] [--seed S]
//   --set mN.FIELD=V / iN.FIELD=V  tries another value in a monster or item row
//   (fields: hp atk matk def_rate hit flee swings agi def exp money; items:
//   atk matk def mdef hp vit) without rebuilding; the tables stay the truth.
//
// A table file holds one fight per line:  label troop member... [item...]
// with members written as above and items iID:N ('#' starts a comment).
// A member E:L@J joined at level J through the game's join_party (grown to J
// as a loaded save would have her: the growth, skills and two status points a
// level, but only the new game's two skill points) and has reached level L by
// experience; without @J she joined at level 1 and every level since has grown
// her. Her status points go to her main statistics and her skill points round
// her first battle skills.
// PLAN names the statistics the points go to in turn, letters S A V I D L
// (STR AGI VIT INT DEX LUK); without one, casters take INT, INT, DEX and
// everyone else STR, VIT, DEX. A '+' and a skill id after it (E:L/VS+41)
// put the skill points into that skill first.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/replay.h"
#include "battle/autoplay.h"
#include "battle/battle.h"
#include "core/dump.h"
#include "core/frame.h"
#include "core/keys.h"
#include "core/random.h"
#include "db/db.h"
#include "title/title.h"
#include "db/items.h"
#include "db/monsters.h"
#include "db/roster.h"
#include "db/skills.h"
#include "platform/kit.h"
#include "stats/growth.h"
#include "stats/point_plan.h"
#include "stats/stats.h"

namespace {

struct Member {
  int32_t entry, level, joined, equip[6];  // joined: the level she joined at
  bool has_equip;
  std::string plan;  // statistics the points go to in turn; empty = by kind
  int32_t favour;    // skill that takes the skill points first (up to level 10); 0 = none
};

struct Fight {
  std::string label;
  int32_t troop = 0;
  std::vector<Member> members;
  std::vector<std::pair<int32_t, int32_t>> items;
};

struct Totals {
  int32_t fights = 0, wins = 0, losses = 0, cut = 0;
  int64_t turns = 0, hp_left_pct = 0, mp_left_pct = 0, items_used = 0, frames = 0;
  int32_t level_sum = 0;
};

bool parse_member(const char* s, Member& m) {
  int32_t v[8] = {};
  int32_t n = 0;
  const char* p = s;
  m.joined = 1;
  while (*p && *p != '/' && *p != '+' && n < 8) {
    char* end;
    v[n++] = static_cast<int32_t>(std::strtol(p, &end, 10));
    if (end == p) return false;
    if (n == 2 && *end == '@') {
      const char* j = end + 1;
      m.joined = static_cast<int32_t>(std::strtol(j, &end, 10));
      if (end == j) return false;
    }
    p = *end == ':' ? end + 1 : end;
    if (*end != ':' && *end != 0 && *end != '/' && *end != '+') return false;
  }
  if (n != 2 && n != 6 && n != 8) return false;
  m.plan.clear();
  m.favour = 0;
  if (*p == '/') {
    for (++p; *p && *p != '+'; ++p) {
      if (!std::strchr("SAVIDL", *p)) return false;
      m.plan.push_back(*p);
    }
    if (m.plan.empty() || m.plan.size() > 8) return false;
  }
  if (*p == '+') {
    char* end;
    m.favour = static_cast<int32_t>(std::strtol(p + 1, &end, 10));
    if (end == p + 1 || *end != 0 || m.favour <= 0) return false;
  } else if (*p != 0) {
    return false;
  }
  m.entry = v[0];
  m.level = v[1];
  m.has_equip = n >= 6;
  for (int32_t i = 0; i < 6; ++i) m.equip[i] = v[2 + i];
  return m.entry >= 1 && m.entry <= ROSTER_CAST && m.level >= 1 && m.level <= 99 && m.joined >= 1 &&
         m.joined <= m.level;
}

// --set: one value of a master row changed for this run.
bool apply_set(const char* s) {
  char kind = 0, field[16] = {};
  int32_t id = 0, value = 0;
  if (std::sscanf(s, "%c%d.%15[a-z_]=%d", &kind, &id, field, &value) != 4) return false;
  const std::string f = field;
  if (kind == 'm' && id > 0 && id < MONSTER_COUNT) {
    MonsterTable& t = monster_master;
    int32_t* col = f == "hp" ? t.max_hp : f == "atk" ? t.atk : f == "matk" ? t.matk : f == "def_rate" ? t.def_rate
                 : f == "hit" ? t.hit : f == "flee" ? t.flee : f == "swings" ? t.swings : f == "agi" ? t.agi
                 : f == "def" ? t.def : f == "exp" ? t.exp : f == "money" ? t.money : nullptr;
    if (!col) return false;
    col[id] = value;
    return true;
  }
  if (kind == 'i' && id > 0 && id < ITEM_COUNT) {
    ItemRecord& r = item_master[id];
    int32_t* v = f == "atk" ? &r.atk : f == "matk" ? &r.matk : f == "def" ? &r.def : f == "mdef" ? &r.mdef
               : f == "hp" ? &r.hp : f == "vit" ? &r.bonus_vit : nullptr;
    if (!v) return false;
    *v = value;
    return true;
  }
  return false;
}

bool parse_item(const char* s, std::pair<int32_t, int32_t>& it) {
  return std::sscanf(s, "%d:%d", &it.first, &it.second) == 2 && it.first > 0 && it.first < ITEM_COUNT;
}

// A member joins as the story's join does: join_party grows her to her
// joining level. Every level since then comes through experience, and her
// points are spent by the plan (or her kind's plan) the way the replay tool
// spends them.
void raise_member(const Member& m) {
  const int32_t e = m.entry;
  join_party(e, m.joined);
  RosterEntry& r = roster[e];
  while (r.level < m.level) {
    const int32_t before = r.level;
    gain_experience(e, r.exp_to_next > 0 ? r.exp_to_next : 1);
    if (r.level == before) break;
  }
  PointPlan plan = default_point_plan(e);
  if (!m.plan.empty()) {
    static const char LETTERS[] = "SAVIDL";
    plan.count = static_cast<int32_t>(m.plan.size());
    for (int32_t i = 0; i < plan.count; ++i)
      plan.stats[i] = static_cast<int32_t>(std::strchr(LETTERS, m.plan[static_cast<size_t>(i)]) - LETTERS);
  }
  plan.favour = m.favour;
  spend_points(e, plan);
  if (m.has_equip) {
    set_equipment(e, m.equip[0], m.equip[1], m.equip[2], m.equip[3]);
    r.equip[EQUIP_ACCESSORY1] = m.equip[4];
    r.equip[EQUIP_ACCESSORY2] = m.equip[5];
  }
  full_recovery(e);
}

void setup_party(const Fight& f) {
  reset_game_state();
  for (int32_t s = 0; s <= 6; ++s) party[s] = 0;
  for (int32_t i = 0; i < 20; ++i) roster_order[i] = 0;
  for (int32_t i = 0; i < BAG_SIZE; ++i) bag[i] = BagEntry{};
  money = 0;
  for (const Member& m : f.members) raise_member(m);
  for (const auto& it : f.items)
    for (int32_t n = 0; n < it.second; ++n) add_item(it.first, 1);
}

// With NOVARETH_FIGHT_TRACE set, every change of state prints the log.
void trace_state() {
  static int32_t last = -99;
  if (!std::getenv("NOVARETH_FIGHT_TRACE") || battle_state == last) return;
  last = battle_state;
  static DumpSink sink;
  sink.count = 0;
  dump_battle(sink);
  std::printf("  state %4d  hp %s  mp %s  %s\n", battle_state, sink.find("hp"), sink.find("mp"), sink.find("log"));
}

void autoplay_hook(void*) {
  trace_state();
  kit_headless_release_all();
  int32_t keys[4];
  const int32_t n = battle_autoplay_keys(keys, 4);
  for (int32_t i = 0; i < n; ++i) kit_headless_set_key(keys[i], 1);
}

Totals run_fights(const Fight& f, int32_t fights, uint32_t seed, int32_t background) {
  Totals t;
  for (int32_t i = 0; i < fights; ++i) {
    setup_party(f);
    seed_random(seed + static_cast<uint32_t>(i) * 7919u);
    autoplay_counts = AutoplayCounts{};
    return_to_title = 0;
    reset_keys();
    const int64_t frames_before = kit_frame_count();
    const int32_t result = run_battle(0, f.troop, background, 1);
    t.frames += kit_frame_count() - frames_before;
    ++t.fights;
    if (result == 1) ++t.wins;
    else if (result == -1) ++t.losses;
    else ++t.cut;
    t.turns += battle_turns;
    int64_t hp = 0, hp_max = 0, mp = 0, mp_max = 0;
    for (int32_t s = 1; s <= 6; ++s) {
      const int32_t e = party[s];
      if (e <= 0) continue;
      hp += roster[e].hp > 0 ? roster[e].hp : 0;
      hp_max += max_hp(e);
      mp += roster[e].mp > 0 ? roster[e].mp : 0;
      mp_max += max_mp(e);
    }
    t.hp_left_pct += hp_max > 0 ? hp * 100 / hp_max : 0;
    t.mp_left_pct += mp_max > 0 ? mp * 100 / mp_max : 0;
    t.items_used += autoplay_counts.items_used;
  }
  for (const Member& m : f.members) t.level_sum += m.level;
  return t;
}

void print_row(const Fight& f, const Totals& t) {
  const int32_t n = t.fights > 0 ? t.fights : 1;
  const int32_t members = f.members.empty() ? 1 : static_cast<int32_t>(f.members.size());
  // Seconds at the game's 60 frames a second, for the grinding-hour sums.
  std::printf("%-14s troop %4d  level %2d  win %5.1f%%  turns %5.1f  hp left %3lld%%  mp left %3lld%%  items %4.1f"
              "  secs %5.1f\n",
              f.label.c_str(), f.troop, t.level_sum / members, 100.0 * t.wins / n,
              static_cast<double>(t.turns) / n, static_cast<long long>(t.hp_left_pct / n),
              static_cast<long long>(t.mp_left_pct / n), static_cast<double>(t.items_used) / n,
              static_cast<double>(t.frames) / n / 60.0);
  std::fflush(stdout);
}

bool read_table(const char* path, std::vector<Fight>& out) {
  FILE* f = std::fopen(path, "r");
  if (!f) return false;
  char buf[1024];
  int32_t line_no = 0;
  while (std::fgets(buf, sizeof buf, f)) {
    ++line_no;
    std::string line(buf);
    line = line.substr(0, line.find('#'));
    const std::vector<std::string> w = split_words(line.substr(0, line.find_last_not_of("\r\n") + 1));
    if (w.empty()) continue;
    Fight fight;
    fight.label = w[0];
    if (w.size() < 3 || (fight.troop = std::atoi(w[1].c_str())) <= 0) {
      std::fprintf(stderr, "%s:%d: label troop member...\n", path, line_no);
      std::fclose(f);
      return false;
    }
    for (size_t i = 2; i < w.size(); ++i) {
      Member m{};
      std::pair<int32_t, int32_t> it;
      if (w[i][0] == 'i' && parse_item(w[i].c_str() + 1, it)) fight.items.push_back(it);
      else if (w[i][0] != 'i' && parse_member(w[i].c_str(), m)) fight.members.push_back(m);
      else {
        std::fprintf(stderr, "%s:%d: cannot read %s\n", path, line_no, w[i].c_str());
        std::fclose(f);
        return false;
      }
    }
    out.push_back(fight);
  }
  std::fclose(f);
  return true;
}

int usage() {
  std::fprintf(stderr,
               "usage: novareth-fight --troop T --member E:L[@J][:R:LH:B:A[:X1:X2]][/PLAN][+SKILL] ...\n"
               "                      [--item ID:N ...] [--fights N] [--seed S] [--bg B]\n"
               "       novareth-fight --table FILE [--fights N] [--seed S]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<Fight> fights;
  Fight single;
  single.label = "fight";
  int32_t count = 200, background = 1;
  uint32_t seed = 1;
  const char* table = nullptr;
  std::vector<const char*> sets;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool has = i + 1 < argc;
    if (a == "--troop" && has) single.troop = std::atoi(argv[++i]);
    else if (a == "--member" && has) {
      Member m{};
      if (!parse_member(argv[++i], m)) return usage();
      single.members.push_back(m);
    } else if (a == "--item" && has) {
      std::pair<int32_t, int32_t> it;
      if (!parse_item(argv[++i], it)) return usage();
      single.items.push_back(it);
    } else if (a == "--fights" && has) count = std::atoi(argv[++i]);
    else if (a == "--seed" && has) seed = static_cast<uint32_t>(std::atoi(argv[++i]));
    else if (a == "--bg" && has) background = std::atoi(argv[++i]);
    else if (a == "--table" && has) table = argv[++i];
    else if (a == "--set" && has) sets.push_back(argv[++i]);
    else return usage();
  }
  if (table) {
    if (!read_table(table, fights)) return usage();
  } else {
    if (single.troop <= 0 || single.members.empty()) return usage();
    fights.push_back(single);
  }
  kit_select_backend(KIT_BACKEND_HEADLESS);
  kit_set_base_dir(NOVARETH_GAME_DIR);
  if (kit_init() != 0) {
    std::fprintf(stderr, "cannot start the headless kit\n");
    return 1;
  }
  load_game_data();
  for (const char* s : sets)
    if (!apply_set(s)) {
      std::fprintf(stderr, "cannot apply --set %s\n", s);
      return 2;
    }
  kit_set_frame_hook(autoplay_hook, nullptr);
  for (const Fight& f : fights) print_row(f, run_fights(f, count, seed, background));
  kit_set_frame_hook(nullptr, nullptr);
  return 0;
}
