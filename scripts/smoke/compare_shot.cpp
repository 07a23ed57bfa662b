// Finds a 320x240 screenshot shown doubled (640x480) on an X screen dump and
// tells how far the screen differs from it. Used by scripts/test-windows.sh
// to check the Windows build's title against the replay tool's title shot.
//
//   compare_shot SCREEN.xwd SHOT.png [TOLERANCE [SCREEN_OUT.png]]
//
// The screen is an XWD file (Xvfb -fbdir keeps one per screen). Each shot
// pixel must match the four screen pixels it became, within TOLERANCE per
// colour channel (default 0): that is all a nearest-neighbour 2x scaler may
// change. Prints "offset X Y pixels N differing D max M" for the best place
// and exits 0 when no pixel differs, 1 when some do, 2 on bad input. With
// SCREEN_OUT, the whole screen is also written as a PNG (to look at).
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct Picture {
  int32_t w = 0, h = 0;
  std::vector<uint32_t> px;  // 0xRRGGBB
};

uint32_t be32(const uint8_t* p) {
  return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

int32_t mask_shift(uint32_t m) {
  int32_t s = 0;
  while (m && !(m & 1u)) {
    m >>= 1;
    ++s;
  }
  return s;
}

bool read_xwd(const char* path, Picture& out) {
  FILE* f = std::fopen(path, "rb");
  if (!f) return false;
  std::vector<uint8_t> d;
  uint8_t buf[65536];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) d.insert(d.end(), buf, buf + n);
  std::fclose(f);
  if (d.size() < 100) return false;
  const uint32_t header = be32(&d[0]), format = be32(&d[8]), w = be32(&d[16]), h = be32(&d[20]);
  const uint32_t order = be32(&d[28]), bpp = be32(&d[44]), line = be32(&d[48]);
  const uint32_t rmask = be32(&d[56]), gmask = be32(&d[60]), bmask = be32(&d[64]);
  const uint32_t ncolors = be32(&d[76]);
  if (format != 2 || bpp != 32 || w == 0 || h == 0 || w > 8192 || h > 8192) return false;
  const uint64_t start = uint64_t(header) + uint64_t(ncolors) * 12;
  if (start + uint64_t(line) * h > d.size() || line < w * 4) return false;
  out.w = int32_t(w);
  out.h = int32_t(h);
  out.px.assign(size_t(w) * h, 0);
  const int32_t rs = mask_shift(rmask), gs = mask_shift(gmask), bs = mask_shift(bmask);
  for (uint32_t y = 0; y < h; ++y) {
    for (uint32_t x = 0; x < w; ++x) {
      const uint8_t* p = &d[start + uint64_t(line) * y + x * 4];
      const uint32_t v = order == 0 ? (uint32_t(p[3]) << 24) | (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0]
                                    : be32(p);
      const uint32_t r = ((v & rmask) >> rs) & 255, g = ((v & gmask) >> gs) & 255, b = ((v & bmask) >> bs) & 255;
      out.px[size_t(y) * w + x] = (r << 16) | (g << 8) | b;
    }
  }
  return true;
}

bool read_png(const char* path, Picture& out) {
  png_image img{};
  img.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&img, path)) return false;
  img.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(img));
  if (!png_image_finish_read(&img, nullptr, rgb.data(), 0, nullptr)) return false;
  out.w = int32_t(img.width);
  out.h = int32_t(img.height);
  out.px.resize(size_t(out.w) * out.h);
  for (size_t i = 0; i < out.px.size(); ++i)
    out.px[i] = (uint32_t(rgb[i * 3]) << 16) | (uint32_t(rgb[i * 3 + 1]) << 8) | rgb[i * 3 + 2];
  return true;
}

bool write_png(const char* path, const Picture& p) {
  std::vector<uint8_t> rgb(p.px.size() * 3);
  for (size_t i = 0; i < p.px.size(); ++i) {
    rgb[i * 3] = uint8_t(p.px[i] >> 16);
    rgb[i * 3 + 1] = uint8_t(p.px[i] >> 8);
    rgb[i * 3 + 2] = uint8_t(p.px[i]);
  }
  png_image img{};
  img.version = PNG_IMAGE_VERSION;
  img.width = uint32_t(p.w);
  img.height = uint32_t(p.h);
  img.format = PNG_FORMAT_RGB;
  return png_image_write_to_file(&img, path, 0, rgb.data(), 0, nullptr) != 0;
}

int32_t channel_diff(uint32_t a, uint32_t b) {
  int32_t m = 0;
  for (int32_t s = 0; s < 24; s += 8) {
    const int32_t d = std::abs(int32_t((a >> s) & 255) - int32_t((b >> s) & 255));
    if (d > m) m = d;
  }
  return m;
}

struct Score {
  int64_t differing = 0;
  int32_t max = 0;
};

// Compares the doubled shot placed at (ox, oy); stops early once `limit`
// pixels differ.
Score compare_at(const Picture& screen, const Picture& shot, int32_t ox, int32_t oy, int32_t tol,
                 int64_t limit) {
  Score s;
  for (int32_t y = 0; y < shot.h * 2 && s.differing <= limit; ++y) {
    for (int32_t x = 0; x < shot.w * 2; ++x) {
      const uint32_t want = shot.px[size_t(y / 2) * shot.w + x / 2];
      const uint32_t got = screen.px[size_t(oy + y) * screen.w + ox + x];
      const int32_t d = channel_diff(want, got);
      if (d > s.max) s.max = d;
      if (d > tol) ++s.differing;
    }
  }
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: compare_shot SCREEN.xwd SHOT.png [TOLERANCE]\n");
    return 2;
  }
  Picture screen, shot;
  if (!read_xwd(argv[1], screen)) {
    std::fprintf(stderr, "compare_shot: cannot read %s\n", argv[1]);
    return 2;
  }
  if (!read_png(argv[2], shot)) {
    std::fprintf(stderr, "compare_shot: cannot read %s\n", argv[2]);
    return 2;
  }
  const int32_t tol = argc > 3 ? std::atoi(argv[3]) : 0;
  if (argc > 4 && !write_png(argv[4], screen)) std::fprintf(stderr, "compare_shot: cannot write %s\n", argv[4]);
  if (shot.w * 2 > screen.w || shot.h * 2 > screen.h) return 2;
  const int64_t total = int64_t(shot.w) * shot.h * 4;
  // Try every place with a quick look at a sparse grid of pixels first.
  Score best{total + 1, 255};
  int32_t bx = 0, by = 0;
  for (int32_t oy = 0; oy + shot.h * 2 <= screen.h; ++oy) {
    for (int32_t ox = 0; ox + shot.w * 2 <= screen.w; ++ox) {
      int32_t misses = 0;
      for (int32_t gy = 8; gy < shot.h && misses < 8; gy += 16)
        for (int32_t gx = 8; gx < shot.w; gx += 16)
          if (channel_diff(shot.px[size_t(gy) * shot.w + gx],
                           screen.px[size_t(oy + gy * 2) * screen.w + ox + gx * 2]) > tol + 32)
            ++misses;
      if (misses >= 8) continue;
      const Score s = compare_at(screen, shot, ox, oy, tol, best.differing);
      if (s.differing < best.differing) {
        best = s;
        bx = ox;
        by = oy;
      }
    }
  }
  if (best.differing > total) {
    std::printf("not found\n");
    return 1;
  }
  best = compare_at(screen, shot, bx, by, tol, total);
  std::printf("offset %d %d pixels %lld differing %lld max %d\n", bx, by, (long long)total,
              (long long)best.differing, best.max);
  return best.differing == 0 ? 0 : 1;
}
