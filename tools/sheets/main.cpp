// novareth-sheets SHEET CONTENT_DIR OUT.bmp
//
// Paints one picture sheet of the game from the text sources in content/
// and writes it as a 24-bit BMP on the colour key (5, 5, 5).
// SHEET is one of: system object battlebg dissolve effectN title mapN,
// or sample=LAYOUT.txt for a picture of a sample map (documentation only).
#include <cstdlib>
#include <cstring>
#include <string>

#include "sheets.h"

std::map<std::string, Canvas> grids_of(const SheetContext& ctx, const std::string& file) {
  std::map<std::string, Canvas> set;
  if (!load_grids(ctx.content + "/pictures/" + file, set)) die("bad grid file " + file);
  return set;
}

int main(int argc, char** argv) {
  if (argc != 4) die("usage: novareth-sheets SHEET CONTENT_DIR OUT.bmp");
  const std::string sheet = argv[1];
  SheetContext ctx{argv[2], argv[3]};
  if (!load_palette(ctx.content + "/palette.txt")) die("cannot read the palette");
  Canvas out;
  if (sheet == "system") out = build_system(ctx);
  else if (sheet == "object") out = build_object(ctx);
  else if (sheet == "battlebg") out = build_battle_bg(ctx);
  else if (sheet == "dissolve") out = build_dissolve(ctx);
  else if (sheet == "title") out = build_title(ctx);
  else if (sheet.rfind("effect", 0) == 0) out = build_effect(ctx, std::atoi(sheet.c_str() + 6));
  else if (sheet.rfind("sample=", 0) == 0) out = build_sample(ctx, sheet.substr(7));
  else if (sheet.rfind("map", 0) == 0) out = build_map_sheet(ctx, std::atoi(sheet.c_str() + 3));
  else die("unknown sheet " + sheet);
  if (out.w == 0) die("sheet " + sheet + " painted nothing");
  if (sheet == "system") {
    // The two window frames (x 0..63, y 0..31) keep their blended interior
    // steps; everything else keeps to the palette.
    const Canvas frames = crop(out, 0, 0, 64, 32);
    snap_to_palette(out, false);
    out.blit(frames, 0, 0, false);
  } else {
    snap_to_palette(out, sheet == "battlebg");
  }
  if (!write_bmp24(ctx.out, out)) die("cannot write " + ctx.out);
  return 0;
}
