// The monks' haven: the marble hall under the sanctum where the monks live,
// with stalls for weapons, armour and goods, an inn, the abbot before the
// altar and the smith at his cold forge. The stair down to the crypts is
// kept by a monk until the abbot has read the swordsman's blessing (85).
// When the apprentice has opened the forge passage (97) the smith takes the
// star-shard and lights his forge (98); on the party's next visit the
// star-crushing sword is done (99).
#include "events/scripts.h"

namespace {

// Slots.
constexpr int32_t ABBOT = 1, SMITH = 2, STAIR_MONK = 3, MONK_1 = 4, MONK_2 = 5, PILGRIM = 6;
// Each shop keeper slot is followed by its counter slot, and the two are passed together to
// counter() in script_map_36.
constexpr int32_t WEAPON_KEEPER = 7, WEAPON_COUNTER = 8, ARMOUR_KEEPER = 9, ARMOUR_COUNTER = 10;
constexpr int32_t ITEM_KEEPER = 11, ITEM_COUNTER = 12, INNKEEPER = 13, INN_COUNTER = 14, FORGE = 15;
// Warp tiles take slots 31 and up, apart from the people and objects in 1 to 15; FORGE_UP is
// registered only once FLAG_FORGE_PASSAGE_OPEN is set.
constexpr int32_t HALL_STAIR = 31, CRYPT_STAIR = 32, FORGE_UP = 33;

constexpr int32_t MAP_HALL = 35, MAP_HAVEN = 36, MAP_CRYPTS = 37;
// Given once by the smith: FLAG_STAR_SWORD, set right after, routes every later talk to his first
// branch instead.
constexpr int32_t ITEM_STAR_SWORD = 98;

// The goods.
constexpr int32_t WEAPONS[] = {73, 91, 109, 148, 168, 193, 211, 232, 265, 276};
// The counts passed to shop() in script_map_36 (10, 4 and 6) are written by hand and must be kept
// equal to these arrays' lengths when goods change.
constexpr int32_t ARMOUR[] = {409, 441, 458, 480};
constexpr int32_t ITEMS[] = {1, 2, 3, 12, 13, 14};

// Opens the shop with keeper_sprite + 1 and the goods list, then closes the message box and ends
// the event, in that order.
void shop(int32_t keeper_sprite, const int32_t* goods, int32_t count) {
  open_shop(keeper_sprite + 1, goods, count);
  close_message();
  end_event();
}

// The greeting is shown before inn() runs, so it appears on every stay.
void haven_inn() {
  tell({"そうりょ「たびの　おかた、　おやすみ　なさい。;ここは　しずかな　やどです。"});
  inn();
}

// ---- The abbot ----------------------------------------------------------------

void abbot_reads_the_blessing() {
  face_party(ABBOT);
  tell({"いんじゅ「……その　かたなの　ひかり。;つるぎの　しんでんの　けんしの;しゅくふくですな。",
        "いんじゅ「よみましょう。;『しの　とびらよ、　この　ものたちを;とおせ。　かえる　みちの　ために』",
        "いんじゅ「ぼちの　そこに　しの　とびらが;あります。　その　おくに　しのおう。;まよった　たましいを　のみこむ　もの。",
        "シオン「……あの　かたは　もともと;かえりみちの　あんないびと。;わたくし、　よく　ぞんじて　おりますわ。",
        "いんじゅ「ぼちへの　かいだんを　ひらきます。;どうか　たましいたちを;かえして　あげて　ください。"});
  // The flag is set before the monk moves; script_map_36 reads it on each run to put him at
  // M36_STAIR_MONK_ASIDE from then on.
  set_flag(FLAG_ABBOT_OPENS_STAIR);
  // The monk at the stair steps aside.
  walk_slot(STAIR_MONK, {DIR_UP, DIR_RIGHT});
  // After the walk the slot's x and y are written straight to the aside spot, the same point
  // person() uses once the flag is set, so this visit and later ones agree.
  EventSlot& monk = event_table[STAIR_MONK];
  monk.x = M36_STAIR_MONK_ASIDE.x;
  monk.y = M36_STAIR_MONK_ASIDE.y;
  end_event();
}

void abbot() {
  // The blessing scene plays only once, while blessed but the stair is still shut; after it, the
  // souls-home line outranks the stair-open line because both flags can be set together.
  if (flag(FLAG_SWORDS_BLESSED) && !flag(FLAG_ABBOT_OPENS_STAIR)) {
    abbot_reads_the_blessing();
    return;
  }
  if (flag(FLAG_SOULS_GONE_HOME)) {
    say({"いんじゅ「たましいたちは　かえりました。;あなたがたに　ふかい　かんしゃを。",
         "いんじゅ「しのおうも　やっと　ねむれた;でしょう。　あの　かたも;ひとりで　つかれて　いたのです。"});
    return;
  }
  if (flag(FLAG_ABBOT_OPENS_STAIR)) {
    say({"いんじゅ「しの　とびらは　しゅくふくに;こたえます。　……いのって　おりますよ。"});
    return;
  }
  say({"いんじゅ「ようこそ、　ちていの　しんでんへ。;わたしが　いんじゅ　です。",
       "いんじゅ「ぼちの　そこで　たましいが;のまれて　いく。　ですが　しの　とびらは;ひとの　てでは　ひらけません。",
       "いんじゅ「つるぎの　しんでんの　けんしの;しゅくふくが　あれば……"});
}

// ---- The smith --------------------------------------------------------------

void smith() {
  // Taken by reference so the timer written in the handover branch stays in the event table.
  EventSlot& s = event_table[SMITH];
  // Checks run from the latest stage back: sword made, forge burning, passage open, then the
  // default talk.
  if (flag(FLAG_STAR_SWORD)) {
    say({"かじや「その　けんは　ほしを　くだく。;……だが　ふるう　ものの　こころまでは;きたえられん。　だいじに　しな。"});
    return;
  }
  if (flag(FLAG_SMITH_AT_WORK)) {
    // The timer marks a talk during this visit: the sword is done by the next.
    if (s.timer != 0) {
      say({"かじや「まだだ！　ほしの　かねは;いちどきに　うてん。;また　あとで　こい！"});
      return;
    }
    face_party(SMITH);
    tell({"かじや「きたか。　ちょうど　さめた　ところだ。",
          "かじや「ほしの　かけらと　ちていの　ひ。;それに　おまえたちの　はなしを;いっしょに　うちこんだ。"});
    // The item is added before FLAG_STAR_SWORD is set, and the flag keeps this branch from running
    // again.
    add_item(ITEM_STAR_SWORD, 1);
    tell({"ほしくだきのけん　を　てにいれた",
          "ユイナ「……かるい。　なのに　おもい。",
          "かじや「それで　いい。;それが　ほしの　おもさだ。"});
    set_flag(FLAG_STAR_SWORD);
    end_event();
    return;
  }
  if (flag(FLAG_FORGE_PASSAGE_OPEN)) {
    face_party(SMITH);
    tell({"かじや「でしから　きいた。;ほしの　かけらを　みせな。",
          "かじや「……ほんものだ。;まかいの　そらから　おちた　ほしか。;ながいきは　するもんだ。",
          "かじや「あずかるぞ。　ひを　いれる！！"});
    flash();
    tell({"かじばの　ひが　あおく　もえあがった！！",
          "かじや「いちどきには　うてん。;ほかの　ようを　すませて;また　きな。"});
    set_flag(FLAG_SMITH_AT_WORK);
    // Set in the same step as FLAG_SMITH_AT_WORK, so the talk that hands over the shard can't also
    // yield the sword.
    s.timer = 1;
    end_event();
    return;
  }
  say({"かじや「わしは　この　てらの　かじや。;ひは　おとして　ある。;うつ　かねが　ないんでな。",
       "かじや「ほしの　かねが　あれば;ほしをも　くだく　けんが　うてる。;……むかしばなしだ。"});
}

// ---- The monks ---------------------------------------------------------------

const Line STAIR_MONK_LINES[] = {
    {0, "そうりょ「この　したは　ぼち。;いんじゅさまの　おゆるしが　なければ;とおせません。"},
    {FLAG_ABBOT_OPENS_STAIR, "そうりょ「おとおり　ください。;ぼちの　たましいに　やさしく。"},
    {FLAG_SOULS_GONE_HOME, "そうりょ「ぼちが　しずかに　なりました。;わたしの　ばんも　ひまに　なります。"},
};
const Line MONK_1_LINES[] = {
    {0, "そうりょ「ここは　そうりょの　すまい。;うえの　まちから　キノコを;わけて　もらって　くらして　います。"},
    {FLAG_ABBOT_OPENS_STAIR, "そうりょ「しの　とびらの　むこうに;いった　ひとは　まだ　いません。;……おきを　つけて。"},
    {FLAG_SOULS_GONE_HOME, "そうりょ「ひかりが　てんじょうを　ぬけて;いきました。　ありがたい　ことです。"},
};
const Line MONK_2_LINES[] = {
    {0, "そうりょ「かじやどのは　むかし;そらの　くにの　けんも　うった;そうです。　ほんとうかしら。"},
    {FLAG_SMITH_AT_WORK, "そうりょ「かじばの　ひが　あおい！;あんな　ひ、　はじめて　みました。"},
    {FLAG_STAR_SWORD, "そうりょ「かじやどのが　ねむって　います。;みっかぶりだ　そうです。"},
};
const Line PILGRIM_LINES[] = {
    {0, "じゅんれい「なくなった　つまの　たましいを;さがして　ここまで　きたんです。;ぼちに　いるかも　しれない。"},
    {FLAG_SOULS_GONE_HOME, "じゅんれい「ひかりの　なかで　つまが;わらって　いました。;……もう　さがさなくて　いいんですね。"},
};

}  // namespace

void script_map_36() {
  if (!on_map(MAP_HAVEN)) return;

  if (person(ABBOT, M36_ABBOT, SPRITE_ABBOT, STANDS)) abbot();
  if (person(SMITH, M36_SMITH, SPRITE_SMITH, STANDS)) smith();
  // The forge's text follows FLAG_SMITH_AT_WORK alone: blue flame once it is set, cold before.
  if (thing(FORGE, M36_FORGE)) {
    if (flag(FLAG_SMITH_AT_WORK)) read_out({"かじばの　ひが　あおく　もえている。"});
    else read_out({"かじばの　ひは　おとされている。"});
  }
  // Chooses the monk's spot: M36_STAIR_MONK while the stair is kept, M36_STAIR_MONK_ASIDE once the
  // abbot has opened it.
  const bool stair_kept = !flag(FLAG_ABBOT_OPENS_STAIR);
  if (person(STAIR_MONK, stair_kept ? M36_STAIR_MONK : M36_STAIR_MONK_ASIDE, SPRITE_MONK, STANDS))
    say({latest(STAIR_MONK_LINES)});
  if (person(MONK_1, M36_MONK1, SPRITE_MONK, WANDERS)) say({latest(MONK_1_LINES)});
  if (person(MONK_2, M36_MONK2, SPRITE_MONK, WANDERS)) say({latest(MONK_2_LINES)});
  if (person(PILGRIM, M36_PILGRIM, SPRITE_OLD_MAN, STANDS)) say({latest(PILGRIM_LINES)});

  // Each counter pairs a keeper with its counter tile; the count argument must equal the goods
  // array's length.
  if (counter(WEAPON_KEEPER, M36_WEAPON_KEEPER, SPRITE_MONK, WEAPON_COUNTER, M36_WEAPON_COUNTER))
    shop(SPRITE_MONK, WEAPONS, 10);
  if (counter(ARMOUR_KEEPER, M36_ARMOUR_KEEPER, SPRITE_MONK, ARMOUR_COUNTER, M36_ARMOUR_COUNTER))
    shop(SPRITE_MONK, ARMOUR, 4);
  if (counter(ITEM_KEEPER, M36_ITEM_KEEPER, SPRITE_MONK, ITEM_COUNTER, M36_ITEM_COUNTER)) shop(SPRITE_MONK, ITEMS, 6);
  if (counter(INNKEEPER, M36_INNKEEPER, SPRITE_MONK, INN_COUNTER, M36_INN_COUNTER)) haven_inn();

  warp_tile(HALL_STAIR, M36_HALL_STAIR, MAP_HALL, M35_FROM_HAVEN, FX_CLOSE, FX_OPEN);
  // The crypt stair warp is registered on every run; only the monk's position changes with
  // FLAG_ABBOT_OPENS_STAIR.
  warp_tile(CRYPT_STAIR, M36_CRYPT_STAIR, MAP_CRYPTS, M37_FROM_HAVEN, FX_CLOSE, FX_OPEN);
  // Leads up to the hall's forge door tile, and exists only after the apprentice has opened the
  // passage.
  if (flag(FLAG_FORGE_PASSAGE_OPEN))
    warp_tile(FORGE_UP, M36_FORGE_UP, MAP_HALL, M35_FORGE_DOOR, FX_CLOSE, FX_OPEN);
}
