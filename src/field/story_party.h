// The party the story puts together for a while. In the mirage village the
// red minstrel's song puts ユイナ and リゼット to sleep (flag 66) and the six
// travel alone until the two wake (flag 78); nothing the player does in
// between (the formation screen, a save loaded, a menu) brings them back.
#pragma once
#include <cstdint>

constexpr int32_t FLAG_MIRAGE_SLEEP = 66;  // ユイナ and リゼット asleep by the mirage well; the six travel alone
constexpr int32_t FLAG_MIRAGE_WAKE = 78;   // ユイナ and リゼット have woken and joined again; the village is a meadow

// True for ユイナ (entry 1) and リゼット (entry 2) while they sleep.
bool asleep_in_the_mirage(int32_t entry);
// True while the story party holds (66 set, 78 not).
bool story_party_holds();
