// The title scene. Until the title picture and menu arrive it shows a test
// card of the font, the numbers and both window styles; Z or X ends the game.
#include "title/title.h"

#include "app/app.h"
#include "app/keys.h"
#include "text/text.h"

namespace {

void draw_test_card() {
  draw_window(8, 40, 0, 0, 0);
  draw_text(16, 16, "あいうえお　かきくけこ　さしすせそ　たちつてと", 80);
  draw_text(16, 32, "がぎぐげご　ぱぴぷぺぽ　ゃゅょっ　ゐゑをん", 80);
  draw_text(16, 48, "アイウエオ　ガギグゲゴ　パピプペポ　ヴァー", 80);
  draw_window(6, 40, 1, 0, 64);
  draw_text(16, 80, "０１２３４５６７８９　ＡＢＣＤＥＦＧＨＩＪＫＬＭ", 80);
  draw_text(16, 96, "ＮＯＰＱＲＳＴＵＶＷＸＹＺ　！？。、・─／…＋－", 80);
  draw_text(16, 112, "「ノヴァレス」『ＮＯＶＡＲＥＴＨ』（１）【２】～", 80);
  draw_window(6, 20, 0, 0, 112);
  draw_text(16, 128, "ＨＰ", 4);
  draw_number(1234, 40, 128, 6);
  draw_text(16, 144, "ＭＰ", 4);
  draw_number(0, 40, 144, 6);
  draw_window(6, 20, 1, 160, 112);
  draw_cell(1, 421, 168, 128);
  draw_text(184, 128, "ＮＥＷ　ＧＡＭＥ", 40);
}

}  // namespace

void title_scene() {
  for (;;) {
    begin_frame();
    draw_test_card();
    present_frame();
    read_keys();
    if (key_take(KEY_Z) || key_take(KEY_X)) scene_no = SCENE_QUIT;
    if (frame_should_end()) return;
    if (scene_no != SCENE_TITLE) return;
  }
}
