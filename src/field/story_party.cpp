/*
 * Reads two story flags to tell whether the mirage split holds, and who sleeps.
 */
#include "field/story_party.h"

#include "field/map.h"

bool story_party_holds() { return story_flags[FLAG_MIRAGE_SLEEP] == 1 && story_flags[FLAG_MIRAGE_WAKE] != 1; }

bool asleep_in_the_mirage(int32_t entry) { return (entry == 1 || entry == 2) && story_party_holds(); }
