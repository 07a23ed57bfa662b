// Victory, experience and level-ups, and defeat.
#include "battle/actions.h"
#include "battle/battle.h"
#include "battle/internal.h"
#include "core/resources.h"
#include "db/items.h"
#include "db/roster.h"
#include "stats/growth.h"

namespace {

int32_t reward_slot;      // party slot receiving experience, 1..6
int32_t reward_frames;    // frames the slot's display lasts

}  // namespace

// The music, the announcement and the money run only while state_frames is 0, so spoils_money is
// added once.
int32_t state_victory() {
  if (state_frames == 0) {
    play_music(MUSIC_VICTORY);
    announce(WORDING_PARTY, 8, 0);
    money += spoils_money;
  }
  // After 120 frames the log is cleared and experience starts from slot 1 in the same frame.
  if (++state_frames < 120) return STATE_STAY;
  log_clear();
  set_battle_state(BS_EXPERIENCE);
  reward_slot = 1;
  return STATE_NEXT;
}

int32_t state_experience() {
  if (reward_slot <= 6) {
    if (state_frames == 0) {
      reward_frames = 1;
      const int32_t e = member_in(reward_slot);
      // An empty slot, or one whose party_slot_state is above 1, gets no experience and passes
      // after one frame.
      if (e && party_slot_state[reward_slot] <= 1) {
        int32_t taught = 0;
        if (gain_experience(e, spoils_exp, &taught) == 1) {
          // These set who announce names, so message 14 names this member as its target.
          target = reward_slot;
          actor_side = 1;
          actor = reward_slot;
          party_target_side[reward_slot] = 1;
          // A second member's level-up starts its own line.
          announce(WORDING_PARTY, 14, log_line > 1 || log_pos > 0 ? 1 : 0);
          if (taught) announce(WORDING_PARTY, 21, 1);
          // A level-up holds the slot's display for 30 frames instead of 1.
          reward_frames = 30;
        }
      }
    }
    if (++state_frames < reward_frames) return STATE_STAY;
    // The next slot follows on the next frame.
    ++reward_slot;
    state_frames = 0;
    return STATE_STAY;
  }
  // This point is reached once every slot from 1 to 6 has been passed.
  log_clear();
  set_battle_result(1);
  return STATE_STAY;
}

int32_t state_defeat() {
  if (state_frames == 0) {
    play_music(MUSIC_DEFEAT);
    announce(WORDING_PARTY, 7, 0);
  }
  // Defeat holds for 240 frames before the result is set to -1.
  if (++state_frames < 240) return STATE_STAY;
  log_clear();
  set_battle_result(-1);
  return STATE_STAY;
}
