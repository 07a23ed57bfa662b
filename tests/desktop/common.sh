# Shared by the desktop tests: a private Xvfb, the game's window, bounded
# waits. Every process is stopped by its own id. Sourced, not run.
set -u
for tool in Xvfb xdotool python3; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "skipped: $tool is not installed"
    exit 77
  fi
done
# In the sanitizer build the X client libraries' own allocations, never
# freed before exit, would be reported as leaks and change the exit code;
# the game's own leaks are checked by the headless tests.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
WORK=$(mktemp -d /tmp/novareth-desktop-XXXXXX)
XVFB_PID=
GAME_PID=
finish() {
  [ -n "$GAME_PID" ] && kill "$GAME_PID" 2>/dev/null
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
  chmod -R u+w "$WORK" 2>/dev/null
  rm -rf "$WORK"
}
trap finish EXIT
[ -n "${KEEP_WORK:-}" ] && trap - EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}

# A 1280×1024 screen: the window's factors are 1 to 4 there.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$WORK/display" 2>"$WORK/xvfb.log" &
  XVFB_PID=$!
  for _ in $(seq 100); do
    [ -s "$WORK/display" ] && break
    sleep 0.05
  done
  [ -s "$WORK/display" ] || fail "Xvfb did not start"
  DISPLAY=:$(head -n1 "$WORK/display")
  export DISPLAY
}

# The game's window id, once it is shown (GAME_PID must be running).
find_window() {
  for _ in $(seq 200); do
    WIN=$(xdotool search --onlyvisible --pid "$GAME_PID" 2>/dev/null | head -n1)
    [ -n "$WIN" ] && break
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended at start-up"
    sleep 0.05
  done
  [ -n "${WIN:-}" ] || fail "no window"
  xdotool windowfocus --sync "$WIN" 2>/dev/null || xdotool windowfocus "$WIN"
}

window_size() {
  xdotool getwindowgeometry "$WIN" | awk '/Geometry:/ {print $2}'
}

# Waits (up to 3 s) for the window to take a size.
expect_size() {
  for _ in $(seq 60); do
    [ "$(window_size)" = "$1" ] && return 0
    sleep 0.05
  done
  fail "$2: window is $(window_size), not $1"
}

# Waits (up to 3 s) for a file matching a pattern; prints its name.
wait_for_file() {
  for _ in $(seq 60); do
    for f in $1; do
      [ -s "$f" ] && { sleep 0.1; echo "$f"; return 0; }
    done
    sleep 0.05
  done
  return 1
}
