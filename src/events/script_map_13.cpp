// The bamboo forest: the dead crowd the outer paths, and Homura's ring of
// fire bars the inner forest. With Amane in the party the fire mystic turns
// them back (21); once the ferry runs (27) the ring is gone, and at her
// hearth the demon that fed on the grief attacks (troop 1001). Beaten, it
// leaves Homura to read the star-fire and join (28). A chest lies in the
// inner forest's west nook.
#include "events/scripts.h"

namespace {

// Slots.
constexpr int32_t RING_STEP = 1;           // the one-tile path before the ring
constexpr int32_t FIRE_RING = 2;           // the three flames of the ring: 2..4
constexpr int32_t FIRE_RING_WIDTH = 3;
constexpr int32_t HOMURA_AT_RING = 5, HOMURA_AT_HEARTH = 6, HEARTH_FIRE = 7, HEARTH_STEP = 8, DEMON = 9;
constexpr int32_t GHOST_1 = 11;            // the dead in the outer forest: 11..16
constexpr int32_t GHOST_COUNT = 6;
constexpr int32_t FOREST_EXIT_1 = 31, FOREST_EXIT_2 = 32;
constexpr int32_t CHEST = 50;

constexpr int32_t MAP_WORLD = 1;
// Set on the north mountain when Amane joins: the party now has a knight
// of the heavens who can tell the dead from the living.
constexpr int32_t FLAG_AMANE_WITH_US = 20;
constexpr int32_t TROOP_BAMBOO_DEMON = 1001, BG_BAMBOO = 16;
constexpr int32_t SPRITE_BAMBOO_DEMON = 1760;
constexpr int32_t ENTRY_HOMURA = 8, HOMURA_LEVEL = 12;
constexpr int32_t HOMURA_RIGHT = 0, HOMURA_LEFT = 0, HOMURA_BODY = 435, HOMURA_ARM = 474;
constexpr int32_t ITEM_WIND_FAN = 243;
constexpr int32_t BATTLE_WON = 1;

const MapPoint RING_AT[FIRE_RING_WIDTH] = {M13_RING1, M13_RING2, M13_RING3};
const MapPoint GHOST_AT[GHOST_COUNT] = {M13_GHOST1, M13_GHOST2, M13_GHOST3, M13_GHOST4, M13_GHOST5, M13_GHOST6};

void turned_back_by_the_ring() {
  party_faces(HOMURA_AT_RING);
  tell({"ホムラ「なんだ　てめえら！！;あたしの　もりに　なんの　ようだ！！",
        "ユイナ「とおりたい　だけ。;この　ほのおは　あなたの？",
        "ホムラ「そうだ！　あの　よるから　しにびとが;たけやぶに　あふれてる。;ほっときゃ　むらまで　さまよい　でる。",
        "ホムラ「だから　ひの　わで　ここを　ふさいでる！;ひは　きえたら　おしまいだ。;だから　うごかねえ。",
        "アマネ「しにびとが　さまようのは;さかいが　うすく　なった　しるしだ。;ヨイヅキどのに　ほうこく　すべきだろう。",
        "ユイナ「……わかった。　いまは　ひきかえす。"});
  move_party(1, DIR_DOWN);
  set_flag(FLAG_FIRE_RING_MET);
  end_event();
}

void fire_ring() {
  if (flag(FLAG_FIRE_RING_MET))
    read_out({"ホムラ「まだ　いたのか！！;とおさねえって　いってんだろ！！"});
  else
    read_out({"ほのおの　わが　みちを　ふさいでいる。;ちかづくと　かおが　やけそうだ……"});
}

void the_demon_attacks() {
  party_faces(HOMURA_AT_HEARTH);
  tell({"ホムラ「……また　きたのか。;ひの　わは　もう　いらねえ。;しにびとは　みんな　かわを　わたった。",
        "ホムラ「なのに　なんだ、;この　いやな　けはいは……"});
  flash();
  place_slot(DEMON, M13_DEMON.x, M13_DEMON.y);
  configure_slot(DEMON, SPRITE_BAMBOO_DEMON, TRIGGER_NONE, DIR_DOWN, 1, 0, 1);
  wait_frames(4);
  tell({"ようま「なげきの　こえが　ごちそう　だったのに……！！",
        "ようま「しにびとが　いなく　なった！！;なら　おまえの　ひを　くらって　やる！！",
        "ホムラ「あたしの　もりで　すきかって　すんじゃ　ねえ！！"});
  if (start_battle(TROOP_BAMBOO_DEMON, BG_BAMBOO, MUSIC_BOSS, 1, 1) != BATTLE_WON) {
    end_event();
    return;
  }
  configure_slot(DEMON, SPRITE_NONE, TRIGGER_NONE, DIR_DOWN, 1, 1, 1);
  tell({"たけの　ようまは　はいに　なって　きえた……"});
  set_event_music(MUSIC_JOINING, 0);
  face_party(HOMURA_AT_HEARTH);
  tell({"ホムラ「……たすかった。;……わるかったよ。　このまえは　どなって。;くせなんだ。",
        "ホムラ「あたしは　ホムラ。　ほしびを　よむ　ひの　みこだ。;……ちょっと　まってな。;ひに　きいて　みる。"});
  flash();
  wait_frames(5);
  tell({"ホムラ「……みえた。　ししょうの　ほしびが;きえた　よる、　こだいしんでんで;よにんの　うるさい　やつらが……",
        "ホムラ「いちばん　めの　むすびめを;がんがん　たたいてやがる。",
        "リゼット「よにん……？;こだいしんでんって　みなみの　いせきだよね。",
        "ホムラ「ししょうの　ほしびは　あの　よるに　きえた。;あたしは　あの　ひを　もういちど　ともしたい。",
        "ユイナ「ひとりで　せおうから　おもくなる。;わけて　もてばいい。",
        "ホムラ「……ついていく。;いちど　きめたら　さいごまでだ。",
        "ホムラ「みなみの　はしの　くろい　いばらも;あたしの　ひで　もやして　やる！！",
        "ホムラ　が　なかまになった！！"});
  recruit(ENTRY_HOMURA, HOMURA_LEVEL, HOMURA_RIGHT, HOMURA_LEFT, HOMURA_BODY, HOMURA_ARM);
  set_flag(FLAG_HOMURA_JOINED);
  play_map_music(map_state.map_number);
  end_event();
}

void the_dead_in_the_bamboo() {
  static const char* const WORDS[GHOST_COUNT] = {
      "ゆうれい「……さむい。;どこへ　いけば　いいの……",
      "ゆうれい「かわへ　いく　みちが　わからない。;たけの　おとばかり　きこえる。",
      "ゆうれい「おくの　ほのおが　あつくて;ちかよれないんだ。",
      "ゆうれい「あの　ほのおの　こ、　どなるけど;わたしたちを　もやしは　しないの。",
      "ゆうれい「わたしばの　ふねは　まだ　でないのかい？",
      "ゆうれい「たけの　おくに　なにか　いる。;なげくと　よろこぶ　なにかが……"};
  const Presence here = flag(FLAG_SHION_JOINED) ? GONE : STANDS;
  for (int32_t i = 0; i < GHOST_COUNT; ++i)
    if (person(GHOST_1 + i, GHOST_AT[i], SPRITE_GHOST, here)) say({WORDS[i]});
}

}  // namespace

void script_map_13() {
  if (!on_map(13)) return;

  const bool ring_burns = !flag(FLAG_SHION_JOINED);
  for (int32_t i = 0; i < FIRE_RING_WIDTH; ++i) {
    place_slot(FIRE_RING + i, RING_AT[i].x, RING_AT[i].y);
    configure_slot(FIRE_RING + i, ring_burns ? CELL_CAMPFIRE : SPRITE_NONE, ring_burns ? TRIGGER_TALK : TRIGGER_NONE,
                   0, 0, ring_burns ? 0 : 1, 0);
    if (current_event == FIRE_RING + i) fire_ring();
  }
  if (person(HOMURA_AT_RING, M13_HOMURA_AT_RING, sprite_of_entry(ENTRY_HOMURA), ring_burns ? STANDS : GONE))
    fire_ring();
  if (step_tile(RING_STEP, M13_RING_STEP, flag(FLAG_AMANE_WITH_US) && !flag(FLAG_FIRE_RING_MET)))
    turned_back_by_the_ring();

  const bool at_hearth = flag(FLAG_SHION_JOINED) && !flag(FLAG_HOMURA_JOINED);
  if (person(HOMURA_AT_HEARTH, M13_HOMURA_AT_HEARTH, sprite_of_entry(ENTRY_HOMURA), at_hearth ? STANDS : GONE))
    say({"ホムラ「なんだよ。　……ひの　わなら　もう　ないぜ。"});
  person(DEMON, M13_DEMON, SPRITE_BAMBOO_DEMON, GONE);
  if (step_tile(HEARTH_STEP, M13_HEARTH_STEP, at_hearth)) the_demon_attacks();
  place_slot(HEARTH_FIRE, M13_HEARTH_FIRE.x, M13_HEARTH_FIRE.y);
  configure_slot(HEARTH_FIRE, CELL_CAMPFIRE, TRIGGER_TALK, 0, 0, 0, 0);
  if (current_event == HEARTH_FIRE) {
    if (flag(FLAG_HOMURA_JOINED))
      read_out({"ホムラの　いろりの　ひ。;ほしの　ような　ひかりが　ときどき;ひのこに　まじる。"});
    else
      read_out({"いろりの　ひが　しずかに　もえている。"});
  }
  the_dead_in_the_bamboo();

  warp_tile(FOREST_EXIT_1, M13_EXIT1, MAP_WORLD, M1_BAMBOO_FOREST_ARRIVAL, FX_CLOSE, FX_JOIN);
  warp_tile(FOREST_EXIT_2, M13_EXIT2, MAP_WORLD, M1_BAMBOO_FOREST_ARRIVAL, FX_CLOSE, FX_JOIN);
  chest_event(CHEST, M13_CHEST.x, M13_CHEST.y, ITEM_WIND_FAN, CHEST_BAMBOO, CELL_CHEST_CLOSED, CELL_CHEST_OPEN,
              "かぜのおうぎ　を　てにいれた");
}
