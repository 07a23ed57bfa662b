// The tile table shared with the picture sheets.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "mapc.h"

// Names win over numbers. A decimal word counts only if the table has that code, so "12" gives 12
// when code 12 exists, while "12x" or an absent code gives -1.
int TileTable::lookup(const std::string& word) const {
  auto it = by_name.find(word);
  if (it != by_name.end()) return it->second;
  char* end = nullptr;
  const long v = std::strtol(word.c_str(), &end, 10);
  if (!word.empty() && *end == 0 && by_code.count(int(v))) return int(v);
  return -1;
}

// A code counts as water only when its pass value is 2; an unknown code is not water.
bool TileTable::water(int code) const {
  auto it = by_code.find(code);
  return it != by_code.end() && it->second.pass == 2;
}

bool read_tile_table(const char* path, TileTable& t, std::string& err) {
  std::ifstream in(path);
  if (!in) {
    err = std::string("cannot read ") + path;
    return false;
  }
  std::string line;
  int n = 0;
  // n counts every line, including skipped ones, so error messages name the real line of the file.
  while (std::getline(in, line)) {
    ++n;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> col;
    std::stringstream ss(line);
    std::string c;
    while (std::getline(ss, c, '\t')) col.push_back(c);
    TileInfo info;
    char* e1 = nullptr;
    char* e2 = nullptr;
    char* e3 = nullptr;
    if (col.size() < 4) goto bad;
    info.code = int(std::strtol(col[0].c_str(), &e1, 10));
    info.name = col[1];
    info.pass = int(std::strtol(col[2].c_str(), &e2, 10));
    info.terrain = int(std::strtol(col[3].c_str(), &e3, 10));
    // A nonzero end character means trailing text after the number. An empty pass or terrain field
    // still passes this check and reads as 0.
    if (*e1 || *e2 || *e3 || info.code < 1 || info.code > 799 || info.name.empty()) goto bad;
    // A repeated name or a repeated code ends the read.
    if (t.by_name.count(info.name) || t.by_code.count(info.code)) {
      err = std::string(path) + ":" + std::to_string(n) + ": duplicate tile " + info.name;
      return false;
    }
    t.by_name[info.name] = info.code;
    t.by_code[info.code] = info;
    continue;
  bad:
    err = std::string(path) + ":" + std::to_string(n) + ": bad tile line";
    return false;
  }
  return true;
}
