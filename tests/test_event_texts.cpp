// Every text the event scripts show goes into the message box: at most four
// rows, and every row short enough to stay inside the box's frame (the box is
// 256 pixels wide and its rows start 8 pixels in, so 30 full-width
// characters; a row buffer holds 80 bytes, which the frame cannot show).
#include <gtest/gtest.h>
#include <iconv.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr size_t ROW_BYTES_SHOWN = 60;
constexpr size_t ROWS_SHOWN = 4;

struct Text {
  std::string file;
  int line;
  std::string utf8;
};

// Adjacent literals ("a" "b", across lines) are one text, as the compiler
// joins them. Comments and character literals are skipped.
std::vector<Text> texts_of(const std::string& path) {
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string s = ss.str();
  std::vector<Text> out;
  int line = 1;
  bool joining = false;
  for (size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '\n') ++line;
    if (c == '/' && i + 1 < s.size() && s[i + 1] == '/') {
      while (i < s.size() && s[i] != '\n') ++i;
      ++line;
      continue;
    }
    if (c == '\'') {
      ++i;
      while (i < s.size() && s[i] != '\'') i += s[i] == '\\' ? 2 : 1;
      joining = false;
      continue;
    }
    if (c == ' ' || c == '\n' || c == '\t') continue;
    if (c != '"') {
      joining = false;
      continue;
    }
    std::string lit;
    for (++i; i < s.size() && s[i] != '"'; ++i) {
      if (s[i] == '\\') lit += s[i++];
      lit += s[i];
    }
    if (joining)
      out.back().utf8 += lit;
    else
      out.push_back(Text{path, line, lit});
    joining = true;
  }
  return out;
}

std::string to_sjis(const std::string& utf8) {
  iconv_t cd = iconv_open("CP932", "UTF-8");
  std::string in = utf8, out(utf8.size() * 2 + 4, '\0');
  char* ip = in.data();
  char* op = out.data();
  size_t il = in.size(), ol = out.size();
  iconv(cd, &ip, &il, &op, &ol);
  iconv_close(cd);
  out.resize(out.size() - ol);
  return out;
}

TEST(EventTexts, EveryMessageFitsTheBox) {
  const std::filesystem::path dir = std::filesystem::path(NOVARETH_SOURCE_DIR) / "src" / "events";
  int32_t checked = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    if (e.path().extension() != ".cpp") continue;
    for (const Text& t : texts_of(e.path().string())) {
      bool japanese = false;
      for (unsigned char ch : t.utf8) japanese |= ch >= 0x80;
      if (!japanese) continue;
      ++checked;
      const std::string sjis = to_sjis(t.utf8);
      std::vector<std::string> rows(1);
      for (char ch : sjis) {
        if (ch == ';') rows.emplace_back();
        else rows.back() += ch;
      }
      if (!sjis.empty() && sjis.back() == ';') rows.pop_back();
      EXPECT_LE(rows.size(), ROWS_SHOWN) << t.file << ":" << t.line << " " << t.utf8;
      for (const std::string& r : rows)
        EXPECT_LE(r.size(), ROW_BYTES_SHOWN) << t.file << ":" << t.line << " row of " << r.size() / 2
                                             << " characters: " << t.utf8;
    }
  }
  EXPECT_GT(checked, 50);  // the scan found the scripts
}

}  // namespace
