// The southern village after the black riders: on the first visit the
// teacher tells at the well what happened and Amane reads the torn thread
// in the shrine stone. Afterwards the villagers clear the ash and each names
// what they will rebuild; the tent shop stands in the square, the children
// sleep in the school, and ヒナギ keeps to the edge by the pond. Their words
// follow the ferry (27) and the burned thorns of the south bridge (28).
#include "events/scripts.h"

namespace {

// Slots.
constexpr int32_t ARRIVAL_SCENE = 1;     // the teacher's account, when the party first comes in
// Slot numbers for this map's events; each constant is the slot argument handed to scene, person,
// place_slot or configure_slot below.
constexpr int32_t TEACHER = 2;
constexpr int32_t SHRINE_STONE = 3;
constexpr int32_t TENT_KEEPER = 4;
constexpr int32_t INNKEEPER = 5, SMITH = 6, OLD_WOMAN = 7, OLD_MAN = 8, FARMER = 9, GIRL = 10, BOY = 11;
constexpr int32_t GATE_WATCHER = 12, DOG = 13, HINAGI = 14, MINA = 15, MOTHER = 16;
constexpr int32_t SCHOOL_CHILD_1 = 17, SCHOOL_CHILD_2 = 18;
constexpr int32_t VILLAGE_EXIT_1 = 31, VILLAGE_EXIT_2 = 32, VILLAGE_EXIT_3 = 33, VILLAGE_EXIT_4 = 34;
// Door warps take consecutive slots from these two bases: the school uses 35 in and 41 out, the
// surviving home 36 in and 42 out.
constexpr int32_t FIRST_DOOR_IN = 35, FIRST_DOOR_OUT = 41;

constexpr int32_t MAP_WORLD = 1, MAP_VILLAGE = 14;
constexpr int32_t SPRITE_ARMOURER = 1330;
// Five goods; tent_shop passes the count 5 to open_shop, so the list and that count must change
// together.
constexpr int32_t TENT_GOODS[] = {1, 2, 11, 12, 13};

// From the north gap down the road to the well: eleven steps.
constexpr int32_t STEPS_TO_THE_WELL = 11;

// How far the story has come, as the villagers see it.
enum Stage { AFTER_THE_FIRE, FERRY_RUNS, BRIDGE_OPEN };
// Checks the later flag first, so a save with both FLAG_SHION_JOINED and FLAG_HOMURA_JOINED set
// reads as BRIDGE_OPEN. With only FLAG_SHION_JOINED set it is FERRY_RUNS, and with neither it is
// AFTER_THE_FIRE.
Stage stage() {
  if (flag(FLAG_HOMURA_JOINED)) return BRIDGE_OPEN;
  if (flag(FLAG_SHION_JOINED)) return FERRY_RUNS;
  return AFTER_THE_FIRE;
}

// Runs once, from the arrival scene. It walks the party eleven steps down to the well, plays the
// teacher's account and then the shrine reading, and sets FLAG_TEAR_READ only at the very end.
void teachers_account() {
  for (int32_t i = 0; i < STEPS_TO_THE_WELL; ++i) move_party(1, DIR_DOWN);
  party_faces(TEACHER);
  face_party(TEACHER);
  tell({"せんせい「ユイナさん！！　リゼット！！;……よかった、　ぶじで。",
        "せんせい「ごらんの　とおりよ。;でも　だれも　けがは　していないの。;ひとりも。",
        "せんせい「よなかに　くろい　きしたちが　きて;いえの　ちかしつを　ひとつずつ;しらべて　いったの。",
        "せんせい「さがして　いたのは;『ふるい　いしのま』と;『かみの　ふさの　ロッドを　もつ　むすめ』。",
        "せんせい「なやは　もやされた　けれど;ひとには　てを　ださなかった。;かしらの　きしが　『たおれた　ものに;てを　だすな』と　いって　いたわ。",
        "せんせい「こどもたちは　ミナが　あんないして;きたの　どうくつに　かくれていたの。",
        "せんせい「きしたちは　そのあと;めいかいへの　みちの　ほうへ;うまを　はしらせて　いったわ。",
        "ユイナ「……わたしを　さがしに　きたのね。;ごめんなさい。",
        "せんせい「あやまらないで。;いえは　また　たてれば　いい。;ひとが　ぶじなら　むらは　なくならないわ。"});
  move_party(1, DIR_RIGHT);
  move_party(0, DIR_RIGHT);
  tell({"アマネ「まて。　この　ほこらいし……;ふういんの　いとが　かすかに　のこっている。;よませて　もらう。"});
  wait_frames(5);
  // The flash sits between two five-frame pauses so it plays apart from the dialogue boxes on
  // either side.
  flash();
  wait_frames(5);
  tell({"アマネ「……ほうこくする。;やぶれめは　したから　では　ない。",
        "アマネ「うえから……　てんから　きられている",
        "リゼット「てんから！？;てんかいの　だれかが　ふういんを……！？",
        "アマネ「てんかいの　きしとして　はずべき　ことだ。;しかし　じじつは　じじつ。",
        "アマネ「いとを　ひとすじ　もらっていく。;これが　あれば　れいの　もんも;わたしたちを　とおす　はずだ。",
        "ユイナ「きしたちが　むかった　めいかいへの　みち。;……いきましょう。"});
  // Setting this flag makes first_visit false on later runs of script_map_14, which withholds the
  // arrival scene and stands the tent keeper up in the square.
  set_flag(FLAG_TEAR_READ);
  end_event();
}

// Has a separate talk for each of the three stages.
void teacher() {
  const Stage st = stage();
  if (st == AFTER_THE_FIRE)
    say({"せんせい「めいかいへの　みちは;つきみやかたの　さらに　みなみよ。;むらの　ことは　しんぱい　しないで。",
         "せんせい「わたしは　がっこうの　まどを　なおすわ。;こどもたちの　ねどこが　ひえない　ように。"});
  else if (st == FERRY_RUNS)
    say({"せんせい「ゆうべ　むらの　ひとが　みんな;おなじ　ゆめを　みたそうよ。",
         "せんせい「なくなった　ひとたちが;あおい　あかりの　ふねで;かわを　わたって　いく　ゆめ。"});
  else
    say({"せんせい「みなみの　はしの　いばらが　もえたって？;ユイナさん、　むりは　しないでね。",
         "せんせい「かえる　ばしょは　ここに　あるから。"});
}

// Only the first stage gets its own text; FERRY_RUNS and BRIDGE_OPEN share the second.
void shrine_stone() {
  if (stage() == AFTER_THE_FIRE)
    read_out({"むらの　ふるい　ほこらいし。;ふういんの　いとが　かすかに　ひかっている。",
              "アマネ「うえから　きられた　あとだ。;……まちがい　ない。"});
  else
    read_out({"むらの　ふるい　ほこらいし。;いとの　ひかりは　すこし　おちついた　ようだ。"});
}

// Reached only from the tent keeper's slot, which script_map_14 marks GONE until FLAG_TEAR_READ is
// set.
void tent_shop() {
  face_party(TENT_KEEPER);
  tell({"しょうにん「みせは　もえたが　しなものは;すこし　たすかった。;テントで　わるいが　みていって　くれ。"});
  open_shop(SPRITE_MERCHANT + 1, TENT_GOODS, 5);
  close_message();
  end_event();
}

// Makes every villager's person() call on each pass, each with its own slot and point. A
// villager's lines play only when that call returns true, and every branch chooses by the stage
// read once at the top.
void villagers() {
  const Stage st = stage();
  if (person(INNKEEPER, M14_INNKEEPER, SPRITE_INNKEEPER, STANDS)) {
    if (st == AFTER_THE_FIRE)
      say({"やどや「やどは　まるこげだ。;でも　だいこくばしらは　まだ　たってる。;こんどは　にかいだての　やどに　するさ！"});
    else if (st == FERRY_RUNS)
      say({"やどや「めいかいの　ふねが　うごいたって？;ばあちゃんも　やっと　むこうへ;いけたかな。"});
    else
      say({"やどや「はしが　とおれりゃ　たびびとも　くる。;やどの　たてなおしを　いそがないとな！"});
  }
  // The smith, like the girl, the boy, the gate watcher and the first school child, changes text
  // only at BRIDGE_OPEN. The other two-text villagers below change as soon as the stage leaves
  // AFTER_THE_FIRE.
  if (person(SMITH, M14_SMITH, SPRITE_ARMOURER, STANDS)) {
    if (st == BRIDGE_OPEN)
      say({"かじや「ホムラ　って　いったか？;あの　こぶしの　ひ、　うちの　ろに;ひとつ　わけて　ほしいぜ。"});
    else
      say({"かじや「ろが　のこってりゃ　くぎは　うてる。;まずは　むらじゅうの　くぎを;おれが　うつ！"});
  }
  if (person(OLD_WOMAN, M14_OLD_WOMAN, SPRITE_OLD_WOMAN, STANDS)) {
    if (st == AFTER_THE_FIRE)
      say({"おばあさん「はたおりきが　もえて　しまってね。;でも　いとは　のこった。;また　おれば　いいのさ。"});
    else if (st == FERRY_RUNS)
      say({"おばあさん「ゆうべ　じいさんが　ゆめに　でてきてね。;にっこり　わらって　ふねに;のって　いったよ。"});
    else
      say({"おばあさん「あたらしい　ぬのが　おれたら;まず　みんなの　ふとんを　ぬうよ。;さむい　よるは　もう　こりごりだ。"});
  }
  if (person(OLD_MAN, M14_OLD_MAN, SPRITE_OLD_MAN, STANDS)) {
    if (st == AFTER_THE_FIRE)
      say({"おじいさん「わしは　いどの　やねを　なおす。;むらの　まんなかに　やねが　あれば;みんなが　あつまる　ばしょに　なる。"});
    else if (st == FERRY_RUNS)
      say({"おじいさん「くろい　きしの　かしらはな、;ぎんいろの　かみの　おなご　じゃった。;かなしそうな　めを　しておったよ。"});
    else
      say({"おじいさん「いどの　やねが　できたら;あんたらの　たびの　はなしを;きかせて　おくれ。"});
  }
  if (person(FARMER, M14_FARMER, SPRITE_FARMER, STANDS)) {
    if (st == AFTER_THE_FIRE)
      say({"のうふ「なやが　やけた。　むぎも　はんぶん　はいだ。;でも　たねもみは　つちの　なかで　ぶじだった。;まずは　なやから　たてなおす！"});
    else
      say({"のうふ「はいは　はたけの　こやしに　なる。;らいねんの　むぎは;きっと　よく　みのるぞ。"});
  }
  if (person(GIRL, M14_GIRL, SPRITE_GIRL, STANDS)) {
    if (st == BRIDGE_OPEN)
      say({"むすめ「リゼットさん、　また　たびに　でるの？;はなが　さいたら　みに　かえってきてね。"});
    else
      say({"むすめ「はなだんが　ぜんぶ　はいに　なっちゃった。;はるに　なったら;いちから　うえなおすの。"});
  }
  if (person(BOY, M14_BOY, SPRITE_BOY, STANDS)) {
    if (st == BRIDGE_OPEN)
      say({"こども「はしの　いばら、　もやしたの！？;すごい！　ぼくも　ひを　だせるように;なりたい！"});
    else
      say({"こども「ぼく　どうくつで　ないちゃった。;でも　ミナは　なかなかったんだ。",
           "こども「ぼくは　さくを　つくる。;むらを　まもる　じょうぶな　さく！"});
  }
  if (person(GATE_WATCHER, M14_GATE_WATCHER, SPRITE_YOUNG_MAN, STANDS)) {
    if (st == BRIDGE_OPEN)
      say({"わかもの「みずうみの　むらの　みなみの　はしが;ひらいたって　しらせが　きた。;みなみの　くにへも　いけるな。"});
    else
      say({"わかもの「おれは　みはりやぐらを　たてる。;つぎに　うまの　おとが　したら;すぐ　みんなに　しらせられる　ように。"});
  }
  if (person(DOG, M14_DOG, SPRITE_DOG, STANDS)) {
    if (st == AFTER_THE_FIRE)
      say({"くうん……;（はいの　なかから　ぼうきれを;くわえて　きた）"});
    else
      say({"わん！;（こげた　ほねを　だいじそうに;うめている）"});
  }
  if (person(HINAGI, M14_HINAGI, SPRITE_HINAGI, STANDS)) {
    if (st == AFTER_THE_FIRE)
      say({"ヒナギ「……ちかよらないで。　わざわいが　うつります。",
           "ヒナギ「この　むらの　わざわいは;わたしが　もっていきます。;……だから　もう　だいじょうぶ。"});
    else if (st == FERRY_RUNS)
      say({"ヒナギ「めいかいの　ともしびが;また　ともりましたね。;わざわいが　すこし　かるく　なりました。"});
    else
      say({"ヒナギ「……ちかよらないで。　わざわいが　うつります。;でも　……ありがとう。;こえを　かけて　くれて。"});
  }
  if (person(MINA, M14_HOME2_CHILD, SPRITE_CHILD_GIRL, STANDS)) {
    if (st == AFTER_THE_FIRE)
      say({"ミナ「わたしが　みんなを;どうくつに　つれて　いったの！;くらいけど　かくれるには　いちばん。",
           "ミナ「……オークは　もう　いなかったよ。"});
    else
      say({"ミナ「わたし　おおきく　なったら;いえを　たてる　ひとに　なる！;まずは　がっこうの　やね！"});
  }
  if (person(MOTHER, M14_HOME2_PERSON, SPRITE_VILLAGE_WOMAN, STANDS)) {
    if (st == AFTER_THE_FIRE)
      say({"むらびと「うちは　たすかったから;いまは　となりの　ひとたちも;ここで　ねているの。",
           "むらびと「みんなの　かまどを;つくりなおすのが　さきね。"});
    else
      say({"むらびと「ミナったら　どうくつの　じまん　ばかり。;……でも　あのこの　おかげね。"});
  }
  if (person(SCHOOL_CHILD_1, M14_SCHOOL_CHILD1, SPRITE_BOY, STANDS)) {
    if (st == BRIDGE_OPEN)
      say({"こども「せんせいね、;ユイナおねえちゃんの　はなしを　すると;ときどき　とおくを　みるんだ。"});
    else
      say({"こども「がっこうで　おとまり　なんだ！;せんせいが　よる　おはなしを;してくれるの。"});
  }
  if (person(SCHOOL_CHILD_2, M14_SCHOOL_CHILD2, SPRITE_CHILD_GIRL, STANDS)) {
    if (st == AFTER_THE_FIRE)
      say({"こども「どうくつは　さむかったけど;ミナが　うたを　うたって　くれたの。;こわく　なかったよ。"});
    else
      say({"こども「がっこうの　つくえ、　わたしが　みがいた！;こんど　べんきょう　おしえてね。"});
  }
}

}  // namespace

// Does nothing unless the current map is 14. Otherwise it sets up, in order, the arrival scene,
// the teacher, the shrine stone, the tent shop, the villagers and then the warps.
void script_map_14() {
  if (!on_map(14)) return;

  // Read once per run from FLAG_TEAR_READ and used twice: it enables the arrival scene and keeps
  // the tent keeper GONE until the account has been heard.
  const bool first_visit = !flag(FLAG_TEAR_READ);
  if (scene(ARRIVAL_SCENE, M14_ENTRY, SPRITE_NONE, first_visit)) teachers_account();
  if (person(TEACHER, M14_TEACHER, SPRITE_TEACHER, STANDS)) teacher();
  // The stone is placed and given its cell and talk trigger on every run, before current_event is
  // tested.
  place_slot(SHRINE_STONE, M14_SHRINE_STONE.x, M14_SHRINE_STONE.y);
  configure_slot(SHRINE_STONE, CELL_RUNE_STONE, TRIGGER_TALK, 0, 0, 0, 0);
  if (current_event == SHRINE_STONE) shrine_stone();
  // Example: on the first visit first_visit is true, so the keeper is GONE; once FLAG_TEAR_READ is
  // set he STANDS, and talking to him opens the tent shop.
  if (person(TENT_KEEPER, M14_TENT_KEEPER, SPRITE_MERCHANT, first_visit ? GONE : STANDS)) tent_shop();

  villagers();

  const MapPoint exits[4] = {M14_EXIT1, M14_EXIT2, M14_EXIT3, M14_EXIT4};
  const int32_t exit_slots[4] = {VILLAGE_EXIT_1, VILLAGE_EXIT_2, VILLAGE_EXIT_3, VILLAGE_EXIT_4};
  // All four exits lead to the same point, M1_SOUTH_VILLAGE_ARRIVAL on the world map.
  for (int32_t i = 0; i < 4; ++i)
    warp_tile(exit_slots[i], exits[i], MAP_WORLD, M1_SOUTH_VILLAGE_ARRIVAL, FX_CLOSE, FX_JOIN);
  // Into the school and the home that still stand, and out again.
  const MapPoint doors[2] = {M14_SCHOOL_DOOR, M14_HOME2_DOOR};
  const MapPoint inside[2] = {M14_SCHOOL_IN, M14_HOME2_IN};
  const MapPoint outs[2] = {M14_SCHOOL_OUT, M14_HOME2_OUT};
  for (int32_t i = 0; i < 2; ++i) {
    warp_tile(FIRST_DOOR_IN + i, doors[i], MAP_VILLAGE, inside[i], FX_CLOSE, FX_OPEN);
    // The return lands on below(doors[i]) rather than on the door tile itself, because that tile
    // is the in-warp set on the line above.
    warp_tile(FIRST_DOOR_OUT + i, outs[i], MAP_VILLAGE, below(doors[i]), FX_CLOSE, FX_OPEN);
  }
}
