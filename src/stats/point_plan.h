// How the tools spend a member's points as a player would: the replay
// tool's join and raise lines and the fight tool level members through it.
// The game itself never calls it; players spend their points in the menus.
#pragma once
#include <cstdint>

struct PointPlan {
  int32_t stats[8];  // statistics (STAT_*) the status points go to, in turn
  int32_t count;     // 1..8 statistics in the turn
  int32_t favour;    // skill that takes the skill points first (up to level 10); 0 = none
};

// Casters (entries 2, 6, 10, 11, 12) put their points into INT, INT, DEX;
// everyone else into STR, VIT, DEX. No skill is favoured.
PointPlan default_point_plan(int32_t entry);

// Spends every status point of roster entry 1..19 round the plan's
// statistics, then the skill points: the favoured skill first (when she has
// it), then round the first eight learned skills that do something in battle
// (a power or an ailment), none beyond level 10. Points that find no skill
// stay unspent. A plan with no statistics spends no status points.
void spend_points(int32_t entry, const PointPlan& plan);
