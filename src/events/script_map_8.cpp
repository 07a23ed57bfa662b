// The lakeside village: the inn and three shops, the fisherman on the pier,
// the farmer, the girl who adores the mansion's gatekeeper, the old woman,
// the traveller waiting for the south bridge, the widow, and the rest of the
// village. Nothing here sets a flag; what the people say follows the story
// as the party carries it round the lake.
#include "events/scripts.h"
#include "menu/shop.h"

namespace {

// Slots.
constexpr int32_t FISHERMAN = 1, BOY = 2, FARMER = 3, GIRL = 4, GATE_MAN = 5, CHILD = 6, CAT = 7;
constexpr int32_t VILLAGE_WOMAN = 8, OLD_WOMAN = 9, WIDOW = 10, FARM_WIFE = 11, FISHER_WIFE = 12;
constexpr int32_t TRAVELLER = 13;
constexpr int32_t INN_COUNTER = 14, INNKEEPER = 15;
constexpr int32_t ITEM_COUNTER = 16, ITEM_KEEPER = 17;
constexpr int32_t WEAPON_COUNTER = 18, WEAPON_KEEPER = 19;
constexpr int32_t ARMOUR_COUNTER = 20, ARMOUR_KEEPER = 21;
constexpr int32_t NORTH_EXIT_1 = 31, NORTH_EXIT_2 = 32, SOUTH_EXIT_1 = 33, SOUTH_EXIT_2 = 34;
// Door slots come in two runs of DOORS each: entrances take 35..42 and exits 43..50, so the two
// runs meet without overlapping only while DOORS stays 8; a ninth door would put its entrance on
// slot 43, the first exit's slot.
constexpr int32_t FIRST_DOOR_IN = 35, FIRST_DOOR_OUT = 43;
// Sizes the three parallel point arrays in script_map_8 and bounds the loop that places the door
// warps.
constexpr int32_t DOORS = 8;

// MAP_LAKE_VILLAGE is the destination of every door warp, because the houses' insides lie on this
// same map.
constexpr int32_t MAP_WORLD = 1, MAP_LAKE_VILLAGE = 8;

// Flags of the places round the lake that the villagers hear about.
constexpr int32_t SOULS_HOME_FLAG = 89;        // the lord of death's captive souls have gone home

// The goods.
constexpr int32_t WEAPONS[] = {62, 82, 83, 101, 122, 142, 162, 182, 202, 222};
// The counts passed to shop() are written out by hand and must match these lengths: ITEMS has 5,
// WEAPONS 10, ARMOUR 7. Adding a good here without raising its count leaves the good out of the
// shop.
constexpr int32_t ARMOUR[] = {402, 403, 432, 433, 452, 472, 473};
constexpr int32_t ITEMS[] = {1, 2, 11, 12, 13};

// The sprite constants hold the walking set's first cell minus one, so the +1 hands open_shop the
// first cell itself. Once open_shop returns, the message window is closed and the event ended.
void shop(int32_t keeper_sprite, const int32_t* goods, int32_t count) {
  open_shop(keeper_sprite + 1, goods, count);
  close_message();
  end_event();
}

// Reached both from the counter slot and from the innkeeper herself. tell leaves the event open,
// so inn() continues the same event after the greeting.
void lake_inn() {
  tell({"やどや「こはんのむらの　やどへ　ようこそ。;"
        "やどや「まどから　みずうみの　つきが　みえますよ。"});
  inn();
}

// The branches test the latest story flag first. Flags only accumulate, so once
// FLAG_VILLAGE_CHANGED is set it wins even though FLAG_MET_THE_HOST is also set. The other
// villagers are written the same way.
void fisherman() {
  if (flag(FLAG_VILLAGE_CHANGED))
    say({"りょうし「ゆうべ　みずうみの　みなみの　そらが;あかかった。　……みなみのむらの　ほうだ。",
         "りょうし「むらの　ひとたちが　ぶじだと　いいが。"});
  else if (flag(FLAG_MET_THE_HOST))
    say({"りょうし「あるじさまに　あったのかい。;"
         "りょうし「わしの　じいさまの　ころから;すこしも　かわらない　おすがた　だそうだ。"});
  else
    say({"りょうし「きたの　おかの　うえに　やかたが;みえるだろう。　つきみやかただ。",
         "りょうし「つきの　ようかいさまが　すんでいる。;"
         "りょうし「まんげつの　よるは　みずうみに;つきが　ふたつ　うつるんだ。"});
}

void boy() {
  if (flag(FLAG_VILLAGE_CHANGED))
    say({"こども「おおいわの　どうくつに　いばらが;はえたんだって。　にしへ　いけないの？"});
  else
    say({"こども「ねえ！　おねえちゃんたち　にしから;きたんでしょ！？",
         "こども「おおいわが　なくなったって　ほんと？;"
         "こども「ぼく、　にしの　ひとって　はじめて　みた！"});
}

void farmer() {
  if (flag(FLAG_VILLAGE_CHANGED))
    say({"のうふ「あの　くろい　うまの　むれ、;やっぱり　みなみのむらへ　いったのか……"});
  else if (flag(FLAG_GATE_TEST_WON))
    say({"のうふ「ゆうべ　はたけの　みまわりを　してたら;くろい　うまの　むれが　とおったんだ。",
         "のうふ「ひづめの　おとも　させずに　にしへ。;"
         "のうふ「あれは　この　よの　うまじゃ　ないね。"});
  else
    say({"のうふ「みずうみの　みずで　そだてた　むぎだ。;このへんじゃ　いちばんの　できさ。",
         "のうふ「やかたの　あるじさまの　おかげで;この　あたりは　まものが　すくないんだ。"});
}

// FLAG_KARIN_JOINED is tested ahead of FLAG_GATE_TEST_WON, so after Karin joins, the girl no
// longer speaks of the gate test.
void girl() {
  if (flag(FLAG_KARIN_JOINED))
    say({"むすめ「カリンさまを　つれて　いっちゃうなんて……;"
         "むすめ「しらない！　ぷん！！",
         "むすめ「……カリンさまに　ちゃんと　ごはん;たべさせてね。"});
  else if (flag(FLAG_GATE_TEST_WON))
    say({"むすめ「うそ……　カリンさまに　かったの！？;しんじられない！！"});
  else
    say({"むすめ「やかたの　もんばんの　カリンさま、;しってる？　とっても　つよくて　かっこいいの！",
         "むすめ「だれも　もんを　とおれないのよ。;"
         "むすめ「やかたへ　いくなら　かくごしてね！"});
}

void gate_man() {
  if (flag(FLAG_VILLAGE_CHANGED))
    say({"みはり「みなみのむらが　やけたと　きいた。;"
         "みはり「けが　した　わかものは　やかたで;てあてを　うけて　いるそうだ。"});
  else if (flag(FLAG_THORN_COUNSEL))
    say({"みはり「よなかに　くろい　きしの　かげを;みた　ものが　いる。　きを　つけろ。"});
  else
    say({"みはり「ここは　こはんのむら。;"
         "みはり「きたの　おかを　のぼれば　つきみやかた。;みなみの　はしを　わたれば　みなみの　ちほうだ。"});
}

void child() {
  if (flag(FLAG_MOON_PASS))
    say({"こども「きたの　やまに　のぼるの？;"
         "こども「やまの　ぬしさまは　おっきな　いのしし;なんだって！"});
  else
    say({"こども「みずうみに　つきが　うつると　ね、;さかなが　ひかるんだよ。　ほんとだよ！"});
}

void village_woman() {
  if (flag(FLAG_VILLAGE_CHANGED))
    say({"むらびと「みなみのむらに　いもうとが　いるの。;"
         "むらびと「どうか　ぶじで　いて……"});
  else
    say({"むらびと「おおいわの　むこうの　みなみのむらに;いもうとが　とついで　いるの。",
         "むらびと「みちが　ひらけたなら　こんど;あいに　いこうかしら。"});
}

void old_woman() {
  if (flag(FLAG_MOUNTAIN_LORD_CALMED))
    say({"おばあさん「やまの　ぬしさまが　しずまったって？;"
         "おばあさん「やれやれ、　これで　やまの　きのこを;とりに　いけるよ。"});
  else if (flag(FLAG_MOON_PASS))
    say({"おばあさん「きたの　やまへ　いくのかい。;"
         "おばあさん「やまの　ぬしさまは　おおきな　いのしし。;"
         "もとは　おだやかな　かた　だったのに……",
         "おばあさん「あの　くらい　よるから　ぬしさまは;たけり　くるって　おいでだ。　きを　つけて。"});
  else
    say({"おばあさん「この　むらは　みずうみと　やまの;めぐみで　くらしてきた。",
         "おばあさん「わかい　ころは　よく　きたの　やまへ;きのこを　とりに　いったものさ。"});
}

// Keyed on the file's own numbered flag SOULS_HOME_FLAG rather than a named story flag.
void widow() {
  if (flag(SOULS_HOME_FLAG))
    say({"みぼうじん「ゆうべ　ゆめに　おっとが　でてきて;にっこり　わらったの。",
         "みぼうじん「……あのひとも　やっと　かえりみちを;みつけたのね。"});
  else
    say({"みぼうじん「おっとは　きょねんの　あき、;みずうみで　りょうに　でたきり……",
         "みぼうじん「ゆめにも　でて　きて　くれないの。;どこかで　まよって　いなければ　いいけれど。"});
}

void traveller() {
  if (flag(FLAG_HOMURA_JOINED))
    say({"たびびと「みなみの　はしが　とおれるように;なったよ！　あんたたちの　おかげだって？",
         "たびびと「ありがとう！　やっと　たびを;つづけられる。"});
  else
    say({"たびびと「みなみへ　いく　とちゅう　なんだが;はしが　くろい　いばらで　ふさがれて　いてね。",
         "たびびと「もう　いく　にちも　ここで;あしどめさ。　やどの　ごはんは　うまいがね。"});
}

// Each person() call places and configures its slot on every pass. It returns true only when the
// party has just talked to that person, and only then does the matching line run. The two wives
// have their lines inline rather than in helpers of their own.
void townspeople() {
  if (person(FISHERMAN, M8_FISHERMAN, SPRITE_FISHERMAN, STANDS)) fisherman();
  if (person(BOY, M8_BOY, SPRITE_BOY, STANDS)) boy();
  if (person(FARMER, M8_FARMER, SPRITE_FARMER, WANDERS)) farmer();
  if (person(GIRL, M8_GIRL, SPRITE_GIRL, WANDERS)) girl();
  if (person(GATE_MAN, M8_GATE_MAN, SPRITE_GUARD, STANDS)) gate_man();
  if (person(CHILD, M8_CHILD, SPRITE_CHILD_GIRL, WANDERS)) child();
  if (person(CAT, M8_CAT, SPRITE_CAT, WANDERS)) say({"にゃあ。　（さかなの　においが　する）"});
  if (person(VILLAGE_WOMAN, M8_VILLAGE_MAN, SPRITE_VILLAGE_WOMAN, WANDERS)) village_woman();
  if (person(OLD_WOMAN, M8_OLD_WOMAN, SPRITE_OLD_WOMAN, STANDS)) old_woman();
  if (person(WIDOW, M8_WIDOW, SPRITE_VILLAGE_WOMAN, STANDS)) widow();
  if (person(TRAVELLER, M8_TRAVELLER, SPRITE_YOUNG_MAN, STANDS)) traveller();
  if (person(FARM_WIFE, M8_FARM_WIFE, SPRITE_VILLAGE_WOMAN, STANDS)) {
    if (flag(FLAG_VILLAGE_CHANGED))
      say({"むらびと「みなみのむらの　ひとたちが　にげて;きたら　うちの　こやを　かすわ。"});
    else
      say({"むらびと「うちの　ひとなら　はたけよ。;"
           "むらびと「むぎの　はなしを　はじめたら;とまらないから　きを　つけてね。"});
  }
  if (person(FISHER_WIFE, M8_FISHER_WIFE, SPRITE_OLD_WOMAN, STANDS))
    say({"むらびと「うちの　ひとは　さんばしの　さきよ。;"
         "むらびと「あさから　ばんまで　いとを　たれて;いるのに　つれるのは　いつも　ちいさいの。"});
}

}  // namespace

// Runs once per script pass; the on_map guard keeps it idle unless map 8 is current.
void script_map_8() {
  if (!on_map(8)) return;

  // A keeper can be spoken to across her counter (an invisible thing slot) or face to face. The
  // pairs below open the same inn or shop either way.
  if (thing(INN_COUNTER, M8_INN_COUNTER)) lake_inn();
  if (person(INNKEEPER, M8_INN_KEEPER, SPRITE_INNKEEPER, STANDS)) lake_inn();
  if (thing(ITEM_COUNTER, M8_ITEM_COUNTER)) shop(SPRITE_MERCHANT, ITEMS, 5);
  if (person(ITEM_KEEPER, M8_ITEM_KEEPER, SPRITE_MERCHANT, STANDS)) shop(SPRITE_MERCHANT, ITEMS, 5);
  if (thing(WEAPON_COUNTER, M8_WEAPON_COUNTER)) shop(SPRITE_SHOP_WOMAN, WEAPONS, 10);
  if (person(WEAPON_KEEPER, M8_WEAPON_KEEPER, SPRITE_SHOP_WOMAN, STANDS)) shop(SPRITE_SHOP_WOMAN, WEAPONS, 10);
  if (thing(ARMOUR_COUNTER, M8_ARMOUR_COUNTER)) shop(SPRITE_GUARD, ARMOUR, 7);
  if (person(ARMOUR_KEEPER, M8_ARMOUR_KEEPER, SPRITE_GUARD, STANDS)) shop(SPRITE_GUARD, ARMOUR, 7);

  townspeople();

  // All four exits, north and south alike, land on the same world-map arrival point.
  warp_tile(NORTH_EXIT_1, M8_EXIT1, MAP_WORLD, M1_LAKE_VILLAGE_ARRIVAL, FX_CLOSE, FX_JOIN);
  warp_tile(NORTH_EXIT_2, M8_EXIT2, MAP_WORLD, M1_LAKE_VILLAGE_ARRIVAL, FX_CLOSE, FX_JOIN);
  warp_tile(SOUTH_EXIT_1, M8_EXIT3, MAP_WORLD, M1_LAKE_VILLAGE_ARRIVAL, FX_CLOSE, FX_JOIN);
  warp_tile(SOUTH_EXIT_2, M8_EXIT4, MAP_WORLD, M1_LAKE_VILLAGE_ARRIVAL, FX_CLOSE, FX_JOIN);
  // doors, inside and outs are parallel: entry i of each belongs to the same building, so the
  // three lists must keep one order.
  const MapPoint doors[DOORS] = {M8_INN_DOOR,      M8_ITEM_DOOR,  M8_WEAPON_DOOR, M8_ARMOUR_DOOR,
                                 M8_OLDWOMAN_DOOR, M8_WIDOW_DOOR, M8_FARM_DOOR,   M8_FISHER_DOOR};
  const MapPoint inside[DOORS] = {M8_INN_IN,      M8_ITEM_IN,  M8_WEAPON_IN, M8_ARMOUR_IN,
                                  M8_OLDWOMAN_IN, M8_WIDOW_IN, M8_FARM_IN,   M8_FISHER_IN};
  const MapPoint outs[DOORS] = {M8_INN_OUT,      M8_ITEM_OUT,  M8_WEAPON_OUT, M8_ARMOUR_OUT,
                                M8_OLDWOMAN_OUT, M8_WIDOW_OUT, M8_FARM_OUT,   M8_FISHER_OUT};
  for (int32_t i = 0; i < DOORS; ++i) {
    // The entrance warps within this map to the house's inside point.
    warp_tile(FIRST_DOOR_IN + i, doors[i], MAP_LAKE_VILLAGE, inside[i], FX_CLOSE, FX_OPEN);
    // The exit inside the house returns to the tile one step below the door, so the party comes
    // out standing in front of the door rather than on the door's own warp tile.
    warp_tile(FIRST_DOOR_OUT + i, outs[i], MAP_LAKE_VILLAGE, below(doors[i]), FX_CLOSE, FX_OPEN);
  }
}
