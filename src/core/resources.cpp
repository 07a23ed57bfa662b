// Picture sheets cut into numbered cells, the nine sound effects and the
// music tracks.
#include "core/resources.h"

#include <cstdio>

#include "platform/kit.h"

int32_t cell_image[CELL_COUNT];
int32_t se_sound[SE_COUNT];
int32_t bgm_handle = 0;
int32_t bgm_track = 0;

namespace {

int32_t g_unplayable = 0;  // 1 when a sheet the game cannot be shown without failed

// Loads a sheet; one that fails is named on stderr (its cells stay blank).
// The font and the title picture are essential: without them nothing can be
// read or started.
int32_t load_sheet(const char* path, int32_t essential = 0) {
  const int32_t h = kit_load_image(path);
  if (h < 0) {
    std::fprintf(stderr, "novareth: %s: missing or damaged picture sheet; %s\n", path,
                 essential ? "the game cannot be shown without it" : "its pictures stay blank");
    if (essential) g_unplayable = 1;
  }
  return h;
}

void set_cell(int32_t cell, int32_t handle) {
  if (cell > 0 && cell < CELL_COUNT) cell_image[cell] = handle;
}

void cut(int32_t sheet, int32_t cell, int32_t x, int32_t y, int32_t w, int32_t h) {
  set_cell(cell, kit_sub_image(x, y, w, h, sheet));
}

// A grid of cols × rows cells of w×h, numbered along the rows.
void cut_grid(int32_t sheet, int32_t first, int32_t cols, int32_t rows, int32_t x0, int32_t y0,
              int32_t w, int32_t h) {
  for (int32_t r = 0; r < rows; ++r)
    for (int32_t c = 0; c < cols; ++c) cut(sheet, first + r * cols + c, x0 + c * w, y0 + r * h, w, h);
}

// Five columns of 64×96 with the row positions given (the large monster sheets).
void cut_rows(int32_t sheet, int32_t first, int32_t x0, const int32_t* rows_y, int32_t rows) {
  for (int32_t r = 0; r < rows; ++r)
    for (int32_t c = 0; c < 5; ++c) cut(sheet, first + r * 5 + c, x0 + 64 * c, rows_y[r], 64, 96);
}

void load_font_and_system() {
  const int32_t font = load_sheet("Data1/ZEPHRA_string.bmp", 1);
  cut_grid(font, 101, 5, 13, 0, 0, 8, 8);
  cut_grid(font, 181, 5, 13, 48, 0, 8, 8);
  cut_grid(font, 261, 10, 7, 0, 104, 8, 8);

  const int32_t sys = load_sheet("Data1/ZEPHRA_system01.bmp");
  // The two frame styles: nine parts each; the bottom edge is 16 wide.
  const int32_t base_x[2] = {32, 0};
  const int32_t first[2] = {401, 411};
  for (int32_t s = 0; s < 2; ++s) {
    const int32_t x = base_x[s], c = first[s];
    cut(sys, c + 0, x, 0, 8, 8);
    cut(sys, c + 1, x + 8, 0, 8, 8);
    cut(sys, c + 2, x + 24, 0, 8, 8);
    cut(sys, c + 3, x, 8, 8, 8);
    cut(sys, c + 4, x + 24, 8, 8, 8);
    cut(sys, c + 5, x, 24, 8, 8);
    cut(sys, c + 6, x + 8, 24, 16, 8);
    cut(sys, c + 7, x + 24, 24, 8, 8);
    cut(sys, c + 8, x + 8, 8, 8, 8);
  }
  cut(sys, 421, 0, 32, 16, 16);
  cut(sys, 422, 16, 32, 8, 8);
  cut(sys, 423, 24, 32, 8, 8);
  cut(sys, 424, 32, 32, 16, 16);
  for (int32_t i = 0; i < 10; ++i) cut(sys, 431 + i, 16 + 16 * i, 48, 16, 16);
}

void load_small_sheets() {
  const int32_t dead = load_sheet("Data1/ZEPHRA_effect_moddead.bmp");
  for (int32_t i = 0; i < 5; ++i) cut(dead, 451 + i, 16 * i, 0, 16, 16);
  cut(load_sheet("Data1/ZEPHRA_event001C.bmp"), 461, 0, 0, 160, 160);
  cut(load_sheet("Data1/ZEPHRA_Title.bmp", 1), 462, 0, 0, 320, 240);

  const int32_t obj = load_sheet("Data1/ZEPHRA_Object.bmp");
  for (int32_t i = 0; i < 4; ++i) {
    cut(obj, 481 + i, 0, 32 * i, 32, 32);
    cut(obj, 491 + i, 32, 32 * i, 32, 32);
  }
  cut(obj, 501, 32, 128, 32, 32);

  const int32_t bg = load_sheet("Data1/ZEPHRA_BattleBG01.bmp");
  for (int32_t i = 0; i < 3; ++i) cut(bg, 601 + i, 32 + 32 * i, 0, 32, 32);
  for (int32_t i = 0; i < 8; ++i) cut(bg, 611 + i, 32 * i, 32, 32, 32);
  // Four more backgrounds (numbers 4..7) in the first row's free room.
  for (int32_t i = 0; i < 4; ++i) cut(bg, 604 + i, 128 + 32 * i, 0, 32, 32);

  const int32_t face = load_sheet("Data1/ZEPHRA_Face.bmp");
  for (int32_t k = 0; k <= 10; ++k) cut(face, 1009 + 10 * k, 48 * k, 0, 48, 48);
  for (int32_t k = 0; k < 3; ++k) cut(face, 1119 + 10 * k, 48 * k, 48, 48, 48);
  cut(face, 1229, 0, 96, 48, 48);
}

void load_characters() {
  const int32_t ch = load_sheet("Data1/ZEPHRA_char01.bmp");
  struct Row {
    int32_t first, count, y, x;  // x: where the row's first block starts
  };
  // The first nine rows are the sheet's own; the others fill room those
  // rows leave unused: five blocks after 1141, six after 1731, the row at
  // y 384, and the ends of the rows at 64, 384, 448, 512 and 576. Their
  // numbers continue their rows where the eight cells are free; at the end
  // of the row at 576 they would not be (1996 onward are the monster
  // pictures), so that place takes 2101, past the tall monster cells.
  // tools/actors/sprite_blocks.h places the blocks on the sheet the same way.
  static const Row rows[] = {{1011, 10, 0, 0},   {1111, 4, 64, 0},   {1211, 10, 128, 0}, {1311, 10, 192, 0},
                             {1411, 9, 256, 0},  {1511, 9, 320, 0},  {1711, 3, 448, 0},  {1811, 7, 512, 0},
                             {1911, 7, 576, 0},  {1151, 6, 64, 128}, {1741, 6, 448, 96}, {1611, 10, 384, 0},
                             {1801, 1, 448, 288}, {1881, 3, 512, 224}, {1981, 1, 576, 224}, {2101, 1, 576, 256}};
  for (const Row& r : rows)
    for (int32_t j = 0; j < r.count; ++j) cut_sprite_block(ch, r.first + 10 * j, r.y, r.x + 32 * j);
  // Two more numbers for blocks already cut above.
  cut_sprite_block(ch, 1501, 256, 256);
  cut_sprite_block(ch, 1601, 320, 256);
}

void load_monsters() {
  static const int32_t left_rows[5] = {0, 96, 192, 288, 374};  // the fifth row sits at 374
  static const int32_t right_rows[5] = {0, 96, 192, 288, 384};
  const char* tall[2] = {"Data1/ZEPHRA_Mob003_1.bmp", "Data1/ZEPHRA_Mob003_2.bmp"};
  for (int32_t i = 0; i < 2; ++i) {
    const int32_t sheet = load_sheet(tall[i]);
    cut_rows(sheet, 2001 + 50 * i, 0, left_rows, 5);
    cut_rows(sheet, 2026 + 50 * i, 320, right_rows, 5);
  }
  const int32_t m21 = load_sheet("Data1/ZEPHRA_Mob002_1.bmp");
  cut_grid(m21, 2201, 5, 8, 0, 0, 64, 64);
  cut_grid(m21, 2241, 5, 8, 320, 0, 64, 64);
  const int32_t m22 = load_sheet("Data1/ZEPHRA_Mob002_2.bmp");
  cut_grid(m22, 2281, 5, 8, 0, 0, 64, 64);
  cut_grid(m22, 2321, 5, 5, 320, 0, 64, 64);
  cut_grid(load_sheet("Data1/ZEPHRA_Mob004_1.bmp"), 2351, 5, 5, 0, 0, 96, 96);
  cut_grid(load_sheet("Data1/ZEPHRA_Mob004_2.bmp"), 2376, 5, 5, 0, 0, 96, 96);
  cut_grid(load_sheet("Data1/ZEPHRA_Mob005_1.bmp"), 2501, 5, 5, 0, 0, 128, 128);
  const int32_t m52 = load_sheet("Data1/ZEPHRA_Mob005_2.bmp");
  cut_grid(m52, 2526, 5, 5, 0, 0, 128, 128);
  // The feathered serpent's picture number (sheet 0, position 1) lies outside
  // every grid above; it sits in a sixth row under this sheet's grid.
  cut(m52, monster_cell(0, 1), 0, 640, 128, 128);
  cut_grid(load_sheet("Data1/ZEPHRA_Mob006_1.bmp"), 2601, 5, 1, 0, 0, 192, 128);
}

void load_figures_effects_tiles() {
  cut_grid(load_sheet("Data1/ZEPHRA_stand01.bmp"), 2901, 5, 2, 0, 0, 128, 208);
  cut_grid(load_sheet("Data1/ZEPHRA_stand02.bmp"), 2911, 2, 1, 0, 0, 128, 208);
  cut_grid(load_sheet("Data1/BattleStand00.bmp"), 2921, 6, 2, 0, 0, 32, 80);
  char path[64];
  for (int32_t n = 1; n <= 10; ++n) {
    std::snprintf(path, sizeof path, "Data1/ZEPHRA_effect%03d.bmp", static_cast<int>(n));
    cut_grid(load_sheet(path), 3001 + 160 * (n - 1), 8, 1, 0, 0, 32, 32);
  }
  for (int32_t n = 1; n <= 4; ++n) {
    std::snprintf(path, sizeof path, "Data1/ZEPHRA_MAP%02d.bmp", static_cast<int>(n));
    const int32_t sheet = load_sheet(path);
    const int32_t first = 5001 + 192 * (n - 1);
    cut_grid(sheet, first, 6, 16, 0, 0, 16, 16);
    cut_grid(sheet, first + 96, 6, 16, 96, 0, 16, 16);
  }
  // An added sheet of world tiles: codes 769..799, the last the attribute
  // tables hold, in rows of six.
  const int32_t edges = load_sheet("Data1/ZEPHRA_MAP06.bmp");
  for (int32_t t = 0; t < 31; ++t) cut(edges, 5769 + t, 16 * (t % 6), 16 * (t / 6), 16, 16);
  const int32_t objects = load_sheet("Data1/ZEPHRA_MAP05.bmp");
  cut_grid(objects, 6001, 16, 2, 0, 0, 16, 16);
  cut(objects, 6033, 0, 32, 16, 16);
  cut(objects, 6034, 16, 32, 16, 16);
}

}  // namespace

void cut_sprite_block(int32_t sheet, int32_t first_cell, int32_t y, int32_t x) {
  for (int32_t r = 0; r < 4; ++r)
    for (int32_t c = 0; c < 2; ++c) cut(sheet, first_cell + 2 * r + c, x + 16 * c, y + 16 * r, 16, 16);
}

const char* se_file(int32_t index) {
  static const char* const files[SE_COUNT] = {
      nullptr,          "Data3/se01.wav", "Data3/se02.wav", "Data3/se03.wav", "Data3/se04.wav",
      "Data3/se05.wav", "Data3/se06.wav", "Data3/se07.wav", "Data3/se08.wav", "Data3/se09.wav"};
  return index >= 1 && index < SE_COUNT ? files[index] : nullptr;
}

const char* music_file(int32_t track) {
  static char names[MUSIC_TRACKS + 1][24];
  if (track < 1 || track > MUSIC_TRACKS || track == 17) return nullptr;
  if (!names[track][0])
    std::snprintf(names[track], sizeof names[track], "Data2/bgm%02d.%s", static_cast<int>(track),
                  track == 10 ? "mp3" : "wav");
  return names[track];
}

int32_t load_resources() {
  g_unplayable = 0;
  for (auto& c : cell_image) c = 0;
  load_font_and_system();
  load_small_sheets();
  load_characters();
  load_monsters();
  load_figures_effects_tiles();
  for (int32_t i = 1; i < SE_COUNT; ++i) {
    se_sound[i] = kit_load_sound(se_file(i), 3);
    if (se_sound[i] < 0)
      std::fprintf(stderr, "novareth: %s: missing, empty or unreadable sound; the effect stays silent\n", se_file(i));
  }
  bgm_handle = 0;
  bgm_track = 0;
  return g_unplayable ? -1 : 0;
}

void play_music(int32_t track) {
  if (track == bgm_track) {
    if (kit_sound_playing(bgm_handle) != 1) kit_play_sound(bgm_handle, KIT_PLAY_LOOP, 0);
    return;
  }
  kit_delete_sound(bgm_handle);
  bgm_handle = 0;
  if (const char* file = music_file(track)) {
    bgm_handle = kit_load_sound(file, 1);
    kit_play_sound(bgm_handle, KIT_PLAY_LOOP, 1);
    static int32_t told[MUSIC_TRACKS + 1];  // each track that fails is named once
    if (bgm_handle < 0 && !told[track]) {
      told[track] = 1;
      std::fprintf(stderr, "novareth: %s: missing, empty or unreadable music; the track stays silent\n", file);
    }
  }
  bgm_track = track;
}

void play_se(int32_t index) {
  if (index >= 1 && index < SE_COUNT) kit_play_sound(se_sound[index], KIT_PLAY_ONCE, 1);
}
