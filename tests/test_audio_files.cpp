// The built effects and music tracks, as the game itself loads and mixes them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/kit.h"
#include "core/resources.h"
#include "harness.h"
#include "mml.h"

namespace {

struct Measured {
  int32_t frames;
  int32_t peak;        // largest sample of either side
  int32_t head_peak;   // largest sample of the first tenth of a second
  double lufs;         // integrated loudness of what came out of the mixer
  double loudest;      // its loudest 400 ms
  double opening;      // loudness of its first 400 ms
  double width;        // energy of left minus right over that of left plus right
  int32_t join_step;   // largest change of a side from the last frame to the first
  int32_t largest_step;  // the same between neighbouring frames of the first and last 100 ms
};

// Plays a loaded sound once through the game's mixer and measures it.
Measured measure(int32_t handle) {
  Measured m{kit_sound_length(handle), 0, 0, 0, 0, 0, 0, 0, 0};
  kit_set_volume(handle, 255);
  kit_play_sound(handle, KIT_PLAY_ONCE, 1);
  std::vector<int16_t> buf(2 * 4410), heard;
  heard.reserve(size_t(m.frames) * 2 + buf.size());
  int32_t done = 0;
  while (kit_sound_playing(handle) == 1) {
    kit_mix(buf.data(), 4410);
    for (int16_t v : buf) {
      const int32_t a = std::abs(int32_t(v));
      if (a > m.peak) m.peak = a;
      if (done == 0 && a > m.head_peak) m.head_peak = a;
    }
    heard.insert(heard.end(), buf.begin(), buf.end());
    done += 4410;
  }
  const size_t frames = std::min(heard.size() / 2, size_t(m.frames));
  m.lufs = synth::integrated_loudness(heard.data(), frames, 2);
  m.loudest = synth::max_momentary_loudness(heard.data(), frames, 2);
  m.opening = synth::max_momentary_loudness(heard.data(), std::min(frames, size_t(KIT_AUDIO_RATE * 2 / 5)), 2);
  double side = 0, mid = 0;
  for (size_t i = 0; i < frames; ++i) {
    const double l = heard[2 * i], r = heard[2 * i + 1];
    side += (l - r) * (l - r);
    mid += (l + r) * (l + r);
  }
  m.width = mid > 0 ? side / mid : 0.0;
  const size_t edge = KIT_AUDIO_RATE / 10;
  for (size_t i = 1; i < frames; ++i)
    if (i < edge || i + edge > frames)
      for (size_t c = 0; c < 2; ++c)
        m.largest_step = std::max(m.largest_step, std::abs(heard[2 * i + c] - heard[2 * i - 2 + c]));
  if (frames > 1)
    for (size_t c = 0; c < 2; ++c)
      m.join_step = std::max(m.join_step, std::abs(heard[c] - heard[2 * (frames - 1) + c]));
  return m;
}

class AudioFiles : public ::testing::Test {
 protected:
  void SetUp() override { start_headless(); }
  void TearDown() override { stop_headless(); }
};

TEST_F(AudioFiles, EveryEffectLoadsShortAndUnclipped) {
  for (int32_t i = 1; i < SE_COUNT; ++i) {
    ASSERT_GT(se_sound[i], 0) << se_file(i);
    // The game may stop other effects at any time; mix this one alone.
    for (int32_t j = 1; j < SE_COUNT; ++j) kit_stop_sound(se_sound[j]);
    const Measured m = measure(se_sound[i]);
    const double seconds = m.frames / double(KIT_AUDIO_RATE);
    if (i == 8) {
      EXPECT_GT(seconds, 1.2) << "treasure jingle";
      EXPECT_LT(seconds, 1.8) << "treasure jingle";
    } else {
      EXPECT_GT(seconds, 0.05) << se_file(i);
      EXPECT_LT(seconds, 1.2) << se_file(i);
    }
    EXPECT_GT(m.peak, 8000) << se_file(i) << " is too quiet to hear";
    EXPECT_LT(m.peak, 32767) << se_file(i) << " clips";
    EXPECT_EQ(m.width, 0.0) << se_file(i) << " is not centred";
    // Effects stand a little above the music, never far above it.
    EXPECT_GE(m.loudest, synth::MUSIC_LUFS + 1.0) << se_file(i);
    EXPECT_LE(m.loudest, synth::MUSIC_LUFS + 4.0) << se_file(i);
    // An effect answers its key press at once: it is already loud at its start.
    EXPECT_GT(m.head_peak, 4000) << se_file(i);
  }
}

// Tracks heard for a long stay (fields, towns, dungeons, the world map) run at
// least a minute and a half before they repeat.
bool long_stay(int32_t n) {
  switch (n) {
    case 1: case 2: case 3: case 4: case 6: case 11: case 12: case 13: case 14:
    case 15: case 16: case 20: case 21: case 23: case 24: case 26: case 28:
      return true;
    default:
      return false;
  }
}

// The quiet places sit lower by design (docs/music.md).
int32_t track_loudness(int32_t n) {
  switch (n) {
    case 3:   // the caves: dripping quiet
    case 5:   // sorrow
      return synth::MUSIC_LUFS - 3;
    default:
      return synth::MUSIC_LUFS;
  }
}

TEST_F(AudioFiles, EveryTrackLoadsWithALoopLengthLoudnessAndNoClipping) {
  int32_t loaded = 0;
  for (int32_t n = 1; n <= MUSIC_TRACKS; ++n) {
    const char* file = music_file(n);
    if (!file) {
      EXPECT_EQ(n, 17);
      continue;
    }
    const int32_t h = kit_load_sound(file, 1);
    ASSERT_GT(h, 0) << file;
    const Measured m = measure(h);
    const double seconds = m.frames / double(KIT_AUDIO_RATE);
    EXPECT_GE(seconds, 60.0) << file;
    EXPECT_LE(seconds, 200.0) << file;
    if (long_stay(n)) EXPECT_GE(seconds, 90.0) << file << " repeats too soon for a long stay";
    EXPECT_NEAR(m.lufs, track_loudness(n), 1.0) << file;
    // The victory fanfare lands on the moment of victory: its first 400 ms
    // (through the MP3 decoder) are already at full strength.
    if (n == 10) EXPECT_GE(m.opening, m.lufs - 1.0) << file;
    // The loop joins without a click: the step from the end back to the start
    // is no larger than the music's own steps around it.
    EXPECT_LE(m.join_step, m.largest_step) << file;
    // The voices stand in their places: the two sides differ.
    EXPECT_GT(m.width, 0.003) << file << " sounds mono";
    EXPECT_LT(m.peak, 32767) << file << " clips";
    kit_delete_sound(h);
    ++loaded;
  }
  EXPECT_EQ(loaded, 27);
}

}  // namespace
