// The deepest hall of the sanctum. The death-door answers the swordsman's
// blessing (86); beyond it the souls the lord of death swallowed stand in
// cages of bone, リラ among them (87); on his throne the lord of death
// (troop 1010, 88). Beaten, he remembers he was a guide of the dead, not
// their jailer, and crumbles; Shion lights the souls' way home and the
// reaper's katar lies in his bones (89).
#include "events/scripts.h"

namespace {

// Slots.
constexpr int32_t DEATH_DOOR = 1, CAGES_STEP = 2, LORD = 3, LORD_STEP = 4, LIRA = 5;
constexpr int32_t SOUL_1 = 6, SOUL_2 = 7, SOUL_3 = 8, SOUL_4 = 9;
constexpr int32_t CRYPT_STAIR = 31;

constexpr int32_t MAP_CRYPTS = 37, MAP_DEATH_DOOR = 38;
constexpr int32_t TROOP_DEATH_LORD = 1010, BG_OTHER_SIDE = 15;
constexpr int32_t BATTLE_WON = 1;
constexpr int32_t MUSIC_REVELATION = 28;
constexpr int32_t ITEM_REAPER_KATAR = 268;

void death_door() {
  if (!flag(FLAG_SWORDS_BLESSED)) {
    read_out({"ほねの　もようの　おおきな　とびら。;つめたい　いきが　もれて　くる……;ひとの　てでは　びくとも　しない。"});
    return;
  }
  tell({"けんしの　しゅくふくが;しろく　ひかった……",
        "『しの　とびらよ、　この　ものたちを;とおせ。　かえる　みちの　ために』"});
  flash();
  read_out({"しの　とびらが　しずかに　ひらいた！！"});
  set_flag(FLAG_DEATH_DOOR_OPEN);
}

// The cages, the first time the party sees them.
void see_the_cages() {
  tell({"ほねの　おりの　なかに;たましいが　ぎっしりと　とじこめられて;いる……",
        "リラ「……だれ？;いきた　ひとの　におい。",
        "シオン「あなたが　リラさんね。;ヴィオさんが　まって　いますわ。",
        "リラ「ヴィオ……！;あの　ひと、　まだ　ないて　いるの？",
        "ユイナ「もうすぐ　やむ。;……ここを　あければ。"});
  set_flag(FLAG_CAGED_SOULS_SEEN);
}

void souls_go_home() {
  tell({"しのおう「……わたしは……;なにを　して　いた……",
        "しのおう「わたしは　みちあんない。;まよった　たましいを　あちらへ;おくる　もの　だった。",
        "しのおう「……ひとりで　おくるには;おおすぎた。　いつしか　とじこめる;ほうが　らくに　なった……",
        "ユイナ「ひとりで　せおうから　おもくなる。;わけて　もてばいい。",
        "しのおう「……そうか。;もっと　はやく　きけば　よかった……"});
  flash();
  tell({"しのおうは　ほねの　ちりに　なって;くずれおちた……"});
  set_event_music(MUSIC_REVELATION, 0);
  tell({"シオン「かえりみちを　なくした　こたち、;あかりを　どうぞ。"});
  flash();
  tell({"ほねの　おりが　ほどけ;たましいたちが　シオンの　あかりに;みちびかれて　のぼって　いく……",
        "リラ「ありがとう。;……わたし、　ヴィオに　あいに　いく。;たにの　そこの　とりでで　まってて。"});
  add_item(ITEM_REAPER_KATAR, 1);
  tell({"ほねの　なかに　なにかが　ひかっている。",
        "しにがみのカタール　を　てにいれた"});
  set_flag(FLAG_SOULS_GONE_HOME);
  play_map_music(MAP_DEATH_DOOR);
  end_event();
}

void death_lord() {
  if (flag(FLAG_DEATH_LORD_BEATEN)) {
    souls_go_home();
    return;
  }
  if (!flag(FLAG_CAGED_SOULS_SEEN)) see_the_cages();
  face_party(LORD);
  tell({"しのおう「さまよう　たましいは;すべて　わが　しもべ……",
        "シオン「かえして　もらうわ。;その　こたちの　かえりみち。"});
  if (start_battle(TROOP_DEATH_LORD, BG_OTHER_SIDE, MUSIC_BOSS, 1, 1) != BATTLE_WON) {
    end_event();
    return;
  }
  set_flag(FLAG_DEATH_LORD_BEATEN);
  souls_go_home();
}

}  // namespace

void script_map_38() {
  if (!on_map(MAP_DEATH_DOOR)) return;

  // The door shows until it opens.
  place_slot(DEATH_DOOR, M38_DEATH_DOOR.x, M38_DEATH_DOOR.y);
  if (flag(FLAG_DEATH_DOOR_OPEN)) {
    configure_slot(DEATH_DOOR, SPRITE_NONE, TRIGGER_NONE, DIR_DOWN, 1, 1, 1);
  } else {
    configure_slot(DEATH_DOOR, CELL_DOOR, TRIGGER_TALK, 0, 1, 0, 1);
    if (current_event == DEATH_DOOR) death_door();
  }

  if (step_tile(CAGES_STEP, M38_BEFORE_CAGES, !flag(FLAG_CAGED_SOULS_SEEN))) {
    see_the_cages();
    end_event();
  }
  const bool lord_here = !flag(FLAG_SOULS_GONE_HOME);
  if (person(LORD, M38_DEATH_LORD, SPRITE_DEATH_LORD, lord_here ? STANDS : GONE)) death_lord();
  if (step_tile(LORD_STEP, M38_BEFORE_LORD, lord_here)) death_lord();

  // The caged souls until they go home.
  const Presence souls = flag(FLAG_SOULS_GONE_HOME) ? GONE : STANDS;
  if (person(LIRA, M38_LIRA, SPRITE_LIRA_ECHO, souls))
    say({"リラ「ヴィオは　いつも　ひとりで;うたって　いた。　……わたしが;いなく　なってからも。"});
  if (person(SOUL_1, M38_SOUL1, SPRITE_GHOST, souls)) say({"たましい「かえりたい……;かえりみちが　みえない……"});
  if (person(SOUL_2, M38_SOUL2, SPRITE_GHOST, souls)) say({"たましい「おりが　つめたい。;だれか、　あかりを……"});
  if (person(SOUL_3, M38_SOUL3, SPRITE_GHOST, souls))
    say({"たましい「しのおうさまは　むかしは;やさしかった。　わたしを;あちらへ　おくって　くれる　はずだった。"});
  if (person(SOUL_4, M38_SOUL4, SPRITE_GHOST, souls)) say({"たましい「（じっと　うずくまって　いる）"});

  warp_tile(CRYPT_STAIR, M38_CRYPT_STAIR, MAP_CRYPTS, M37_FROM_DOOR, FX_CLOSE, FX_OPEN);
}
