// Resource archives: a folder packed into Name.dat is read in its place.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "app/app.h"
#include "core/frame.h"
#include "core/random.h"
#include "platform/kit.h"
#include "platform/kit_archive.h"
#include "platform/kit_archive_write.h"
#include "fixtures.h"

namespace {

class Archives : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = make_temp_game_dir();
    Canvas red(4, 4, Rgb{200, 0, 0});
    write_file(dir_ + "/Data1/Red.bmp", bmp24_bytes(red));
    std::filesystem::create_directories(dir_ + "/Data1/sub");
    write_file(dir_ + "/Data1/sub/Blue.bmp", bmp24_bytes(Canvas(2, 2, Rgb{0, 0, 200})));
    write_file(dir_ + "/Data1/sjis\x83\x41.bmp", bmp24_bytes(Canvas(1, 1, Rgb{1, 1, 1})));
    write_file(dir_ + "/Data1/se.wav", wav_bytes(500, 1234));
  }
  void TearDown() override {
    kit_shutdown();
    kit_set_base_dir(nullptr);
    remove_tree(dir_);
  }
  void pack(const char* key, bool compress) {
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(archive_build((dir_ + "/Data1").c_str(), key, compress, bytes));
    write_file(dir_ + "/Data1.dat", bytes);
  }
  void start(const char* key) {
    kit_select_backend(KIT_BACKEND_HEADLESS);
    kit_set_base_dir(dir_.c_str());
    kit_set_archive_use(1);
    kit_set_archive_ext("dat");
    kit_set_archive_key(key);
    ASSERT_EQ(kit_init(), 0);
    kit_set_transparent_color(5, 5, 5);
  }
  // Takes the plain folder away so only the archive can answer.
  void hide_folder() { std::filesystem::rename(dir_ + "/Data1", dir_ + "/Hidden"); }
  std::string dir_;
};

TEST_F(Archives, PackedFolderIsReadInsteadOfThePlainOne) {
  pack(ARCHIVE_KEY, true);
  // The plain copy differs: the archive must win.
  write_file(dir_ + "/Data1/Red.bmp", bmp24_bytes(Canvas(4, 4, Rgb{0, 200, 0})));
  start(ARCHIVE_KEY);
  const int32_t h = kit_load_image("Data1/Red.bmp");
  ASSERT_GT(h, 0);
  EXPECT_EQ(kit_image_pixel(h, 3, 3), 0xC80000);
  hide_folder();
  EXPECT_EQ(kit_image_pixel(kit_load_image("Data1/sub/Blue.bmp"), 0, 0), 0x0000C8);
  EXPECT_EQ(kit_image_pixel(kit_load_image("Data1/./sub/../Red.bmp"), 0, 0), 0xC80000);
  const int32_t se = kit_load_sound("Data1/se.wav", 3);
  ASSERT_GT(se, 0);
  EXPECT_EQ(kit_sound_length(se), 500);
}

TEST_F(Archives, NamesFoldCaseButNotDoubleByteCharacters) {
  pack(ARCHIVE_KEY, false);
  start(ARCHIVE_KEY);
  hide_folder();
  EXPECT_GT(kit_load_image("Data1/RED.BMP"), 0);
  EXPECT_GT(kit_load_image("Data1/SUB/blue.bmp"), 0);
  EXPECT_GT(kit_load_image("Data1/SJIS\x83\x41.bmp"), 0);
  EXPECT_EQ(kit_load_image("Data1/sjis\x83\x61.bmp"), -1);  // the trail byte is not folded
}

TEST_F(Archives, AMemberMissingFromTheArchiveIsNotTakenFromTheFolder) {
  pack(ARCHIVE_KEY, true);
  write_file(dir_ + "/Data1/Late.bmp", bmp24_bytes(Canvas(1, 1, Rgb{9, 9, 9})));
  start(ARCHIVE_KEY);
  EXPECT_EQ(kit_load_image("Data1/Late.bmp"), -1);
  EXPECT_EQ(kit_load_sound("Data1/late.wav", 1), -1);
}

TEST_F(Archives, WrongKeyRefusesTheArchiveAndPlainFallbackKeyIsRead) {
  pack("someotherkey", true);
  start(ARCHIVE_KEY);
  // Refused: the path is served by the plain folder.
  EXPECT_GT(kit_load_image("Data1/Red.bmp"), 0);
  kit_shutdown();
  pack(nullptr, true);  // stored with the fall-back key
  start(ARCHIVE_KEY);
  hide_folder();
  EXPECT_GT(kit_load_image("Data1/Red.bmp"), 0);
}

// A damaged archive is refused whole and the folder beside it answers; one
// that cannot be told from a sound archive (a flipped byte in a picture)
// may still answer from itself, but never with a picture of another size.
TEST_F(Archives, DamagedArchivesAreRefusedAndTheFolderBesideThemIsRead) {
  pack(ARCHIVE_KEY, true);
  const std::vector<uint8_t> good = read_file(dir_ + "/Data1.dat");
  // The folder's copy is green, the archive's red: the colour tells who answered.
  write_file(dir_ + "/Data1/Red.bmp", bmp24_bytes(Canvas(4, 4, Rgb{0, 200, 0})));
  for (size_t n : {size_t{3}, size_t{27}, good.size() / 3, good.size() - 20, good.size() - 1}) {
    write_file(dir_ + "/Data1.dat", std::vector<uint8_t>(good.begin(), good.begin() + static_cast<long>(n)));
    start(ARCHIVE_KEY);
    const char* why = nullptr;
    EXPECT_EQ(kit_archive_state("Data1", &why), KIT_ARCHIVE_REFUSED) << n;
    EXPECT_STRNE(why, "") << n;
    EXPECT_EQ(kit_image_pixel(kit_load_image("Data1/Red.bmp"), 0, 0), 0x00C800) << n;
    EXPECT_EQ(kit_image_pixel(kit_load_image("Data1/sub/Blue.bmp"), 0, 0), 0x0000C8) << n;
    EXPECT_EQ(kit_sound_length(kit_load_sound("Data1/se.wav", 1)), 500) << n;
    kit_shutdown();
  }
  // Flipped bytes all over. The last 32 bytes are the two directory records.
  int32_t refused = 0;
  for (size_t at = 0; at < good.size(); at += 3) {
    std::vector<uint8_t> bad = good;
    bad[at] ^= 0x5A;
    write_file(dir_ + "/Data1.dat", bad);
    start(ARCHIVE_KEY);
    const char* why = nullptr;
    const int32_t state = kit_archive_state("Data1", &why);
    const int32_t h = kit_load_image("Data1/Red.bmp");
    if (state == KIT_ARCHIVE_REFUSED) {
      ++refused;
      EXPECT_EQ(kit_image_pixel(h, 0, 0), 0x00C800) << at;
    } else {
      ASSERT_EQ(state, KIT_ARCHIVE_OK) << at;
      EXPECT_TRUE(h == -1 || (kit_image_width(h) == 4 && kit_image_height(h) == 4)) << at;
    }
    // A directory's record count (bytes 8..11 of its record) made larger
    // than the table can hold.
    const size_t from_end = good.size() - at, in_record = (16 - from_end % 16) % 16;
    if (from_end <= 32 && in_record >= 8 && in_record < 12) EXPECT_EQ(state, KIT_ARCHIVE_REFUSED) << at;
    kit_shutdown();
  }
  EXPECT_GT(refused, 0);
}

TEST_F(Archives, ArchiveFileNamesAreFoundWhateverTheirCase) {
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(archive_build((dir_ + "/Data1").c_str(), ARCHIVE_KEY, true, bytes));
  write_file(dir_ + "/DATA1.DAT", bytes);
  start(ARCHIVE_KEY);
  hide_folder();
  EXPECT_EQ(kit_archive_state("Data1", nullptr), KIT_ARCHIVE_OK);
  EXPECT_EQ(kit_image_pixel(kit_load_image("Data1/Red.bmp"), 0, 0), 0xC80000);
}

// Every version the format has had: 0 and 1 with 40-byte file records and no
// compression, 2 and 3 with the compressed size, all with the 24-byte header.
TEST_F(Archives, EveryVersionIsRead) {
  std::vector<std::vector<uint8_t>> archives(ARCHIVE_MAX_VERSION + 1);
  for (int32_t version = 0; version <= ARCHIVE_MAX_VERSION; ++version)
    ASSERT_TRUE(archive_build((dir_ + "/Data1").c_str(), ARCHIVE_KEY, true, archives[version], version));
  hide_folder();
  for (int32_t version = 0; version <= ARCHIVE_MAX_VERSION; ++version) {
    uint8_t key[ARCHIVE_KEY_SIZE], head[4] = {archives[version][0], archives[version][1], archives[version][2],
                                              archives[version][3]};
    archive_make_key(ARCHIVE_KEY, key);
    archive_scramble(head, 4, 0, key);
    ASSERT_EQ(head[2] | head[3] << 8, version);
    write_file(dir_ + "/Data1.dat", archives[version]);
    start(ARCHIVE_KEY);
    EXPECT_EQ(kit_archive_state("Data1", nullptr), KIT_ARCHIVE_OK) << version;
    EXPECT_EQ(kit_image_pixel(kit_load_image("Data1/Red.bmp"), 3, 3), 0xC80000) << version;
    EXPECT_EQ(kit_image_pixel(kit_load_image("Data1/SUB/blue.bmp"), 0, 0), 0x0000C8) << version;
    EXPECT_EQ(kit_sound_length(kit_load_sound("Data1/se.wav", 1)), 500) << version;
    kit_shutdown();
  }
}

// A version 0 archive written byte by byte from the format, stored plain
// (the fall-back key): one member "hello.txt" holding "hello".
TEST_F(Archives, HandWrittenVersionZeroArchive) {
  std::vector<uint8_t> a(24, 0);
  auto u16 = [&](size_t at, uint32_t v) { a[at] = static_cast<uint8_t>(v); a[at + 1] = static_cast<uint8_t>(v >> 8); };
  auto u32 = [&](size_t at, uint32_t v) { for (int i = 0; i < 4; ++i) a[at + i] = static_cast<uint8_t>(v >> (8 * i)); };
  const std::string data = "hello", search = "HELLO.TXT", name = "hello.txt";
  a.insert(a.end(), data.begin(), data.end());
  const size_t table = a.size();
  // Name record: L = (9 + 4) / 4 = 3 units, the byte sum, the search name padded, the name.
  uint32_t parity = 0;
  for (char c : search) parity += static_cast<uint8_t>(c);
  a.insert(a.end(), 4, 0);
  u16(table, 3);
  u16(table + 2, parity);
  a.insert(a.end(), search.begin(), search.end());
  a.insert(a.end(), 12 - search.size(), 0);
  a.insert(a.end(), name.begin(), name.end());
  a.push_back(0);
  while ((a.size() - table) % 4) a.push_back(0);
  const size_t files = a.size() - table;
  a.insert(a.end(), 40, 0);  // file record: name 0, attributes 0x20, times, data 0, size 5
  u32(table + files + 4, 0x20);
  u32(table + files + 36, 5);
  const size_t dirs = a.size() - table;
  a.insert(a.end(), 16, 0);  // root: itself 0, no parent, one record from 0
  u32(table + dirs + 4, 0xFFFFFFFFu);
  u32(table + dirs + 8, 1);
  u16(0, 0x5844);
  u16(2, 0);
  u32(4, static_cast<uint32_t>(a.size() - table));
  u32(8, 24);
  u32(12, static_cast<uint32_t>(table));
  u32(16, static_cast<uint32_t>(files));
  u32(20, static_cast<uint32_t>(dirs));
  write_file(dir_ + "/Data1.dat", a);
  start(ARCHIVE_KEY);
  std::vector<uint8_t> out;
  bool archived = false;
  ASSERT_TRUE(kit_read_resource("Data1/Hello.Txt", out, &archived));
  EXPECT_TRUE(archived);
  EXPECT_EQ(std::string(out.begin(), out.end()), "hello");
}

TEST_F(Archives, RelativeGameFolderFindsItsArchives) {
  pack(ARCHIVE_KEY, true);
  hide_folder();
  char here[1024];
  ASSERT_NE(getcwd(here, sizeof here), nullptr);
  ASSERT_EQ(chdir(dir_.c_str()), 0);
  for (const char* base : {".", "./", "../" }) {
    std::string b = base;
    if (b == "../") b += std::filesystem::path(dir_).filename().string();
    kit_select_backend(KIT_BACKEND_HEADLESS);
    kit_set_base_dir(b.c_str());
    kit_set_archive_use(1);
    kit_set_archive_key(ARCHIVE_KEY);
    ASSERT_EQ(kit_init(), 0);
    EXPECT_GT(kit_load_image("Data1/Red.bmp"), 0) << b;
    kit_shutdown();
  }
  ASSERT_EQ(chdir(here), 0);
}

TEST(ArchiveCompression, LiteralsAndEscapedEscapes) {
  // header: size 4, block 13, escape 0xEE; then 'a' EE EE 'b' 'c'
  const uint8_t block[] = {4, 0, 0, 0, 14, 0, 0, 0, 0xEE, 'a', 0xEE, 0xEE, 'b', 'c'};
  std::vector<uint8_t> out;
  ASSERT_TRUE(archive_decompress(block, sizeof block, out));
  EXPECT_EQ(out, (std::vector<uint8_t>{'a', 0xEE, 'b', 'c'}));
}

TEST(ArchiveCompression, DistanceOneRepeatsTheLastByte) {
  // 'x' then a match of length 10 at distance 1: W = (10-4)<<3 = 48, one
  // distance byte 0; the code byte is 48 (below the escape 0xEE).
  const uint8_t block[] = {11, 0, 0, 0, 13, 0, 0, 0, 0xEE, 'x', 0xEE, 48, 0};
  std::vector<uint8_t> out;
  ASSERT_TRUE(archive_decompress(block, sizeof block, out));
  EXPECT_EQ(out, std::vector<uint8_t>(11, 'x'));
  // Bad blocks: a match reaching before the start, sizes that lie.
  const uint8_t before[] = {10, 0, 0, 0, 12, 0, 0, 0, 0xEE, 0xEE, 48, 5};
  EXPECT_FALSE(archive_decompress(before, sizeof before, out));
  const uint8_t too_long[] = {2, 0, 0, 0, 13, 0, 0, 0, 0xEE, 'x', 0xEE, 48, 0};
  EXPECT_FALSE(archive_decompress(too_long, sizeof too_long, out));
  EXPECT_FALSE(archive_decompress(block, 5, out));
}

TEST(ArchiveCompression, RoundTripsWhatThePackerWrites) {
  std::vector<uint8_t> data;
  for (int i = 0; i < 70000; ++i) data.push_back(static_cast<uint8_t>((i % 300 < 150) ? i % 7 : (i * 31) >> 3));
  for (int i = 0; i < 300; ++i) data.push_back(0);  // a long run
  std::vector<uint8_t> packed, back;
  archive_compress(data.data(), data.size(), packed);
  EXPECT_LT(packed.size(), data.size() / 2);
  ASSERT_TRUE(archive_decompress(packed.data(), packed.size(), back));
  EXPECT_EQ(back, data);
}

}  // namespace
