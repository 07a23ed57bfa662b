// The battle log: four lines of Shift-JIS text at the bottom of the screen.
#include "battle/battle.h"

char battle_log[LOG_LINES + 1][LOG_LINE_SIZE];
int32_t log_line = 1;
int32_t log_pos = 0;

namespace {

constexpr char FILLER = 0x4C;  // a byte that draws as blank
constexpr int32_t APPEND_MAX = 321;
constexpr int32_t TEXT_END = LOG_LINE_SIZE - 1;  // byte 59 always holds a zero

void clear_line(int32_t line) {
  for (int32_t i = 0; i < TEXT_END; ++i) battle_log[line][i] = FILLER;
  battle_log[line][TEXT_END] = 0;
}

void next_line() {
  if (log_line >= LOG_LINES) {
    for (int32_t l = 1; l < LOG_LINES; ++l)
      for (int32_t i = 0; i < LOG_LINE_SIZE; ++i) battle_log[l][i] = battle_log[l + 1][i];
    clear_line(LOG_LINES);
    log_line = LOG_LINES;
  } else {
    ++log_line;
  }
  log_pos = 0;
}

bool lead_byte(uint8_t c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

}  // namespace

void log_clear() {
  for (int32_t l = 1; l <= LOG_LINES; ++l) clear_line(l);
  log_line = 1;
  log_pos = 0;
}

// A text that does not fit the rest of its line carries on at the start of
// the next one, so nothing is ever written past a line.
void log_append(const char* text) {
  if (!text) return;
  for (int32_t i = 0; i < APPEND_MAX; ++i) {
    const uint8_t c = static_cast<uint8_t>(text[i]);
    if (c == 0) {
      battle_log[log_line][log_pos] = 0;
      return;
    }
    if (c == ';') {
      battle_log[log_line][log_pos] = ';';
      next_line();
      continue;
    }
    const bool two = lead_byte(c) && text[i + 1] != 0;
    if (log_pos + (two ? 2 : 1) > TEXT_END) next_line();
    battle_log[log_line][log_pos++] = static_cast<char>(c);
    if (two) battle_log[log_line][log_pos++] = text[++i];
  }
  battle_log[log_line][log_pos] = 0;
}

void log_append_number(int32_t n) {
  static const char* const DIGITS[10] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
  if (n < 0) n = 0;
  char digits[12];
  int32_t count = 0;
  do {
    digits[count++] = static_cast<char>(n % 10);
    n /= 10;
  } while (n > 0 && count < 11);
  while (count > 0) log_append(DIGITS[static_cast<int32_t>(digits[--count])]);
}
