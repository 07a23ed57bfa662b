// The music synthesiser: reading scores (lengths, ties, loops, octaves) and
// rendering them (pitch, timing, loop wrap, level).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "mml.h"

namespace {

synth::Score parse_ok(const std::string& text) {
  synth::Score s;
  std::string error;
  EXPECT_TRUE(synth::parse_score(text, s, error)) << text << ": " << error;
  return s;
}

// The sounding notes (rests left out) of the first channel.
std::vector<synth::Note> notes_of(const std::string& body) {
  synth::Score s = parse_ok("A " + body);
  std::vector<synth::Note> out;
  if (s.channels.empty()) return out;
  for (const auto& n : s.channels[0].notes)
    if (n.pitch >= 0 || n.drum) out.push_back(n);
  return out;
}

// Rising zero crossings per second of a stretch of samples.
double frequency_of(const std::vector<int16_t>& pcm, size_t from, size_t to) {
  size_t first = 0, last = 0;
  int32_t crossings = 0;
  for (size_t i = from + 1; i < to; ++i)
    if (pcm[i - 1] < 0 && pcm[i] >= 0) {
      if (!crossings) first = i;
      last = i;
      ++crossings;
    }
  return crossings > 1 ? (crossings - 1) * double(synth::SAMPLE_RATE) / double(last - first) : 0.0;
}

TEST(AudioSynth, NoteLengthsDotsTiesAndDefaults) {
  struct Case {
    const char* body;
    std::vector<int32_t> ticks;
  } cases[] = {
      {"c4 c8 c16 c1", {48, 24, 12, 192}},
      {"c4. c8..", {72, 42}},
      {"l16 c c8 l2 c", {12, 24, 96}},
      {"c12 c12 c12", {16, 16, 16}},  // triplet eighths fill one quarter
      {"c4^8 c2^4.", {72, 168}},
      {"c4&c8&c16", {84}},           // a tie of one pitch is one note
      {"c4 r4 c4", {48, 48}},
  };
  for (const auto& c : cases) {
    std::vector<int32_t> got;
    for (const auto& n : notes_of(c.body)) got.push_back(n.ticks);
    EXPECT_EQ(got, c.ticks) << c.body;
  }
  // The rest still takes its time: the third note starts after it.
  EXPECT_EQ(notes_of("c4 r4 c4")[1].start_tick, 96);
}

TEST(AudioSynth, SlurToAnotherPitchIsLegato) {
  const auto n = notes_of("c4&d4 e4");
  ASSERT_EQ(n.size(), 3u);
  EXPECT_EQ(n[0].legato, 0);
  EXPECT_EQ(n[1].legato, 1);
  EXPECT_EQ(n[1].pitch, 62);
  EXPECT_EQ(n[2].legato, 0);
}

TEST(AudioSynth, OctavesAccidentalsAndTranspose) {
  struct Case {
    const char* body;
    std::vector<int32_t> pitches;
  } cases[] = {
      {"o4 a > a < < a", {69, 81, 57}},
      {"o4 c c+ c# d- e-", {60, 61, 61, 61, 63}},
      {"o3 b > c", {59, 60}},
      {"o4 K7 c K-12 c K0 c", {67, 48, 60}},
  };
  for (const auto& c : cases) {
    std::vector<int32_t> got;
    for (const auto& n : notes_of(c.body)) got.push_back(n.pitch);
    EXPECT_EQ(got, c.pitches) << c.body;
  }
}

TEST(AudioSynth, LoopsWithEndingsNestAndMacrosExpand) {
  struct Case {
    std::string score;
    std::vector<int32_t> pitches;
  } cases[] = {
      {"A o4 [c d]3", {60, 62, 60, 62, 60, 62}},
      {"A o4 [c d : e]3", {60, 62, 64, 60, 62, 64, 60, 62}},
      {"A o4 [[c]2 d]2", {60, 60, 62, 60, 60, 62}},
      {"A o4 [e]", {64, 64}},  // no count plays twice
      {"$m = c d\n$n = $m e\nA o4 $n [$m]2", {60, 62, 64, 60, 62, 60, 62}},
  };
  for (const auto& c : cases) {
    synth::Score s = parse_ok(c.score);
    std::vector<int32_t> got;
    for (const auto& n : s.channels[0].notes) got.push_back(n.pitch);
    EXPECT_EQ(got, c.pitches) << c.score;
  }
}

TEST(AudioSynth, DrumChannelsReadDrumLetters) {
  const auto n = notes_of("@drum l8 k h s o x m");
  ASSERT_EQ(n.size(), 6u);
  const int32_t want[] = {synth::DRUM_KICK, synth::DRUM_HAT, synth::DRUM_SNARE,
                          synth::DRUM_OPEN_HAT, synth::DRUM_CRASH, synth::DRUM_TOM};
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(n[i].drum, want[i]);
  EXPECT_EQ(n[5].start_tick, 5 * 24);
}

TEST(AudioSynth, BadScoresAreRefusedWithAReason) {
  const char* bad[] = {
      "A c4 c4\nB c4",          // channels of different lengths cannot loop together
      "A c7",                   // no such note length
      "A [c d",                 // loop never closed
      "A c d]2",                // loop never opened
      "A c4 w",                 // unknown command
      "A @drum c",              // notes on the drum channel
      "A $nothing",             // unknown macro
      "$a = $a\nA $a",          // a macro that uses itself
      "A v16 c",                // volume out of range
      "A c4&",                  // tie to nothing
      "#bogus 1\nA c",          // unknown header
      "c d e",                  // no channel letter
      "#bar 4\nA c4 | c4",      // a bar line in the middle of a bar
  };
  for (const char* text : bad) {
    synth::Score s;
    std::string error;
    EXPECT_FALSE(synth::parse_score(text, s, error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
  // An effect may end its channels at different times; bars of 3/4 check too.
  synth::Score s;
  std::string error;
  EXPECT_TRUE(synth::parse_score("#oneshot\nA c4 c4\nB c4", s, error)) << error;
  EXPECT_TRUE(synth::parse_score("#bar 3\nA c2. | c4 c2 |", s, error)) << error;
}

TEST(AudioSynth, PitchesSoundAtTheirFrequency) {
  EXPECT_NEAR(synth::pitch_hz(69), 440.0, 1e-9);
  EXPECT_NEAR(synth::pitch_hz(60), 261.6256, 1e-3);
  struct Case {
    const char* score;
    double hz;
  } cases[] = {
      {"A @sq @2 o4 a1", 440.0},
      {"A @sq @0 o4 a1", 440.0},  // a narrow pulse keeps the pitch
      {"A @tri o5 a1", 880.0},
      {"A @tri o2 e1", 82.407},
  };
  for (const auto& c : cases) {
    const auto pcm = synth::render_score(parse_ok(c.score));
    // Measure the middle of the note, away from attack and release.
    EXPECT_NEAR(frequency_of(pcm, pcm.size() / 4, pcm.size() * 3 / 4), c.hz, c.hz * 0.003) << c.score;
  }
}

TEST(AudioSynth, TrackLengthFollowsTempoExactly) {
  // Two bars of 4/4 at 120 quarters a minute: four seconds.
  auto pcm = synth::render_score(parse_ok("#tempo 120\nA l1 c c\nB @drum l4 [k s]4"));
  EXPECT_EQ(pcm.size(), 4u * synth::SAMPLE_RATE);
  // A tempo change inside the score: one bar at 60 then one at 240 is 4 + 1 s.
  pcm = synth::render_score(parse_ok("A t60 c1 t240 c1"));
  EXPECT_EQ(pcm.size(), 5u * synth::SAMPLE_RATE);
}

TEST(AudioSynth, LoopWrapsTheLastNoteOverTheStart) {
  // Silence, then a note whose long release runs past the end of the loop: its
  // tail must come back at the start, so the end flows into the beginning.
  const auto pcm = synth::render_score(parse_ok("#tempo 120\nA @tri E0,0,15,800 q8 r4 o4 a4"));
  ASSERT_EQ(pcm.size(), size_t(synth::SAMPLE_RATE));
  int32_t head = 0;
  for (size_t i = 0; i < 2000; ++i) head = std::max(head, std::abs(int32_t(pcm[i])));
  EXPECT_GT(head, 2000);
  // And the join itself has no step larger than the wave's own steps.
  int32_t largest = 0;
  for (size_t i = 1; i < pcm.size(); ++i) largest = std::max(largest, std::abs(pcm[i] - pcm[i - 1]));
  EXPECT_LE(std::abs(pcm.front() - pcm.back()), largest);
}

TEST(AudioSynth, OutputPeaksAtTheRequestedLevel) {
  for (int32_t percent : {40, 70, 90}) {
    const auto pcm = synth::render_score(
        parse_ok("#peak " + std::to_string(percent) + "\nA @sq v15 o3 [c8 e8 g8]8\nB @sq v15 o4 [g4]12\nC @drum [k4 s4]6"));
    int32_t peak = 0;
    for (int16_t v : pcm) peak = std::max(peak, std::abs(int32_t(v)));
    EXPECT_NEAR(peak, 32767 * percent / 100, 2) << percent;
  }
}

TEST(AudioSynth, EffectsKeepTheirTailAndEndInSilence) {
  const auto pcm = synth::render_score(parse_ok("#oneshot\nA @sq E0,0,15,300 o5 c16"));
  // A sixteenth at 120 is 0.125 s; the 0.3 s release follows it.
  EXPECT_GT(pcm.size(), size_t(synth::SAMPLE_RATE * 0.38));
  EXPECT_LT(pcm.size(), size_t(synth::SAMPLE_RATE * 0.5));
  EXPECT_EQ(pcm.back(), 0);
}

}  // namespace
