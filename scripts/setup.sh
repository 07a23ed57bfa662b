# Set-up shared by ./run and ./test: installs the Debian packages the build
# needs (only those missing), then configures and builds everything into
# build/. Sourced, not run.
NOVARETH_PACKAGES=(
  cmake g++ make pkg-config
  libsdl2-dev libmpg123-dev libpng-dev libfreetype-dev
  fonts-misaki lame
  libgtest-dev libbenchmark-dev
)

novareth_install_packages() {
  local missing=()
  for p in "${NOVARETH_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

novareth_build() {
  local jobs
  jobs=$(nproc 2>/dev/null || echo 2)
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build -j"$jobs"
}

novareth_install_packages
novareth_build
