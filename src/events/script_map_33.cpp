// The valley's bottom fort: an old kappa fort in the gorge below the dam,
// where the red minstrel fled after the dream was cut. His song holds the
// kappa guards and the valley's lord. The lord waits in his pool hall before
// the stair to the top; beaten (troop 1009) he is free (80). On the top the
// minstrel fights again (troop 1008) and, beaten, tells of カナタ's deed and
// her promise (81); he stays there with a broken harp. Once the souls below
// the sanctum are free (89), Shion brings リラ's soul up to him: the farewell,
// the dream lantern for Shion, and he walks away singing (96).
#include "events/scripts.h"

namespace {

// Slots.
constexpr int32_t LORD = 1, LORD_STEP = 2, VIO = 3, VIO_STEP = 4, LIRA = 5;
constexpr int32_t GUARD_1 = 6, GUARD_2 = 7, GUARD_3 = 8, GUARD_4 = 9, JAILER = 10, SPRING = 11;
constexpr int32_t EXIT_1 = 31, EXIT_2 = 32, TOP_STAIR = 33, TOP_DOWN = 34;

constexpr int32_t MAP_KAPPA_VALLEY = 6, MAP_FORT = 33;
constexpr int32_t TROOP_VALLEY_LORD = 1009, BG_VALLEY_LORD = BG_CAVE;
constexpr int32_t TROOP_MINSTREL = 1008, BG_FORT_TOP = 12;
constexpr int32_t BATTLE_WON = 1;
constexpr int32_t MUSIC_SORROW = 5, MUSIC_REVELATION = 28;
constexpr int32_t ITEM_DREAM_LANTERN = 250;

// ---- The valley's lord ------------------------------------------------------

void valley_lord() {
  face_party(LORD);
  tell({"おおきな　かっぱが　いけから　たちあがった！！",
        "ぬし「ガア……　うたが……;さらを　わる……！！",
        "ミズハ「ぬしさま！！;いま　その　うた　とめるからね！！",
        "ユイナ「かまえて。;……きずつけすぎないように。"});
  if (start_battle(TROOP_VALLEY_LORD, BG_VALLEY_LORD, MUSIC_BOSS, 1, 1) != BATTLE_WON) {
    end_event();
    return;
  }
  tell({"ぬしの　さらから;あかい　ひかりが　ぬけて　いく……",
        "ぬし「……ミズハか。;おおきく　なったのう。",
        "ぬし「あかい　ふくの　うたいてが;うえに　おる。　わしの　みみに;ずっと　うたを　ながして　おった。",
        "ミズハ「ぬしさま、　やすんでて！;あとは　あたしたちが　やる！！"});
  set_flag(FLAG_VALLEY_LORD_FREED);
  play_map_music(MAP_FORT);
  end_event();
}

// ---- The minstrel -----------------------------------------------------------

void minstrel_confesses() {
  tell({"ヴィオ「……また　まけたか。;たてごとの　げんも　きれた。",
        "シオン「おはなし　なさいな。;だれに　なにを　やくそく　されたの？",
        "ヴィオ「カナタ。　かたほうの　はねが;くろい　てんしだ。;……あの　よる、　ふういんの;いちばん　したの　むすびめを　きった。",
        "ヴィオ「てんの　ソラハを　やすませたかった;そうだ。　だが　ソラハは;すいしょうの　ねむりに　おちた。",
        "ヴィオ「カナタは　いった。　もんが　ひらけば;ソラハは　めざめる。　てつだえば;しずんだ　むらの　リラに　あわせると。",
        "アマネ「……その　てんしが;ふういんを　やぶった　だれか。",
        "ヴィオ「リラの　たましいは　いま;ちていの　しんでんの　そこ、;しのおうの　おりの　なかだ。",
        "ヴィオ「……おれは　ここに　いる。;もう　うたう　うたが　ない。",
        "ユイナ「しのおうは　わたしたちが　いく。;……ここで　まってて。"});
  set_flag(FLAG_MINSTREL_CONFESSED);
  play_map_music(MAP_FORT);
  end_event();
}

void minstrel_fights() {
  face_party(VIO);
  tell({"ヴィオ「ここまで　きたか。;……ゆめを　きった　やつらが。",
        "ヴィオ「もんが　ひらけば　リラに　あえる！！;どけ！！",
        "シオン「あえるわ。;……でも　その　やりかたでは　ないの。"});
  if (start_battle(TROOP_MINSTREL, BG_FORT_TOP, MUSIC_BOSS, 1, 1) != BATTLE_WON) {
    end_event();
    return;
  }
  minstrel_confesses();
}

// リラ's soul comes up with Shion's light: the farewell.
void lira_farewell() {
  set_event_music(MUSIC_SORROW, 0);
  face_party(VIO);
  tell({"シオン「ヴィオさん。;……おきゃくさまを　おつれ　しましたわ。"});
  flash();
  configure_slot(LIRA, SPRITE_LIRA_ECHO, TRIGGER_NONE, DIR_LEFT, 1, 0, 1);
  tell({"あおい　ひかりが　ひとの　かたちに　なった……",
        "リラ「……ヴィオ。;ずっと　ないて　いたのね。",
        "ヴィオ「リラ……！！;おれは……　おまえの　むらを;にども　こわした。",
        "リラ「しってる。　ゆめの　なかで;みんなが　とめて　くれた。;……もう　いいの。"});
  set_event_music(MUSIC_REVELATION, 0);
  tell({"リラ「シオンさん。　かえりみちを;ありがとう。　これを　どうぞ。",
        "ゆめみちょうちん　を　てにいれた",
        "リラ「ヴィオ。　うたって。;わたしの　ための　うたじゃ　なくて;あしたの　ための　うた。"});
  add_item(ITEM_DREAM_LANTERN, 1);
  configure_slot(LIRA, SPRITE_NONE, TRIGGER_NONE, DIR_DOWN, 1, 1, 1);
  flash();
  tell({"リラの　ひかりは　そらへ　とけて　いった……",
        "ヴィオ「……セイラ。　おれの　いえに;つたわる　ふういんの　ふしだ。;おぼえて　くれ。",
        "セイラ「……はい。;ここのつの　こえの　うたに;かならず　くわえます。",
        "ヴィオ「ありがとう。;……さあ、　あるいて　いこう。;うたいながら。"});
  set_flag(FLAG_MINSTRELS_PEACE);
  play_map_music(MAP_FORT);
  end_event();
}

void minstrel_waits() {
  say({"ヴィオ「（きれた　たてごとを;つまびいて　いる）",
       "ヴィオ「リラは　まだ　おりの　なかだ。;……たのむ。"});
}

void minstrel() {
  if (!flag(FLAG_MINSTREL_CONFESSED)) {
    minstrel_fights();
    return;
  }
  if (flag(FLAG_SOULS_GONE_HOME)) {
    lira_farewell();
    return;
  }
  minstrel_waits();
}

// ---- The guards, the jailer and the pool -----------------------------------

const Line GUARD_1_LINES[] = {
    {0, "かっぱ「ガア……　うた……;とりでに　ちかよるな……"},
    {FLAG_VALLEY_LORD_FREED, "かっぱ「はっ！？　おれ、　なにを……;ぬしさまは　ぶじか！？"},
    {FLAG_MINSTREL_CONFESSED, "かっぱ「うたが　やんだ。;あたまの　さらが　かるいや。"},
    {FLAG_MINSTRELS_PEACE, "かっぱ「あかい　うたいてが　うたいながら;かわしもへ　いったよ。;……いい　うただった。"},
};
const Line GUARD_2_LINES[] = {
    {0, "かっぱ「ぬしさまの　いけに;ちかよる　ものは　……ガア……"},
    {FLAG_VALLEY_LORD_FREED, "かっぱ「ミズハじゃないか！！;そのおおづつ、　ちょうろうたちが;よく　ゆるしたな！"},
    {FLAG_MINSTRELS_PEACE, "かっぱ「とりでの　みずが　すんできた。;ぬしさまも　ごきげんだ。"},
};
const Line GUARD_3_LINES[] = {
    {0, "かっぱ「（うつろな　めで;ほりの　みずを　みている）"},
    {FLAG_VALLEY_LORD_FREED, "かっぱ「ずっと　ゆめを　みてた。;ふしぎと　かなしい　ゆめだった。"},
    {FLAG_MINSTRELS_PEACE, "かっぱ「ゆめの　なかの　むすめが;ありがとうって　いった　きがする。"},
};
const Line GUARD_4_LINES[] = {
    {0, "かっぱ「かえれ……　かえれ……;うたの　じゃまを　するな……"},
    {FLAG_VALLEY_LORD_FREED, "かっぱ「いたた……　あたまが　われそう。;でも　うたは　もう　きこえない。"},
    {FLAG_MINSTREL_CONFESSED, "かっぱ「うえの　うたいては;たてごとを　ずっと　ならしてる。;……なきごえ　みたいな　おとだ。"},
};
const Line JAILER_LINES[] = {
    {0, "ろうばん「わしは　この　とりでの;ろうばんじゃ。　とうに　だれも;いれて　おらんがの。"},
    {FLAG_VALLEY_LORD_FREED, "ろうばん「ぬしさまを　たすけて　くれたか。;うえには　あかい　うたいてが　おる。;……ろうやより　さびしい　かおでな。"},
    {FLAG_MINSTREL_CONFESSED, "ろうばん「うたいては　かぎの　ない;ろうやに　いる。　じぶんで;じぶんを　とじこめて　おる。"},
    {FLAG_MINSTRELS_PEACE, "ろうばん「やっと　あの　おとこも;そとへ　でたか。;……ろうやは　からが　いちばんじゃ。"},
};

void jailer() {
  if (flag(FLAG_VALLEY_LORD_FREED)) {
    say({latest(JAILER_LINES)});
    return;
  }
  say({"ろうばん「わしは　この　とりでの　ろうばん。;うたを　きいても　わしの　さらは;ひからびて　おって　きかんのじゃ。",
       "ろうばん「みんな　あかい　うたいての;うたに　あやつられて　おる。;ぬしさまもじゃ。",
       "ろうばん「ぬしさまの　いけは　きた。;その　おくの　かいだんが;とりでの　うえへ　つづく。"});
}

void spring() {
  tell({"すんだ　いけだ。;たにの　うえから　しみだした　みずが;たまって　いる。"});
  flash();
  full_recovery(0);
  read_out({"ＨＰ　ＭＰ　ステータス　かいふく！"});
}

}  // namespace

void script_map_33() {
  if (!on_map(MAP_FORT)) return;

  const bool lord_here = !flag(FLAG_VALLEY_LORD_FREED);
  if (person(LORD, M33_LORD, SPRITE_VALLEY_LORD, lord_here ? STANDS : GONE)) valley_lord();
  if (step_tile(LORD_STEP, M33_BEFORE_LORD, lord_here)) valley_lord();

  // The minstrel on the top until he walks away (96).
  const bool vio_here = !flag(FLAG_MINSTRELS_PEACE);
  if (person(VIO, M33_VIO, SPRITE_VIO, vio_here ? STANDS : GONE)) minstrel();
  if (step_tile(VIO_STEP, M33_BEFORE_VIO, !flag(FLAG_MINSTREL_CONFESSED))) minstrel();
  place_slot(LIRA, M33_LIRA.x, M33_LIRA.y);
  if (current_event != LIRA) configure_slot(LIRA, SPRITE_NONE, TRIGGER_NONE, DIR_DOWN, 1, 1, 1);

  if (person(GUARD_1, M33_GUARD1, SPRITE_KAPPA, STANDS)) say({latest(GUARD_1_LINES)});
  if (person(GUARD_2, M33_GUARD2, SPRITE_KAPPA, STANDS)) say({latest(GUARD_2_LINES)});
  if (person(GUARD_3, M33_GUARD3, SPRITE_KAPPA, lord_here ? STANDS : WANDERS)) say({latest(GUARD_3_LINES)});
  if (person(GUARD_4, M33_GUARD4, SPRITE_KAPPA, lord_here ? STANDS : WANDERS)) say({latest(GUARD_4_LINES)});
  if (person(JAILER, M33_JAILER, SPRITE_KAPPA_ELDER, STANDS)) jailer();
  if (thing(SPRING, M33_SPRING)) spring();

  warp_tile(EXIT_1, M33_EXIT1, MAP_KAPPA_VALLEY, M6_FROM_FORT, FX_CLOSE, FX_OPEN);
  warp_tile(EXIT_2, M33_EXIT2, MAP_KAPPA_VALLEY, M6_FROM_FORT, FX_CLOSE, FX_OPEN);
  warp_tile(TOP_STAIR, M33_TOP_STAIR, MAP_FORT, M33_FROM_BELOW, FX_CLOSE, FX_OPEN);
  warp_tile(TOP_DOWN, M33_TOP_DOWN, MAP_FORT, M33_LORD, FX_CLOSE, FX_OPEN);
}
