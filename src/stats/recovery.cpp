// Full recovery: HP and MP up to their maximum and the ailments cleared.
#include "db/roster.h"
#include "stats/stats.h"

namespace {

void recover(int32_t e) {
  RosterEntry& r = roster[e];
  const int32_t hp_max = max_hp(e), mp_max = max_mp(e);
  if (r.hp != hp_max) r.hp = r.hp + 999 > hp_max ? hp_max : r.hp + 999;
  if (r.mp != mp_max) r.mp = r.mp + 999 > mp_max ? mp_max : r.mp + 999;
  // Positions from 20 on are not ailments of the field and are kept.
  for (int32_t i = 0; i < 20; ++i)
    if (r.ailment[i] > 0) r.ailment[i] = 0;
}

}  // namespace

void full_recovery(int32_t entry) {
  if (entry == 0) {
    for (int32_t e = 0; e < ROSTER_SIZE; ++e) recover(e);
  } else if (entry > 0 && entry < ROSTER_SIZE) {
    recover(entry);
  }
}
