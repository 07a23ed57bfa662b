// The story flags of the opening and of the places it touches, by the
// order in which the story sets them, and the chests' flags. Each name says
// what has happened once the flag is 1.
#pragma once
#include <cstdint>

#include "field/map.h"
#include "field/story_party.h"

// Map 3, the first house.
constexpr int32_t FLAG_FIRST_STEP = 1;          // the wake-up scene has begun
constexpr int32_t FLAG_WOKE_UP = 2;             // the heroine has woken up; the scene no longer runs
constexpr int32_t FLAG_MET_POLKA = 3;           // the magic-shop keeper has introduced herself; her shop is open
constexpr int32_t FLAG_TALKED_TO_LISETTE = 4;   // Lisette has spoken downstairs; the door guard lifts
constexpr int32_t FLAG_TEACHER_TALKED = 5;      // the teacher has spoken; the worried villager comes in
constexpr int32_t FLAG_CHILD_MISSING = 6;       // the missing child was reported; monster and child in the cave
constexpr int32_t FLAG_ORC_BEATEN = 7;          // the orc of the northern cave is beaten
constexpr int32_t FLAG_TEACHER_THANKS = 8;      // the teacher has thanked the heroine; Lisette can join
constexpr int32_t FLAG_LISETTE_JOINED = 9;      // Lisette (entry 2) has joined
constexpr int32_t FLAG_CHILD_FOUND = 10;        // the child is safe and goes home to the village
constexpr int32_t FLAG_ROCK_BLASTED = 12;       // the great rock is blasted; the valley's east mouth is open
constexpr int32_t FLAG_MET_THE_HOST = 14;       // the audience with the mansion's host
constexpr int32_t FLAG_THORN_COUNSEL = 22;      // the host's counsel: read the tear at home (black riders seen)
constexpr int32_t FLAG_VILLAGE_CHANGED = 24;    // the southern village has fallen; its tile leads to map 14
// Maps 11-14: the world beyond, the bamboo forest and the fallen village.
constexpr int32_t FLAG_FIRE_RING_MET = 21;      // Homura's ring of fire has turned the party back from the inner bamboo forest
constexpr int32_t FLAG_TEAR_READ = 25;          // the teacher's account in the fallen village; the tear read as cut from above; the spirit gate opens
constexpr int32_t FLAG_FERRYMAN_FREED = 26;     // the ferryman of the world beyond is out of his black chains (troop 26)
constexpr int32_t FLAG_SHION_JOINED = 27;       // Shion has relit the ferry lantern, the dead have crossed, she has joined; the fire ring lifts
constexpr int32_t FLAG_HOMURA_JOINED = 28;      // the bamboo demon is beaten (troop 1001) and Homura has joined; the south bridge's thorns are burned
constexpr int32_t FLAG_MOON_PATH = 91;          // the host has opened the moon-path: a portal in the study
constexpr int32_t FLAG_SPELLS_LEARNED = 102;    // Lisette has learned the two spells of grandmother's page

// Maps 10 and 9, the moon-viewing mansion and the north mountain.
constexpr int32_t FLAG_GATE_TEST_WON = 13;      // the gatekeeper Karin is beaten at the mansion's gate; she lets them in
constexpr int32_t FLAG_KARIN_JOINED = 15;       // Karin (entry 5) has joined; the gate has no keeper
constexpr int32_t FLAG_SETSUNA_JOINED = 16;     // Setsuna (entry 7) has joined; the guest bed is theirs
constexpr int32_t FLAG_FIRST_DREAM = 17;        // the first night in the guest bed: the dream of the woman of light
constexpr int32_t FLAG_MOON_PASS = 18;          // the host has given the moon pass; the mountain's watchman lets them climb
constexpr int32_t FLAG_MOUNTAIN_LORD_CALMED = 19;  // the mountain's lord (troop 25) is beaten and gone into its lair
constexpr int32_t FLAG_AMANE_JOINED = 20;       // Amane (entry 4) has joined at the dark stair
// Maps 6, 7 and 8: the kappa valley, the great rock cave, the lakeside village.
constexpr int32_t FLAG_MIZUHA_JOINED = 11;      // Mizuha (entry 3) has joined; the great rock can be blasted
constexpr int32_t FLAG_THORN_WALL = 23;         // black thorns shut the rock cave's west mouth; the wounded villager carried east
constexpr int32_t CHEST_ROCK_CAVE = 1007;       // great rock cave: マント
// Map 1, the world map in chapter 3 (the flags are set on their own maps).
constexpr int32_t FLAG_GALE_STILLED = 43;       // the feathered serpent stills its gale: the road to the temple town opens

// Maps 16, 17 and 10's evening: the mithril mine, the ancient temple and the
// evening of wishes at the mansion.
constexpr int32_t FLAG_KINGS_POSED = 29;        // the four "kings" have posed at the temple's inner door
constexpr int32_t FLAG_KINGS_BEATEN = 30;       // the four kings are beaten (troop 1002) and fled; the guardian stirs
constexpr int32_t FLAG_GUARDIAN_BEATEN = 31;    // the temple's guardian is beaten (troop 1003); the mural hall is open
constexpr int32_t FLAG_ORACLE_READ = 32;        // the murals seen and the oracle stone has named the moon's house
constexpr int32_t FLAG_EVENING_BEGUN = 33;      // the host's moon-viewing evening: the six about the mansion, the gate shut
constexpr int32_t FLAG_EVENING_MIZUHA = 34;     // Yuina has talked with Mizuha at the hall clock this evening
constexpr int32_t FLAG_EVENING_AMANE = 35;      // ... with Amane on the north balcony
constexpr int32_t FLAG_EVENING_KARIN = 36;      // ... with Karin in the kitchen
constexpr int32_t FLAG_EVENING_SHION = 37;      // ... with Shion by the pond
constexpr int32_t FLAG_EVENING_SETSUNA = 38;    // ... with Setsuna setting the host's cup
constexpr int32_t FLAG_EVENING_HOMURA = 39;     // ... with Homura at the brazier
constexpr int32_t FLAG_TO_THE_TERRACE = 40;     // the host, thanked by all six, has taken them to the moon terrace
constexpr int32_t FLAG_EVENING_ENDED = 41;      // the terrace scene: sent south to the temple town; the gate is open
constexpr int32_t FLAG_DEEP_GALLERY_OPENED = 108;  // the foreman has opened the mine's deep gallery (a later chapter's beat)
constexpr int32_t CHEST_MINE_1 = 1010;          // mithril mine, deep gallery: ミスリルソード
constexpr int32_t CHEST_MINE_2 = 1011;          // mithril mine, deep gallery: ミスリルこて
constexpr int32_t CHEST_TEMPLE = 1012;          // ancient temple: まもりのおまもり
// The evening's count of the six talks (story_values).
constexpr int32_t VALUE_EVENING_TALKS = 2;

// Maps 25-28: the old mine road, the underground town, the waterway and the sky mountain.
constexpr int32_t FLAG_TOWN_ROAD_OPEN = 56;     // the mole-folk guards at the fork of the mine road have opened the way to the underground town
constexpr int32_t FLAG_KOKONE_JOINED = 57;      // Kokone (entry 10) has joined at the town's vent; the townsfolk speak of her
constexpr int32_t FLAG_PASSAGE_KEY = 58;        // the elder has given the waterway's key: calm the sky tyrant; the bars at the fork are open
constexpr int32_t FLAG_WIND_GATE_PASSED = 59;   // the wind-gate at the end of the waterway has blown open and shut behind the party in the sky basin
constexpr int32_t FLAG_SKY_TYRANT_FREED = 60;   // the sky tyrant (troop 1005) is beaten and free of the minstrel's song
constexpr int32_t FLAG_STORM_FEATHER = 61;      // the sky tyrant has given the storm-feather and carried the party below the mansion
constexpr int32_t CHEST_WATERWAY = 1014;        // underground waterway: はやてのうでわ

// Maps 18, 19 and 21: the feathered serpent's valley, the temple town and
// the thieves' cave.
constexpr int32_t FLAG_SERPENT_BEATEN = 42;     // the feathered serpent, maddened by a song, is beaten (troop 1004)
constexpr int32_t FLAG_SERPENT_CALMED = 43;     // the serpent has stilled its gale: the minstrel went to the sea town; the southern road opens
constexpr int32_t FLAG_TOWN_ASLEEP = 44;        // the party has come into the temple town asleep mid-step; the minstrel sings in the square
constexpr int32_t FLAG_MINSTREL_FLED = 45;      // the red minstrel is beaten (troop 1008) and gone in the sea mist; the song has stopped
constexpr int32_t FLAG_TOWN_AWAKE = 46;         // the town is awake and Seira has told her vision; Minamo waits on the pier
constexpr int32_t FLAG_MINAMO_JOINED = 47;      // Minamo (entry 9) has joined; the thieves' lookout is posted
constexpr int32_t FLAG_LOOKOUT_RAN = 48;        // the boy lookout has bluffed and run; the inner thieves' cave is open
constexpr int32_t FLAG_BENI_CONFRONTED = 49;    // the thief chief ベニ has told why she took the bell; Yuina offered harbour work
constexpr int32_t FLAG_BELL_RETURNED = 50;      // ベニ has given the bell back and told the legend of リラ
constexpr int32_t FLAG_GHOST_SHIP = 51;         // Minamo has rung the bell on the pier; the ghost ship has risen and is theirs
constexpr int32_t FLAG_SERPENT_WORDS_READ = 54; // Seira has read the old serpent's words: the minstrel's home is the perished village
constexpr int32_t CHEST_THIEVES_CAVE = 1013;    // thieves' cave: マインゴーシュ

// Chests.
constexpr int32_t CHEST_HOUSE_1 = 1001;         // house: あかのソーマ
constexpr int32_t CHEST_HOUSE_2 = 1002;         // house: ロザリー
constexpr int32_t CHEST_HOUSE_3 = 1003;         // house: まどうしょ
constexpr int32_t CHEST_CAVE_1 = 1004;          // northern cave: あかのソーマ
constexpr int32_t CHEST_CAVE_2 = 1005;          // northern cave: おふだ
constexpr int32_t CHEST_CAVE_3 = 1006;          // northern cave: レザーグローブ
constexpr int32_t CHEST_MOUNTAIN = 1008;        // north mountain: まよけのふだ
constexpr int32_t CHEST_BAMBOO = 1009;          // bamboo forest: かぜのおうぎ

// Maps 20, 23 and 24: the old serpent's sea cave, the port town, the perished village.
constexpr int32_t FLAG_CREW_FAREWELL = 52;        // Minamo's crew have sung their last shanty in the serpent's cave and faded
constexpr int32_t FLAG_SERPENT_SPOKE = 53;        // the old serpent has told of the red minstrel and the old flood on the southern shore
constexpr int32_t FLAG_ORPHANS_MET = 55;          // the orphans have shown リラ's grave and the old mine road down; the underground road opens
constexpr int32_t CHEST_SERPENT_CAVE_WEST = 1120;   // serpent's cave, crystal grotto: きいろのソーマ (a side chest of this map)
constexpr int32_t CHEST_SERPENT_CAVE_LEDGE = 1121;  // serpent's cave, ledge over the channel: はんこんふ (a side chest of this map)

// Maps 6, 26, 33 and 35-38: the sluice, the valley's bottom fort, the way
// down from the underground town and the underground sanctum.
constexpr int32_t FLAG_SLUICE_OPEN = 79;         // the elders have opened the sluice and given Mizuha the clan's cannon: the way down to the fort
constexpr int32_t FLAG_VALLEY_LORD_FREED = 80;   // the valley's lord (troop 1009) is beaten and free of the song
constexpr int32_t FLAG_MINSTREL_CONFESSED = 81;  // the minstrel (troop 1008) is beaten on the fort's top and has told of カナタ's deed; he stays there
constexpr int32_t FLAG_ABBOT_OPENS_STAIR = 85;   // the sanctum's abbot has read the blessing and opened the stair to the crypts
constexpr int32_t FLAG_DEATH_DOOR_OPEN = 86;     // the death-door has opened to the blessing
constexpr int32_t FLAG_CAGED_SOULS_SEEN = 87;    // the party has found the souls in cages of bone, リラ among them
constexpr int32_t FLAG_DEATH_LORD_BEATEN = 88;   // the lord of death (troop 1010) is beaten
constexpr int32_t FLAG_SOULS_GONE_HOME = 89;     // the lord remembered he was a guide and crumbled; Shion lit the souls' way home; しにがみのカタール
constexpr int32_t FLAG_MINSTRELS_PEACE = 96;     // リラ's farewell on the fort's top; ゆめみちょうちん to Shion; the minstrel walks away singing
constexpr int32_t FLAG_FORGE_PASSAGE_OPEN = 97;  // the smith's apprentice has seen the star-shard and opened the forge passage
constexpr int32_t FLAG_SMITH_AT_WORK = 98;       // the smith has taken the star-shard and begun the sword
constexpr int32_t FLAG_STAR_SWORD = 99;          // the smith has given the star-crushing sword (item 98)
constexpr int32_t CHEST_SANCTUM_HALL = 1016;     // sanctum entrance hall: しのびのころも
constexpr int32_t CHEST_CRYPTS = 1017;           // sanctum crypts: やみのしょ
// Maps 3, 28, 29 and 39: the portal in the study, the summit bell, the
// night side and its depths.
constexpr int32_t FLAG_PORTAL_SEEN = 93;        // the portal glows in the study where grandmother's mirror stood; her note is read
constexpr int32_t FLAG_SILVER_BELL = 94;        // ヒナギ has taken the winds' misfortune on herself and given her silver bell: the black wind lifts
constexpr int32_t FLAG_ZAIRA_DUEL = 95;         // ザイラ (troop 1006) is beaten; she has given the fallen star's shard and left for the volcano
constexpr int32_t FLAG_DIARY_READ = 100;        // Lisette has read grandmother's diary by lamplight: she knows the depths door's counter-word
constexpr int32_t FLAG_TWINS_CALMED = 101;      // the twins (troop 1011) are beaten beside their dying sun; the black whirlpool is still
// Maps 30 and 31: the mirage forest and the mirage village. Flags 66 and 78,
// the story party's bounds, are named in field/story_party.h (the formation
// screen reads them too): FLAG_MIRAGE_SLEEP and FLAG_MIRAGE_WAKE.
constexpr int32_t FLAG_MIRAGE_PATH_FOUND = 63;  // Kokone's bell has found the true path; the forest's false paths ring and turn back
constexpr int32_t FLAG_MIRAGE_GATE_OPEN = 64;   // the mirage gate has opened onto the mirage village
constexpr int32_t FLAG_MIRAGE_ARRIVED = 65;     // the party has come into the mirage village; リラ's echo waits at the well
constexpr int32_t FLAG_ECHO_HINT = 67;          // リラ's echo: only a blade that cuts lies, with a priestess's prayer, cuts a dream
constexpr int32_t FLAG_INTO_THE_DREAM = 73;     // the six and Seira have walked into the sleepers' dream
constexpr int32_t FLAG_YUINA_MEMORY = 74;       // they have seen ユイナ's memory: the blizzard, the woman of light, the rod
constexpr int32_t FLAG_DREAM_CUT = 75;          // the sword and the prayer have cut the dream
constexpr int32_t FLAG_MINSTREL_TO_VALLEY = 76; // the minstrel has cried out and fled to the valley's bottom
constexpr int32_t FLAG_ECHO_FAREWELL = 77;      // リラ's echo has faded, asking them to help him; the village fades
constexpr int32_t CHEST_MIRAGE_FOREST = 1015;   // mirage forest, past the mirror pool: ゆうれいのおうぎ
static_assert(FLAG_MIRAGE_SLEEP == 66 && FLAG_MIRAGE_WAKE == 78, "the story party's flags");
// Maps 19, 22, 34 and 10 in chapters 4 and 5: the rite of nine and the
// flying ship in the temple town, the sword temple, the wind shrine and the
// host's counsels (91, the moon-path, is named with map 3's flags above).
constexpr int32_t FLAG_MIRAGE_COUNSEL = 62;     // the host's counsel: the minstrel's winds point to a mirage in the southern forest; the mist there gives way
constexpr int32_t FLAG_SEIRA_JOINED = 68;       // Seira (entry 12) has joined the six and told of the rite of nine voices; the sword temple will answer
constexpr int32_t FLAG_FLYING_SHIP = 69;        // the storm-feather is fitted to the shipwrights' hull: the flying ship is theirs
constexpr int32_t FLAG_SANCTUM_OPENED = 70;     // the sword temple's great door has answered Seira's prayer
constexpr int32_t FLAG_BEHEMOTH_BEATEN = 71;    // the behemoth at the sword chamber's gate is beaten (troop 1007)
constexpr int32_t FLAG_SWORD_DRAWN = 72;        // all six pulled while Seira prayed: エクスカリバー (item 97) is theirs
constexpr int32_t FLAG_KANATA_COUNSEL = 82;     // the host has wept at カナタ's name and sent them to the wind shrine's oracle
constexpr int32_t FLAG_DAWN_SWORD = 83;         // the wind oracle has spoken in ソラハ's voice and given あかつきのけん (item 96)
constexpr int32_t FLAG_SWORDS_BLESSED = 84;     // the wandering swordsman has blessed the two swords: the key of the death-door
constexpr int32_t CHEST_SWORD_TEMPLE = 1122;    // sword temple, the pilgrims' dead end (a side chest of this map)

// Story flags are 0 (not yet) or 1 (done).
inline bool flag(int32_t f) { return f >= 1 && f < STORY_SIZE && story_flags[f] == 1; }
inline void set_flag(int32_t f) {
  if (f >= 1 && f < STORY_SIZE) story_flags[f] = 1;
}
