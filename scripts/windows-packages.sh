# Debian packages and sources the Windows build needs, installed only when
# missing. Sourced by scripts/build-windows.sh and scripts/test-windows.sh.
NOVARETH_WIN_PACKAGES=(
  g++-mingw-w64-x86-64-posix mingw-w64-tools
  wine64 xvfb xdotool zip dpkg-dev
)

novareth_win_sudo() {
  if [ "$(id -u)" -ne 0 ]; then sudo "$@"; else "$@"; fi
}

# Adds a deb-src entry for the Debian archive that is already configured, so
# that `apt-get source` can fetch SDL2 and mpg123 exactly as Debian ships them.
novareth_win_deb_src() {
  local list=/etc/apt/sources.list.d/novareth-src.sources
  [ -f "$list" ] && return 1
  echo "Adding Debian source packages: $list"
  novareth_win_sudo tee "$list" >/dev/null <<'SRC'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
  return 0
}

novareth_win_install_packages() {
  local missing=() need_update=0
  for p in "${NOVARETH_WIN_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  novareth_win_deb_src && need_update=1
  [ ${#missing[@]} -gt 0 ] && need_update=1
  [ $need_update -eq 1 ] && novareth_win_sudo apt-get update -qq
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  DEBIAN_FRONTEND=noninteractive novareth_win_sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
