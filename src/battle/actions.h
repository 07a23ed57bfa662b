// The rules of one action on one target: blows that hit, damage and healing,
// ailments given, cured and worn off, slot states, and the log messages.
#pragma once
#include <cstdint>

// Message wordings.
constexpr int32_t WORDING_PARTY = 1;
constexpr int32_t WORDING_ENEMY = 2;

// Appends message `message` in the given wording about the current actor and
// target, after a line break when new_line is 1.
void announce(int32_t wording, int32_t message, int32_t new_line);

// Blows of the current action that hit the current target (0 = a miss).
int32_t count_hits();
// The physical part plus the magical part of one blow: the percent defence
// acts against ATK, the magical percent against the physical part just found.
int64_t physical_and_magical(int32_t kind, int64_t atk, int64_t matk, int64_t def_flat, int64_t def_pct,
                             int64_t mdef_flat, int64_t mdef_pct);
// Damage or healing of the current action on the current target (0 or more).
int32_t compute_result();
// Gives the action's ailments: mode 1 party on enemy, 2 enemy on party, 3
// party on party. Returns 1 when nothing was given.
int32_t give_ailments(int32_t mode);
// Cures the action's ailments on the target member; 1 when nothing was cured.
int32_t cure_ailments();
// Recomputes party_slot_state and enemy_slot_state; 1 when the party is wiped out.
int32_t update_slot_states();
// Ailments wearing off at the end of a turn.
void natural_recovery();
// Poison at the end of a turn: every victim drops by its max HP, not below 1.
void poison_damage();

// The member in a party slot (0 for an empty slot or a slot outside 1..6).
int32_t member_in(int32_t slot);
// Ailment counters of the current target or actor on either side.
int32_t* party_ailments(int32_t slot);
