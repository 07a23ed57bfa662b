// The first cell of the walking set of the member who leads the party.
#pragma once
#include <cstdint>

int32_t leader_field_sprite();
