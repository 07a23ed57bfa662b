// The crypts of the sanctum: rows of graves below the monks' haven, where
// the lost dead wander and fade as the lord of death below swallows them.
// The west crypt's walled tomb keeps an old chest (1017). Once the souls go
// home (89) the ghost folk have gone with them, and the crypts are quiet.
#include "events/scripts.h"

namespace {

// Slots.
constexpr int32_t GHOST_1 = 1, GHOST_2 = 2, GHOST_3 = 3, GHOST_4 = 4, CHEST = 5;
constexpr int32_t HAVEN_STAIR = 31, DOOR_STAIR = 32;

constexpr int32_t MAP_HAVEN = 36, MAP_CRYPTS = 37, MAP_DEATH_DOOR = 38;
constexpr int32_t ITEM_BOOK_OF_DARK = 157;

void ghost_1() {
  if (flag(FLAG_ABBOT_OPENS_STAIR))
    say({"ゆうれい「したへ　いくの？;……わたしの　むすめが　したで;まってるの。　みつけたら　よんで。"});
  else
    say({"ゆうれい「かえりみちが　わからないの。;あかりが　ひとつも　ない。"});
}

void ghost_2() {
  say({"ゆうれい「きのう　となりに　いた　ひとが;きょうは　いない。;したへ　すいこまれて　いった。",
       "シオン「……だいじょうぶ。;かえりみちは　かならず　ともします。"});
}

void ghost_3() {
  say({"ゆうれい「おれは　ふねのりだった。;うみで　しんだ　はずが　なぜか;こんな　ちの　そこに　いる。"});
}

void ghost_4() {
  say({"ゆうれい「しの　とびらの　むこうから;うたが　きこえる。　あかい　ふくの;ぎんゆうの　うたと　おなじ　ふし。"});
}

}  // namespace

void script_map_37() {
  if (!on_map(MAP_CRYPTS)) return;

  // The lost dead wander until they go home.
  const Presence ghosts = flag(FLAG_SOULS_GONE_HOME) ? GONE : WANDERS;
  if (person(GHOST_1, M37_GHOST1, SPRITE_GHOST, ghosts)) ghost_1();
  if (person(GHOST_2, M37_GHOST2, SPRITE_GHOST, ghosts)) ghost_2();
  if (person(GHOST_3, M37_GHOST3, SPRITE_GHOST, ghosts)) ghost_3();
  if (person(GHOST_4, M37_GHOST4, SPRITE_GHOST, flag(FLAG_SOULS_GONE_HOME) ? GONE : STANDS)) ghost_4();
  chest_event(CHEST, M37_CHEST.x, M37_CHEST.y, ITEM_BOOK_OF_DARK, CHEST_CRYPTS, CELL_CHEST_CLOSED, CELL_CHEST_OPEN,
              "やみのしょ　を　てにいれた");

  warp_tile(HAVEN_STAIR, M37_HAVEN_STAIR, MAP_HAVEN, M36_FROM_CRYPTS, FX_CLOSE, FX_OPEN);
  warp_tile(DOOR_STAIR, M37_DOOR_STAIR, MAP_DEATH_DOOR, M38_FROM_CRYPTS, FX_CLOSE, FX_OPEN);
}
