#!/usr/bin/env bash
# Builds the game as a static web page into build-web/: installs what is
# missing (Debian's emscripten, and for the test chromium, node and npm),
# builds the native game first (its tools make the data the page carries),
# then configures and builds the `web` preset.
set -euo pipefail
cd "$(dirname "$0")/.."

WEB_PACKAGES=(emscripten python3 chromium)
missing=()
for p in "${WEB_PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# node and npm may come from elsewhere than Debian: only their commands count.
command -v node > /dev/null || missing+=(nodejs)
command -v npm > /dev/null || missing+=(npm)
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The native build: packages, tools and the ready-to-play data in build/.
source scripts/setup.sh

# Debian's emscripten finds its JavaScript helpers (acorn) only through NODE_PATH.
export NODE_PATH=/usr/share/nodejs
jobs=$(nproc 2>/dev/null || echo 2)
nice -n 10 cmake --preset web > /dev/null
nice -n 10 cmake --build --preset web -j"$jobs"
echo
echo "The page is in $(pwd)/build-web/ (index.html, index.js, index.wasm, index.data)."
echo "Play it locally:  python3 -m http.server 8000 --bind 127.0.0.1 --directory build-web"
echo "            then open http://127.0.0.1:8000/"
