// The growth table, built at compile time from each entry's starting
// values, its totals and the shape of its gains:
//   - HP and MP gain at every level 2..99; from a plateau level on, every
//     level gives the same amount, and the levels before it share the rest
//     of the total with a little variation (entry 1's HP gains are written
//     out in full);
//   - statistics gain +1 at levels spread over 2..50, none after;
//   - entries 13..20 share one placeholder profile whose HP and MP gains
//     stop after level 15.
// Level 0 holds the sum of levels 1..99; kind 9 is all zero.
#include <array>
#include <initializer_list>
#include <cstdint>

#include "stats/growth.h"

namespace {

struct Profile {
  int32_t start[8];   // level 1: HP, MP, STR, AGI, VIT, INT, DEX, LUK
  int32_t total[8];   // level 0: the sum of levels 1..99
  int32_t hp_from, hp_gain;  // HP: same gain from this level on
  int32_t mp_from, mp_gain;
};

constexpr Profile PROFILES[13] = {
    {{40, 8, 8, 4, 10, 3, 5, 3}, {135, 38, 24, 14, 23, 9, 5, 7}, 16, 0, 16, 0},  // 13..20
    {{20, 22, 3, 6, 4, 6, 4, 12}, {322, 530, 7, 18, 8, 14, 9, 28}, 30, 3, 29, 5},
    {{25, 15, 4, 4, 3, 7, 12, 3}, {313, 407, 8, 10, 5, 19, 32, 7}, 30, 3, 30, 4},
    {{20, 10, 3, 3, 4, 3, 9, 3}, {294, 215, 10, 7, 10, 12, 27, 9}, 23, 3, 19, 2},
    {{40, 8, 8, 4, 10, 3, 5, 3}, {800, 206, 24, 14, 23, 9, 5, 7}, 26, 8, 26, 2},
    {{60, 16, 6, 6, 8, 5, 5, 1}, {920, 309, 15, 18, 24, 12, 9, 1}, 26, 9, 25, 3},
    {{15, 30, 3, 2, 2, 9, 8, 2}, {200, 888, 10, 5, 4, 29, 22, 5}, 22, 2, 23, 9},
    {{30, 8, 0, 0, 0, 1, 0, 0}, {412, 380, 16, 10, 13, 7, 0, 4}, 18, 4, 19, 4},
    {{25, 15, 0, 1, 1, 0, 0, 1}, {518, 562, 16, 11, 14, 6, 0, 5}, 16, 5, 16, 6},
    {{35, 6, 0, 0, 0, 1, 0, 0}, {718, 198, 16, 10, 13, 7, 0, 4}, 15, 7, 11, 2},
    {{25, 15, 0, 0, 0, 0, 0, 0}, {598, 590, 16, 10, 13, 6, 0, 4}, 20, 6, 20, 6},
    {{30, 12, 0, 1, 1, 0, 0, 1}, {629, 462, 16, 11, 14, 6, 0, 5}, 16, 6, 16, 5},
    {{25, 15, 0, 1, 1, 0, 0, 1}, {518, 562, 16, 11, 14, 6, 0, 5}, 16, 5, 16, 6},
};

// Entry 1's HP gains for levels 2..29.
constexpr int32_t HEROINE_HP[28] = {4, 4, 3, 2, 4, 2, 3, 3, 2, 5, 3, 4, 3, 2,
                                    4, 2, 3, 4, 5, 3, 4, 2, 3, 2, 3, 4, 5, 4};
// Entry 1's STR rises at these levels.
constexpr int32_t HEROINE_STR[4] = {9, 18, 26, 35};

constexpr int32_t SIZE = 20 * 900;

constexpr int32_t gcd(int32_t a, int32_t b) { return b == 0 ? a : gcd(b, a % b); }

constexpr int32_t index(int32_t e, int32_t k, int32_t level) {
  return (e - 1) * 900 + (k - 1) * 100 + level;
}

// HP or MP gains of levels 2..from-1: the rest of the total, shared evenly,
// then varied in pairs (the sum stays exact), never below 1, and the level
// before the plateau never equal to the plateau gain.
constexpr void pool_gains(std::array<int32_t, SIZE>& t, int32_t e, int32_t k, int32_t start,
                          int32_t total, int32_t from, int32_t gain) {
  int32_t v[100] = {};
  const int32_t n = from - 2;
  const int32_t rest = total - start - (100 - from) * gain;
  for (int32_t i = 0; i < n; ++i) v[i] = rest / n;
  const int32_t seed = e * 5 + k;
  // The remainder goes one point each to levels picked with a stride that
  // visits every level once.
  int32_t stride = 1;
  for (int32_t s : {7, 5, 11, 3, 13}) {
    if (gcd(s, n) == 1) {
      stride = s;
      break;
    }
  }
  for (int32_t j = 0; j < rest % n; ++j) v[(j * stride + seed) % n] += 1;
  // Neighbouring levels trade a point now and then.
  for (int32_t j = 0; j + 1 < n; j += 2) {
    const int32_t a = (j + seed) % n, b = (j + 1 + seed) % n;
    const int32_t d = (j * 7 + seed) % 3 == 0 ? 0 : 1;
    if (v[b] - d < 1) continue;
    v[a] += d;
    v[b] -= d;
  }
  if (v[n - 1] == gain) {
    bool swapped = false;
    for (int32_t i = 0; i < n - 1 && !swapped; ++i) {
      if (v[i] != gain) {
        const int32_t x = v[i];
        v[i] = v[n - 1];
        v[n - 1] = x;
        swapped = true;
      }
    }
    if (!swapped && v[n - 1] >= 2) {
      v[n - 1] -= 1;
      v[0] += 1;
    }
  }
  for (int32_t i = 0; i < n; ++i) t[index(e, k, i + 2)] = v[i];
  for (int32_t level = from; level <= 99; ++level) t[index(e, k, level)] = gain;
}

// +1 at `count` levels spread over 2..50.
constexpr void stat_gains(std::array<int32_t, SIZE>& t, int32_t e, int32_t k, int32_t count) {
  const int32_t offset = (e * 13 + k * 7) % 49;
  for (int32_t i = 0; i < count; ++i) t[index(e, k, 2 + (i * 49 + offset) / count)] += 1;
}

constexpr std::array<int32_t, SIZE> build() {
  std::array<int32_t, SIZE> t{};
  for (int32_t e = 1; e <= 20; ++e) {
    const Profile& p = PROFILES[e <= 12 ? e : 0];
    for (int32_t k = 1; k <= 8; ++k) t[index(e, k, 1)] = p.start[k - 1];
    if (e == 1) {
      for (int32_t level = 2; level <= 29; ++level) t[index(1, 1, level)] = HEROINE_HP[level - 2];
      for (int32_t level = 30; level <= 99; ++level) t[index(1, 1, level)] = 3;
      for (int32_t level : HEROINE_STR) t[index(1, 3, level)] = 1;
    } else {
      pool_gains(t, e, 1, p.start[0], p.total[0], p.hp_from, p.hp_gain);
      stat_gains(t, e, 3, p.total[2] - p.start[2]);
    }
    pool_gains(t, e, 2, p.start[1], p.total[1], p.mp_from, p.mp_gain);
    for (int32_t k = 4; k <= 8; ++k) stat_gains(t, e, k, p.total[k - 1] - p.start[k - 1]);
    for (int32_t k = 1; k <= 9; ++k) {
      int32_t sum = 0;
      for (int32_t level = 1; level <= 99; ++level) sum += t[index(e, k, level)];
      t[index(e, k, 0)] = sum;
    }
  }
  return t;
}

constexpr std::array<int32_t, SIZE> GROWTH = build();

// The builder must reproduce every total it was given.
constexpr bool totals_match() {
  for (int32_t e = 1; e <= 20; ++e) {
    const Profile& p = PROFILES[e <= 12 ? e : 0];
    for (int32_t k = 1; k <= 8; ++k) {
      if (GROWTH[index(e, k, 0)] != p.total[k - 1]) return false;
    }
  }
  return true;
}
static_assert(totals_match(), "growth gains must add up to the totals");

}  // namespace

int32_t growth_value(int32_t e, int32_t k, int32_t level) {
  if (e < 1 || e > 20 || k < 1 || k > 9 || level < 0 || level > 99) return 0;
  return GROWTH[index(e, k, level)];
}
