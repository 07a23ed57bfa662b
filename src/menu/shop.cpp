// The shop screen: buy from the keeper's list of up to ten goods; selling is
// offered but the keeper buys nothing. The magic shop has an introduction of
// its own, with the keeper's picture.
#include "menu/shop.h"

#include "core/frame.h"
#include "core/keys.h"
#include "core/resources.h"
#include "db/items.h"
#include "db/roster.h"
#include "text/text.h"

// Read at positions 1..SHOP_GOODS only; any entry valid_good rejects, 0 included, is drawn as a
// blank row and cannot be bought.
int32_t shop_list[SHOP_GOODS + 1];
// Set to 1 on entering shop_screen or the magic shop's introduction, and back to 0 as each
// returns.
int32_t shop_open = 0;

namespace {

// draw_shop tests only for MODE_BAR; any other mode draws the goods list.
constexpr int32_t MODE_BAR = 1, MODE_GOODS = 11;
constexpr int32_t SE_CONFIRM = 6;
constexpr int32_t FACE_MAGIC_KEEPER = 1229;
constexpr int32_t CELL_KEEPER_PICTURE = 461;

// row and col are 1-based cursor positions; rows and cols are the sizes move_cursor wraps them
// within.
struct Level {
  int32_t mode, row, col, rows, cols;
};

// Count of the first bag position holding the good, 0 when none does.
int32_t held_count(int32_t good) {
  // Position 0 is never searched, and i < BAG_SIZE keeps the scan inside the bag even when
  // BAG_USED + 1 reaches its end.
  for (int32_t i = 1; i <= BAG_USED + 1 && i < BAG_SIZE; ++i)
    if (bag[i].item_id == good) return bag[i].count;
  return 0;
}

// Guards every item_table lookup: 0 marks an empty row, and ids at or past ITEM_COUNT would index
// past the table.
bool valid_good(int32_t g) { return g > 0 && g < ITEM_COUNT; }

// FACE_MAGIC_KEEPER is 1229, which ends in 9, so it takes the first branch at (224, 16); any other
// cell lands 16 pixels further right and down.
void draw_face(int32_t face_cell) {
  // Faces are 48×48 and fill the box; a walking figure stands in its middle.
  if (face_cell % 10 == 9)
    draw_cell(1, face_cell, 224, 16);
  else
    draw_cell(1, face_cell, 240, 32);
}

// Draws, in two rows of three, the field sprite of each party member who can equip the good; index
// 0 of X and Y is unused, and empty or out-of-range positions are skipped.
void draw_party_preview(int32_t good) {
  static const int32_t X[7] = {0, 208, 240, 272, 208, 240, 272};
  static const int32_t Y[7] = {0, 144, 144, 144, 160, 160, 160};
  draw_text(192, 128, "そうび", 6);
  for (int32_t p = 1; p <= 6; ++p) {
    const int32_t e = roster_order[p];
    if (e <= 0 || e >= ROSTER_SIZE || !can_equip(e, good)) continue;
    draw_cell(1, roster[e].field_sprite, X[p], Y[p]);
  }
}

void draw_shop(const Level& level, int32_t face_cell) {
  draw_window(8, 8, 0, 216, 8);
  draw_window(13, 18, 0, 176, 80);
  draw_window(7, 40, 0, 0, 184);
  if (level.mode == MODE_BAR)
    draw_window(5, 22, 0, 0, 0);
  else
    draw_window(23, 22, 0, 0, 0);
  draw_number(money, 224, 96, 7);
  draw_text(288, 96, "エン", 4);
  draw_face(face_cell);
  if (level.mode == MODE_BAR) {
    draw_text(16, 16, "かう", 4);
    draw_text(64, 16, "うる", 4);
    draw_text(112, 16, "でる", 4);
    draw_text(16, 200, "いらっしゃいませ！！", 40);
    // The three commands sit 48 pixels apart, so col 1, 2 and 3 put the cursor at x 0, 48 and 96.
    draw_cell(1, CELL_CURSOR, 48 * (level.col - 1), 16);
    return;
  }
  // Row k is drawn at y = 16k, the same y the cursor uses for row k.
  for (int32_t k = 1; k <= SHOP_GOODS; ++k) {
    const int32_t g = shop_list[k];
    if (!valid_good(g)) continue;
    draw_text(16, 16 * k, item_table[g].name, 20);
    draw_number(item_table[g].price, 104, 16 * k, 5);
  }
  // Description, equip preview and held count all follow the cursor row; an empty row shows no
  // text and a held count of 0.
  const int32_t g = shop_list[level.row];
  if (valid_good(g)) {
    draw_text(16, 200, item_table[g].desc[0], 60);
    draw_text(16, 216, item_table[g].desc[1], 60);
    if (item_table[g].item_class == IC_EQUIPMENT) draw_party_preview(g);
  }
  draw_number(valid_good(g) ? held_count(g) : 0, 264, 112, 2);
  draw_text(296, 112, "こ", 2);
  draw_cell(1, CELL_CURSOR, 0, 16 * level.row);
}

// Z on a good: bought when the money is there and the stack has room.
void buy(int32_t row) {
  const int32_t g = shop_list[row];
  // A refused purchase returns silently, with no sound and nothing spent; the stack counts as full
  // once the first bag position holding the good has STACK_MAX or more.
  if (!valid_good(g) || money < item_table[g].price || held_count(g) >= STACK_MAX) return;
  play_se(SE_CONFIRM);
  key_latch[KEY_Z] = 1;
  // The money check above keeps this from taking more than the player has.
  money -= item_table[g].price;
  add_item(g, 1);
}

void move_cursor(Level& l) {
  // Wrapping example with rows = 10: Down from row 10 gives 10 % 10 + 1 = 1, and Up from row 1
  // gives (1 + 10 - 2) % 10 + 1 = 10; a 1-row level stays at row 1.
  if (key_take(KEY_DOWN)) l.row = l.row % l.rows + 1;
  if (key_take(KEY_UP)) l.row = (l.row + l.rows - 2) % l.rows + 1;
  if (key_take(KEY_LEFT)) l.col = (l.col + l.cols - 2) % l.cols + 1;
  if (key_take(KEY_RIGHT)) l.col = l.col % l.cols + 1;
}

}  // namespace

void shop_screen(int32_t face_cell) {
  // item_table is refilled from item_master each time the shop opens, so the names and prices
  // shown come from the master list.
  for (int32_t i = 0; i < ITEM_COUNT; ++i) item_table[i] = item_master[i];
  Level bar{MODE_BAR, 1, 1, 1, 3};
  // The list always has SHOP_GOODS rows, so the cursor can rest on empty ones.
  Level goods{MODE_GOODS, 1, 1, SHOP_GOODS, 1};
  Level* level = &bar;
  shop_open = 1;
  for (;;) {
    begin_frame();
    draw_shop(*level, face_cell);
    // A nonzero result ends the loop only after this frame's keys have been handled.
    const int32_t stop = frame_step();
    bool leave = false;
    if (key_pressed(KEY_Z)) {
      if (level == &bar) {
        key_latch[KEY_Z] = 1;
        if (bar.col == 1) {
          play_se(SE_CONFIRM);
          // Each entry into the list starts at its first row, while the bar keeps its column.
          goods.row = 1;
          level = &goods;
        } else if (bar.col == 2) {
          play_se(SE_CONFIRM);
        } else {
          leave = true;
        }
      } else {
        buy(goods.row);
      }
    }
    // X leaves the shop from the bar, but from the goods list it only returns to the bar.
    if (key_take(KEY_X)) {
      if (level == &bar)
        leave = true;
      else
        level = &bar;
    }
    // Arrow keys move whichever level is current after this frame's Z and X.
    move_cursor(*level);
    if (stop || leave) break;
  }
  shop_open = 0;
  if (return_to_title == 1) scene_no = SCENE_TITLE;
}

void magic_shop_introduction() {
  key_latch[KEY_Z] = 1;
  shop_open = 1;
  for (;;) {
    begin_frame();
    draw_window(10, 40, 0, 0, 160);
    draw_text(16, 176, "ポルカ「いらっしゃい。　ここのつの　ちからを　ひめた　しなを", 60);
    draw_text(16, 192, "たびの　まじょが　えらんだ　しなよ。　ゆっくり　みていって。", 60);
    draw_cell(1, CELL_KEEPER_PICTURE, 80, 0);
    const int32_t stop = frame_step(FRAME_NO_FILL);
    if (key_take(KEY_Z) || stop) break;
  }
  shop_open = 0;
  if (return_to_title == 1) scene_no = SCENE_TITLE;
  // The shop itself opens after the introduction, and shop_screen sets shop_open to 1 again.
  shop_screen(FACE_MAGIC_KEEPER);
}
