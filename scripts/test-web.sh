#!/usr/bin/env bash
# The browser build's end-to-end test: serves build-web/ on 127.0.0.1, drives
# the page in headless chromium (playwright-core, installed into web/) and
# compares the title with the replay tool's shot from the native build.
# Run scripts/build-web.sh first. Pictures of the run land in build-web/test/.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
[ -f build-web/index.html ] || { echo "build-web/index.html missing: run scripts/build-web.sh" >&2; exit 2; }
[ -x build/game/novareth-replay ] || { echo "build/game/novareth-replay missing: build natively first" >&2; exit 2; }
[ -d web/node_modules/playwright-core ] || (cd web && npm install --no-audit --no-fund --silent)

out=build-web/test
mkdir -p "$out"
printf 'seed 1\nwait 90\nshot %s/replay-title.png\n' "$root/$out" > "$out/title.replay"
build/game/novareth-replay "$out/title.replay" > /dev/null

port=${NOVARETH_WEB_PORT:-8765}
python3 -m http.server "$port" --bind 127.0.0.1 --directory build-web > "$out/server.log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  python3 - "$port" <<'PY' && break
import sys, urllib.request
try:
    urllib.request.urlopen(f"http://127.0.0.1:{sys.argv[1]}/index.html", timeout=1)
except Exception:
    sys.exit(1)
PY
  sleep 0.1
done
node web/e2e.mjs "http://127.0.0.1:$port" "$out/replay-title.png" "$out"
