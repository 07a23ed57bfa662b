// The kappa valley: the dam keeper at the mouth, the stern elders busy with
// the old dam, the kappa children, the water shrine, and Mizuha in her shed
// with the blasting machine that should move the great rock. Once the dream
// is cut (78) the elders open the dam's sluice for the party and give Mizuha
// the clan's heirloom (79): the channel below leads down to the fort at the
// valley's bottom. The back path into the frozen mountain stays shut.
#include "events/scripts.h"

namespace {

// Slots.
constexpr int32_t DAM_KEEPER = 1;
constexpr int32_t ELDER_ON_THE_DAM = 2, ELDER_IN_THE_HALL = 3;
constexpr int32_t MIZUHA = 4;
constexpr int32_t CHILD_1 = 5, CHILD_2 = 6;
constexpr int32_t KAPPA_FARMER = 7, SHRINE_KAPPA = 8, HOME1_KAPPA = 9, HOME2_KAPPA = 10;
// SLUICE has two roles. While the sluice is shut, valley_things uses it as a readable thing. Once
// FLAG_SLUICE_OPEN is set, the same slot becomes the warp down to the fort.
constexpr int32_t SLUICE = 11, SHRINE = 12, MIZUHA_DESK = 13, BACK_PATH = 14;
constexpr int32_t VALLEY_EXIT = 31;
// There are four houses here, so the entry warps use slots 35 to 38 and the exit warps use 41 to
// 44.
constexpr int32_t FIRST_DOOR_IN = 35, FIRST_DOOR_OUT = 41;

constexpr int32_t MAP_WORLD = 1, MAP_KAPPA_VALLEY = 6, MAP_FORT = 33;
constexpr int32_t ITEM_KAPPA_CANNON = 238;  // かっぱのおおづつ, the clan's heirloom
// The same entry number picks Mizuha's sprite in script_map_6 and is passed to recruit when she
// joins.
constexpr int32_t ENTRY_MIZUHA = 3;

// Later in the story: the flying ship Mizuha fitted lifts off.

// Mizuha's gear when she joins: pistol, buckler, cloth tunic, hand covers.
constexpr int32_t MIZUHA_LEVEL = 6;
// recruit takes these in the order right hand, left hand, body, arm.
constexpr int32_t MIZUHA_RIGHT = 222, MIZUHA_LEFT = 401, MIZUHA_BODY = 432, MIZUHA_ARM = 471;

// How far the story has come, as the valley sees it.
enum Stage { SHUT, OPEN, MIZUHA_GONE, ROCK_GONE };
// Later chapters, as the valley sees them: the sluice open, the lord free,
// the minstrel gone from the fort singing.
enum Later { NOT_YET, SLUICE_OPEN, LORD_FREE, MINSTREL_AT_PEACE };
// Flags are checked newest first, so once FLAG_MINSTRELS_PEACE is set the earlier flags no longer
// matter. NOT_YET means none of the three is set, and callers then fall back to stage().
Later later() {
  if (flag(FLAG_MINSTRELS_PEACE)) return MINSTREL_AT_PEACE;
  if (flag(FLAG_VALLEY_LORD_FREED)) return LORD_FREE;
  if (flag(FLAG_SLUICE_OPEN)) return SLUICE_OPEN;
  return NOT_YET;
}
// Flags are checked newest first, the same way as later(). OPEN only needs the southern teacher's
// thanks.
Stage stage() {
  if (flag(FLAG_ROCK_BLASTED)) return ROCK_GONE;
  if (flag(FLAG_MIZUHA_JOINED)) return MIZUHA_GONE;
  if (flag(FLAG_TEACHER_THANKS)) return OPEN;
  return SHUT;
}

// later() takes priority. Each of its cases except NOT_YET returns at once, and only NOT_YET
// breaks through to the earlier-story lines chosen by stage().
void dam_keeper() {
  switch (later()) {
    case SLUICE_OPEN:
      say({"かっぱ「すいもんが　あいたの、　なんねんぶり;だろう！　みずの　おとが　ちがうよ。",
           "かっぱ「たにぞこの　とりでは　むかしの;かっぱの　とりで。　ぬしさまが;すんでるんだ。"});
      return;
    case LORD_FREE:
      say({"かっぱ「ぬしさまが　めを　さましたって！？;ダムの　みずが　すっと　すんだよ！！"});
      return;
    case MINSTREL_AT_PEACE:
      say({"かっぱ「さっき　かわしもの　ほうから;だれかの　うたが　きこえたよ。;……なんだか　あったかい　うた。"});
      return;
    case NOT_YET:
      break;
  }
  switch (stage()) {
    case SHUT:
      say({"かっぱ「だめだめ！　いまは　とおせないよ。;"
           "かっぱ「ちょうろうたちは　ダムの　しゅうりで;いそがしいの。",
           "かっぱ「ひとの　おきゃくは　むらの　せんせいの;しょうかいが　ないとね。"});
      break;
    case OPEN:
      say({"かっぱ「みなみのむらの　せんせいの　おつかい？;それなら　どうぞ！！",
           "かっぱ「ふういんの　うたなら　ちょうろうたち。;"
           "かっぱ「へんな　きかいなら　かわの　ひがしの;こやの　ミズハだよ。"});
      break;
    case MIZUHA_GONE:
      say({"かっぱ「ミズハ、　いっちゃったんだ。;"
           "かっぱ「ちょうろうたちが　しかめっつらで;みおくってたよ。　……ちょっと　さみしそうに。"});
      break;
    case ROCK_GONE:
      say({"かっぱ「さっきの　ドカーンって　ミズハでしょ！？;"
           "かっぱ「ダムまで　ゆれたよ！！;ちょうろうたち、　こしを　ぬかしてた。"});
      break;
  }
}

// The elders open the sluice and give Mizuha the clan's heirloom.
void sluice_opens() {
  // Only reachable from elder_on_the_dam, while FLAG_MIRAGE_WAKE is set and the sluice is still
  // shut.
  face_party(ELDER_ON_THE_DAM);
  tell({"ちょうろう「……きたか。　ミズハ。;まって　おったぞ。",
        "ちょうろう「たにの　そこの　ふるい　とりでから;うたが　のぼって　くる。;ぬしさまが　うたに　あやつられて　おる。",
        "ちょうろう「うたに　あやつられた;ぬしさまを　たすけて。;……わしらの　ちからでは　とどかん。",
        "ミズハ「ちょうろうが　あたまを　さげた！？;……うん、　まかせて！！",
        "ちょうろう「これを　もって　いけ。;かっぱの　いえに　つたわる　おおづつじゃ。;おまえの　てに　いちばん　にあう。"});
  // The item is added before its message is shown, so the cannon is already held while the rest of
  // the scene plays.
  add_item(ITEM_KAPPA_CANNON, 1);
  tell({"かっぱのおおづつ　を　てにいれた",
        "ミズハ「……かっこいい。;ちょうろう、　ありがとう！！;ぶんかい　しないで　だいじに　する！！",
        "ちょうろう「すいもんを　あけよ！！"});
  // There are two flashes with a short wait between them.
  flash();
  wait_frames(2);
  flash();
  tell({"ゴゴゴゴ……;すいもんが　ひらき、　みずが;たにぞこへ　ながれおちて　いく！！",
        "ちょうろう「すいもんの　したの　みずみちを;くだれば　たにぞこの　とりでじゃ。"});
  // This flag ends the condition that starts this scene, so it plays only once. It also turns the
  // SLUICE slot into the warp to the fort, and makes later() return SLUICE_OPEN across the valley.
  set_flag(FLAG_SLUICE_OPEN);
  end_event();
}

// The checks run in a fixed order. The sluice scene comes first, then the later() lines, then the
// flying ship, then stage(). So the flying-ship line is only heard while later() is still NOT_YET.
void elder_on_the_dam() {
  if (flag(FLAG_MIRAGE_WAKE) && !flag(FLAG_SLUICE_OPEN)) {
    sluice_opens();
    return;
  }
  switch (later()) {
    case SLUICE_OPEN:
      say({"ちょうろう「ぬしさまを　たのんだぞ。;……ミズハ、　むちゃは　するなよ。"});
      return;
    case LORD_FREE:
      say({"ちょうろう「ぬしさまが　もどられた。;ミズハの　おおづつが　なったと　きいた。",
           "ちょうろう「……ふん。　わしらの　ほこりじゃ。;いうでないぞ。"});
      return;
    case MINSTREL_AT_PEACE:
      say({"ちょうろう「あかい　うたいては　いったか。;うらみは　ながれに　まかせよう。;かわは　ながれるから　いい、　じゃ。"});
      return;
    case NOT_YET:
      break;
  }
  if (flag(FLAG_FLYING_SHIP)) {
    say({"ちょうろう「そらとぶ　ふねを　ミズハが　しあげたと;きいた。　……そらを　とんだ　かっぱなど;"
         "ちょうろう「たにの　ながい　れきしで　はじめてじゃ。",
         "ちょうろう「わしらの　ほこりじゃ。;……あの　こには　まだ　いうでないぞ。"});
    return;
  }
  // SHUT and OPEN share the elder's busy words, so the teacher's word changes nothing here.
  switch (stage()) {
    case SHUT:
    case OPEN:
      say({"ちょうろう「ひとの　こか。　いそがしいのじゃ。;"
           "ちょうろう「この　ダムは　たにの　みずを　まもる;だいじな　せき。　ひびが　はいってのう。",
           "ちょうろう「せんじつの　よる、　たにの　そこの;ふるい　みずの　むすびめが　うめいた。",
           "ちょうろう「ミズハに　なおさせろ？;"
           "ちょうろう「あの　こは　なんでも　ばくはつ　させる。;ならん　ならん。"});
      break;
    case MIZUHA_GONE:
      say({"ちょうろう「ミズハを　つれていくと？　……ふん。;"
           "ちょうろう「あの　こは　たにに　とどまる　うつわでは;なかったのかも　しれん。",
           "ちょうろう「かわは　ながれるから　いい、　か。;"
           "ちょうろう「あの　この　くちぐせじゃ。;……おおいわを　たのんだぞ。"});
      break;
    case ROCK_GONE:
      say({"ちょうろう「おおいわが　くだけた　おと、　ここまで;とどいたわい。",
           "ちょうろう「……ふん。　あの　こにしては;じょうでき　じゃ。　いうでないぞ。"});
      break;
  }
}

// Any later() stage past SLUICE_OPEN, that is LORD_FREE or MINSTREL_AT_PEACE, gets the second
// text. If later() is NOT_YET, only ROCK_GONE changes what the elder says.
void elder_in_the_hall() {
  if (later() != NOT_YET) {
    if (later() == SLUICE_OPEN)
      say({"ちょうろう「たにぞこの　とりでは　むかしの;かっぱが　ふるい　みずの　むすびめを;まもった　ところ。",
           "ちょうろう「ぬしさまは　その　ばんにん。;うたに　つけこまれたのも;その　ちからの　せいじゃろう。"});
    else
      say({"ちょうろう「ぬしさまが　ぶじで　なにより。;ふるい　みずの　むすびめも;しずかに　なった。",
           "ちょうろう「のこる　むすびめは　あと　いくつか;……ユイナどの、　たのみますぞ。"});
    return;
  }
  if (stage() == ROCK_GONE) {
    say({"ちょうろう「ひがしの　みちが　ひらけたか。;"
         "ちょうろう「こはんのむらの　さきの　おかに;つきの　ようかいの　やかたが　ある。",
         "ちょうろう「ふるい　うたの　ことなら　あの　かたが;わしらより　よく　しって　おられる。"});
    return;
  }
  say({"ちょうろう「ふういんの　うたを　たずねて　きたか。;"
       "ちょうろう「かっぱは　むかしから　みずの　ほこらの;うたを　まもって　きた。",
       "ちょうろう「ここのつの　ほこらが　ひとつの　うたを;うたい、　その　うたが　かべと　なる。",
       "ちょうろう「じゃが　あの　よる、　うたの　ひとすじが;きれた。　……たにの　そとで　じゃ。",
       "ちょうろう「たにの　そとへ　でる　みちは;おおいわの　どうくつ　ひとつ。;"
       "ちょうろう「それも　おおいわで　ふさがって　おる。"});
}

// The joining music plays over the whole scene, and play_map_music puts the valley music back
// afterwards. Her facing is saved before face_party turns her and restored once she has joined.
void mizuha_joins() {
  set_event_music(MUSIC_JOINING, 0);
  EventSlot& s = event_table[MIZUHA];
  s.saved_dir = s.dir;
  face_party(MIZUHA);
  tell({"ミズハ「やあやあ！　あたし　ミズハ！;はつめいか　だよ！！;"
        "ミズハ「おきゃくさん？　めずらしい！！",
        "ユイナ「ユイナ。　たにの　そとへ　でたいの。;おおいわの　どうくつを　とおって。",
        "ミズハ「おおいわ！！　まってました！！;"
        "ミズハ「じゃーん！　ミズハとくせい　ばくはき！;これで　どっかーん！　……の　はず！",
        "リゼット「……の　はず？",
        "ミズハ「ねじが　いっぽん　たりないけど;たぶん　うごく！！;"
        "ミズハ「ちょうろうたちの　あたまは　おさらより;かたいの！　ためさせて　くれないんだ。",
        "ミズハ「かわは　ながれるから　いいんだよ。;とまったら　くさる。;"
        "ミズハ「あたしも　ついていく！　いいでしょ？",
        "ユイナ「……ばくはつは　まえに　いってから　ね。",
        "ミズハ　が　なかまになった！！"});
  recruit(ENTRY_MIZUHA, MIZUHA_LEVEL, MIZUHA_RIGHT, MIZUHA_LEFT, MIZUHA_BODY, MIZUHA_ARM);
  // This hides her slot in script_map_6 (GONE) and moves stage() to MIZUHA_GONE. It also switches
  // her desk text.
  set_flag(FLAG_MIZUHA_JOINED);
  play_map_music(MAP_KAPPA_VALLEY);
  s.dir = s.saved_dir;
  end_event();
}

// The gate is Lisette having joined, not the teacher's thanks. Until then she only hints at the
// southern village.
void talk_to_mizuha() {
  if (flag(FLAG_LISETTE_JOINED)) {
    mizuha_joins();
    return;
  }
  say({"ミズハ「いま　てが　はなせないの！！;"
       "ミズハ「この　ばくはき、　ためす　あいてが;いないんだよねー。",
       "ミズハ「そうだ、　みなみのむらの　まほうつかいの;こ、　しってる？　ほんが　すきな　こ。"});
}

// When later() is past NOT_YET, both children switch to the later lines and the stage-based lines
// are skipped. Only the first child's line tells SLUICE_OPEN apart from the stages after it.
void children() {
  const Stage st = stage();
  if (later() != NOT_YET) {
    if (person(CHILD_1, M6_CHILD1, SPRITE_KAPPA_CHILD, WANDERS)) {
      if (later() == SLUICE_OPEN)
        say({"かっぱのこ「ミズハねえちゃんの　おおづつ！;ドカーンって　いった？　いった！？"});
      else
        say({"かっぱのこ「ぬしさま、　おさらが　ぴかぴか;だったって！　ミズハねえちゃんが;みがいたんだって！"});
    }
    if (person(CHILD_2, M6_CHILD2, SPRITE_KAPPA_CHILD, WANDERS))
      say({"かっぱのこ「すいもんの　した、　こわい？;……ぼくも　いつか　いってみる！"});
    return;
  }
  if (person(CHILD_1, M6_CHILD1, SPRITE_KAPPA_CHILD, WANDERS)) {
    if (st == ROCK_GONE)
      say({"かっぱのこ「ドカーン！！　ドカーン！！;ばくはつの　おねえちゃん、　すごーい！"});
    else if (st == MIZUHA_GONE)
      say({"かっぱのこ「ばくはつの　おねえちゃん、　いっちゃった。;つぎは　いつ　ドカーンって　するの？"});
    else
      say({"かっぱのこ「ばくはつの　おねえちゃん　しってる？;"
           "かっぱのこ「かわの　ひがしの　こやに　いるよ。;よく　けむりが　でてるの！"});
  }
  if (person(CHILD_2, M6_CHILD2, SPRITE_KAPPA_CHILD, WANDERS)) {
    if (st == SHUT || st == OPEN)
      say({"かっぱのこ「おさら　かわいてない？;ひとは　おさらが　なくて　たいへんだね。"});
    else
      say({"かっぱのこ「ぼくも　おおきく　なったら;たにの　そとへ　いくんだ！;"
           "かっぱのこ「ミズハねえちゃん　みたいに！！"});
  }
}

// lord_free is true for both LORD_FREE and MINSTREL_AT_PEACE, so those two stages share text. Only
// SLUICE_OPEN gets the other lines.
void valley_folk() {
  const Stage st = stage();
  if (later() != NOT_YET) {
    // later() is already known not to be NOT_YET here, so anything other than SLUICE_OPEN means
    // the lord is free.
    const bool lord_free = later() != SLUICE_OPEN;
    if (person(KAPPA_FARMER, M6_KAPPA_FARMER, SPRITE_KAPPA, STANDS)) {
      if (lord_free)
        say({"かっぱ「ぬしさまが　もどって　みずが;あまく　なった。　きゅうりが;よろこんでるよ。"});
      else
        say({"かっぱ「すいもんを　あけたら　はたけの;みずが　へった。　……まあ、;ぬしさまの　ためなら　しかたない。"});
    }
    if (person(SHRINE_KAPPA, M6_SHRINE_KAPPA, SPRITE_KAPPA, STANDS)) {
      if (lord_free)
        say({"かっぱ「ほこらの　みずの　ふるえが;やっと　とまったわ。;ありがとうね。"});
      else
        say({"かっぱ「ほこらの　みずが　たにぞこへ;ひっぱられる　みたいに　ゆれるの。;ぬしさまが　よんでるのかしら。"});
    }
    if (person(HOME1_KAPPA, M6_HOME1_PERSON, SPRITE_KAPPA, STANDS))
      say({"かっぱ「ミズハちゃん、　おおづつを;もらったんですって？;……たにが　ふっとばないと　いいけど。"});
    if (person(HOME2_KAPPA, M6_HOME2_PERSON, SPRITE_KAPPA, STANDS)) {
      if (lord_free)
        say({"かっぱ「ゆうべ　ひさしぶりに　ドカンと;きこえた。　……なつかしくて;よく　ねむれたよ。"});
      else
        say({"かっぱ「すいもんの　おとが　うるさくて;ねむれない。　……ミズハの　ドカンより;ましだけどね。"});
    }
    return;
  }
  if (person(KAPPA_FARMER, M6_KAPPA_FARMER, SPRITE_KAPPA, STANDS)) {
    if (st == ROCK_GONE)
      say({"かっぱ「みちが　ひらけたなら　きゅうりを;こはんのむらまで　うりに　いけるな。"});
    else
      say({"かっぱ「ことしの　きゅうりは　いい　できだ。;"
           "かっぱ「ダムの　みずが　へると　はたけも;こまるんだが……　ちょうろうたちに　まかせるさ。"});
  }
  if (person(SHRINE_KAPPA, M6_SHRINE_KAPPA, SPRITE_KAPPA, STANDS)) {
    if (st == SHUT || st == OPEN)
      say({"かっぱ「みずの　ほこらに　おまいり　してるの。;"
           "かっぱ「あの　よるから　ほこらの　みずが;ふるえて　やまないのよ。"});
    else
      say({"かっぱ「ミズハの　ぶじを　いのって　いるの。;"
           "かっぱ「あの　こ、　むちゃ　するから。;あなたたち、　よろしくね。"});
  }
  if (person(HOME1_KAPPA, M6_HOME1_PERSON, SPRITE_KAPPA, STANDS)) {
    if (st == SHUT || st == OPEN)
      say({"かっぱ「ひとが　たにに　くるなんて　なんねんぶり;かしら。　おちゃでも　どう？;"
           "かっぱ「……あら、　にがい？　かわの　くさの　おちゃよ。"});
    else
      say({"かっぱ「ミズハちゃんが　いないと;たにが　しずかで　へんな　かんじ。"});
  }
  if (person(HOME2_KAPPA, M6_HOME2_PERSON, SPRITE_KAPPA, STANDS)) {
    if (st == SHUT || st == OPEN)
      say({"かっぱ「となりの　ミズハの　こやから;まいにち　ドカンと　おとが　するんだ。;"
           "かっぱ「おかげで　ねぶそくだよ……"});
    else
      say({"かっぱ「やっと　しずかに　ねむれる……;"
           "かっぱ「……と　おもったら　ねむれないんだ。;あの　おとに　なれちまってね。"});
  }
}

// Only readable things and the blocked back path are handled here. The sluice's warp is set up in
// script_map_6.
void valley_things() {
  // The sluice's slot is the way down once it is open (below).
  if (!flag(FLAG_SLUICE_OPEN) && thing(SLUICE, M6_SLUICE))
    read_out({"ダムの　すいもんだ。　かたく　とじている。;"
              "すいもんの　むこうから　ふかい　みずおとが;きこえる……"});
  if (thing(SHRINE, M6_SHRINE))
    read_out({"みずの　ほこら。　ちいさな　おさいせんばこ。;"
              "『ながれは　めぐり、　うたは　めぐる』;と　ほられている。"});
  if (thing(MIZUHA_DESK, M6_MIZUHA_DESK)) {
    if (flag(FLAG_MIZUHA_JOINED))
      read_out({"ミズハの　つくえ。　せっけいずが　やまづみだ。;"
                "『そらとぶ　きかい　その　ひゃくさんじゅうに』;……なんども　かきなおした　あとが　ある。"});
    else
      read_out({"せっけいずが　やまづみだ。;『どっかーん　ばくはき』と　かいてある。"});
  }
  // The back path into the frozen mountain: shut until much later.
  if (step_tile(BACK_PATH, M6_BACK_PATH, true)) {
    // The step condition is the constant true, so in this code the back path never opens. Each
    // step onto it shows this message and moves the party one step DIR_DOWN.
    tell({"うらやまは　こおりついている……"});
    move_party(1, DIR_DOWN);
    end_event();
  }
}

}  // namespace

void script_map_6() {
  // On any other map this returns before any slot is set up.
  if (!on_map(6)) return;

  // Until the teacher's word the keeper stands in the narrow mouth.
  if (person(DAM_KEEPER, flag(FLAG_TEACHER_THANKS) ? M6_KEEPER_ASIDE : M6_KEEPER, SPRITE_DAM_KEEPER, STANDS))
    dam_keeper();
  if (person(ELDER_ON_THE_DAM, M6_ELDER_DAM, SPRITE_KAPPA_ELDER, STANDS)) elder_on_the_dam();
  if (person(ELDER_IN_THE_HALL, M6_ELDER_HALL, SPRITE_KAPPA_ELDER, STANDS)) elder_in_the_hall();
  // Her sprite comes from her party entry, the same ENTRY_MIZUHA passed to recruit. She is GONE
  // once she has joined.
  if (person(MIZUHA, M6_MIZUHA, sprite_of_entry(ENTRY_MIZUHA), flag(FLAG_MIZUHA_JOINED) ? GONE : STANDS))
    talk_to_mizuha();
  // Each of these three helpers sets up its own slots every time script_map_6 runs.
  children();
  valley_folk();
  valley_things();

  // The valley's one exit to the world map.
  warp_tile(VALLEY_EXIT, M6_EXIT1, MAP_WORLD, M1_KAPPA_VALLEY_ARRIVAL, FX_CLOSE, FX_JOIN);
  // The open sluice: down the channel to the fort at the valley's bottom.
  if (flag(FLAG_SLUICE_OPEN))
    warp_tile(SLUICE, M6_SLUICE, MAP_FORT, M33_ENTRY, FX_CLOSE, FX_OPEN, 1,
              ";　　　　　　　　　　　たにぞこのとりで");
  const MapPoint doors[4] = {M6_ELDER_DOOR, M6_SHED_DOOR, M6_HOME1_DOOR, M6_HOME2_DOOR};
  const MapPoint inside[4] = {M6_ELDER_IN, M6_SHED_IN, M6_HOME1_IN, M6_HOME2_IN};
  const MapPoint outs[4] = {M6_ELDER_OUT, M6_SHED_OUT, M6_HOME1_OUT, M6_HOME2_OUT};
  // For example, with i = 1, slot 36 at M6_SHED_DOOR leads into M6_SHED_IN, and slot 42 at
  // M6_SHED_OUT returns to below(M6_SHED_DOOR).
  for (int32_t i = 0; i < 4; ++i) {
    warp_tile(FIRST_DOOR_IN + i, doors[i], MAP_KAPPA_VALLEY, inside[i], FX_CLOSE, FX_OPEN);
    warp_tile(FIRST_DOOR_OUT + i, outs[i], MAP_KAPPA_VALLEY, below(doors[i]), FX_CLOSE, FX_OPEN);
  }
}
