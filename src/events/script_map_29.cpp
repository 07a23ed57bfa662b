// The night side: the landing hollow where the portal of the study (or the
// black whirlpool) lets out, with the rift back home; the black wind on the
// neck below it until ヒナギ's bell (94); the village of the night folk,
// poor and kind, round their last dying light, who share their last soup
// once ザイラ is beaten (95); ザイラ's hall and her old knight; and the
// depths door, sealed by a human witch, that opens to Lisette's counter-word
// once she has read grandmother's diary (100).
#include "events/scripts.h"

namespace {

// Slots.
constexpr int32_t ZAIRA = 1, VETERAN = 2, WATCHMAN = 3, ELDER = 4, SOUP_WOMAN = 5, LIGHT_KEEPER = 6;
// Slot numbers index event_table (see DEPTHS_DOOR below), so each constant here needs its own
// number; two people given the same number would share one table entry.
constexpr int32_t CHILD = 7, GIRL = 8, FATHER = 9;
constexpr int32_t MOTHER = 10, WEAVER = 11, LAMPLIGHTER = 12, WIDOW = 13, SICK_MAN = 14, BOY = 15,
                  STOREKEEPER = 16;
constexpr int32_t BLACK_WIND = 20, DEPTHS_DOOR = 21;
constexpr int32_t RIFT = 31;
// Hut i uses slot FIRST_DOOR_IN + i to go in and FIRST_DOOR_OUT + i to come out. With HUTS = 7
// these are 35 to 41 and 45 to 51, which overlap neither each other nor RIFT's 31.
constexpr int32_t FIRST_DOOR_IN = 35, FIRST_DOOR_OUT = 45;
// HUTS sets the size of the three point arrays in script_map_29 and the count of its loop. Adding
// a hut means adding a point to each array.
constexpr int32_t HUTS = 7;

// MAP_NIGHT_SIDE is used both for the on_map check and as the target of the hut warps, because the
// hut interiors lie on this same map.
constexpr int32_t MAP_HOUSE = 3, MAP_NIGHT_SIDE = 29, MAP_DEPTHS = 39;
// Any result from start_battle other than BATTLE_WON counts as a loss.
constexpr int32_t TROOP_ZAIRA = 1006, BG_OTHER_SIDE = 15, BATTLE_WON = 1;
constexpr int32_t CELL_IRON_DOOR = 6019;

// How far the story has come, as the night folk see it.
enum Stage { BLACK_WIND_BLOWS, ZAIRA_WAITS, SOUP_SHARED, DOOR_OPENS };
// The flags are checked from the latest story step to the earliest, so the furthest one set
// decides the stage. For example, with FLAG_ZAIRA_DUEL and FLAG_DIARY_READ both set, the answer is
// DOOR_OPENS. Callers compare stages with <, so the enum order must follow the story.
Stage stage() {
  if (flag(FLAG_DIARY_READ)) return DOOR_OPENS;
  if (flag(FLAG_ZAIRA_DUEL)) return SOUP_SHARED;
  if (flag(FLAG_SILVER_BELL)) return ZAIRA_WAITS;
  return BLACK_WIND_BLOWS;
}

// ---- ザイラ and her knight ---------------------------------------------------

void zaira() {
  face_party(ZAIRA);
  tell({"ザイラ「……ひかりの　がわの　ものか。;くろい　かぜを　こえて　くるとはな。",
        "ザイラ「わが　たみに　ひかりを。;そのためなら　おにでいい。",
        "ユイナ「おにの　かおには　みえない。;……でも　とめる。",
        "リゼット「ほかの　やりかたが　ある　はず！;いっしょに　さがそうよ！！",
        "ザイラ「ことばは　つるぎで　きこう。;かまえよ！！"});
  if (start_battle(TROOP_ZAIRA, BG_OTHER_SIDE, MUSIC_BOSS, 1, 1) != BATTLE_WON) {
    end_event();
    return;
  }
  tell({"ザイラ「……みごとだ。;たおれた　ものを　きらぬか。;わたしの　おきてを　おまえたちも。",
        "ザイラ「たみの　ひだねは　ふかい　とびらの　おく。;むかし　にんげんの　まじょが;とざした　とびらだ。;わたしの　つるぎでも　ひらかぬ。",
        "リゼット「にんげんの　まじょ……？;まさか……",
        "ザイラ「これを　もっていけ。;おちた　ほしの　かけらだ。;わたしには　もう　ひつようない。",
        "ほしの　かけら　を　うけとった",
        "ザイラ「わたしは　ひの　やまへ　いく。;かざんの　ひなら　たみを;あたためられるかも　しれぬ。",
        "ザイラは　くろい　マントを　ひるがえし;やみの　なかへ　さって　いった……"});
  // This flag removes ザイラ from the hall and moves stage() to SOUP_SHARED. It also makes
  // diary_scene_due() in script_map_3 true until the diary is read.
  set_flag(FLAG_ZAIRA_DUEL);
  end_event();
}

void veteran() {
  // The switch names all four Stage values, so no default is needed.
  switch (stage()) {
    case BLACK_WIND_BLOWS:
    case ZAIRA_WAITS:
      say({"ろうきし「ザイラさまの　おきては　ひとつ。;たおれた　ものを　きるな。",
           "ろうきし「いしのまで　たおれた　むすめも;いきて　おろう？　……それが　おきてだ。;ザイラさまは　おくの　ひろまに　おられる。"});
      break;
    case SOUP_SHARED:
      say({"ろうきし「ザイラさまを　たおし、;そして　きらなかったか。;……ふるい　きしとして　れいを　いう。"});
      break;
    case DOOR_OPENS:
      say({"ろうきし「ふかい　とびらを　ひらくのか。;ひだねの　もりは　ふたごだ。;こどもだと　あなどるなよ。"});
      break;
  }
}

// ---- The landing hollow and the black wind --------------------------------

void watchman() {
  // Here the default branch covers both SOUP_SHARED and DOOR_OPENS.
  switch (stage()) {
    case BLACK_WIND_BLOWS:
      say({"みはり「……ひかりの　がわの　ひとか。;したの　せまい　みちは　くろい　かぜが;ふきあれて　いる。",
           "みはり「あの　かぜに　うたれると;ふこうを　しょいこむ。;わざわいを　あつめる　かみさまでも;いなければ　とおれんよ。"});
      break;
    case ZAIRA_WAITS:
      say({"みはり「かぜが　わかれた！？;……ぎんの　すずの　おと。;だれかが　わざわいを　ひきうけたんだな。"});
      break;
    default:
      say({"みはり「さけめの　むこうは　ひかりの　がわ。;いつか　わしらも　ひを　みに;いけるかのう。"});
      break;
  }
}

// This runs only while FLAG_SILVER_BELL is unset, because that flag gates the step tile in
// script_map_29.
void black_wind() {
  tell({"くろい　かぜが　ふきあれて;すすめない！！",
        "ユイナ「……ただの　かぜじゃ　ない。;ふこうが　かたちに　なってる。"});
  // Moving the party one tile up takes it off the wind tile. Without this the party would stay on
  // the tile after the event ends.
  move_party(1, DIR_UP);
  end_event();
}

// ---- The village round the dying light --------------------------------------

void elder() {
  switch (stage()) {
    case BLACK_WIND_BLOWS:
    case ZAIRA_WAITS:
      say({"ちょうろう「ようこそ、　ひかりの　がわの　かた。;なにも　ないが　ひに　あたって　いきなされ。",
           "ちょうろう「ひろばの　ひが　わしらの;さいごの　あかり。　よるの　がわでは;たいようは　のぼらんのじゃ。",
           "ちょうろう「ザイラさまは　ひかりを　もとめて;きしを　ひきいて　いかれた。;……わしらの　ために。"});
      break;
    case SOUP_SHARED:
      say({"ちょうろう「ザイラさまは　ひの　やまへ。;あの　かたを　とめて　くれて;ありがとう。　……ほんとうにな。",
           "ちょうろう「スープを　のんで　いきなされ。;さいごの　ひとなべ　じゃが;わけて　のむ　ほうが　うまい。"});
      break;
    case DOOR_OPENS:
      say({"ちょうろう「ふかい　とびらの　おくに;ふたごと　ちいさな　たいようが;おると　いう。　……きを　つけて。"});
      break;
  }
}

void soup_woman() {
  // Because of the enum order, both BLACK_WIND_BLOWS and ZAIRA_WAITS get the empty-pot lines.
  if (stage() < SOUP_SHARED) {
    say({"おんな「なべの　スープは　きのねっこと;しおだけ。　……もう　そこが　みえるわ。",
         "おんな「ひかりの　がわの　ひとに　だせる;ものが　なくて　ごめんなさいね。"});
    return;
  }
  face_party(SOUP_WOMAN);
  tell({"おんな「さあ、　さいごの　ひとなべ。;みんなで　わけましょう。;あなたたちの　ぶんも　あるわ。",
        "うすい　スープは　ふしぎと　あたたかい……"});
  flash();
  // Nothing marks the soup as used, so every later talk heals the party again, the same way the
  // sky mountain's spring does.
  full_recovery(0);
  read_out({"ＨＰ　ＭＰ　ステータス　かいふく！"});
}

void light_keeper() {
  switch (stage()) {
    case BLACK_WIND_BLOWS:
    case ZAIRA_WAITS:
      say({"ひもり「この　ひを　もる　のが　わたしの;しごと。　まいにち　すこしずつ;ちいさく　なって　いく。",
           "ひもり「ひが　きえたら　よるの　がわは;こおって　しまう。　……それまでに;なにか　みつかれば　いいけれど。"});
      break;
    default:
      say({"ひもり「ふかい　とびらの　おくの;ひだねは　この　ひの　おやだと;いいつたえに　ある。",
           "ひもり「ひが　ゆれた。;……あなたたちが　きてから;すこしだけ　あかるい　きがする。"});
      break;
  }
}

void child() {
  if (stage() < SOUP_SHARED)
    say({"こども「ひかりの　がわって　そらに;おおきな　ひが　あるって　ほんと？;……いいなあ。"});
  else
    say({"こども「スープ　はんぶん　あげる！;……ほんとは　ぜんぶ　あげたいけど;おなか　なっちゃう。"});
}

void girl() {
  if (stage() < SOUP_SHARED)
    say({"おんなのこ「はなって　しってる？;ひかりで　さく　きれいな　もの。;みたこと　ないの。"});
  else
    say({"リゼット「こんど　はなの　え　かいて;もって　くるね！！",
         "おんなのこ「ほんと！？;やくそく　だよ！！"});
}

void father() {
  if (stage() < SOUP_SHARED)
    say({"おとこ「つちを　ほると　たまに;あたたかい　いしが　でる。;こどもの　ねどこに　いれて　やるんだ。"});
  else
    say({"おとこ「ザイラさまが　いなくても;わしらは　ほりつづける。;あたたかい　いしが　ある　かぎりな。"});
}

// ---- Inside the huts --------------------------------------------------------

void mother() {
  if (stage() < SOUP_SHARED)
    say({"ははおや「あかんぼうが　さむがって　なくの。;ひろばの　ひに　ちかい　いえに;すみたいけど……　みんな　おなじね。"});
  else
    say({"ははおや「スープの　おかげで　あかんぼうが;よく　ねむってるの。;……しっ、　しずかにね。"});
}

void weaver() {
  if (stage() < SOUP_SHARED)
    say({"おばあさん「かげの　いとで　ぬのを　おるのさ。;ひかりが　ないと　いろは　くろ　ばかり。",
         "おばあさん「むかし　ひかりの　がわの　むすめが;ここへ　きた　ことが　あったよ。;めがねの　かわいい　まほうつかい　でね。"});
  else
    say({"おばあさん「その　めがね……;あの　まほうつかいの　むすめに;そっくりだよ。　まごかい？",
         "リゼット「……おばあちゃん、;ここにも　きてたんだ。"});
}

void lamplighter() {
  // Unlike the other villagers, the lamplighter switches lines only at DOOR_OPENS, once the diary
  // has been read, not at SOUP_SHARED.
  if (stage() < DOOR_OPENS)
    say({"あかりもり「ランプの　あぶらも　もう　ない。;いまは　ひろばの　ひから;ひを　わけて　もらう　だけだ。"});
  else
    say({"あかりもり「ふかい　とびらが　ひらく！？;……まじょの　ふういんが　とけるのを;わしが　いきて　いる　うちに　みるとは。"});
}

void widow() {
  if (stage() < SOUP_SHARED)
    say({"おんな「おっとは　ザイラさまの　きしでした。;ひかりの　がわで　たおれたと;ききました。　……きられずに。",
         "おんな「ザイラさまの　おきてを　しんじて;まって　いるんです。"});
  else
    say({"おんな「たおれた　ものを　きらない　ひとたち。;……おっとも　どこかで　いきて　いると;いまは　しんじられます。"});
}

void sick_man() {
  if (stage() < SOUP_SHARED)
    say({"ろうじん「ごほっ……　ひに　あたれば;すこしは　らくに　なるんだがのう。;ひろばは　もう　ひとで　いっぱいじゃ。"});
  else
    say({"ろうじん「スープを　もらったよ。;からだの　しんから　あたたまった。;……ひさしぶりに　ゆめを　みそうじゃ。"});
}

void boy() {
  if (stage() < SOUP_SHARED)
    say({"おとこのこ「おおきく　なったら　ザイラさまの;きしに　なって　たいようを;とって　くるんだ！"});
  else
    say({"おとこのこ「ザイラさまに　かったの！？;……じゃあ　ぼく、　あなたたちの;きしに　なる！"});
}

void storekeeper() {
  if (stage() < SOUP_SHARED)
    say({"くらばん「くらの　なかみを　かぞえるのが;しごとだが……;かぞえる　ものが　もう　ない。"});
  else
    say({"くらばん「さいごの　なべに　ぜんぶ　いれた。;……からっぽの　くらも　わるくない。;みんなの　はらに　はいったんだ。"});
}

// Every villager is placed on each run. A handler runs only when its person() call returns true.
// The order of the calls does not change which handler runs.
void people() {
  if (person(VETERAN, M29_VETERAN, SPRITE_NIGHT_VETERAN, STANDS)) veteran();
  if (person(WATCHMAN, M29_WATCHMAN, SPRITE_NIGHT_FOLK, STANDS)) watchman();
  if (person(ELDER, M29_ELDER, SPRITE_NIGHT_FOLK, STANDS)) elder();
  if (person(SOUP_WOMAN, M29_SOUP_WOMAN, SPRITE_NIGHT_FOLK, STANDS)) soup_woman();
  if (person(LIGHT_KEEPER, M29_LIGHT_KEEPER, SPRITE_NIGHT_FOLK, STANDS)) light_keeper();
  if (person(CHILD, M29_CHILD, SPRITE_BOY, WANDERS)) child();
  if (person(GIRL, M29_GIRL, SPRITE_CHILD_GIRL, WANDERS)) girl();
  if (person(FATHER, M29_FATHER, SPRITE_NIGHT_FOLK, WANDERS)) father();
  if (person(MOTHER, M29_MOTHER, SPRITE_NIGHT_FOLK, STANDS)) mother();
  if (person(WEAVER, M29_WEAVER, SPRITE_OLD_WOMAN, STANDS)) weaver();
  if (person(LAMPLIGHTER, M29_LAMPLIGHTER, SPRITE_NIGHT_FOLK, STANDS)) lamplighter();
  if (person(WIDOW, M29_WIDOW, SPRITE_NIGHT_FOLK, STANDS)) widow();
  if (person(SICK_MAN, M29_SICK_MAN, SPRITE_OLD_MAN, STANDS)) sick_man();
  if (person(BOY, M29_BOY, SPRITE_BOY, STANDS)) boy();
  if (person(STOREKEEPER, M29_STOREKEEPER, SPRITE_NIGHT_FOLK, STANDS)) storekeeper();
}

// ---- The depths door --------------------------------------------------------

// Sealed by grandmother long ago; walked into, it answers only to the
// counter-word of her diary, which Lisette speaks each time.
void depths_door() {
  // Until the diary is read the door only shows its seal. Lisette's remark that she recognises the
  // pattern is added once ザイラ is beaten.
  if (!flag(FLAG_DIARY_READ)) {
    tell({"ふるい　まほうで　とざされている"});
    if (flag(FLAG_ZAIRA_DUEL))
      tell({"リゼット「この　もよう……　どこかで;みた　ような。　おばあちゃんの;ほんの　ふういんと　おなじ……？"});
    end_event();
    return;
  }
  tell({"リゼット「おばあちゃん、　かりるね。",
        "リゼット「……よるよ、　ほしを　かくすな！！"});
  play_se(SE_BATTLE_BEAT);
  flash();
  // Clearing the slot's sprite shows the door as open before the warp.
  event_table[DEPTHS_DOOR].sprite = SPRITE_NONE;
  tell({"ふういんの　もようが　ほどけて;とびらが　しずかに　ひらいた……"});
  // No flag records that the door opened. Every touch after the diary replays the counter-word and
  // the warp.
  warp(MAP_DEPTHS, M39_ARRIVAL.x, M39_ARRIVAL.y, FX_CLOSE, FX_OPEN);
  end_event();
}

}  // namespace

// All placement and configuration below runs on every call while on this map. The handlers run
// only for the slot that is the current event.
void script_map_29() {
  if (!on_map(MAP_NIGHT_SIDE)) return;

  // ザイラ stands until FLAG_ZAIRA_DUEL is set, which only happens after a won battle in zaira().
  if (person(ZAIRA, M29_ZAIRA, SPRITE_ZAIRA, flag(FLAG_ZAIRA_DUEL) ? GONE : STANDS)) zaira();
  people();
  // The wind tile stays active only until ヒナギ's bell is received on the sky mountain
  // (FLAG_SILVER_BELL).
  if (step_tile(BLACK_WIND, M29_BLACK_WIND, !flag(FLAG_SILVER_BELL))) black_wind();

  // The depths door: solid, it acts when walked into.
  place_slot(DEPTHS_DOOR, M29_DEPTHS_DOOR.x, M29_DEPTHS_DOOR.y);
  configure_slot(DEPTHS_DOOR, CELL_IRON_DOOR, TRIGGER_TOUCH, 0, 0, 0, 0);  // dir 0: the picture itself
  // The door is set up on every call, but depths_door() runs only when this slot is the event in
  // progress.
  if (current_event == DEPTHS_DOOR) depths_door();

  // The rift back to the study, beside the portal there.
  warp_event(RIFT, M29_RIFT.x, M29_RIFT.y, CELL_PORTAL, MAP_HOUSE, M3_RIFT_ARRIVAL.x, M3_RIFT_ARRIVAL.y, FX_CLOSE,
             FX_OPEN, 0, "");
  // doors, inside and outs are parallel arrays: entry i of each belongs to hut i, so their orders
  // must match.
  const MapPoint doors[HUTS] = {M29_HUT1_DOOR, M29_HUT2_DOOR, M29_HUT3_DOOR, M29_HUT4_DOOR,
                                M29_HUT5_DOOR, M29_HUT6_DOOR, M29_HUT7_DOOR};
  const MapPoint inside[HUTS] = {M29_HUT1_IN, M29_HUT2_IN, M29_HUT3_IN, M29_HUT4_IN,
                                 M29_HUT5_IN, M29_HUT6_IN, M29_HUT7_IN};
  const MapPoint outs[HUTS] = {M29_HUT1_OUT, M29_HUT2_OUT, M29_HUT3_OUT, M29_HUT4_OUT,
                               M29_HUT5_OUT, M29_HUT6_OUT, M29_HUT7_OUT};
  for (int32_t i = 0; i < HUTS; ++i) {
    // Stepping on hut i's door tile warps the party to inside[i] on this same map.
    warp_tile(FIRST_DOOR_IN + i, doors[i], MAP_NIGHT_SIDE, inside[i], FX_CLOSE, FX_OPEN);
    // Leaving from outs[i] lands the party on the tile below the door, not on the door tile
    // itself, which carries the inward warp.
    warp_tile(FIRST_DOOR_OUT + i, outs[i], MAP_NIGHT_SIDE, below(doors[i]), FX_CLOSE, FX_OPEN);
  }
}
