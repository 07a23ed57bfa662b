// The chiptune synthesiser: scores in our MML dialect (see content/music/README.md)
// parsed into timed notes per channel, rendered to 44.1 kHz 16-bit PCM.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace synth {

constexpr int32_t SAMPLE_RATE = 44100;
constexpr int32_t TICKS_PER_WHOLE = 192;  // a quarter is 48 ticks; triplets divide evenly

enum Wave : int32_t { WAVE_SQUARE = 0, WAVE_TRIANGLE = 1, WAVE_NOISE = 2, WAVE_DRUM = 3 };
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
  int32_t peak_percent = 60; // the rendered peak, in percent of full scale
  int32_t echo_ms = 0;       // echo delay; 0 = no echo
  int32_t echo_feedback = 30;
  int32_t transpose = 0;     // semitones added to every note of the score
  int32_t bar_quarters = 0;  // with a value, every '|' must fall on a bar of that many quarters
  int32_t oneshot = 0;       // 1: an effect (keeps its tail) instead of a looping track
  std::vector<Channel> channels;
};

// Parses a whole score. On failure returns false with a readable message.
bool parse_score(const std::string& text, Score& out, std::string& error);

// Expands `$name` macros and `[ ... : ... ]n` loops of one channel's text.
bool expand_text(const std::string& text, const std::vector<std::pair<std::string, std::string>>& macros,
                 std::string& out, std::string& error);

// Frequency in Hz of a MIDI pitch (A4 = 69 = 440 Hz), equal temperament.
double pitch_hz(double pitch);

// Renders the score to mono samples. A looping track is exactly as long as its
// longest channel, with the tails of its last notes wrapped over its start so
// the end flows into the beginning; an effect keeps its tail, trimmed at
// silence. The result peaks at peak_percent of full scale (never above).
std::vector<int16_t> render_score(const Score& score);

// Writes 16-bit PCM at 44.1 kHz. Returns false when the file cannot be written.
bool write_wav(const char* path, const std::vector<int16_t>& samples, int32_t channels);

}  // namespace synth
