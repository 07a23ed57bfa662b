// Text, windows and numbers, checked through the platform layer's draw log:
// which cell went where.
#include <gtest/gtest.h>

#include <vector>

#include "platform/kit.h"
#include "core/resources.h"
#include "harness.h"
#include "text/text.h"

namespace {

// One draw-log record, cut down to the cell whose image handle was drawn, the destination corners,
// the op and the transparency flag. Equality checks the cell and the top-left corner every time,
// but the far corner only when the expected side's x2 is not negative. So an expectation built by
// at() with -1 matches a draw of any size. op and transparent are never compared.
struct Drawn {
  int32_t cell;
  int32_t x, y, x2, y2;
  int32_t op;
  int32_t transparent;
  bool operator==(const Drawn& o) const {
    return cell == o.cell && x == o.x && y == o.y && (o.x2 < 0 || (x2 == o.x2 && y2 == o.y2));
  }
};

std::ostream& operator<<(std::ostream& os, const Drawn& d) {
  return os << "{cell " << d.cell << " at " << d.x << "," << d.y << "-" << d.x2 << "," << d.y2 << "}";
}

// Searches cell_image linearly from 1 for the handle. If two cells share a handle, the lowest
// index wins. Returns -1 when no cell holds it, for example a handle drawn from outside the cell
// table.
int32_t cell_of(int32_t handle) {
  for (int32_t c = 1; c < CELL_COUNT; ++c)
    if (cell_image[c] == handle) return c;
  return -1;
}

class TextDrawing : public ::testing::Test {
 protected:
  // Logging is switched on for every test. drawn() clears the log after reading it, so each call
  // returns only the draws made since the previous call.
  void SetUp() override {
    start_headless();
    kit_log_enable(1);
  }
  void TearDown() override { stop_headless(); }
  std::vector<Drawn> drawn() {
    std::vector<Drawn> out;
    const KitDrawRecord* r = kit_draw_log();
    for (int32_t i = 0; i < kit_draw_log_count(); ++i)
      out.push_back(Drawn{cell_of(r[i].handle), r[i].x1, r[i].y1, r[i].x2, r[i].y2, r[i].op, r[i].transparent});
    kit_log_clear();
    return out;
  }
  static Drawn at(int32_t cell, int32_t x, int32_t y) { return Drawn{cell, x, y, -1, -1, 0, 0}; }
};

TEST_F(TextDrawing, FontCellsAreAllCut) {
  // Cells 101 to 330 must all be cut, except two runs of fifteen (166–180 and 246–260) that the
  // test skips.
  for (int32_t c = 101; c <= 330; ++c) {
    const bool empty_place = (c >= 166 && c <= 180) || (c >= 246 && c <= 260);
    if (empty_place) continue;
    EXPECT_GT(cell_image[c], 0) << c;
  }
}

TEST_F(TextDrawing, SpacesTakeAColumnAndDrawNothing) {
  draw_text(128, 136, "ＮＥＷ　ＧＡＭＥ", 40);
  // Full-width letters are taken here as cell 261 plus an offset; N is 261 + 23 = 284. Each
  // character advances 8 pixels. The full-width space takes the column at 152 without drawing, so
  // G lands at 160.
  const int32_t N = 261 + 23, E = 261 + 14, W = 261 + 32, G = 261 + 16, A = 261 + 10, M = 261 + 22;
  const std::vector<Drawn> want = {at(N, 128, 136), at(E, 136, 136), at(W, 144, 136), at(G, 160, 136),
                                   at(A, 168, 136), at(M, 176, 136), at(E, 184, 136)};
  EXPECT_EQ(drawn(), want);
}

TEST_F(TextDrawing, VoicedKanaDrawTheirMarkEightPixelsAbove) {
  struct Case {
    const char* text;
    int32_t base, mark;
  };
  // A mark of 0 means only the base cell is expected.
  const Case cases[] = {
      {"が", 106, 163}, {"ぢ", 117, 163}, {"ぽ", 130, 165}, {"パ", 206, 165},
      {"ヴ", 183, 163}, {"ゾ", 195, 163}, {"ー", 243, 0},   {"っ", 161, 0},
      {"ゃ", 156, 0},   {"ん", 150, 0},   {"ゑ", 149, 0},   {"ヲ", 228, 0},
      {"ッ", 241, 0},   {"９", 270, 0},   {"～", 319, 0},   {"─", 306, 0},
  };
  for (const Case& c : cases) {
    draw_text(40, 100, c.text, 20);
    std::vector<Drawn> want = {at(c.base, 40, 100)};
    // The mark goes in the same column, 8 pixels higher: 100 - 8 = 92.
    if (c.mark) want.push_back(at(c.mark, 40, 92));
    EXPECT_EQ(drawn(), want) << c.text;
  }
}

TEST_F(TextDrawing, CharactersWithoutAGlyphStillTakeTheirColumn) {
  // × (no glyph), a kanji, a lower-case letter, small ヵ, then あ.
  draw_text(0, 16, "×本ａヵあ", 40);
  // Only あ draws. Being the fifth character, it sits at 4 × 8 = 32, which shows that each of the
  // four glyphless characters before it still advanced one column.
  EXPECT_EQ(drawn(), std::vector<Drawn>{at(101, 32, 16)});
}

TEST_F(TextDrawing, MaxBytesAndTerminators) {
  // Exactly max_bytes bytes with no terminator: max_bytes / 2 characters.
  const char buf[6] = {'\x82', '\xa0', '\x82', '\xa2', '\x82', '\xa4'};  // あいう, no NUL
  // With 4 bytes allowed, two characters are read. With 0, nothing is read. With 3, only one is
  // read, because the second pair would need a fourth byte.
  draw_text(0, 16, buf, 4);
  EXPECT_EQ(drawn(), (std::vector<Drawn>{at(101, 0, 16), at(102, 8, 16)}));
  draw_text(0, 16, "あいう", 0);
  EXPECT_TRUE(drawn().empty());
  // An odd max_bytes never reads past the last byte it was given.
  draw_text(0, 16, buf, 3);
  EXPECT_EQ(drawn(), (std::vector<Drawn>{at(101, 0, 16)}));
}

TEST_F(TextDrawing, ASingleByteShiftsTheFollowingPairs) {
  // "あ;" ends a message line: the ';' pairs with the terminator and ends it.
  draw_text(0, 16, "あ;", 80);
  EXPECT_EQ(drawn(), std::vector<Drawn>{at(101, 0, 16)});
  // A stray single byte in the middle throws every later pair off by one.
  draw_text(0, 16, "あ;いう", 80);
  const std::vector<Drawn> d = drawn();
  ASSERT_FALSE(d.empty());
  EXPECT_EQ(d[0], at(101, 0, 16));
  for (const Drawn& x : d) EXPECT_NE(x.cell, 102) << "い must not show at its own place";
}

TEST_F(TextDrawing, WindowPartsAndCoverage) {
  // Judging by the result, the arguments are height and width in 8-pixel units, a style, then x
  // and y: 23 rows by 40 columns gives 184 by 320. The interior reaches the far corner, beneath
  // the right and bottom edges.
  draw_window(23, 40, 0, 0, 0);
  const std::vector<Drawn> d = drawn();
  ASSERT_EQ(d.size(), 9u);
  // Interior first, then corners and stretched edges; together exactly 320 × 184.
  EXPECT_EQ(d[0], (Drawn{409, 8, 8, 320, 184, 0, 0}));
  EXPECT_EQ(d[1], (Drawn{401, 0, 0, 8, 8, 0, 0}));
  EXPECT_EQ(d[2], (Drawn{402, 8, 0, 312, 8, 0, 0}));
  EXPECT_EQ(d[3], (Drawn{403, 312, 0, 320, 8, 0, 0}));
  EXPECT_EQ(d[4], (Drawn{404, 0, 8, 8, 176, 0, 0}));
  EXPECT_EQ(d[5], (Drawn{405, 312, 8, 320, 176, 0, 0}));
  EXPECT_EQ(d[6], (Drawn{406, 0, 176, 8, 184, 0, 0}));
  EXPECT_EQ(d[7], (Drawn{407, 8, 176, 312, 184, 0, 0}));
  EXPECT_EQ(d[8], (Drawn{408, 312, 176, 320, 184, 0, 0}));
  for (const Drawn& x : d) EXPECT_EQ(x.transparent, 0);
  // Style 1 uses the message box's cells.
  draw_window(7, 26, 1, 0, 184);
  const std::vector<Drawn> m = drawn();
  ASSERT_EQ(m.size(), 9u);
  EXPECT_EQ(m[0].cell, 419);
  // 7 rows by 26 columns at (0, 184) is 208 by 56, so the last corner spans 200–208 and 232–240.
  EXPECT_EQ(m[8], (Drawn{418, 200, 232, 208, 240, 0, 0}));
}

TEST_F(TextDrawing, TinyWindowsDrawCornersAndEmptyEdges) {
  // A 2×2 window at (16, 16) is only 16 pixels square, so the corners meet and the edges between
  // them have zero length.
  draw_window(2, 2, 0, 16, 16);
  const std::vector<Drawn> d = drawn();
  ASSERT_EQ(d.size(), 9u);
  EXPECT_EQ(d[0], (Drawn{409, 24, 24, 32, 32, 0, 0}));
  EXPECT_EQ(d[2], (Drawn{402, 24, 16, 24, 24, 0, 0}));  // zero width
  EXPECT_EQ(d[4], (Drawn{404, 16, 24, 24, 24, 0, 0}));  // zero height
  EXPECT_EQ(d[8], (Drawn{408, 24, 24, 32, 32, 0, 0}));
}

TEST_F(TextDrawing, NumbersAreRightAlignedAndUnclipped) {
  // Digits use cell 261 plus the digit and are drawn from the lowest digit leftwards. 0 in an
  // 8-wide field lands at 224 + 7 × 8 = 280. 1234 in a field of 3 starts at 116 and runs past the
  // field's left edge to 92, without being clipped. A negative value draws nothing.
  draw_number(0, 224, 50, 8);
  EXPECT_EQ(drawn(), std::vector<Drawn>{at(261, 280, 50)});
  draw_number(1234, 100, 50, 3);
  EXPECT_EQ(drawn(), (std::vector<Drawn>{at(265, 116, 50), at(264, 108, 50), at(263, 100, 50), at(262, 92, 50)}));
  draw_number(-5, 100, 50, 3);
  EXPECT_TRUE(drawn().empty());
  draw_number(2147483647, 0, 50, 10);
  const std::vector<Drawn> big = drawn();
  ASSERT_EQ(big.size(), 10u);
  EXPECT_EQ(big.back(), at(263, 0, 50));  // leading 2 at the field's left edge
  draw_number(7, 10, 50, 1);
  EXPECT_EQ(drawn(), std::vector<Drawn>{at(268, 10, 50)});
}

TEST_F(TextDrawing, DrawCellGuardsItsIndex) {
  // Only cell 421 can draw here, and only if it has an image. Indices of -1 and CELL_COUNT draw
  // nothing, as does a call whose first argument is 0.
  draw_cell(1, 421, 5, 6);
  draw_cell(1, -1, 5, 6);
  draw_cell(1, CELL_COUNT, 5, 6);
  draw_cell(0, 0, 5, 6);
  const std::vector<Drawn> d = drawn();
  ASSERT_EQ(d.size(), cell_image[421] > 0 ? 1u : 0u);
}

}  // namespace
