// Sounds and music: the mixer's voices and the rules of switching tracks,
// with small WAV files made for the test.
#include <gtest/gtest.h>

#include <vector>

#include "platform/kit.h"
#include "core/resources.h"
#include "fixtures.h"

namespace {

class Music : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = make_temp_game_dir();
    write_file(dir_ + "/Data2/bgm08.wav", wav_bytes(44100, 1000));
    write_file(dir_ + "/Data2/bgm09.wav", wav_bytes(22050, 2000));
    write_file(dir_ + "/Data3/se06.wav", wav_bytes(1000, 3000));
    kit_select_backend(KIT_BACKEND_HEADLESS);
    kit_set_base_dir(dir_.c_str());
    ASSERT_EQ(kit_init(), 0);
    bgm_handle = 0;
    bgm_track = 0;
  }
  void TearDown() override {
    kit_shutdown();
    kit_set_base_dir(nullptr);
    remove_tree(dir_);
  }
  void advance(int32_t frames) {
    std::vector<int16_t> buf(static_cast<size_t>(frames) * 2);
    kit_mix(buf.data(), frames);
  }
  std::string dir_;
};

TEST_F(Music, SameTrackTwiceLoadsOnceAndKeepsPlaying) {
  play_music(8);
  const int32_t handle = bgm_handle;
  ASSERT_GT(handle, 0);
  EXPECT_EQ(kit_sound_playing(handle), 1);
  advance(5000);
  play_music(8);
  EXPECT_EQ(bgm_handle, handle);
  EXPECT_EQ(kit_sound_count(), 1);
  EXPECT_EQ(kit_sound_position(handle), 5000);  // not restarted
}

TEST_F(Music, StoppedTrackResumesWhereItStopped) {
  play_music(8);
  advance(3000);
  kit_stop_sound(bgm_handle);
  advance(3000);  // silence: nothing moves
  EXPECT_EQ(kit_sound_playing(bgm_handle), 0);
  play_music(8);
  EXPECT_EQ(kit_sound_playing(bgm_handle), 1);
  EXPECT_EQ(kit_sound_position(bgm_handle), 3000);
  advance(100);
  EXPECT_EQ(kit_sound_position(bgm_handle), 3100);
}

TEST_F(Music, AnotherTrackStartsFromTheTop) {
  play_music(8);
  advance(3000);
  play_music(9);
  EXPECT_EQ(bgm_track, 9);
  EXPECT_EQ(kit_sound_count(), 1);  // the old track was deleted
  EXPECT_EQ(kit_sound_position(bgm_handle), 0);
  EXPECT_EQ(kit_sound_playing(bgm_handle), 1);
}

TEST_F(Music, TracksWithoutMusicAreSilent) {
  for (int32_t track : {17, 0, 29, -3, 5 /* no file here */}) {
    play_music(8);
    play_music(track);
    EXPECT_EQ(bgm_track, track);
    EXPECT_EQ(kit_sound_count(), 0) << track;
    EXPECT_EQ(kit_sound_playing(bgm_handle), 0);
    play_music(track);  // asking again loads nothing
    EXPECT_EQ(kit_sound_count(), 0);
  }
}

TEST_F(Music, LoopingWrapsAndMixes) {
  play_music(9);  // 22050 frames of value 2000
  advance(22050 + 10);
  EXPECT_EQ(kit_sound_playing(bgm_handle), 1);
  EXPECT_EQ(kit_sound_position(bgm_handle), 10);
  int16_t out[4];
  kit_set_volume(bgm_handle, 255);
  kit_mix(out, 2);
  EXPECT_EQ(out[0], 2000);
  EXPECT_EQ(out[1], 2000);  // mono heard on both sides
  kit_set_volume(bgm_handle, 0);
  kit_mix(out, 2);
  EXPECT_EQ(out[0], 0);
}

TEST_F(Music, EffectsOverlapOnThreeVoicesAndEnd) {
  const int32_t se = kit_load_sound("Data3/se06.wav", 3);
  ASSERT_GT(se, 0);
  kit_play_sound(se, KIT_PLAY_ONCE, 1);
  advance(100);
  kit_play_sound(se, KIT_PLAY_ONCE, 1);
  advance(100);
  kit_play_sound(se, KIT_PLAY_ONCE, 1);
  int16_t out[2];
  kit_mix(out, 1);
  EXPECT_EQ(out[0], 9000);  // three copies heard at once
  advance(1000);
  EXPECT_EQ(kit_sound_playing(se), 0);  // all finished, none loops
  EXPECT_EQ(kit_load_sound("Data3/missing.wav", 3), -1);
  kit_play_sound(-1, KIT_PLAY_ONCE, 1);  // nothing happens
}

TEST_F(Music, BrokenSoundFilesAreRefused) {
  std::vector<uint8_t> wav = wav_bytes(1000, 1);
  wav.resize(30);
  write_file(dir_ + "/Data3/se01.wav", wav);
  write_file(dir_ + "/Data2/bgm10.mp3", std::vector<uint8_t>(500, 0x55));
  EXPECT_EQ(kit_load_sound("Data3/se01.wav", 3), -1);
  EXPECT_EQ(kit_load_sound("Data2/bgm10.mp3", 1), -1);
  EXPECT_EQ(kit_sound_count(), 0);
}

TEST_F(Music, TruncatedTrackPlaysWhatIsThereAndLoops) {
  std::vector<uint8_t> wav = wav_bytes(44100, 700);  // header claims 44100 frames
  wav.resize(44 + 2 * 1000 + 1);                     // the file holds 1000 and a half
  write_file(dir_ + "/Data2/bgm08.wav", wav);
  play_music(8);
  ASSERT_GT(bgm_handle, 0);
  advance(5000);
  EXPECT_EQ(kit_sound_length(bgm_handle), 1000);
  EXPECT_EQ(kit_sound_playing(bgm_handle), 1);
  EXPECT_EQ(kit_sound_position(bgm_handle), 5000 % 1000);
  int16_t out[2];
  kit_mix(out, 1);
  EXPECT_EQ(out[0], 700);
}

TEST_F(Music, LongTrackIsDecodedAheadOfItsPlayPosition) {
  // Ten seconds with a different value in each second: what is heard at any
  // moment is the sample of that moment, across many refills.
  std::vector<uint8_t> wav = wav_bytes(441000, 0);
  for (int32_t i = 0; i < 441000; ++i) {
    const int16_t v = static_cast<int16_t>(100 * (i / 44100 + 1));
    wav[44 + 2 * i] = static_cast<uint8_t>(v);
    wav[44 + 2 * i + 1] = static_cast<uint8_t>(v >> 8);
  }
  write_file(dir_ + "/Data2/bgm09.wav", wav);
  play_music(9);
  for (int32_t second = 0; second < 10; ++second) {
    int16_t out[2];
    kit_mix(out, 1);
    EXPECT_EQ(out[0], 100 * (second + 1)) << second;
    advance(44099);
  }
  EXPECT_EQ(kit_sound_position(bgm_handle), 0);  // looped back to the start
}

}  // namespace
