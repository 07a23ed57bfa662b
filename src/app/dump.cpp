// The dump of the whole game: the shell's own fields, then each subsystem's.
#include "app/dump.h"

#include "battle/battle.h"
#include "core/frame.h"
#include "core/resources.h"
#include "db/db.h"
#include "events/events.h"
#include "field/field.h"
#include "menu/menu.h"

namespace {

void dump_scene(DumpSink& sink) {
  sink.add_int("scene", scene_no);
  sink.add_int("fill", fill_screen);
  sink.add_int("battle", in_battle);
  sink.add_int("music", bgm_track);
}

// One row per subsystem that holds state, in the order the fields print.
const DumpFields DUMP_SOURCES[] = {dump_scene, dump_db, dump_field, dump_events, dump_menu, dump_battle};

}  // namespace

void dump_collect(DumpSink& sink) {
  sink.count = 0;
  for (DumpFields f : DUMP_SOURCES) f(sink);
}
