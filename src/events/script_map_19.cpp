// The temple town on the southern bay. The party comes in to find the town
// asleep mid-step under the red minstrel's song, only the priestess Seira
// kept awake by the temple's prayer (44, music 7). The minstrel sings in the
// square; beaten (troop 1008) he escapes in sea mist (45) and the town wakes.
// Seira tells her vision (46); the ghost captain Minamo waits on the pier
// and joins (47). With the bell back from the thieves (50) she rings it at
// the pier's end, the ghost ship rises and the party sails from the harbour
// (51). With the old serpent's words (53) Seira reads where the minstrel
// came from (54). In chapter 4, while ユイナ and リゼット sleep in the mirage,
// the six come with the echo's hint (67): Seira joins them and tells of the
// rite of nine voices (68); Mizuha fits the sky tyrant's storm-feather to the
// shipwrights' hull and the flying ship carries them off from the field by
// the gate (69). Everybody has a new word after the mirage counsel (62),
// Seira's leaving (68), the flying ship (69), the sword (72) and the
// sleepers' waking (78).
//
// The townsfolk's lines are rows of {flag, text} in story order: the last
// row whose flag is set is what is said.
#include <cstddef>

#include "events/scripts.h"

namespace {

// Slots.
constexpr int32_t SEIRA = 1, HIGH_PRIEST = 2, NUN_TEMPLE = 3, PRAYER_NUN = 4, ALTAR = 5;
// Each slot number here is handed to person, thing, scene, counter or warp_tile, and MINAMO also
// indexes event_table directly, so no two constants in this block may share a number.
constexpr int32_t MINSTREL = 6, MINAMO = 7, GHOST = 8, ARRIVAL = 9;
constexpr int32_t GATE_GUARD = 10, GATE_GUARD_2 = 11, TEMPLE_GUARD = 12, NUN_SQUARE = 13, PRIEST_STREET = 14;
constexpr int32_t BOY = 15, GIRL = 16, SAILOR_PIER = 17, FISHER = 18, SHIPWRIGHT = 19, OLD_MAN = 20, CAT = 21;
constexpr int32_t INNKEEPER = 22, INN_COUNTER = 23, TRAVELLER = 24;
constexpr int32_t ITEM_KEEPER = 25, ITEM_COUNTER = 26, WEAPON_KEEPER = 27, WEAPON_COUNTER = 28;
constexpr int32_t ARMOUR_KEEPER = 29, ARMOUR_COUNTER = 30;
constexpr int32_t TOWN_EXIT_1 = 31, TOWN_EXIT_2 = 32;
constexpr int32_t POLKA = 33, MAGIC_COUNTER = 34;
// The door loop in script_map_19 uses FIRST_DOOR_IN + i and FIRST_DOOR_OUT + i for i from 0 to
// DOORS - 1. With 35, 45 and 10, the inward tiles take slots 35 to 44 and the outward tiles 45 to
// 54. ARCHIVIST then starts at 55. Adding a door means moving FIRST_DOOR_OUT and every slot from
// 55 up.
constexpr int32_t FIRST_DOOR_IN = 35, FIRST_DOOR_OUT = 45;
// DOORS sizes the doors, inside and outs arrays in script_map_19 and bounds their loop, so each
// array needs exactly this many entries.
constexpr int32_t DOORS = 10;
constexpr int32_t ARCHIVIST = 55, SCHOLAR = 56, OLD_SCROLL = 57, SAILOR_TAVERN = 58, BARKEEP = 59, OLD_SAILOR = 60;
constexpr int32_t APPRENTICE = 61, HULL_PLANS = 62, MOTHER = 63;

// MAP_WORLD is where the exits, the sea ship and the flying ship all warp to. MAP_TEMPLE_TOWN is
// checked by on_map and handed to play_map_music to restore the town's own track.
constexpr int32_t MAP_WORLD = 1, MAP_TEMPLE_TOWN = 19;

// Walking sets.
constexpr int32_t SPRITE_SEIRA = 1120, SPRITE_PRIEST = 1300, SPRITE_NUN = 1400, SPRITE_SAGE = 1860;
constexpr int32_t SPRITE_SAILOR = 1370, SPRITE_FISHER = 1720, SPRITE_MINSTREL = 1590;

// The song, the fight and the recruit.
constexpr int32_t MUSIC_TENSION = 7, MUSIC_REVELATION = 28;
// Both go straight to start_battle for the minstrel fight, together with the shared MUSIC_BOSS
// track.
constexpr int32_t TROOP_MINSTREL = 1008, BG_MINSTREL = 12;
// This is the only start_battle result that lets the_minstrel go on. Every other value ends the
// event with the minstrel still standing.
constexpr int32_t BATTLE_WON = 1;
// ENTRY_MINAMO serves both recruit and sprite_of_entry, so the figure on the pier is drawn from
// the same entry that joins the party.
constexpr int32_t ENTRY_MINAMO = 9, MINAMO_LEVEL = 16;
// These go to recruit in this order, after the entry and level.
constexpr int32_t MINAMO_RIGHT = 273, MINAMO_LEFT = 0, MINAMO_BODY = 438, MINAMO_ARM = 475;
// The ship_state values this file uses are 0, which talk_to_ghost treats as no ship, SHIP_PARKED
// (1) and SHIP_ABOARD (2).
constexpr int32_t SHIP_ABOARD = 2;

// Flags set elsewhere that the town hears of.
constexpr int32_t FLAG_OLD_SERPENT_SPOKE = 53;  // the old serpent of the cave has spoken of the minstrel

// Chapter 4: Seira joins, and the flying ship.
constexpr int32_t ENTRY_SEIRA = 12, SEIRA_LEVEL = 18;
// These match MINAMO's group above and reach recruit in the same order.
constexpr int32_t SEIRA_RIGHT = 127, SEIRA_LEFT = 404, SEIRA_BODY = 439, SEIRA_ARM = 476;
// SHIP_PARKED is the state fly_from_the_town leaves the sea ship in. The other two are written
// into the airship fields so the party starts out flying at altitude 16.
constexpr int32_t SHIP_PARKED = 1, AIRSHIP_FLYING = 2, AIRSHIP_CRUISING_ALTITUDE = 16;

// The goods.
constexpr int32_t WEAPON_GOODS[] = {66, 67, 86, 87, 104, 105, 145, 165, 186, 227};
// Each goods list reaches its shop together with count_of of the same array, so adding or removing
// an entry keeps the count right with no second edit.
constexpr int32_t ARMOUR_GOODS[] = {404, 405, 406, 437, 454, 455, 475, 477};
constexpr int32_t ITEM_GOODS[] = {1, 2, 3, 11, 12, 13, 14};
constexpr int32_t MAGIC_GOODS[] = {125, 126, 153, 154, 164, 244, 245, 436, 476, 507};
// count_of takes the array by reference so N is known at compile time. For WEAPON_GOODS it returns
// 10, for ARMOUR_GOODS 8, for ITEM_GOODS 7. The cast matches the int32_t count that shop takes.
template <std::size_t N>
constexpr int32_t count_of(const int32_t (&)[N]) { return static_cast<int32_t>(N); }

// ---- Lines that follow the story ---------------------------------------

template <std::size_t N>
void say_latest(const Line (&rows)[N]) {
  // The rows array is taken by reference so its length stays known. The one chosen line is wrapped
  // in a one-element list for say.
  say({latest(rows)});
}

// Asleep until the song stops: the sleepers stand still.
bool town_asleep() { return !flag(FLAG_MINSTREL_FLED); }
// A figure given townsfolk() stands still until FLAG_MINSTREL_FLED is set, then wanders.
// town_asleep only reads that flag, so before the arrival scene has run the town already counts as
// asleep too.
Presence townsfolk() { return town_asleep() ? STANDS : WANDERS; }

// Rows go in story order. The first row, keyed 0, is the sleeping guard. Suppose FLAG_TOWN_AWAKE
// and FLAG_MINAMO_JOINED are set but FLAG_GHOST_SHIP is not: the latest set row is the cave
// directions, and once the ship rises the ghost-ship row takes over.
const Line GATE_GUARD_LINES[] = {
    {0, "へいし「……ぐう。;（やりを　かまえた　まま　ねむっている）"},
    {FLAG_MINSTREL_FLED, "へいし「はっ！？　おれは　いま;みはりの　とちゅうで　ねむって　いたのか！？"},
    {FLAG_TOWN_AWAKE, "へいし「ここは　セレスのまち。;ひかりの　しんでんと　みなとの　まちだ。;ゆっくり　していけ。"},
    {FLAG_MINAMO_JOINED, "へいし「とうぞくの　どうくつ？;きたにしの　おかの　なかだ。;こどもの　みはりが　いるらしい。"},
    {FLAG_GHOST_SHIP, "へいし「ゆうれいぶねが　でたって？;これからは　うみの　ほうも　みはらなきゃな。"},
    {FLAG_SERPENT_WORDS_READ, "へいし「ほろんだむらは　みなみの　うみべだ。;ふねなら　すぐだよ。"},
    {FLAG_MIRAGE_COUNSEL, "へいし「みなみの　もりに　まぼろしの　むらが;みえるって？　たびびとが　さわいでたよ。"},
    {FLAG_SEIRA_JOINED, "へいし「みこさまが　たびに？;……あんたらの　リーダーは　どうした。;いつもの　ロッドの　ひとは？"},
    {FLAG_FLYING_SHIP, "へいし「そらを　ふねが　とんで　いった！！;みはりを　して　いて　よかった！"},
    {FLAG_SWORD_DRAWN, "へいし「ひがしの　そらが　いっしゅん;しろく　ひかった。　なにか　あったのか？"},
    {FLAG_MIRAGE_WAKE, "へいし「おっ、　ロッドの　ひと！;ぶじ　だったか。　よかった　よかった。"},
};

// This guard has no FLAG_MINAMO_JOINED, FLAG_SERPENT_WORDS_READ or FLAG_FLYING_SHIP rows. So after
// Minamo joins he still gives the FLAG_TOWN_AWAKE row, and after the flying ship he keeps the
// FLAG_SEIRA_JOINED row.
const Line GATE_GUARD_2_LINES[] = {
    {0, "へいし「……むにゃ……　こうたい　まだ……;（たったまま　ねむっている）"},
    {FLAG_MINSTREL_FLED, "へいし「あたまが　ぼうっと　する……;きれいな　うたを　きいた　きが　するんだ。"},
    {FLAG_TOWN_AWAKE, "へいし「きたの　たにの　かぜが　やんだ　おかげで;たびびとが　ふえた。　あんたたちの　おかげか？"},
    {FLAG_GHOST_SHIP, "へいし「ふねで　いくなら　みなとまちへ　よるといい。;ひがしの　うみの　むこうだ。"},
    {FLAG_MIRAGE_COUNSEL, "へいし「そらの　かぜが　やさしく　なった。;やまの　ぬしが　しずまったのかな。"},
    {FLAG_SEIRA_JOINED, "へいし「みこさまを　たのむぞ。;まちの　みんなの　みこさま　なんだ。"},
    {FLAG_FLYING_SHIP, "へいし「もんの　そとに　ふねが　おりて　くる;ひが　くるとは　なあ。"},
    {FLAG_SWORD_DRAWN, "へいし「ひがしの　うみの　しまの　しんでん？;いのらないと　ひらかない　とびらか。;おれには　むりだな。"},
    {FLAG_MIRAGE_WAKE, "へいし「ぜんいん　そろったな。;みこさまも　いっしょか。　こころづよい。"},
};

// With no FLAG_FLYING_SHIP row, the temple guard keeps his FLAG_SEIRA_JOINED line from Seira's
// leaving until FLAG_SWORD_DRAWN is set.
const Line TEMPLE_GUARD_LINES[] = {
    {0, "もんばん「……ぐう……　しんでんを……;まもる……　ぐう。"},
    {FLAG_MINSTREL_FLED, "もんばん「ねむって　いる　あいだも　いのりの;こえだけは　きこえて　いた。;みこさまの　こえだ。"},
    {FLAG_TOWN_AWAKE, "もんばん「この　しんでんには　ふるい　うたが;つたわる。　ここのつの　こえの　うただ。"},
    {FLAG_GHOST_SHIP, "もんばん「みこさまが　うみを　みて　おられた。;ゆうれいぶねを　みおくって　おられたのだ。"},
    {FLAG_MIRAGE_COUNSEL, "もんばん「みこさまは　まいにち　いのって　おられる。;しろと　くろの　つばさの　ゆめが;まだ　はなれないと。"},
    {FLAG_SEIRA_JOINED, "もんばん「ここのつの　こえの　ぎしき。;みこさまは　ついに　それを　うたいに;いかれるのだな。"},
    {FLAG_SWORD_DRAWN, "もんばん「つるぎの　しんでんの　とびらが;みこさまの　いのりに　こたえた？;……さすがは　みこさまだ。"},
    {FLAG_MIRAGE_WAKE, "もんばん「しんでんは　わたしが　まもる。;みこさまを　よろしく　たのむ。"},
};

// This nun stands in a figure given townsfolk(), so she is still while she says the keyed-0 row
// and walks once the minstrel has fled.
const Line NUN_SQUARE_LINES[] = {
    {0, "シスター「……すう……　すう……;（いのりの　かたちの　まま　ねむっている）"},
    {FLAG_MINSTREL_FLED, "シスター「ゆめを　みて　いました。;しずんだ　むらと、　うたう　おとこのこの……"},
    {FLAG_TOWN_AWAKE, "シスター「ひろばの　ふんすいは　しんでんの　わきみず。;ひかりの　めぐみ　なのですよ。"},
    {FLAG_MINAMO_JOINED, "シスター「ゆうれいの　せんちょうさんが;なかまに？　……ふふ、　にぎやかに　なりますね。"},
    {FLAG_GHOST_SHIP, "シスター「みなとの　かねが　なりました。;ひゃくねんぶりの　おとだと　ききます。"},
    {FLAG_SERPENT_WORDS_READ, "シスター「みこさまが　よんだ　ことば……;ふういんされた　こころを　きく　むすめ。;どんな　かたかしら。"},
    {FLAG_MIRAGE_COUNSEL, "シスター「みなみの　もりの　まぼろし……;あかい　ぎんゆうの　ふるさとの;まぼろしかしら。"},
    {FLAG_SEIRA_JOINED, "シスター「セイラさまが　たびだたれました。;ふんすいの　みずが　すこし;さびしそうに　みえますわ。"},
    {FLAG_FLYING_SHIP, "シスター「そらとぶ　ふねに　ひかりの　かごを。;……そらにも　とどくと　いいのですが。"},
    {FLAG_SWORD_DRAWN, "シスター「みなで　ひとつの　つるぎを……;ここのつの　こえの　うたも;きっと　そういう　ものですわ。"},
    {FLAG_MIRAGE_WAKE, "シスター「ロッドの　かたと　めがねの　かた。;おめざめに　なったのですね。;ひかりに　かんしゃを。"},
};

const Line PRIEST_STREET_LINES[] = {
    {0, "しさい「……う……　うた……;（ほんを　ひらいた　まま　ねむっている）"},
    {FLAG_MINSTREL_FLED, "しさい「ねむりの　うた……。;むかしの　ほんで　よんだ　ことが　あります。;こころの　すきまに　しみる　うただと。"},
    {FLAG_TOWN_AWAKE, "しさい「みこさまの　まぼろしは　よく　あたる。;しろと　くろの　つばさ……　きに　なりますね。"},
    {FLAG_GHOST_SHIP, "しさい「うみを　いくなら　いのりを。;ひかりが　みちを　てらしますように。"},
    {FLAG_SERPENT_WORDS_READ, "しさい「ほろんだ　むら……　むかしの　おおみずで;しずんだ　むらです。　いまは　あれち　です。"},
    {FLAG_MIRAGE_COUNSEL, "しさい「まぼろしは　こころの　すきまに;すむ　もの。　……おきを　つけて。"},
    {FLAG_SEIRA_JOINED, "しさい「ユイナさまたちが　ゆめに　とらわれた？;ゆめを　きるには　うそを　きる;やいばが　いると　いいます。"},
    {FLAG_SWORD_DRAWN, "しさい「エクスカリバー……　でんせつの;つるぎを　ほんとうに？　ほんに　かかなくては。"},
    {FLAG_MIRAGE_WAKE, "しさい「ゆめから　さめるのは　こわい　こと。;でも　さめて　よかったと　おもえる;あしたが　ありますように。"},
};

const Line BOY_LINES[] = {
    {0, "こども「……ぐう。;（おいかけっこの　とちゅうで　ねむっている）"},
    {FLAG_MINSTREL_FLED, "こども「あれ？　おにごっこ　してたのに;みんな　どこ　いったの？"},
    {FLAG_TOWN_AWAKE, "こども「さんばしに　ゆうれいが　いるんだって！;こわくないよ！　……ちょっとしか。"},
    {FLAG_MINAMO_JOINED, "こども「ゆうれいの　おねえちゃん　かっこいい！;ぼうし　かぶらせて　くれないかなあ。"},
    {FLAG_GHOST_SHIP, "こども「ゆうれいぶね　みた！！;ほねの　ほばしら！　すっげー！！"},
    {FLAG_MIRAGE_COUNSEL, "こども「まぼろしの　むらって　おばけ？;……こわくないよ！　……ちょっとしか。"},
    {FLAG_SEIRA_JOINED, "こども「ロッドの　おねえちゃんは？;ねてるの？　ねぼすけ　だなあ。"},
    {FLAG_FLYING_SHIP, "こども「ふねが　とんだ！！　とんだ！！;おおきく　なったら　のせて　もらうんだ！"},
    {FLAG_SWORD_DRAWN, "こども「でんせつの　つるぎ　みせて！;……ぼく　さわって　ないよ！"},
    {FLAG_MIRAGE_WAKE, "こども「おきたんだ！　ロッドの　おねえちゃん！;ねぼすけ　だね！"},
};

const Line GIRL_LINES[] = {
    {0, "こども「……すう。;（はなを　かかえた　まま　ねむっている）"},
    {FLAG_MINSTREL_FLED, "こども「あかい　ふくの　おにいちゃん、;かなしい　かおで　うたって　たよ。"},
    {FLAG_TOWN_AWAKE, "こども「この　おはな、　みこさまに　あげるの。;いつも　いのって　くれてるから。"},
    {FLAG_GHOST_SHIP, "こども「ゆうれいぶね、　すこし　こわかった。;でも　かねの　おとは　やさしかった。"},
    {FLAG_MIRAGE_COUNSEL, "こども「まぼろしの　むらには　はなが;いっぱい　さいてるって　ほんと？"},
    {FLAG_SEIRA_JOINED, "こども「みこさまに　おはなを　あげたの。;たびの　おまもりに　するって！"},
    {FLAG_FLYING_SHIP, "こども「ふねの　うえから　てを　ふってた！;みこさま、　わらってた！"},
    {FLAG_SWORD_DRAWN, "こども「でんせつの　つるぎ、　ぬけたの？;みんなで？　なかよしの　つるぎ　だね！"},
    {FLAG_MIRAGE_WAKE, "こども「ねむってた　おねえちゃんたち、;いい　ゆめ　みた？"},
};

const Line SAILOR_PIER_LINES[] = {
    {0, "ふなのり「……ぐう……　ヨーソロー……;（ロープを　もった　まま　ねむっている）"},
    {FLAG_MINSTREL_FLED, "ふなのり「きりが　でてたな。　あんな　こい　きり、;この　みなとでは　はじめてだ。"},
    {FLAG_TOWN_AWAKE, "ふなのり「さんばしの　さきに　ぼうしの　ゆうれいが;いるんだ。　ひゃくねん　まえの　せんちょうだとさ。"},
    {FLAG_MINAMO_JOINED, "ふなのり「ゆうれいぶねの　かねは　とうぞくに;とられたって？　そいつは　ひどい　はなしだ。"},
    {FLAG_GHOST_SHIP, "ふなのり「ほんものの　ゆうれいぶねだ！！;ふなのり　ごっこじゃ　かなわねえや。"},
    {FLAG_MIRAGE_COUNSEL, "ふなのり「みなみの　うみべの　もりに;まぼろしの　むらが　みえたってよ。;ふなのりの　あいだで　もちきりだ。"},
    {FLAG_SEIRA_JOINED, "ふなのり「がけに　かこまれた　しま？;ふねじゃ　むりだ。　つける　はまが　ねえ。"},
    {FLAG_FLYING_SHIP, "ふなのり「ふねが　そらを　とぶ　じだいか！！;……おれたちの　しごと、　なくならねえよな？"},
    {FLAG_SWORD_DRAWN, "ふなのり「ひがしの　がけの　しまに　ひかりの;はしらが　たったって　りょうしが;いってたぜ。"},
    {FLAG_MIRAGE_WAKE, "ふなのり「おう、　ねぼすけ　たいちょう！;ゆうれいぶねも　そらとぶ　ふねも;そろって　いいな！"},
};

const Line FISHER_LINES[] = {
    {0, "りょうし「……ぐう。;（つりざおの　いとが　ゆれている）"},
    {FLAG_MINSTREL_FLED, "りょうし「おっと、　つれてるじゃねえか！;……ねてる　あいだに　さかなが　にげた。"},
    {FLAG_TOWN_AWAKE, "りょうし「みなとの　ゆうれいは　わるさを　しねえ。;しずんだ　ふねを　うかべて　くれるんだ。"},
    {FLAG_GHOST_SHIP, "りょうし「ゆうれいぶねが　でた　あとは;さかなが　よく　つれる。　ふしぎだねえ。"},
    {FLAG_MIRAGE_COUNSEL, "りょうし「みなみの　もりの　まぼろし？;つれた　さかなの　まぼろしなら;よく　みるがね。"},
    {FLAG_SEIRA_JOINED, "りょうし「みこさまが　たびに　でたって？;きょうは　みんな　そわそわして;さかなも　にげちまうよ。"},
    {FLAG_FLYING_SHIP, "りょうし「そらとぶ　ふねの　かげで;さかなが　にげた。　……まあ　いいか。"},
    {FLAG_SWORD_DRAWN, "りょうし「ひがしの　そらが　ひかった　よる、;あみが　いっぱいに　なった。;いい　しるしだ。"},
    {FLAG_MIRAGE_WAKE, "りょうし「めが　さめたなら　さかなでも;くって　いきな。　あさの　さかなは　うまいぞ。"},
};

// FLAG_BENI_CONFRONTED is set elsewhere. Placed here, its row outranks FLAG_TOWN_AWAKE and is
// itself outranked by FLAG_GHOST_SHIP and every row after it.
const Line SHIPWRIGHT_LINES[] = {
    {0, "ふなだいく「……ぐう……;（かなづちを　ふりあげた　まま　ねむっている）"},
    {FLAG_MINSTREL_FLED, "ふなだいく「いてて！　かなづちを;もった　まま　ねてたのか　おれは！"},
    {FLAG_TOWN_AWAKE, "ふなだいく「おれは　ふなだいく。;だが　てが　たりなくて　ふねが;なかなか　しあがらねえ。"},
    {FLAG_BENI_CONFRONTED, "ふなだいく「みなとで　はたらきたい　れんちゅう？;おお、　だいかんげいだ！　つれて　きな！"},
    {FLAG_GHOST_SHIP, "ふなだいく「ゆうれいぶねの　つくり、　みたか！;ひゃくねん　まえの　わざだ。　まいったね。"},
    {FLAG_MIRAGE_COUNSEL, "ふなだいく「ミズハって　こが　きて;そらとぶ　ふねの　ずめんを　おいていった。;……こいつは　すげえ。　てが　ふるえる。"},
    {FLAG_SEIRA_JOINED, "ふなだいく「ほねぐみは　できた。;あとは　かぜを　つかむ　なにか　だけだ。;ミズハの　じょうちゃん、　あてが　あるのか？"},
    {FLAG_FLYING_SHIP, "ふなだいく「おれの　ふねが　そらを　とんだ！！;おやじにも　みせて　やりたかったぜ。"},
    {FLAG_SWORD_DRAWN, "ふなだいく「ふねの　ぐあいは　どうだ？;がけの　しまに　おりられたか。"},
    {FLAG_MIRAGE_WAKE, "ふなだいく「あんたが　ロッドの　ねえちゃんか。;ミズハの　じょうちゃんが　じまん　してたぜ。"},
};

const Line OLD_MAN_LINES[] = {
    {0, "おじいさん「……すう……;（ベンチに　すわる　とちゅうで　ねむっている）"},
    {FLAG_MINSTREL_FLED, "おじいさん「いい　ゆめ　だった。;なくなった　ばあさんが　わらっておった。;……さめなければ　よかったかの。"},
    {FLAG_TOWN_AWAKE, "おじいさん「いや、　やはり　めが　さめて　よかった。;まごの　かおが　みられるからのう。"},
    {FLAG_GHOST_SHIP, "おじいさん「ひゃくねん　まえの　しけの　はなしを;わしの　じいさまから　きいた　ものじゃ。"},
    {FLAG_MIRAGE_COUNSEL, "おじいさん「まぼろしの　むら……;むかしの　おおみずで　しずんだ　むらが;また　みえるとは　のう。"},
    {FLAG_SEIRA_JOINED, "おじいさん「セイラちゃんは　ちいさい　ころから;まじめでな。　……わらう　かおを;もっと　みたい　ものじゃ。"},
    {FLAG_FLYING_SHIP, "おじいさん「ふねが　そらを……。;ながいき　すると　いろんな　ものが;みられるのう。"},
    {FLAG_SWORD_DRAWN, "おじいさん「みなで　ぬく　つるぎか。;……ばあさんとも　よく　ふたりで;おもい　たるを　はこんだ　ものじゃ。"},
    {FLAG_MIRAGE_WAKE, "おじいさん「よい　かおを　しとる。;ゆめより　いまが　よいと　わかった;かおじゃな。"},
};

// The high priest is always placed as STANDS, awake or not. Only his lines follow the story.
const Line HIGH_PRIEST_LINES[] = {
    {0, "だいしさい「……う……　いのりを……;（ひざを　ついた　まま　ねむっている）"},
    {FLAG_MINSTREL_FLED, "だいしさい「めんぼく　ない。　いのりの　さなかに;ねむって　しまうとは。　セイラが　いなければ……"},
    {FLAG_TOWN_AWAKE, "だいしさい「この　しんでんは　むかし　ここのつの;こえで　うたう　ぎしきを　まもって　いた。;いまは　セイラが　ひとり　つたえて　いる。"},
    {FLAG_GHOST_SHIP, "だいしさい「うみの　ゆうれいに　ひかりの　かごを。;ふねの　たびが　ぶじで　あるように。"},
    {FLAG_SERPENT_WORDS_READ, "だいしさい「ふういんされた　こころを　きく　むすめ。;ちの　そこに　すむ　ひとびとの　はなしか。"},
    {FLAG_MIRAGE_COUNSEL, "だいしさい「あかい　ぎんゆうの　うたが;みなみで　まぼろしを　つくって　いると？;セイラの　まぼろしと　つながって　おる。"},
    {FLAG_SEIRA_JOINED, "だいしさい「セイラを　たのみます。;あの　こは　ひとりで　せおいすぎる。;……なかまが　できて　よかった。"},
    {FLAG_FLYING_SHIP, "だいしさい「そらの　ふねか。;ひかりに　ちかい　ところを　ゆくのだな。"},
    {FLAG_SWORD_DRAWN, "だいしさい「エクスカリバーは　みなで　ぬく;つるぎ。　ひとりの　ちからでは;ぬけぬと　つたわって　おる。"},
    {FLAG_MIRAGE_WAKE, "だいしさい「ここのつの　こえと　なまえの;ない　ひかり。　あなたが　その;ひかり　なのかも　しれぬな。"},
};

const Line NUN_TEMPLE_LINES[] = {
    {0, "シスター「……すう……;（ろうそくを　もった　まま　ねむっている）"},
    {FLAG_MINSTREL_FLED, "シスター「ろうそくが　ぜんぶ　きえて……;あら、　わたし　ねて　いました？"},
    {FLAG_TOWN_AWAKE, "シスター「セイラさまは　つとめ　ばかり。;たまには　わらって　ほしいのですけれど。"},
    {FLAG_GHOST_SHIP, "シスター「ミナモさん、　しんでんの　かいだんを;はしらないで　くださいね。　……って;セイラさまが　いって　いました。"},
    {FLAG_MIRAGE_COUNSEL, "シスター「セイラさまが　よなかまで;ふるい　がくふを　ひろげて　いました。;ここのつの　こえの　うたです。"},
    {FLAG_SEIRA_JOINED, "シスター「セイラさまが　わらって　でかけて;いかれました。　……ほんとうに;ひさしぶりの　えがお。"},
    {FLAG_FLYING_SHIP, "シスター「ミナモさんが　ふねの　へりから;てを　ふって……　おちないか　しんぱい。"},
    {FLAG_SWORD_DRAWN, "シスター「つるぎの　しんでんの　とびらが;セイラさまの　いのりに　こたえたと;かぜの　たよりで　ききました。"},
    {FLAG_MIRAGE_WAKE, "シスター「セイラさまの　こと、;よろしく　おねがい　いたします。"},
};

const Line PRAYER_NUN_LINES[] = {
    {0, "シスター「……すう……;（いのりの　ことばの　とちゅうで　ねむっている）"},
    {FLAG_MINSTREL_FLED, "シスター「うたが　やんだ　とたん;みんな　めを　さましたのです。　ふしぎ。"},
    {FLAG_TOWN_AWAKE, "シスター「ひかりよ、　この　まちを　まもりたまえ。;……あ、　おいのり　ちゅう　でした。"},
    {FLAG_MIRAGE_COUNSEL, "シスター「みなみの　もりの　ほうから;かなしい　うたが　きこえる　きが　します。"},
    {FLAG_SEIRA_JOINED, "シスター「ねむって　いる　ふたりの　ために;いのって　おります。　はやく;めざめますように。"},
    {FLAG_FLYING_SHIP, "シスター「そらを　ゆく　ふねの　ために;いのりましょう。　かぜよ、;やさしく　あれ。"},
    {FLAG_SWORD_DRAWN, "シスター「うそを　きる　やいば……;どうか　ただしく　ふるわれますように。"},
    {FLAG_MIRAGE_WAKE, "シスター「いのりが　とどきました。;……ひかりよ、　ありがとう　ございます。"},
};

// A single row is enough here, because temple_inn reads this table only while town_asleep() holds.
// Once the town wakes it uses INN_GREETINGS instead.
const Line INNKEEPER_LINES[] = {
    {0, "やどや「……ぐう……　いらっしゃ……;（カウンターで　ねむっている）"},
};

const Line TRAVELLER_LINES[] = {
    {0, "たびびと「……ぐう。;（かばんを　おろす　とちゅうで　ねむっている）"},
    {FLAG_MINSTREL_FLED, "たびびと「まちに　ついたら　うたが　きこえて;……それから　きおくが　ない。"},
    {FLAG_TOWN_AWAKE, "たびびと「きたの　たにの　かぜが　やんで;やっと　ここまで　これたんだ。"},
    {FLAG_GHOST_SHIP, "たびびと「ふねが　あるなら　ヨルムンガンドの;どうくつへ　いける。　ひがしの　うみの;しまに　ある　ふかい　どうくつさ。"},
    {FLAG_MIRAGE_COUNSEL, "たびびと「みなみの　もりで　みちに　まよった。;きりの　なかに　むらが　みえたのに;ちかづくと　きえるんだ。"},
    {FLAG_SEIRA_JOINED, "たびびと「ひがしの　うみの　がけの　しまは;ふねを　つける　はまが　ない。;とりしか　いけないって　はなしさ。"},
    {FLAG_FLYING_SHIP, "たびびと「そらとぶ　ふねが　あれば;せかいの　どこへでも　いけるな。;にしの　はての　がけにも。"},
    {FLAG_SWORD_DRAWN, "たびびと「でんせつの　つるぎが　ぬけた？;うたに　なるぞ　これは！"},
    {FLAG_MIRAGE_WAKE, "たびびと「にしの　はての　いわばに;かぜの　ほこらが　あるそうだ。;ふねで　しか　いけない　ばしょさ。"},
};

// The archivist is keyed to nearly every beat. A flag missing from a table simply leaves the row
// before it in force.
const Line ARCHIVIST_LINES[] = {
    {0, "けんじゃ「……ぐう……;（ほんを　ひらいた　まま　ねむっている）"},
    {FLAG_MINSTREL_FLED, "けんじゃ「ねむりの　うた……　ふるい　きろくに;ある。　おおみずで　きえた　むらの　うただ。"},
    {FLAG_TOWN_AWAKE, "けんじゃ「わしは　しょこの　ばんにん。;ふういんの　うたは　ここのつの　こえ。;そして　なまえの　ない　ひかり。"},
    {FLAG_MINAMO_JOINED, "けんじゃ「ゆうれいぶねの　きろくも　ある。;ひゃくねん　まえの　おおしけで;みなみの　むらと　ともに　しずんだ。"},
    {FLAG_GHOST_SHIP, "けんじゃ「ヨルムンガンドの　どうくつには;ふるい　うみへびが　すむ。;なんでも　きいて　おる　へびじゃ。"},
    {FLAG_SERPENT_WORDS_READ, "けんじゃ「ほろんだ　むらの　したに　ふるい　こうざんの;みちが　ある。　ちの　そこの　まちへ;つづくと　いう　はなしじゃ。"},
    {FLAG_MIRAGE_COUNSEL, "けんじゃ「しんきろうの　もりは　みなみ。;うそと　まことが　いりまじる　もりじゃ。;まよったら　ほんとうの　おとを　きけ。"},
    {FLAG_SEIRA_JOINED, "けんじゃ「つるぎの　しんでんは　ひがしの　うみの;がけの　しま。　とびらは　いのりで;ひらくと　きろくに　ある。"},
    {FLAG_FLYING_SHIP, "けんじゃ「そらとぶ　ふねの　きろくは;ない。　……つまり　わしが;さいしょに　かく　わけじゃな。"},
    {FLAG_SWORD_DRAWN, "けんじゃ「うそを　きる　やいば。;まぼろしの　ゆめも　きれるじゃろう。"},
    {FLAG_MIRAGE_WAKE, "けんじゃ「カナタ……　てんかいの　てんしの;なまえが　ふるい　まきものに;ひとつ　だけ　ある。"},
};

const Line SCHOLAR_LINES[] = {
    {0, "がくしゃ「……ぐう。;（ペンを　もった　まま　ねむっている）"},
    {FLAG_MINSTREL_FLED, "がくしゃ「しまった、　インクが　ほんに！;……ねむりの　うた、　おそるべし。"},
    {FLAG_TOWN_AWAKE, "がくしゃ「しろい　つばさは　てんかいの　もの。;くろい　つばさは……　きろくに　ない。"},
    {FLAG_GHOST_SHIP, "がくしゃ「リラの　いいつたえ？;ほろんだ　むらの　うたに　のこって　いるね。"},
    {FLAG_MIRAGE_COUNSEL, "がくしゃ「まぼろしの　むらは　リラの　むらの;かたちを　して　いる　らしい。;……かなしい　まほうだ。"},
    {FLAG_SEIRA_JOINED, "がくしゃ「ここのつの　こえの　ぎしき、;きろくを　ぜんぶ　うつして　おいた。;みこさまに　わたして　くれ。"},
    {FLAG_SWORD_DRAWN, "がくしゃ「みんなで　ぬく　つるぎ……;ひとつの　うたを　ここのつの　こえで;うたうのと　おなじ　だね。"},
    {FLAG_MIRAGE_WAKE, "がくしゃ「しろい　つばさと　くろい　つばさ。;やっぱり　きろくには　ない。;……てんかいの　ことは　てんかいに　きけ　か。"},
};

const Line SAILOR_TAVERN_LINES[] = {
    {0, "ふなのり「……ぐう……　もう　いっぱい……;（ジョッキを　もった　まま　ねむっている）"},
    {FLAG_MINSTREL_FLED, "ふなのり「ジョッキの　ミルクが　ぬるく　なってる。;……どれだけ　ねてたんだ？"},
    {FLAG_TOWN_AWAKE, "ふなのり「さんばしの　ゆうれい　せんちょう、;むかしは　うみで　いちばんの　うでだったとさ。"},
    {FLAG_GHOST_SHIP, "ふなのり「ゆうれいぶねと　すれちがったら;ぼうしを　とって　あいさつ　するんだぜ。"},
    {FLAG_MIRAGE_COUNSEL, "ふなのり「みなみの　もりの　まぼろしに;ミルクを　かけても　いいぜ。;……きえる　ほうにな。"},
    {FLAG_SEIRA_JOINED, "ふなのり「みこさまの　ぶじを　いのって;かんぱい！！　……ミルクで。"},
    {FLAG_FLYING_SHIP, "ふなのり「そらとぶ　ふねに　かんぱい！！;……ミルクで　だけどな。"},
    {FLAG_SWORD_DRAWN, "ふなのり「でんせつの　つるぎに　かんぱい！！;……そろそろ　おなかが　ミルクで;いっぱいだ。"},
    {FLAG_MIRAGE_WAKE, "ふなのり「ねぼすけ　ふたりの　めざめに;かんぱい！！"},
};

const Line BARKEEP_LINES[] = {
    {0, "マスター「……ぐう……;（グラスを　ふいた　まま　ねむっている）"},
    {FLAG_MINSTREL_FLED, "マスター「おきゃくが　みんな　ねてたよ。;おかげで　おだいは　ゼロだ。"},
    {FLAG_TOWN_AWAKE, "マスター「ふなのりの　さかば　へ　ようこそ。;ミルクなら　いくらでも　あるよ。"},
    {FLAG_MINAMO_JOINED, "マスター「ミナモが　なかまに？;あいつの　ミルクの　ツケ、　ひゃくねんぶん;たまってるんだが……"},
    {FLAG_MIRAGE_COUNSEL, "マスター「みなみの　もりの　はなし？;ここでは　まぼろしより　ミルクが;よく　でるよ。"},
    {FLAG_SEIRA_JOINED, "マスター「みこさまが　たびに？;かえったら　いちばん　いい　ミルクを;だして　やるよ。"},
    {FLAG_FLYING_SHIP, "マスター「そらとぶ　ふねの　いわいに;ミルクを　おごろう。　ミナモの;ツケとは　べつに　な。"},
    {FLAG_SWORD_DRAWN, "マスター「つるぎの　はなしで　もちきりさ。;ミルクが　よく　でる。"},
    {FLAG_MIRAGE_WAKE, "マスター「おきた　おきゃくに　あつい;ミルクを。　ゆめの　あとは　これに　かぎる。"},
};

const Line OLD_SAILOR_LINES[] = {
    {0, "ろうせんちょう「……ぐう……;（いすで　ねむりこけている）"},
    {FLAG_MINSTREL_FLED, "ろうせんちょう「しけの　あとは　かならず　なぎが;くる。　ねむりの　あとは　めざめ　だな。"},
    {FLAG_TOWN_AWAKE, "ろうせんちょう「うみの　はての　はなしか？;ミナモの　やつが　よく　いって　おった。;いつか　はての　むこうへ　いくとな。"},
    {FLAG_GHOST_SHIP, "ろうせんちょう「あの　ふねが　また　はしるとは。;……ながいき　するもんじゃ。"},
    {FLAG_MIRAGE_COUNSEL, "ろうせんちょう「むかしの　おおみずの　まえ、;みなみの　うみべには　むらが　あった。;……いまは　まぼろし　だけか。"},
    {FLAG_SEIRA_JOINED, "ろうせんちょう「ひがしの　うみの　がけの　しま……;わかい　ころ　ちかくを　とおった。;とりの　むれしか　みえなんだ。"},
    {FLAG_FLYING_SHIP, "ろうせんちょう「そらの　うみも　うみじゃ。;かぜを　よめば　まよわん。"},
    {FLAG_SWORD_DRAWN, "ろうせんちょう「がけの　しまに　ひかりが;のぼった。　むかしばなしの　とおりじゃ。"},
    {FLAG_MIRAGE_WAKE, "ろうせんちょう「しけの　あとは　かならず　なぎが;くる。　……ほれ、　いっただろう。"},
};

// Like the shipwright's table, this one places FLAG_BENI_CONFRONTED between the waking and the
// ghost ship.
const Line APPRENTICE_LINES[] = {
    {0, "みならい「……ぐう。;（のこぎりを　ひく　とちゅうで　ねむっている）"},
    {FLAG_MINSTREL_FLED, "みならい「あっ　きりすぎた！;……ねてる　あいだに　てが　うごいたのかな。"},
    {FLAG_TOWN_AWAKE, "みならい「おやかたは　そらとぶ　ふねの　ゆめを;みてるんです。　ほねぐみ　だけなら;もう　できてるんですよ。"},
    {FLAG_BENI_CONFRONTED, "みならい「あたらしい　はたらきてが　くるって;おやかたが　よろこんでます！"},
    {FLAG_MIRAGE_COUNSEL, "みならい「ミズハさんの　ずめん、　すごいです！;おやかたが　ねずに　ふねを;くみたてて　います！"},
    {FLAG_SEIRA_JOINED, "みならい「ふねは　できてます。　あとは;かぜを　つかむ　はね　だけ！;……って　ミズハさんが。"},
    {FLAG_FLYING_SHIP, "みならい「ぼくの　うった　くぎも;そらを　とんでるんです！！"},
    {FLAG_SWORD_DRAWN, "みならい「そらとぶ　ふね、　ちゃんと;おりられましたか？　……ねじ、;いっぽん　あまってたんです。"},
    {FLAG_MIRAGE_WAKE, "みならい「つぎは　ふたりのりの;そらとぶ　ふねを　つくりたいな。"},
};

const Line MOTHER_LINES[] = {
    {0, "おかあさん「……すう……;（なべを　かきまぜる　とちゅうで　ねむっている）"},
    {FLAG_MINSTREL_FLED, "おかあさん「あら、　スープが　こげて……;なんだか　ながい　ゆめを　みて　いたわ。"},
    {FLAG_TOWN_AWAKE, "おかあさん「うちの　こ、　ゆめの　なかで;ないて　いたの。　こわい　ゆめ　じゃ;なかった、　かなしい　ゆめ　ですって。"},
    {FLAG_GHOST_SHIP, "おかあさん「かねの　おとが　きこえたわ。;なつかしい　ような　おと　だった。"},
    {FLAG_MIRAGE_COUNSEL, "おかあさん「うちの　こ、　また　かなしい;ゆめを　みたって。　みなみの　もりの;ゆめ　ですって。"},
    {FLAG_SEIRA_JOINED, "おかあさん「みこさまが　たびに　でたって;うちの　こが　ないてるの。;……すぐ　かえって　くるわよね。"},
    {FLAG_FLYING_SHIP, "おかあさん「うちの　こが　そらとぶ　ふねの;えを　かいて　いるの。　……ねずに。"},
    {FLAG_SWORD_DRAWN, "おかあさん「うちの　こ、　つるぎの　ゆめを;みたって。　こんどは　かなしく　ない;ゆめ　ですって。"},
    {FLAG_MIRAGE_WAKE, "おかあさん「もう　かなしい　ゆめは;みないって。　……ありがとう。"},
};

// Unlike the townsfolk tables, the keyed-0 row here is not a sleeping line. magic_shop reads it at
// any time, because Polka's shop never closes for the song.
const Line POLKA_LINES[] = {
    {0, "ポルカ「あら、　また　あったわね！！;……ふわあ。　ねむくて　たまらないの。;おかいもの　なら　どうぞ。"},
    {FLAG_MINSTREL_FLED, "ポルカ「あら、　また　あったわね！！;ねむりの　うた？　わたしは　ほうきの　うえで;ねてた　から　へいき　だったわ。"},
    {FLAG_GHOST_SHIP, "ポルカ「あら、　また　あったわね！！;ゆうれいぶね？　わたしより　さきに;うみへ　でるなんて　ずるいわ。"},
    {FLAG_SEIRA_JOINED, "ポルカ「あら、　また　あったわね！！;……あの　ロッドの　こは？;ねむってる？　そう……　きを　つけて。"},
    {FLAG_FLYING_SHIP, "ポルカ「あら、　また　あったわね！！;そらとぶ　ふね？　ほうきより;はやいなんて　みとめないわよ！"},
    {FLAG_SWORD_DRAWN, "ポルカ「あら、　また　あったわね！！;でんせつの　つるぎ？　まほうの　ほうが;つよいわよ。　……たぶん。"},
    {FLAG_MIRAGE_WAKE, "ポルカ「あら、　また　あったわね！！;おはよう、　ねぼすけさん。;……ほんとに　よかった。"},
};

// ---- The story's beats -----------------------------------------------------

void keep_the_song_playing() {
  // The song plays only between the arrival scene, which sets FLAG_TOWN_ASLEEP, and the minstrel's
  // flight. Before the arrival the map's own music is left alone even though town_asleep() is
  // already true.
  const bool song = flag(FLAG_TOWN_ASLEEP) && town_asleep();
  // Comparing bgm_track first means a call while the tension track already plays does not call
  // set_event_music again.
  if (song && bgm_track != MUSIC_TENSION) set_event_music(MUSIC_TENSION, 0);
  // Only the tension track is swapped back for the map music. Any other track that is playing when
  // the song should be off is left as it is.
  if (!song && bgm_track == MUSIC_TENSION) play_map_music(MAP_TEMPLE_TOWN);
}

// This runs from story_folk's arrival scene, which fires once FLAG_SERPENT_CALMED is set and
// before FLAG_TOWN_ASLEEP is.
void the_town_asleep() {
  // The track is started here because FLAG_TOWN_ASLEEP is not set until the lines are over, so
  // keep_the_song_playing would not yet start it.
  set_event_music(MUSIC_TENSION, 0);
  tell({"……しずかだ。　まちの　ひとが　みんな;あるく　とちゅうで　とまって　いる。",
        "リゼット「ね、　ねてる……！？　たったまま！？",
        "ユイナ「うたの　なごりが　まちに　ただよってる。;ねむりの　のろい。",
        "ひろばの　ほうから　かすかな　うたが;きこえる……",
        "とおくで　しんでんの　いのりの　こえも;きこえる……",
        "ユイナ「いのりの　こえ。　しんでんには;おきている　ひとが　いる。"});
  // Setting the flag closes the arrival scene's condition so the scene does not repeat. It also
  // lets keep_the_song_playing hold the song and moves Seira's fallback line to the
  // FLAG_TOWN_ASLEEP row.
  set_flag(FLAG_TOWN_ASLEEP);
  end_event();
}

// The minstrel's slot is STANDS only while town_asleep() holds, so this can be reached again after
// a lost fight until he flees.
void the_minstrel() {
  party_faces(MINSTREL);
  tell({"ヴィオ「……おや。　めを　あけた　ままの　ひとが;まだ　いたのか。",
        "ヴィオ「ねむれ　ねむれ……;ゆめなら　だれも　うしなわない。",
        "ユイナ「めを　さますのが　こわいだけ　でしょう。"});
  // On any result but BATTLE_WON the event ends with FLAG_MINSTREL_FLED unset, so the minstrel
  // stays and can be fought again.
  if (start_battle(TROOP_MINSTREL, BG_MINSTREL, MUSIC_BOSS, 1, 1) != BATTLE_WON) {
    end_event();
    return;
  }
  tell({"ヴィオ「……つよいね。　でも　ぼくの　うたは;まだ　おわらない。"});
  flash();
  tell({"うみから　しろい　きりが　ながれこんで　きた……"});
  // SPRITE_NONE and TRIGGER_NONE hide and disable the minstrel's slot at once. From the next pass
  // on, story_folk places him as GONE because town_asleep() turns false.
  configure_slot(MINSTREL, SPRITE_NONE, TRIGGER_NONE, DIR_DOWN, 1, 1, 1);
  wait_frames(4);
  // This one flag wakes the town. Townsfolk start to wander, the shops and inn open, and
  // keep_the_song_playing stops holding the song.
  set_flag(FLAG_MINSTREL_FLED);
  // The map music is restored here, so the town's track already plays under the closing lines
  // rather than waiting for the next keep_the_song_playing call.
  play_map_music(MAP_TEMPLE_TOWN);
  tell({"きりが　はれると　ぎんゆうの　すがたは;なかった。",
        "あちこちで　ひとびとが　めを　こすりはじめた……",
        "ユイナ「しんでんの　みこに　しらせに　いこう。"});
  end_event();
}

// talk_to_seira sends the party here only after the minstrel fled and before FLAG_TOWN_AWAKE is
// set.
void seira_vision() {
  face_party(SEIRA);
  tell({"セイラ「うたが　やみました……！;みなさまの　おかげ　です。",
        "セイラ「……いのりの　さなかに;まぼろしを　みました。",
        "セイラ「しろい　つばさと　くろい　つばさ。;その　したで　こわれた　うたが;ないて　いました。",
        "アマネ「しろと　くろの　つばさ……。;てんかいの　……いや、　まさか。",
        "ユイナ「ふういんを　やぶった　だれかに;つながって　いる　きがする。",
        "セイラ「みなとの　さんばしに　ふしぎな;かたが　います。　うみの　きりの　ことを;しって　いるかも　しれません。"});
  // FLAG_TOWN_AWAKE puts Minamo on the pier in story_folk and moves most townsfolk tables on to
  // their waking rows.
  set_flag(FLAG_TOWN_AWAKE);
  end_event();
}

// This is reached when FLAG_OLD_SERPENT_SPOKE, set elsewhere, holds and the words are still
// unread.
void seira_reads_the_words() {
  face_party(SEIRA);
  set_event_music(MUSIC_REVELATION, 0);
  tell({"セイラ「うみへびの　ことば……;いのりの　まえで　よみとき　ましょう。"});
  flash();
  wait_frames(4);
  tell({"セイラ「あかい　ぎんゆうの　ふるさとは;みなみの　うみべの　ほろんだ　むら。",
        "セイラ「そして……;『その　したで　ひとりの　むすめが;ふういんされた　こころを　きく』",
        "リゼット「むらの　した……？;ちかに　なにか　あるの？",
        "ユイナ「いって　みれば　わかる。;ほろんだ　むらへ。",
        "セイラ「いのりは　ねがい。　ねがいは　あした。;まいりましょう。　……いえ、　おきを　つけて。"});
  set_flag(FLAG_SERPENT_WORDS_READ);
  // The revelation track started above is replaced by the town's track before the event ends.
  play_map_music(MAP_TEMPLE_TOWN);
  end_event();
}

// Seira joins the six (68): the echo's hint, the sword temple whose door
// answers prayer, and the rite of nine voices her temple kept.
void seira_joins() {
  set_event_music(MUSIC_JOINING, 0);
  face_party(SEIRA);
  tell({"セイラ「……みなさま。　ユイナさまと;リゼットさまは　どちらに？",
        "アマネ「ほうこくする。　ふたりは　まぼろしの　さとで;ねむりに　おちた。　ぎんゆうの　うただ。",
        "シオン「さとの　こだまが　いうには……;うそを　きる　やいばを　みこの　いのりと;ともに　ふるえば、　ゆめは　きれると。",
        "セイラ「うそを　きる　やいば……;ひがしの　うみの　かなた、　がけに　かこまれた;しまに　つるぎの　しんでんが　あります。",
        "セイラ「その　とびらは　いのりに　しか;こたえません。　……わたしも　まいります。",
        "セイラ「この　しんでんには　ぎしきが;つたわって　います。　ふういんは　むかし;ここのつの　こえで　うたわれて　いたのです。",
        "セイラ「ひ、　ち、　かぜ、　みず、　せい、　やみ、;どく、　ねん、　ふし。　ここのつの　こえと;なまえの　ない　ひかり。",
        "セイラ「いつか　その　うたを　みんなで;うたいたい。　それが　わたしの　ねがい　です。",
        "カリン「うたか！　あたし　おおきい　こえなら;まけないよ！",
        "セイラ　が　なかまになった！！"});
  // Recruiting comes before the flag, so the party member exists by the time anything checks
  // FLAG_SEIRA_JOINED.
  recruit(ENTRY_SEIRA, SEIRA_LEVEL, SEIRA_RIGHT, SEIRA_LEFT, SEIRA_BODY, SEIRA_ARM);
  set_flag(FLAG_SEIRA_JOINED);
  // This clears her slot at once. From the next pass temple_folk places her as GONE because
  // FLAG_SEIRA_JOINED is set.
  configure_slot(SEIRA, SPRITE_NONE, TRIGGER_NONE, DIR_DOWN, 1, 1, 1);
  // Mizuha's plan only becomes the flying-ship scene at the shipwright once FLAG_STORM_FEATHER is
  // also set.
  tell({"ミズハ「でも　がけの　しま　なんて;ふねじゃ　つけられないよね……",
        "ミズハ「……まって。　そらの　はおうの　はね！;それと　ふなだいくさんの　ふね！！;いける！！　ふなごやへ　いこう！！"});
  play_map_music(MAP_TEMPLE_TOWN);
  end_event();
}

// The first matching check wins. For example, with FLAG_ECHO_HINT set and Seira not yet joined,
// the join runs whatever else holds. Only when none of the three matches does she speak from
// SEIRA_LINES.
void talk_to_seira() {
  if (flag(FLAG_ECHO_HINT) && !flag(FLAG_SEIRA_JOINED)) {
    seira_joins();
    return;
  }
  if (flag(FLAG_MINSTREL_FLED) && !flag(FLAG_TOWN_AWAKE)) {
    seira_vision();
    return;
  }
  if (flag(FLAG_OLD_SERPENT_SPOKE) && !flag(FLAG_SERPENT_WORDS_READ)) {
    seira_reads_the_words();
    return;
  }
  // The table is static and local because only Seira's fallback needs it. FLAG_BELL_RETURNED sits
  // before FLAG_GHOST_SHIP, so her bell line lasts only until the ship rises.
  static const Line SEIRA_LINES[] = {
      {0, "セイラ「セレスの　しんでんの　みこ、;セイラと　もうします。;いのりの　ちからで　わたしだけ　ねむらずに……"},
      {FLAG_TOWN_ASLEEP, "セイラ「ひろばで　あかい　ふくの　ぎんゆうが;ずっと　うたって　います。;あの　うたが　まちを　ねむらせて　いるのです。"},
      {FLAG_TOWN_AWAKE, "セイラ「いのりは　とどきます。;しんじる　こころが　あるかぎり。;……さんばしへ　いって　みてください。"},
      {FLAG_MINAMO_JOINED, "セイラ「ミナモさん、　しんでんの　かいだんを;はしらないで。　……とうぞくの　どうくつは;きたにしの　おかの　なかです。"},
      {FLAG_BELL_RETURNED, "セイラ「かねが　もどったのですね。;さんばしの　さきで　ならして　あげてください。"},
      {FLAG_GHOST_SHIP, "セイラ「うみの　むこう、　ヨルムンガンドの;どうくつの　ぬしは　ふるい　うみへび。;ぎんゆうの　ことを　しって　いるかも。"},
      {FLAG_SERPENT_WORDS_READ, "セイラ「ほろんだ　むらは　みなみの　うみべ。;ふういんされた　こころを　きく　むすめ……;あえると　いいですね。"},
      {FLAG_MIRAGE_COUNSEL, "セイラ「みなみの　もりに　まぼろしの　むら……;しろと　くろの　つばさの　ゆめが;また　みえました。　おきを　つけて。"},
  };
  say_latest(SEIRA_LINES);
}

void minamo_joins() {
  set_event_music(MUSIC_JOINING, 0);
  // The reference is kept for the whole event so that the facing saved below can be put back on
  // the same slot after the dialogue.
  EventSlot& s = event_table[MINAMO];
  // face_party turns Minamo toward the party, so her facing is saved first and restored once she
  // has joined.
  s.saved_dir = s.dir;
  face_party(MINAMO);
  tell({"ミナモ「よう　おかの　れんちゅう！;キャプテン・ミナモさまだ！！",
        "ミナモ「きりの　ぎんゆう？　うみに　きえたよ。;うみを　いくなら　ふねが　いる。",
        "ミナモ「あたしの　ふねは　ひゃくねん　まえ、;クルーと　いっしょに　のまれたんだ。;ゆうれいに　なっても　まってるのさ。",
        "ミナモ「ふねの　かねを　ならせば　ふねは;うかんで　くる。　なのに　とうぞくの;れんちゅうに　かねを　もってかれた！",
        "ミナモ「とうぞくの　どうくつは　きたにしの;おかの　なか。　とりかえしに　いくよ！",
        "ユイナ「……ゆうれいの　せんちょう。;たのもしい。",
        "ミナモ「あんたらが　あたらしい　クルーだ。;もんくは　きかねえ！",
        "ミナモ　が　なかまになった！！"});
  recruit(ENTRY_MINAMO, MINAMO_LEVEL, MINAMO_RIGHT, MINAMO_LEFT, MINAMO_BODY, MINAMO_ARM);
  // FLAG_MINAMO_JOINED makes on_the_pier false, so story_folk places her slot as GONE from the
  // next pass on.
  set_flag(FLAG_MINAMO_JOINED);
  play_map_music(MAP_TEMPLE_TOWN);
  s.dir = s.saved_dir;
  end_event();
}

// The party aboard the ship on the sea by the harbour.
void sail_from_the_harbour() {
  // The ship is put aboard and at the berth before the warp, so the party reaches the world map
  // already standing on the ship at the same point.
  map_state.ship_state = SHIP_ABOARD;
  map_state.ship_x = M1_TEMPLE_HARBOUR_BERTH.x;
  map_state.ship_y = M1_TEMPLE_HARBOUR_BERTH.y;
  warp(MAP_WORLD, M1_TEMPLE_HARBOUR_BERTH.x, M1_TEMPLE_HARBOUR_BERTH.y, FX_CLOSE, FX_JOIN);
}

// Only talk_to_ghost calls this, once FLAG_BELL_RETURNED is set and before FLAG_GHOST_SHIP is.
void the_bell_rings() {
  party_faces(GHOST);
  tell({"ミナモ「ベニから　とりもどした　かね……;さあ、　ならすよ！！"});
  // The two sound-and-flash pairs with a short wait between them give the bell's two strokes.
  play_se(SE_CONFIRM_SOUND);
  flash();
  wait_frames(3);
  play_se(SE_CONFIRM_SOUND);
  flash();
  tell({"カーン……　カーン……;かねの　おとが　うみに　ひろがって　いく。",
        "うみの　そこから　ふるい　ほばしらが;せりあがって　くる……！！",
        "ゆうれいぶねが　うかびあがった！！",
        "みなとの　ゆうれい「ふねなら　また　うかべて　やるよ。;……なくしたら　いつでも　きな。",
        "ミナモ「ヨーソロー！！　かぜは　みかただよ！！;いかりを　あげろォ！！"});
  // The flag is set before the warp, so the ship counts as raised even though the event leaves the
  // town. After the warp, the on_map check in script_map_19 skips the rest of that pass.
  set_flag(FLAG_GHOST_SHIP);
  sail_from_the_harbour();
  end_event();
}

// The party aboard the flying ship, in the air over the field beside the
// town's gate. A ship the party came in on is left at the harbour's berth.
void fly_from_the_town() {
  // Only called from the_flying_ship, after FLAG_FLYING_SHIP is set.
  MapState& m = map_state;
  // If the party came in aboard the sea ship, it is parked at the harbour berth, so it waits there
  // while the party flies.
  if (m.ship_state == SHIP_ABOARD) {
    m.ship_state = SHIP_PARKED;
    m.ship_x = M1_TEMPLE_HARBOUR_BERTH.x;
    m.ship_y = M1_TEMPLE_HARBOUR_BERTH.y;
  }
  m.airship_state = AIRSHIP_FLYING;
  // The airship state, transition, altitude and position are all written before the warp, so the
  // party arrives on the world map already airborne at AIRSHIP_CRUISING_ALTITUDE over the field by
  // the gate.
  m.airship_transition = 0;
  m.airship_altitude = AIRSHIP_CRUISING_ALTITUDE;
  m.airship_x = M1_TEMPLE_TOWN_AIRFIELD.x;
  m.airship_y = M1_TEMPLE_TOWN_AIRFIELD.y;
  warp(MAP_WORLD, M1_TEMPLE_TOWN_AIRFIELD.x, M1_TEMPLE_TOWN_AIRFIELD.y, FX_CLOSE, FX_JOIN);
}

// Mizuha fits the storm-feather to the shipwrights' hull and the flying
// ship lifts (69).
void the_flying_ship() {
  // street_folk calls this only when FLAG_STORM_FEATHER and FLAG_SEIRA_JOINED are set and
  // FLAG_FLYING_SHIP is not.
  face_party(SHIPWRIGHT);
  tell({"ふなだいく「おう、　ミズハの　じょうちゃん！;ほねぐみは　できてるぜ。　あとは;かぜを　つかむ　なにか　だけだ。",
        "ミズハ「それなら　これ！！;そらの　はおうが　くれた　あらしの　はね！！",
        "ふなだいく「こ、　こいつは……！！;おい　みならい！　ふねを　ひきだせ！！"});
  set_event_music(MUSIC_JOINING, 0);
  flash();
  wait_frames(4);
  tell({"ミズハ「はねを　ここに　つけて……;ねじを　しめて……　いっぽん　たりないけど;たぶん　とぶ！！"});
  // The sound and the double flash with a short wait between them mark the ship lifting.
  play_se(SE_CONFIRM_SOUND);
  flash();
  wait_frames(3);
  flash();
  tell({"ふねが　ふわりと　うきあがった……！！",
        "ミズハ「とんでる！　ほんとに　とんでるよ！！;みてるーー！？",
        "ホムラ「み、　みてるよ！　……くそ、　すげえ。",
        "セイラ「かぜが　わらって　います。;……ふふ。　わたしも　です。",
        "アマネ「ミズハどの、　みごとだ。;つるぎの　しんでんへ　まいろう。",
        "ふなだいく「そらとぶ　ふねだ！！;だいじに　つかって　くれよ！"});
  // The flag goes in before fly_from_the_town warps the party away, and it is what stops
  // street_folk from running this scene again.
  set_flag(FLAG_FLYING_SHIP);
  fly_from_the_town();
  end_event();
}

// The ghost's slot always STANDS. Its two events come first, and only then does it speak from its
// table.
void talk_to_ghost() {
  if (flag(FLAG_BELL_RETURNED) && !flag(FLAG_GHOST_SHIP)) {
    the_bell_rings();
    return;
  }
  // A ship lost at sea is raised again.
  if (flag(FLAG_GHOST_SHIP) && map_state.ship_state == 0) {
    party_faces(GHOST);
    tell({"みなとの　ゆうれい「ふねなら　また　うかべて　やるよ。"});
    flash();
    sail_from_the_harbour();
    end_event();
    return;
  }
  // FLAG_FLYING_SHIP, FLAG_SWORD_DRAWN and FLAG_MIRAGE_WAKE rows follow the ghost-ship row, so
  // those later beats override its offer in this fallback. The re-raise above still runs whenever
  // ship_state is 0.
  static const Line GHOST_LINES[] = {
      {0, "みなとの　ゆうれい「ねむりの　うた？;ゆうれいは　ねむらないのさ。;……ねむれたら　いいんだがね。"},
      {FLAG_MINSTREL_FLED, "みなとの　ゆうれい「あの　ぎんゆう、　きりに　まぎれて;うみへ　でて　いったよ。;かなしい　うたを　うたう　やつだ。"},
      {FLAG_TOWN_AWAKE, "みなとの　ゆうれい「わしは　この　みなとの　ばんにん。;しずんだ　ふねを　うかべる　のが;しごと　でね。"},
      {FLAG_MINAMO_JOINED, "みなとの　ゆうれい「ミナモの　ふねの　かね、;とうぞくが　もって　いった。;かねが　なければ　ふねは　ねむった　ままさ。"},
      {FLAG_GHOST_SHIP, "みなとの　ゆうれい「ふねなら　また　うかべて　やるよ。;うみで　なくしたら　ここへ　おいで。"},
      {FLAG_FLYING_SHIP, "みなとの　ゆうれい「そらの　ふねか。;わしの　しごとは　うみの　うえ　だけさ。;……うみの　ふねは　だいじに　しな。"},
      {FLAG_SWORD_DRAWN, "みなとの　ゆうれい「ひがしの　がけの　しま、;むかしは　ふねで　いけたのさ。;うみが　かわって　とりの　しまに　なった。"},
      {FLAG_MIRAGE_WAKE, "みなとの　ゆうれい「ねむりから　かえったか。;ねむれるのは　いきてる　あかしさ。;……うらやましいね。"},
  };
  say_latest(GHOST_LINES);
}

// ---- Shops and the inn ------------------------------------------------------

void shop(int32_t keeper_sprite, const int32_t* goods, int32_t count) {
  // The keeper's sprite number plus one is handed to open_shop along with the goods and their
  // count. After the shop, the message is closed and the event ended.
  open_shop(keeper_sprite + 1, goods, count);
  close_message();
  end_event();
}

// Asleep behind the counter until the song stops.
void sleeping_keeper() {
  // The item, weapon and armour counters all share this one line while the town sleeps, in place
  // of opening a shop.
  read_out({"……ぐう。;（カウンターで　ねむっている）"});
}

void temple_inn() {
  // While asleep the innkeeper only says his sleeping line and the inn is not offered.
  if (town_asleep()) {
    say_latest(INNKEEPER_LINES);
    return;
  }
  static const Line INN_GREETINGS[] = {
      {0, "やどや「セレスの　やどへ　ようこそ。;しんでんの　かねで　めが　さめますよ。"},
      {FLAG_SEIRA_JOINED, "やどや「みこさまの　おともの　かたがた！;セレスの　やどへ　ようこそ。"},
      {FLAG_FLYING_SHIP, "やどや「そらとぶ　ふねの　おきゃくさま！;ふねは　もんの　そとに　とめて　くださいね。"},
      {FLAG_MIRAGE_WAKE, "やどや「よく　ねむった　あとでも;ベッドは　いかが？　……じょうだん　です。"},
  };
  // The greeting follows the same latest-row choice as the townsfolk tables, and the inn opens
  // right after it.
  tell({latest(INN_GREETINGS)});
  inn();
}

// Polka's line is chosen from POLKA_LINES each time she is spoken to, and her shop opens with the
// magic goods whether or not the town sleeps.
void magic_shop() { polka_shop(POLKA, latest(POLKA_LINES), MAGIC_GOODS, count_of(MAGIC_GOODS)); }

void shops() {
  // Each counter call pairs the keeper's slot and place with the counter slot in front of it. The
  // keeper's handler runs when counter returns true.
  if (counter(INNKEEPER, M19_INNKEEPER, SPRITE_INNKEEPER, INN_COUNTER, M19_INN_COUNTER)) temple_inn();
  if (counter(ITEM_KEEPER, M19_ITEM_KEEPER, SPRITE_MERCHANT, ITEM_COUNTER, M19_ITEM_COUNTER)) {
    if (town_asleep()) sleeping_keeper();
    else shop(SPRITE_MERCHANT, ITEM_GOODS, count_of(ITEM_GOODS));
  }
  if (counter(WEAPON_KEEPER, M19_WEAPON_KEEPER, SPRITE_SHOP_WOMAN, WEAPON_COUNTER, M19_WEAPON_COUNTER)) {
    if (town_asleep()) sleeping_keeper();
    else shop(SPRITE_SHOP_WOMAN, WEAPON_GOODS, count_of(WEAPON_GOODS));
  }
  if (counter(ARMOUR_KEEPER, M19_ARMOUR_KEEPER, SPRITE_GUARD, ARMOUR_COUNTER, M19_ARMOUR_COUNTER)) {
    if (town_asleep()) sleeping_keeper();
    else shop(SPRITE_GUARD, ARMOUR_GOODS, count_of(ARMOUR_GOODS));
  }
  // The travelling witch only dozes: her shop stays open.
  if (counter(POLKA, M19_POLKA, SPRITE_POLKA, MAGIC_COUNTER, M19_MAGIC_COUNTER)) magic_shop();
}

// ---- The people ---------------------------------------------------------------

void temple_folk() {
  // Seira is placed as GONE once she has joined, which also keeps talk_to_seira from running after
  // that.
  if (person(SEIRA, M19_SEIRA, SPRITE_SEIRA, flag(FLAG_SEIRA_JOINED) ? GONE : STANDS)) talk_to_seira();
  // The temple's high priest and the praying nun always stand. Only the nun nearer the door,
  // placed with townsfolk(), starts to walk once the town wakes.
  if (person(HIGH_PRIEST, M19_HIGH_PRIEST, SPRITE_PRIEST, STANDS)) say_latest(HIGH_PRIEST_LINES);
  if (person(NUN_TEMPLE, M19_NUN_TEMPLE, SPRITE_NUN, townsfolk())) say_latest(NUN_TEMPLE_LINES);
  if (person(PRAYER_NUN, M19_PRAYER_NUN, SPRITE_NUN, STANDS)) say_latest(PRAYER_NUN_LINES);
  if (thing(ALTAR, M19_ALTAR))
    read_out({"ひかりの　さいだん。;ここのつの　しるしと　なにも　かかれて;いない　ひとつの　わが　ほられている。"});
}

void street_folk() {
  if (person(GATE_GUARD, M19_GATE_GUARD, SPRITE_GUARD, STANDS)) say_latest(GATE_GUARD_LINES);
  if (person(GATE_GUARD_2, M19_GATE_GUARD2, SPRITE_GUARD, STANDS)) say_latest(GATE_GUARD_2_LINES);
  if (person(TEMPLE_GUARD, M19_TEMPLE_GUARD, SPRITE_GUARD, STANDS)) say_latest(TEMPLE_GUARD_LINES);
  if (person(NUN_SQUARE, M19_NUN_SQUARE, SPRITE_NUN, townsfolk())) say_latest(NUN_SQUARE_LINES);
  if (person(PRIEST_STREET, M19_PRIEST_STREET, SPRITE_PRIEST, townsfolk())) say_latest(PRIEST_STREET_LINES);
  if (person(BOY, M19_BOY, SPRITE_BOY, townsfolk())) say_latest(BOY_LINES);
  if (person(GIRL, M19_GIRL, SPRITE_CHILD_GIRL, townsfolk())) say_latest(GIRL_LINES);
  if (person(SAILOR_PIER, M19_SAILOR_PIER, SPRITE_SAILOR, STANDS)) say_latest(SAILOR_PIER_LINES);
  if (person(FISHER, M19_FISHER, SPRITE_FISHER, STANDS)) say_latest(FISHER_LINES);
  if (person(SHIPWRIGHT, M19_SHIPWRIGHT, SPRITE_SHIPWRIGHT, STANDS)) {
    // All three checks must hold for the flying-ship scene. Otherwise, including after the ship
    // has flown, the shipwright speaks from his table.
    if (flag(FLAG_STORM_FEATHER) && flag(FLAG_SEIRA_JOINED) && !flag(FLAG_FLYING_SHIP)) the_flying_ship();
    else say_latest(SHIPWRIGHT_LINES);
  }
  if (person(OLD_MAN, M19_OLD_MAN, SPRITE_OLD_MAN, STANDS)) say_latest(OLD_MAN_LINES);
  if (person(CAT, M19_POLKA_OUT, SPRITE_CAT, townsfolk())) {
    // The cat's two lines depend only on town_asleep(), so it is awake as soon as the minstrel has
    // fled.
    if (town_asleep()) say({"……すぴー。　（ねこも　ねむっている）"});
    else say({"にゃあ。　（しおの　においが　する）"});
  }
  if (person(TRAVELLER, M19_TRAVELLER, SPRITE_YOUNG_MAN, STANDS)) say_latest(TRAVELLER_LINES);
}

void house_folk() {
  if (person(ARCHIVIST, M19_ARCHIVIST, SPRITE_SAGE, STANDS)) say_latest(ARCHIVIST_LINES);
  if (person(SCHOLAR, M19_SCHOLAR, SPRITE_SCHOLAR, STANDS)) say_latest(SCHOLAR_LINES);
  if (thing(OLD_SCROLL, M19_OLD_SCROLL)) {
    // FLAG_BELL_RETURNED alone chooses which text the scroll shows. The first text stays until the
    // bell is back.
    if (flag(FLAG_BELL_RETURNED))
      read_out({"『みなみの　むらの　リラ、　おおみずに　きゆ。;かの　むすめに　うたいし　しょうねん、;そののち　うたを　やめず』"});
    else
      read_out({"ふるい　まきもの。;『ここのつの　こえ　ひとつの　うた。;うたを　つなぐは　なまえなき　ひかり』"});
  }
  if (person(SAILOR_TAVERN, M19_SAILOR_TAVERN, SPRITE_SAILOR, STANDS)) say_latest(SAILOR_TAVERN_LINES);
  if (person(BARKEEP, M19_BARKEEP, SPRITE_INNKEEPER, STANDS)) say_latest(BARKEEP_LINES);
  if (person(OLD_SAILOR, M19_OLD_SAILOR, SPRITE_OLD_MAN, STANDS)) say_latest(OLD_SAILOR_LINES);
  if (person(APPRENTICE, M19_APPRENTICE, SPRITE_YOUNG_MAN, STANDS)) say_latest(APPRENTICE_LINES);
  if (thing(HULL_PLANS, M19_HULL_PLANS))
    read_out({"ふねの　せっけいず。;『そらとぶ　ふね　……ほばしらの　かわりに;かぜを　つかむ　なにか　が　いる』"});
  if (person(MOTHER, M19_MOTHER, SPRITE_VILLAGE_WOMAN, STANDS)) say_latest(MOTHER_LINES);
}

void story_folk() {
  // The arrival scene needs FLAG_SERPENT_CALMED, set elsewhere, and fires only until
  // the_town_asleep sets FLAG_TOWN_ASLEEP.
  const bool asleep_scene = flag(FLAG_SERPENT_CALMED) && !flag(FLAG_TOWN_ASLEEP);
  if (scene(ARRIVAL, M19_ENTRY, SPRITE_NONE, asleep_scene)) the_town_asleep();
  // The minstrel stands whenever town_asleep() holds, even before the arrival scene. He disappears
  // once FLAG_MINSTREL_FLED is set.
  if (person(MINSTREL, M19_MINSTREL, SPRITE_MINSTREL, town_asleep() ? STANDS : GONE)) the_minstrel();
  // Minamo waits on the pier from Seira's vision until she has joined.
  const bool on_the_pier = flag(FLAG_TOWN_AWAKE) && !flag(FLAG_MINAMO_JOINED);
  if (person(MINAMO, M19_MINAMO, sprite_of_entry(ENTRY_MINAMO), on_the_pier ? STANDS : GONE)) minamo_joins();
  // The ghost is placed on every pass, so its re-raise stays reachable for the rest of the game.
  if (person(GHOST, M19_GHOST, SPRITE_GHOST, STANDS)) talk_to_ghost();
}

}  // namespace

// Each call first places the story figures, then the temple, street and house figures and the
// shops, and last sets up the exits and the door warps.
void script_map_19() {
  // Nothing in this file runs unless the party is on the temple town map.
  if (!on_map(MAP_TEMPLE_TOWN)) return;
  keep_story_party(SLOT_KEEP_STORY_PARTY);

  keep_the_song_playing();
  story_folk();
  // An event in story_folk can warp the party to the world map, for example when the ghost ship
  // sails. This check keeps the rest of that pass from placing town figures.
  if (!on_map(MAP_TEMPLE_TOWN)) return;
  temple_folk();
  street_folk();
  // The flying-ship scene in street_folk also warps away, so the map is checked again before the
  // houses and shops.
  if (!on_map(MAP_TEMPLE_TOWN)) return;
  house_folk();
  shops();

  // Both town exits lead to the same arrival point on the world map.
  warp_tile(TOWN_EXIT_1, M19_EXIT1, MAP_WORLD, M1_TEMPLE_TOWN_ARRIVAL, FX_CLOSE, FX_JOIN);
  warp_tile(TOWN_EXIT_2, M19_EXIT2, MAP_WORLD, M1_TEMPLE_TOWN_ARRIVAL, FX_CLOSE, FX_JOIN);
  // The three arrays are matched by index. For index 1, the inn, M19_INN_DOOR leads to M19_INN_IN,
  // and M19_INN_OUT leads back to the tile below M19_INN_DOOR. Reordering one array without the
  // other two would send doors to the wrong rooms.
  const MapPoint doors[DOORS] = {M19_TEMPLE_DOOR, M19_INN_DOOR,   M19_ITEM_DOOR,    M19_WEAPON_DOOR, M19_ARMOUR_DOOR,
                                 M19_MAGIC_DOOR,  M19_ARCHIVE_DOOR, M19_TAVERN_DOOR, M19_YARD_DOOR,   M19_HOME_DOOR};
  const MapPoint inside[DOORS] = {M19_TEMPLE_IN, M19_INN_IN,     M19_ITEM_IN,   M19_WEAPON_IN, M19_ARMOUR_IN,
                                  M19_MAGIC_IN,  M19_ARCHIVE_IN, M19_TAVERN_IN, M19_YARD_IN,   M19_HOME_IN};
  const MapPoint outs[DOORS] = {M19_TEMPLE_OUT, M19_INN_OUT,     M19_ITEM_OUT,   M19_WEAPON_OUT, M19_ARMOUR_OUT,
                                M19_MAGIC_OUT,  M19_ARCHIVE_OUT, M19_TAVERN_OUT, M19_YARD_OUT,   M19_HOME_OUT};
  for (int32_t i = 0; i < DOORS; ++i) {
    // Inward door i uses slot FIRST_DOOR_IN + i and stays on the town map, with the interiors
    // reached through inside[i].
    warp_tile(FIRST_DOOR_IN + i, doors[i], MAP_TEMPLE_TOWN, inside[i], FX_CLOSE, FX_OPEN);
    // Leaving through outs[i] puts the party one tile below the door tile doors[i], not onto the
    // door tile that warps back inside.
    warp_tile(FIRST_DOOR_OUT + i, outs[i], MAP_TEMPLE_TOWN, below(doors[i]), FX_CLOSE, FX_OPEN);
  }
}
