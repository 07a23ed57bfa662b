// The mirage village: the fishing village on the southern shore as it was on
// the day before the great flood, held whole in the red minstrel's song.
// Its people are gentle echoes who say what they said that day, and now and
// then something of the night that followed.
//
// Coming through the mirage gate the party finds the sunny village (65) and
// リラ's echo at the well. Talked to, she starts the long scene: the minstrel
// sings from the bell tower, ユイナ and リゼット fall asleep by the well, the
// six travel alone (66, set_story_party). Talked to again she tells what cuts
// a dream (67). With the sword drawn (72) the six and Seira kneel by the
// sleepers and walk into the dream (73): ユイナ's memory of the blizzard and
// the woman of light (74), the cut (75); back at the well the minstrel cries
// out and flees to the valley's bottom (76), the echo fades (77), and the two
// wake and join again (78). What is left is an empty meadow.
#include "events/scripts.h"
#include "stats/growth.h"

namespace {

// Slots.
constexpr int32_t ARRIVAL = 1, ECHO_GIRL = 2, YUINA_SLEEPS = 3, LISETTE_SLEEPS = 4, MINSTREL = 5, WELL = 6;
constexpr int32_t MEMORY_CHILD = 7, MEMORY_LIGHT = 8, MINSTREL_FLEES = 9, WAKE = 10;
constexpr int32_t CHILD_1 = 11, CHILD_2 = 12, DOG = 13, FARMER = 14, BELL_RINGER = 15, NET_MENDER = 16;
constexpr int32_t OLD_WOMAN = 17, FLOWER_GIRL = 18, FISHER = 19, LIRA_MOTHER = 20, HALL_ELDER = 21;
constexpr int32_t HALL_VILLAGER = 22, INNKEEPER = 23, INN_COUNTER = 24, FISHER_WIFE = 25, WEAVER = 26;
constexpr int32_t LOOM = 27, BELL_ROPE = 28, LIRA_BED = 29, PIER_END = 30;
constexpr int32_t EXIT_1 = 31, EXIT_2 = 32, MEADOW_EXIT_1 = 33, MEADOW_EXIT_2 = 34;
constexpr int32_t FIRST_DOOR_IN = 35, FIRST_DOOR_OUT = 45, DOORS = 6;
constexpr int32_t OLD_WELL = 51;

constexpr int32_t MAP_MIRAGE_FOREST = 30, MAP_MIRAGE_VILLAGE = 31;
// The sword drawn by all on map 22: the dream can be cut.
constexpr int32_t ENTRY_YUINA = 1, ENTRY_LISETTE = 2;
constexpr int32_t SPRITE_WOMAN_OF_LIGHT = 1790;  // ソラハ, as the child saw her
constexpr int32_t SPRITE_FISHER_MAN = 1720;
constexpr int32_t SPRITE_SAGE_ELDER = 1860;
constexpr int32_t MUSIC_TENSION = 7, MUSIC_SORROW = 5;
constexpr int32_t HEROINE_ALONE = 1010;  // party_sprite_base that shows ユイナ alone

// The village while the song holds it: its echoes stand until the dream is cut.
bool village_stands() { return flag(FLAG_MIRAGE_ARRIVED) && !flag(FLAG_DREAM_CUT); }
Presence echo(Presence p) { return village_stands() ? p : GONE; }

// The sound of the sword and three flashes, then silence.
void the_cut() {
  for (int32_t i = 0; i < 3; ++i) {
    play_se(SE_BATTLE_BEAT);
    wait_frames(4);
    flash();
  }
  set_event_music(0, 1);
}

// ---- The arrival and the long scene ---------------------------------------

void arrival() {
  tell({"あかるい　ひざしが　ふりそそいで　いる……",
        "リゼット「……むら？　もりの　おくに;こんな　きれいな　むらが;あるなんて！！",
        "ミズハ「やねも　いども　ぴかぴか！;だれか　すんでるの　かな！？",
        "ココネ「（すず、　なりません）;……でも　へん　です。;だれの　こころも　きこえない。",
        "ユイナ「こだま　みたいな　ものね。;……いどの　ところに　だれか　いる。"});
  set_flag(FLAG_MIRAGE_ARRIVED);
  end_event();
}

void show_slot(int32_t slot, int32_t sprite) { event_table[slot].sprite = sprite; }

void long_scene() {
  EventSlot& girl = event_table[ECHO_GIRL];
  girl.saved_dir = girl.dir;
  face_party(ECHO_GIRL);
  tell({"リラ「……おねえちゃんたち、　だあれ？;この　むらに　そとの　ひとが;くるなんて　はじめて。",
        "リラ「わたし、　リラ。;ここで　ずっと　まって　いるの。;うたを　うたって　くれる　ひとを。",
        "ココネ「（すず、　なりません）;……この　こ、　ほんとうに;まってる。"});
  set_event_music(MUSIC_TENSION, 0);
  show_slot(MINSTREL, SPRITE_VIO);
  flash();
  tell({"……どこからか　うたごえが　きこえる……",
        "ヴィオ「ねむれ　ねむれ……;ここは　だれも　うしなわない　むら。;だれも　なみに　さらわれない　むら。",
        "アマネ「かねの　とうの　うえだ！;……あかい　ぎんゆう！！",
        "（リン……！！）;ココネ「うそ！！　この　むらは;ぜんぶ　うそ　です！！",
        "ユイナ「……からだが　おもい。;この　うた、　わたしの　なかの;なにかを　よんでる……",
        "リゼット「ユイナ……　ねむく……;……ほんは……　あとで……"});
  flash();
  wait_frames(2);
  flash();
  set_story_party();
  set_flag(FLAG_MIRAGE_SLEEP);
  show_slot(YUINA_SLEEPS, sprite_of_entry(ENTRY_YUINA));
  show_slot(LISETTE_SLEEPS, sprite_of_entry(ENTRY_LISETTE));
  tell({"ユイナと　リゼットは;いどの　そばで　ねむって　しまった……",
        "ヴィオ「めを　さませば　うしなう。;ならば　ずっと　ねむって　いれば　いい。;……その　ふたりは　もらって　いくよ。"});
  show_slot(MINSTREL, SPRITE_NONE);
  flash();
  set_event_music(MUSIC_SORROW, 0);
  tell({"ミズハ「ユイナ！？　リゼット！！;……だめ、　おきない！！",
        "セツナ「みゃくは　ただしく、　いきも　しずか。;ねむって　いるだけ　です。;……ただし、　ふつうの　ねむりでは　ない。",
        "カリン「……ゆすっても　だめ。;ねえ、　どうしよう……",
        "アマネ「ユイナたちは　わたしたちが;かならず　おこす。",
        "ホムラ「……ああ。　ぜったいだ。"});
  girl.dir = girl.saved_dir;
  end_event();
}

void echo_hint() {
  say({"リラ「あの　ひとの　うたは　やさしいの。;でも　やさしい　ゆめは;さめない　ゆめ。",
       "リラ「ゆめを　きれるのは;うそを　きる　やいば　だけ。;それを　みこの　いのりと　いっしょに;ふるうの。",
       "セツナ「うそを　きる　やいば……;せいけんの　たぐい　でしょうか。",
       "シオン「みこと　いえば;セレスの　まちの　セイラさん　ですわね。",
       "アマネ「つるぎの　しんでんの　はなしを;きいた　ことが　ある。;……まずは　セレスへ　もどろう。"});
  set_flag(FLAG_ECHO_HINT);
}

void echo_girl() {
  if (!flag(FLAG_MIRAGE_SLEEP)) {
    long_scene();
  } else if (!flag(FLAG_ECHO_HINT)) {
    echo_hint();
  } else if (flag(FLAG_SWORD_DRAWN)) {
    say({"リラ「その　つるぎ……！;ねむる　ふたりの　そばで;いのって　あげて。"});
  } else {
    say({"リラ「うそを　きる　やいばと;みこの　いのり。;……はやく　ふたりを　おこして　あげて。"});
  }
}

// ---- The dream (73-78) ----------------------------------------------------

// The six and Seira kneel by the sleepers and walk into the dream.
void into_the_dream() {
  tell({"セイラが　ねむる　ふたりの　そばに;ひざを　ついた。",
        "セイラ「……ゆめの　いりぐちが;みえます。　わたしの　いのりに;つかまって　ください。",
        "アマネ「せいけんは　ここに。;……いこう。　ユイナどのの　ゆめの;なかへ。"});
  set_event_music(MUSIC_SORROW, 1);
  flash();
  set_flag(FLAG_INTO_THE_DREAM);
  party_sprite_override = 1;
  party_sprite_base = HEROINE_ALONE;
  warp(MAP_MIRAGE_VILLAGE, M31_MEMORY_PARTY.x, M31_MEMORY_PARTY.y, FX_CLOSE, FX_OPEN);
  end_event();
}

// ユイナ's memory, then the cut.
void memory() {
  tell({"ふぶきが　ふきあれて　いる……",
        "ちいさな　おんなのこが;ゆきの　なかを　あるいて　いる。"});
  walk_slot(MEMORY_CHILD, {DIR_UP});
  tell({"おんなのこ「……さむい……;おかあさん……　どこ……",
        "ミズハ「あの　こ……;まさか　ちいさい　ころの　ユイナ！？",
        "ココネ「（すず、　なりません）;……これは　ユイナさんの;ほんとうの　きおく　です。"});
  show_slot(MEMORY_LIGHT, SPRITE_WOMAN_OF_LIGHT);
  flash();
  tell({"ひかりを　まとった　ひとが;そらから　おりて　きた……",
        "ひかりの　ひと「……かわいそうに。;だいじょうぶ。;もう　さむく　ないよ。",
        "ひかりの　ひと「この　ロッドを　あげる。;てんの　ぬので　まいた　ロッド。;……いつか　あなたが　だれかを;まもれる　ように。",
        "おんなのこ「……あったかい……",
        "アマネ「あの　かたは……;……まさか。"});
  set_flag(FLAG_YUINA_MEMORY);
  tell({"ヴィオ「みるな！！;それは　その　こが　わすれた　ゆめだ！;ゆめの　なかなら　だれも　こごえない！",
        "アマネ「ちがう。　あの　こは　こごえた。;そして　すくわれた。;……それを　なかった　ことには　させぬ。",
        "セイラ「せいなる　ひかりよ、;うその　とばりを　はらいたまえ。",
        "アマネ「エクスカリバー……;ゆめを　きれ！！"});
  the_cut();
  set_flag(FLAG_DREAM_CUT);
  party_sprite_override = 0;
  warp(MAP_MIRAGE_VILLAGE, M31_WELL_SIDE.x, M31_WELL_SIDE.y, FX_SPLIT, FX_OPEN);
  end_event();
}

// Back at the well: the minstrel flees, the echo fades.
void minstrel_flees() {
  tell({"ヴィオ「……また　こわした。;リラの　むらを　にどまでも！！",
        "ヴィオ「いちどめは　なみが　こわした。;にどめは　おまえたちだ！！",
        "ココネ「（すず、　なりません）;……この　ひと、　ほんとうに;かなしんでる。",
        "ヴィオ「……もう　いい。;たにの　そこで　まって　いろ。;つぎは　だれも　めざめさせない。"});
  flash();
  show_slot(MINSTREL_FLEES, SPRITE_NONE);
  set_flag(FLAG_MINSTREL_TO_VALLEY);
  set_event_music(MUSIC_SORROW, 0);
  face_party(ECHO_GIRL);
  tell({"リラ「……おねえちゃんたち。",
        "リラ「あのひとを　たすけて　あげて。;わたし、　あのひとの　うたが;だいすき　だったの。"});
  flash();
  show_slot(ECHO_GIRL, SPRITE_NONE);
  tell({"リラの　こだまは　ひかりに　とけて;きえて　いった……"});
  set_flag(FLAG_ECHO_FAREWELL);
  end_event();
}

// The two wake; the village fades into the meadow.
void wake() {
  tell({"むらが　すこしずつ;すきとおって　いく……",
        "ユイナ「……ん。;……ながい　ゆめを　みていた。",
        "リゼット「ふああ……;あれ？　みんな　どうしたの？;そんな　かお　して。",
        "アマネ「……おかえり、　ユイナどの。;ほうこくする。　ゆめは　きった。",
        "ユイナ「……ありがとう。;ゆめの　なかで、　だれかに;てを　ひかれて　いた　きがする。",
        "カリン「よかったあ！;……あんしんしたら　おなか　すいた！！",
        "セツナ「カリン。;……いえ、　きょうは　いいでしょう。;ほんとうに　よかった。"});
  join_party(ENTRY_YUINA, roster[ENTRY_YUINA].level);
  join_party(ENTRY_LISETTE, roster[ENTRY_LISETTE].level);
  set_flag(FLAG_MIRAGE_WAKE);
  show_slot(YUINA_SLEEPS, SPRITE_NONE);
  show_slot(LISETTE_SLEEPS, SPRITE_NONE);
  tell({"ユイナと　リゼットが　もどって　きた！！", "メニューの　へんせい　で　ならびを　もどそう"});
  keep_music = 0;
  flash();
  warp(MAP_MIRAGE_VILLAGE, M31_MEADOW_ENTRY.x, M31_MEADOW_ENTRY.y, FX_CLOSE, FX_OPEN);
  tell({"……きがつくと　そこは;なにも　ない　くさはら　だった。",
        "ユイナ「リラの　むら……;ほんとうは　もう　どこにも　ない。",
        "ユイナ「たにの　そこ……;ミズハの　たにね。　いきましょう。"});
  end_event();
}

// ---- The sleepers and the well --------------------------------------------

void sleeper(int32_t entry) {
  if (flag(FLAG_SWORD_DRAWN) && !flag(FLAG_INTO_THE_DREAM)) {
    into_the_dream();
    return;
  }
  if (entry == ENTRY_YUINA)
    read_out({"ユイナは　しずかな　ねいきを;たてている。;……どんなに　よんでも　めを　さまさない。"});
  else
    read_out({"リゼット「むにゃ……　おばあちゃん……;その　ページ……;まだ　よんで　ない……"});
}

void well() {
  if (flag(FLAG_MIRAGE_SLEEP))
    read_out({"いどの　みずに;ねむる　ふたりが　うつって　いる……"});
  else
    read_out({"すんだ　みずの　いど。;そこに　あおい　そらが;うつって　いる。"});
}

// ---- The echoes -------------------------------------------------------------

// Each echo: what it said that day, and what it says while the two sleep.
struct Echo {
  int32_t slot;
  MapPoint at;
  int32_t sprite;
  Presence presence;
  Line lines[3];
};

void echoes() {
  const Echo all[] = {
      {CHILD_1, M31_CHILD1, SPRITE_BOY, WANDERS,
       {{0, "こども「ヴィオにいちゃんの　うた、　きいた？;リラねえちゃん、　いつも　わらうんだ。;……わらうんだ……"},
        {FLAG_MIRAGE_SLEEP, "こども「しーっ。　ねてる　ひとが　いるよ。;うたが　おわるまで;おこしちゃ　だめ。　……だめ……"},
        {FLAG_MIRAGE_SLEEP, nullptr}}},
      {CHILD_2, M31_CHILD2, SPRITE_CHILD_GIRL, WANDERS,
       {{0, "こども「あした　おまつり　なの！;かねが　なったら　みんなで;おどるの。　……おどるの……"},
        {FLAG_MIRAGE_SLEEP, "こども「おまつりは　あした。;ずっと　ずっと　あした　なの。"},
        {FLAG_MIRAGE_SLEEP, nullptr}}},
      {FARMER, M31_FARMER, SPRITE_FARMER, STANDS,
       {{0, "のうふ「ことしは　あめが　おおくてな。;はたけが　みずびたしだ。;……まあ、　ていぼうが　あるさ。"},
        {FLAG_MIRAGE_SLEEP, "のうふ「ねむれ　ねむれ……;おっと、　あの　うたが;うつっちまった。"},
        {FLAG_MIRAGE_SLEEP, nullptr}}},
      {BELL_RINGER, M31_BELL_RINGER, SPRITE_OLD_MAN, STANDS,
       {{0, "かねつき「わしは　かねつきじゃ。;まつりの　あさと　あらしの　よるに;かねを　ならす。　……ならす……"},
        {FLAG_MIRAGE_SLEEP, "かねつき「とうの　うえに　だれか　おったか？;……わしの　かねは　あの　よるから;いちども　なって　おらんのじゃが。"},
        {FLAG_MIRAGE_SLEEP, nullptr}}},
      {NET_MENDER, M31_NET_MENDER, SPRITE_VILLAGE_WOMAN, STANDS,
       {{0, "むらの　ひと「あみを　つくろって　いるの。;あしたは　おおりょう　だって。;……おおりょう……"},
        {FLAG_MIRAGE_SLEEP, "むらの　ひと「あら、　ふたり　ねむって;しまったの？　ここは　いい　むらよ。;ずっと　いて　いいのよ……"},
        {FLAG_MIRAGE_SLEEP, nullptr}}},
      {OLD_WOMAN, M31_OLD_WOMAN, SPRITE_OLD_WOMAN, WANDERS,
       {{0, "おばあさん「ヴィオぼうやは　やさしい　こでね。;まいばん　リラの　まどの　したで;うたって　おったよ。"},
        {FLAG_MIRAGE_SLEEP, "おばあさん「……おや。　あんたたち、;ここの　ひとじゃ　ないね。;はやく　おかえり。　うたに　のまれる　まえに。"},
        {FLAG_ECHO_HINT, "おばあさん「ぼうやを　しからないで　おくれ。;……あの　こは　ただ、;リラに　もういちど　あいたいだけ。"}}},
      {FLOWER_GIRL, M31_FLOWER_GIRL, SPRITE_GIRL, STANDS,
       {{0, "むすめ「リラちゃんに　はなかんむりを;つくるの。　あおい　はなが;すきなの。"},
        {FLAG_MIRAGE_SLEEP, "むすめ「あおい　はな、　いくら　つんでも;へらないの。　……ふしぎね。"},
        {FLAG_MIRAGE_SLEEP, nullptr}}},
      {FISHER, M31_FISHER, SPRITE_FISHER_MAN, STANDS,
       {{0, "りょうし「うみが　きょうは　やけに;しずかだ。　こういう　ひの　あとは……;……いや、　なんでもねえ。"},
        {FLAG_MIRAGE_SLEEP, "りょうし「おきで　うみなりが　してる。;あの　よるも　こうだった　きが　する。;……あの　よる？　なんの　はなしだ。"},
        {FLAG_MIRAGE_SLEEP, nullptr}}},
      {LIRA_MOTHER, M31_LIRA_MOTHER, SPRITE_VILLAGE_WOMAN, STANDS,
       {{0, "リラの　はは「リラなら　いどの　ところよ。;あの　こ、　だれかを　まって　いるの。;……まいにち　まって　いるの。"},
        {FLAG_MIRAGE_SLEEP, "リラの　はは「ヴィオくんが　うたうと;リラは　ほんとうに　しあわせ　そうで。;……あの　うたが　ずっと　つづけば　いいのに。"},
        {FLAG_MIRAGE_SLEEP, nullptr}}},
      {HALL_ELDER, M31_HALL_ELDER, SPRITE_SAGE_ELDER, STANDS,
       {{0, "むらおさ「あめが　やまぬ　ときは;みなで　やまの　ほうへ　にげる。;そう　きめて　おる。　……おる……"},
        {FLAG_MIRAGE_SLEEP, "むらおさ「あの　よる、　かねが　ならなかった。;だれも　にげる　じかんが　なかった。;……はて、　わしは　なにを　いうて　おる。"},
        {FLAG_MIRAGE_SLEEP, nullptr}}},
      {HALL_VILLAGER, M31_HALL_VILLAGER, SPRITE_YOUNG_MAN, STANDS,
       {{0, "わかもの「ヴィオの　やつ、　リラに　うたを;つくったんだ。　あいつ、;まっかに　なって　うたうんだぜ。"},
        {FLAG_MIRAGE_SLEEP, "わかもの「……なあ。;おれたち、　いつから　ここに;いるんだっけ。"},
        {FLAG_MIRAGE_SLEEP, nullptr}}},
      {FISHER_WIFE, M31_FISHER_WIFE, SPRITE_OLD_WOMAN, STANDS,
       {{0, "りょうしの　つま「うちの　ひと、　うみが;しずかすぎるって　きに　してたわ。;……きに　してたわ……"},
        {FLAG_MIRAGE_SLEEP, "りょうしの　つま「ゆうごはん、　たべていく？;……あら、　おなべが　からっぽ。;いつも　からっぽ　なのよね。"},
        {FLAG_MIRAGE_SLEEP, nullptr}}},
      {WEAVER, M31_WEAVER, SPRITE_GIRL, STANDS,
       {{0, "はたおり「まつりの　ころもを　おってるの。;リラの　ぶんは　あかい　いと。;ヴィオくんが　あかが　すきだから。"},
        {FLAG_MIRAGE_SLEEP, "はたおり「おっても　おっても;ぬのが　ながく　ならないの。;……これも　ゆめ　なのかしら。"},
        {FLAG_MIRAGE_SLEEP, nullptr}}},
  };
  for (const Echo& e : all) {
    if (!person(e.slot, e.at, e.sprite, echo(e.presence))) continue;
    const char* text = e.lines[0].text;
    for (const Line& l : e.lines)
      if (l.text && (l.flag == 0 || flag(l.flag))) text = l.text;
    say({text});
  }
  if (person(DOG, M31_DOG, SPRITE_DOG, echo(WANDERS)))
    say({"わん！　……その　こえは;ずっと　とおくから　ひびいて;くる　ようだ。"});
}

void inn_rest() {
  tell({"やどやの　おかみ「いらっしゃい。;……おかねは　いらないわ。;ここでは　だれも　なにも　なくさないの。"});
  flash();
  wait_frames(1);
  flash();
  wait_frames(1);
  full_recovery(0);
  read_out({"ＨＰ　ＭＰ　ステータス　かいふく！"});
}

void things() {
  // Once the song has ended only the meadow and its stone are left.
  if (flag(FLAG_MIRAGE_WAKE)) {
    if (thing(OLD_WELL, M31_OLD_WELL))
      read_out({"くさに　うもれた　いしの　わく。;……むかし　ここに　いどが;あったの　かもしれない。"});
    return;
  }
  if (thing(WELL, M31_WELL)) well();
  if (thing(LOOM, M31_LOOM)) read_out({"はたおりきに　あかい　ぬのが;かかって　いる。"});
  if (thing(BELL_ROPE, M31_BELL_ROPE)) {
    if (flag(FLAG_MIRAGE_SLEEP))
      read_out({"かねの　つなが　さがって　いる。;うえの　ほうに　あかい　はねが;いちまい　おちて　いる……"});
    else
      read_out({"かねの　つなが　さがって　いる。;……ひっぱっても　おとは　しない。"});
  }
  if (thing(LIRA_BED, M31_LIRA_BED))
    read_out({"ちいさな　ベッド。;まくらもとに　あかい　はねの;かざりが　おいて　ある。"});
  if (thing(PIER_END, M31_PIER_END)) read_out({"さんばしの　さきだ。;うみは　かがみのように　しずか……"});
  const bool inn_open = village_stands();
  if (person(INNKEEPER, M31_INNKEEPER, SPRITE_INNKEEPER, echo(STANDS))) inn_rest();
  if (thing(INN_COUNTER, M31_INN_COUNTER)) {
    if (inn_open) inn_rest();
    else read_out({"だれも　いない。"});
  }
}

}  // namespace

void script_map_31() {
  if (!on_map(MAP_MIRAGE_VILLAGE)) return;
  keep_story_party(SLOT_KEEP_STORY_PARTY);

  if (scene(ARRIVAL, M31_ENTRY, SPRITE_NONE, flag(FLAG_MIRAGE_GATE_OPEN) && !flag(FLAG_MIRAGE_ARRIVED))) arrival();
  if (person(ECHO_GIRL, M31_ECHO_GIRL, SPRITE_LIRA_ECHO,
             flag(FLAG_MIRAGE_ARRIVED) && !flag(FLAG_ECHO_FAREWELL) ? STANDS : GONE))
    echo_girl();
  const Presence asleep = story_party_holds() ? STANDS : GONE;
  if (person(YUINA_SLEEPS, M31_YUINA_SLEEPS, sprite_of_entry(ENTRY_YUINA), asleep)) sleeper(ENTRY_YUINA);
  if (person(LISETTE_SLEEPS, M31_LISETTE_SLEEPS, sprite_of_entry(ENTRY_LISETTE), asleep)) sleeper(ENTRY_LISETTE);
  person(MINSTREL, M31_TOWER_TOP, SPRITE_VIO, GONE);

  // The dream's scenes follow one another; each sets its own flag.
  if (scene(MEMORY_CHILD, M31_MEMORY_CHILD, SPRITE_YOUNG_YUINA,
            flag(FLAG_INTO_THE_DREAM) && !flag(FLAG_YUINA_MEMORY)))
    memory();
  person(MEMORY_LIGHT, M31_MEMORY_LIGHT, SPRITE_WOMAN_OF_LIGHT, GONE);
  if (scene(MINSTREL_FLEES, M31_MINSTREL_AT_WELL, flag(FLAG_MINSTREL_TO_VALLEY) ? SPRITE_NONE : SPRITE_VIO,
            flag(FLAG_DREAM_CUT) && !flag(FLAG_MINSTREL_TO_VALLEY)))
    minstrel_flees();
  if (scene(WAKE, M31_WELL_SIDE, SPRITE_NONE, flag(FLAG_ECHO_FAREWELL) && !flag(FLAG_MIRAGE_WAKE))) wake();

  echoes();
  things();

  // Once the song has ended only the meadow is left: its way out, and none
  // of the village's.
  if (flag(FLAG_MIRAGE_WAKE)) {
    warp_tile(MEADOW_EXIT_1, M31_MEADOW_EXIT1, MAP_MIRAGE_FOREST, M30_FROM_VILLAGE, FX_CLOSE, FX_OPEN);
    warp_tile(MEADOW_EXIT_2, M31_MEADOW_EXIT2, MAP_MIRAGE_FOREST, M30_FROM_VILLAGE, FX_CLOSE, FX_OPEN);
    return;
  }
  warp_tile(EXIT_1, M31_EXIT1, MAP_MIRAGE_FOREST, M30_FROM_VILLAGE, FX_CLOSE, FX_OPEN);
  warp_tile(EXIT_2, M31_EXIT2, MAP_MIRAGE_FOREST, M30_FROM_VILLAGE, FX_CLOSE, FX_OPEN);
  const MapPoint doors[DOORS] = {M31_LIRA_DOOR, M31_HALL_DOOR, M31_TOWER_DOOR,
                                 M31_INN_DOOR,  M31_FISHER_DOOR, M31_WEAVER_DOOR};
  const MapPoint inside[DOORS] = {M31_LIRA_IN, M31_HALL_IN, M31_TOWER_IN, M31_INN_IN, M31_FISHER_IN, M31_WEAVER_IN};
  const MapPoint outs[DOORS] = {M31_LIRA_OUT, M31_HALL_OUT, M31_TOWER_OUT, M31_INN_OUT, M31_FISHER_OUT, M31_WEAVER_OUT};
  for (int32_t i = 0; i < DOORS; ++i) {
    warp_tile(FIRST_DOOR_IN + i, doors[i], MAP_MIRAGE_VILLAGE, inside[i], FX_CLOSE, FX_OPEN);
    warp_tile(FIRST_DOOR_OUT + i, outs[i], MAP_MIRAGE_VILLAGE, below(doors[i]), FX_CLOSE, FX_OPEN);
  }
}
