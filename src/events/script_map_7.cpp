// The great rock cave: the fallen great rock in the narrow passage, which
// Mizuha's machine blasts away; a chest in the crystal grotto; and, much
// later, black thorns at the west mouth with a wounded young man from the
// southern village who slipped through them.
#include "events/scripts.h"

namespace {

// Slots.
constexpr int32_t GREAT_ROCK = 1;
constexpr int32_t WOUNDED_MAN = 2;
constexpr int32_t THORNS_1 = 3, THORNS_2 = 4;
constexpr int32_t THORN_SCENE = 5;
constexpr int32_t WEST_EXIT_1 = 31, WEST_EXIT_2 = 32, EAST_EXIT_1 = 33, EAST_EXIT_2 = 34;
constexpr int32_t CHEST = 50;

constexpr int32_t MAP_WORLD = 1, MAP_ROCK_CAVE = 7;
constexpr int32_t ENTRY_OF_LISETTE = 2, ENTRY_OF_MIZUHA = 3;
constexpr int32_t ITEM_CLOAK = 433;

// Pictures: the boulder of the objects sheet, and the thorned wall of the
// map sheets (cell 5000 + its tile code) for the thorns.
constexpr int32_t CELL_BOULDER = 6021;
constexpr int32_t CELL_THORNS = 5604;

void great_rock_stays() {
  if (has_joined(ENTRY_OF_LISETTE))
    read_out({"おおきな　いわが　みちを　ふさいでいる。;びくとも　しない……",
              "リゼット「うーん、　ファイアボルトでも;こげめが　つくだけ　だよね……"});
  else
    read_out({"おおきな　いわが　みちを　ふさいでいる。;びくとも　しない……"});
}

void great_rock_blasted() {
  tell({"ミズハ「でたな　おおいわ！！　まってました！！;"
        "ミズハ「ミズハとくせい　ばくはき、　せっち！;みんな　さがって　さがって！！",
        "リゼット「ほんとに　だいじょうぶ　なの……？",
        "ミズハ「ばくはつ　さんびょうまえ！　にびょう！;いちびょう！！"});
  play_se(SE_BATTLE_BEAT);
  flash();
  play_se(SE_BATTLE_BEAT);
  // The rock is gone at once: nothing shown, nothing in the way.
  EventSlot& rock = event_table[GREAT_ROCK];
  rock.sprite = SPRITE_NONE;
  rock.walk_on = 1;
  rock.trigger = TRIGGER_NONE;
  wait_frames(4);
  set_event_music(MUSIC_COMEDY, 0);
  tell({"リゼット「けほっ　けほっ……;"
        "リゼット「めがねが　ななめに　なっちゃった……;ほんは！？　……ぶじだ！！",
        "ミズハ「わわっ　てんじょうも　ちょっと　けずれた！;"
        "ミズハ「……でも　わかった！　つぎは　もっと;うまく　いける！！",
        "ユイナ「みちは　ひらいた。　……めがね、　まっすぐに;しておきなさい。",
        "おおいわが　くだけて　ひがしへの　みちが　ひらけた！！"});
  set_flag(FLAG_ROCK_BLASTED);
  set_event_music(0, 0);
  play_map_music(MAP_ROCK_CAVE);
  end_event();
}

void thorn_scene() {
  move_party(0, DIR_DOWN);
  tell({"リゼット「あっ！！　でぐちが　くろい　いばらで;ふさがってる！！",
        "リゼット「だれか　たおれてる……;"
        "リゼット「みなみのむらの　もんばんの　ひと！？"});
  face_party(WOUNDED_MAN);
  tell({"わかもの「ユイナさん……　リゼット……;よかった……　あえた……",
        "わかもの「くろい　きしたちが　むらに　きた……;"
        "わかもの「みんなを　そとへ　おいだして;なにかを　さがして　いた……",
        "わかもの「たすけを　よびに　いばらの　すきまを;くぐって　きたけど……　もう　ふさがった。;"
        "わかもの「きしが　いっていた。　つきの　まほう;でなければ　この　いばらは　やぶれないと……",
        "ユイナ「しゃべらないで。　きずを　ふさぐ。",
        "ユイナ「……きずは　ふさいだ。;こころの　ほうは　じぶんで　どうぞ。",
        "ミズハ「つきの　まほう……;つきみやかたの　ヨイヅキさまなら！！",
        "ユイナ「かついで　いく。　ひがしへ。"});
  set_flag(FLAG_THORN_WALL);
  tell({"ユイナたちは　わかものを　かついで;ひがしの　でぐちへ　いそいだ……"});
  warp(MAP_WORLD, M1_ROCK_CAVE_EAST_ARRIVAL.x, M1_ROCK_CAVE_EAST_ARRIVAL.y, FX_CLOSE, FX_OPEN);
  end_event();
}

// The black thorns: solid, and read when talked to.
void thorns(int32_t slot, MapPoint at, bool there) {
  place_slot(slot, at.x, at.y);
  if (!there) {
    configure_slot(slot, SPRITE_NONE, TRIGGER_NONE, 0, 0, 1, 0);
    return;
  }
  configure_slot(slot, CELL_THORNS, TRIGGER_TALK, 0, 0, 0, 0);
  if (current_event == slot)
    read_out({"くろい　いばらが　でぐちを　ふさいでいる……;"
              "さわると　つめたい。　まものの　けはいが　する。"});
}

}  // namespace

void script_map_7() {
  if (!on_map(7)) return;

  // The great rock until Mizuha's machine blasts it.
  place_slot(GREAT_ROCK, M7_ROCK.x, M7_ROCK.y);
  if (flag(FLAG_ROCK_BLASTED)) {
    configure_slot(GREAT_ROCK, SPRITE_NONE, TRIGGER_NONE, 0, 0, 1, 0);
  } else {
    configure_slot(GREAT_ROCK, CELL_BOULDER, TRIGGER_TALK, 0, 0, 0, 0);
    if (current_event == GREAT_ROCK) {
      if (flag(FLAG_MIZUHA_JOINED) && has_joined(ENTRY_OF_MIZUHA))
        great_rock_blasted();
      else
        great_rock_stays();
    }
  }

  // The thorns at the west mouth, from the host's counsel until the moon-rite.
  const bool thorns_there = flag(FLAG_THORN_COUNSEL) && !flag(FLAG_VILLAGE_CHANGED);
  thorns(THORNS_1, M7_THORN1, thorns_there);
  thorns(THORNS_2, M7_THORN2, thorns_there);
  const bool man_waits = flag(FLAG_THORN_COUNSEL) && !flag(FLAG_THORN_WALL);
  const bool talked_to_him = person(WOUNDED_MAN, M7_VILLAGER, SPRITE_YOUNG_MAN, man_waits ? STANDS : GONE);
  const bool came_near = step_tile(THORN_SCENE, M7_THORN_SCENE, man_waits);
  if (talked_to_him || came_near) thorn_scene();
  if (!on_map(7)) return;

  chest_event(CHEST, M7_CHEST1007.x, M7_CHEST1007.y, ITEM_CLOAK, CHEST_ROCK_CAVE, CELL_CHEST_CLOSED, CELL_CHEST_OPEN,
              "マント　を　てにいれた");
  warp_tile(WEST_EXIT_1, M7_WEST_EXIT1, MAP_WORLD, M1_ROCK_CAVE_WEST_ARRIVAL, FX_CLOSE, FX_JOIN);
  warp_tile(WEST_EXIT_2, M7_WEST_EXIT2, MAP_WORLD, M1_ROCK_CAVE_WEST_ARRIVAL, FX_CLOSE, FX_JOIN);
  warp_tile(EAST_EXIT_1, M7_EAST_EXIT1, MAP_WORLD, M1_ROCK_CAVE_EAST_ARRIVAL, FX_CLOSE, FX_JOIN);
  warp_tile(EAST_EXIT_2, M7_EAST_EXIT2, MAP_WORLD, M1_ROCK_CAVE_EAST_ARRIVAL, FX_CLOSE, FX_JOIN);
}
