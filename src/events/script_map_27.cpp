// The underground waterway: walkways along two channels from the stair off
// the mine road, an old chest in the north-east vault (1014), and at the far
// end the wind-gate. It opens outward only: the wind throws the party out
// onto the sky mountain's basin and the gate slams behind them (59). It
// will not open again once the storms have stopped (61).
#include "events/scripts.h"

namespace {

// Slots.
constexpr int32_t WIND_GATE = 1, CHEST = 50;
constexpr int32_t ROAD_STAIR = 31;

constexpr int32_t MAP_WORLD = 1, MAP_ROAD = 25;
constexpr int32_t CELL_IRON_DOOR = 6019;
constexpr int32_t ITEM_GALE_BANGLE = 478;

void through_the_wind_gate() {
  const bool first_time = !flag(FLAG_WIND_GATE_PASSED);
  if (first_time)
    tell({"もんの　すきまから　つよい　かぜが;ふきこんで　くる……",
          "ココネ「……この　もん、;そとに　でたがってる　みたい。",
          "ユイナ「なら　あけて　あげましょう。"});
  else
    tell({"もんの　すきまから　つよい　かぜが;ふきこんで　くる……"});
  flash();
  tell({"もんが　ひらいた！！;かぜに　さらわれる……！！"});
  set_flag(FLAG_WIND_GATE_PASSED);
  warp(MAP_WORLD, M1_SKY_BASIN_LANDING.x, M1_SKY_BASIN_LANDING.y, FX_SPLIT, FX_OPEN);
  flash();
  tell({"ばたん！！;……うしろで　もんが　とじた。"});
  if (first_time)
    tell({"リゼット「あいたた……　ここ、　どこ？",
          "ユイナ「そらの　やまの　ふもと。;……もどりの　みちは　ない。;のぼるしか　ないわね。"});
  end_event();
}

}  // namespace

void script_map_27() {
  if (!on_map(27)) return;

  // The gate: walked into, it throws the party out, until the storms stop.
  place_slot(WIND_GATE, M27_WIND_GATE.x, M27_WIND_GATE.y);
  const bool gate_works = !flag(FLAG_STORM_FEATHER);
  configure_slot(WIND_GATE, CELL_IRON_DOOR, gate_works ? TRIGGER_TOUCH : TRIGGER_TALK, 0, 0, 0, 0);
  if (current_event == WIND_GATE) {
    if (gate_works) through_the_wind_gate();
    else read_out({"かぜの　もんは　しずまり　かえっている。;……もう　ひらかない。"});
  }

  chest_event(CHEST, M27_CHEST.x, M27_CHEST.y, ITEM_GALE_BANGLE, CHEST_WATERWAY, CELL_CHEST_CLOSED, CELL_CHEST_OPEN,
              "はやてのうでわ　を　てにいれた");
  warp_tile(ROAD_STAIR, M27_ROAD_STAIR, MAP_ROAD, M25_FROM_WATERWAY, FX_CLOSE, FX_OPEN);
}
