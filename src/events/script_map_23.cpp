// The port town on the south-east coast, reached by sea: the inn, the
// weapon, armour and item shops, ポルカ's magic shop, the tavern, the
// harbour master's hut, the warehouse and its four new porters (the
// "kings" beaten at the ancient temple), sailors, fishers, a dancer and the
// townsfolk. Nothing here sets a flag; what people say follows the ghost
// ship, the old serpent, the orphans of the perished village, the town
// under the ground and the end of the sky's storms.
#include "events/scripts.h"

namespace {

// Slots.
constexpr int32_t GATE_WATCH = 1, DANCER = 2, CHILD = 3, TOWNSWOMAN = 4, NET_MENDER = 5;
constexpr int32_t OLD_SAILOR = 6, SAILOR = 7, FISHERMAN = 8;
constexpr int32_t SIG = 9, NERI = 10, TOU = 11, GAN = 12;
constexpr int32_t INN_COUNTER = 13, INNKEEPER = 14, TRAVELLER = 15;
constexpr int32_t ITEM_COUNTER = 16, ITEM_KEEPER = 17;
constexpr int32_t WEAPON_COUNTER = 18, WEAPON_KEEPER = 19;
constexpr int32_t ARMOUR_COUNTER = 20, ARMOUR_KEEPER = 21;
constexpr int32_t MAGIC_COUNTER = 22, POLKA = 23;
constexpr int32_t TAVERN_COUNTER = 24, BARKEEP = 25, TAVERN_SAILOR = 26;
constexpr int32_t FISHER_WIFE = 27, OLD_WOMAN = 28, FOREMAN = 29, HARBOUR_MASTER = 30;
constexpr int32_t TOWN_EXIT_1 = 31, TOWN_EXIT_2 = 32;
constexpr int32_t STATUE = 33;
// Door warps take two runs of slots: with DOORS at 10, the ways in use slots 35 to 44 and the ways
// out use 45 to 54. The runs meet but do not overlap, so DOORS can grow past 10 only if
// FIRST_DOOR_OUT moves up with it.
constexpr int32_t FIRST_DOOR_IN = 35, FIRST_DOOR_OUT = 45;
constexpr int32_t DOORS = 10;

// MAP_PORT_TOWN is both the map that script_map_23 checks for and the target of every door warp,
// so the buildings are parts of this same map, not maps of their own.
constexpr int32_t MAP_WORLD = 1, MAP_PORT_TOWN = 23;

// Walking sets of the town.
constexpr int32_t SPRITE_SAILOR = 1370, SPRITE_DANCER = 1730, SPRITE_NET_MENDER = 1720;
constexpr int32_t SPRITE_SIG = 1910, SPRITE_NERI = 1920, SPRITE_TOU = 1930, SPRITE_GAN = 1940;

// Flags of other places that the town hears of.
constexpr int32_t KINGS_BEATEN = 30;     // the four "kings" are beaten at the ancient temple and wander off
// These plain numbers stand in the flag field of PortLine rows just as the FLAG_ constants do.
// Where they go in a table decides which line wins.
constexpr int32_t KOKONE_JOINED = 57;    // the girl of the underground town has joined
constexpr int32_t SKY_CALMED = 61;       // the sky tyrant is freed; its storms are over

// The goods.
constexpr int32_t WEAPONS[] = {68, 69, 88, 106, 146, 166, 188, 208, 229, 274};
constexpr int32_t ARMOUR[] = {406, 438, 455, 456, 477, 478};
constexpr int32_t ITEMS[] = {1, 2, 3, 11, 12, 13, 14};
constexpr int32_t MAGIC_GOODS[] = {127, 155, 167, 246, 439, 508, 509, 510};

// Gives an array's length as an int32_t at compile time. For example, WEAPONS gives 10, ITEMS 7
// and MAGIC_GOODS 8. It only takes real arrays, so a pointer passed by mistake will not compile.
template <typename T, std::size_t N>
constexpr int32_t count_of(const T (&)[N]) {
  return static_cast<int32_t>(N);
}

// One thing a person says from a flag on: one or two messages.
struct PortLine {
  // A flag of 0 makes the row apply at all times. Each table here begins with such a row.
  int32_t flag;
  const char* text;
  // Rows with two messages fill more, and rows with three also fill last; say_latest sends only
  // the non-null ones.
  const char* more = nullptr;
  const char* last = nullptr;
};

// The last row whose flag is set: rows run in story order.
template <std::size_t N>
const PortLine& latest(const PortLine (&rows)[N]) {
  // Starting at rows[0] means there is always a result, even if no row's flag is set. The loop
  // checks every row and does not stop at an unset one, so the last row whose flag is set wins.
  // For example, in OLD_WOMAN_LINES, FLAG_ORPHANS_MET alone picks the third row even when
  // FLAG_SERPENT_SPOKE is unset, and when both are set the third row still wins over the second.
  const PortLine* line = &rows[0];
  for (const PortLine& r : rows)
    if (r.flag == 0 || flag(r.flag)) line = &r;
  return *line;
}

template <std::size_t N>
void say_latest(const PortLine (&rows)[N]) {
  // The row is looked up once, and the same row decides both the text and how many messages there
  // are.
  const PortLine& l = latest(rows);
  // The three branches hand say one, two or three messages. For example, SIG_LINES with no later
  // flag set gives the three-message row, in which the foreman cuts in.
  if (l.last)
    say({l.text, l.more, l.last});
  else if (l.more)
    say({l.text, l.more});
  else
    say({l.text});
}

// ---- What the town says ---------------------------------------------------

const PortLine GATE_WATCH_LINES[] = {
    {0, "もんばん「みなとのまちへ　ようこそ。;……ゆうれいせん？　あんたらの　ふねか！;さっき　みんなで　こしを　ぬかしたよ。"},
    {FLAG_ORPHANS_MET, "もんばん「ほろんだ　むらに　こどもが？;……みなとの　もんは　あけて　おくよ。;いつでも　おいでと　つたえて　くれ。"},
    {SKY_CALMED, "もんばん「そらの　あらしが　やんで;ふねが　また　でられる　ように　なった。;みなとが　いきかえったよ！"},
};
const PortLine DANCER_LINES[] = {
    {0, "おどりこ「あたしの　おどり、　みていく？;みなとの　おどりは　なみの　おどり。;よせて　かえして　くるりと　まわる！"},
    {FLAG_SERPENT_SPOKE, "おどりこ「あかい　ふくの　ぎんゆうしじん？;まえに　この　ひろばで　うたってたわ。;きれいな　こえなのに　かなしい　うた。"},
    {FLAG_ORPHANS_MET, "おどりこ「ふるい　みなみの　うたなら;ひとつ　しってる。;『なみよ　かえせ』って　うた。;……かなしい　うたよ。"},
    {SKY_CALMED, "おどりこ「かぜが　かわったわ！;こんやは　ひろばで　おまつりよ。;あんたたちも　おどって　いきなさい！"},
};
const PortLine CHILD_LINES[] = {
    {0, "こども「みた！？　みなとに　ゆうれいせん！;ぼろぼろの　ほが　あおく;ひかってたよ！"},
    {FLAG_CREW_FAREWELL, "こども「ゆうれいせんの　せんちょうって;おねえちゃん？;ぼうし　まがってるね！"},
    {SKY_CALMED, "こども「おおきな　とりが　そらを;とんでった！;ぜんぜん　こわく　なかったよ！"},
};
const PortLine TOWNSWOMAN_LINES[] = {
    {0, "むすめ「ここは　セレスの　まちから;ふねで　ひがしへ　いちにち。;ねむりの　うたも　とどかなかったわ。"},
    {FLAG_ORPHANS_MET, "むすめ「ほろんだ　むらの　こどもたち？;みなとの　おかみさんたちで;ふくを　ぬって　おくるわ。"},
    {SKY_CALMED, "むすめ「あらしが　やんで;みなとの　ふねが　ぜんぶ　でたの。;こんやは　さかなが　やすいわよ！"},
};
const PortLine NET_MENDER_LINES[] = {
    {0, "あみし「あみを　つくろって　いるのさ。;このところ　そらの　あらしが　ひどくて;あみが　すぐ　やぶれる。"},
    {SKY_CALMED, "あみし「あらしが　ぴたりと　やんだ。;これで　あみも　ひとやすみ　だ。"},
};
const PortLine OLD_SAILOR_LINES[] = {
    {0, "ふるい　ふなのり「ミナモせんちょうの　ふねだと！？;じいさんの　じいさんから　きいた;でんせつの　ふねじゃ　ないか！",
     "ふるい　ふなのり「ヨルムンガンドの　どうくつ？;きたの　がけの　したの　ほらあなだ。;ふるい　へびが　ねむってるって　はなしさ。"},
    {FLAG_SERPENT_SPOKE, "ふるい　ふなのり「へびが　しゃべった！？;……わしも　わかい　ころ　いちど;くらい　みずの　こえを　きいた　きがする。"},
    {SKY_CALMED, "ふるい　ふなのり「なぎの　うみは　いいのう。;しけの　あとは　かならず　なぎが　くる。"},
};
const PortLine SAILOR_LINES[] = {
    {0, "ふなのり「きたの　そらに　とがった　やまが;みえるだろ？　スカイマウンテンだ。;とりしか　いけない　がけの　うえさ。",
     "ふなのり「ふもとは　ぐるりと　がけ。;うみからも　おかからも　のぼれねえ。;したから　ぬける　みちでも　あれば　な。"},
    {KOKONE_JOINED, "ふなのり「ちかの　まちの　やつが　いうには;ちかすいろは　あの　やまの　ふもとに;つながってる　らしいぜ。"},
    {SKY_CALMED, "ふなのり「あの　やまの　あらしが　やんだ！;おまえさんたち　なにを　したんだ？"},
};
const PortLine FISHERMAN_LINES[] = {
    {0, "りょうし「さかなが　にげるんだ。;そらの　あらしの　せいで;うみが　ずっと　あれてる。"},
    {FLAG_ORPHANS_MET, "りょうし「みなみの　きしの　ほろんだ　むら？;むかし　おおなみで;ひとばんで　のまれたって　はなしだ。"},
    {SKY_CALMED, "りょうし「うみが　ないだ！　おおりょうだ！;ほら、　この　さかなを　みてくれよ！"},
};

// The four kings, porters now.
const PortLine SIG_LINES[] = {
    {0, "シグ「む！？　おまえたちは　しんでんの……！;われら　してんのうを　たおした　やつら！",
     "おやかた「こら　にもつはこび！　さぼるな！！",
     "シグ「ちがう！　われらは　してんのう……　はい、　はこびます"},
    {SKY_CALMED, "シグ「われらは　してんのう……;はこびの　してんのう　だ！;……それで　いいのだ。"},
};
const PortLine NERI_LINES[] = {
    {0, "ネリ「みずの　ネリ　さまに;にもつを　はこばせる　とは……;あかい　ぎんゆうの　うそつき！！",
     "ネリ「ゆうめいに　して　やると;いったのに……;はこびながら　ゆうめいに　なるしか　ない！"},
    {FLAG_SERPENT_SPOKE, "ネリ「あかい　ぎんゆうは　よく;かなしい　うたを　うたって　いた。;ゆうめいに　なる　うた　では　ない。"},
};
const PortLine TOU_LINES[] = {
    {0, "トウ「かぜの　トウ！！;……の　うでが　いたい。;はこぶのは　かぜの　しごと　では　ない。"},
    {FLAG_ORPHANS_MET, "トウ「ほろんだ　むらに　こどもが？;……われらが　はこぶ　にもつに;こっそり　パンを　いれて　おこう。"},
};
const PortLine GAN_LINES[] = {
    {0, "ガン「つちの　ガン……;いちばん　おもい　にもつは　おれが　もつ。;……してんのう　だからな。"},
    {SKY_CALMED, "ガン「おやかたが　ほめて　くれた。;してんのうより　にもつはこびの;ほうが　むいて　いるのかも　しれん。"},
};

// Indoors.
const PortLine TRAVELLER_LINES[] = {
    {0, "たびびと「セレスの　まちから　きたんだ。;まちじゅう　ねむって　いたのを;あんたらが　おこして　くれたんだってな。"},
    {FLAG_ORPHANS_MET, "たびびと「ちかに　まちが　あるって？;ほんとうなら　いって　みたいな。"},
    {SKY_CALMED, "たびびと「スカイマウンテンの　あらしが;やんだ　らしいね。;また　たびが　しやすく　なる。"},
};
const PortLine POLKA_LINES[] = {
    {0, "ポルカ「あら、　また　あったわね！！;みなとの　かぜは　ほうきに　のりやすいの。;きょうは　なにを　おさがし？"},
    {FLAG_ORPHANS_MET, "ポルカ「あら、　また　あったわね！！;ほろんだ　むらの　うみからは;ふるい　うたの　においが　するわ。"},
    {SKY_CALMED, "ポルカ「あら、　また　あったわね！！;あらしが　やんで;ほうきの　ちょうしも　ばっちりよ。"},
};
const PortLine BARKEEP_LINES[] = {
    {0, "マスター「いらっしゃい。　ミルクかい？;……ゆうれいの　せんちょうも　ミルク？;かわってるね。"},
    {FLAG_SERPENT_SPOKE, "マスター「へびの　はなし？;ふなのりたちが　さかなに　するのは;いつも　その　はなしさ。"},
    {SKY_CALMED, "マスター「きょうは　おおいりだ！;あらしが　やんだ　いわい　だってさ。"},
};
const PortLine TAVERN_SAILOR_LINES[] = {
    {0, "ふなのり「ヨーソロー！;ゆうれいせんの　せんちょうに;かんぱい　させて　くれ！",
     "ミナモ「いいねえ！　かんぱい！！;……ミルク　だけどね。"},
    {FLAG_CREW_FAREWELL, "ふなのり「せんちょうの　クルーが;さいごに　うたったって？;その　ふなうた、　おれにも　おしえてくれ！"},
};
const PortLine FISHER_WIFE_LINES[] = {
    {0, "かみさん「うちの　ひとは　さんばしよ。;あらしで　さかなが　とれないって;まいにち　ぼやいてるわ。"},
    {FLAG_ORPHANS_MET, "かみさん「ほろんだ　むらの　こどもたち、;ちゃんと　たべてるかしら。;ほしざかなでも　おくらなくちゃ。"},
    {SKY_CALMED, "かみさん「きょうは　ごちそうよ！;うちの　ひとが　おおりょうでね。"},
};
const PortLine OLD_WOMAN_LINES[] = {
    {0, "おばあさん「うちの　じいさんは　ふなのり　でね。;ヨルムンガンドの　へびは;うみの　まもりがみ　だって　いってたよ。"},
    {FLAG_SERPENT_SPOKE, "おばあさん「へびが　しゃべった？;じいさんの　いったとおりだ。;……あのひとにも　きかせたかった。"},
    {FLAG_ORPHANS_MET, "おばあさん「ほろんだ　むらの　おおみずは;わたしの　ばあさんの　ころの　はなし。;おぼれた　むすめが　いたって　ね。"},
};
const PortLine FOREMAN_LINES[] = {
    {0, "おやかた「あの　よにん？;しんでんの　ほうから　ふらふら　きてな。;はらを　すかせてたから　やとったのさ。",
     "おやかた「よく　はたらくが;すぐ　ポーズを　とるのが　たまに　きずだ。"},
    {SKY_CALMED, "おやかた「あらしが　やんで;ふねが　ひっきりなしだ。;あの　よにんが　いて　たすかるよ。"},
};
const PortLine HARBOUR_MASTER_LINES[] = {
    {0, "かしら「きたの　がけの　ほらあなには;ちかづくな。　くらい　みずの　そこに;ふるい　へびが　ねむってる。"},
    {FLAG_CREW_FAREWELL, "かしら「ゆうれいせんを　みなとに　とめるのは;はじめてだ。;ちょうぼに　なんて　かけば　いいんだ……"},
    {FLAG_ORPHANS_MET, "かしら「ほろんだ　むらの　こどもらを;みなとで　あずかる　はなしが　でてる。;ベニって　むすめが　かけあって　きてな。"},
    {SKY_CALMED, "かしら「あらしが　やんで　ふねの　でいりも;もとどおりだ。;ゆうれいせんの　ぜいきんは　まけとくよ。"},
};

// ---- Shops, the inn ---------------------------------------------------------

void shop(int32_t keeper_sprite, const int32_t* goods, int32_t count) {
  // The shop is handed keeper_sprite + 1, not the keeper's own set. After the shop closes, its
  // message is cleared and the event ends, so a purchase never falls through into other talk.
  open_shop(keeper_sprite + 1, goods, count);
  close_message();
  end_event();
}

// Polka's greeting is the text of her latest row, so her shop opening follows the same flags as
// her other lines. Only the first message of the row is used.
void magic_shop() { polka_shop(POLKA, latest(POLKA_LINES).text, MAGIC_GOODS, count_of(MAGIC_GOODS)); }

void port_inn() {
  tell({"やどや「みなとのまちの　やどへ　ようこそ。;まどから　ふねの　あかりが　みえますよ。"});
  // The inn greeting is shown before inn() runs, so it shows up every time, whatever happens at
  // the inn.
  inn();
}

void shops() {
  // counter pairs a keeper slot with a counter slot, so talking to the keeper from across the
  // counter tile reaches the same handler. Each pair here uses its own two slots from the list
  // above.
  if (counter(INNKEEPER, M23_INN_KEEPER, SPRITE_INNKEEPER, INN_COUNTER, M23_INN_COUNTER)) port_inn();
  if (counter(ITEM_KEEPER, M23_ITEM_KEEPER, SPRITE_MERCHANT, ITEM_COUNTER, M23_ITEM_COUNTER))
    shop(SPRITE_MERCHANT, ITEMS, count_of(ITEMS));
  // The weapon keeper's walking set is also the sprite given to shop, so changing one without the
  // other changes what the shop is handed.
  if (counter(WEAPON_KEEPER, M23_WEAPON_KEEPER, SPRITE_SAILOR, WEAPON_COUNTER, M23_WEAPON_COUNTER))
    shop(SPRITE_SAILOR, WEAPONS, count_of(WEAPONS));
  if (counter(ARMOUR_KEEPER, M23_ARMOUR_KEEPER, SPRITE_SHOP_WOMAN, ARMOUR_COUNTER, M23_ARMOUR_COUNTER))
    shop(SPRITE_SHOP_WOMAN, ARMOUR, count_of(ARMOUR));
  if (counter(POLKA, M23_POLKA, SPRITE_POLKA, MAGIC_COUNTER, M23_MAGIC_COUNTER)) magic_shop();
  // The barkeep has a counter like the shopkeepers but only talks, going through the same
  // flag-driven lines as the townsfolk.
  if (counter(BARKEEP, M23_BARKEEP, SPRITE_MERCHANT, TAVERN_COUNTER, M23_TAVERN_COUNTER)) say_latest(BARKEEP_LINES);
}

// Each person's presence is fixed per call. Three of them wander, and the rest stand at their
// points with no flag that ever hides them.
void townsfolk() {
  if (person(GATE_WATCH, M23_GATE_WATCH, SPRITE_GUARD, STANDS)) say_latest(GATE_WATCH_LINES);
  if (person(DANCER, M23_DANCER, SPRITE_DANCER, WANDERS)) say_latest(DANCER_LINES);
  if (person(CHILD, M23_CHILD, SPRITE_BOY, WANDERS)) say_latest(CHILD_LINES);
  if (person(TOWNSWOMAN, M23_TOWNSWOMAN, SPRITE_VILLAGE_WOMAN, WANDERS)) say_latest(TOWNSWOMAN_LINES);
  if (person(NET_MENDER, M23_NET_MENDER, SPRITE_NET_MENDER, STANDS)) say_latest(NET_MENDER_LINES);
  if (person(OLD_SAILOR, M23_OLD_SAILOR, SPRITE_SAILOR, STANDS)) say_latest(OLD_SAILOR_LINES);
  if (person(SAILOR, M23_SAILOR, SPRITE_SAILOR, STANDS)) say_latest(SAILOR_LINES);
  if (person(FISHERMAN, M23_FISHERMAN, SPRITE_FISHERMAN, STANDS)) say_latest(FISHERMAN_LINES);

  // The kings carry crates by the warehouse once they have fled the temple.
  const Presence kings = flag(KINGS_BEATEN) ? STANDS : GONE;
  if (person(SIG, M23_SIG, SPRITE_SIG, kings)) say_latest(SIG_LINES);
  if (person(NERI, M23_NERI, SPRITE_NERI, kings)) say_latest(NERI_LINES);
  if (person(TOU, M23_TOU, SPRITE_TOU, kings)) say_latest(TOU_LINES);
  if (person(GAN, M23_GAN, SPRITE_GAN, kings)) say_latest(GAN_LINES);

  // These indoor people share this map with the street, so they are handled in the same pass as
  // everyone outside.
  if (person(TRAVELLER, M23_TRAVELLER, SPRITE_YOUNG_MAN, STANDS)) say_latest(TRAVELLER_LINES);
  if (person(TAVERN_SAILOR, M23_TAVERN_SAILOR, SPRITE_SAILOR, STANDS)) say_latest(TAVERN_SAILOR_LINES);
  if (person(FISHER_WIFE, M23_FISHER_WIFE, SPRITE_VILLAGE_WOMAN, STANDS)) say_latest(FISHER_WIFE_LINES);
  if (person(OLD_WOMAN, M23_OLD_WOMAN, SPRITE_OLD_WOMAN, STANDS)) say_latest(OLD_WOMAN_LINES);
  if (person(FOREMAN, M23_FOREMAN, SPRITE_OLD_MAN, STANDS)) say_latest(FOREMAN_LINES);
  if (person(HARBOUR_MASTER, M23_HARBOUR_MASTER, SPRITE_GUARD, STANDS)) say_latest(HARBOUR_MASTER_LINES);
}

}  // namespace

void script_map_23() {
  // Everything below places slots on this map, so nothing must run on any other.
  if (!on_map(MAP_PORT_TOWN)) return;

  // Shops go first, then people, the statue, the town exits and last the doors. Each handler
  // checks its own slot, so at most the matching one reacts to an event.
  shops();
  townsfolk();
  if (thing(STATUE, M23_STATUE))
    read_out({"うみの　めがみの　ぞう。;『ふなでの　ひとに　なぎを』;と　ほってある。"});

  warp_tile(TOWN_EXIT_1, M23_EXIT1, MAP_WORLD, M1_PORT_TOWN_ARRIVAL, FX_CLOSE, FX_JOIN);
  warp_tile(TOWN_EXIT_2, M23_EXIT2, MAP_WORLD, M1_PORT_TOWN_ARRIVAL, FX_CLOSE, FX_JOIN);

  // The doors, inside and outs arrays are parallel: index i in all three is the same building.
  // Reordering one array without the others would send the party into the wrong house or out of
  // the wrong door.
  const MapPoint doors[DOORS] = {M23_INN_DOOR,    M23_ITEM_DOOR,   M23_WEAPON_DOOR,      M23_ARMOUR_DOOR,
                                 M23_MAGIC_DOOR,  M23_TAVERN_DOOR, M23_FISHER_DOOR,      M23_SAILOR_HOME_DOOR,
                                 M23_WAREHOUSE_DOOR, M23_HARBOUR_DOOR};
  const MapPoint inside[DOORS] = {M23_INN_IN,    M23_ITEM_IN,   M23_WEAPON_IN, M23_ARMOUR_IN,      M23_MAGIC_IN,
                                  M23_TAVERN_IN, M23_FISHER_IN, M23_SAILOR_HOME_IN, M23_WAREHOUSE_IN, M23_HARBOUR_IN};
  const MapPoint outs[DOORS] = {M23_INN_OUT,    M23_ITEM_OUT,   M23_WEAPON_OUT, M23_ARMOUR_OUT,      M23_MAGIC_OUT,
                                M23_TAVERN_OUT, M23_FISHER_OUT, M23_SAILOR_HOME_OUT, M23_WAREHOUSE_OUT, M23_HARBOUR_OUT};
  for (int32_t i = 0; i < DOORS; ++i) {
    // For example, with i at 4, slot 39 on M23_MAGIC_DOOR warps to M23_MAGIC_IN, and slot 49 on
    // M23_MAGIC_OUT returns the party to the tile below M23_MAGIC_DOOR.
    warp_tile(FIRST_DOOR_IN + i, doors[i], MAP_PORT_TOWN, inside[i], FX_CLOSE, FX_OPEN);
    // Leaving lands the party on the tile below the door rather than on the door itself, so it
    // does not stand on the way-in tile again.
    warp_tile(FIRST_DOOR_OUT + i, outs[i], MAP_PORT_TOWN, below(doors[i]), FX_CLOSE, FX_OPEN);
  }
}
