// Writing resource archives (the packer tool and the tests use it; the game
// only reads them).
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/kit_archive.h"
#include "platform/kit_archive_write.h"

namespace {

struct Node {
  std::string name;
  bool dir = false;
  std::string path;
  std::vector<Node> children;
};

// Fills node.children with the entries of path, sorted by name and without "." and "..". Entries
// whose stat fails are skipped. It recurses into subdirectories, and the whole scan fails if any
// of them cannot be opened. Each child is copied into the parent only after its own subtree is
// complete.
bool scan(const std::string& path, Node& node) {
  DIR* d = opendir(path.c_str());
  if (!d) return false;
  std::vector<std::string> names;
  while (dirent* e = readdir(d)) {
    if (std::strcmp(e->d_name, ".") && std::strcmp(e->d_name, "..")) names.push_back(e->d_name);
  }
  closedir(d);
  std::sort(names.begin(), names.end());
  for (const std::string& n : names) {
    Node child;
    child.name = n;
    child.path = path + "/" + n;
    struct stat st;
    if (stat(child.path.c_str(), &st) != 0) continue;
    child.dir = S_ISDIR(st.st_mode);
    if (child.dir && !scan(child.path, child)) return false;
    node.children.push_back(child);
  }
  return true;
}

// Little-endian; at + 1 must already be inside b, since nothing is appended.
void put16(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  b[at] = static_cast<uint8_t>(v);
  b[at + 1] = static_cast<uint8_t>(v >> 8);
}
void put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// A read error ends the loop just as end of file does, so once the file has opened, the result is
// true.
bool read_all(const std::string& path, std::vector<uint8_t>& out) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  uint8_t buf[65536];
  size_t n;
  out.clear();
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.insert(out.end(), buf, buf + n);
  std::fclose(f);
  return true;
}

// The last four characters are compared case-insensitively, so "Theme.MP3" counts as a sound;
// names shorter than four characters never do.
bool is_sound(const std::string& name) {
  const size_t n = name.size();
  if (n < 4) return false;
  std::string ext = name.substr(n - 4);
  for (char& ch : ext) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return ext == ".wav" || ext == ".mp3";
}

}  // namespace

// Output layout is a header of 24 bytes (28 for version 4), then member data, names, file records
// and the directory table. All of it is scrambled from offset 0. Returns false for a bad version,
// an unreadable folder or file, or a refused name.
bool archive_build(const char* folder, const char* key_string, bool compress, std::vector<uint8_t>& out,
                   int32_t version) {
  if (version < 0 || version > ARCHIVE_MAX_VERSION) return false;
  // Versions 0 and 1 have no compressed-size field: every member is stored.
  const size_t rec_size = version >= 2 ? 44 : 40;
  if (version < 2) compress = false;
  Node root;
  if (!scan(folder, root)) return false;
  // Directories in breadth-first order; each one's records are contiguous.
  std::vector<const Node*> dirs{&root};
  // Indexing instead of iterators lets dirs grow inside the loop. The scanned tree is not changed
  // afterwards, so the stored pointers stay valid. Root with dirs A and B, and C inside A, gives
  // root, A, B, C.
  for (size_t i = 0; i < dirs.size(); ++i)
    for (const Node& c : dirs[i]->children)
      if (c.dir) dirs.push_back(&c);
  std::vector<uint8_t> names, files, dir_table(16 * dirs.size(), 0), data;
  for (size_t di = 0; di < dirs.size(); ++di) {
    const Node& d = *dirs[di];
    // Each 16-byte entry holds its own table offset, its parent offset (filled in below), its
    // child count and the byte offset of its first record in files.
    put32(dir_table, 16 * di, static_cast<uint32_t>(16 * di));
    if (di == 0) put32(dir_table, 4, ARCHIVE_NO_PARENT);
    put32(dir_table, 16 * di + 8, static_cast<uint32_t>(d.children.size()));
    put32(dir_table, 16 * di + 12, static_cast<uint32_t>(files.size()));
    for (const Node& c : d.children) {
      uint8_t search[1024];  // names longer than this are refused
      uint16_t parity = 0;
      // Code page 932 is the same value the version 4 header records.
      const int32_t units = archive_search_name(c.name.c_str(), c.name.size(), 932, search, sizeof search, &parity);
      if (units <= 0) return false;
      const uint32_t name_at = static_cast<uint32_t>(names.size());
      // A name entry holds 16-bit units, 16-bit parity, the search name, and the original name
      // with a zero, padded to 4 bytes. For "ab" that is 4 + 4 + 3 = 11 bytes, padded to 12.
      names.push_back(static_cast<uint8_t>(units));
      names.push_back(static_cast<uint8_t>(units >> 8));
      names.push_back(static_cast<uint8_t>(parity));
      names.push_back(static_cast<uint8_t>(parity >> 8));
      names.insert(names.end(), search, search + 4 * units);
      names.insert(names.end(), c.name.begin(), c.name.end());
      names.push_back(0);
      while (names.size() % 4) names.push_back(0);
      // Record fields are: 0 name offset, 4 attribute, 32 data or directory-table offset, 36 size,
      // and 40 compressed size. Versions below 2 drop the last field.
      std::vector<uint8_t> rec(44, 0);  // cut to rec_size when written
      put32(rec, 0, name_at);
      if (c.dir) {
        // Children of later directories: find this one's index.
        uint32_t index = 0;
        // Pointer identity matches exactly one entry of dirs.
        for (size_t k = 0; k < dirs.size(); ++k)
          if (dirs[k] == &c) index = static_cast<uint32_t>(k);
        put32(rec, 4, ARCHIVE_DIR_ATTR);
        put32(rec, 32, 16 * index);
        put32(rec, 40, ARCHIVE_UNCOMPRESSED);
      } else {
        std::vector<uint8_t> bytes, packed;
        if (!read_all(c.path, bytes)) return false;
        put32(rec, 4, 0x20);
        // The offset counts from the start of the data section, not from the file start.
        put32(rec, 32, static_cast<uint32_t>(data.size()));
        put32(rec, 36, static_cast<uint32_t>(bytes.size()));
        // Sounds are stored as they are, so music can be read in place while
        // it plays.
        const bool pack_it = compress && !is_sound(c.name);
        if (pack_it) archive_compress(bytes.data(), bytes.size(), packed);
        // The packed copy is kept only when strictly smaller, so a 100-byte file that packs to 100
        // bytes is stored.
        if (pack_it && packed.size() < bytes.size()) {
          put32(rec, 40, static_cast<uint32_t>(packed.size()));
          data.insert(data.end(), packed.begin(), packed.end());
        } else {
          put32(rec, 40, ARCHIVE_UNCOMPRESSED);
          data.insert(data.end(), bytes.begin(), bytes.end());
        }
      }
      files.insert(files.end(), rec.begin(), rec.begin() + static_cast<long>(rec_size));
    }
  }
  // Directory records point at their parents.
  for (size_t di = 0; di < dirs.size(); ++di)
    for (const Node& c : dirs[di]->children)
      if (c.dir)
        for (size_t k = 0; k < dirs.size(); ++k)
          if (dirs[k] == &c) put32(dir_table, 16 * k + 4, static_cast<uint32_t>(16 * di));
  const uint32_t header = version == 4 ? 28 : 24;
  const uint32_t data_at = header;
  const uint32_t table_at = data_at + static_cast<uint32_t>(data.size());
  out.assign(header, 0);
  put16(out, 0, ARCHIVE_MAGIC);
  put16(out, 2, static_cast<uint32_t>(version));
  // Offsets 16 and 20 locate files and the directory table within the region that starts at
  // table_at.
  put32(out, 4, static_cast<uint32_t>(names.size() + files.size() + dir_table.size()));
  put32(out, 8, data_at);
  put32(out, 12, table_at);
  put32(out, 16, static_cast<uint32_t>(names.size()));
  put32(out, 20, static_cast<uint32_t>(names.size() + files.size()));
  if (version == 4) put32(out, 24, 932);
  out.insert(out.end(), data.begin(), data.end());
  out.insert(out.end(), names.begin(), names.end());
  out.insert(out.end(), files.begin(), files.end());
  out.insert(out.end(), dir_table.begin(), dir_table.end());
  uint8_t key[ARCHIVE_KEY_SIZE];
  // Only nullptr selects the fallback key; an empty string still goes through archive_make_key.
  if (key_string)
    archive_make_key(key_string, key);
  else
    archive_fallback_key(key);
  archive_scramble(out.data(), out.size(), 0, key);
  return true;
}
