/*
 * Builds throwaway files for tests: a temporary game folder with its subfolders, whole-file writes
 * and reads, a synthetic WAV, and a canvas's BMP encoding, which goes through a uniquely named
 * temporary file read back with read_file.
 */
#include "fixtures.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

std::string make_temp_game_dir() {
  char tmpl[] = "/tmp/novareth-test-XXXXXX";
  const char* dir = mkdtemp(tmpl);
  // If mkdtemp fails, the subfolders are created under /tmp itself.
  std::string d = dir ? dir : "/tmp";
  for (const char* sub : {"Data1", "Data2", "Data3", "Map", "Save"})
    std::filesystem::create_directories(d + "/" + sub);
  return d;
}

void remove_tree(const std::string& dir) {
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

void write_file(const std::string& path, const std::vector<uint8_t>& bytes) {
  FILE* f = std::fopen(path.c_str(), "wb");
  // A path that cannot be opened writes nothing and reports nothing.
  if (!f) return;
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

std::vector<uint8_t> read_file(const std::string& path) {
  std::vector<uint8_t> out;
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return out;
  uint8_t buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.insert(out.end(), buf, buf + n);
  std::fclose(f);
  return out;
}

std::vector<uint8_t> wav_bytes(int32_t frames, int16_t value) {
  const uint32_t data = static_cast<uint32_t>(frames) * 2;
  std::vector<uint8_t> b;
  auto s = [&](const char* t) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(t[i]));
  };
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  auto u16 = [&](uint16_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
  };
  s("RIFF");
  // The RIFF size counts everything after these 8 bytes: 36 header bytes plus the samples, so 10
  // frames give 56 and a 64-byte file.
  u32(36 + data);
  s("WAVE");
  s("fmt ");
  u32(16);
  u16(1);
  u16(1);
  u32(44100);
  // Byte rate is 44100 frames × 2 bytes, with block align 2 for one 16-bit channel.
  u32(88200);
  u16(2);
  u16(16);
  s("data");
  u32(data);
  for (int32_t i = 0; i < frames; ++i) u16(static_cast<uint16_t>(value));
  return b;
}

std::vector<uint8_t> bmp24_bytes(const Canvas& c) {
  char tmpl[] = "/tmp/novareth-bmp-XXXXXX";
  const int fd = mkstemp(tmpl);
  // Only the unique name is kept; write_bmp24 opens the path itself.
  if (fd >= 0) close(fd);
  write_bmp24(tmpl, c);
  std::vector<uint8_t> out = read_file(tmpl);
  std::remove(tmpl);
  return out;
}
