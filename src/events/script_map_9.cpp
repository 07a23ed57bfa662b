// The north mountain: the watchman at the foot who wants the host's pass, a
// climber at the lookout, the chest on the west ledge, the mountain's lord
// maddened by the wind in the mouth of its lair, and the knight Amane alone
// at the dark stair beyond it.
#include "events/scripts.h"

namespace {

// Slots.
constexpr int32_t WATCHMAN = 1, CLIMBER = 2, LORD = 3, AMANE = 4, DARK_STAIR = 5;
constexpr int32_t EXIT_1 = 31, EXIT_2 = 32, EXIT_3 = 33;
constexpr int32_t CHEST = 50;

constexpr int32_t MAP_WORLD = 1, MAP_MOUNTAIN = 9;
constexpr int32_t ENTRY_AMANE = 4, RECRUIT_LEVEL = 9;
// Amane's gear: claymore, chain mail, gauntlets.
constexpr int32_t AMANE_RIGHT = 102, AMANE_BODY = 453, AMANE_ARM = 473;

constexpr int32_t SPRITE_WATCHMAN = 1330;  // the guard with a spear
constexpr int32_t SPRITE_BOAR = 1750;      // the mountain boar
constexpr int32_t TROOP_MOUNTAIN_LORD = 25, BG_MOUNTAIN = 14;
constexpr int32_t ITEM_WARDING_CHARM = 162;

void watchman() {
  EventSlot& s = event_table[WATCHMAN];
  if (!flag(FLAG_MOON_PASS)) {
    say({"みはり「とまれ！　やまは　ふういんの　よるから;とじている。　ぬしが　くるって;あぶないのだ。",
         "みはり「ヨイヅキさまの　てがたが　あれば;はなしは　べつだがな。"});
  } else if (!flag(FLAG_MOUNTAIN_LORD_CALMED) && s.timer == 0) {
    // The pass is shown and he steps aside for the rest of the visit.
    face_party(WATCHMAN);
    tell({"みはり「……それは　つきの　しるし。;ヨイヅキさまの　てがた……　どうぞ",
          "みはり「ぬしの　ねぐらは　ゆきの　うえ。;ほねが　ちらばって　いたら　ちかいぞ。"});
    walk_slot(WATCHMAN, {DIR_UP, DIR_LEFT});
    s.dir = DIR_RIGHT;
    s.timer = 1;
    end_event();
  } else if (flag(FLAG_AMANE_JOINED)) {
    say({"みはり「てんかいの　きしさまが　おりて　こられるとは。;ながいき　するもんだ。"});
  } else if (flag(FLAG_MOUNTAIN_LORD_CALMED)) {
    say({"みはり「ぬしを　しずめたと！？;やまの　かみさまに　かんしゃだ。"});
  } else {
    say({"みはり「きを　つけてな。;ぬしは　ゆきの　うえの　ねぐらに　いる。"});
  }
}

void climber() {
  if (flag(FLAG_MOUNTAIN_LORD_CALMED))
    say({"やまのぼり「なきごえが　やんだ！;ひさしぶりに　てっぺんを　めざせるよ。",
         "やまのぼり「ゆきの　うえの　くらい　かいだん？;あそこには　ずっと　だれかが　たってたな。"});
  else
    say({"やまのぼり「ふういんの　よるから　ぬしの　いのししが;おかしく　なっちまった。;かぜに　くるわされた　みたいにな。",
         "やまのぼり「ゆきの　うえ、　ほねが　ちらばった;あたりが　ねぐらだ。;ちかよらない　ほうが　いい。"});
}

void mountain_lord() {
  face_party(LORD);
  tell({"ぬし「ブオオオ……！！　（やまが　ないている）",
        "ユイナ「かぜに　くるわされている。　しずめるしかない。"});
  start_battle(TROOP_MOUNTAIN_LORD, BG_MOUNTAIN, MUSIC_BOSS, 1, 1);
  tell({"ぬしは　おおきく　いきを　はくと;しずかに　ねぐらの　おくへ　さっていった……",
        "ユイナ「……かぜは　ぬけた。　もう　だいじょうぶ。"});
  set_flag(FLAG_MOUNTAIN_LORD_CALMED);
  end_event();
}

void amane_joins() {
  set_event_music(MUSIC_JOINING, 0);
  face_party(AMANE);
  tell({"アマネ「……なにものだ。;ここは　てんかいへの　したの　かいだん。",
        "アマネ「わたしは　アマネ。　てんかいの　きし　である。;ふういんの　よるから　ここを;まもって　いる。",
        "アマネ「ほうこくする。　かいだんの　ひかりが　きえた。;うえからの　こたえも　ない。;……それから　ずっと　ひとりだった。",
        "ユイナ「ヨイヅキの　つかいで　きた。;ふういんを　やぶった　だれかを　さがしてる。",
        "アマネ「ぬしを　しずめたのは　そなたたちか。;かたじけない。;この　おんは　かならず　かえす。",
        "アマネ「かいだんが　こたえぬ　いま、;わたしも　そなたたちと　ゆこう。;ひく　という　ことばは　わたしの　じしょに　ない。",
        "アマネ　が　なかまになった！！"});
  recruit(ENTRY_AMANE, RECRUIT_LEVEL, AMANE_RIGHT, 0, AMANE_BODY, AMANE_ARM);
  set_flag(FLAG_AMANE_JOINED);
  play_map_music(MAP_MOUNTAIN);
  end_event();
}

void dark_stair() {
  if (flag(FLAG_AMANE_JOINED))
    read_out({"くらい　かいだんが　くもの　うえへ　のびている。;……ひかりは　きえ、　なにも　こたえない。",
              "アマネ「いつか　かならず　この　かいだんを;のぼる。　……そなたたちと　ともに。"});
  else
    read_out({"くらい　かいだんが　くもの　うえへ　のびている。;……ひかりは　きえ、　なにも　こたえない。"});
}

}  // namespace

void script_map_9() {
  if (!on_map(MAP_MOUNTAIN)) return;

  // The watchman keeps the neck until he has seen the pass (this visit) or
  // the lord is calmed.
  const bool aside = flag(FLAG_MOUNTAIN_LORD_CALMED) || event_table[WATCHMAN].timer == 1;
  if (person(WATCHMAN, aside ? M9_WATCH_SIDE : M9_WATCHMAN, SPRITE_WATCHMAN, STANDS)) watchman();
  if (person(CLIMBER, M9_CLIMBER, SPRITE_YOUNG_MAN, STANDS)) climber();
  if (person(LORD, M9_LORD, SPRITE_BOAR, flag(FLAG_MOUNTAIN_LORD_CALMED) ? GONE : STANDS)) mountain_lord();
  if (person(AMANE, M9_AMANE, sprite_of_entry(ENTRY_AMANE), flag(FLAG_AMANE_JOINED) ? GONE : STANDS)) {
    if (flag(FLAG_MOUNTAIN_LORD_CALMED)) amane_joins();
    else say({"アマネ「……そこの　ぬしを　しずめねば;ここへは　こられまい。"});
  }
  if (thing(DARK_STAIR, M9_DARK_STAIR)) dark_stair();

  chest_event(CHEST, M9_CHEST.x, M9_CHEST.y, ITEM_WARDING_CHARM, CHEST_MOUNTAIN, CELL_CHEST_CLOSED, CELL_CHEST_OPEN,
              "まよけのふだ　を　てにいれた");
  warp_tile(EXIT_1, M9_EXIT1, MAP_WORLD, M1_NORTH_MOUNTAIN_ARRIVAL, FX_CLOSE, FX_JOIN);
  warp_tile(EXIT_2, M9_EXIT2, MAP_WORLD, M1_NORTH_MOUNTAIN_ARRIVAL, FX_CLOSE, FX_JOIN);
  warp_tile(EXIT_3, M9_EXIT3, MAP_WORLD, M1_NORTH_MOUNTAIN_ARRIVAL, FX_CLOSE, FX_JOIN);
}
