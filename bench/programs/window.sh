#!/bin/bash
# Side-by-side figures of the real window under Xvfb: the bare SDL program
# (the yardstick) and the game, on the same renderers, in one run.
#   bench/programs/window.sh BUILD_DIR [RENDERERS...]
# RENDERERS: "auto" (what each program picks itself), "direct" (SDL's software
# renderer straight into the window surface: what the game picks where
# OpenGL is on the processor), "software" (SDL's software renderer with SDL's
# defaults, which on X11 pass the window through an OpenGL texture),
# "opengl".
# Needs Xvfb; starts its own on display :99 and stops it by its PID.
set -u
build=${1:?build dir}
shift
renderers=${*:-auto direct opengl}
game=$build/game
bare=$build/bench/bare_sdl
walk=$game/novareth_walk
idle_script=$(mktemp)
printf 'seed 3\nwait 3\npress Z\nwait 1200\n' > "$idle_script"   # into the field, then stand

Xvfb :99 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb; rm -f "$idle_script"' EXIT
sleep 1
export DISPLAY=:99 SDL_AUDIODRIVER=dummy
hz=$(getconf CLK_TCK)

# CPU share of one core between 4 s and 14 s after start, and the peak RSS.
idle() {
  "$@" >/dev/null 2>&1 &
  local pid=$!
  sleep 4
  local a=($(cut -d' ' -f14,15 /proc/$pid/stat)) t0=$(date +%s%N)
  sleep 10
  local b=($(cut -d' ' -f14,15 /proc/$pid/stat)) t1=$(date +%s%N)
  local rss=$(awk '/VmHWM/ {print $2}' /proc/$pid/status)
  kill $pid; wait $pid 2>/dev/null
  awk -v c=$(( b[0] + b[1] - a[0] - a[1] )) -v hz=$hz -v ns=$(( t1 - t0 )) -v rss=$rss \
    'BEGIN { printf "cpu %5.1f%%  peak rss %5.1f MB", 100 * c / hz / (ns / 1e9), rss / 1024 }'
}

# Wall time from start to the end of a run of one presented frame (median of 5).
startup() {
  local times=()
  for i in 1 2 3 4 5; do
    local t0=$(date +%s%N)
    NOVARETH_QUIT_AFTER=1 "$@" >/dev/null 2>&1
    times+=($(( ($(date +%s%N) - t0) / 1000000 )))
  done
  printf '%s\n' "${times[@]}" | sort -n | sed -n 3p
}

for r in $renderers; do
  unset SDL_RENDER_DRIVER SDL_FRAMEBUFFER_ACCELERATION
  case $r in
    auto) ;;
    direct) export SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 ;;
    *) export SDL_RENDER_DRIVER=$r ;;
  esac
  echo "== renderer: $r ($(NOVARETH_LOG_RENDERER=1 NOVARETH_QUIT_AFTER=1 "$game/novareth" 2>&1 | head -1))"
  echo "bare 640x480 : $(idle "$bare")  start-up $(startup "$bare") ms"
  echo "game title   : $(idle "$game/novareth")  start-up $(startup "$game/novareth") ms"
  echo "game field   : $(idle "$walk" "$idle_script")"
done
