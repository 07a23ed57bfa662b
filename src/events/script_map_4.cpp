// The southern village: the townspeople and what they say as the opening
// goes on, the shops, the inn, the magic shop's travelling witch, the
// teacher, and the mother whose child is lost in the northern cave.
#include "events/scripts.h"
#include "menu/shop.h"

namespace {

// Slots.
constexpr int32_t MAGIC_COUNTER = 4;    // talk across it to Polka
constexpr int32_t TEACHER = 5;
constexpr int32_t WORRIED_MOTHER = 6;   // comes into the school with the news
constexpr int32_t POLKA = 7;
constexpr int32_t INN_COUNTER = 8, INNKEEPER = 9;
constexpr int32_t WEAPON_COUNTER = 10, WEAPON_KEEPER = 11;
constexpr int32_t ARMOUR_COUNTER = 12, ARMOUR_KEEPER = 13;
constexpr int32_t ITEM_COUNTER = 16, ITEM_KEEPER = 17;
constexpr int32_t OLD_MAN = 18, BOY = 19, FARMER = 20, GIRL = 21, GATE_WATCHER = 22, DOG = 23;
constexpr int32_t OLD_WOMAN = 24, MOTHER_AT_HOME = 25, MINA = 26;
constexpr int32_t VILLAGE_EXIT_1 = 31, VILLAGE_EXIT_2 = 32, VILLAGE_EXIT_3 = 33, VILLAGE_EXIT_4 = 34;
// The door loop below adds i from 0 to 5, so the entry warps take slots 35 to 40 and the exit
// warps take 41 to 46. The two ranges meet exactly, so a seventh house would land on
// FIRST_DOOR_OUT's slot.
constexpr int32_t FIRST_DOOR_IN = 35, FIRST_DOOR_OUT = 41;

constexpr int32_t MAP_WORLD = 1, MAP_VILLAGE = 4;
// shop() passes this value plus one to open_shop, as it does for every keeper sprite.
constexpr int32_t SPRITE_ARMOURER = 1330;

// The goods.
constexpr int32_t WEAPONS[] = {61, 81, 121, 141, 181};
// The counts at the shop calls (5, 3, 4, and 8 for the magic shop) are written by hand. Each must
// match the length of its array, or the shop reads past the end or leaves goods out.
constexpr int32_t ARMOUR[] = {401, 432, 471};
constexpr int32_t SUNDRIES[] = {1, 11, 12, 13};
constexpr int32_t MAGIC_GOODS[] = {151, 161, 122, 431, 433, 502, 503, 505};

// How far the opening has come, as the townspeople see it.
enum Stage { BEFORE_NEWS, CHILD_LOST, CHILD_BACK, LISETTE_GONE };
// Flags are checked newest first, so the latest step reached wins even while earlier flags stay
// set. For example, with both FLAG_CHILD_MISSING and FLAG_CHILD_FOUND set, the result is
// CHILD_BACK, not CHILD_LOST.
Stage stage() {
  if (flag(FLAG_LISETTE_JOINED)) return LISETTE_GONE;
  if (flag(FLAG_CHILD_FOUND)) return CHILD_BACK;
  if (flag(FLAG_CHILD_MISSING)) return CHILD_LOST;
  return BEFORE_NEWS;
}

// Runs on the first talk through the counter or with Polka. FLAG_MET_POLKA then turns later talks
// into the shop and moves the teacher past her first line.
void meet_polka() {
  tell({"ポルカ「あら、　いらっしゃい！！;はじめての　おきゃくさまね。",
        "ポルカ「わたしは　ポルカ。　たびの　まじょよ。;"
        "ポルカ「ほうきで　せかいじゅうを　まわって;まどうぐを　うってるの。",
        "ユイナ「ユイナ。　……たびの　おはらいや、　かな。",
        "ポルカ「ふうん。　その　ロッド、;ただの　ぼうじゃ　ないわね。;"
        "ポルカ「てんの　ぬのの　においが　する。",
        "ポルカ「ゆうべ　ほうきで　とんでたら　きたの　おかの　うえで;"
        "ポルカ「そらに　くろい　きずが　はしるのを　みたわ。",
        "ポルカ「ふしぎな　よるだった。;あなたも　かかわりが　ありそうね。;"
        "ポルカ「がっこうの　せんせいに　あって　みて。;ものしりよ。",
        "ポルカ「わたしは　いつも　さきまわり　してるの。;"
        "ポルカ「また　あいましょ。;おかいものは　いつでも　どうぞ！！"});
  set_flag(FLAG_MET_POLKA);
  end_event();
}

// Both the counter slot and Polka's own slot call this, so talking across the counter or face to
// face gives the same result.
void magic_counter() {
  if (!flag(FLAG_MET_POLKA)) {
    meet_polka();
    return;
  }
  // The 8 must stay equal to the length of MAGIC_GOODS.
  open_magic_shop(MAGIC_GOODS, 8);
  close_message();
  end_event();
}

// Shared by each counter and keeper pair. Whichever of the two slots is triggered, the same shop
// opens, with sprite keeper_sprite + 1.
void shop(int32_t keeper_sprite, const int32_t* goods, int32_t count) {
  open_shop(keeper_sprite + 1, goods, count);
  close_message();
  end_event();
}

// The branches follow the story in order, and the first unmet step wins. Two of them are one-time
// scenes: each sets its flag and calls end_event, so the next talk falls through to the following
// branch. After FLAG_LISETTE_JOINED, the later flags are tested newest first.
void teacher() {
  if (!flag(FLAG_MET_POLKA)) {
    say({"せんせい「あら、　みない　かおね。;リゼットの　おきゃくさま？;"
         "せんせい「まどうぐやに　たびの　まじょが　きているそうよ。;"
         "せんせい「まずは　むらを　みてまわって　いらっしゃい。"});
  } else if (!flag(FLAG_TEACHER_TALKED)) {
    face_party(TEACHER);
    tell({"せんせい「ポルカさんから　きいたわ。　ゆうべ　きたの　そらに;"
          "くろい　きずが　はしったって。",
          "せんせい「この　たにには　ふるい　いいつたえが　あるの。;"
          "ここのつの　ほこらの　うたが　とぎれると;かべが　やぶれる、　と。",
          "ユイナ「その　かべを　やぶった　だれかを　さがしてる。;"
          "ユイナ「しっていることが　あれば　おしえて。"});
    move_slot(0, TEACHER, DIR_UP);
    tell({"せんせい「……リゼットの　おばあさま、　ミレイユさんなら;"
          "なにか　しって　いたかも　しれない　けれど……"});
    // Setting this makes news_coming true in script_map_4. That starts the worried mother's scene
    // at the school entrance and hides the mother at home until FLAG_CHILD_MISSING is set.
    set_flag(FLAG_TEACHER_TALKED);
    end_event();
  } else if (!flag(FLAG_CHILD_FOUND)) {
    say({"せんせい「ミナちゃんが……　どうか　おねがい。;"
         "せんせい「どうくつは　リゼットの　いえの　きたよ。"});
  } else if (!flag(FLAG_TEACHER_THANKS)) {
    face_party(TEACHER);
    tell({"せんせい「ユイナさん！！　ミナちゃんを　ありがとう。;"
          "せんせい「むらの　みんなに　かわって　おれいを　いうわ。",
          "せんせい「ふういんの　ことだけど……;ひがしの　かっぱのたにの;"
          "ちょうろうたちが　むかしの　うたを　まもって　いるそうよ。",
          "せんせい「かっぱのたには　たにの　かわを　のぼった　さき。;"
          "おおいわの　どうくつの　てまえに　あるわ。",
          "せんせい「ひとりで　せおわないで。;リゼットにも　こえを　かけて　あげて。;"
          "あのこ、　きっと　ついていきたがって　いるから。"});
    // FLAG_TEACHER_THANKS is also read by the gate watcher here. In the kappa valley it decides
    // the dam keeper's stage and where the keeper stands.
    set_flag(FLAG_TEACHER_THANKS);
    end_event();
  } else if (!flag(FLAG_LISETTE_JOINED)) {
    say({"せんせい「リゼットの　いえに　よって　いきなさい。;"
         "せんせい「あのこ、　ほんの　ことに　なると;"
         "まわりが　みえなく　なるから　よろしくね。"});
  } else if (flag(FLAG_THORN_COUNSEL)) {
    say({"せんせい「ゆうべ　くろい　きしの　かげを　みたと;いう　ひとが　いるの。",
         "せんせい「こどもたちは　いざと　なったら;きたの　どうくつへ　にげる　やくそくよ。"});
  } else if (flag(FLAG_MET_THE_HOST)) {
    say({"せんせい「つきみやかたの　あるじに　あったの？;"
         "せんせい「ふういんの　ことを　しって　いる　かたが;ほかにも　いたのね。　……すこし　あんしんした。"});
  } else if (flag(FLAG_ROCK_BLASTED)) {
    say({"せんせい「おおいわを　ふきとばしたのは;かっぱのたにの　ミズハさん　ですって？;"
         "せんせい「ここまで　おとが　ひびいたわ。",
         "せんせい「ひがしの　みずうみの　ほとりに;こはんのむらが　あるわ。　きを　つけてね。"});
  } else if (flag(FLAG_MIZUHA_JOINED)) {
    say({"せんせい「かっぱのたにの　こが　いっしょ？;"
         "せんせい「かっぱは　むかしから　みずの　うたを;まもって　きたの。　たよりに　なるわ。"});
  } else {
    say({"せんせい「かっぱのたには　ひがしよ。;かわに　そって　いきなさい。;"
         "せんせい「ふたりとも、　かならず　かえって　くるのよ。"});
  }
}

// Setting FLAG_CHILD_MISSING between the two walks closes the news_coming window, so the scene
// does not replay. It also makes MOTHER_AT_HOME stand in her house again, and the orc in the
// northern cave appears.
void worried_mother_comes_in() {
  walk_slot(WORRIED_MOTHER, {DIR_UP, DIR_UP});
  party_faces(WORRIED_MOTHER);
  face_party(WORRIED_MOTHER);
  tell({"むらびと「せんせい！！　たいへん！！;"
        "むらびと「うちの　ミナが　どこにも　いないの！！",
        "むらびと「ゆうべ　きたの　どうくつの　ほうで　ひかる　ものを;"
        "みたって　はしゃいでて……　まさか　ひとりで……",
        "ユイナ「……わたしが　いく。　きたの　どうくつね。",
        "むらびと「ありがとう……！！　どうか　ミナを……！！"});
  set_flag(FLAG_CHILD_MISSING);
  walk_slot(WORRIED_MOTHER, {DIR_DOWN, DIR_DOWN});
  end_event();
}

// stage() is read once and shared by every villager. Most villagers test later story flags before
// the stage, so with FLAG_ROCK_BLASTED set and the stage at LISETTE_GONE, the old man gives the
// rock line.
void townspeople() {
  const Stage st = stage();
  if (person(OLD_MAN, M4_SQUARE_VILLAGER, SPRITE_OLD_MAN, WANDERS)) {
    if (flag(FLAG_THORN_COUNSEL))
      say({"おじいさん「にしで　くろい　うまの　むれを　みたと;"
           "きこりが　いっておった。　いやな　よかんが　する。"});
    else if (flag(FLAG_MET_THE_HOST))
      say({"おじいさん「つきみやかたの　あるじに　あったとな？;"
           "わしも　わかい　ころ　いちどだけ;つきみの　うたげに　よばれてのう。"});
    else if (flag(FLAG_ROCK_BLASTED))
      say({"おじいさん「ひがしで　どかんと　すごい　おとが　してのう。;"
           "おおいわが　なくなったと　みんな　おおさわぎじゃ。"});
    else if (st == BEFORE_NEWS)
      say({"おじいさん「ゆうべは　きたの　そらが　あかく　ひかってのう。;"
           "わしの　わかい　ころにも　あんな　よるは　なかった。"});
    else if (st == CHILD_LOST)
      say({"おじいさん「ミナが　いなく　なったと？;"
           "きたの　どうくつには　オークが　すむと　いうが……"});
    else if (st == CHILD_BACK)
      say({"おじいさん「ミナを　つれもどして　くれたそうじゃな。;たいした　おじょうさんじゃ。"});
    else
      say({"おじいさん「リゼットちゃんも　たびに　でるのか。;ミレイユさんの　わかい　ころに　そっくりじゃ。"});
  }
  // For the boy, CHILD_LOST comes before the later flags, and both CHILD_BACK and LISETTE_GONE
  // without later flags reach the final line.
  if (person(BOY, M4_BOY, SPRITE_BOY, WANDERS)) {
    if (st == BEFORE_NEWS)
      say({"こども「ねえ　しってる？;どうくつの　おくには　おばけが　でるんだって！"});
    else if (st == CHILD_LOST)
      say({"こども「ミナ、　ひかる　いしを　とりに;いくって　いってた……;ぼく、　とめれば　よかった。"});
    else if (flag(FLAG_MET_THE_HOST))
      say({"こども「つきみやかたって　おばけ　やしき？;……ちがうの？　なーんだ。"});
    else if (flag(FLAG_ROCK_BLASTED))
      say({"こども「どっかーんって　きこえた！！;ぼくも　ばくはつ　させたい！！"});
    else
      say({"こども「ミナ　かえってきた！！　おねえちゃん　つよいんだね！"});
  }
  if (person(FARMER, M4_FARMER, SPRITE_FARMER, WANDERS)) {
    if (flag(FLAG_THORN_COUNSEL))
      say({"のうふ「ゆうべ　うまの　ひづめの　おとが　した。;"
           "のうふ「この　むらに　うまを　かう　やつは;いないのに……"});
    else if (flag(FLAG_MET_THE_HOST))
      say({"のうふ「こはんのむらの　むぎと　うちの　むぎ、;どっちが　うまいか　しょうぶだ！"});
    else if (flag(FLAG_ROCK_BLASTED))
      say({"のうふ「おおいわが　ふきとんだって！？;"
           "これで　ひがしの　まちまで　むぎを　うりに　いけるぞ！"});
    else if (st == BEFORE_NEWS)
      say({"のうふ「ことしの　むぎは　よく　みのった。;ゆうべの　かみなりみたいな　おとには　たまげたがな。"});
    else if (st == CHILD_LOST)
      say({"のうふ「どうくつの　まえは　ゆきが　ふかい。;あしもとに　きをつけな。;"
           "まものも　でる。　くすりは　もったか？"});
    else
      say({"のうふ「ひがしの　かわを　のぼると　かっぱのたにだ。;"
           "かっぱたちは　きむずかしいが　わるい　やつらじゃ　ない。"});
  }
  // BEFORE_NEWS and CHILD_BACK, when no later flag is set, share the girl's last line about
  // Lisette reading late.
  if (person(GIRL, M4_GIRL, SPRITE_GIRL, WANDERS)) {
    if (st == CHILD_LOST)
      say({"むすめ「ミナちゃん、　この　いけの　ほとりで;よく　あそんでたのに……"});
    else if (flag(FLAG_MET_THE_HOST))
      say({"むすめ「つきみやかたの　あるじさまって;とても　きれいな　かたなんでしょう？;"
           "むすめ「いちど　あって　みたいなあ。"});
    else if (flag(FLAG_ROCK_BLASTED))
      say({"むすめ「リゼットさん、　めがねが　ななめよ？;……ばくはつ？　なにが　あったの？"});
    else if (st == LISETTE_GONE)
      say({"むすめ「リゼットさんが　たびに！？;……おみやげ、　たのんじゃおうかな。"});
    else
      say({"むすめ「リゼットさん、　また　よる　おそくまで　ほんを;"
           "よんでたのよ。　まどに　あかりが　ついてたもの。"});
  }
  // The TEACHER_THANKS branch sits after CHILD_LOST, so it covers the time from the teacher's
  // thanks until the rock is blasted.
  if (person(GATE_WATCHER, M4_GATE_WATCHER, SPRITE_YOUNG_MAN, STANDS)) {
    if (flag(FLAG_THORN_COUNSEL))
      say({"わかもの「よるの　みはりを　ふやした。;"
           "わかもの「くろい　きしが　きても　むらの　みんなは;おれが　まもる。"});
    else if (flag(FLAG_MET_THE_HOST))
      say({"わかもの「つきみやかたまで　いったのか！？;"
           "わかもの「おれも　いつか　みずうみを　みに;いきたいな。"});
    else if (flag(FLAG_ROCK_BLASTED))
      say({"わかもの「おおいわを　ふきとばしたの　あんたたちか！？;"
           "たいした　もんだ。　ひがしへの　みちが　ひらけたぜ。"});
    else if (st == CHILD_LOST)
      say({"わかもの「ミナを　さがしに　いくのか？;"
           "どうくつは　リゼットの　いえの　きただ。"});
    else if (flag(FLAG_TEACHER_THANKS))
      say({"わかもの「ひがしの　おおいわが　みちを　ふさいで;もう　なんねんにも　なる。;"
           "あれを　どかせる　やつなんて　いるのかね。"});
    else
      say({"わかもの「ここは　みなみのむら。;"
           "きたへ　いけば　リゼットの　いえ。;その　さきが　きたの　どうくつだ。"});
  }
  // The dog only looks at the stage. Every stage after CHILD_LOST gives the happy bark.
  if (person(DOG, M4_DOG, SPRITE_DOG, WANDERS)) {
    if (st == CHILD_LOST)
      say({"くうん……　（きたの　ほうを　じっと　みている）"});
    else if (st == BEFORE_NEWS)
      say({"わん！　わんわん！"});
    else
      say({"わん！！　（うれしそうに　しっぽを　ふっている）"});
  }
  if (person(OLD_WOMAN, M4_HOME1_PERSON, SPRITE_OLD_WOMAN, STANDS)) {
    if (flag(FLAG_THORN_COUNSEL))
      say({"おばあさん「ミレイユさんが　いって　いたよ。;"
           "おばあさん「くろい　きしが　きたら　いしのまを;まもれ、　とね。　……いまごろ　おもいだすなんて。"});
    else if (flag(FLAG_MET_THE_HOST))
      say({"おばあさん「つきみやかたの　あるじさまと;ミレイユさんは　むかし　なかよし　だったそうな。"});
    else if (st == BEFORE_NEWS)
      say({"おばあさん「ミレイユさんは　ふしぎな　ひとでね。;"
           "よる　ひとりで　きたの　おかへ　いくのを　よく　みたよ。"});
    else if (st == CHILD_LOST)
      say({"おばあさん「こどもは　ひかる　ものが　すきだからねえ。;どうか　ぶじで　あって　おくれ。"});
    else
      say({"おばあさん「ありがとうね。　おれいに　ひとつ　おしえよう。;"
           "ほこらの　うたは　ミレイユさんの　くちぐせ　だったよ。"});
  }
  // This is the same window as news_coming. With FLAG_TEACHER_TALKED set and FLAG_CHILD_MISSING
  // not set she is GONE, because she is in the school. Once the news scene sets the missing flag,
  // she stands at home again.
  if (person(MOTHER_AT_HOME, M4_HOME2_PERSON, SPRITE_VILLAGE_WOMAN,
             flag(FLAG_TEACHER_TALKED) && !flag(FLAG_CHILD_MISSING) ? GONE : STANDS)) {
    if (st == BEFORE_NEWS)
      say({"むらびと「ミナったら　あさから　どこへ　いったのかしら。;"
           "ごはんまでには　かえって　くると　いいけど。"});
    else if (st == CHILD_LOST)
      say({"むらびと「ミナ……　どうか　ぶじで……"});
    else if (flag(FLAG_THORN_COUNSEL))
      say({"むらびと「ミナは　よる　ひとりで　そとへ;ださないように　してるの。　……なんだか　こわくて。"});
    else
      say({"むらびと「ミナを　たすけてくれて　ほんとうに　ありがとう。;"
           "これからは　わたしが　ちゃんと　みて　おくからね。"});
  }
  // Mina only appears once map 5's scene sets FLAG_CHILD_FOUND. Before that her slot is GONE.
  if (person(MINA, M4_HOME2_CHILD, SPRITE_CHILD_GIRL, flag(FLAG_CHILD_FOUND) ? STANDS : GONE)) {
    if (flag(FLAG_ROCK_BLASTED))
      say({"ミナ「おおいわ　こわしたの！？;ミナも　みたかった！！"});
    else if (st == LISETTE_GONE)
      say({"ミナ「リゼットおねえちゃんも　いっしょに　いくの？;いいなあ！"});
    else
      say({"ミナ「くらくて　さむくて　こわかった……;でも　おねえちゃんが　きて　くれた！！"});
  }
}

}  // namespace

void script_map_4() {
  // On any other map this returns before any slot is set up.
  if (!on_map(4)) return;

  if (thing(MAGIC_COUNTER, M4_MAGIC_COUNTER)) magic_counter();
  if (person(POLKA, M4_MAGIC_KEEPER, SPRITE_POLKA, STANDS)) magic_counter();
  if (person(TEACHER, M4_TEACHER, SPRITE_TEACHER, STANDS)) teacher();
  // True only between the teacher's talk and the mother's news. The same bool picks the sprite and
  // enables the scene, so outside the window the slot shows nothing.
  const bool news_coming = flag(FLAG_TEACHER_TALKED) && !flag(FLAG_CHILD_MISSING);
  if (scene(WORRIED_MOTHER, M4_SCHOOL_IN, news_coming ? SPRITE_VILLAGE_WOMAN : SPRITE_NONE, news_coming))
    worried_mother_comes_in();

  // The inn counter and the innkeeper both lead to inn().
  if (thing(INN_COUNTER, M4_INN_COUNTER)) inn();
  if (person(INNKEEPER, M4_INN_KEEPER, SPRITE_INNKEEPER, STANDS)) inn();
  if (thing(WEAPON_COUNTER, M4_WEAPON_COUNTER)) shop(SPRITE_SHOP_WOMAN, WEAPONS, 5);
  if (person(WEAPON_KEEPER, M4_WEAPON_KEEPER, SPRITE_SHOP_WOMAN, STANDS)) shop(SPRITE_SHOP_WOMAN, WEAPONS, 5);
  if (thing(ARMOUR_COUNTER, M4_ARMOUR_COUNTER)) shop(SPRITE_ARMOURER, ARMOUR, 3);
  if (person(ARMOUR_KEEPER, M4_ARMOUR_KEEPER, SPRITE_ARMOURER, STANDS)) shop(SPRITE_ARMOURER, ARMOUR, 3);
  if (thing(ITEM_COUNTER, M4_ITEM_COUNTER)) shop(SPRITE_MERCHANT, SUNDRIES, 4);
  if (person(ITEM_KEEPER, M4_ITEM_KEEPER, SPRITE_MERCHANT, STANDS)) shop(SPRITE_MERCHANT, SUNDRIES, 4);

  townspeople();

  // All four exits lead to the same arrival point on the world map.
  const MapPoint exits[4] = {M4_EXIT1, M4_EXIT2, M4_EXIT3, M4_EXIT4};
  const int32_t exit_slots[4] = {VILLAGE_EXIT_1, VILLAGE_EXIT_2, VILLAGE_EXIT_3, VILLAGE_EXIT_4};
  for (int32_t i = 0; i < 4; ++i)
    warp_tile(exit_slots[i], exits[i], MAP_WORLD, M1_SOUTH_VILLAGE_ARRIVAL, FX_CLOSE, FX_JOIN);
  // Into the houses and out again.
  const MapPoint doors[6] = {M4_INN_DOOR, M4_SHOP_DOOR, M4_MAGIC_DOOR, M4_SCHOOL_DOOR, M4_HOME1_DOOR, M4_HOME2_DOOR};
  const MapPoint inside[6] = {M4_INN_IN, M4_SHOP_IN, M4_MAGIC_IN, M4_SCHOOL_IN, M4_HOME1_IN, M4_HOME2_IN};
  const MapPoint outs[6] = {M4_INN_OUT, M4_SHOP_OUT, M4_MAGIC_OUT, M4_SCHOOL_OUT, M4_HOME1_OUT, M4_HOME2_OUT};
  // For example, with i = 2, slot 37 at M4_MAGIC_DOOR leads to M4_MAGIC_IN, and slot 43 at
  // M4_MAGIC_OUT returns to below(M4_MAGIC_DOOR) rather than to the door point itself.
  for (int32_t i = 0; i < 6; ++i) {
    warp_tile(FIRST_DOOR_IN + i, doors[i], MAP_VILLAGE, inside[i], FX_CLOSE, FX_OPEN);
    warp_tile(FIRST_DOOR_OUT + i, outs[i], MAP_VILLAGE, below(doors[i]), FX_CLOSE, FX_OPEN);
  }
}
