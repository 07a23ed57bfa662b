// Every Japanese text written anywhere in the game's sources must be made of
// characters the font draws (or the full-width space), or the player would
// see holes. This reads every string literal under src/ and checks each
// non-ASCII character against the font's glyph table, the way draw_text
// will see it after the compiler's Shift-JIS conversion.
#include <gtest/gtest.h>
#include <iconv.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "text/text.h"

namespace {

struct Literal {
  std::string file;
  int line;
  std::string text;  // UTF-8, as in the source
};

// Collects narrow string literals, skipping comments, character literals and
// u/U/L/u8 prefixed literals (those are not shown as they stand).
void collect(const std::string& path, std::vector<Literal>& out) {
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string s = ss.str();
  int line = 1;
  for (size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '\n') ++line;
    if (c == '/' && i + 1 < s.size() && s[i + 1] == '/') {
      while (i < s.size() && s[i] != '\n') ++i;
      ++line;
      continue;
    }
    if (c == '/' && i + 1 < s.size() && s[i + 1] == '*') {
      i += 2;
      while (i + 1 < s.size() && !(s[i] == '*' && s[i + 1] == '/')) line += s[i++] == '\n';
      ++i;
      continue;
    }
    if (c == '\'') {
      ++i;
      while (i < s.size() && s[i] != '\'') i += s[i] == '\\' ? 2 : 1;
      continue;
    }
    if (c != '"') continue;
    const bool prefixed = i > 0 && (std::isalnum(static_cast<unsigned char>(s[i - 1])) || s[i - 1] == '_');
    if (i > 0 && s[i - 1] == 'R') {  // raw strings: skip to the closing )"
      const size_t end = s.find(")\"", i);
      i = end == std::string::npos ? s.size() : end + 1;
      continue;
    }
    std::string text;
    const int start_line = line;
    for (++i; i < s.size() && s[i] != '"'; ++i) {
      if (s[i] == '\\') {
        text += s[i];
        ++i;
      }
      if (s[i] == '\n') ++line;
      text += s[i];
    }
    if (!prefixed) out.push_back(Literal{path, start_line, text});
  }
}

// Each non-ASCII character of the literal as its two Shift-JIS bytes; an
// empty result for a character Shift-JIS cannot hold.
std::vector<std::string> sjis_chars(const std::string& utf8) {
  std::vector<std::string> out;
  iconv_t cd = iconv_open("CP932", "UTF-8");
  for (size_t i = 0; i < utf8.size();) {
    const unsigned char c = static_cast<unsigned char>(utf8[i]);
    size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    if (n == 1) {
      ++i;
      continue;
    }
    std::string one = utf8.substr(i, n);
    char buf[8];
    char* ip = one.data();
    char* op = buf;
    size_t il = one.size(), ol = sizeof buf;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &ip, &il, &op, &ol) == static_cast<size_t>(-1) || op - buf != 2)
      out.push_back(std::string());
    else
      out.push_back(std::string(buf, 2));
    i += n;
  }
  iconv_close(cd);
  return out;
}

TEST(Texts, EveryJapaneseLiteralUsesOnlyDrawableCharacters) {
  std::vector<Literal> literals;
  for (const auto& e : std::filesystem::recursive_directory_iterator(NOVARETH_SOURCE_DIR "/src")) {
    const std::string p = e.path().string();
    if (e.is_regular_file() && (p.ends_with(".cpp") || p.ends_with(".h"))) collect(p, literals);
  }
  ASSERT_GT(literals.size(), 10u);
  int checked = 0;
  for (const Literal& l : literals) {
    for (const std::string& ch : sjis_chars(l.text)) {
      ++checked;
      const bool space = ch == "\x81\x40";
      const bool drawable = ch.size() == 2 && glyph_cells(static_cast<uint8_t>(ch[0]), static_cast<uint8_t>(ch[1])).cell != 0;
      EXPECT_TRUE(space || drawable) << l.file << ":" << l.line << " \"" << l.text << "\"";
    }
  }
  EXPECT_GT(checked, 0);
}

}  // namespace
