// Resource archives: scrambling, search names, decompression, and opening a
// resource path through the archive that stands in for one of its folders.
#include "platform/kit_archive.h"

#include <fcntl.h>
#include <dirent.h>
#include <strings.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/kit.h"
#include "platform/kit_internal.h"

namespace {

constexpr uint8_t NO_KEY_BYTE = 0xA7;       // starting bytes when no key string is set
constexpr uint8_t FALLBACK_KEY_BYTE = 0x00;  // the second key: an archive stored plain

uint8_t rotl(uint8_t b, int n) { return static_cast<uint8_t>((b << n) | (b >> (8 - n))); }

uint16_t rd16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t rd32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

bool is_lead_byte(uint8_t b, int32_t code_page) {
  if (code_page == 936 || code_page == 949 || code_page == 950) return b >= 0x81 && b <= 0xFE;
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);  // Shift-JIS, also the default
}

struct Archive {
  int32_t used;
  int32_t use_count;
  std::string path;
  FILE* file;
  uint8_t key[ARCHIVE_KEY_SIZE];
  uint32_t version, data_offset, table_offset, file_table, dir_table;
  int32_t code_page;
  std::vector<uint8_t> table;
};

Archive g_archives[ARCHIVE_MAX_OPEN];
std::string g_last_prefix;  // the last prefix whose archive opened
int32_t g_last_archive = -1;

bool read_at(FILE* f, uint64_t offset, uint8_t* out, size_t size, const uint8_t* key) {
  if (std::fseek(f, static_cast<long>(offset), SEEK_SET) != 0) return false;
  if (std::fread(out, 1, size, f) != size) return false;
  archive_scramble(out, size, offset, key);
  return true;
}

// Bounds-checked views into the table block.
const uint8_t* table_at(const std::vector<uint8_t>& table, uint64_t offset, uint64_t size) {
  if (offset + size > table.size()) return nullptr;
  return table.data() + offset;
}

// Walks every directory and file record reachable from the root and checks
// that each lies inside the table block and each member's bytes inside the
// file. An archive that fails is refused whole, so the folder beside it
// (if any) is read instead of an archive that would answer wrongly.
bool check_tables(const Archive& a, uint64_t file_size, const char** why) {
  const std::vector<uint8_t>& t = a.table;
  const uint32_t rec_size = a.version >= 2 ? 44 : 40;
  if (!table_at(t, a.dir_table, 16)) {
    *why = "no root directory";
    return false;
  }
  const uint64_t max_dirs = (t.size() - a.dir_table) / 16;
  std::vector<uint32_t> todo{0};
  std::vector<uint8_t> seen(static_cast<size_t>(max_dirs), 0);
  seen[0] = 1;
  while (!todo.empty()) {
    const uint32_t dir = todo.back();
    todo.pop_back();
    const uint8_t* d = table_at(t, static_cast<uint64_t>(a.dir_table) + dir, 16);
    const uint64_t count = d ? rd32(d + 8) : 0, first = d ? rd32(d + 12) : 0;
    if (!d || !table_at(t, a.file_table + first, count * rec_size)) {
      *why = "a directory's records lie outside the table";
      return false;
    }
    for (uint64_t i = 0; i < count; ++i) {
      const uint8_t* f = t.data() + a.file_table + first + i * rec_size;
      const uint8_t* name = table_at(t, rd32(f), 4);
      if (!name || rd16(name) == 0 || !table_at(t, static_cast<uint64_t>(rd32(f)) + 4, 4ull * rd16(name))) {
        *why = "a name lies outside the table";
        return false;
      }
      const uint32_t data = rd32(f + 32), size = rd32(f + 36);
      if (rd32(f + 4) & ARCHIVE_DIR_ATTR) {
        if (data % 16 != 0 || !table_at(t, static_cast<uint64_t>(a.dir_table) + data, 16)) {
          *why = "a directory record lies outside the table";
          return false;
        }
        if (!seen[data / 16]) {
          seen[data / 16] = 1;
          todo.push_back(data);
        }
        continue;
      }
      const uint32_t packed = a.version >= 2 ? rd32(f + 40) : ARCHIVE_UNCOMPRESSED;
      const uint64_t stored = packed == ARCHIVE_UNCOMPRESSED ? size : packed;
      if (static_cast<uint64_t>(a.data_offset) + data + stored > file_size || size > (256u << 20)) {
        *why = "a member's data lies outside the file";
        return false;
      }
    }
  }
  return true;
}

// Opens the archive at path; on refusal *why says what is wrong with it.
bool open_archive(Archive& a, const std::string& path, const std::string& name, const char** why) {
  *why = "cannot be opened";
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  uint8_t head[28];
  archive_make_key(kit_archive_key_string(), a.key);
  bool ok = read_at(f, 0, head, 8, a.key) && rd16(head) == ARCHIVE_MAGIC;
  if (!ok) {
    archive_fallback_key(a.key);
    ok = read_at(f, 0, head, 8, a.key) && rd16(head) == ARCHIVE_MAGIC;
  }
  if (!ok) *why = "not an archive, or another key";
  const uint32_t version = ok ? rd16(head + 2) : 0;
  if (ok && version > ARCHIVE_MAX_VERSION) {
    ok = false;
    *why = "an archive version this game cannot read";
  }
  if (ok && !read_at(f, 8, head + 8, version == 4 ? 20 : 16, a.key)) {
    ok = false;
    *why = "the header is cut short";
  }
  if (ok) {
    const uint32_t table_size = rd32(head + 4);
    a.version = version;
    a.data_offset = rd32(head + 8);
    a.table_offset = rd32(head + 12);
    a.file_table = rd32(head + 16);
    a.dir_table = rd32(head + 20);
    a.code_page = version == 4 ? static_cast<int32_t>(rd32(head + 24)) : 0;
    std::fseek(f, 0, SEEK_END);
    const long file_size = std::ftell(f);
    ok = file_size > 0 && static_cast<uint64_t>(a.table_offset) + table_size <= static_cast<uint64_t>(file_size) &&
         a.file_table <= table_size && a.dir_table <= table_size;
    if (!ok) *why = "the table lies outside the file (cut short?)";
    if (ok) {
      a.table.assign(table_size, 0);
      ok = table_size == 0 || read_at(f, a.table_offset, a.table.data(), table_size, a.key);
      if (!ok) *why = "the table cannot be read";
    }
    ok = ok && check_tables(a, static_cast<uint64_t>(file_size), why);
  }
  if (!ok) {
    std::fclose(f);
    a.table.clear();
    return false;
  }
  a.used = 1;
  a.use_count = 0;
  a.path = name;
  a.file = f;
  *why = "";
  return true;
}

// The file at path, or one in the same folder whose name differs only in
// the case of a..z (resource paths are upper-cased, so DATA1.DAT serves as
// Data1.dat); empty when there is none.
std::string find_nocase(const std::string& path) {
  if (access(path.c_str(), F_OK) == 0) return path;
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return std::string();
  const std::string dir = slash == 0 ? "/" : path.substr(0, slash), base = path.substr(slash + 1);
  std::string found;
  if (DIR* d = opendir(dir.c_str())) {
    while (dirent* e = readdir(d))
      if (strcasecmp(e->d_name, base.c_str()) == 0) {
        found = path.substr(0, slash + 1) + e->d_name;
        break;
      }
    closedir(d);
  }
  return found;
}

const char* g_refusal = "";  // why the last archive was refused

void close_archive(Archive& a) {
  if (a.file) std::fclose(a.file);
  a = Archive{};
}

// The archive of a path, opened once and kept; -1 when there is none.
int32_t find_or_open(const std::string& path) {
  for (int32_t i = 0; i < ARCHIVE_MAX_OPEN; ++i)
    if (g_archives[i].used && g_archives[i].path == path) return i;
  int32_t free_slot = -1;
  for (int32_t i = 0; i < ARCHIVE_MAX_OPEN && free_slot < 0; ++i)
    if (!g_archives[i].used) free_slot = i;
  if (free_slot < 0) {  // all taken: close those nobody uses
    for (int32_t i = 0; i < ARCHIVE_MAX_OPEN; ++i)
      if (g_archives[i].use_count == 0) {
        close_archive(g_archives[i]);
        if (free_slot < 0) free_slot = i;
      }
    if (free_slot < 0) return -1;
  }
  const std::string real = find_nocase(path);
  if (real.empty()) {
    g_refusal = "";
    return -1;
  }
  return open_archive(g_archives[free_slot], real, path, &g_refusal) ? free_slot : -1;
}

const uint8_t* table_at(const Archive& a, uint64_t offset, uint64_t size) { return table_at(a.table, offset, size); }

struct FileRecord {
  uint32_t attributes, data, size, packed;
};

bool file_record(const Archive& a, uint32_t dir, uint32_t index, FileRecord& r, const uint8_t** name) {
  const uint8_t* d = table_at(a, static_cast<uint64_t>(a.dir_table) + dir, 16);
  if (!d) return false;
  const uint32_t rec_size = a.version >= 2 ? 44 : 40;
  const uint8_t* f = table_at(a, static_cast<uint64_t>(a.file_table) + rd32(d + 12) + static_cast<uint64_t>(index) * rec_size, rec_size);
  if (!f) return false;
  r = FileRecord{rd32(f + 4), rd32(f + 32), rd32(f + 36), a.version >= 2 ? rd32(f + 40) : ARCHIVE_UNCOMPRESSED};
  *name = table_at(a, rd32(f), 4);
  return *name != nullptr;
}

// Finds a component among one directory's records (directories or files).
bool find_in_dir(const Archive& a, uint32_t dir, const char* comp, size_t len, bool want_dir, FileRecord& found) {
  uint8_t search[512];
  uint16_t parity = 0;
  const int32_t units = archive_search_name(comp, len, a.code_page, search, sizeof search, &parity);
  if (units <= 0) return false;
  const uint8_t* d = table_at(a, static_cast<uint64_t>(a.dir_table) + dir, 16);
  if (!d) return false;
  const uint32_t count = rd32(d + 8);
  for (uint32_t i = 0; i < count; ++i) {
    FileRecord r;
    const uint8_t* name = nullptr;
    if (!file_record(a, dir, i, r, &name)) return false;
    if (((r.attributes & ARCHIVE_DIR_ATTR) != 0) != want_dir) continue;
    if (rd16(name) != units || rd16(name + 2) != parity) continue;
    const uint64_t name_off = static_cast<uint64_t>(name - a.table.data());
    const uint8_t* bytes = table_at(a, name_off + 4, static_cast<uint64_t>(units) * 4);
    if (bytes && std::memcmp(bytes, search, static_cast<size_t>(units) * 4) == 0) {
      found = r;
      return true;
    }
  }
  return false;
}

// Finds a member's record by its path inside the archive.
bool find_member(const Archive& a, const std::string& member, FileRecord& found) {
  uint32_t dir = 0;
  size_t i = 0;
  if (!member.empty() && (member[0] == '/' || member[0] == '\\')) i = 1;  // the root
  for (;;) {
    size_t j = member.find_first_of("/\\", i);
    const bool last = j == std::string::npos;
    if (last) j = member.size();
    const std::string comp = member.substr(i, j - i);
    if (last) return !comp.empty() && find_in_dir(a, dir, comp.data(), comp.size(), false, found);
    if (comp == "..") {
      const uint8_t* d = table_at(a, static_cast<uint64_t>(a.dir_table) + dir, 16);
      if (!d || rd32(d + 4) == ARCHIVE_NO_PARENT) return false;
      dir = rd32(d + 4);
    } else if (!comp.empty() && comp != ".") {
      FileRecord r;
      if (!find_in_dir(a, dir, comp.data(), comp.size(), true, r)) return false;
      dir = r.data;
    }
    i = j + 1;
  }
}

// Reads a member whole (unpacked when it was stored compressed).
bool read_record(const Archive& a, const FileRecord& r, std::vector<uint8_t>& out) {
  const uint64_t at = static_cast<uint64_t>(a.data_offset) + r.data;
  if (r.size > (256u << 20)) return false;
  if (r.packed == ARCHIVE_UNCOMPRESSED) {
    out.resize(r.size);
    return r.size == 0 || read_at(a.file, at, out.data(), r.size, a.key);
  }
  if (r.packed > (256u << 20)) return false;
  std::vector<uint8_t> packed(r.packed);
  if (!read_at(a.file, at, packed.data(), packed.size(), a.key)) return false;
  return archive_decompress(packed.data(), packed.size(), out) && out.size() == r.size;
}

#ifdef _WIN32
// A member opened for reading as it plays. Windows has no stream cookies:
// the member is unpacked into a scratch file that goes away when closed.
FILE* open_member(const Archive& a, const FileRecord& r) {
  std::vector<uint8_t> bytes;
  if (!read_record(a, r, bytes)) return nullptr;
  FILE* f = std::tmpfile();
  if (!f) return nullptr;
  if (std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fseek(f, 0, SEEK_SET) != 0) {
    std::fclose(f);
    return nullptr;
  }
  return f;
}
#else
// A member opened for reading as it plays: its own handle on the archive
// file, its place there and the key; or, for a compressed member, its
// unpacked bytes.
struct MemberStream {
  int fd;  // -1 for a compressed member
  uint64_t start;
  uint64_t size;
  uint64_t pos;
  uint8_t key[ARCHIVE_KEY_SIZE];
  std::vector<uint8_t> bytes;  // a compressed member, unpacked
};

ssize_t member_read(void* cookie, char* buf, size_t size) {
  MemberStream& m = *static_cast<MemberStream*>(cookie);
  const uint64_t left = m.size - m.pos;
  const size_t n = size < left ? size : static_cast<size_t>(left);
  if (n == 0) return 0;
  if (m.fd < 0) {
    std::memcpy(buf, m.bytes.data() + m.pos, n);
  } else {
    const ssize_t got = pread(m.fd, buf, n, static_cast<off_t>(m.start + m.pos));
    if (got <= 0) return got;
    archive_scramble(reinterpret_cast<uint8_t*>(buf), static_cast<size_t>(got), m.start + m.pos, m.key);
    m.pos += static_cast<uint64_t>(got);
    return got;
  }
  m.pos += n;
  return static_cast<ssize_t>(n);
}

int member_seek(void* cookie, off64_t* offset, int whence) {
  MemberStream& m = *static_cast<MemberStream*>(cookie);
  const int64_t from = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<int64_t>(m.pos) : static_cast<int64_t>(m.size);
  const int64_t to = from + *offset;
  if (to < 0 || to > static_cast<int64_t>(m.size)) return -1;
  m.pos = static_cast<uint64_t>(to);
  *offset = to;
  return 0;
}

int member_close(void* cookie) {
  MemberStream* m = static_cast<MemberStream*>(cookie);
  if (m->fd >= 0) close(m->fd);
  delete m;
  return 0;
}

FILE* open_member(const Archive& a, const FileRecord& r) {
  MemberStream* m = new MemberStream{};
  m->fd = -1;
  m->size = r.size;
  std::memcpy(m->key, a.key, sizeof m->key);
  bool ok;
  if (r.packed == ARCHIVE_UNCOMPRESSED) {
    m->start = static_cast<uint64_t>(a.data_offset) + r.data;
    m->fd = open(a.path.c_str(), O_RDONLY | O_CLOEXEC);
    ok = m->fd >= 0;
  } else {
    ok = read_record(a, r, m->bytes);
  }
  FILE* f = ok ? fopencookie(m, "rb", cookie_io_functions_t{member_read, nullptr, member_seek, member_close}) : nullptr;
  if (!f) member_close(m);
  return f;
}
#endif

bool read_plain(const std::string& path, std::vector<uint8_t>& out) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  // The whole file in one read, into the caller's buffer.
  const long size = std::fseek(f, 0, SEEK_END) == 0 ? std::ftell(f) : -1;
  const bool ok = size >= 0 && size < (256L << 20) && std::fseek(f, 0, SEEK_SET) == 0;
  if (ok) {
    out.resize(static_cast<size_t>(size));
    out.resize(size > 0 ? std::fread(out.data(), 1, out.size(), f) : 0);
  }
  std::fclose(f);
  return ok;
}

// A Windows path that starts with its drive ("C:\...").
bool has_drive(const std::string& p) {
#ifdef _WIN32
  return p.size() >= 2 && p[1] == ':';
#else
  (void)p;
  return false;
#endif
}

// Tidies a path into an absolute one: the current folder in front of a
// relative path, one kind of separator, no "." or ".." components. A drive
// stays the first part, without a separator in front.
std::string normalise(const std::string& in) {
  std::string p = in;
  if (p.empty() || (p[0] != '/' && p[0] != '\\' && !has_drive(p))) {
    char cwd[1024];
    if (getcwd(cwd, sizeof cwd)) p = std::string(cwd) + "/" + p;
  }
  const bool drive = has_drive(p);
  std::vector<std::string> parts;
  size_t i = 0;
  while (i <= p.size()) {
    size_t j = p.find_first_of("/\\", i);
    if (j == std::string::npos) j = p.size();
    const std::string c = p.substr(i, j - i);
    if (c == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!c.empty() && c != ".") {
      parts.push_back(c);
    }
    i = j + 1;
  }
  std::string out;
  for (const std::string& c : parts) out += (drive && out.empty() ? "" : "/") + c;
  return out;
}

}  // namespace

void archive_make_key(const char* key_string, uint8_t key[ARCHIVE_KEY_SIZE]) {
  const size_t n = key_string ? std::strlen(key_string) : 0;
  for (int32_t i = 0; i < ARCHIVE_KEY_SIZE; ++i)
    key[i] = n ? static_cast<uint8_t>(key_string[i % n]) : NO_KEY_BYTE;
  // Each position gets its own twist.
  for (int32_t i = 0; i < ARCHIVE_KEY_SIZE; ++i) {
    const uint8_t b = key[i];
    switch (i % 4) {
      case 0: key[i] = static_cast<uint8_t>(~b); break;
      case 1: key[i] = rotl(b, 3); break;
      case 2: key[i] = static_cast<uint8_t>(b ^ 0x5C); break;
      default: key[i] = static_cast<uint8_t>(~rotl(b, 5) ^ 0x21); break;
    }
  }
}

void archive_fallback_key(uint8_t key[ARCHIVE_KEY_SIZE]) { std::memset(key, FALLBACK_KEY_BYTE, ARCHIVE_KEY_SIZE); }

void archive_scramble(uint8_t* data, size_t size, uint64_t file_offset, const uint8_t key[ARCHIVE_KEY_SIZE]) {
  for (size_t i = 0; i < size; ++i) data[i] ^= key[(file_offset + i) % ARCHIVE_KEY_SIZE];
}

int32_t archive_search_name(const char* name, size_t length, int32_t code_page, uint8_t* out, size_t out_size,
                            uint16_t* parity) {
  size_t n = 0;
  uint32_t sum = 0;
  for (size_t i = 0; i < length && name[i] && name[i] != '/' && name[i] != '\\'; ++i) {
    uint8_t b = static_cast<uint8_t>(name[i]);
    if (n + 2 >= out_size) return -1;
    if (is_lead_byte(b, code_page) && i + 1 < length && name[i + 1]) {
      const uint8_t t = static_cast<uint8_t>(name[++i]);
      out[n++] = b;
      out[n++] = t;
      sum += b + t;
      continue;
    }
    if (b >= 'a' && b <= 'z') b = static_cast<uint8_t>(b - 'a' + 'A');
    out[n++] = b;
    sum += b;
  }
  const size_t units = (n + 4) / 4;
  if (units * 4 > out_size) return -1;
  std::memset(out + n, 0, units * 4 - n);
  *parity = static_cast<uint16_t>(sum & 0xFFFF);
  return static_cast<int32_t>(units);
}

bool archive_decompress(const uint8_t* block, size_t block_size, std::vector<uint8_t>& out) {
  if (block_size < 9) return false;
  const uint32_t size = rd32(block), total = rd32(block + 4);
  const uint8_t esc = block[8];
  if (total < 9 || total > block_size || size > (256u << 20)) return false;
  // The longest match (8195 bytes) takes four bytes of the block: no block
  // can give more than 2049 times its own size, whatever its header says.
  if (size > static_cast<uint64_t>(total - 9) * 2049u) return false;
  out.clear();
  out.reserve(size < 4ull * block_size + 4096 ? size : 4 * block_size + 4096);
  size_t i = 9;
  while (i < total) {
    const uint8_t b = block[i++];
    if (b != esc) {
      out.push_back(b);
      continue;
    }
    if (i >= total) return false;
    const uint8_t v = block[i++];
    if (v == esc) {
      out.push_back(esc);
      continue;
    }
    const uint32_t w = v > esc ? v - 1u : v;
    uint32_t length = (w >> 3) + 4;
    if (w & 4) {
      if (i >= total) return false;
      length = ((w >> 3) | (static_cast<uint32_t>(block[i++]) << 5)) + 4;
    }
    const uint32_t width = (w & 3) + 1;
    if (width > 3 || i + width > total) return false;
    uint32_t dist = 0;
    for (uint32_t k = 0; k < width; ++k) dist |= static_cast<uint32_t>(block[i++]) << (8 * k);
    dist += 1;
    if (dist > out.size() || out.size() + length > size) return false;
    const size_t from = out.size() - dist;
    for (uint32_t k = 0; k < length; ++k) out.push_back(out[from + k]);  // may overlap itself
  }
  return out.size() == size;
}

void archive_compress(const uint8_t* data, size_t size, std::vector<uint8_t>& out) {
  // The least used byte is the escape; matches are found through a small
  // hash of the next four bytes.
  uint32_t counts[256] = {};
  for (size_t i = 0; i < size; ++i) ++counts[data[i]];
  uint8_t esc = 0;
  for (int b = 1; b < 256; ++b)
    if (counts[b] < counts[esc]) esc = static_cast<uint8_t>(b);
  out.assign(9, 0);
  std::vector<int64_t> head(1 << 16, -1);
  auto hash = [&](size_t p) {
    return (static_cast<uint32_t>(data[p]) * 2654435761u ^ data[p + 1] * 40503u ^ data[p + 2] * 97u ^ data[p + 3]) & 0xFFFF;
  };
  size_t i = 0;
  while (i < size) {
    size_t best_len = 0, best_dist = 0;
    if (i + 4 <= size) {
      const uint32_t h = hash(i);
      const int64_t cand = head[h];
      head[h] = static_cast<int64_t>(i);
      if (cand >= 0 && i - static_cast<size_t>(cand) <= 0xFFFFFF) {
        size_t len = 0;
        const size_t max_len = size - i < 8000 ? size - i : 8000;
        while (len < max_len && data[cand + static_cast<int64_t>(len)] == data[i + len]) ++len;
        if (len >= 4) {
          best_len = len;
          best_dist = i - static_cast<size_t>(cand);
        }
      }
    }
    if (best_len >= 4) {
      const uint32_t d = static_cast<uint32_t>(best_dist - 1);
      const uint32_t width = d < 0x100 ? 0 : d < 0x10000 ? 1 : 2;
      const uint32_t l = static_cast<uint32_t>(best_len - 4);
      uint32_t w;
      bool extra = l >= 32;
      if (!extra) {
        w = (l << 3) | width;
      } else {
        w = ((l & 31) << 3) | 4 | width;
      }
      // The code byte skips the escape's own value.
      const uint32_t v = w >= esc ? w + 1 : w;
      if (v > 255) {  // cannot be written: send a literal instead
        best_len = 0;
      } else {
        out.push_back(esc);
        out.push_back(static_cast<uint8_t>(v));
        if (extra) out.push_back(static_cast<uint8_t>(l >> 5));
        for (uint32_t k = 0; k <= width; ++k) out.push_back(static_cast<uint8_t>(d >> (8 * k)));
        i += best_len;
        continue;
      }
    }
    out.push_back(data[i]);
    if (data[i] == esc) out.push_back(esc);
    ++i;
  }
  const uint32_t total = static_cast<uint32_t>(out.size());
  for (int k = 0; k < 4; ++k) {
    out[k] = static_cast<uint8_t>(size >> (8 * k));
    out[4 + k] = static_cast<uint8_t>(total >> (8 * k));
  }
  out[8] = esc;
}

namespace {

// Serves a resource path from the archive standing in for one of its
// folders: finds the member and hands it to `take`. 1 served, 0 the archive
// lacks it or `take` failed, -1 no archive stands in (the plain file is meant).
template <typename Take>
int32_t serve_from_archive(const std::string& path, bool* from_archive, Take take) {
  if (kit_archive_use()) {
    const std::string ext = kit_archive_ext()[0] ? kit_archive_ext() : "dat";
    // Only folders inside the game's own folder may stand in as archives.
    const std::string base = normalise(kit_base_dir());
    auto try_prefix = [&](const std::string& prefix) -> int {
      const int32_t a = find_or_open(prefix + "." + ext);
      if (a < 0) return -1;
      g_last_prefix = prefix;
      g_last_archive = a;
      if (from_archive) *from_archive = true;
      ++g_archives[a].use_count;
      FileRecord r;
      const bool ok = find_member(g_archives[a], path.substr(prefix.size() + 1), r) && take(g_archives[a], r);
      --g_archives[a].use_count;
      return ok ? 1 : 0;
    };
    if (!g_last_prefix.empty() && path.compare(0, g_last_prefix.size() + 1, g_last_prefix + "/") == 0) {
      const int r = try_prefix(g_last_prefix);
      if (r >= 0) return r;
    }
    // Folders below the game's own: from just after its name (a path outside
    // it has none).
    const size_t start = path.compare(0, base.size() + 1, base + "/") == 0 ? base.size() + 1 : path.size();
    for (size_t j = start; j < path.size(); ++j) {
      if (path[j] != '/') continue;
      const int r = try_prefix(path.substr(0, j));
      if (r >= 0) return r;  // a member missing from its archive is not looked for elsewhere
    }
  }
  return -1;
}

}  // namespace

bool kit_read_resource(const char* rel_path, std::vector<uint8_t>& out, bool* from_archive, bool plain) {
  if (from_archive) *from_archive = false;
  char full[1280];
  if (!rel_path || kit_resolve_path(rel_path, full, sizeof full) != 0) return false;
  const std::string path = normalise(full);
  const int32_t served = serve_from_archive(path, from_archive, [&](const Archive& a, const FileRecord& r) {
    return read_record(a, r, out);
  });
  if (served >= 0) return served == 1;
  return plain && read_plain(path, out);
}

FILE* kit_open_resource(const char* rel_path, bool* from_archive) {
  if (from_archive) *from_archive = false;
  char full[1280];
  if (!rel_path || kit_resolve_path(rel_path, full, sizeof full) != 0) return nullptr;
  const std::string path = normalise(full);
  FILE* f = nullptr;
  const int32_t served = serve_from_archive(path, from_archive, [&](const Archive& a, const FileRecord& r) {
    f = open_member(a, r);
    return f != nullptr;
  });
  if (served >= 0) return f;
  return std::fopen(path.c_str(), "rb");
}

void kit_close_archives() {
  for (Archive& a : g_archives)
    if (a.used) close_archive(a);
  g_last_prefix.clear();
  g_last_archive = -1;
}

int32_t kit_archive_state(const char* rel_folder, const char** why) {
  static const char* const none = "";
  if (why) *why = none;
  char full[1280];
  if (!rel_folder || kit_resolve_path(rel_folder, full, sizeof full) != 0) return KIT_ARCHIVE_NONE;
  const std::string ext = kit_archive_ext()[0] ? kit_archive_ext() : "dat";
  const std::string path = normalise(full) + "." + ext;
  if (find_nocase(path).empty()) return KIT_ARCHIVE_NONE;
  if (find_or_open(path) >= 0) return KIT_ARCHIVE_OK;
  if (why) *why = g_refusal;
  return KIT_ARCHIVE_REFUSED;
}
