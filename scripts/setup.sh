# Set-up shared by ./run, ./test, scripts/fuzz.sh and scripts/soak.sh:
# installs the Debian packages the build needs (only those missing), then
# configures and builds everything into build/. Sourced, not run; with
# NOVARETH_SETUP_NO_BUILD=1 it only defines the functions below.
NOVARETH_PACKAGES=(
  cmake g++ make pkg-config
  libsdl2-dev libmpg123-dev libpng-dev libfreetype-dev
  fonts-misaki lame
  libgtest-dev libbenchmark-dev
)
# The desktop tests drive the real window in a private X server.
NOVARETH_TEST_PACKAGES=(xvfb xdotool python3)
# The checked builds: the fuzz targets need clang and its fuzzer runtime.
NOVARETH_CHECKED_PACKAGES=(clang-14 libclang-rt-14-dev)

novareth_install() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

novareth_install_packages() { novareth_install "${NOVARETH_PACKAGES[@]}"; }

novareth_jobs() { nproc 2>/dev/null || echo 2; }

novareth_build() {
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build -j"$(novareth_jobs)"
}

# The whole game and its tests under AddressSanitizer and UBSan (g++), in
# build-asan/. Any report stops the program that made it.
novareth_build_sanitized() {
  cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNOVARETH_SANITIZE=address,undefined \
    -DNOVARETH_BENCH=OFF >/dev/null
  ASAN_OPTIONS=detect_leaks=0 cmake --build build-asan -j"$(novareth_jobs)"
}

# The fuzz targets (clang, libFuzzer, ASan, UBSan) and their seed corpora, in
# build-fuzz/.
novareth_build_fuzz() {
  novareth_install "${NOVARETH_CHECKED_PACKAGES[@]}"
  CXX=clang++-14 cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNOVARETH_FUZZ=ON >/dev/null
  ASAN_OPTIONS=detect_leaks=0 cmake --build build-fuzz -j"$(novareth_jobs)"
}

# What every checked run reports on: the first sanitizer report stops it.
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

if [ "${NOVARETH_SETUP_NO_BUILD:-0}" != 1 ]; then
  novareth_install_packages
  novareth_build
fi
