#include "field/leader.h"

#include "db/roster.h"

// The walking set of the member at the head of the menu order.
int32_t leader_field_sprite() {
  const int32_t e = roster_order[1];
  return e > 0 && e < ROSTER_SIZE ? roster[e].field_sprite : 0;
}
