// The sword temple on its island of cliffs, reached only by the flying ship.
// Its great door answers only a priestess's prayer: with Seira among them
// (68) it opens (70). In the gate of the sword chamber the behemoth guards
// the blade (troop 1007, 71). The sword will not come for one hand: Amane,
// Karin and Setsuna fail alone, and it slides free when all six pull while
// Seira prays (72, item 97). Later, with the wind oracle's dawn sword (83),
// the wandering swordsman who waits by the altar blesses the two blades:
// the key of the death-door (84). A side chest in the pilgrims' dead end and
// a holy spring reward the two wings.
#include "events/scripts.h"

namespace {

// Slots.
constexpr int32_t SANCTUM_DOOR = 1, BEHEMOTH = 2, SWORD_ALTAR = 3, SWORDSMAN = 4, SPRING = 5, CHEST = 6;
constexpr int32_t EXIT_1 = 31, EXIT_2 = 32;

constexpr int32_t MAP_WORLD = 1, MAP_SWORD_TEMPLE = 22;

// The guardian, the sword and the chest.
constexpr int32_t TROOP_BEHEMOTH = 1007, BG_BEHEMOTH = 12, BATTLE_WON = 1;
constexpr int32_t MUSIC_REVELATION = 28;
constexpr int32_t ITEM_EXCALIBUR = 97;
constexpr int32_t ITEM_ANGEL_FEATHER = 510;  // the pilgrim's chest: てんしのはね

// Flags set elsewhere that the temple hears of.

// ---- The great door (70) -------------------------------------------------

void the_door_answers() {
  tell({"おおきな　とびらに　ふるい　いのりの;もじが　きざまれている。",
        "セイラ「……この　もじ、　しんでんの　いのりと;おなじ　です。　わたしに　まかせて。",
        "セイラ「せいなる　ひかりよ、;ここのつの　こえの　なにおいて;みちを　ひらきたまえ。"});
  play_se(SE_CONFIRM_SOUND);
  flash();
  wait_frames(3);
  flash();
  set_flag(FLAG_SANCTUM_OPENED);
  place_slot(SANCTUM_DOOR, M22_SANCTUM_DOOR.x, M22_SANCTUM_DOOR.y);
  configure_slot(SANCTUM_DOOR, SPRITE_NONE, TRIGGER_NONE, DIR_DOWN, 1, 1, 1);
  tell({"とびらが　しずかに　ひらいた……",
        "アマネ「いのりに　こたえる　とびらか。;セイラどの、　かたじけない。",
        "セイラ「つとめ　ですから。;……ええ、　つとめ　です。"});
  end_event();
}

void sanctum_door() {
  place_slot(SANCTUM_DOOR, M22_SANCTUM_DOOR.x, M22_SANCTUM_DOOR.y);
  const bool open = flag(FLAG_SANCTUM_OPENED);
  configure_slot(SANCTUM_DOOR, open ? SPRITE_NONE : CELL_DOOR, open ? TRIGGER_NONE : TRIGGER_TALK, DIR_DOWN, 1,
                 open ? 1 : 0, 1);
  if (current_event != SANCTUM_DOOR || open) return;
  if (flag(FLAG_SEIRA_JOINED))
    the_door_answers();
  else
    read_out({"とびらは　びくとも　しない。;ふるい　いのりの　もじが　きざまれている……"});
}

// ---- The behemoth (71) -----------------------------------------------------

void the_behemoth() {
  party_faces(BEHEMOTH);
  tell({"ぐるるる……　つるぎの　まの　もんに;おおきな　けものが　うずくまっている。",
        "アマネ「つるぎの　まえに　けものか。;みな　いくぞ！！",
        "カリン「おっきいね！！;……あれ　たべられるかな。"});
  if (start_battle(TROOP_BEHEMOTH, BG_BEHEMOTH, MUSIC_BOSS, 1, 1) != BATTLE_WON) {
    end_event();
    return;
  }
  set_flag(FLAG_BEHEMOTH_BEATEN);
  configure_slot(BEHEMOTH, SPRITE_NONE, TRIGGER_NONE, DIR_DOWN, 1, 1, 1);
  tell({"ベヒーモスは　おおきく　ほえると;ひかりの　なかへ　きえていった……",
        "セイラ「つるぎを　まもる　ものでした。;……ながい　おつとめ、　おつかれさま。"});
  end_event();
}

// ---- The sword (72) --------------------------------------------------------

void the_sword_is_drawn() {
  tell({"しろい　だいざに　ひとふりの　つるぎが;ふかく　ささっている。",
        "アマネ「わたしが　ぬこう。;……ぬっ……！！　……うごかぬ。",
        "カリン「かして！　……ふんっ！！;……だめ！　おなか　すいてる　せいかな！",
        "セツナ「しつれい。　……てこの　りで。;……だめ　ですね。　ひゃくにんりきでも;たりない　けいさん　です。",
        "ミズハ「ひとりずつ　じゃ　だめなんだよ！;みんなで　いっしょに　ひっぱろう！！",
        "セイラ「では　わたしは　いのります。;みなさん、　こころを　ひとつに。"});
  set_event_music(MUSIC_REVELATION, 0);
  tell({"ホムラ「せーの　だ！！",
        "ミズハ「いくよ！　さん！　に！　いち！！"});
  flash();
  wait_frames(3);
  flash();
  wait_frames(3);
  flash();
  play_se(SE_TREASURE);
  tell({"つるぎが　しずかに　だいざから;すべりでた……！！",
        "エクスカリバー　を　てにいれた"});
  add_item(ITEM_EXCALIBUR, 1);
  set_flag(FLAG_SWORD_DRAWN);
  tell({"シオン「うそを　きる　やいば、;みこの　いのりと　ともに……;ゆめの　さとの　こだまの　いうとおりね。",
        "アマネ「これで　ユイナたちの　ゆめを　きれる。;まぼろしの　さとへ　もどるぞ！！"});
  play_map_music(MAP_SWORD_TEMPLE);
  end_event();
}

void sword_altar() {
  if (!thing(SWORD_ALTAR, M22_SWORD_ALTAR)) return;
  if (flag(FLAG_BEHEMOTH_BEATEN) && !flag(FLAG_SWORD_DRAWN))
    the_sword_is_drawn();
  else if (flag(FLAG_SWORD_DRAWN))
    read_out({"からの　だいざ。;つるぎの　あとが　ほのかに　ひかっている。"});
  else
    read_out({"しろい　だいざに　ひとふりの　つるぎが;ふかく　ささっている。"});
}

// ---- The wandering swordsman (84) ---------------------------------------------

void the_blessing() {
  face_party(SWORDSMAN);
  tell({"けんかく「……ほう。　あかつきのけんも;てに　いれたか。",
        "けんかく「わしは　この　しんでんの　もりびと。;ながく　つるぎの　ぬしを　まっておった。",
        "ユイナ「ちの　そこの　しんでん。;しのおうの　とびらの　ことを　しりたい。",
        "けんかく「うそを　きる　つるぎと;よあけの　つるぎ。;ふたふりに　いのりを　こめれば……"});
  flash();
  wait_frames(3);
  flash();
  tell({"ふたふりの　つるぎが　しろく　ひかった！",
        "けんかく「それが　しの　とびらの　かぎ。;ちていの　しんでんの　そうじょうに;みせると　いい。",
        "リゼット「ちていの　しんでん……;ちていのまちの　したの　ほう　だね！"});
  set_flag(FLAG_SWORDS_BLESSED);
  end_event();
}

const Line SWORDSMAN_LINES[] = {
    {0, "けんかく「みごと。　ひとりでは　ぬけぬ　つるぎを;みなで　ぬいたか。;……ぬしを　まつ　かいが　あった。"},
    {FLAG_MIRAGE_WAKE, "けんかく「めざめたか、　おはらいの　むすめ。;つるぎは　ゆめを　きった。;つぎは　なにを　きる？"},
    {FLAG_KANATA_COUNSEL, "けんかく「かぜの　ほこらは　にしの　はて。;そらの　ふねで　しか　いけぬ　いわばだ。"},
    {FLAG_SWORDS_BLESSED, "けんかく「しの　とびらは　ちていの　しんでんの;いちばん　した。　まよった　たましいを;かえして　やれ。"},
};

void swordsman() {
  if (!person(SWORDSMAN, M22_SWORDSMAN, SPRITE_SWORDSMAN, flag(FLAG_SWORD_DRAWN) ? STANDS : GONE)) return;
  if (flag(FLAG_DAWN_SWORD) && !flag(FLAG_SWORDS_BLESSED))
    the_blessing();
  else
    say({latest(SWORDSMAN_LINES)});
}

// ---- The wings -----------------------------------------------------------------

void wings() {
  if (thing(SPRING, M22_SPRING)) {
    tell({"せいなる　わきみずだ。　てを　ひたすと;つかれが　とけて　いく……"});
    full_recovery(0);
    read_out({"ＨＰ　ＭＰ　ステータス　かいふく！"});
  }
  chest_event(CHEST, M22_CHEST.x, M22_CHEST.y, ITEM_ANGEL_FEATHER, CHEST_SWORD_TEMPLE, CELL_CHEST_CLOSED,
              CELL_CHEST_OPEN, "てんしのはね　を　てにいれた");
}

}  // namespace

void script_map_22() {
  if (!on_map(MAP_SWORD_TEMPLE)) return;
  // While ユイナ sleeps in the mirage (66 to 78) the six keep the story's
  // party here too.
  keep_story_party(SLOT_KEEP_STORY_PARTY);

  sanctum_door();
  const bool guarding = flag(FLAG_SANCTUM_OPENED) && !flag(FLAG_BEHEMOTH_BEATEN);
  if (person(BEHEMOTH, M22_BEHEMOTH, SPRITE_BEHEMOTH, guarding ? STANDS : GONE)) the_behemoth();
  if (!on_map(MAP_SWORD_TEMPLE)) return;
  sword_altar();
  swordsman();
  wings();

  warp_tile(EXIT_1, M22_EXIT1, MAP_WORLD, M1_EXCALIBUR_SHRINE_ARRIVAL, FX_CLOSE, FX_JOIN);
  warp_tile(EXIT_2, M22_EXIT2, MAP_WORLD, M1_EXCALIBUR_SHRINE_ARRIVAL, FX_CLOSE, FX_JOIN);
}
