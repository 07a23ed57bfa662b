// The script sections of the maps and the few idioms they are written with:
// a person who talks (and maybe wanders), a thing that is read, a tile that
// acts when stepped on, and a scene that runs by itself.
#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "core/resources.h"
#include "db/items.h"
#include "db/roster.h"
#include "events/events.h"
#include "events/story_flags.h"
#include "map_points.h"

void script_map_1();
void script_map_2();
void script_map_3();
void script_map_4();
void script_map_5();
void script_map_6();
void script_map_7();
void script_map_8();
void script_map_9();
void script_map_10();
void script_map_11();
void script_map_12();
void script_map_13();
void script_map_14();
void script_map_15();
// Maps 20, 23, 24: the old serpent's sea cave, the port town, the perished village.
void script_map_20();
void script_map_23();
void script_map_24();
// Chapter 3: the mithril mine and the ancient temple (map 10's evening is in its section).
void script_map_16();
void script_map_17();
// Maps 25-28: the old mine road, the underground town, the waterway, the sky mountain.
void script_map_25();
void script_map_26();
void script_map_27();
void script_map_28();
// Maps 18, 19 and 21: the serpent's valley, the temple town, the thieves' cave.
void script_map_18();
void script_map_19();
void script_map_21();
// Maps 33 and 35-38: the valley's bottom fort and the underground sanctum
// (entrance hall, monks' haven, crypts, the death-door).
void script_map_33();
void script_map_35();
void script_map_36();
void script_map_37();
void script_map_38();
// Chapter 5's night side: the portal's house (map 3), the summit bell
// (map 28), the night side and its depths.
void script_map_29();
void script_map_39();
// Maps 30 and 31: the mirage forest and the mirage village.
void script_map_30();
void script_map_31();
// Maps 22 and 34 in chapters 4 and 5: the sword temple and the wind shrine.
void script_map_22();
void script_map_34();

// Walking sets of the character sheet, as a slot's sprite (first cell - 1).
constexpr int32_t SPRITE_LISETTE = 1020;
constexpr int32_t SPRITE_OLD_MAN = 1210;
constexpr int32_t SPRITE_OLD_WOMAN = 1220;
constexpr int32_t SPRITE_FARMER = 1230;
constexpr int32_t SPRITE_VILLAGE_WOMAN = 1240;
constexpr int32_t SPRITE_YOUNG_MAN = 1250;
constexpr int32_t SPRITE_GIRL = 1260;
constexpr int32_t SPRITE_MERCHANT = 1270;
constexpr int32_t SPRITE_SHOP_WOMAN = 1280;
constexpr int32_t SPRITE_INNKEEPER = 1290;
constexpr int32_t SPRITE_BOY = 1310;
constexpr int32_t SPRITE_CHILD_GIRL = 1320;
constexpr int32_t SPRITE_POLKA = 1490;
constexpr int32_t SPRITE_DOG = 1510;
constexpr int32_t SPRITE_CAT = 1520;
constexpr int32_t SPRITE_ORC = 1090;
constexpr int32_t SPRITE_RABBIT = 1190;   // the white rabbit of the test room
constexpr int32_t SPRITE_TEACHER = 1180;  // the village teacher: spectacles and a shawl
// Maps 11-14: the folk of the world beyond and the cast met there.
constexpr int32_t SPRITE_GHOST = 1430;     // ghost folk of the world beyond
constexpr int32_t SPRITE_HINAGI = 1140;    // ヒナギ, the goddess who gathers misfortune
constexpr int32_t CELL_CAMPFIRE = 6015, CELL_LANTERN = 6025, CELL_RUNE_STONE = 6029;
// Walking sets of the kappa valley and the lakeside village.
constexpr int32_t SPRITE_KAPPA = 1550;
constexpr int32_t SPRITE_KAPPA_ELDER = 1150;   // old kappa, white brows, stick
constexpr int32_t SPRITE_KAPPA_CHILD = 1160;
constexpr int32_t SPRITE_DAM_KEEPER = 1770;    // the kappa who keeps the dam
constexpr int32_t SPRITE_FISHERMAN = 1780;
constexpr int32_t SPRITE_GUARD = 1330;
// Walking sets of the chapter-3 folk.
constexpr int32_t SPRITE_MOLE_FOLK = 1610;       // mole-folk of the underground town
constexpr int32_t SPRITE_SHIPWRIGHT = 1620;      // the harbour's shipwright
constexpr int32_t SPRITE_FOREMAN = 1630;         // foreman of the mithril mine
constexpr int32_t SPRITE_GOLEM = 1640;           // the temple guardian as it walks
constexpr int32_t SPRITE_PLUMED_SERPENT = 1650;  // the feathered serpent's small form
constexpr int32_t SPRITE_STORM_BIRD = 1660;      // the sky tyrant
constexpr int32_t SPRITE_BENI = 1670;            // ベニ, chief of the cave thieves
constexpr int32_t SPRITE_ORPHAN = 1680;          // an orphan of the perished village
// Maps 16 and 17 and the evening: the miners, the temple's people, the four
// kings, the guardian, and the autumn leaf spirit クレハ.
constexpr int32_t SPRITE_MINER = 1710;
constexpr int32_t SPRITE_SCHOLAR = 1580;
constexpr int32_t SPRITE_KING_FIRE = 1910, SPRITE_KING_WATER = 1920, SPRITE_KING_WIND = 1930,
                  SPRITE_KING_EARTH = 1940;
constexpr int32_t SPRITE_TEMPLE_GUARDIAN = SPRITE_GOLEM;  // the stone golem awake
constexpr int32_t SPRITE_KUREHA = 1130;
constexpr int32_t CELL_STATUE = 6013, CELL_NOTICE_BOARD = 6017;
// Chapters 4 and 5: the mirage, the sword temple, the valley fort, the wind
// shrine, the underground sanctum and the night side. The first nine draw
// from blocks the sheet adds for them (content/actors/sprites.md).
constexpr int32_t SPRITE_MONK = 1690;          // a monk of the underground sanctum
constexpr int32_t SPRITE_ABBOT = 1700;         // the sanctum's abbot
constexpr int32_t SPRITE_SMITH = 1800;         // the sanctum's smith
constexpr int32_t SPRITE_APPRENTICE = 1880;    // the smith's apprentice
constexpr int32_t SPRITE_YOUNG_YUINA = 1890;   // ユイナ as a child, in the blizzard
constexpr int32_t SPRITE_LIRA_ECHO = 1900;     // リラ's echo, a pale girl in old-fashioned dress
constexpr int32_t SPRITE_NIGHT_VETERAN = 1980; // an old knight of the night side
constexpr int32_t SPRITE_VALLEY_LORD = 1200;   // the valley's lord, a great kappa
constexpr int32_t SPRITE_BEHEMOTH = 2100;      // the behemoth of the sword temple
constexpr int32_t SPRITE_VIO = 1590;           // ヴィオ, the red minstrel
constexpr int32_t SPRITE_ZAIRA = 1450;         // ザイラ, the demon world's knight
constexpr int32_t SPRITE_YORU = 1820, SPRITE_ASA = 1830;  // the black and the white twin
constexpr int32_t SPRITE_NIGHT_FOLK = 1850;    // folk of the night side
constexpr int32_t SPRITE_WIND_ORACLE = 1860;   // the wind shrine's oracle
constexpr int32_t SPRITE_SWORDSMAN = 1870;     // the wandering swordsman
constexpr int32_t SPRITE_DEATH_LORD = 1970;    // the lord of death
// Flags the chapter-4/5 maps of other sections set, as the valley fort, the
// underground town and the sanctum wait for them.
// Maps 25-28: the mole-folk of the mine road and the underground town.
// The walking set of a roster entry 1..14.
inline int32_t sprite_of_entry(int32_t entry) { return roster[entry].field_sprite - 1; }

// Pictures of things.
constexpr int32_t CELL_CHEST_CLOSED = 6002, CELL_CHEST_OPEN = 6003;
constexpr int32_t CELL_PORTAL = 6028;

// The music of the scripts.
constexpr int32_t MUSIC_BATTLE = 9, MUSIC_BOSS = 18, MUSIC_JOINING = 19, MUSIC_COMEDY = 22;

// Battle backgrounds.
constexpr int32_t BG_STONE_ROOM = 2, BG_CAVE = 13;

// How a person is shown this frame.
enum Presence : int32_t {
  GONE = 0,     // invisible, inert, walkable
  STANDS = 1,   // stands and talks
  WANDERS = 2,  // talks and walks about while idle
};

// Places a talking person and configures her from the presence. True when
// the party has just talked to her (the caller runs the conversation);
// otherwise runs her idle walk.
bool person(int32_t slot, MapPoint at, int32_t sprite, Presence presence);
// A thing that is read (sign, shelf, bed, switch): invisible and solid.
// True when talked to.
bool thing(int32_t slot, MapPoint at);
// A tile that acts when the party steps on it while armed. True when it fires.
bool step_tile(int32_t slot, MapPoint at, bool armed);
// A scene that starts by itself while armed; the slot shows the sprite (or
// nothing) and is solid when it shows somebody. True when it runs.
bool scene(int32_t slot, MapPoint at, int32_t sprite, bool armed);

// A line of a person's, said from the moment its flag is set (0: always).
struct Line {
  int32_t flag;
  const char* text;
};

// The last row of a person's lines whose flag is set: rows run in story order.
template <std::size_t N>
const char* latest(const Line (&rows)[N]) {
  const char* text = rows[0].text;
  for (const Line& r : rows)
    if (r.flag == 0 || flag(r.flag)) text = r.text;
  return text;
}

// A keeper behind her counter: talked to across it or face to face. True
// when talked to either way.
bool counter(int32_t keeper, MapPoint keeper_at, int32_t sprite, int32_t counter_slot, MapPoint counter_at);
// The travelling witch's shop: she greets once a visit (the slot's timer),
// then opens it.
void polka_shop(int32_t slot, const char* greeting, const int32_t* goods, int32_t count);

// While ユイナ and リゼット sleep in the mirage village (66, not yet 78) a map
// entered with either of them in the party puts the story party back
// (set_story_party) before its first frame and says why once the map shows.
// Called at the top of the sections of maps 19, 22 and 31 with a slot the
// section leaves free for it.
void keep_story_party(int32_t slot);
constexpr int32_t SLOT_KEEP_STORY_PARTY = 199;

// The talking person idiom: turn to the party, the messages, turn back, end.
void say(std::initializer_list<const char*> messages);
// Messages without turning anybody, then the end of the event.
void read_out(std::initializer_list<const char*> messages);
// Messages of a longer event that goes on afterwards (no end).
void tell(std::initializer_list<const char*> messages);
// Turns the party to face a slot beside it.
void party_faces(int32_t slot);
// Grandmother's two spells for Lisette (フレア and ボルカニックノヴァ into her
// slots 16 and 17), and the flag that keeps them taught.
void teach_grandmothers_spells();
// Walks a slot along a path of directions, one step at a time.
void walk_slot(int32_t slot, std::initializer_list<int32_t> path);

// A warp tile on a named point; the destination is another named point.
inline void warp_tile(int32_t slot, MapPoint at, int32_t map, MapPoint to, int32_t out_effect,
                      int32_t in_effect, int32_t show_banner = 0, const char* banner = "") {
  warp_event(slot, at.x, at.y, SPRITE_NONE, map, to.x, to.y, out_effect, in_effect, show_banner, banner);
}
// The tile one step below a point (where the party stands after coming out
// of a door).
inline MapPoint below(MapPoint p) { return MapPoint{p.x, p.y + 1}; }
inline bool on_map(int32_t n) { return map_state.map_number == n; }
