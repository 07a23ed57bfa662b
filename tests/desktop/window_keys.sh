#!/bin/sh
# window_keys.sh GAME_DIR BLANK_SAVES: the real game under Xvfb. F5 steps the
# window through 640×480, 960×720, 1280×960, 320×240 and back (read back
# with xdotool); F4 and Alt+Enter switch fullscreen and back; F12 writes the title as the replay
# tool shoots it, and its 2× copy. Skips (77) without Xvfb, xdotool, python3.
HERE=$(dirname "$0")
. "$HERE/common.sh"
GAME=$(cd "$1" && pwd)
BLANK=$(cd "$2" && pwd)
# A game folder of its own (the program copied, the data linked), so the
# screenshots land there and not in the build's game folder.
mkdir -p "$WORK/game" "$WORK/config/novareth"
cp "$GAME/novareth" "$WORK/game/"
for d in Data1 Data2 Data3 Map; do ln -s "$GAME/$d" "$WORK/game/$d"; done
cp -r "$BLANK" "$WORK/game/Save"
printf 'pause_when_unfocused = 0\n' > "$WORK/config/novareth/settings.ini"
cp "$WORK/config/novareth/settings.ini" "$WORK/settings.before"

printf 'wait 30\nshot %s\n' "$WORK/title.png" > "$WORK/shot.replay"
SDL_AUDIODRIVER=dummy "$GAME/novareth-replay" "$WORK/shot.replay" >/dev/null || fail "replay tool"

start_xvfb
XDG_CONFIG_HOME="$WORK/config" SDL_AUDIODRIVER=dummy "$WORK/game/novareth" 2>"$WORK/game.log" &
GAME_PID=$!
find_window
expect_size 640x480 "at start"
for size in 960x720 1280x960 320x240 640x480; do
  xdotool key F5
  expect_size "$size" "F5"
done
# Fullscreen: the kit asks the window manager for it. Xvfb has none (and so
# leaves the window as it is), so what is checked is that the key reached
# the kit (the settings file says so), that the window is either the whole
# screen or unchanged, and that leaving fullscreen restores the 2x window.
SETTINGS="$WORK/config/novareth/settings.ini"
expect_setting() {
  for _ in $(seq 60); do
    grep -q "^$1\$" "$SETTINGS" && return 0
    sleep 0.05
  done
  fail "$2: the settings file does not say $1"
}
for keys in F4 alt+Return; do
  xdotool key "$keys"
  expect_setting "fullscreen = 1" "$keys"
  case "$(window_size)" in
    1280x1024|640x480) ;;
    *) fail "$keys: fullscreen window is $(window_size)" ;;
  esac
  xdotool key "$keys"
  expect_setting "fullscreen = 0" "$keys again"
  expect_size 640x480 "$keys again"
done
grep -q "^scale = 2" "$SETTINGS" || fail "settings: scale"
grep -q "^pause_when_unfocused = 0" "$SETTINGS" || fail "the player's setting lost"

sleep 0.5  # the title has long stopped changing
xdotool key F12
SHOT=$(wait_for_file "$WORK/game/Screenshots/novareth-*[0-9].png") || fail "F12 wrote no screenshot"
TWICE=${SHOT%.png}-2x.png
[ -s "$TWICE" ] || fail "no 2x copy"
python3 "$HERE/png_pixels.py" "$SHOT" "$WORK/title.png" || fail "F12 differs from the replay tool's shot"
grep -q . "$WORK/game.log" && { cat "$WORK/game.log"; fail "the game wrote to stderr"; }
kill "$GAME_PID"
wait "$GAME_PID"
code=$?
GAME_PID=
[ "$code" = 0 ] || fail "exit code $code"
echo "ok: F5 steps, F4 and Alt+Enter fullscreen, F12 matches the replay shot"
