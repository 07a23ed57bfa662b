// Reading scores: headers, macros, loops and the note commands of each channel.
#include "mml.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace synth {

namespace {

// Removes leading and trailing whitespace, so a line of only spaces becomes empty.
std::string trim(const std::string& s) {
  size_t a = 0, b = s.size();
  while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
  while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
  return s.substr(a, b - a);
}

// Quotes up to 28 characters of context, starting 12 before pos (or at the start of s), so an
// error shows the text around the spot where reading stopped; substr stops at the end of s.
std::string near(const std::string& s, size_t pos) {
  size_t a = pos > 12 ? pos - 12 : 0;
  return "'" + s.substr(a, 28) + "'";
}

// Macro names are made of letters, digits and underscores; the same test ends a $name inside
// channel text.
bool is_name_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Copies in to out, replacing each $name by its macro's body, which is expanded recursively first;
// depth counts the nesting, so a macro that uses itself, directly or through others, fails after
// 16 levels instead of recursing forever.
bool expand_macros(const std::string& in, const std::vector<std::pair<std::string, std::string>>& macros,
                   int32_t depth, std::string& out, std::string& error) {
  if (depth > 16) {
    error = "macros nest too deeply (a macro that uses itself?)";
    return false;
  }
  // Each level writes into its own inner string, so out starts empty here.
  out.clear();
  for (size_t i = 0; i < in.size();) {
    if (in[i] != '$') {
      out += in[i++];
      continue;
    }
    // The name runs from after the '$' up to the first character that is not a name character, so
    // '$bass4' looks up 'bass4' and not 'bass'.
    size_t j = i + 1;
    while (j < in.size() && is_name_char(in[j])) ++j;
    const std::string name = in.substr(i + 1, j - i - 1);
    const std::string* body = nullptr;
    // The loop keeps going after a match, so when a name is defined twice the later definition
    // wins.
    for (const auto& m : macros)
      if (m.first == name) body = &m.second;
    if (!body) {
      error = "unknown macro $" + name;
      return false;
    }
    std::string inner;
    if (!expand_macros(*body, macros, depth + 1, inner, error)) return false;
    // The padding spaces stop the body's last command from joining the text that follows, so a
    // digit written right after $name is not read as the length of the body's last note.
    out += ' ';
    out += inner;
    out += ' ';
    i = j;
  }
  return true;
}

// Expands the innermost loops first, repeatedly, until none is left.
bool expand_loops(std::string& s, std::string& error) {
  // Each pass takes the first ']' and the nearest '[' before it, which form an innermost pair
  // because no ']' lies between them. It splices the repeated body in place of the pair and its
  // count, then searches the new string again.
  for (;;) {
    size_t close = s.find(']');
    size_t open = s.rfind('[', close);
    // With no ']' left, any remaining '[' has no partner; otherwise every loop has been expanded.
    if (close == std::string::npos) {
      if (s.find('[') != std::string::npos) {
        error = "a loop '[' is never closed";
        return false;
      }
      return true;
    }
    if (open == std::string::npos) {
      error = "a loop ']' has no '[' " + near(s, close);
      return false;
    }
    // Digits right after ']' give the repeat count, and they are consumed with the loop. For
    // example ']3' plays three times, and a bare ']' plays twice.
    size_t end = close + 1;
    int32_t count = 0;
    while (end < s.size() && std::isdigit(static_cast<unsigned char>(s[end])))
      count = count * 10 + (s[end++] - '0');
    if (end == close + 1) count = 2;
    if (count < 1 || count > 999) {
      error = "bad loop count " + near(s, close);
      return false;
    }
    // Only the first ':' splits the body: the part before it is played on every pass and the part
    // after it on all passes but the last, so '[a b : c]3' becomes 'a b c a b c a b'.
    const std::string body = s.substr(open + 1, close - open - 1);
    const size_t colon = body.find(':');
    std::string whole = body, last = body;
    if (colon != std::string::npos) {
      whole.erase(colon, 1);
      last = body.substr(0, colon);
    }
    std::string rep;
    // Every copy is padded with spaces so the end of one pass cannot run into the start of the
    // next.
    for (int32_t i = 0; i + 1 < count; ++i) rep += " " + whole + " ";
    rep += " " + last + " ";
    s = s.substr(0, open) + rep + s.substr(end);
  }
}

// A cursor over one channel's expanded text. It holds references to the text and the error string,
// so both must outlive it, and name labels its messages.
struct Reader {
  const std::string& s;
  size_t p = 0;
  char name;
  std::string& error;

  // Whitespace is skipped only here, at the top of the command loop, so spaces may separate
  // commands but not a note from its length.
  bool at_end() {
    while (p < s.size() && std::isspace(static_cast<unsigned char>(s[p]))) ++p;
    return p >= s.size();
  }
  // Always returns false, so callers can write return r.fail(...).
  bool fail(const std::string& what) {
    error = std::string("channel ") + name + ": " + what + " near " + near(s, p);
    return false;
  }
  bool has_digit() const { return p < s.size() && std::isdigit(static_cast<unsigned char>(s[p])); }
  // A sign is accepted only when allow_sign is set. Digits are taken until the value reaches
  // 1000000, which keeps x within int64 and the int32 cast; for example '12345678' reads as
  // 1234567 and leaves '8' unread.
  bool number(int32_t& v, bool allow_sign = false) {
    bool neg = false;
    if (allow_sign && p < s.size() && (s[p] == '-' || s[p] == '+')) neg = s[p++] == '-';
    if (!has_digit()) return fail("a number is missing");
    int64_t x = 0;
    while (has_digit() && x < 1000000) x = x * 10 + (s[p++] - '0');
    v = static_cast<int32_t>(neg ? -x : x);
    return true;
  }
  // A note length: optional number (a fraction of a whole note) and dots.
  bool length(int32_t def, int32_t& ticks) {
    // The number must divide 192 evenly (1, 2, 3, 4, 6, 8, 12, 16, 24, 32, 48, 64, 96 or 192); for
    // example '8' gives 24 ticks and '12', an eighth triplet, gives 16.
    ticks = def;
    if (has_digit()) {
      int32_t n = 0;
      if (!number(n)) return false;
      if (n < 1 || n > TICKS_PER_WHOLE || TICKS_PER_WHOLE % n != 0)
        return fail("note length 1/" + std::to_string(n) + " is not supported");
      ticks = TICKS_PER_WHOLE / n;
    }
    int32_t add = ticks;
    // Each dot adds half of what the previous step added: '4.' is 48+24 = 72 ticks and '4..' is
    // 84. An odd step cannot be halved, so '64.' fails because 192/64 = 3.
    while (p < s.size() && s[p] == '.') {
      ++p;
      if (add % 2) return fail("too many dots");
      add /= 2;
      ticks += add;
    }
    return true;
  }
};

// The settings a channel's commands change as reading goes on, plus the running position. tempo is
// per channel because 't' affects only the channel it appears in. sec is summed note by note
// because tempo changes mean ticks do not map to seconds by a single factor.
struct ChannelState {
  int32_t tempo;
  int32_t octave = 4;
  int32_t default_ticks = 48;
  int32_t gate = 8;
  int32_t transpose = 0;
  Voice voice;
  int32_t tick = 0;
  double sec = 0;
};

// A quarter is 48 ticks, so at tempo 120 a quarter lasts 48*60/(120*48) = 0.5 s.
double ticks_to_sec(int32_t ticks, int32_t tempo) { return ticks * 60.0 / (tempo * 48.0); }

// Returns 0 for letters that are not drums, so callers can use the result as a test.
int32_t drum_of(char c) {
  switch (c) {
    case 'k': return DRUM_KICK;
    case 's': return DRUM_SNARE;
    case 'h': return DRUM_HAT;
    case 'o': return DRUM_OPEN_HAT;
    case 'x': return DRUM_CRASH;
    case 'm': return DRUM_TOM;
    default: return 0;
  }
}

// Semitone of a note letter above c within its octave, or -1 for any other character.
int32_t semitone_of(char c) {
  static const int32_t table[7] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
  return (c >= 'a' && c <= 'g') ? table[c - 'a'] : -1;
}

// Walks the expanded text command by command. Notes, rests and drum hits are appended with times
// taken from the channel's running state, and settings commands change that state for the notes
// that follow. Totals are filled in at the end and checked against the other channels by
// parse_score.
bool parse_channel(const std::string& text, char name, const Score& score, Channel& ch, std::string& error) {
  // bar_ticks is 0 when there is no #bar header, which turns the bar-line check off.
  const int32_t tempo = score.tempo, bar_ticks = score.bar_quarters * 48;
  Reader r{text, 0, name, error};
  ChannelState st;
  st.tempo = tempo;
  ch.name = name;
  // The note copies the channel's current voice, so later settings commands do not change notes
  // already written.
  auto add_note = [&](int32_t pitch, int32_t drum, int32_t ticks, int32_t legato) {
    Note n;
    n.start_tick = st.tick;
    n.ticks = ticks;
    n.pitch = pitch;
    n.drum = drum;
    n.gate_eighths = st.gate;
    n.legato = legato;
    n.start_sec = st.sec;
    n.length_sec = ticks_to_sec(ticks, st.tempo);
    n.voice = st.voice;
    ch.notes.push_back(n);
    st.tick += ticks;
    st.sec += n.length_sec;
  };
  // Lengthens the last note in place (ties, and slurs to the same pitch) at the current tempo, so
  // a tie written after a 't' uses the new tempo.
  auto extend_last = [&](int32_t ticks) {
    Note& n = ch.notes.back();
    n.ticks += ticks;
    n.length_sec += ticks_to_sec(ticks, st.tempo);
    st.tick += ticks;
    st.sec += ticks_to_sec(ticks, st.tempo);
  };
  // Reads a pitch letter with accidentals; returns -1 for none.
  auto read_pitch = [&](int32_t& pitch) -> bool {
    // For example o4 a gives (4+1)*12 + 9 = 69 (440 Hz) and o4 c gives 60. Both transposes are
    // added, and only the final sum is range-checked.
    const int32_t semi = semitone_of(text[r.p]);
    if (semi < 0) return r.fail("a note letter is expected");
    ++r.p;
    int32_t acc = 0;
    while (r.p < text.size() && (text[r.p] == '+' || text[r.p] == '#' || text[r.p] == '-'))
      acc += text[r.p++] == '-' ? -1 : 1;
    pitch = (st.octave + 1) * 12 + semi + acc + st.transpose + score.transpose;
    if (pitch < 12 || pitch > 120) return r.fail("note out of range");
    return true;
  };
  bool slur_next = false;
  while (!r.at_end()) {
    const char c = text[r.p];
    const bool drums = st.voice.wave == WAVE_DRUM;
    // On a drum channel the drum letters are matched first, so 'o', 's' and 'm' there are hits and
    // not the octave or slide commands.
    if (drums && drum_of(c)) {
      ++r.p;
      int32_t ticks;
      if (!r.length(st.default_ticks, ticks)) return false;
      add_note(-1, drum_of(c), ticks, 0);
      continue;
    }
    if (semitone_of(c) >= 0) {
      if (drums) return r.fail("drum channels play k s h o x m, not notes");
      int32_t pitch, ticks;
      if (!read_pitch(pitch) || !r.length(st.default_ticks, ticks)) return false;
      const Note* prev = ch.notes.empty() ? nullptr : &ch.notes.back();
      // 'c&c' merges into one longer note. 'c&d' gives two notes, the second marked legato so it
      // has no new attack. A slur from a rest or a drum hit, whose pitch is -1, starts an ordinary
      // note.
      if (slur_next && prev && prev->pitch == pitch)
        extend_last(ticks);
      else
        add_note(pitch, 0, ticks, slur_next && prev && prev->pitch >= 0 ? 1 : 0);
      slur_next = false;
      continue;
    }
    // The command letter is consumed before the switch; the default case steps back so the error
    // points at the letter.
    ++r.p;
    int32_t v = 0;
    switch (c) {
      case 'r': {
        int32_t ticks;
        if (!r.length(st.default_ticks, ticks)) return false;
        add_note(-1, 0, ticks, 0);
        break;
      }
      // A slur may follow a pitched note or a drum hit, but not a rest.
      case '&':
        if (ch.notes.empty() || (ch.notes.back().pitch < 0 && !ch.notes.back().drum))
          return r.fail("'&' must follow a note");
        slur_next = true;
        break;
      case '^': {
        int32_t ticks;
        // A tie lengthens whatever came last, a rest included.
        if (ch.notes.empty()) return r.fail("'^' must follow a note");
        if (!r.length(st.default_ticks, ticks)) return false;
        extend_last(ticks);
        break;
      }
      case 'o':
        if (!r.number(v)) return false;
        if (v < 0 || v > 8) return r.fail("octave must be 0..8");
        st.octave = v;
        break;
      // '>' and '<' are not range-checked themselves; a bad octave shows up only through the range
      // check on the next note's pitch.
      case '>': ++st.octave; break;
      case '<': --st.octave; break;
      case 'l':
        // 'l' with no number sets a quarter, and dots work as on notes, so 'l4.' sets 72 ticks.
        if (!r.length(48, v)) return false;
        st.default_ticks = v;
        break;
      case 't':
        if (!r.number(v)) return false;
        // The new tempo applies to this channel from here on; the other channels keep their own.
        if (v < 20 || v > 400) return r.fail("tempo must be 20..400");
        st.tempo = v;
        break;
      case 'v':
        if (!r.number(v)) return false;
        if (v > 15) return r.fail("volume must be 0..15");
        st.voice.volume = v;
        break;
      case 'q':
        if (!r.number(v)) return false;
        if (v < 1 || v > 8) return r.fail("gate must be 1..8");
        st.gate = v;
        break;
      case 's':
        if (!r.number(v, true)) return false;
        st.voice.slide = v;
        break;
      case 'K':
        if (!r.number(v, true)) return false;
        st.transpose = v;
        break;
      case 'D':
        if (!r.number(v, true)) return false;
        st.voice.detune_cents = v;
        break;
      case 'y':
        if (!r.number(v)) return false;
        if (v > 15) return r.fail("echo send must be 0..15");
        st.voice.echo_send = v;
        break;
      case 'p':
        if (!r.number(v, true)) return false;
        if (v < -100 || v > 100) return r.fail("pan must be -100..100");
        st.voice.pan = v;
        break;
      case 'W': {
        if (!r.number(v)) return false;
        // 'W0' turns the sweep off and returns to the fixed duty; any other value needs all three
        // parts.
        if (v == 0) {
          st.voice.pwm_from = st.voice.pwm_to = st.voice.pwm_ms = 0;
          break;
        }
        int32_t to = 0, ms = 0;
        if (text[r.p++] != ',' || !r.number(to) || text[r.p++] != ',' || !r.number(ms))
          return r.fail("pulse sweep is W from,to,ms (percent, percent, ms) or W0");
        if (v < 3 || v > 97 || to < 3 || to > 97) return r.fail("pulse widths must be 3..97 percent");
        st.voice.pwm_from = v;
        st.voice.pwm_to = to;
        st.voice.pwm_ms = ms;
        break;
      }
      case 'F': {
        int32_t ratio, index, decay;
        // Values are in tenths: 'F20,30,200' sets a modulator at twice the carrier's frequency and
        // a depth of 3.0 that falls to a third in 200 ms.
        if (!r.number(ratio) || text[r.p++] != ',' || !r.number(index) || text[r.p++] != ',' || !r.number(decay))
          return r.fail("FM is F ratio,index,decay (tenths, tenths, ms)");
        if (ratio < 1 || ratio > 160 || index > 200) return r.fail("FM ratio must be 1..160, index 0..200");
        st.voice.fm_ratio = ratio;
        st.voice.fm_index = index;
        st.voice.fm_decay_ms = decay;
        break;
      }
      case 'E': {
        int32_t a, d, s, rel;
        if (!r.number(a) || text[r.p++] != ',' || !r.number(d) || text[r.p++] != ',' || !r.number(s) ||
            text[r.p++] != ',' || !r.number(rel))
          return r.fail("envelope is E attack,decay,sustain,release");
        if (s > 15) return r.fail("sustain must be 0..15");
        st.voice.attack_ms = a;
        st.voice.decay_ms = d;
        st.voice.sustain = s;
        st.voice.release_ms = rel;
        break;
      }
      case 'V': {
        if (!r.number(v)) return false;
        st.voice.vib_cents = v;
        // The rate and delay are optional; when left out, they keep their earlier values.
        if (r.p < text.size() && text[r.p] == ',') {
          ++r.p;
          if (!r.number(st.voice.vib_tenth_hz)) return false;
          if (r.p < text.size() && text[r.p] == ',') {
            ++r.p;
            if (!r.number(st.voice.vib_delay_ms)) return false;
          }
        }
        break;
      }
      case '@': {
        // A digit selects the pulse duty; letters select the instrument.
        if (r.has_digit()) {
          if (!r.number(v)) return false;
          if (v > 3) return r.fail("duty must be @0..@3");
          st.voice.duty = v;
          break;
        }
        // The instrument word runs over letters only, so '@sq' followed directly by a note letter
        // would read as one longer word.
        size_t b = r.p;
        while (r.p < text.size() && std::isalpha(static_cast<unsigned char>(text[r.p]))) ++r.p;
        const std::string w = text.substr(b, r.p - b);
        if (w == "sq") st.voice.wave = WAVE_SQUARE;
        else if (w == "tri") st.voice.wave = WAVE_TRIANGLE;
        else if (w == "noise") st.voice.wave = WAVE_NOISE;
        else if (w == "drum") st.voice.wave = WAVE_DRUM;
        else if (w == "fm") st.voice.wave = WAVE_FM;
        else return r.fail("unknown instrument @" + w);
        break;
      }
      case '|':  // a bar line: with #bar set it must fall on a bar
        // For example, with '#bar 4' a bar is 192 ticks, and a '|' at tick 240 is reported as 48
        // ticks into the 2nd bar.
        if (bar_ticks > 0 && st.tick % bar_ticks != 0)
          return r.fail("bar line " + std::to_string(st.tick % bar_ticks) + " ticks into a bar (" +
                        std::to_string(st.tick / bar_ticks + 1) + ". bar)");
        break;
      default: --r.p; return r.fail(std::string("unexpected '") + c + "'");
    }
  }
  // A slur needs a note after it within the same channel.
  if (slur_next) return r.fail("'&' at the end of the channel");
  // These totals feed parse_score's check that looping channels end together.
  ch.total_ticks = st.tick;
  ch.total_sec = st.sec;
  return true;
}

}  // namespace

// The pitch may be fractional, as detune makes it; 81 gives 880 Hz and 69.5 is a quarter tone
// above 440 Hz.
double pitch_hz(double pitch) { return 440.0 * std::pow(2.0, (pitch - 69.0) / 12.0); }

// Macros are expanded before loops, so a macro body may hold loops, and a loop's brackets may come
// partly from a macro and partly from the text around it.
bool expand_text(const std::string& text, const std::vector<std::pair<std::string, std::string>>& macros,
                 std::string& out, std::string& error) {
  if (!expand_macros(text, macros, 0, out, error)) return false;
  return expand_loops(out, error);
}

// Reads the text line by line, collecting headers, macros and channel lines. Channels are expanded
// and parsed only after every line has been read, so headers apply to all channels and a macro may
// be defined after the lines that use it.
bool parse_score(const std::string& text, Score& out, std::string& error) {
  out = Score{};
  std::vector<std::pair<std::string, std::string>> macros;
  std::vector<std::pair<char, std::string>> bodies;
  size_t line_start = 0;
  int32_t line_no = 0;
  // The <= also reads a last line with no newline; a text ending in a newline gives one empty last
  // line, which is skipped.
  while (line_start <= text.size()) {
    size_t eol = text.find('\n', line_start);
    if (eol == std::string::npos) eol = text.size();
    std::string line = text.substr(line_start, eol - line_start);
    line_start = eol + 1;
    ++line_no;
    // A '//' anywhere on a line cuts the rest of it off, before the line is classified.
    const size_t comment = line.find("//");
    if (comment != std::string::npos) line.erase(comment);
    line = trim(line);
    const std::string where = "line " + std::to_string(line_no) + ": ";
    if (line.empty()) continue;
    if (line[0] == '#') {
      const size_t sp = line.find_first_of(" \t");
      const std::string key = line.substr(1, sp == std::string::npos ? std::string::npos : sp - 1);
      const std::string val = sp == std::string::npos ? "" : trim(line.substr(sp));
      // atoi gives 0 when val does not start with a number; each header's own range test then
      // accepts or rejects it, and a header given twice keeps its later value.
      const int32_t num = std::atoi(val.c_str());
      if (key == "title") out.title = val;
      else if (key == "tempo" && num >= 20 && num <= 400) out.tempo = num;
      else if (key == "peak" && num >= 1 && num <= 95) out.peak_percent = num;
      else if (key == "oneshot") out.oneshot = 1;
      else if (key == "transpose" && num >= -24 && num <= 24) out.transpose = num;
      else if (key == "bar" && num >= 1 && num <= 16) out.bar_quarters = num;
      else if (key == "loudness" && num >= -40 && num <= -6) out.loudness = num;
      else if (key == "echo") {
        int32_t ms = 0, fb = 0;
        // Both numbers must be present; the delay must be 1..2000 ms and the feedback 0..90
        // percent.
        if (std::sscanf(val.c_str(), "%d %d", &ms, &fb) != 2 || ms < 1 || ms > 2000 || fb < 0 || fb > 90) {
          error = where + "#echo takes a delay in ms and a feedback in percent (below 90)";
          return false;
        }
        out.echo_ms = ms;
        out.echo_feedback = fb;
      } else {
        error = where + "unknown or bad header #" + key;
        return false;
      }
      continue;
    }
    if (line[0] == '$') {
      const size_t eq = line.find('=');
      if (eq == std::string::npos) {
        error = where + "a macro is written $name = notes";
        return false;
      }
      // The name is whatever lies between '$' and the first '='; everything after the '=' becomes
      // the body, untrimmed.
      const std::string name = trim(line.substr(1, eq - 1));
      for (char ch : name)
        if (!is_name_char(ch)) {
          error = where + "bad macro name '" + name + "'";
          return false;
        }
      macros.emplace_back(name, line.substr(eq + 1));
      continue;
    }
    // A channel line is a letter A..P followed by whitespace or nothing. Lines with the same
    // letter are joined in order with a space between, so a channel can span many lines.
    if (line[0] >= 'A' && line[0] <= 'P' && (line.size() == 1 || std::isspace(static_cast<unsigned char>(line[1])))) {
      bool found = false;
      for (auto& b : bodies)
        if (b.first == line[0]) {
          b.second += " " + line.substr(1);
          found = true;
        }
      if (!found) bodies.emplace_back(line[0], line.substr(1));
      continue;
    }
    error = where + "a line starts with #header, $macro or a channel letter A..P";
    return false;
  }
  if (bodies.empty()) {
    error = "the score has no channel";
    return false;
  }
  // Channels are parsed in the order their letter first appears, and that order is kept in
  // out.channels.
  for (const auto& b : bodies) {
    std::string flat;
    if (!expand_text(b.second, macros, flat, error)) {
      error = std::string("channel ") + b.first + ": " + error;
      return false;
    }
    Channel ch;
    if (!parse_channel(flat, b.first, out, ch, error)) return false;
    out.channels.push_back(std::move(ch));
  }
  // A looping track needs every channel to end together, or the loop drifts.
  if (!out.oneshot) {
    const Channel& first = out.channels.front();
    for (const auto& ch : out.channels) {
      // The tolerance is 1 ms, while one tick at tempo 120 lasts about 10.4 ms, so at equal tempos
      // even a single tick of difference fails.
      if (std::fabs(ch.total_sec - first.total_sec) > 0.001) {
        char buf[200];
        std::snprintf(buf, sizeof buf, "channel %c lasts %d ticks (%.3f s) but channel %c lasts %d ticks (%.3f s)",
                      ch.name, ch.total_ticks, ch.total_sec, first.name, first.total_ticks, first.total_sec);
        error = buf;
        return false;
      }
    }
  }
  return true;
}

}  // namespace synth
