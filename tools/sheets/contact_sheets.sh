#!/bin/sh
# Writes 2x PNG contact sheets of the scenery and interface sheets into
# docs/pictures (the built sheets are never committed; these pictures are).
# usage: tools/sheets/contact_sheets.sh BUILD_DIR
set -e
build=${1:?usage: contact_sheets.sh BUILD_DIR}
here=$(cd "$(dirname "$0")/../.." && pwd)
out="$here/docs/pictures"
mkdir -p "$out"
data="$build/game/Data1"
for s in system01 MAP01 MAP02 MAP03 MAP04 MAP05 MAP06 Object BattleBG01 effect_moddead Title; do
  convert "$data/ZEPHRA_$s.bmp" -scale 200% "$out/sheet_$s.png"
done
# The ten effect sheets stacked, one element per row.
convert "$data"/ZEPHRA_effect0[01][0-9].bmp -append -scale 200% "$out/sheet_effects.png"
# Sample maps of the tiles side by side (world, town, cave): seams and
# walls against floors show here first.
for s in world town cave; do
  "$build/tools/sheets/novareth-sheets" "sample=$here/content/pictures/samples/$s.txt" "$here/content" /tmp/novareth_sample_$$.bmp
  convert /tmp/novareth_sample_$$.bmp -scale 200% "$out/tiles_${s}_sample.png"
  rm -f /tmp/novareth_sample_$$.bmp
done
# One sample screen per kind of place, at the game's own size.
mkdir -p "$out/places"
for f in "$here"/content/pictures/samples/places/*.txt; do
  n=$(basename "$f" .txt)
  "$build/tools/sheets/novareth-sheets" "sample=$f" "$here/content" /tmp/novareth_place_$$.bmp
  convert /tmp/novareth_place_$$.bmp "$out/places/$n.png"
  rm -f /tmp/novareth_place_$$.bmp
done
