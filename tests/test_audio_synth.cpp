// The music synthesiser: reading scores (lengths, ties, loops, octaves) and
// rendering them (pitch, timing, loop wrap, pan, pulse sweeps, FM, loudness).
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
      "A p101 c",               // pan past the right
      "A W2,50,100 c",          // a pulse too narrow to sound
      "A W10,50 c",             // a sweep without its time
      "A @fm F0,10,0 c",        // a modulator at no frequency
      "Q c4",                   // channels run A..P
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
  // Sixteen voices play together.
  EXPECT_TRUE(synth::parse_score("A c4\nB c4\nC c4\nD c4\nE c4\nF c4\nG c4\nH c4\n"
                                 "I c4\nJ c4\nK c4\nL c4\nM c4\nN c4\nO c4\nP c4",
                                 s, error))
      << error;
  EXPECT_EQ(s.channels.size(), 16u);
  EXPECT_EQ(s.channels.back().name, 'P');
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
      {"A @sq W10,60,1000 o4 a1", 440.0},  // so does a sweeping one
      {"A @fm F10,0,0 o4 a1", 440.0},      // FM without depth is a plain sine
      {"A @fm F20,15,0 o3 a1", 220.0},     // with a modulator an octave up the fundamental stays
  };
  for (const auto& c : cases) {
    const auto pcm = synth::render_score(parse_ok(c.score)).side(0);
    // Measure the middle of the note, away from attack and release.
    EXPECT_NEAR(frequency_of(pcm, pcm.size() / 4, pcm.size() * 3 / 4), c.hz, c.hz * 0.003) << c.score;
  }
}

TEST(AudioSynth, TrackLengthFollowsTempoExactly) {
  // Two bars of 4/4 at 120 quarters a minute: four seconds.
  auto audio = synth::render_score(parse_ok("#tempo 120\nA l1 c c\nB @drum l4 [k s]4"));
  EXPECT_EQ(audio.channels, 2);
  EXPECT_EQ(audio.frames(), 4u * synth::SAMPLE_RATE);
  // A tempo change inside the score: one bar at 60 then one at 240 is 4 + 1 s.
  audio = synth::render_score(parse_ok("A t60 c1 t240 c1"));
  EXPECT_EQ(audio.frames(), 5u * synth::SAMPLE_RATE);
}

TEST(AudioSynth, LoopWrapsTheLastNoteOverTheStart) {
  // Silence, then a note whose long release runs past the end of the loop: its
  // tail must come back at the start, so the end flows into the beginning.
  const auto pcm = synth::render_score(parse_ok("#tempo 120\nA @tri E0,0,15,800 q8 r4 o4 a4")).side(0);
  ASSERT_EQ(pcm.size(), size_t(synth::SAMPLE_RATE));
  int32_t head = 0;
  for (size_t i = 0; i < 2000; ++i) head = std::max(head, std::abs(int32_t(pcm[i])));
  EXPECT_GT(head, 2000);
  // And the join itself has no step larger than the wave's own steps.
  int32_t largest = 0;
  for (size_t i = 1; i < pcm.size(); ++i) largest = std::max(largest, std::abs(pcm[i] - pcm[i - 1]));
  EXPECT_LE(std::abs(pcm.front() - pcm.back()), largest);
}

TEST(AudioSynth, EffectsKeepTheirTailAndEndInSilence) {
  const auto audio = synth::render_score(parse_ok("#oneshot\nA @sq E0,0,15,300 o5 c16"));
  EXPECT_EQ(audio.channels, 1);  // effects are mono, heard in the middle
  const auto& pcm = audio.pcm;
  // A sixteenth at 120 is 0.125 s; the 0.3 s release follows it.
  EXPECT_GT(pcm.size(), size_t(synth::SAMPLE_RATE * 0.38));
  EXPECT_LT(pcm.size(), size_t(synth::SAMPLE_RATE * 0.5));
  EXPECT_EQ(pcm.back(), 0);
}

// Root mean square of a stretch of samples.
double rms(const std::vector<int16_t>& pcm, size_t from, size_t to) {
  double sum = 0;
  for (size_t i = from; i < to; ++i) sum += double(pcm[i]) * pcm[i];
  return std::sqrt(sum / double(to - from));
}

// Energy of one frequency in a stretch of samples (Goertzel), relative to full scale.
double tone_level(const std::vector<int16_t>& pcm, size_t from, size_t to, double hz) {
  const double w = 2 * 3.14159265358979323846 * hz / synth::SAMPLE_RATE, c = 2 * std::cos(w);
  double s1 = 0, s2 = 0;
  for (size_t i = from; i < to; ++i) {
    const double s0 = pcm[i] / 32768.0 + c * s1 - s2;
    s2 = s1;
    s1 = s0;
  }
  return std::sqrt(s1 * s1 + s2 * s2 - c * s1 * s2) / double(to - from) * 2;
}

// A sine of a given frequency and peak, seconds long, on the chosen sides.
std::vector<int16_t> sine(double hz, double peak, double seconds, bool left, bool right) {
  const size_t n = size_t(seconds * synth::SAMPLE_RATE);
  std::vector<int16_t> pcm(2 * n);
  for (size_t i = 0; i < n; ++i) {
    const auto v = int16_t(std::lround(32767 * peak * std::sin(2 * 3.14159265358979323846 * hz * i / synth::SAMPLE_RATE)));
    pcm[2 * i] = left ? v : 0;
    pcm[2 * i + 1] = right ? v : 0;
  }
  return pcm;
}

TEST(AudioSynth, LoudnessMeterReadsKnownSignals) {
  struct Case {
    double hz, peak;
    bool left, right;
    double lufs, tolerance;
  } cases[] = {
      {997, 0.1, true, true, -20.0, 0.1},    // a mid tone reads as its peak level on both speakers
      {997, 0.5, true, true, -6.0, 0.1},
      {997, 0.1, true, false, -23.0, 0.1},   // one speaker is half the power
      {10000, 0.1, true, true, -16.65, 0.3},  // the head's shelf: high sounds weigh 4 dB more
      {25, 0.1, true, true, -31.1, 0.3},     // the ear barely hears the lowest: 10 dB less
  };
  for (const auto& c : cases) {
    const auto pcm = sine(c.hz, c.peak, 3.0, c.left, c.right);
    EXPECT_NEAR(synth::integrated_loudness(pcm.data(), pcm.size() / 2, 2), c.lufs, c.tolerance) << c.hz << " Hz";
  }
  // Mono is heard on both speakers: it reads like the same sound in stereo.
  const auto st = sine(997, 0.2, 2.0, true, true);
  std::vector<int16_t> mono(st.size() / 2);
  for (size_t i = 0; i < mono.size(); ++i) mono[i] = st[2 * i];
  EXPECT_NEAR(synth::integrated_loudness(mono.data(), mono.size(), 1), synth::integrated_loudness(st.data(), mono.size(), 2),
              0.01);
  // Silence counts for nothing: a tone with a long pause and a far quieter
  // passage reads as the tone alone (both gates), while the loudest block of a
  // short blip is diluted by the rest of its 400 ms.
  auto loud = sine(997, 0.1, 4.0, true, true), quiet = sine(997, 0.002, 4.0, true, true);
  std::vector<int16_t> mixed = loud;
  mixed.resize(loud.size() * 3, 0);
  std::copy(quiet.begin(), quiet.end(), mixed.begin() + long(loud.size() * 2));
  EXPECT_NEAR(synth::integrated_loudness(mixed.data(), mixed.size() / 2, 2), -20.0, 0.25);
  const auto blip = sine(997, 0.1, 0.1, true, true);
  EXPECT_NEAR(synth::max_momentary_loudness(blip.data(), blip.size() / 2, 2), -26.0, 0.2);
  EXPECT_EQ(synth::integrated_loudness(mixed.data(), 0, 2), -100.0);
}

TEST(AudioSynth, RenderedSoundMeetsItsLoudness) {
  struct Case {
    std::string score;
    double lufs;
    bool oneshot;
  } cases[] = {
      {"#loudness -20\nA @sq v15 o3 [c8 e8 g8]8\nB @tri o2 [c4]12\nC @drum [k4 s4]6", -20.0, false},
      {"#loudness -14\nA @sq @1 v6 o5 l8 [c e g > c <]4", -14.0, false},
      {"A @tri v15 o4 l4 [c e g e]4", double(synth::MUSIC_LUFS), false},
      {"#oneshot\nA @sq E0,100,0,50 o5 l16 c e g", double(synth::EFFECT_LUFS), true},
      // So loud that the peaks must be rounded off under the ceiling.
      {"#loudness -8\n#peak 80\nA @drum v15 l8 [k x s x]4", -8.0, false},
  };
  for (const auto& c : cases) {
    const synth::Audio a = synth::render_score(parse_ok(c.score));
    const double got = c.oneshot ? synth::max_momentary_loudness(a) : synth::integrated_loudness(a);
    EXPECT_NEAR(got, c.lufs, 0.2) << c.score;
    int32_t peak = 0;
    for (int16_t v : a.pcm) peak = std::max(peak, std::abs(int32_t(v)));
    const synth::Score s = parse_ok(c.score);
    EXPECT_LE(peak, 32767 * s.peak_percent / 100 + 1) << c.score;
  }
}

TEST(AudioSynth, PanPlacesEachVoice) {
  struct Case {
    int32_t pan;
    double left_over_right_db;
  } cases[] = {{0, 0.0}, {-50, 7.66}, {50, -7.66}, {-100, 99}, {100, -99}};
  for (const auto& c : cases) {
    const auto a = synth::render_score(parse_ok("A @tri p" + std::to_string(c.pan) + " o4 a1"));
    const auto l = a.side(0), r = a.side(1);
    const size_t from = l.size() / 4, to = l.size() * 3 / 4;
    const double lr = rms(l, from, to), rr = rms(r, from, to);
    if (c.left_over_right_db > 90) EXPECT_LT(rr, 1.0) << c.pan;
    else if (c.left_over_right_db < -90) EXPECT_LT(lr, 1.0) << c.pan;
    else EXPECT_NEAR(20 * std::log10(lr / rr), c.left_over_right_db, 0.1) << c.pan;
  }
  // Two voices in one score keep their own places.
  const auto a = synth::render_score(parse_ok("A @tri p-100 o4 a1\nB @tri p100 o5 e1"));
  const auto l = a.side(0), r = a.side(1);
  EXPECT_NEAR(frequency_of(l, l.size() / 4, l.size() * 3 / 4), 440.0, 1.5);
  EXPECT_NEAR(frequency_of(r, r.size() / 4, r.size() * 3 / 4), 659.26, 2.0);
}

// Share of the samples above the wave's middle: the pulse width of a square.
double high_share(const std::vector<int16_t>& pcm, size_t from, size_t to) {
  size_t high = 0;
  for (size_t i = from; i < to; ++i) high += pcm[i] > 0;
  return double(high) / double(to - from);
}

TEST(AudioSynth, PulseWidthSweepsOverTheNote) {
  // One second of A3 at 60 bpm: a quarter; the width goes 10 % -> 50 % in 800 ms.
  const auto pcm = synth::render_score(parse_ok("#tempo 60\nA @sq W10,50,800 o3 a4 r4")).side(0);
  const size_t ms = synth::SAMPLE_RATE / 1000;
  EXPECT_NEAR(high_share(pcm, 5 * ms, 45 * ms), 0.12, 0.04);
  EXPECT_NEAR(high_share(pcm, 380 * ms, 420 * ms), 0.30, 0.05);
  EXPECT_NEAR(high_share(pcm, 850 * ms, 950 * ms), 0.50, 0.04);
  // A fixed duty stays put; W0 returns to it.
  const auto fixed = synth::render_score(parse_ok("#tempo 60\nA @sq @1 W10,50,800 W0 o3 a4 r4")).side(0);
  EXPECT_NEAR(high_share(fixed, 5 * ms, 45 * ms), 0.25, 0.04);
  EXPECT_NEAR(high_share(fixed, 850 * ms, 950 * ms), 0.25, 0.04);
}

TEST(AudioSynth, FmDepthMakesOvertonesThatFadeWithTheDecay) {
  // Carrier 220 Hz, modulator at twice it: overtones at 660 Hz and beyond. With a
  // 200 ms decay the overtone falls away while the fundamental stays.
  const auto pcm = synth::render_score(parse_ok("#tempo 60\nA @fm F20,20,200 o3 a2. r4")).side(0);
  const size_t ms = synth::SAMPLE_RATE / 1000;
  const double early = tone_level(pcm, 20 * ms, 120 * ms, 660), late = tone_level(pcm, 2000 * ms, 2100 * ms, 660);
  const double early_f = tone_level(pcm, 20 * ms, 120 * ms, 220), late_f = tone_level(pcm, 2000 * ms, 2100 * ms, 220);
  EXPECT_GT(early, 0.2 * early_f);
  EXPECT_LT(late, 0.02 * late_f);
  EXPECT_GT(late_f, 0.5 * early_f);
  // A steady depth keeps its overtone.
  const auto steady = synth::render_score(parse_ok("#tempo 60\nA @fm F20,20,0 o3 a2. r4")).side(0);
  EXPECT_NEAR(tone_level(steady, 2000 * ms, 2100 * ms, 660) / tone_level(steady, 20 * ms, 120 * ms, 660), 1.0, 0.1);
}

TEST(AudioSynth, TomsFollowTheirDetune) {
  // A tom an octave down sounds at half the pitch once its thump has settled.
  const char* scores[] = {"#tempo 60\nA @drum m4 r2.", "#tempo 60\nA @drum D-1200 m4 r2."};
  double hz[2];
  for (int32_t i = 0; i < 2; ++i) {
    const auto pcm = synth::render_score(parse_ok(scores[i])).side(0);
    hz[i] = frequency_of(pcm, synth::SAMPLE_RATE / 8, synth::SAMPLE_RATE * 3 / 10);
  }
  EXPECT_NEAR(hz[0], 115.0, 8.0);
  EXPECT_NEAR(hz[1] * 2, hz[0], 4.0);
}

}  // namespace
