// The idioms every map section is written with.
#include "events/scripts.h"
#include "stats/growth.h"

// Places and configures the slot on every pass, and returns true only while that slot's own event
// runs, so the caller can run its talk. A GONE person gets no sprite and no trigger and always
// returns false. A wanderer is moved and its timer ticked only while its event is not running.
bool person(int32_t slot, MapPoint at, int32_t sprite, Presence presence) {
  place_slot(slot, at.x, at.y);
  if (presence == GONE) {
    configure_slot(slot, SPRITE_NONE, TRIGGER_NONE, DIR_DOWN, 1, 1, 1);
    return false;
  }
  configure_slot(slot, sprite, TRIGGER_TALK, DIR_DOWN, 1, 0, 1);
  if (current_event == slot) return true;
  if (presence == WANDERS) {
    wander(slot);
    tick_timer(slot);
  }
  return false;
}

bool thing(int32_t slot, MapPoint at) {
  place_slot(slot, at.x, at.y);
  configure_slot(slot, SPRITE_NONE, TRIGGER_TALK, 0, 0, 0, 0);
  return current_event == slot;
}

// Unarmed, the tile has no trigger and returns false even if current_event still names its slot.
bool step_tile(int32_t slot, MapPoint at, bool armed) {
  place_slot(slot, at.x, at.y);
  configure_slot(slot, SPRITE_NONE, armed ? TRIGGER_TOUCH : TRIGGER_NONE, 0, 1, 1, 0);
  return current_event == slot && armed;
}

// The timer set below lets the scene's event run at most once while the timer stays nonzero.
bool scene(int32_t slot, MapPoint at, int32_t sprite, bool armed) {
  place_slot(slot, at.x, at.y);
  EventSlot& s = event_table[slot];
  // The timer marks a scene that has run during this visit.
  configure_slot(slot, sprite, armed && s.timer == 0 ? TRIGGER_AUTO : TRIGGER_NONE, DIR_DOWN, 1,
                 sprite == SPRITE_NONE ? 1 : 0, 1);
  if (current_event != slot) return false;
  // An event that reaches a disarmed or already-run scene is ended at once, so it does not hold up
  // the field.
  if (!armed || s.timer != 0) {
    end_event();
    return false;
  }
  s.timer = 1;
  return true;
}

void tell(std::initializer_list<const char*> messages) {
  for (const char* m : messages) show_message(m);
  close_message();
}

void read_out(std::initializer_list<const char*> messages) {
  tell(messages);
  end_event();
}

// A current_event outside 1 to SLOT_COUNT-1 returns without ending any event.
void say(std::initializer_list<const char*> messages) {
  const int32_t slot = current_event;
  if (slot < 1 || slot >= SLOT_COUNT) return;
  EventSlot& s = event_table[slot];
  s.saved_dir = s.dir;
  face_party(slot);
  tell(messages);
  s.dir = s.saved_dir;
  end_event();
}

// Turns the party toward the slot along the larger offset. Standing on the slot changes nothing.
void party_faces(int32_t slot) {
  const EventSlot& s = event_table[slot];
  const int32_t dx = s.x - map_state.party_x, dy = s.y - map_state.party_y;
  if (dx == 0 && dy == 0) return;
  int32_t dir;
  // Ties go to the horizontal: with dx = 2 and dy = -2, 4 >= 4 gives DIR_RIGHT.
  if (dx * dx >= dy * dy)
    dir = dx > 0 ? DIR_RIGHT : DIR_LEFT;
  else
    dir = dy > 0 ? DIR_DOWN : DIR_UP;
  move_party(0, dir);
}

void walk_slot(int32_t slot, std::initializer_list<int32_t> path) {
  for (int32_t d : path) move_slot(1, slot, d);
}

bool counter(int32_t keeper, MapPoint keeper_at, int32_t sprite, int32_t counter_slot, MapPoint counter_at) {
  const bool face = person(keeper, keeper_at, sprite, STANDS);
  const bool across = thing(counter_slot, counter_at);
  // Both calls run before the or, so the keeper and the counter are configured on every pass.
  return face || across;
}

void polka_shop(int32_t slot, const char* greeting, const int32_t* goods, int32_t count) {
  EventSlot& s = event_table[slot];
  // Only the first talk, while the timer is still 0, shows the greeting. Later talks open the shop
  // directly.
  if (s.timer == 0) {
    face_party(slot);
    tell({greeting});
    s.timer = 1;
  }
  open_magic_shop(goods, count);
  close_message();
  end_event();
}

void teach_grandmothers_spells() {
  constexpr int32_t LISETTE = 2, FLARE = 191, VOLCANIC_NOVA = 109, FIRST_SLOT = 16, SECOND_SLOT = 17;
  learn_skill(FIRST_SLOT, LISETTE, FLARE);
  learn_skill(SECOND_SLOT, LISETTE, VOLCANIC_NOVA);
  set_flag(FLAG_SPELLS_LEARNED);
}

void keep_story_party(int32_t slot) {
  bool back = false;
  // Once one of party members 1-6 is found asleep, the || stops further checks.
  for (int32_t k = 1; k <= 6; ++k) back = back || asleep_in_the_mirage(party[k]);
  if (back) set_story_party();
  place_slot(slot, 0, 0);
  EventSlot& s = event_table[slot];
  // The slot stays armed from the pass that put the party back until its
  // message has been shown (the event's end disarms it).
  const bool armed = back || s.trigger == TRIGGER_AUTO;
  configure_slot(slot, SPRITE_NONE, armed ? TRIGGER_AUTO : TRIGGER_NONE, DIR_DOWN, 1, 1, 0);
  if (current_event != slot) return;
  read_out({"ユイナは　まぼろしの　さとで　ねむっている……"});
}
