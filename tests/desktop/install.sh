#!/bin/sh
# install.sh BUILD_DIR: `cmake --install` into a temporary prefix (without
# the 400 MB of music, component `music`), then the installed game is
# started from another directory under Xvfb: it runs, makes the player's
# $XDG_DATA_HOME/novareth/Save/ with the blank slots and puts a screenshot
# beside it, and writes nothing into its own folder. Skips (77) without
# Xvfb, xdotool or python3.
HERE=$(dirname "$0")
. "$HERE/common.sh"
BUILD=$(cd "$1" && pwd)
PREFIX="$WORK/prefix"
cmake --install "$BUILD" --prefix "$PREFIX" --component game >"$WORK/install.log" 2>&1 ||
  { cat "$WORK/install.log"; fail "cmake --install"; }
for f in bin/novareth lib/novareth/novareth lib/novareth/Data1/ZEPHRA_Title.bmp lib/novareth/Map \
         lib/novareth/Save/Save01.dat share/applications/novareth.desktop \
         share/icons/hicolor/128x128/apps/novareth.png; do
  [ -e "$PREFIX/$f" ] || fail "not installed: $f"
done
grep -q "^Exec=$PREFIX/bin/novareth$" "$PREFIX/share/applications/novareth.desktop" || fail "desktop entry"
if command -v desktop-file-validate >/dev/null 2>&1; then
  desktop-file-validate "$PREFIX/share/applications/novareth.desktop" || fail "desktop entry invalid"
fi

mkdir -p "$WORK/elsewhere" "$WORK/home" "$WORK/data" "$WORK/config/novareth"
printf 'pause_when_unfocused = 0\n' > "$WORK/config/novareth/settings.ini"
start_xvfb
cd "$WORK/elsewhere" || fail "cd"
HOME="$WORK/home" XDG_DATA_HOME="$WORK/data" XDG_CONFIG_HOME="$WORK/config" SDL_AUDIODRIVER=dummy \
  "$PREFIX/bin/novareth" 2>"$WORK/game.log" &
GAME_PID=$!
find_window
sleep 0.3
xdotool key F12
wait_for_file "$WORK/data/novareth/Screenshots/novareth-*[0-9].png" >/dev/null || fail "no screenshot in XDG_DATA_HOME"
for n in 1 2 3 4 5; do
  [ -s "$WORK/data/novareth/Save/Save0$n.dat" ] || fail "slot $n not in XDG_DATA_HOME/novareth/Save"
done
kill "$GAME_PID"
wait "$GAME_PID"
code=$?
GAME_PID=
[ "$code" = 0 ] || fail "exit code $code"
[ -e "$PREFIX/lib/novareth/Screenshots" ] && fail "wrote into the installed folder"
ls "$PREFIX/lib/novareth" | grep -q write-probe && fail "left a probe file"
# Only the missing music is named; the game folder itself is sound.
grep -v "Data2" "$WORK/game.log" | grep -q . && { cat "$WORK/game.log"; fail "unexpected messages"; }
echo "ok: installed, started from elsewhere, saves and screenshots in \$XDG_DATA_HOME/novareth"
