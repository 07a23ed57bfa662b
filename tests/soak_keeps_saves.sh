#!/usr/bin/env bash
# tests/soak_keeps_saves.sh SOURCE_DIR GAME_DIR BLANK_SAVES: a short random-key
# soak (one that opens the menu and saves into several slots) on a copy of the
# game folder whose Save/ holds the blank slots; afterwards every slot there
# must still be blank, and the soak must pass.
set -euo pipefail
source=$1 game=$2 blank=$3
dir=$(mktemp -d /tmp/novareth-soak-test-XXXXXX)
trap 'rm -rf "$dir"' EXIT
mkdir "$dir/game"
cp "$game/novareth-replay" "$dir/game/"
for sub in Data1 Data2 Data3 Map; do ln -s "$game/$sub" "$dir/game/$sub"; done
cp -r "$blank" "$dir/game/Save"
cp -r "$blank" "$dir/blank_saves"
# Seed 3 saves into slots 1, 2 and 4 within 10,000 frames.
"$source/scripts/soak.sh" 10000 3 "$dir/game/novareth-replay"
for slot in "$blank"/*.dat; do
  if ! cmp -s "$slot" "$dir/game/Save/$(basename "$slot")"; then
    echo "the soak wrote into the game folder's $(basename "$slot")" >&2
    exit 1
  fi
done
