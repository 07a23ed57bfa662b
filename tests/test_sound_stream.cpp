// Music read as it plays: from the plain file and from the archive standing
// in for its folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "app/app.h"
#include "core/resources.h"
#include "fixtures.h"
#include "platform/kit.h"
#include "platform/kit_archive_write.h"

namespace {

// A mono WAV whose every sample differs from its neighbours, so a frame out
// of place shows.
std::vector<uint8_t> ramp_wav(int32_t frames) {
  std::vector<uint8_t> wav = wav_bytes(frames, 0);
  for (int32_t i = 0; i < frames; ++i) {
    const int16_t v = static_cast<int16_t>((i * 7919) % 30000 - 15000);
    wav[44 + 2 * i] = static_cast<uint8_t>(v);
    wav[44 + 2 * i + 1] = static_cast<uint8_t>(v >> 8);
  }
  return wav;
}

class Streams : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = make_temp_game_dir();
    write_file(dir_ + "/Data2/bgm08.wav", ramp_wav(3 * 44100 + 17));
    // The built fanfare, an MP3 from the encoder.
    const std::vector<uint8_t> mp3 = read_file(std::string(NOVARETH_GAME_DIR) + "/Data2/bgm10.mp3");
    ASSERT_FALSE(mp3.empty());
    write_file(dir_ + "/Data2/bgm10.mp3", mp3);
    write_file(dir_ + "/Data3/se06.wav", wav_bytes(1000, 3000));
  }
  void TearDown() override {
    kit_shutdown();
    kit_set_archive_use(0);
    kit_set_base_dir(nullptr);
    remove_tree(dir_);
  }
  void start(bool archive) {
    kit_shutdown();
    kit_select_backend(KIT_BACKEND_HEADLESS);
    kit_set_base_dir(dir_.c_str());
    kit_set_archive_use(archive ? 1 : 0);
    kit_set_archive_ext("dat");
    kit_set_archive_key(ARCHIVE_KEY);
    ASSERT_EQ(kit_init(), 0);
    bgm_handle = 0;
    bgm_track = 0;
  }
  void pack_and_hide_music() {
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(archive_build((dir_ + "/Data2").c_str(), ARCHIVE_KEY, true, bytes));
    write_file(dir_ + "/Data2.dat", bytes);
    std::filesystem::rename(dir_ + "/Data2", dir_ + "/Hidden");
  }
  // Plays a track from the top and records `frames` of it; then, from the
  // top again, checks it restarts with the same samples (a seek back).
  std::vector<int16_t> record(int32_t track, int32_t frames) {
    play_music(track);
    EXPECT_GT(bgm_handle, 0) << track;
    std::vector<int16_t> out(2 * static_cast<size_t>(frames));
    for (int32_t done = 0; done < frames; done += 735) {
      const int32_t n = frames - done < 735 ? frames - done : 735;
      kit_mix(out.data() + 2 * done, n);
    }
    kit_play_sound(bgm_handle, KIT_PLAY_LOOP, 1);
    std::vector<int16_t> again(2 * 1000);
    kit_mix(again.data(), 1000);
    EXPECT_TRUE(std::equal(again.begin(), again.end(), out.begin())) << track << " restarts elsewhere";
    return out;
  }
  std::string dir_;
};

TEST_F(Streams, ATrackFromTheArchivePlaysTheSamplesOfTheLooseFile) {
  // Past the end of the WAV and round its loop; well into the MP3.
  const int32_t wav_frames = 3 * 44100 + 17 + 5000, mp3_frames = 3 * 44100;
  start(false);
  const std::vector<int16_t> loose_wav = record(8, wav_frames);
  const int32_t wav_length = kit_sound_length(bgm_handle);
  const std::vector<int16_t> loose_mp3 = record(10, mp3_frames);
  const int32_t mp3_length = kit_sound_length(bgm_handle);
  pack_and_hide_music();
  start(true);
  EXPECT_EQ(record(8, wav_frames), loose_wav);
  EXPECT_EQ(kit_sound_length(bgm_handle), wav_length);
  EXPECT_EQ(wav_length, 3 * 44100 + 17);
  EXPECT_EQ(record(10, mp3_frames), loose_mp3);
  EXPECT_EQ(kit_sound_length(bgm_handle), mp3_length);
  // The loose recording is the file itself, looped.
  for (int32_t i : {0, 1, 8191, 8192, 70000, 3 * 44100 + 16, 3 * 44100 + 17, 3 * 44100 + 17 + 4999}) {
    const int32_t at = i % (3 * 44100 + 17);
    EXPECT_EQ(loose_wav[2 * i], static_cast<int16_t>((at * 7919) % 30000 - 15000)) << i;
    EXPECT_EQ(loose_wav[2 * i + 1], loose_wav[2 * i]) << i;
  }
  // The MP3 is music, not silence.
  int32_t peak = 0;
  for (int16_t v : loose_mp3) peak = std::max(peak, std::abs(int32_t(v)));
  EXPECT_GT(peak, 4000);
}

TEST_F(Streams, ATrackMissingFromTheArchiveIsSilent) {
  pack_and_hide_music();
  start(true);
  play_music(9);
  EXPECT_EQ(bgm_handle, -1);
  EXPECT_EQ(kit_sound_count(), 0);
}

}  // namespace
