// The underground town: mole-folk and the people who fled below long ago,
// under a vent that breathes the surface's air. Since the torn night the
// sky tyrant's storms pour rain down the vent, and the song of the red
// minstrel rises with it. The folk keep away from Kokone, whose bell rings
// at lies. At the vent she hears the party out and joins (57); the elder,
// whose worry she reads aloud, gives the waterway's key (58). Everyone has
// something new to say after each, and once the storms stop (61).
// Three shops, Kokone's home with its bed, and a stair into the deep that
// fallen rock closes until the wind oracle has named the lord of death
// below (83): then the monks of the sanctum dig it open from below. The
// folk speak of the monks, of the lights that rise up the vent when the
// lost souls go home (89), and of the smith's hammer under their feet (98).
#include "events/scripts.h"

namespace {

// Slots.
constexpr int32_t KOKONE = 1, ELDER = 2;
// Each slot number is the index of the townsperson's entry in event_table (kokone_joins reads
// event_table[KOKONE] directly), so no two people, counters or warps on this map may share one.
constexpr int32_t GATE_MOLE = 3, VENT_KEEPER = 4, CHILD_1 = 5, CHILD_2 = 6, MINER = 7, LANTERN_WOMAN = 8;
constexpr int32_t FARMER = 9, TRADER = 10, MOTHER = 11, BABY = 12, LAMPMAKER = 13, VENTKEEPER_WIFE = 14;
constexpr int32_t KOKONE_CAT = 15;
constexpr int32_t WEAPON_KEEPER = 16, WEAPON_COUNTER = 17, ARMOUR_KEEPER = 18, ARMOUR_COUNTER = 19;
constexpr int32_t ITEM_KEEPER = 20, ITEM_COUNTER = 21;
constexpr int32_t KOKONE_BED = 22, DEEP_WAY = 23;
constexpr int32_t ROAD_STAIR = 31;
// With DOORS = 8, the entry warps take slots 35..42 and the exit warps 45..52; for example, the
// elder's door (index 3) uses slot 38 to go in and 48 to come out. More than ten doors would push
// the entry range into slot 45 and collide with the first exit.
constexpr int32_t FIRST_DOOR_IN = 35, FIRST_DOOR_OUT = 45;
// Sizes the doors, inside and outs arrays and bounds the loop that lays the warps, so all three
// arrays must keep exactly this many points.
constexpr int32_t DOORS = 8;

// MAP_TOWN is this map itself: it guards script_map_26 and is the target of every door warp, so
// houses are areas of the same map rather than separate maps.
constexpr int32_t MAP_ROAD = 25, MAP_TOWN = 26, MAP_SANCTUM_HALL = 35;
constexpr int32_t SPRITE_SAGE = 1860;  // the elder: an old mole-folk sage
// ENTRY_KOKONE feeds both sprite_of_entry, for the figure standing by the vent, and recruit, so
// the girl the party meets and the member who joins come from the same entry; KOKONE_LEVEL is the
// level handed to recruit.
constexpr int32_t ENTRY_KOKONE = 10, KOKONE_LEVEL = 17;
// Passed to recruit after the entry and level, in this order.
constexpr int32_t KOKONE_RIGHT = 126, KOKONE_LEFT = 404, KOKONE_BODY = 437, KOKONE_ARM = 476;

// The goods.
constexpr int32_t WEAPONS[] = {70, 71, 89, 107, 147, 167, 190, 209, 231, 275};
// Five goods, matching the literal count 5 that both armour shop calls pass; adding a row here
// means changing those calls too.
constexpr int32_t ARMOUR[] = {407, 408, 440, 457, 479};
// Seven goods, matching the literal count 7 in both item shop calls.
constexpr int32_t ITEMS[] = {1, 2, 3, 11, 12, 13, 14};

// How far the story has come, as the town sees it.
enum Stage { KOKONE_ALONE, KOKONE_GONE, KEY_GIVEN, SKIES_CLEAR };
// Checks the flags from the latest in the story to the earliest, so a later flag wins on its own;
// for example, once FLAG_STORM_FEATHER is set the town reads SKIES_CLEAR whatever else is set.
// FLAG_DAWN_SWORD and the flags after it are not stages here; later_words handles them.
Stage stage() {
  if (flag(FLAG_STORM_FEATHER)) return SKIES_CLEAR;
  if (flag(FLAG_PASSAGE_KEY)) return KEY_GIVEN;
  if (flag(FLAG_KOKONE_JOINED)) return KOKONE_GONE;
  return KOKONE_ALONE;
}

// ---- After the skies clear: the deep stair, the souls, the forge ----------

// What each of the folk says once the deep stair is open, rows in story order.
const Line GATE_MOLE_LATER[] = {
    {FLAG_DAWN_SWORD, "もぐら「したから　おぼうさんたちが;いわを　ほって　でて　きた！！;ふかい　かいだんの　さきは　しんでんだと。"},
    {FLAG_SOULS_GONE_HOME, "もぐら「ゆうべ　かぜあなを　ひかりが;たくさん　のぼって　いった。;……ふしぎと　こわく　なかった。"},
    {FLAG_SMITH_AT_WORK, "もぐら「あしの　したから　カーン、;カーンと　おとが　する。;しんでんの　かじやが　なにか　うってる。"},
};
// Every LATER table keeps the same three flags in the same row order, dawn sword, souls gone home,
// smith at work, and later_words only accepts tables of exactly three rows.
const Line VENT_KEEPER_LATER[] = {
    {FLAG_DAWN_SWORD, "もぐら「ふかい　かいだんから　つめたい;かぜが　あがって　くる。;かぜあなとは　ちがう　においだ。"},
    {FLAG_SOULS_GONE_HOME, "もぐら「かぜあなを　のぼる　ひかりを;かぞえた。　ひゃくを　こえて;わからなく　なった。"},
    {FLAG_SMITH_AT_WORK, "もぐら「かぜあなが　あたたかい。;したの　かじやの　ひが;のぼって　くるんだ。"},
};
const Line CHILD_1_LATER[] = {
    {FLAG_DAWN_SWORD, "こども「おぼうさん、　はげてた！;……いっちゃ　だめ？　うそじゃ　ないよ？"},
    {FLAG_SOULS_GONE_HOME, "こども「ひかりの　つぶが　そらへ　いったの。;ホタルより　きれいだった！"},
    {FLAG_SMITH_AT_WORK, "こども「カーン、　カーン！;ぼくも　かじやさんに　なる！"},
};
const Line CHILD_2_LATER[] = {
    {FLAG_DAWN_SWORD, "こども「ふかい　かいだんの　した、;ゆうれいが　いるって。;……ココネねえちゃん　へいきかな。"},
    {FLAG_SOULS_GONE_HOME, "こども「ひかりの　なかに　おんなのこが;いたの。　ばいばいって　てを;ふってた。"},
    {FLAG_SMITH_AT_WORK, "こども「かなしい　うた、　もう　きこえない。;かわりに　カーンって　おと。"},
};
const Line MINER_LATER[] = {
    {FLAG_DAWN_SWORD, "こうふ「あの　いわを　したから　ほるとは;てらの　れんちゅうも　やるな。;いい　つるはしの　うでだ。"},
    {FLAG_SOULS_GONE_HOME, "こうふ「こうざんの　おくで　ひかりを　みた。;なくなった　なかまが　わらってた;きが　する。"},
    {FLAG_SMITH_AT_WORK, "こうふ「ほしの　かけらを　うつ　おとだと？;……いっぺん　みて　みてえな。"},
};
const Line LANTERN_WOMAN_LATER[] = {
    {FLAG_DAWN_SWORD, "もぐら「ふかい　かいだんにも　あかりを;ともして　きたわ。　おぼうさんたちが;よろこんで　くれたの。"},
    {FLAG_SOULS_GONE_HOME, "もぐら「ゆうべは　あかりが　いらなかった。;ひかりが　まちじゅうを;とおって　いったから。"},
    {FLAG_SMITH_AT_WORK, "もぐら「かじやの　ひが　ほしい　ひとは;ふかい　かいだんへ　どうぞ、;だって。"},
};
const Line FARMER_LATER[] = {
    {FLAG_DAWN_SWORD, "もぐら「おぼうさんたちが　キノコを;かって　いったよ。　しんでんの;ごはんは　キノコばかり　らしい。"},
    {FLAG_SOULS_GONE_HOME, "もぐら「ひかりが　とおった　あと、;キノコが　いっせいに　かさを;ひらいたんだ。　ふしぎだねえ。"},
    {FLAG_SMITH_AT_WORK, "もぐら「したの　かじやさんに;キノコの　やきめし　とどけたよ。;たたく　てが　とまらないって。"},
};
const Line TRADER_LATER[] = {
    {FLAG_DAWN_SWORD, "しょうにん「しんでんの　おぼうさんは;ねびきが　へただね。;……こっちの　もうけが　へる。"},
    {FLAG_SOULS_GONE_HOME, "しょうにん「しんでんの　そこの　しのおうが;たおれたって？　……うえの　まちでも;はなしの　たねに　なるよ。"},
    {FLAG_SMITH_AT_WORK, "しょうにん「ほしくだきの　けん？;うれば　しろが　かえるね。;……うらない？　そりゃ　そうか。"},
};
const Line MOTHER_LATER[] = {
    {FLAG_DAWN_SWORD, "もぐら「ココネちゃん、　げんき　だった？;……ちゃんと　あやまれたわ。;すずは　ならなかった。"},
    {FLAG_SOULS_GONE_HOME, "もぐら「ひかりの　なかに　なくなった;おばあちゃんが　いたの。;ちゃんと　さよならが　いえたわ。"},
    {FLAG_SMITH_AT_WORK, "もぐら「あの　こ、　ココネちゃんの　まねして;すずを　ほしがるの。;……うそ　つけなく　なるわよ？"},
};
const Line LAMPMAKER_LATER[] = {
    {FLAG_DAWN_SWORD, "としより「しんでんの　おぼうさんが;ランプを　かって　いった。;したは　くらいからのう。"},
    {FLAG_SOULS_GONE_HOME, "としより「ひかりの　つぶは　ランプより;あかるかった。　……まけたわい。"},
    {FLAG_SMITH_AT_WORK, "としより「かじやの　ひは　ふるい　ほしの　ひ;じゃと。　いちど　みたい　ものじゃ。"},
};
const Line VENTKEEPER_WIFE_LATER[] = {
    {FLAG_DAWN_SWORD, "もぐら「うちの　ひとが　ふかい　かいだんの;ばんも　たのまれたの。;……ねむる　ひまが　ないわ。"},
    {FLAG_SOULS_GONE_HOME, "もぐら「ゆうべ、　うちの　ひとが;ないてたの。　ひかりの　なかに;むかしの　ともだちが　いたって。"},
    {FLAG_SMITH_AT_WORK, "もぐら「したから　あたたかい　かぜ。;せんたくものが　すぐ　かわくわ。"},
};
const Line ELDER_LATER[] = {
    {FLAG_DAWN_SWORD, "ちょうろう「ふかい　かいだんが　ひらいた。;しんでんの　おぼうさんたちが;ほって　くれたのじゃ。"},
    {FLAG_SOULS_GONE_HOME, "ちょうろう「かぜあなを　たましいの　ひかりが;のぼって　いった。　……ながく　いきて;はじめて　みたわい。"},
    {FLAG_SMITH_AT_WORK, "ちょうろう「しんでんの　かじやが　ひを;いれたか。　まちが　あたたかいのは;あの　ひの　おかげじゃ。"},
};

// The folk's later words, once the wind oracle has spoken (83). True when
// the talk was taken.
bool later_words(const Line (&rows)[3]) {
  // Until the wind oracle's flag is set this returns false and the caller falls through to its
  // stage switch; from then on it takes every talk, so the stage lines are never heard again.
  if (!flag(FLAG_DAWN_SWORD)) return false;
  // The row to speak is chosen by latest from the three rows handed in.
  say({latest(rows)});
  return true;
}

// open_shop receives the keeper's sprite plus one, with the goods and their count as given; the
// message is closed and the event ended after the shop returns.
void shop(int32_t keeper_sprite, const int32_t* goods, int32_t count) {
  open_shop(keeper_sprite + 1, goods, count);
  close_message();
  end_event();
}

// ---- Kokone and the elder -------------------------------------------------

void kokone_joins() {
  // The joining music plays only for this scene; play_map_music further down puts the map's own
  // tune back.
  set_event_music(MUSIC_JOINING, 0);
  // A reference, so the facing saved here is written into Kokone's real slot and can be put back
  // after face_party turns her toward the party.
  EventSlot& s = event_table[KOKONE];
  s.saved_dir = s.dir;
  face_party(KOKONE);
  tell({"（リン……）",
        "ココネ「……ココネ、　です。;すず、　きにしないで　ください。",
        "ココネ「この　うた……　かなしい　おとしか　しない。;かぜあなの　ずっと　うえから;おりて　くるんです。",
        "ユイナ「あかい　ぎんゆうの　うたよ。;まちを　ねむらせて　まわってる。;わたしたちは　それを　おってる。",
        "ココネ「すずが　なりません。;……ほんとう　なんですね。",
        "ココネ「この　すずは　うそに　なるんです。;だから　みんな　わたしから　はなれていく。;こころを　よまれるって。",
        "リゼット「わたしは　へいき！;うそなんか　つかないもん！",
        "（リン……）",
        "ココネ「……いまのは　かわいい　うそ　です。",
        "リゼット「うっ。",
        "ココネ「でも　ふしぎ。;あなたたち、　すずが　なっても;わらってる。",
        "ユイナ「いっしょに　くる？;ほんとうの　ことを　こわがる　ひとは;ここには　いない。",
        "ココネ「（しずか……　すずが　なりません）;……はい。;こわがらない　ともだち、　ほしかったんです。",
        "ココネ　が　なかまになった！！"});
  // She is recruited before the flag is set, so the party already holds her when the next tell
  // runs.
  recruit(ENTRY_KOKONE, KOKONE_LEVEL, KOKONE_RIGHT, KOKONE_LEFT, KOKONE_BODY, KOKONE_ARM);
  // From the next run of the script her person call gets GONE, and every stage() on the map moves
  // from KOKONE_ALONE to KOKONE_GONE.
  set_flag(FLAG_KOKONE_JOINED);
  tell({"ココネ「ちょうろうさまに　あって　ください。;あの　ひと、　ずっと　こころの　なかで;なにかを　かくしてるの。"});
  play_map_music(map_state.map_number);
  // Restores the facing saved before face_party, so the slot is left as it was found.
  s.dir = s.saved_dir;
  end_event();
}

// Heard only while FLAG_TOWN_ROAD_OPEN is unset, that is, before the fork guards on the mine road
// have let the party through.
void kokone() {
  say({"（リン……）",
       "ココネ「……ひとり　です。　いつも。;すず、　きにしないで　ください。"});
}

// Reached only from the KOKONE_GONE stage; setting FLAG_PASSAGE_KEY moves the stage to KEY_GIVEN,
// so the scene plays once, and on the mine road the same flag turns the iron bars into an empty
// slot with no trigger.
void elder_gives_the_key() {
  face_party(ELDER);
  tell({"ちょうろう「……ココネを　つれて　いくのか。;そうか。",
        "ココネ「ちょうろうさま、　また　こころの　なかで;『かぜあなが　もたない』って;いってます。",
        "ちょうろう「……かなわんのう。;そのとおりじゃ。",
        "ちょうろう「ふういんの　よるから;そらの　はおうが　あらしを　よびつづけて;おる。　あまみずが　かぜあなを　おちて;まちに　あふれるのじゃ。",
        "ちょうろう「このままでは　まちは　しずむ。;だが　わしらには　そらへ　のぼる;すべが　ない。",
        "ちょうろう「ちかすいろの　おくの　かぜのもんを;ぬければ　そらの　やまの　ふもとに　でる。;これが　わかれみちの　さくの　かぎじゃ。",
        "とおりの　かぎ　を　うけとった",
        "ちょうろう「はおうを　しずめて　くだされ。;……もどりの　みちは　ない。;もんは　そとへしか　ひらかんのじゃ。",
        "ココネ「（すず、　なりません）;ちょうろうさまは　ほんとうに;まちの　みんなが　しんぱいなの。",
        "ユイナ「ひきうけた。;あらしの　もとを　しずめて　くる。"});
  set_flag(FLAG_PASSAGE_KEY);
  end_event();
}

// Talking to the elder in the KOKONE_GONE stage starts the key scene rather than a line; every
// other stage only speaks.
void elder() {
  if (later_words(ELDER_LATER)) return;
  switch (stage()) {
    case KOKONE_ALONE:
      say({"ちょうろう「ようこそ　ちていのまちへ。;わしが　ちょうろうじゃ。",
           "ちょうろう「ここは　もぐらの　たみと;むかし　うえから　にげて　きた　ひとの;まち。　かぜあなが　まちの　いきじゃ。",
           "ちょうろう「……かぜあなの　そばの　ココネには;あったかの。　わるい　こでは　ない。;ただ、　うそを　つける　ものが　おらん。"});
      break;
    case KOKONE_GONE:
      elder_gives_the_key();
      break;
    case KEY_GIVEN:
      say({"ちょうろう「たのみましたぞ。;ちかすいろは　わかれみちの　きたにし。"});
      break;
    case SKIES_CLEAR:
      say({"ちょうろう「あらしが　やんだ！;かぜあなが　かわいて　きおった。",
           "ちょうろう「ココネは　げんきかの。;……あの　こに　あやまり　そこねた。;わしも　すずから　にげた　ひとりじゃ。"});
      break;
  }
}

// ---- The townsfolk ----------------------------------------------------------

void gate_mole() {
  if (later_words(GATE_MOLE_LATER)) return;
  switch (stage()) {
    case KOKONE_ALONE:
      say({"もぐら「ようこそ　ちていのまちへ。;ちょうろうさまの　いえは　ひがしの;おおきな　いえだ。"});
      break;
    case KOKONE_GONE:
      say({"もぐら「ココネを　つれて　いくのか！？;……あの　こ、　わらうんだな。"});
      break;
    case KEY_GIVEN:
      say({"もぐら「わかれみちの　さくが　ひらいたと;きいた。　ちかすいろは　ながいぞ。"});
      break;
    case SKIES_CLEAR:
      say({"もぐら「かぜあなから　かわいた　かぜが;おりて　くる。　ひさしぶりだ！！"});
      break;
  }
}

void vent_keeper() {
  if (later_words(VENT_KEEPER_LATER)) return;
  switch (stage()) {
    case KOKONE_ALONE:
      say({"もぐら「この　かぜあなは　まちの　いき。;うえの　かぜを　とりこんで　いる。",
           "もぐら「だが　ふういんの　よるから;あらしの　たびに　あまみずが;どっと　おちて　くる。"});
      break;
    case KOKONE_GONE:
      say({"もぐら「ココネの　すずが　なると;みんな　かおを　そむける。;……わしもだ。　はずかしい　ことだ。"});
      break;
    case KEY_GIVEN:
      say({"もぐら「そらの　はおうを　しずめに？;……たのむ。;かぜあなが　もう　もたない。"});
      break;
    case SKIES_CLEAR:
      say({"もぐら「あらしが　やんだ！;かぜあなの　みずが　ひいていく！！"});
      break;
  }
}

void child_1() {
  if (later_words(CHILD_1_LATER)) return;
  switch (stage()) {
    case KOKONE_ALONE:
      say({"こども「ココネねえちゃんの　すずが　なると;おとなは　みんな　にげちゃうの。;ぼくは　うそ　つかないから　へいき！"});
      break;
    case KOKONE_GONE:
    case KEY_GIVEN:
      say({"こども「ココネねえちゃん、　いっちゃうの？;……ぼく、　うそ　つかない;れんしゅう　しとく。"});
      break;
    case SKIES_CLEAR:
      say({"こども「そらの　とりさん、　もう　おこってない？;よかった！"});
      break;
  }
}

// An if chain rather than a switch: KOKONE_GONE and KEY_GIVEN both fall to the last branch.
void child_2() {
  if (later_words(CHILD_2_LATER)) return;
  if (stage() == SKIES_CLEAR)
    say({"こども「うたが　とおく　なったの。;どこか　みなみの　ほうへ;いっちゃった　みたい。"});
  else if (stage() == KOKONE_ALONE)
    say({"こども「かぜあなから　うたが　きこえるの。;よるに　なると　もっと　かなしく;なるの。"});
  else
    say({"こども「うた、　まだ　きこえる。;……ココネねえちゃんが　いないと;もっと　さみしい。"});
}

void miner() {
  if (later_words(MINER_LATER)) return;
  switch (stage()) {
    case KOKONE_ALONE:
      say({"こうふ「ふるい　こうざんの　みちは　うえの;むらまで　つづいてる。;ほろんだむらの　こどもが　たまに;キノコを　かいに　くるんだ。"});
      break;
    case KOKONE_GONE:
    case KEY_GIVEN:
      say({"こうふ「ココネか。　あの　こには　うそが;つけねえ。　だから　にがてでな。;……いや、　うそだ。　まいった。"});
      break;
    case SKIES_CLEAR:
      say({"こうふ「はおうが　しずまったって？;これで　あめもりの　したで;ねなくて　すむぜ。"});
      break;
  }
}

void lantern_woman() {
  if (later_words(LANTERN_WOMAN_LATER)) return;
  switch (stage()) {
    case KOKONE_ALONE:
    case KOKONE_GONE:
      say({"もぐら「まちの　あかりは　わたしが　ともすの。;あらしの　あとは　しけって;なかなか　つかないのよ。"});
      break;
    case KEY_GIVEN:
      say({"もぐら「ちょうろうさまが　かぎを　わたしたって？;ひとに　ものを　たのむ　かおなんて;はじめて　みたわ。"});
      break;
    case SKIES_CLEAR:
      say({"もぐら「あかりが　すぐ　つくわ。;かぜが　かわいた　しょうこね。"});
      break;
  }
}

void farmer() {
  if (later_words(FARMER_LATER)) return;
  switch (stage()) {
    case KOKONE_ALONE:
      say({"もぐら「キノコは　くらくて　しめった;ところが　すき。;でも　みずびたしは　だめ。;ねが　くさって　しまう。"});
      break;
    case KOKONE_GONE:
    case KEY_GIVEN:
      say({"もぐら「ココネちゃんは　よく　ここで;キノコに　はなしかけて　いたよ。;キノコは　うそを　つかないって。"});
      break;
    case SKIES_CLEAR:
      say({"もぐら「あめが　やんで　キノコが　げんきだ！;ひとつ　もっていくかい？;……じょうだんだよ。　うりものだ。"});
      break;
  }
}

void trader() {
  if (later_words(TRADER_LATER)) return;
  switch (stage()) {
    case KOKONE_ALONE:
    case KOKONE_GONE:
      say({"しょうにん「わたしは　うえの　しょうにん。;ここの　クリスタルは　よく　うれる。",
           "しょうにん「ただ　すずの　この　まえでは;ねびきの　はなしが　できなくてね。"});
      break;
    case KEY_GIVEN:
      say({"しょうにん「ちかすいろの　かぜのもんは;そとへしか　ひらかない　らしい。;いちど　でたら　もどれないよ。"});
      break;
    case SKIES_CLEAR:
      say({"しょうにん「そらの　やまの　くもが;はれたって　うわさだ。;あんたたちの　しわざかい？"});
      break;
  }
}

void mother() {
  if (later_words(MOTHER_LATER)) return;
  switch (stage()) {
    case KOKONE_ALONE:
      say({"もぐら「うちの　こは　ココネちゃんに;なついてるの。　……わたしは;ちょっと　こわい。　こころを;よまれる　なんて。"});
      break;
    case KOKONE_GONE:
    case KEY_GIVEN:
      say({"もぐら「あの　こ、　でていく　まえに;『みんな　すき』って　いったの。;すずは　ならなかった。;……ひどい　ことを　したわ。"});
      break;
    case SKIES_CLEAR:
      say({"もぐら「ココネちゃんに　あったら;ごめんねって　つたえて。;……ううん、　かえって　きたら;じぶんで　いうわ。"});
      break;
  }
}

void lampmaker() {
  if (later_words(LAMPMAKER_LATER)) return;
  switch (stage()) {
    case KOKONE_ALONE:
      say({"としより「この　ランプは　ちかの　クリスタルで;ひかる。　ひの　いらない　あかりじゃ。",
           "としより「ココネの　すずも　わしが;なおした　ことが　ある。;よい　すずじゃ。　うそにしか　なかん。"});
      break;
    case KOKONE_GONE:
    case KEY_GIVEN:
      say({"としより「ココネが　たびに　でたか。;あの　すずが　いつか　だれかを;たすけると　おもって　おったよ。"});
      break;
    case SKIES_CLEAR:
      say({"としより「そらが　はれたか。;……いちど　この　めで　みて;みたい　ものじゃ。"});
      break;
  }
}

void ventkeeper_wife() {
  if (later_words(VENTKEEPER_WIFE_LATER)) return;
  // Only two lines: one once the skies clear, one for every earlier stage.
  if (stage() == SKIES_CLEAR)
    say({"もぐら「うちの　ひと、　ゆうべ;はじめて　ぐっすり　ねむったのよ。;ありがとうね。"});
  else
    say({"もぐら「うちの　ひとは　かぜあなの　ばん。;あらしの　よるは　ねむらずに;みずを　かきだして　いるの。"});
}

// Every townsperson is placed on each run whatever the stage; only their words change. WANDERS
// people move about, STANDS people keep their tile.
void townspeople() {
  if (person(GATE_MOLE, M26_GATE_MOLE, SPRITE_MOLE_FOLK, STANDS)) gate_mole();
  if (person(VENT_KEEPER, M26_VENT_KEEPER, SPRITE_MOLE_FOLK, STANDS)) vent_keeper();
  if (person(CHILD_1, M26_CHILD1, SPRITE_BOY, WANDERS)) child_1();
  if (person(CHILD_2, M26_CHILD2, SPRITE_CHILD_GIRL, WANDERS)) child_2();
  if (person(MINER, M26_MINER, SPRITE_MINER, WANDERS)) miner();
  if (person(LANTERN_WOMAN, M26_LANTERN_WOMAN, SPRITE_MOLE_FOLK, WANDERS)) lantern_woman();
  if (person(FARMER, M26_FARMER, SPRITE_MOLE_FOLK, STANDS)) farmer();
  if (person(TRADER, M26_TRADER, SPRITE_MERCHANT, STANDS)) trader();
  if (person(MOTHER, M26_MOTHER, SPRITE_MOLE_FOLK, STANDS)) mother();
  // The small child reads the flags directly rather than through later_words, checking the latest
  // first, so once the souls have gone home that line wins over the dawn sword line.
  if (person(BABY, M26_BABY, SPRITE_CHILD_GIRL, STANDS)) {
    if (flag(FLAG_SOULS_GONE_HOME)) say({"こども「ひかりの　つぶ、　つかまえようと;したの。　……すりぬけて　わらってた。"});
    else if (flag(FLAG_DAWN_SWORD)) say({"こども「おぼうさんの　ずきん、　かぶって;みたいな。　……だめ？"});
    else if (stage() == SKIES_CLEAR) say({"こども「そと、　はれてるの？;いつか　つれてって　くれる？"});
    else say({"こども「おかあさん、　ココネねえちゃんの;こと　こわいって。;……ねえちゃん、　やさしいのに。"});
  }
  if (person(LAMPMAKER, M26_LAMPMAKER, SPRITE_OLD_MAN, STANDS)) lampmaker();
  if (person(VENTKEEPER_WIFE, M26_VENTKEEPER_WIFE, SPRITE_MOLE_FOLK, STANDS)) ventkeeper_wife();
  // Kokone's cat also tests the flags directly, latest first, and never takes the skies-clear
  // stage into account.
  if (person(KOKONE_CAT, M26_KOKONE_CAT, SPRITE_CAT, WANDERS)) {
    if (flag(FLAG_DAWN_SWORD)) say({"にゃあ。　（ふかい　かいだんの　ほうから;あたたかい　かぜが　くるのが　すき　らしい）"});
    else if (flag(FLAG_KOKONE_JOINED)) say({"にゃあ……　（ドアの　ほうを　みている）"});
    else say({"にゃあ。　（すずの　おとが　すき　らしい）"});
  }
}

// Kokone's bed: hers alone until she travels with the party.
void kokone_bed() {
  // Before Kokone joins, the bed only reads out a line and nothing is restored.
  if (!flag(FLAG_KOKONE_JOINED)) {
    read_out({"ちいさな　ベッドだ。;かってに　ねるのは　よそう。"});
    return;
  }
  tell({"ココネ「どうぞ。;……ともだちが　とまるの、;はじめて　です。"});
  // Two flashes, each followed by a one-frame wait, before the recovery is applied.
  flash();
  wait_frames(1);
  flash();
  wait_frames(1);
  // Called with the argument 0.
  full_recovery(0);
  read_out({"ＨＰ　ＭＰ　ステータス　かいふく！"});
}

void deep_way() {
  read_out({"ふかい　ところへ　つづく　かいだん。;くずれた　いわで　ふさがれている……"});
}

}  // namespace

// Every slot is placed and every warp laid again on each run, so the order below only matters
// where a talk ends the event.
void script_map_26() {
  if (!on_map(MAP_TOWN)) return;

  // Kokone stands until she has joined. Talking to her starts the joining scene only after the
  // fork guards have set FLAG_TOWN_ROAD_OPEN; before that she gives only her lonely line.
  if (person(KOKONE, M26_KOKONE, sprite_of_entry(ENTRY_KOKONE), flag(FLAG_KOKONE_JOINED) ? GONE : STANDS)) {
    if (flag(FLAG_TOWN_ROAD_OPEN)) kokone_joins();
    else kokone();
  }
  // The elder stands in every stage; what he says is chosen in elder().
  if (person(ELDER, M26_ELDER, SPRITE_SAGE, STANDS)) elder();
  townspeople();

  // Each shop can be opened two ways, across its counter tile or by talking to the keeper. Both
  // calls for a shop pass the same sprite, goods and count, so a change to one must be made to the
  // other.
  if (thing(WEAPON_COUNTER, M26_WEAPON_COUNTER)) shop(SPRITE_MINER, WEAPONS, 10);
  if (person(WEAPON_KEEPER, M26_WEAPON_KEEPER, SPRITE_MINER, STANDS)) shop(SPRITE_MINER, WEAPONS, 10);
  if (thing(ARMOUR_COUNTER, M26_ARMOUR_COUNTER)) shop(SPRITE_GUARD, ARMOUR, 5);
  if (person(ARMOUR_KEEPER, M26_ARMOUR_KEEPER, SPRITE_GUARD, STANDS)) shop(SPRITE_GUARD, ARMOUR, 5);
  if (thing(ITEM_COUNTER, M26_ITEM_COUNTER)) shop(SPRITE_SHOP_WOMAN, ITEMS, 7);
  if (person(ITEM_KEEPER, M26_ITEM_KEEPER, SPRITE_SHOP_WOMAN, STANDS)) shop(SPRITE_SHOP_WOMAN, ITEMS, 7);
  if (thing(KOKONE_BED, M26_KOKONE_BED)) kokone_bed();
  // The deep stair: rock until the monks dig it open from below (83).
  if (flag(FLAG_DAWN_SWORD))
    warp_tile(DEEP_WAY, M26_DEEP_WAY, MAP_SANCTUM_HALL, M35_FROM_TOWN, FX_CLOSE, FX_OPEN);
  else if (thing(DEEP_WAY, M26_DEEP_WAY))
    deep_way();

  // The stair back up lands at M25_FROM_TOWN on the mine road.
  warp_tile(ROAD_STAIR, M26_ROAD_STAIR, MAP_ROAD, M25_FROM_TOWN, FX_CLOSE, FX_OPEN);
  // doors, inside and outs are matched by index: the i-th door leads to the i-th inside point, and
  // the i-th out tile leads back to that door.
  const MapPoint doors[DOORS] = {M26_WEAPON_DOOR, M26_ARMOUR_DOOR,    M26_ITEM_DOOR,   M26_ELDER_DOOR,
                                 M26_FAMILY_DOOR, M26_LAMPMAKER_DOOR, M26_KOKONE_DOOR, M26_VENTKEEPER_DOOR};
  const MapPoint inside[DOORS] = {M26_WEAPON_IN, M26_ARMOUR_IN,    M26_ITEM_IN,   M26_ELDER_IN,
                                  M26_FAMILY_IN, M26_LAMPMAKER_IN, M26_KOKONE_IN, M26_VENTKEEPER_IN};
  const MapPoint outs[DOORS] = {M26_WEAPON_OUT, M26_ARMOUR_OUT,    M26_ITEM_OUT,   M26_ELDER_OUT,
                                M26_FAMILY_OUT, M26_LAMPMAKER_OUT, M26_KOKONE_OUT, M26_VENTKEEPER_OUT};
  for (int32_t i = 0; i < DOORS; ++i) {
    // Entry warp for door i on slot FIRST_DOOR_IN + i, staying on MAP_TOWN.
    warp_tile(FIRST_DOOR_IN + i, doors[i], MAP_TOWN, inside[i], FX_CLOSE, FX_OPEN);
    // The exit lands on the tile below the door (below(doors[i])), not on the door tile itself.
    warp_tile(FIRST_DOOR_OUT + i, outs[i], MAP_TOWN, below(doors[i]), FX_CLOSE, FX_OPEN);
  }
}
