// The chiptune synthesiser: scores in our MML dialect (see content/music/README.md)
// parsed into timed notes per channel, rendered to 44.1 kHz 16-bit PCM (music in
// stereo with each channel panned, effects in mono) at a set loudness.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace synth {

constexpr int32_t SAMPLE_RATE = 44100;
constexpr int32_t TICKS_PER_WHOLE = 192;  // a quarter is 48 ticks; triplets divide evenly

enum Wave : int32_t { WAVE_SQUARE = 0, WAVE_TRIANGLE = 1, WAVE_NOISE = 2, WAVE_DRUM = 3, WAVE_FM = 4 };
enum Drum : int32_t { DRUM_KICK = 1, DRUM_SNARE, DRUM_HAT, DRUM_OPEN_HAT, DRUM_CRASH, DRUM_TOM };

// The sound settings a note takes from its channel when it starts.
struct Voice {
  int32_t wave = WAVE_SQUARE;
  int32_t duty = 2;        // 0 12.5 %, 1 25 %, 2 50 %, 3 75 %
  int32_t volume = 12;     // 0..15
  int32_t attack_ms = 2;
  int32_t decay_ms = 0;
  int32_t sustain = 15;    // 0..15, level held after the decay
  int32_t release_ms = 40;
  int32_t vib_cents = 0;   // vibrato depth
  int32_t vib_tenth_hz = 55;
  int32_t vib_delay_ms = 0;
  int32_t slide = 0;       // pitch glide in semitones per second
  int32_t detune_cents = 0;
  int32_t echo_send = 0;   // 0..15
  int32_t pan = 0;         // -100 hard left .. 100 hard right
  int32_t pwm_from = 0;    // pulse-width sweep in percent of the period; 0 = the fixed duty
  int32_t pwm_to = 0;
  int32_t pwm_ms = 0;      // time of the sweep from each note's start
  int32_t fm_ratio = 20;   // FM: modulator frequency in tenths of the carrier's
  int32_t fm_index = 20;   // FM: modulation depth in tenths, at the note's start
  int32_t fm_decay_ms = 0; // FM: the depth falls to a third in this time; 0 = steady
};

struct Note {
  int32_t start_tick = 0;
  int32_t ticks = 0;        // written length, ties included
  int32_t pitch = -1;       // MIDI number (60 = o4 c, 69 = o4 a = 440 Hz); -1 rest
  int32_t drum = 0;         // Drum kind when the channel plays drums
  int32_t gate_eighths = 8; // the note sounds gate/8 of its length before its release
  int32_t legato = 0;       // 1: slurred from the previous note (no new attack)
  double start_sec = 0;
  double length_sec = 0;
  Voice voice;
};

struct Channel {
  char name = 'A';
  std::vector<Note> notes;  // rests included, in time order
  int32_t total_ticks = 0;
  double total_sec = 0;
};

struct Score {
  std::string title;
  int32_t tempo = 120;       // starting tempo of every channel (quarters per minute)
  int32_t peak_percent = 89; // the ceiling of the peaks, in percent of full scale
  int32_t echo_ms = 0;       // echo delay; 0 = no echo
  int32_t echo_feedback = 30;
  int32_t transpose = 0;     // semitones added to every note of the score
  int32_t bar_quarters = 0;  // with a value, every '|' must fall on a bar of that many quarters
  int32_t oneshot = 0;       // 1: an effect (keeps its tail) instead of a looping track
  int32_t loudness = 0;      // target loudness in LUFS; 0 = the default for its kind
  std::vector<Channel> channels;
};

// Loudness a track is rendered to unless its score says otherwise, and the
// loudness of effects (their loudest 400 ms), a little above the music.
constexpr int32_t MUSIC_LUFS = -18;
constexpr int32_t EFFECT_LUFS = -15;

// Rendered sound: interleaved 16-bit samples, 1 or 2 per frame.
struct Audio {
  int32_t channels = 2;
  std::vector<int16_t> pcm;
  size_t frames() const { return channels > 0 ? pcm.size() / static_cast<size_t>(channels) : 0; }
  std::vector<int16_t> side(int32_t which) const;  // one channel of it (0 left, 1 right)
};

// Parses a whole score. On failure returns false with a readable message.
bool parse_score(const std::string& text, Score& out, std::string& error);

// Expands `$name` macros and `[ ... : ... ]n` loops of one channel's text.
bool expand_text(const std::string& text, const std::vector<std::pair<std::string, std::string>>& macros,
                 std::string& out, std::string& error);

// Frequency in Hz of a MIDI pitch (A4 = 69 = 440 Hz), equal temperament.
double pitch_hz(double pitch);

// Renders the score: a looping track in stereo, exactly as long as its longest
// channel, with the tails of its last notes wrapped over its start so the end
// flows into the beginning; an effect in mono (heard centred), keeping its
// tail, trimmed at silence. The result is scaled to the score's loudness (a
// track's integrated loudness, an effect's loudest 400 ms); where that would
// take the peak past peak_percent of full scale the peaks are rounded off.
Audio render_score(const Score& score);

// Writes 16-bit PCM at 44.1 kHz. Returns false when the file cannot be written.
bool write_wav(const char* path, const Audio& audio);

// Loudness as the ear weighs it (K-weighted mean square, in LUFS) of 16-bit
// samples played through two speakers: interleaved stereo, or mono heard on
// both. Integrated loudness: gated 400 ms blocks overlapping by three quarters,
// blocks below -70 LUFS and then those 10 LU below the mean left out. The
// momentary maximum is the loudest single block. Silence gives -100.
double integrated_loudness(const int16_t* pcm, size_t frames, int32_t channels);
double max_momentary_loudness(const int16_t* pcm, size_t frames, int32_t channels);
double integrated_loudness(const Audio& audio);
double max_momentary_loudness(const Audio& audio);
// The same on samples with full scale at 1 (the renderer's own buffers).
double loudness_of(const float* samples, size_t frames, int32_t channels, bool momentary_max);

}  // namespace synth
