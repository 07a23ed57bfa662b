// The northern cave: after the news an orc stands in the narrow passage
// before the hollow where the lost child hides; beaten, it flees north and
// the child comes out. Three chests lie in the side galleries.
#include "events/scripts.h"

namespace {

constexpr int32_t ORC = 1;
constexpr int32_t CHILD = 6;
constexpr int32_t CAVE_EXIT_1 = 31, CAVE_EXIT_2 = 32;
constexpr int32_t CHEST_1 = 50, CHEST_2 = 51, CHEST_3 = 52;
constexpr int32_t EMPTY_HOLLOW = 7;  // where the child hid, once she is home

constexpr int32_t MAP_WORLD = 1;
constexpr int32_t TROOP_ORC = 10;
constexpr int32_t ITEM_RED_SOMA = 1, ITEM_CHARM = 161, ITEM_LEATHER_GLOVES = 472;

void orc() {
  EventSlot& s = event_table[ORC];
  s.saved_dir = s.dir;
  face_party(ORC);
  tell({"オーク「グルル……　ここは　オレさまの　ねぐらだ！！;"
        "オーク「まよいこんだ　ちびは　かえさねえぞ！！",
        "ユイナ「その　こを　かえして。;ユイナ「……てかげんは　しない。　そちらも　どうぞ。"});
  start_battle(TROOP_ORC, BG_CAVE, MUSIC_BOSS, 1, 1);
  tell({"オーク「ひ、　ひいい！！　おぼえてろォ！！;オークは　きたへ　にげていった……"});
  set_flag(FLAG_ORC_BEATEN);
  end_event();
}

void child_comes_out() {
  wait_frames(10);
  walk_slot(CHILD, {DIR_RIGHT, DIR_DOWN});
  party_faces(CHILD);
  face_party(CHILD);
  tell({"ミナ「……おねえちゃん、　だれ？　オーク　いなく　なった？",
        "ユイナ「ユイナ。　おかあさんが　まってる。　かえろう。",
        "ミナ「ひかる　いしを　とりに　きたら;くらくて　でられなく　なって……;"
        "ミナ「こわかったよお……！！",
        "ユイナ「もう　だいじょうぶ。　……むらまで　はしれる？",
        "ミナ「うん！！　ありがとう　おねえちゃん！！;ミナは　むらへ　かけていった。"});
  set_flag(FLAG_CHILD_FOUND);
  end_event();
}

}  // namespace

void script_map_5() {
  if (!on_map(5)) return;

  if (person(ORC, M5_MONSTER, SPRITE_ORC,
             flag(FLAG_CHILD_MISSING) && !flag(FLAG_ORC_BEATEN) ? STANDS : GONE))
    orc();
  const bool child_waits = flag(FLAG_CHILD_MISSING) && !flag(FLAG_CHILD_FOUND);
  if (scene(CHILD, M5_CHILD, child_waits ? SPRITE_CHILD_GIRL : SPRITE_NONE, child_waits && flag(FLAG_ORC_BEATEN)))
    child_comes_out();

  // Quiet once the child is home: only the orc's tracks are left.
  if (flag(FLAG_CHILD_FOUND) && thing(EMPTY_HOLLOW, M5_CHILD))
    read_out({"ミナが　かくれていた　くぼみだ。;"
              "おおきな　あしあとが　いわの　すきまを;きたへ　きたへと　つづいている……",
              "オークは　きたの　こおりの　ほうへ;にげて　いったらしい。"});
  warp_tile(CAVE_EXIT_1, M5_EXIT1, MAP_WORLD, M1_NORTH_CAVE_ARRIVAL, FX_CLOSE, FX_JOIN);
  warp_tile(CAVE_EXIT_2, M5_EXIT2, MAP_WORLD, M1_NORTH_CAVE_ARRIVAL, FX_CLOSE, FX_JOIN);
  chest_event(CHEST_1, M5_CHEST1.x, M5_CHEST1.y, ITEM_RED_SOMA, CHEST_CAVE_1, CELL_CHEST_CLOSED, CELL_CHEST_OPEN,
              "あかのソーマ　を　てにいれた");
  chest_event(CHEST_2, M5_CHEST2.x, M5_CHEST2.y, ITEM_CHARM, CHEST_CAVE_2, CELL_CHEST_CLOSED, CELL_CHEST_OPEN,
              "おふだ　を　てにいれた");
  chest_event(CHEST_3, M5_CHEST3.x, M5_CHEST3.y, ITEM_LEATHER_GLOVES, CHEST_CAVE_3, CELL_CHEST_CLOSED,
              CELL_CHEST_OPEN, "レザーグローブ　を　てにいれた");
}
