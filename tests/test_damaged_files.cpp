// Damaged files the loaders must refuse or read safely: sizes are bounded by
// the file's own length before anything is allocated, an empty or
// unconvertible sound is refused like a missing one, picture sizes are
// checked before any arithmetic, and tile codes outside the tile table are
// nothing and blocked. Each case is a small file made on the spot.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <vector>

#include "app/app.h"
#include "core/frame.h"
#include "core/resources.h"
#include "field/field.h"
#include "field/map.h"
#include "fixtures.h"
#include "harness.h"
#include "platform/kit.h"
#include "platform/kit_archive.h"
#include "platform/kit_archive_write.h"

namespace {

void put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// A PCM WAV of any rate, channels and bits; data bytes of a ramp, and what
// the data chunk claims to hold.
std::vector<uint8_t> wav_of(uint32_t rate, int channels, int bits, uint32_t data_bytes, uint32_t claim) {
  std::vector<uint8_t> b = wav_bytes(0, 0);
  const uint32_t block = static_cast<uint32_t>(channels * bits / 8);
  b[22] = static_cast<uint8_t>(channels);
  put32(b, 24, rate);
  put32(b, 28, rate * block);
  b[32] = static_cast<uint8_t>(block);
  b[34] = static_cast<uint8_t>(bits);
  put32(b, 40, claim);
  for (uint32_t i = 0; i < data_bytes; ++i) b.push_back(static_cast<uint8_t>(i * 7));
  put32(b, 4, static_cast<uint32_t>(b.size() - 8));
  return b;
}

class DamagedSounds : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = make_temp_game_dir();
    kit_select_backend(KIT_BACKEND_HEADLESS);
    kit_set_base_dir(dir_.c_str());
    kit_set_archive_use(1);
    kit_set_archive_key(ARCHIVE_KEY);
    ASSERT_EQ(kit_init(), 0);
  }
  void TearDown() override {
    kit_shutdown();
    kit_set_archive_use(0);
    kit_set_base_dir(nullptr);
    remove_tree(dir_);
  }
  // Loads the file as a plain one and again from an archive (which takes the
  // whole-file decoder); both must agree. Returns the length in frames, or
  // -1 when refused.
  int32_t load_both_ways(const std::vector<uint8_t>& wav) {
    write_file(dir_ + "/Data3/se01.wav", wav);
    const int32_t plain = kit_load_sound("Data3/se01.wav", 3);
    const int32_t plain_len = plain > 0 ? kit_sound_length(plain) : -1;
    std::filesystem::create_directories(dir_ + "/Pack/sub");
    write_file(dir_ + "/Pack/sub/se01.wav", wav);
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(archive_build((dir_ + "/Pack/sub").c_str(), ARCHIVE_KEY, false, bytes));
    write_file(dir_ + "/Pack.dat", bytes);
    kit_close_archives();  // opened archives are kept by path: read the new one
    const int32_t packed = kit_load_sound("Pack/se01.wav", 3);
    const int32_t packed_len = packed > 0 ? kit_sound_length(packed) : -1;
    EXPECT_EQ(plain_len, packed_len);
    kit_delete_sound(plain);
    kit_delete_sound(packed);
    return plain_len;
  }
  std::string dir_;
};

TEST_F(DamagedSounds, EmptyOddAndOverclaimingWavsAreRefusedOrCutToTheFile) {
  const struct {
    const char* name;
    std::vector<uint8_t> wav;
    int32_t frames;  // -1: refused
  } cases[] = {
      // Cut to its 44-byte header: nothing to hear (a null copy before).
      {"header only, 44.1 kHz", wav_of(44100, 1, 16, 0, 2000), -1},
      {"header only, 22.05 kHz 8-bit", wav_of(22050, 1, 8, 0, 2000), -1},
      {"data chunk of size 0", wav_of(22050, 2, 16, 0, 0), -1},
      // A 60 KB file at 1 Hz once asked for tens of GB.
      {"1 Hz", wav_of(1, 1, 16, 60000, 60000), -1},
      {"3 kHz", wav_of(3000, 1, 16, 6000, 6000), -1},
      {"no channels", wav_of(22050, 0, 16, 600, 600), -1},
      // A 290-byte file claiming 3 GB: what the file holds, doubled to 44.1 kHz.
      {"claims 3 GB at 22.05 kHz", wav_of(22050, 1, 16, 246, 3000000000u), 246},
      {"claims 3 GB at 44.1 kHz", wav_of(44100, 1, 16, 246, 3000000000u), 123},
      // Sound files of other formats still load.
      {"22.05 kHz 8-bit mono", wav_of(22050, 1, 8, 500, 500), 1000},
      {"48 kHz stereo", wav_of(48000, 2, 16, 4800, 4800), 1102},
  };
  for (const auto& c : cases) {
    const int32_t frames = load_both_ways(c.wav);
    if (c.frames < 0)
      EXPECT_EQ(frames, -1) << c.name;
    else
      EXPECT_NEAR(frames, c.frames, 4) << c.name;
  }
  EXPECT_EQ(kit_sound_count(), 0);
}

TEST(DamagedPictures, HeightsAndWidthsAreCheckedBeforeAnyArithmetic) {
  kit_select_backend(KIT_BACKEND_HEADLESS);
  ASSERT_EQ(kit_init(), 0);
  const std::vector<uint8_t> good = bmp24_bytes(Canvas(4, 3, Rgb{10, 20, 30}));
  const struct {
    uint32_t width, height;
    bool loads;
  } cases[] = {
      {4, 3, true},
      {4, static_cast<uint32_t>(-3), true},  // top-down rows
      {4, 0x80000000u, false},               // INT32_MIN has no positive height
      {4, 0x80000001u, false},
      {4, 0x7FFFFFFFu, false},
      {0x80000000u, 3, false},
      {4, 0, false},
      {static_cast<uint32_t>(KIT_MAX_IMAGE_SIDE + 1), 3, false},
  };
  for (const auto& c : cases) {
    std::vector<uint8_t> b = good;
    put32(b, 18, c.width);
    put32(b, 22, c.height);
    const int32_t h = kit_load_image_memory(b.data(), static_cast<int32_t>(b.size()));
    EXPECT_EQ(h > 0, c.loads) << c.width << "x" << static_cast<int32_t>(c.height);
    if (c.loads) EXPECT_EQ(kit_image_pixel(h, 0, 0), 0x0A141E);
  }
  // A header whose size field runs off the top of 32 bits.
  std::vector<uint8_t> b = good;
  put32(b, 14, 0xFFFFFFF8u);
  EXPECT_EQ(kit_load_image_memory(b.data(), static_cast<int32_t>(b.size())), -1);
  kit_shutdown();
}

// Tile codes the tile table does not have: drawn as nothing, never entered,
// on foot, aboard the ship or flying.
class DamagedMaps : public ::testing::Test {
 protected:
  void SetUp() override {
    start_headless();
    dir_ = make_temp_game_dir();
  }
  void TearDown() override {
    kit_set_base_dir(NOVARETH_GAME_DIR);
    stop_headless();
    remove_tree(dir_);
  }
  std::string dir_;
};

TEST_F(DamagedMaps, TileCodesOutsideTheTableAreNothingAndBlocked) {
  std::vector<uint8_t> map(MAPFILE_PLACE_BYTES, 0);
  const uint32_t codes[] = {INT_MAX, 0x80000000u, static_cast<uint32_t>(-1), TILE_CODES, 100000};
  for (int32_t i = 0; i < 5; ++i)
    put32(map, static_cast<size_t>(MAPFILE_TILE_OFFSET + 4 * (20 * GRID_SIZE + 10 + i)), codes[i]);
  put32(map, static_cast<size_t>(MAPFILE_TILE_OFFSET + 4 * (20 * GRID_SIZE + 15)), 700);
  write_file(dir_ + "/Map/MapData_005.dat", map);
  kit_set_base_dir(dir_.c_str());
  load_map_file(5);
  for (int32_t& p : tile_passability) p = PASS_OPEN;
  for (int32_t& t : tile_terrain) t = 0;
  tile_passability[1] = PASS_WATER;  // the empty tiles around are water
  map_size = 399;
  MapState& m = map_state;
  for (int32_t vehicle = 0; vehicle < 3; ++vehicle) {
    m = MapState{};
    m.ship_x = m.ship_y = 300;
    m.ship_state = vehicle == 1 ? 2 : 0;
    m.airship_state = vehicle == 2 ? 2 : 0;
    for (int32_t i = 0; i < 5; ++i) {
      EXPECT_EQ(tile_at(10 + i, 20), TILE_NONE) << i;
      EXPECT_EQ(tile_blocked(10 + i, 20), 1) << "code " << static_cast<int32_t>(codes[i]) << " vehicle " << vehicle;
    }
    EXPECT_EQ(tile_at(15, 20), 700);
    EXPECT_EQ(tile_blocked(15, 20), 0);
  }
  // The ground drawn around them: every tile picture drawn is a tile cell.
  m = MapState{};
  m.party_x = 12;
  m.party_y = 20;
  m.facing = DIR_DOWN;
  kit_select_target(screen_image);
  kit_log_enable(1);
  draw_ground();
  int32_t drawn = 0;
  for (int32_t i = 0; i < kit_draw_log_count(); ++i) {
    const KitDrawRecord& r = kit_draw_log()[i];
    if (r.op != KIT_OP_DRAW) continue;
    ++drawn;
    bool is_tile = false;
    for (int32_t cell = 5001; cell < 5001 + TILE_CODES - 1 && !is_tile; ++cell) is_tile = cell_image[cell] == r.handle;
    EXPECT_TRUE(is_tile) << r.x1 << "," << r.y1;
  }
  EXPECT_EQ(drawn, 22 * 17 - 5);  // the five unknown codes draw nothing
  kit_log_enable(0);
}

}  // namespace
