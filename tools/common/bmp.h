// A picture being drawn by an asset tool, and writing it as a 24-bit BMP
// whose background is the game's colour key (5, 5, 5).
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

struct Rgb {
  uint8_t r, g, b;
  bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
};
constexpr Rgb KEY_RGB{5, 5, 5};

struct Canvas {
  int w = 0, h = 0;
  std::vector<Rgb> px;
  Canvas() = default;
  Canvas(int width, int height, Rgb fill = KEY_RGB) : w(width), h(height), px(size_t(width) * height, fill) {}
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
  void set(int x, int y, Rgb c) {
    if (inside(x, y)) px[size_t(y) * w + x] = c;
  }
  Rgb get(int x, int y) const { return inside(x, y) ? px[size_t(y) * w + x] : KEY_RGB; }
  void fill(int x, int y, int fw, int fh, Rgb c) {
    for (int j = 0; j < fh; ++j)
      for (int i = 0; i < fw; ++i) set(x + i, y + j, c);
  }
  // Copies another canvas in, skipping its key-coloured pixels when keyed.
  void blit(const Canvas& src, int x, int y, bool keyed = true) {
    for (int j = 0; j < src.h; ++j)
      for (int i = 0; i < src.w; ++i) {
        Rgb c = src.px[size_t(j) * src.w + i];
        if (!keyed || !(c == KEY_RGB)) set(x + i, y + j, c);
      }
  }
};

// Writes a bottom-up 24-bit BMP. Returns false when the file cannot be written.
inline bool write_bmp24(const std::string& path, const Canvas& c) {
  const uint32_t row = (uint32_t(c.w) * 3 + 3) & ~3u;
  const uint32_t data = row * uint32_t(c.h);
  std::vector<uint8_t> out(54 + data, 0);
  auto put16 = [&](size_t at, uint32_t v) {
    out[at] = uint8_t(v);
    out[at + 1] = uint8_t(v >> 8);
  };
  auto put32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + i] = uint8_t(v >> (8 * i));
  };
  out[0] = 'B';
  out[1] = 'M';
  put32(2, 54 + data);
  put32(10, 54);
  put32(14, 40);
  put32(18, uint32_t(c.w));
  put32(22, uint32_t(c.h));
  put16(26, 1);
  put16(28, 24);
  put32(34, data);
  put32(38, 2835);
  put32(42, 2835);
  for (int y = 0; y < c.h; ++y) {
    uint8_t* dst = out.data() + 54 + size_t(c.h - 1 - y) * row;
    for (int x = 0; x < c.w; ++x) {
      const Rgb p = c.px[size_t(y) * c.w + x];
      dst[3 * x] = p.b;
      dst[3 * x + 1] = p.g;
      dst[3 * x + 2] = p.r;
    }
  }
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
  return std::fclose(f) == 0 && ok;
}
