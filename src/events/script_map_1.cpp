// The world map: the entrances of the home valley's places, each with the
// banner of its name.
#include "events/scripts.h"

namespace {

constexpr int32_t HOUSE_ENTRANCE = 1, VILLAGE_ENTRANCE = 2, CAVE_ENTRANCE = 3;
constexpr int32_t MAP_HOUSE = 3, MAP_VILLAGE = 4, MAP_VILLAGE_FALLEN = 14, MAP_CAVE = 5;
// The road to the world beyond, the bamboo forest and the south bridge.
constexpr int32_t UNDERWORLD_ROAD_ENTRANCE = 111, BAMBOO_FOREST_ENTRANCE = 113, SOUTH_BRIDGE_THORNS = 114;
constexpr int32_t MAP_UNDERWORLD_ROAD = 11, MAP_BAMBOO_FOREST = 13;

// A guard tile on a road: its message, then the party steps back the way
// it came.
void turned_back(const char* text) {
  tell({text});
  const int32_t back = map_state.facing == DIR_UP     ? DIR_DOWN
                       : map_state.facing == DIR_DOWN ? DIR_UP
                       : map_state.facing == DIR_LEFT ? DIR_RIGHT
                                                      : DIR_LEFT;
  move_party(1, back);
  end_event();
}

// Black thorns close the south bridge until Homura burns them.
void south_bridge_thorns() { turned_back("くろい　いばらが　はしを　ふさいでいる……"); }

// The kappa valley, the great rock cave's two mouths and the lakeside village.
constexpr int32_t KAPPA_VALLEY_ENTRANCE = 4, ROCK_CAVE_WEST_ENTRANCE = 5, ROCK_CAVE_EAST_ENTRANCE = 6,
                  LAKE_VILLAGE_ENTRANCE = 7;
constexpr int32_t MAP_KAPPA_VALLEY = 6, MAP_ROCK_CAVE = 7, MAP_LAKE_VILLAGE = 8;

// The feathered serpent's gale holds the pass into the temple town's basin
// until the serpent is calmed.
void serpent_gale() { turned_back("すさまじい　かぜで　すすめない！！"); }

// The demon-gate island and the sea round it.
bool near_demon_gate_island(int32_t x, int32_t y) {
  return x >= M1_DEMON_GATE.x - 26 && x <= M1_DEMON_GATE.x + 20 && y >= M1_DEMON_GATE.y - 17 &&
         y <= M1_DEMON_GATE.y + 20;
}

// On foot on the island, with the flying ship parked elsewhere and no ship
// of its own at its shore.
bool stranded_on_demon_gate_island() {
  const MapState& m = map_state;
  if (m.airship_state != 1 || m.ship_state == 2) return false;
  if (!near_demon_gate_island(m.party_x, m.party_y)) return false;
  if (near_demon_gate_island(m.airship_x, m.airship_y)) return false;
  return !(m.ship_state == 1 && near_demon_gate_island(m.ship_x, m.ship_y));
}

}  // namespace

void script_map_1() {
  if (!on_map(1)) return;
  warp_tile(HOUSE_ENTRANCE, M1_HOUSE, MAP_HOUSE, M3_GUARD, FX_SPLIT, FX_OPEN, 1,
            ";　　　　　　　　　　　リゼットのいえ");
  warp_tile(VILLAGE_ENTRANCE, M1_SOUTH_VILLAGE, flag(FLAG_VILLAGE_CHANGED) ? MAP_VILLAGE_FALLEN : MAP_VILLAGE,
            flag(FLAG_VILLAGE_CHANGED) ? M14_ENTRY : M4_ENTRY,
            FX_SPLIT, FX_OPEN, 1, ";　　　　　　　　　　　　みなみのむら");
  warp_tile(CAVE_ENTRANCE, M1_NORTH_CAVE, MAP_CAVE, M5_ENTRY, FX_SPLIT, FX_OPEN, 1,
            ";　　　　　　　　　　　きたのどうくつ");

  // Maps 9 and 10: the north mountain and the moon-viewing mansion.
  {
    constexpr int32_t MOUNTAIN_ENTRANCE = 9, MANSION_ENTRANCE = 10;
    constexpr int32_t MAP_MOUNTAIN = 9, MAP_MANSION = 10;
    warp_tile(MOUNTAIN_ENTRANCE, M1_NORTH_MOUNTAIN, MAP_MOUNTAIN, M9_ENTRY, FX_SPLIT, FX_OPEN, 1,
              ";　　　　　　　　　　　　きたのやま");
    warp_tile(MANSION_ENTRANCE, M1_MANSION, MAP_MANSION, M10_ENTRY, FX_SPLIT, FX_OPEN, 1,
              ";　　　　　　　　　　　　つきみやかた");
  }
  // Maps 11 and 13, and the south bridge below the lake village.
  warp_tile(UNDERWORLD_ROAD_ENTRANCE, M1_UNDERWORLD_ROAD, MAP_UNDERWORLD_ROAD, M11_ENTRY, FX_SPLIT, FX_OPEN, 1,
            ";　　　　　　　　　　　めいかいへのみち");
  warp_tile(BAMBOO_FOREST_ENTRANCE, M1_BAMBOO_FOREST, MAP_BAMBOO_FOREST, M13_ENTRY, FX_SPLIT, FX_OPEN, 1,
            ";　　　　　　　　　　　　ささのもり");
  if (step_tile(SOUTH_BRIDGE_THORNS, M1_SOUTH_BRIDGE, !flag(FLAG_HOMURA_JOINED))) south_bridge_thorns();
  // The kappa valley, the great rock cave (west mouth in the home valley,
  // east mouth beyond the ridge) and the lakeside village.
  warp_tile(KAPPA_VALLEY_ENTRANCE, M1_KAPPA_VALLEY, MAP_KAPPA_VALLEY, M6_ENTRY, FX_SPLIT, FX_OPEN, 1,
            ";　　　　　　　　　　　　かっぱのたに");
  warp_tile(ROCK_CAVE_WEST_ENTRANCE, M1_ROCK_CAVE_WEST, MAP_ROCK_CAVE, M7_WEST_ENTRY, FX_SPLIT, FX_OPEN, 1,
            ";　　　　　　　　　　おおいわのどうくつ");
  warp_tile(ROCK_CAVE_EAST_ENTRANCE, M1_ROCK_CAVE_EAST, MAP_ROCK_CAVE, M7_EAST_ENTRY, FX_SPLIT, FX_OPEN, 1,
            ";　　　　　　　　　　おおいわのどうくつ");
  warp_tile(LAKE_VILLAGE_ENTRANCE, M1_LAKE_VILLAGE, MAP_LAKE_VILLAGE, M8_ENTRY, FX_SPLIT, FX_OPEN, 1,
            ";　　　　　　　　　　　　こはんのむら");

  // Chapter 3 on the world map: the serpent's gale on the pass into the
  // temple town's basin (slot 115; slots 116-118 and 120-126 are kept for
  // the world's chapter-3 events).
  {
    constexpr int32_t SERPENT_GALE_SLOT = 115;
    if (step_tile(SERPENT_GALE_SLOT, M1_SERPENT_GALE, !flag(FLAG_GALE_STILLED))) serpent_gale();
  }
  // Maps 20, 23 and 24, reached by sea: the old serpent's cave, the port
  // town and the perished village.
  {
    constexpr int32_t SERPENT_CAVE_ENTRANCE = 20, PORT_TOWN_ENTRANCE = 23, RUINED_VILLAGE_ENTRANCE = 24;
    constexpr int32_t MAP_SERPENT_CAVE = 20, MAP_PORT_TOWN = 23, MAP_RUINED_VILLAGE = 24;
    warp_tile(SERPENT_CAVE_ENTRANCE, M1_JORMUNGAND_CAVE, MAP_SERPENT_CAVE, M20_ENTRY, FX_SPLIT, FX_OPEN, 1,
              ";　　　　　　　　　ヨルムンガンドのどうくつ");
    warp_tile(PORT_TOWN_ENTRANCE, M1_PORT_TOWN, MAP_PORT_TOWN, M23_ENTRY, FX_SPLIT, FX_OPEN, 1,
              ";　　　　　　　　　　　　みなとのまち");
    warp_tile(RUINED_VILLAGE_ENTRANCE, M1_RUINED_VILLAGE, MAP_RUINED_VILLAGE, M24_ENTRY, FX_SPLIT, FX_OPEN, 1,
              ";　　　　　　　　　　　　ほろんだむら");
  }
  // Chapter 3: the mithril mine in the hills north-east of the mansion and
  // the ancient temple in the south.
  {
    constexpr int32_t MINE_ENTRANCE = 16, TEMPLE_ENTRANCE = 17;
    constexpr int32_t MAP_MINE = 16, MAP_TEMPLE = 17;
    warp_tile(MINE_ENTRANCE, M1_MITHRIL_MINE, MAP_MINE, M16_ENTRY, FX_SPLIT, FX_OPEN, 1,
              ";　　　　　　　　　　　ミスリルこうざん");
    warp_tile(TEMPLE_ENTRANCE, M1_ANCIENT_TEMPLE, MAP_TEMPLE, M17_ENTRY, FX_SPLIT, FX_OPEN, 1,
              ";　　　　　　　　　　　こだいしんでん");
  }
  // Maps 25-28: the old mine road down to the underground town, the sky
  // mountain in its basin, and the waterway's wind-gate, which opens only
  // from inside: walked into from the basin it sends the party back.
  {
    constexpr int32_t UNDERGROUND_ROAD_ENTRANCE = 25, SKY_MOUNTAIN_ENTRANCE = 28, WIND_GATE_OUTSIDE = 127;
    constexpr int32_t MAP_UNDERGROUND_ROAD = 25, MAP_SKY_MOUNTAIN = 28;
    warp_tile(UNDERGROUND_ROAD_ENTRANCE, M1_UNDERGROUND_ROAD, MAP_UNDERGROUND_ROAD, M25_ENTRY, FX_SPLIT, FX_OPEN, 1,
              ";　　　　　　　　　　　　ちていのみち");
    warp_tile(SKY_MOUNTAIN_ENTRANCE, M1_SKY_MOUNTAIN, MAP_SKY_MOUNTAIN, M28_ENTRY, FX_SPLIT, FX_OPEN, 1,
              ";　　　　　　　　　　　スカイマウンテン");
    if (step_tile(WIND_GATE_OUTSIDE, M1_UNDERGROUND_EXIT, true)) {
      tell({"いわの　とびらが　かたく　とじている。;……うちがわからしか　ひらかない　ようだ。"});
      const int32_t back = map_state.facing == DIR_UP     ? DIR_DOWN
                           : map_state.facing == DIR_DOWN ? DIR_UP
                           : map_state.facing == DIR_LEFT ? DIR_RIGHT
                                                          : DIR_LEFT;
      move_party(1, back);
      end_event();
    }
  }
  // Chapter 3's south: the feathered serpent's valley, the temple town (its
  // gate and its harbour) and the thieves' cave.
  {
    constexpr int32_t QUETZAL_VALLEY_ENTRANCE = 18, TEMPLE_TOWN_ENTRANCE = 19, THIEVES_CAVE_ENTRANCE = 21,
                      TEMPLE_HARBOUR_ENTRANCE = 119;
    constexpr int32_t MAP_QUETZAL_VALLEY = 18, MAP_TEMPLE_TOWN = 19, MAP_THIEVES_CAVE = 21;
    warp_tile(QUETZAL_VALLEY_ENTRANCE, M1_QUETZAL_VALLEY, MAP_QUETZAL_VALLEY, M18_ENTRY, FX_SPLIT, FX_OPEN, 1,
              ";　　　　　　　　　ケツァルコアトルのたに");
    warp_tile(TEMPLE_TOWN_ENTRANCE, M1_TEMPLE_TOWN, MAP_TEMPLE_TOWN, M19_ENTRY, FX_SPLIT, FX_OPEN, 1,
              ";　　　　　　　　　　　　セレスのまち");
    warp_tile(TEMPLE_HARBOUR_ENTRANCE, M1_TEMPLE_HARBOUR, MAP_TEMPLE_TOWN, M19_PIER_ARRIVAL, FX_SPLIT, FX_OPEN, 1,
              ";　　　　　　　　　　　　セレスのまち");
    warp_tile(THIEVES_CAVE_ENTRANCE, M1_THIEVES_CAVE, MAP_THIEVES_CAVE, M21_ENTRY, FX_SPLIT, FX_OPEN, 1,
              ";　　　　　　　　　　とうぞくのどうくつ");
  }

  // Chapters 4 and 5 on the world map (slots 128-140). Map 39's one-way exit
  // leaves the party on the demon-gate island, which only the ship reaches and
  // which the whirlpool may have taken the ship from: when the party stands
  // there with neither vehicle on the island, the flying ship comes down
  // beside it.
  {
    constexpr int32_t FLYING_SHIP_COMES = 128;
    if (scene(FLYING_SHIP_COMES, M1_DEMON_GATE, SPRITE_NONE, stranded_on_demon_gate_island())) {
      tell({"ひこうせんが　そらから　おりてきた！！;あらしの　はねが　なかまを　さがしあてた　らしい。"});
      map_state.airship_state = 1;
      map_state.airship_x = M1_DEMON_GATE_LANDING.x;
      map_state.airship_y = M1_DEMON_GATE_LANDING.y;
      end_event();
    }
  }
  // Chapter 5 (ch29): the black whirlpool by the demon-gate island, slot 101.
  // While the moon-path is open and the twins are not yet calmed it turns at
  // sea; sailed onto, it swallows the ship and casts the party up in the
  // night side's landing hollow. On foot or in the flying ship nothing
  // happens (the whirlpool is on the sea; the flying ship passes over).
  {
    constexpr int32_t WHIRLPOOL_SLOT = 101, MAP_NIGHT_SIDE = 29;
    const bool turning = flag(FLAG_MOON_PATH) && !flag(FLAG_TWINS_CALMED);
    const bool aboard = map_state.ship_state == 2 && map_state.airship_state != 2;
    place_slot(WHIRLPOOL_SLOT, M1_WHIRLPOOL.x, M1_WHIRLPOOL.y);
    configure_slot(WHIRLPOOL_SLOT, turning ? CELL_PORTAL : SPRITE_NONE,
                   turning && aboard ? TRIGGER_TOUCH : TRIGGER_NONE, 0, 0, 1, 0);
    if (current_event == WHIRLPOOL_SLOT) {
      if (turning && aboard) {
        set_event_music(0, 0);
        play_se(SE_BATTLE_BEAT);
        wait_frames(4);
        flash();
        play_se(SE_BATTLE_BEAT);
        tell({"ふねが　くろい　うずに　のまれていく！！"});
        map_state.ship_state = 0;
        warp(MAP_NIGHT_SIDE, M29_LANDING.x, M29_LANDING.y, FX_CLOSE, FX_OPEN);
      }
      end_event();
    }
  }
  // Map 30: the mirage forest in the far south, reached on foot.
  {
    constexpr int32_t MIRAGE_FOREST_ENTRANCE = 30;
    constexpr int32_t MAP_MIRAGE_FOREST = 30;
    warp_tile(MIRAGE_FOREST_ENTRANCE, M1_MIRAGE_FOREST, MAP_MIRAGE_FOREST, M30_ENTRY, FX_SPLIT, FX_OPEN, 1,
              ";　　　　　　　　　　　しんきろうのもり");
  }
  // Chapters 4 and 5: the sword temple on its ring of cliffs and the wind
  // shrine on its crag in the west, both reached only by the flying ship
  // (its warp tiles lie inert while it is in the air: land beside them).
  {
    constexpr int32_t SWORD_TEMPLE_ENTRANCE = 22, WIND_SHRINE_ENTRANCE = 34;
    constexpr int32_t MAP_SWORD_TEMPLE = 22, MAP_WIND_SHRINE = 34;
    warp_tile(SWORD_TEMPLE_ENTRANCE, M1_EXCALIBUR_SHRINE, MAP_SWORD_TEMPLE, M22_ENTRY, FX_SPLIT, FX_OPEN, 1,
              ";　　　　　　　　　エクスカリバーのしんでん");
    warp_tile(WIND_SHRINE_ENTRANCE, M1_WIND_SHRINE, MAP_WIND_SHRINE, M34_ENTRY, FX_SPLIT, FX_OPEN, 1,
              ";　　　　　　　　　　　　かぜのほこら");
  }
}
