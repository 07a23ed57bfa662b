// Lisette's house: the heroine wakes in the guest room, Lisette talks to
// her downstairs and later joins; the bed, grandmother's bookshelf, the
// stairs, three chests, three jars that hide a prize, and (much later) the
// portal in the study where grandmother's mirror stood (while the moon-path
// is open and until Lisette has her grandmother's spells), with the two
// scenes at the study's door: the portal and grandmother's note (93), and
// her diary read by lamplight once ザイラ is beaten (100).
#include "db/roster.h"
#include "events/scripts.h"
#include "stats/growth.h"

namespace {

// Slots.
constexpr int32_t WAKE_UP = 3;          // Lisette beside the bed: the wake-up scene
constexpr int32_t LISETTE = 5;          // Lisette downstairs
constexpr int32_t BOOKSHELF = 6;        // grandmother's books on the nine elements
constexpr int32_t JAR_1 = 7, JAR_2 = 8, JAR_3 = 9;  // the hidden switches, in this order
constexpr int32_t BED = 14;
constexpr int32_t DOOR_GUARD = 15;      // the tile before the front door
constexpr int32_t STUDY_SCENE = 16;     // the study's door: the portal's scene, later the diary
constexpr int32_t STAIRS_DOWN = 31, STAIRS_UP = 32, FRONT_DOOR = 33, PORTAL = 34;
constexpr int32_t CHEST_1 = 50, CHEST_2 = 51, CHEST_3 = 52;

constexpr int32_t ENTRY_LISETTE = 2;
constexpr int32_t MAP_WORLD = 1, MAP_HOUSE = 3, MAP_DEMON_WORLD = 29;

// What the chests hold.
constexpr int32_t ITEM_RED_SOMA = 1, ITEM_ROSARY = 505, ITEM_SPELLBOOK = 151;

// The jars' prize: the cannon and grandmother's two spells for Lisette.
constexpr int32_t ITEM_GENOCIDE_CANNON = 240;

// Lisette's gear when she joins: iron sword, buckler, hood.
constexpr int32_t LISETTE_RIGHT = 81, LISETTE_LEFT = 401, LISETTE_BODY = 431, LISETTE_ARM = 0;

void wake_up_scene() {
  set_flag(FLAG_FIRST_STEP);
  full_recovery(0);
  wait_frames(20);
  event_table[WAKE_UP].dir = DIR_RIGHT;
  tell({"リゼット「あっ　めが　さめた！？　よかったあ……;"
        "リゼット「いしのまで　たおれてたんだよ。　おぼえてる？",
        "ユイナ「……わたしは　ユイナ。;なまえしか　おぼえて　いないけど。;"
        "ユイナ「くろい　きしたちと　たたかった。　……それだけ。",
        "リゼット「わたしは　リゼット。　ここは　わたしの　いえ。;"
        "リゼット「おばあちゃんの　ほんに　くろい　きしの　ことが;"
        "かいてないか　したで　しらべてくるね！！",
        "ユイナ「（……ロッドは　ある。;ふういんが　やぶれた　けはいも。）;"
        "ユイナ「（ねて　いる　ばあいじゃ　ない。）"});
  walk_slot(WAKE_UP, {DIR_LEFT, DIR_LEFT, DIR_DOWN, DIR_LEFT, DIR_LEFT, DIR_LEFT, DIR_LEFT, DIR_LEFT, DIR_LEFT,
                      DIR_UP, DIR_UP, DIR_UP, DIR_UP, DIR_UP, DIR_UP, DIR_UP, DIR_UP, DIR_UP, DIR_UP, DIR_UP,
                      DIR_UP});
  set_flag(FLAG_WOKE_UP);
  end_event();
}

void lisette_joins() {
  set_event_music(MUSIC_JOINING, 0);
  EventSlot& s = event_table[LISETTE];
  s.saved_dir = s.dir;
  face_party(LISETTE);
  tell({"リゼット「ユイナ、　せんせいから　ぜんぶ　きいたよ。;"
        "リゼット「ふういんを　なおす　たびに　でるんでしょ？",
        "ユイナ「ええ。　さがしものは　ふたつ。;"
        "ユイナ「ふういんを　やぶった　だれか。;それと　わたしの　きおく。",
        "リゼット「ねえねえ　ユイナ！！　わたしも　つれていって！;"
        "リゼット「ほんに　ぜんぶ　かいてあるの。　たぶん。;"
        "リゼット「まほうと　ほんの　ことなら　まかせて！！",
        "ユイナ「……こわいなら　うしろに　いて。;まえは　わたしが　やる。",
        "リゼット「こわく　ないもん！　……ちょっとしか。",
        "リゼット　が　なかまになった！！"});
  recruit(ENTRY_LISETTE, 1, LISETTE_RIGHT, LISETTE_LEFT, LISETTE_BODY, LISETTE_ARM);
  set_flag(FLAG_LISETTE_JOINED);
  play_map_music(MAP_HOUSE);
  s.dir = s.saved_dir;
  end_event();
}

void talk_to_lisette() {
  if (!flag(FLAG_TALKED_TO_LISETTE)) {
    say({"リゼット「ユイナ！　もう　おきて　だいじょうぶ？;"
         "リゼット「ほんには　ぞくせいと　ふういんの　ことが;"
         "かいてあったけど　くろい　きしの　ことは　なかった……",
         "リゼット「むらの　せんせいなら　なにか　しってるかも。;"
         "リゼット「きょうは　たびの　まじょも　くるって！;"
         "リゼット「むらは　いえを　でて　みなみへ　すぐだよ。"});
    set_flag(FLAG_TALKED_TO_LISETTE);
  } else if (flag(FLAG_TEACHER_THANKS)) {
    lisette_joins();
  } else if (flag(FLAG_CHILD_FOUND)) {
    say({"リゼット「ミナちゃん　ぶじだったの！？　よかったあ！！;"
         "リゼット「せんせいにも　はやく　しらせて　あげて！"});
  } else if (flag(FLAG_CHILD_MISSING)) {
    say({"リゼット「こどもが　きたの　どうくつに！？;"
         "リゼット「どうくつは　この　いえの　きた。;みちなりに　いけば　つくよ。;"
         "リゼット「くすりは　もった？　きを　つけてね！"});
  } else {
    say({"リゼット「むらは　げんかんを　でて　みなみへ　まっすぐ！;"
         "リゼット「まどうぐやの　まじょって　どんな　ひと？;こんど　おしえてね！"});
  }
}

void bookshelf() {
  read_out({"おばあちゃんの　ほんが　ぎっしり　ならんでいる。;"
            "『ここのつの　ぞくせいと　ふういんの　うた』",
            "『ひ、ち、かぜ、みず、せい、やみ、どく、ねん、ふし。;"
            "ノヴァレスの　ちは　ここのつの　ちからの　うえに　ある』",
            "『ここのつの　ほこらは　ひとつの　うたを　うたっていた。;"
            "その　うたが　ふういん。　いきた　ものの　ちと　あのよと;"
            "まかいを　わける　かべで　ある』",
            "『ここのつを　むすぶのは　なまえの　ない　ひかり』;"
            "……その　さきの　ページは　やぶりとられている。",
            "『ひとは　みな　ひとつの　ぞくせいを　もって　うまれる』;"
            "すみに　リゼットの　メモ。「わたしは　どれ　かな？」"});
}

void bed() {
  tell({"ふかふかの　ベッドだ。　すこし　やすもう。"});
  flash();
  wait_frames(1);
  flash();
  wait_frames(1);
  full_recovery(0);
  read_out({"ＨＰ　ＭＰ　ステータス　かいふく！"});
}

// The jars are switches: turned in the order 1, 2, 3 they give the prize
// once; any other order starts the count again. A jar's timer marks it as
// turned during this visit.
void jar(int32_t slot) {
  const bool in_order = (slot == JAR_1) || (slot == JAR_2 && event_table[JAR_1].timer == 1) ||
                        (slot == JAR_3 && event_table[JAR_1].timer == 1 && event_table[JAR_2].timer == 1);
  if (!in_order) event_table[JAR_1].timer = event_table[JAR_2].timer = event_table[JAR_3].timer = 0;
  else event_table[slot].timer = 1;
  tell({"くすりの　つぼが　ならんでいる。;ふたを　まわすと　……かちり。"});
  if (slot == JAR_3 && in_order && !flag(FLAG_SPELLS_LEARNED)) {
    play_se(SE_TREASURE);
    tell({"ジェノサイドほう　を　てにいれた"});
    add_item(ITEM_GENOCIDE_CANNON, 1);
    teach_grandmothers_spells();
  }
  end_event();
}

// The portal glows where grandmother's mirror stood; her note.
void portal_scene() {
  if (!flag(FLAG_SPELLS_LEARNED))
    tell({"けんきゅうべやが　むらさきに;ひかっている……",
          "リゼット「おばあちゃんの　かがみが;あった　ところ！;かがみが　……とびらに　なってる！！"});
  tell({"かがみの　わくに　ふるい　メモが;はさまっている。",
        "『わたし　ミレイユは　いしのまの;むすびめを　いっしょう　みはって;きました』",
        "『むすめの　ころ、　いちど　だけ;さけめを　こえて　よるの　がわへ;いきました』",
        "『さいごの　ページの　のこり　はんぶんは;よるの　がわの　ふたりの;おちびさんに　あずけて　あります』",
        "リゼット「おばあちゃんが……　まかいに！？;ほんに　なかったよ　そんなの！！",
        "ユイナ「ほんは　うそを　つかない。;……たまに　かきわすれるだけ、　でしょ？",
        "リゼット「……うん。　いこう　ユイナ。;のこりの　はんぶん、　さがしに！"});
  set_flag(FLAG_PORTAL_SEEN);
}

// Lisette reads the diary by lamplight: her fear of her element, and the
// depths door's counter-word.
void diary_scene() {
  tell({"リゼット「ユイナ、　みて。;おばあちゃんの　にっき。;つくえの　ひきだしの　おくに　あったの。",
        "ランプの　あかりで;リゼットが　ページを　めくる……",
        "『よるの　がわの　ふかい　とびらは;わたしが　とざした。;あいことばを　ここに　のこす』",
        "リゼット「……ねえ　ユイナ。;わたしの　ぞくせい、　やみ　でしょ。;ずっと　こわかったの。;まかいの　ちから　みたいで。",
        "ユイナ「よるが　あるから　ほしが　みえる。;やみは　わるもの　じゃない。",
        "リゼット「……おばあちゃんも　おなじこと;かいてる。　『よるを　こわがらないで』って。",
        "リゼット「あいことば、　おぼえた！;ふかい　とびらの　まえで;となえるね！！"});
  set_flag(FLAG_DIARY_READ);
}

bool portal_scene_due() { return flag(FLAG_MOON_PATH) && !flag(FLAG_PORTAL_SEEN); }
bool diary_scene_due() { return flag(FLAG_ZAIRA_DUEL) && !flag(FLAG_DIARY_READ); }

}  // namespace

void script_map_3() {
  if (!on_map(3)) return;

  if (scene(WAKE_UP, M3_COMPANION, flag(FLAG_WOKE_UP) ? SPRITE_NONE : SPRITE_LISETTE, !flag(FLAG_WOKE_UP)))
    wake_up_scene();
  if (person(LISETTE, M3_COMPANION_HOME, SPRITE_LISETTE,
             flag(FLAG_WOKE_UP) && !flag(FLAG_LISETTE_JOINED) ? STANDS : GONE))
    talk_to_lisette();
  if (thing(BOOKSHELF, M3_BOOKSHELF)) bookshelf();
  if (thing(JAR_1, M3_SWITCH1)) jar(JAR_1);
  if (thing(JAR_2, M3_SWITCH2)) jar(JAR_2);
  if (thing(JAR_3, M3_SWITCH3)) jar(JAR_3);
  if (thing(BED, M3_BED)) bed();
  if (step_tile(DOOR_GUARD, M3_GUARD, !flag(FLAG_TALKED_TO_LISETTE))) {
    tell({"ユイナ「（まだ　からだが　おもい……;リゼットに　ひとこと　いってから　でよう。）"});
    move_party(1, DIR_UP);
    end_event();
  }

  // The study's door is a plain doorway until the moon-path is open.
  if (flag(FLAG_MOON_PATH) && step_tile(STUDY_SCENE, M3_STUDY_DOOR, portal_scene_due() || diary_scene_due())) {
    if (portal_scene_due()) portal_scene();
    if (diary_scene_due()) diary_scene();
    end_event();
  }

  warp_tile(STAIRS_DOWN, M3_STAIRS_DOWN, MAP_HOUSE, M3_STAIRS_UP, FX_CLOSE, FX_OPEN);
  warp_tile(STAIRS_UP, M3_STAIRS_UP, MAP_HOUSE, M3_STAIRS_DOWN, FX_CLOSE, FX_OPEN);
  warp_tile(FRONT_DOOR, M3_DOOR, MAP_WORLD, M1_HOUSE_ARRIVAL, FX_CLOSE, FX_JOIN);
  chest_event(CHEST_1, M3_CHEST1.x, M3_CHEST1.y, ITEM_RED_SOMA, CHEST_HOUSE_1, CELL_CHEST_CLOSED, CELL_CHEST_OPEN,
              "あかのソーマ　を　てにいれた");
  chest_event(CHEST_2, M3_CHEST2.x, M3_CHEST2.y, ITEM_ROSARY, CHEST_HOUSE_2, CELL_CHEST_CLOSED, CELL_CHEST_OPEN,
              "ロザリー　を　てにいれた");
  chest_event(CHEST_3, M3_CHEST3.x, M3_CHEST3.y, ITEM_SPELLBOOK, CHEST_HOUSE_3, CELL_CHEST_CLOSED, CELL_CHEST_OPEN,
              "まどうしょ　を　てにいれた");
  if (flag(FLAG_MOON_PATH) && !flag(FLAG_SPELLS_LEARNED))
    warp_event(PORTAL, M3_PORTAL.x, M3_PORTAL.y, CELL_PORTAL, MAP_DEMON_WORLD, M29_LANDING.x, M29_LANDING.y,
               FX_CLOSE, FX_OPEN, 1, ";　　　　　　　　　　　　　まかい");
  else
    event_table[PORTAL].active = 0;
}
