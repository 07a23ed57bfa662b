// The staff roll: every line at its offset below a base line that climbs one
// pixel every second frame, 1081 pixels in all, leaving THE END in the middle
// of the screen until the player holds Esc.
#include "title/staff_roll.h"

#include "core/frame.h"
#include "text/text.h"

int32_t staff_roll_running = 0;

namespace {

constexpr int32_t START_BASE = 344;
constexpr int32_t LAST_SCROLL = 1080;

struct RollLine {
  int32_t offset;
  int32_t x;
  int32_t max_bytes;
  const char* text;
};

const RollLine ROLL[] = {
    {-16, 80, 40, "ＮＯＶＡＲＥＴＨ"},
    {0, 80, 40, "ＳＴＡＦＦ"},
    {56, 80, 40, "ＰＲＯＧＲＡＭ"},
    {72, 80, 40, "ノヴァレス　せいさくはん"},
    {136, 80, 40, "ＧＲＡＰＨＩＣ"},
    {152, 80, 40, "ドット　こうぼう"},
    {216, 80, 40, "ＳＯＵＮＤ"},
    {232, 80, 40, "おと　あそびの　かい"},
    {248, 80, 60, "きょくと　こうかおんは　すべて　ゲームの　なかで　うまれた"},
    {264, 80, 40, "しんでんの　うたいて"},
    {344, 80, 40, "ＳＰＥＣＩＡＬ　ＴＨＡＮＫＳ"},
    {360, 80, 40, "みなみのむらの　みなさん"},
    {376, 80, 40, "つきみやかたの　メイドたち"},
    {392, 80, 40, "テストルームの　うさぎ"},
    {408, 80, 40, "きたの　どうくつの　オーク"},
    {424, 80, 40, "さいごまで　あそんでくれた"},
    {440, 80, 40, "ＡＮＤ　ＹＯＵ"},
    {520, 80, 40, "ＯＲＩＧＩＮＡＬ"},
    {536, 80, 60, "ここのつの　ぞくせいと　ななしの　ひかりの　ものがたり"},
    {552, 80, 40, "ノヴァレス　せいさくはん"},
    {632, 80, 40, "ＰＲＥＳＥＮＴＥＤ　ＢＹ"},
    {648, 80, 40, "ノヴァレス　せいさくはん"},
    {856, 120, 40, "ＴＨＥ　ＥＮＤ"},
};

}  // namespace

int32_t staff_roll() {
  int32_t base = START_BASE, scrolled = 0, toggle = 0;
  staff_roll_running = 1;
  for (;;) {
    begin_frame();
    for (const RollLine& l : ROLL) {
      const int32_t y = base + l.offset;
      if (y > -16 && y < 256) draw_text(l.x, y, l.text, l.max_bytes);
    }
    if (frame_step(FRAME_NO_FILL)) break;
    if (toggle == 1 && scrolled <= LAST_SCROLL) {
      --base;
      ++scrolled;
    }
    toggle ^= 1;
  }
  staff_roll_running = 0;
  return 0;
}
