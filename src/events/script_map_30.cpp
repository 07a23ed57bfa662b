// The mirage forest: a violet wood in the far south where the red minstrel's
// winds keep a mist that turns travellers round. Until the mansion's counsel
// (62) the mist sends the party back out at the narrow way. At the first
// glade Kokone's bell rings: the forest itself is lying, and the bell will
// find the true path (63). From then on every false path rings the bell and
// turns the party back. A chest lies in a nook past the mirror pool. In the
// clearing at the top the mirage gate opens (64) onto the mirage village;
// once the song has ended (78) it leads to the meadow that is left.
#include "events/scripts.h"

namespace {

// Slots.
constexpr int32_t MIST = 1, BELL = 2, FIRST_FALSE_PATH = 3, FALSE_PATHS = 5;
constexpr int32_t OLD_STONE = 8, CHEST = 9, GATE = 10;
constexpr int32_t EXIT_1 = 31, EXIT_2 = 32, EXIT_3 = 33;

constexpr int32_t MAP_WORLD = 1, MAP_MIRAGE_VILLAGE = 31;
// The mansion's counsel that points to the mirage (its scene is on map 10).
constexpr int32_t ITEM_GHOST_FAN = 248;
constexpr const char* VILLAGE_BANNER = ";　　　　　　　　　　　まぼろしのさと";

// The party steps back the way it came.
void step_back() {
  const int32_t back = map_state.facing == DIR_UP     ? DIR_DOWN
                       : map_state.facing == DIR_DOWN ? DIR_UP
                       : map_state.facing == DIR_LEFT ? DIR_RIGHT
                                                      : DIR_LEFT;
  move_party(1, back);
}

void mist() {
  tell({"しろい　きりが　たちこめて　いる……;すすんだ　はずが、　きがつくと;もとの　ばしょに　もどって　いる。",
        "ユイナ「……まどわしの　きり。;てがかりも　なしに　はいる　ところ;では　なさそうね。"});
  step_back();
  end_event();
}

// Kokone's bell rings at the first glade: the forest is lying.
void bell_finds_the_path() {
  tell({"（リン……）",
        "ココネ「……まって　ください。;すずが　なってます。",
        "ミズハ「えっ？　でも　いま　だれも;うそ　ついて　ないよ！？",
        "ココネ「ひとじゃ　ありません。;……この　もりが　うそを　ついてるんです。",
        "ココネ「みちの　いくつかは　まぼろし。;ふみこむと　もとの　ばしょへ;もどされて　しまいます。",
        "リゼット「もりが　うそを　つくの！？;まって　まって！　メモさせて！！",
        "ユイナ「なら　あなたの　すずが　みちしるべね。;ココネ、　さきを　おねがい。",
        "ココネ「……はい。;すずが　なったら、　そっちは　うそ　です。"});
  set_flag(FLAG_MIRAGE_PATH_FOUND);
  end_event();
}

void false_path() {
  tell({"（リン……）;ココネ「……そっちは　うそ。"});
  step_back();
  end_event();
}

void old_stone() {
  read_out({"こけむした　いしぶみだ。;『みなみの　はまの　むら;ここに　ねむる』",
            "……そのさきは　こけに　おおわれて;よめない。"});
}

// The mirage gate opens the first time the party steps into it.
void gate_opens() {
  tell({"きりの　おくで　くうきが;みずのように　ゆらめいている……",
        "ココネ「（すず、　なりません）;……この　さきに　あるのは;ほんとうの　なにか　です。",
        "シオン「あらあら、　うたが　きこえますわ。;……とても　さみしい　うた。",
        "ユイナ「まぼろしの　もんね。;……いきましょう。"});
  flash();
  set_flag(FLAG_MIRAGE_GATE_OPEN);
  warp(MAP_MIRAGE_VILLAGE, M31_ENTRY.x, M31_ENTRY.y, FX_CLOSE, FX_OPEN);
  show_message(VILLAGE_BANNER);
  close_message();
  end_event();
}

// The gate: a shimmer in the clearing. Before it has opened it is stepped
// into once the bell has found the way; afterwards it is a plain way
// through, to the village or, once the song has ended, to the meadow.
void gate() {
  if (!flag(FLAG_MIRAGE_GATE_OPEN)) {
    place_slot(GATE, M30_GATE.x, M30_GATE.y);
    const bool armed = flag(FLAG_MIRAGE_PATH_FOUND);
    configure_slot(GATE, CELL_PORTAL, armed ? TRIGGER_TOUCH : TRIGGER_NONE, DIR_DOWN, 1, 1, 0);
    if (current_event == GATE && armed) gate_opens();
    return;
  }
  if (flag(FLAG_MIRAGE_WAKE))
    warp_event(GATE, M30_GATE.x, M30_GATE.y, CELL_PORTAL, MAP_MIRAGE_VILLAGE, M31_MEADOW_ENTRY.x, M31_MEADOW_ENTRY.y,
               FX_CLOSE, FX_OPEN, 0, "");
  else
    warp_event(GATE, M30_GATE.x, M30_GATE.y, CELL_PORTAL, MAP_MIRAGE_VILLAGE, M31_ENTRY.x, M31_ENTRY.y, FX_CLOSE,
               FX_OPEN, 1, VILLAGE_BANNER);
}

}  // namespace

void script_map_30() {
  if (!on_map(30)) return;

  if (step_tile(MIST, M30_MIST, !flag(FLAG_MIRAGE_COUNSEL))) mist();
  if (step_tile(BELL, M30_BELL, flag(FLAG_MIRAGE_COUNSEL) && !flag(FLAG_MIRAGE_PATH_FOUND)))
    bell_finds_the_path();
  const MapPoint false_paths[FALSE_PATHS] = {M30_FALSE1, M30_FALSE2, M30_FALSE3, M30_FALSE4, M30_FALSE5};
  for (int32_t i = 0; i < FALSE_PATHS; ++i)
    if (step_tile(FIRST_FALSE_PATH + i, false_paths[i], flag(FLAG_MIRAGE_PATH_FOUND))) false_path();
  if (thing(OLD_STONE, M30_OLD_STONE)) old_stone();
  chest_event(CHEST, M30_CHEST.x, M30_CHEST.y, ITEM_GHOST_FAN, CHEST_MIRAGE_FOREST, CELL_CHEST_CLOSED,
              CELL_CHEST_OPEN, "ゆうれいのおうぎ　を　てにいれた");
  gate();

  warp_tile(EXIT_1, M30_EXIT1, MAP_WORLD, M1_MIRAGE_FOREST_ARRIVAL, FX_CLOSE, FX_JOIN);
  warp_tile(EXIT_2, M30_EXIT2, MAP_WORLD, M1_MIRAGE_FOREST_ARRIVAL, FX_CLOSE, FX_JOIN);
  warp_tile(EXIT_3, M30_EXIT3, MAP_WORLD, M1_MIRAGE_FOREST_ARRIVAL, FX_CLOSE, FX_JOIN);
}
