#!/usr/bin/env bash
# scripts/fuzz.sh [TARGET|all] [SECONDS]: builds the fuzz targets (build-fuzz/)
# and runs one of them, or each in turn, for SECONDS (default 60). Targets:
# archive decompress bmp wav mp3 map replay save. New inputs are kept in
# build-fuzz/corpus-work/TARGET, crashes in build-fuzz/crashes/. Prints the
# executions and coverage of each run; fails on the first crash.
set -euo pipefail
cd "$(dirname "$0")/.."
TARGETS=(archive decompress bmp wav mp3 map replay save)
target=${1:-all}
seconds=${2:-60}
if [ "$target" = all ]; then
  run=("${TARGETS[@]}")
elif [[ " ${TARGETS[*]} " == *" $target "* ]]; then
  run=("$target")
else
  echo "usage: scripts/fuzz.sh [$(IFS='|'; echo "${TARGETS[*]}")|all] [SECONDS]" >&2
  exit 2
fi
NOVARETH_SETUP_NO_BUILD=1 source scripts/setup.sh
novareth_install_packages
novareth_build_fuzz >/dev/null
export ASAN_OPTIONS="detect_leaks=0:allocator_may_return_null=0"
mkdir -p build-fuzz/crashes build-fuzz/logs
status=0
for t in "${run[@]}"; do
  work=build-fuzz/corpus-work/$t
  mkdir -p "$work"
  log=build-fuzz/logs/$t.log
  if build-fuzz/fuzz/fuzz_"$t" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2560 -malloc_limit_mb=320 \
      -print_final_stats=1 -artifact_prefix=build-fuzz/crashes/"$t"- "$work" build-fuzz/corpus/"$t" >"$log" 2>&1; then
    result=ok
  else
    result=CRASH
    status=1
  fi
  execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*' || echo "?")
  ft=$(grep -o 'ft: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*' || echo "?")
  printf '%-10s %s  %ss  executions %s  coverage %s edges, %s features  (log %s)\n' \
    "$t" "$result" "$seconds" "$execs" "$cov" "$ft" "$log"
  if [ "$result" = CRASH ]; then
    grep -m5 -E 'ERROR|runtime error|SUMMARY|Test unit written' "$log" >&2 || true
  fi
done
exit $status
