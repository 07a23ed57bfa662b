#!/usr/bin/env bash
# scripts/soak.sh [FRAMES] [SEED] [REPLAY]: plays the game with random keys for
# FRAMES frames (default 20000) through the replay tool (by default the one in
# build-asan/, where any sanitizer report ends the run). Esc is never held,
# so the game stays out of the title after the first NEW GAME. The game saves
# into a throwaway copy of the blank slots, never into the Save/ of the game
# folder. Fails when the game crashes, a sanitizer speaks or the script does
# not reach its end.
set -euo pipefail
cd "$(dirname "$0")/.."
frames=${1:-20000}
seed=${2:-1}
replay=${3:-build-asan/game/novareth-replay}
dir=$(mktemp -d /tmp/novareth-soak-XXXXXX)
trap 'rm -rf "$dir"' EXIT
# Random keys open the menu and save: give the game slots of its own.
blank=$(dirname "$replay")/../blank_saves
if ! cp -r "$blank" "$dir/Save" 2>/dev/null; then
  echo "soak: no blank save slots in $blank" >&2
  exit 1
fi
export NOVARETH_SAVE_DIR="$dir/Save"
awk -v frames="$frames" -v seed="$seed" 'BEGIN {
  srand(seed)
  split("Z X C T SPACE UP DOWN LEFT RIGHT UP DOWN LEFT RIGHT Z", keys, " ")
  print "seed " seed
  print "wait 3"
  print "press Z"
  done = 4
  while (done < frames) {
    n = 1 + int(rand() * 40)
    if (done + n > frames) n = frames - done
    if (rand() < 0.2) print "wait " n
    else if (rand() < 0.15) print "hold " keys[1 + int(rand() * 13)] "," keys[1 + int(rand() * 13)] " " n
    else print "hold " keys[1 + int(rand() * 14)] " " n
    done += n
  }
  print "dump"
}' > "$dir/soak.txt"
start=$(date +%s)
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
if ! SDL_AUDIODRIVER=dummy "$replay" "$dir/soak.txt" >"$dir/out.txt" 2>"$dir/err.txt"; then
  echo "soak: the game failed after seed $seed" >&2
  tail -30 "$dir/err.txt" >&2
  exit 1
fi
if ! grep -q '^scene=' "$dir/out.txt"; then
  echo "soak: the game ended before the script's $frames frames (seed $seed)" >&2
  exit 1
fi
echo "soak: $frames frames, seed $seed, $(( $(date +%s) - start ))s, ended on $(grep -E '^(scene|map)=' "$dir/out.txt" | tr '\n' ' ')"
