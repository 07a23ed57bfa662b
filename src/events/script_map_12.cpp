// The world beyond: ghost folk at dusk who cannot cross the river of souls,
// a child looking for its mother, the ferryman bound in black chains on
// the dark landing (troop 26, flag 26) and Shion, the lantern-keeper, who
// relights the ferry lantern once he is free, sees the dead across and
// joins (27).
#include "events/scripts.h"

namespace {

// Slots.
constexpr int32_t FERRYMAN = 1, SHION = 2, FERRY_LANTERN = 3;
constexpr int32_t CHILD = 4, MOTHER = 5, SCHOLAR = 6, SOLDIER = 7, WIDOW = 8;
// Slot CROWD_1 + i stands at CROWD_AT[i] and speaks CROWD_WORDS[i], so i = 5 is slot 16 at
// M12_CROWD6; these slots must not overlap STAIR_UP (31).
constexpr int32_t CROWD_1 = 11;  // the six ghosts waiting on the bank: 11..16
constexpr int32_t CROWD_COUNT = 6;
constexpr int32_t STAIR_UP = 31;

constexpr int32_t MAP_ROAD = 11;
constexpr int32_t TROOP_FERRYMAN = 26, BG_WORLD_BEYOND = 15;
constexpr int32_t SPRITE_FERRYMAN = 1740;
constexpr int32_t ENTRY_SHION = 6, SHION_LEVEL = 11;
constexpr int32_t SHION_RIGHT = 242, SHION_LEFT = 0, SHION_BODY = 436, SHION_ARM = 472;
constexpr int32_t BATTLE_WON = 1;

const MapPoint CROWD_AT[CROWD_COUNT] = {M12_CROWD1, M12_CROWD2, M12_CROWD3, M12_CROWD4, M12_CROWD5, M12_CROWD6};

// The ferryman's facing is kept in saved_dir while face_party turns him toward the party, and put
// back once he is freed.
void ferryman() {
  EventSlot& s = event_table[FERRYMAN];
  s.saved_dir = s.dir;
  face_party(FERRYMAN);
  tell({"くろい　くさりに　しばられた　ふなもりが;ゆっくりと　かおを　あげた。",
        "しもべ「いきた　ものは　かえれ……　かえれ……",
        "ユイナ「その　くさりを　はずす。　すこし　いたむけど。"});
  // Any result other than BATTLE_WON ends the event without the flag, so talking to him again
  // starts the same fight.
  if (start_battle(TROOP_FERRYMAN, BG_WORLD_BEYOND, MUSIC_BOSS, 1, 1) != BATTLE_WON) {
    end_event();
    return;
  }
  tell({"くろい　くさりが　くだけちった……",
        "しもべ「……わたしは　なにを……;あの　よる　くろい　くさりが　まきつき;だれひとり　わたせなく　なった。",
        "しもべ「れいを　いう。;だが　わたしばの　ともしびが　きえたままでは;ふねは　だせぬ。　あかりの　もりびとに。"});
  // With this flag set, script_map_12 gives him his short line instead of the fight, and shion()
  // takes the joining path.
  set_flag(FLAG_FERRYMAN_FREED);
  s.dir = s.saved_dir;
  end_event();
}

// The crossing is played out live here; after FLAG_SHION_JOINED is set, folk() and script_map_12
// rebuild the same scene on each visit: crowd, soldier and widow gone, child across the river,
// mother present, lantern lit.
void the_dead_cross() {
  place_slot(FERRY_LANTERN, M12_FERRY_LANTERN.x, M12_FERRY_LANTERN.y);
  configure_slot(FERRY_LANTERN, CELL_LANTERN, TRIGGER_NONE, 0, 0, 0, 0);
  flash();
  tell({"ともしびが　あおく　ともった……"});
  // Each of the six crowd slots is cleared three frames after the previous one, so they vanish one
  // by one over about 18 frames.
  for (int32_t i = 0; i < CROWD_COUNT; ++i) {
    configure_slot(CROWD_1 + i, SPRITE_NONE, TRIGGER_NONE, DIR_DOWN, 1, 1, 1);
    wait_frames(3);
  }
  configure_slot(WIDOW, SPRITE_NONE, TRIGGER_NONE, DIR_DOWN, 1, 1, 1);
  configure_slot(SOLDIER, SPRITE_NONE, TRIGGER_NONE, DIR_DOWN, 1, 1, 1);
  tell({"ゆうれいたちが　ひとり　また　ひとりと;ふねに　のり　かわを　わたって　いく……"});
  place_slot(CHILD, M12_CHILD_ACROSS.x, M12_CHILD_ACROSS.y);
  place_slot(MOTHER, M12_MOTHER.x, M12_MOTHER.y);
  configure_slot(MOTHER, SPRITE_GHOST, TRIGGER_NONE, DIR_LEFT, 1, 0, 1);
  wait_frames(5);
  tell({"ゆうれいのこ「おかあさん！！",
        "かわの　むこうで　ちいさな　かげと;おおきな　かげが　ひとつに　なった。"});
}

void shion_joins() {
  set_event_music(MUSIC_JOINING, 0);
  EventSlot& s = event_table[SHION];
  s.saved_dir = s.dir;
  face_party(SHION);
  tell({"シオン「まあ……　くさりが　ほどけたのね。;ありがとう、　いきた　おきゃくさま。",
        "シオン「では　わたしの　しごとを。;……この　あかりは;まよった　たましいの　みちしるべ。"});
  // The crossing runs between the two face_party calls, so Shion is turned toward the party again
  // before the rest of her lines.
  the_dead_cross();
  face_party(SHION);
  tell({"シオン「しは　おわりでは　なくて、;ただの　わかれみち。;……みんな　やっと　かえれたわ。",
        "シオン「そういえば　あの　よる、;くろい　よろいの　きしたちが;この　わたしばを　とおったの。",
        "シオン「かしらは　ぎんいろの　かみの　ひと。;かわを　みて　ないていたわ。;だれかに　わびる　ように。",
        "ユイナ「……ないていた？;ふういんを　やぶった　がわが　なく　りゆう。;しりたいわね。",
        "シオン「ふふ。　そんな　こわい　おかおを;なさらないで。　……ねえ、;わたしも　つれて　いって　くださる？",
        "シオン「あちらは　ゆうぐれ　ばかり。;あさひは　どんな　いろ？;いちど　みて　みたいの。",
        "ユイナ「いいわ。;あさひが　みえる　ところまで　いっしょに。",
        "シオン　が　なかまになった！！"});
  // The join flag is set after recruit, so from here on the map hides the ferryman, Shion, the
  // crowd, the soldier and the widow.
  recruit(ENTRY_SHION, SHION_LEVEL, SHION_RIGHT, SHION_LEFT, SHION_BODY, SHION_ARM);
  set_flag(FLAG_SHION_JOINED);
  tell({"シオン「ささのもりの　ほのおの　わ？;あれは　しにびとを　とおさない　ための　もの。;ふねが　うごいた　いま、　もう　いらないわ。"});
  // This replaces the joining music that was set on entry with the map's own tune.
  play_map_music(map_state.map_number);
  s.dir = s.saved_dir;
  end_event();
}

void shion() {
  if (flag(FLAG_FERRYMAN_FREED)) {
    shion_joins();
    return;
  }
  say({"シオン「あらあら、　いきた　おきゃくさまとは;めずらしい。",
       "シオン「わたしは　シオン。;この　わたしばの　あかりの　もりびと。",
       "シオン「でも　ごらんの　とおり、　ふなもりさんが;くろい　くさりに　つながれて　しまって。;ふねが　でないの。",
       "シオン「あの　くさりを　はずせるなら;おねがい　したいわ。"});
}

void folk() {
  const bool waiting = !flag(FLAG_SHION_JOINED);
  // Used for the ghosts who leave once the dead have crossed; the child, scholar and mother are
  // handled separately below.
  const Presence waits = waiting ? STANDS : GONE;
  static const char* const CROWD_WORDS[CROWD_COUNT] = {
      "ゆうれい「むこうぎしが　みえて　いるのに;わたれない。　……もう　なんにちも。",
      "ゆうれい「ふなもりさんは　わるくない。;あの　くろい　くさりが　わるいんだ。",
      "ゆうれい「いきた　ひとの　あたたかさ……;なつかしいねえ。",
      "ゆうれい「ここは　いつも　ゆうぐれ。;ひも　のぼらず　しずみも　しない。",
      "ゆうれい「わたしばの　あかりが　きえてから;みんな　かわに　そって　さまよって　いるの。",
      "ゆうれい「まよった　なかまは;ささのもりの　ほうへ　いって　しまった。;あそこは　ひが　もえて　いるのに。"};
  for (int32_t i = 0; i < CROWD_COUNT; ++i)
    if (person(CROWD_1 + i, CROWD_AT[i], SPRITE_GHOST, waits)) say({CROWD_WORDS[i]});
  // The child is always shown; only its position changes after the crossing.
  if (person(CHILD, waiting ? M12_CHILD : M12_CHILD_ACROSS, SPRITE_GHOST, STANDS)) {
    if (flag(FLAG_FERRYMAN_FREED))
      say({"ゆうれいのこ「ふなもりの　おじさん、　うごいた！;でも　まっくらで　ふねが　でないの。"});
    else
      say({"ゆうれいのこ「おかあさんが　いないの。;かわの　むこうに　いるって;みんな　いうけど　ふねが　こないの……"});
  }
  // The mother has no lines, so the result is ignored; she appears only after the crossing.
  person(MOTHER, M12_MOTHER, SPRITE_GHOST, waiting ? GONE : STANDS);
  if (person(SCHOLAR, M12_SCHOLAR, SPRITE_GHOST, STANDS)) {
    if (waiting)
      say({"ゆうれい「めいかいと　いきた　ものの　ちの　あいだには;ふういんの　かべが　ある。",
           "ゆうれい「かべが　うすく　なれば;しにびとは　みちに　まよう。;この　ありさまの　ように。"});
    else
      say({"ゆうれい「ともしびが　もどった。;かべも　すこし　しずまった　ようだ。;……だが　やぶれめは　まだ　ある。"});
  }
  if (person(SOLDIER, M12_SOLDIER, SPRITE_GHOST, waits))
    say({"ゆうれい「わしは　むかし　へいし　だった。;くろい　きしどもは　つよかった。",
         "ゆうれい「だが　だれも　ころさなかった。;ふしぎな　れんちゅうよ。"});
  if (person(WIDOW, M12_WIDOW, SPRITE_GHOST, waits))
    say({"ゆうれい「おっとが　さきに　わたって　しまって。;あちらで　まって　いて　くれるかしら。"});
}

}  // namespace

void script_map_12() {
  if (!on_map(12)) return;

  // The ferryman stays on the landing after he is freed, until Shion joins.
  if (person(FERRYMAN, M12_FERRYMAN, SPRITE_FERRYMAN, flag(FLAG_SHION_JOINED) ? GONE : STANDS)) {
    if (flag(FLAG_FERRYMAN_FREED))
      say({"しもべ「ともしびを　たのむ。;あかりの　もりびとが　そこに　いる。"});
    else
      ferryman();
  }
  if (person(SHION, M12_SHION, sprite_of_entry(ENTRY_SHION), flag(FLAG_SHION_JOINED) ? GONE : STANDS)) shion();
  // The lantern slot is placed on every run, so it keeps the lit look after the crossing even
  // though nothing triggers it.
  place_slot(FERRY_LANTERN, M12_FERRY_LANTERN.x, M12_FERRY_LANTERN.y);
  configure_slot(FERRY_LANTERN, flag(FLAG_SHION_JOINED) ? CELL_LANTERN : SPRITE_NONE, TRIGGER_NONE, 0, 0,
                 flag(FLAG_SHION_JOINED) ? 0 : 1, 0);
  folk();

  warp_tile(STAIR_UP, M12_UP, MAP_ROAD, M11_FROM_BELOW, FX_CLOSE, FX_OPEN);
}
