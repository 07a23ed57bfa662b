#!/usr/bin/env bash
# Smoke test of the Windows build: builds it (scripts/build-windows.sh), then
# runs novareth.exe under Wine on a virtual X display and checks that
#   1. the title shows, matching the replay tool's title shot doubled;
#   2. Z on NEW GAME shows the first room, as the replay tool does;
#   3. sound plays (recorded through SDL's disk audio driver);
#   4. closing the window ends the game with exit code 0.
# Every wait is bounded; Xvfb and Wine are stopped by their process ids.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD

t0=$(date +%s)
timeout 3000 scripts/build-windows.sh
t1=$(date +%s)

PACKAGE=$ROOT/build-win/novareth-windows
ZIP=$ROOT/build-win/novareth-windows.zip
WORK=$ROOT/build-win/smoke
WINE=/usr/lib/wine/wine64
WINESERVER=/usr/lib/wine/wineserver
rm -rf "$WORK"
mkdir -p "$WORK"

# Helpers: compare a screen dump with a shot, and close a window as a window
# manager's close button would.
g++ -O2 -std=c++20 -o "$WORK/compare_shot" scripts/smoke/compare_shot.cpp -lpng
gcc -O2 -o "$WORK/close_window" scripts/smoke/close_window.c -lX11

# The references, from the replay tool at 1x: the title, and the first room
# of a new game once it has settled.
printf 'wait 20\nshot %s\npress Z\nwait 120\nshot %s\n' "$WORK/title.png" "$WORK/field.png" \
  > "$WORK/shots.replay"
SDL_AUDIODRIVER=dummy build/game/novareth-replay "$WORK/shots.replay" >/dev/null

# A copy of the folder, so that nothing the run writes lands in the zip's.
cp -r "$PACKAGE" "$WORK/game"

XVFB_PID="" WINE_PID="" passed=0 failed=0
export WINEPREFIX=$WORK/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
cleanup() {
  [ -n "$WINE_PID" ] && kill "$WINE_PID" 2>/dev/null || true
  [ -d "$WINEPREFIX" ] && timeout 20 "$WINESERVER" -k 2>/dev/null || true
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
}
trap cleanup EXIT
check() {  # check NAME CONDITION-RESULT
  if [ "$2" -eq 0 ]; then echo "windows smoke: $1: ok"; passed=$((passed + 1));
  else echo "windows smoke: $1: FAILED"; failed=$((failed + 1)); fi
}

Xvfb -displayfd 3 -screen 0 1024x768x24 -fbdir "$WORK" -nolisten tcp 3>"$WORK/display" 2>"$WORK/xvfb.log" &
XVFB_PID=$!
for _ in $(seq 100); do [ -s "$WORK/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$WORK/display")
SCREEN=$WORK/Xvfb_screen0

timeout 180 "$WINE" wineboot --init >"$WORK/wineboot.log" 2>&1 || true
timeout 60 "$WINESERVER" -w || true
t2=$(date +%s)

# SDL's software renderer: Wine's Direct3D, drawing through Mesa on Xvfb,
# leaves the window black on this display (Windows itself uses Direct3D).
SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$WORK/sound.raw" \
  timeout 300 "$WINE" "$WORK/game/novareth.exe" >"$WORK/game.log" 2>&1 &
WINE_PID=$!

WID=""
for _ in $(seq 120); do
  WID=$(xdotool search --name '^NOVARETH' 2>/dev/null | head -n1 || true)
  [ -n "$WID" ] && break
  sleep 0.5
done
[ -n "$WID" ] || { echo "windows smoke: no window"; cat "$WORK/game.log"; exit 1; }
xdotool windowfocus --sync "$WID" 2>/dev/null || true
xdotool mousemove 0 0  # the pointer out of the picture

# 1. The title, doubled by the window's nearest-neighbour scaler.
title=1
for _ in $(seq 60); do
  if "$WORK/compare_shot" "$SCREEN" "$WORK/title.png" 0 "$WORK/title-screen.png" > "$WORK/title.txt"; then
    title=0
    break
  fi
  sleep 0.5
done
echo "windows smoke: title $(cat "$WORK/title.txt")"
check "title matches the replay tool's shot" $title

# 2. Z on NEW GAME (the first row): the first room of a new game shows.
xdotool keydown z; sleep 0.3; xdotool keyup z
field=1
for _ in $(seq 60); do
  if "$WORK/compare_shot" "$SCREEN" "$WORK/field.png" 0 "$WORK/field-screen.png" > "$WORK/field.txt"; then
    field=0
    break
  fi
  sleep 0.5
done
echo "windows smoke: new game $(cat "$WORK/field.txt")"
check "Z on NEW GAME shows the first room" $field

# 4. Closing the window ends the game cleanly.
"$WORK/close_window" "$WID"
code=0
for _ in $(seq 200); do kill -0 "$WINE_PID" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$WINE_PID" 2>/dev/null; then code=124; else wait "$WINE_PID" || code=$?; fi
WINE_PID=""
echo "windows smoke: exit code $code"

# 3. The sound recorded by the disk driver (16-bit stereo): its loudest sample.
bytes=$(stat -c %s "$WORK/sound.raw" 2>/dev/null || echo 0)
peak=$(od -An -v -td2 -w2 "$WORK/sound.raw" 2>/dev/null |
       awk '{v = $1 < 0 ? -$1 : $1; if (v > m) m = v} END {print m + 0}')
echo "windows smoke: sound $bytes bytes, peak $peak"
sound=1
[ "$bytes" -gt 44100 ] && [ "$peak" -gt 1000 ] && sound=0
check "sound recorded" $sound
check "closing the window exits with code 0" $code
t3=$(date +%s)

echo "windows smoke: build $((t1 - t0)) s, wine prefix $((t2 - t1)) s, run $((t3 - t2)) s"
echo "windows smoke: folder $(du -sb "$PACKAGE" | cut -f1) bytes ($(find "$PACKAGE" -type f | wc -l) files), zip $(stat -c %s "$ZIP") bytes"
echo "windows: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
