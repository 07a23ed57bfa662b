// The depths of the night side: below the depths door, the seal stone a
// young witch carved, a pool of warm embers to rest by, a fallen knight's
// helm, and the chamber of the small dying sun the twins ヨル and アサ guard.
// Beaten (troop 1011, 101), they smell grandmother on Lisette's satchel and
// give ミレイユ's half-page: Lisette learns her two spells (102). A passage
// behind the sun then climbs out onto the demon-gate island, one way.
#include "events/scripts.h"

namespace {

// Slots.
constexpr int32_t YORU = 1, ASA = 2, BEFORE_TWINS = 3, SEAL_STONE = 4, EMBER_POOL = 5, KNIGHT_HELM = 6;
constexpr int32_t STAIR_UP = 31, EXIT = 32;

constexpr int32_t MAP_WORLD = 1, MAP_NIGHT_SIDE = 29, MAP_DEPTHS = 39;
constexpr int32_t TROOP_TWINS = 1011, BG_HALLS = 12, BATTLE_WON = 1;
constexpr int32_t ITEM_MYSTIC_PAGE = 158;
constexpr int32_t CELL_REMAINS = 6027;

// The half-page and the spells, right after the battle.
void grandmothers_page() {
  tell({"ヨル「……まって。　この　におい。",
        "アサ「……かばんの　におい。;しってる。",
        "ヨル「ずっと　むかし、　にんげんの　まじょが;ぼくたちを　かばって　くれた。;それで　とびらを　とざして;かえって　いったんだ。",
        "アサ「……ミレイユ。;やくそく、　まもった。",
        "アサは　ふるい　かみきれを　さしだした。"});
  play_se(SE_TREASURE);
  tell({"しんぴのしょ　を　てにいれた"});
  add_item(ITEM_MYSTIC_PAGE, 1);
  tell({"リゼット「おばあちゃんの　さいごの　ページ……;のこりの　はんぶん！！",
        "リゼット「……よめる。　ぜんぶ　つながった！;ひと　よるの　ほし、　ひと　やまの　ひ……"});
  play_se(SE_BATTLE_BEAT);
  wait_frames(4);
  flash();
  teach_grandmothers_spells();
  tell({"リゼット　は　フレア　と;ボルカニックノヴァ　を　おぼえた！",
        "リゼット「わたしの　やみは　ほしを　みせる;よる　なんだね。　……もう　こわく　ない！",
        "ヨル「ひだねの　うしろの　みちから;そとの　しまへ　でられる。;……ザイラに　あったら　つたえて。",
        "アサ「……ぼくたち、　まだ　まもってる。",
        "ユイナ「つたえる。　かならず。;いきましょう。　よあけまでは;まだ　じかんが　ある。"});
  end_event();
}

void twins() {
  if (flag(FLAG_TWINS_CALMED)) {
    if (current_event == YORU)
      say({"ヨル「ひだねは　まだ　もえてる。;ちいさいけど　まだ　もえてる。"});
    else
      say({"アサ「……ミレイユに　にてる。;めがね　とか。"});
    return;
  }
  face_party(YORU);
  tell({"ちいさな　たいようが　さいだんの　うえで;よわよわしく　もえている……",
        "ヨル「ひだねには　さわらせない！！",
        "アサ「……させない。",
        "リゼット「ちがうの！！;とりに　きたんじゃ　ない！！",
        "ヨル「ひかりの　がわの　やつは;みんな　そう　いうんだ！！"});
  if (start_battle(TROOP_TWINS, BG_HALLS, MUSIC_BOSS, 1, 1) != BATTLE_WON) {
    end_event();
    return;
  }
  set_flag(FLAG_TWINS_CALMED);
  grandmothers_page();
}

void seal_stone() {
  read_out({"いしに　ふるい　もじが　きざまれている。;『ここより　さき　ふたりの　こどもと;ひだねを　まもる　　ミレイユ』",
            "リゼット「おばあちゃんの　じ……！;わかい　ころの　じ　だ！！"});
}

void ember_pool() {
  tell({"あたたかい　おきびの　いけだ。;ふしぎと　こころが　やすまる。"});
  flash();
  full_recovery(0);
  read_out({"ＨＰ　ＭＰ　ステータス　かいふく！"});
}

void knight_helm() {
  read_out({"さびた　かぶとが　おちている。;ザイラの　きしの　もんしょう。;ひだねを　さがしに　きて　たおれたのだろう……"});
}

}  // namespace

void script_map_39() {
  if (!on_map(MAP_DEPTHS)) return;

  if (person(YORU, M39_YORU, SPRITE_YORU, STANDS)) twins();
  if (person(ASA, M39_ASA, SPRITE_ASA, STANDS)) twins();
  // One step into the chamber and the twins stand in the way.
  if (step_tile(BEFORE_TWINS, M39_BEFORE_TWINS, !flag(FLAG_TWINS_CALMED))) twins();

  place_slot(SEAL_STONE, M39_SEAL_STONE.x, M39_SEAL_STONE.y);
  configure_slot(SEAL_STONE, CELL_RUNE_STONE, TRIGGER_TALK, 0, 0, 0, 0);
  if (current_event == SEAL_STONE) seal_stone();
  if (thing(EMBER_POOL, M39_EMBER_POOL)) ember_pool();
  place_slot(KNIGHT_HELM, M39_KNIGHT_HELM.x, M39_KNIGHT_HELM.y);
  configure_slot(KNIGHT_HELM, CELL_REMAINS, TRIGGER_TALK, 0, 0, 0, 0);
  if (current_event == KNIGHT_HELM) knight_helm();

  // Back up to the depths door (the tile in front of it), and, once the
  // twins have given the page, out onto the island: one way.
  warp_tile(STAIR_UP, M39_STAIR_UP, MAP_NIGHT_SIDE, MapPoint{M29_DEPTHS_DOOR.x, M29_DEPTHS_DOOR.y - 1}, FX_CLOSE,
            FX_OPEN);
  if (flag(FLAG_TWINS_CALMED))
    warp_tile(EXIT, M39_EXIT, MAP_WORLD, M1_DEMON_GATE_ISLAND, FX_CLOSE, FX_JOIN);
  else
    event_table[EXIT].active = 0;
}
