#!/usr/bin/env bash
# Builds the Windows release of the game on Debian: build-win/novareth-windows/
# (novareth.exe with Data1/ Data2/ Data3/ Map/ Save/ and a README) and
# build-win/novareth-windows.zip.
#
# Installs what is missing (the native build's packages, mingw-w64, wine64,
# Xvfb, xdotool, zip and Debian's source packages of SDL2 and mpg123), builds
# the native build/ for the assets (or reuses it), cross-builds SDL2 and
# libmpg123 once into build-win/deps/ (kept between runs), then builds the
# `windows` preset.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD

source scripts/setup.sh               # native packages and build/ (assets, host tools)
source scripts/windows-packages.sh
novareth_win_install_packages

DEPS=$ROOT/build-win/deps
PREFIX=$DEPS/prefix
JOBS=$(nproc 2>/dev/null || echo 2)
MINGW=x86_64-w64-mingw32

# Fetches and unpacks Debian's source package $1 into $DEPS/src (once), and
# prints the unpacked folder.
novareth_win_source() {
  local pkg=$1
  mkdir -p "$DEPS/src"
  local dir
  dir=$(find "$DEPS/src" -maxdepth 1 -type d -name "$2-*" | head -n1)
  if [ -z "$dir" ]; then
    # apt-get verifies every file it fetches against the signed index; a
    # missing upstream signature (.asc) on the mirror is not fatal here.
    (cd "$DEPS/src" && apt-get source --download-only -qq "$pkg" >&2 || true)
    local dsc
    dsc=$(find "$DEPS/src" -maxdepth 1 -name "${pkg}_*.dsc" | head -n1)
    [ -n "$dsc" ] || { echo "build-windows: could not fetch the source of $pkg" >&2; exit 1; }
    (cd "$DEPS/src" && dpkg-source -x --no-check "$(basename "$dsc")" >&2)
    dir=$(find "$DEPS/src" -maxdepth 1 -type d -name "$2-*" | head -n1)
  fi
  echo "$dir"
}

# SDL2, static, with what the game uses: video (Direct3D renderer), events,
# audio (WASAPI, DirectSound, the disk writer for tests) and timers.
if [ ! -f "$PREFIX/lib/libSDL2.a" ]; then
  src=$(novareth_win_source libsdl2 libsdl2)
  echo "Cross-building SDL2 from $src"
  cmake -S "$src" -B "$DEPS/sdl2-build" \
    -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$PREFIX" \
    -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF \
    -DSDL_POWER=OFF >/dev/null
  nice -n 10 cmake --build "$DEPS/sdl2-build" -j"$JOBS" >/dev/null
  cmake --install "$DEPS/sdl2-build" >/dev/null
fi

# libmpg123, static: the victory track is an MP3. Only the library is built
# (not the player, its output modules or libout123/libsyn123) and copied into
# the prefix with its two headers.
if [ ! -f "$PREFIX/lib/libmpg123.a" ]; then
  src=$(novareth_win_source mpg123 mpg123)
  echo "Cross-building libmpg123 from $src"
  mkdir -p "$DEPS/mpg123-build" "$PREFIX/lib" "$PREFIX/include"
  (cd "$DEPS/mpg123-build" &&
    "$src/configure" --host=$MINGW CC=$MINGW-gcc-posix --prefix="$PREFIX" \
      --enable-static --disable-shared --with-cpu=x86-64 >/dev/null &&
    nice -n 10 make -j"$JOBS" src/libmpg123/libmpg123.la >/dev/null &&
    cp src/libmpg123/mpg123.h "$src/src/libmpg123/fmt123.h" "$PREFIX/include/" &&
    cp src/libmpg123/.libs/libmpg123.a "$PREFIX/lib/")
fi

cmake --preset windows >/dev/null
cmake --build --preset windows -j"$JOBS"
echo "Windows build: $ROOT/build-win/novareth-windows/ and $ROOT/build-win/novareth-windows.zip"
