#!/usr/bin/env bash
# Builds the benchmarks and runs every one of them under a private Xvfb,
# writing each program's output to <out>/<name>.txt (and .json).
# Usage: bench/run.sh [build-dir] [out-dir] [display-number]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build-bench}"
out="${2:-$build/bench-results}"
display="${3:-99}"

cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)" --target bench_text bench_window bench_startup
# Scratch files and bench_startup's logs go under the output folder.
mkdir -p "$out/tmp"
export TMPDIR="$out/tmp"

# A server already running on that display (one of ours) is used as it is.
lock="/tmp/.X$display-lock"
if ! { [ -e "$lock" ] && kill -0 "$(tr -d ' ' <"$lock")" 2>/dev/null; }; then
  Xvfb ":$display" -screen 0 1920x1200x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  trap 'kill "$xvfb" 2>/dev/null || true' EXIT
  sleep 1
fi
export DISPLAY=":$display" GSETTINGS_BACKEND=memory NO_AT_BRIDGE=1 GTK_THEME=Adwaita

for name in bench_text bench_window bench_startup; do
  echo "== $name" >&2
  "$build/bench/$name" --benchmark_out="$out/$name.json" --benchmark_out_format=json \
    2>&1 | tee "$out/$name.txt"
done
