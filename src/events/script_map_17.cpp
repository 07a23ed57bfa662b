// The ancient temple, the seal's first knot. Four loud fools who crowned
// themselves kings hammer at the inner door; a scholar is shut in his
// chamber by the boulder their hammering brought down. In the antechamber
// the "kings" pose (29) and, beaten (troop 1002), flee bickering (30); the
// stone guardian in the doorway, woken by their hammering, bars the way
// until it is beaten (troop 1003, 31), which also shakes the boulder loose.
// Beyond the door the mural hall: nine singers, the keeper above, an angel
// with one white wing; the oracle stone glows at Yuina's rod and names the
// moon's house (32). A chest waits in the east chamber of the fire bowls;
// the water of the west sacred pool in the entrance hall heals.
#include <cstddef>

#include "events/scripts.h"

namespace {

// Slots.
constexpr int32_t SIG = 1, NERI = 2, TOU = 3, GAN = 4;
constexpr int32_t GUARDIAN = 5, BOULDER = 6, SCHOLAR = 7, ORACLE = 8;
constexpr int32_t MURAL_SINGERS = 9, MURAL_KEEPER = 10, MURAL_ANGEL = 11;
constexpr int32_t KINGS_STEP = 12, MURAL_STEP = 13, POOL = 14;
constexpr int32_t EXIT_1 = 31, EXIT_2 = 32;
constexpr int32_t CHEST = 50;

constexpr int32_t MAP_WORLD = 1, MAP_TEMPLE = 17;
constexpr int32_t TROOP_KINGS = 1002, TROOP_GUARDIAN = 1003, BG_TEMPLE = 12;
constexpr int32_t MUSIC_REVELATION = 28;
constexpr int32_t BATTLE_WON = 1;
constexpr int32_t ITEM_WARDING_AMULET = 506;
constexpr int32_t CELL_BOULDER = 6021;

constexpr int32_t KING_COUNT = 4;
const int32_t KING_SLOT[KING_COUNT] = {SIG, NERI, TOU, GAN};
const int32_t KING_SPRITE[KING_COUNT] = {SPRITE_KING_FIRE, SPRITE_KING_WATER, SPRITE_KING_WIND, SPRITE_KING_EARTH};
const MapPoint KING_AT[KING_COUNT] = {M17_SIG, M17_NERI, M17_TOU, M17_GAN};

// ---- The four kings --------------------------------------------------------

void kings_pose() {
  set_event_music(MUSIC_COMEDY, 0);
  play_se(SE_BATTLE_BEAT);
  tell({"ガン！　ガン！　ガン！;だれかが　おくの　とびらを;たたいている……"});
  for (int32_t slot : KING_SLOT) event_table[slot].dir = DIR_DOWN;
  wait_frames(2);
  tell({"シグ「む！？　なにやつ！！"});
  flash();
  tell({"シグ「もえさかる　ほのおの　おう！;ひのシグ！！",
        "ネリ「さかまく　なみの　じょおう！;みずのネリ！",
        "トウ「ふきすさぶ　かぜの　おう！;かぜのトウ！",
        "ガン「……ゆるがぬ　だいちの　おう。;つちのガン。"});
  flash();
  tell({"よにん「よにん　そろって　してんのう！！",
        "リゼット「……だれ？",
        "ユイナ「しらない。　たぶん　じぶんで　なのってる　ほう。",
        "ネリ「しつれいな！;あかい　ふくの　ぎんゆうしじんが　いったのよ。;この　とびらを　あければ　なだかい　おうに;なれるって！",
        "ユイナ「……あかい　ぎんゆうしじん。　おぼえて　おく。"});
  set_flag(FLAG_KINGS_POSED);
  play_map_music(MAP_TEMPLE);
  end_event();
}

// The guardian in the doorway stirs: the kings' hammering has woken it.
void guardian_wakes() {
  play_se(SE_BATTLE_BEAT);
  wait_frames(4);
  flash();
  play_se(SE_BATTLE_BEAT);
  configure_slot(GUARDIAN, SPRITE_TEMPLE_GUARDIAN, TRIGGER_TALK, DIR_DOWN, 1, 0, 1);
  event_table[GUARDIAN].dir = DIR_DOWN;
  wait_frames(4);
  tell({"……ゴゴゴゴ……;とびらの　まえの　せきぞうが;うごきだした！",
        "ホムラ「あいつら、　むすびめを　たたきすぎて;まもりを　おこしちまったんだ！"});
}

void kings_fight() {
  party_faces(current_event);
  tell({"シグ「われら　してんのう！！　ここは　とおさん！！",
        "リゼット「よにん　いるから　してん……　そのまんまだね。",
        "ガン「……いわれて　みれば。",
        "シグ「だまれ　ガン！！　かかれーっ！！"});
  if (start_battle(TROOP_KINGS, BG_TEMPLE, MUSIC_BOSS, 1, 1) != BATTLE_WON) {
    end_event();
    return;
  }
  set_event_music(MUSIC_COMEDY, 0);
  tell({"シグ「ぐ、　ぐぬぬ……！！;きょうは　この　くらいに　して　おいてやる！！",
        "ネリ「シグが　かっこつけるから　まけたのよ！",
        "トウ「ネリの　まほうが　おそいんだ！",
        "ガン「……はら　へった。",
        "シグ「ええい　ひきあげだ！！　おぼえてろーっ！！"});
  // They run for the way out past the party, one after another.
  walk_slot(GAN, {DIR_LEFT, DIR_DOWN, DIR_DOWN, DIR_RIGHT, DIR_DOWN, DIR_DOWN});
  configure_slot(GAN, SPRITE_NONE, TRIGGER_NONE, DIR_DOWN, 1, 1, 1);
  walk_slot(NERI, {DIR_DOWN, DIR_DOWN, DIR_DOWN, DIR_RIGHT, DIR_DOWN, DIR_DOWN});
  configure_slot(NERI, SPRITE_NONE, TRIGGER_NONE, DIR_DOWN, 1, 1, 1);
  walk_slot(TOU, {DIR_DOWN, DIR_DOWN, DIR_DOWN, DIR_LEFT, DIR_DOWN, DIR_DOWN});
  configure_slot(TOU, SPRITE_NONE, TRIGGER_NONE, DIR_DOWN, 1, 1, 1);
  walk_slot(SIG, {DIR_DOWN, DIR_LEFT, DIR_DOWN, DIR_DOWN, DIR_RIGHT, DIR_DOWN, DIR_DOWN});
  configure_slot(SIG, SPRITE_NONE, TRIGGER_NONE, DIR_DOWN, 1, 1, 1);
  tell({"してんのうは　いいあらそいながら;にげて　いった……",
        "アマネ「……なんだったのだ、　あれは。"});
  play_map_music(MAP_TEMPLE);
  set_flag(FLAG_KINGS_BEATEN);
  guardian_wakes();
  end_event();
}

void kings() {
  for (int32_t i = 0; i < KING_COUNT; ++i) {
    const Presence here = flag(FLAG_KINGS_BEATEN) ? GONE : STANDS;
    if (person(KING_SLOT[i], KING_AT[i], KING_SPRITE[i], here)) {
      if (flag(FLAG_KINGS_POSED)) kings_fight();
      else say({"……だれかが　いっしんに;とびらを　たたいている。"});
    }
    // Until they pose they hammer at the door, backs to the room.
    if (!flag(FLAG_KINGS_POSED)) event_table[KING_SLOT[i]].dir = DIR_UP;
  }
  if (step_tile(KINGS_STEP, M17_KINGS_STEP, !flag(FLAG_KINGS_POSED))) kings_pose();
}

// ---- The guardian ----------------------------------------------------------

void guardian_fight() {
  face_party(GUARDIAN);
  tell({"まもり「……シンニュウシャ……　ハイジョ……",
        "アマネ「まて！　われらは　ふういんを　まもりに　きた！！",
        "まもり「……ハイジョ……　ハイジョ……"});
  if (start_battle(TROOP_GUARDIAN, BG_TEMPLE, MUSIC_BOSS, 1, 1) != BATTLE_WON) {
    end_event();
    return;
  }
  configure_slot(GUARDIAN, SPRITE_NONE, TRIGGER_NONE, DIR_DOWN, 1, 1, 1);
  play_se(SE_BATTLE_BEAT);
  tell({"まもりは　くずれおちて;しずかに　なった……",
        "アマネ「……ゆるされよ。;ながい　つとめで　あったな。",
        "どこかで　いわが　ころがる　おとが　した。"});
  set_flag(FLAG_GUARDIAN_BEATEN);
  end_event();
}

void guardian() {
  place_slot(GUARDIAN, M17_INNER_DOOR.x, M17_INNER_DOOR.y);
  if (flag(FLAG_GUARDIAN_BEATEN)) {
    configure_slot(GUARDIAN, SPRITE_NONE, TRIGGER_NONE, DIR_DOWN, 1, 1, 1);
    return;
  }
  // Asleep it is a statue in the doorway; woken, the stone guardian.
  if (flag(FLAG_KINGS_BEATEN))
    configure_slot(GUARDIAN, SPRITE_TEMPLE_GUARDIAN, TRIGGER_TALK, DIR_DOWN, 1, 0, 1);
  else
    configure_slot(GUARDIAN, CELL_STATUE, TRIGGER_TALK, 0, 0, 0, 0);
  if (current_event != GUARDIAN) return;
  if (flag(FLAG_KINGS_BEATEN)) guardian_fight();
  else read_out({"いしの　せきぞうが　とびらを　ふさいでいる。;……かすかに　うなる　おとが　する。"});
}

// ---- The scholar -------------------------------------------------------------

void scholar_behind_the_boulder() {
  if (!flag(FLAG_KINGS_POSED))
    read_out({"がくしゃ「おーい！　だれか　いるのか！？;いわが　くずれて　でられないんだ！",
              "がくしゃ「おくで　よにんの　れんちゅうが;とびらを　たたいて　いる。;その　ゆれで　いわが　おちて　きた。",
              "がくしゃ「ここは　ふういんの　ひとつめの;むすびめ　なんだ。;たたいて　いい　ものじゃ　ない！"});
  else if (!flag(FLAG_KINGS_BEATEN))
    read_out({"がくしゃ「してんのう？　ははっ、;あいつら　じぶんで　なのってる　だけさ。;かんむりも　てづくり　だったよ。"});
  else
    read_out({"がくしゃ「ゆれが　とまった？;……いや、　なにか　おおきな　ものが;うごく　おとが　する……"});
}

void scholar() {
  if (flag(FLAG_EVENING_ENDED))
    say({"がくしゃ「へきがの　てんし、;かたほうの　つばさは　けずられて　いた。;だれかが　わざと　けしたんだ。"});
  else if (flag(FLAG_ORACLE_READ))
    say({"がくしゃ「いしが　しゃべった！？;……ここのつの　こえで　うたう　うた。;それが　ふういんの　ほんとうの　すがたか。"});
  else
    say({"がくしゃ「たすかったよ！;いわが　ころがって　みちが　あいたんだ。",
         "がくしゃ「おくの　へきがを　みたかい？;あれを　しらべに　きたんだ。"});
}

// ---- The mural hall ----------------------------------------------------------

void murals_and_the_oracle() {
  set_event_music(MUSIC_REVELATION, 0);
  for (int32_t i = 0; i < 3; ++i) move_party(1, DIR_UP);
  tell({"ひろい　へやの　かべ　いちめんに;ふるい　へきがが　えがかれている……",
        "リゼット「ここの　かべ、;ここのつの　しるしが　ならんでる！！",
        "ここのつの　しるしの　まえで;ここのにんが　うたっている。",
        "その　うえに　ひとり、;くもの　うえから　うたを　みまもる;もりびとの　すがた。",
        "すみには　つばさの　ある　ひと。;……しろい　つばさは　かたほうだけ。",
        "アマネ「てんかいの　もりびとと;その　まもりての　てんし……;はなしに　きいた　ことしか　ない。"});
  flash();
  wait_frames(2);
  flash();
  tell({"ユイナの　ロッドに　こたえて;まんなかの　いしが　あおく　ひかりだした！",
        "いし「……ここのつの　うた　やぶれ……;むすびめは　うえより　きられた……",
        "いし「……つきの　やかたへ　ゆけ……;つきを　みる　やかたの　あるじが;まつ……",
        "リゼット「つきの　やかた……　つきみやかた！？;ヨイヅキさんの　ところだ！",
        "ユイナ「……かえろう。;ヨイヅキに　きく　ことが　ふえた。"});
  set_flag(FLAG_ORACLE_READ);
  play_map_music(MAP_TEMPLE);
  end_event();
}

void mural_hall() {
  if (step_tile(MURAL_STEP, M17_MURAL_STEP, flag(FLAG_GUARDIAN_BEATEN) && !flag(FLAG_ORACLE_READ)))
    murals_and_the_oracle();

  place_slot(ORACLE, M17_ORACLE.x, M17_ORACLE.y);
  configure_slot(ORACLE, CELL_RUNE_STONE, TRIGGER_TALK, 0, 0, 0, 0);
  if (current_event == ORACLE)
    read_out({"ふるい　いしが　たっている。;ひかりは　もう　きえて　いるが;ふれると　かすかに　あたたかい。"});

  if (thing(MURAL_SINGERS, M17_MURAL_SINGERS))
    read_out({"ここのつの　しるしの　まえで;ここのにんが　くちを　ひらいて;ひとつの　うたを　うたっている。"});
  if (thing(MURAL_KEEPER, M17_MURAL_KEEPER))
    read_out({"くもの　うえに　ひとりの　ひと。;したの　ここのにんの　うたを;しずかに　みまもっている。"});
  if (thing(MURAL_ANGEL, M17_MURAL_ANGEL))
    read_out({"つばさの　ある　ひと。;しろい　つばさは　かたほうだけ。;もう　かたほうは　けずられて　みえない。"});
}

}  // namespace

void script_map_17() {
  if (!on_map(MAP_TEMPLE)) return;

  kings();
  guardian();

  // The boulder shuts the scholar in until the guardian's fall shakes it
  // loose; he then goes to study the murals.
  const bool shut_in = !flag(FLAG_GUARDIAN_BEATEN);
  place_slot(BOULDER, M17_BOULDER.x, M17_BOULDER.y);
  configure_slot(BOULDER, shut_in ? CELL_BOULDER : SPRITE_NONE, shut_in ? TRIGGER_TALK : TRIGGER_NONE, 0, 0,
                 shut_in ? 0 : 1, 0);
  if (current_event == BOULDER && shut_in) scholar_behind_the_boulder();
  if (person(SCHOLAR, shut_in ? M17_SCHOLAR : M17_SCHOLAR_LATER, SPRITE_SCHOLAR, STANDS)) scholar();

  mural_hall();

  if (thing(POOL, M17_POOL)) {
    tell({"すんだ　みずが　わいている。;ひとくち　のむと　からだの　おくから;ちからが　わいて　きた……"});
    full_recovery(0);
    read_out({"ＨＰ　ＭＰ　ステータス　かいふく！"});
  }

  chest_event(CHEST, M17_CHEST.x, M17_CHEST.y, ITEM_WARDING_AMULET, CHEST_TEMPLE, CELL_CHEST_CLOSED, CELL_CHEST_OPEN,
              "まもりのおまもり　を　てにいれた");
  warp_tile(EXIT_1, M17_EXIT1, MAP_WORLD, M1_ANCIENT_TEMPLE_ARRIVAL, FX_CLOSE, FX_JOIN);
  warp_tile(EXIT_2, M17_EXIT2, MAP_WORLD, M1_ANCIENT_TEMPLE_ARRIVAL, FX_CLOSE, FX_JOIN);
}
