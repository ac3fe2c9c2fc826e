#!/usr/bin/env bash
# Builds the normal and the sanitizer trees and runs every test suite in both.
# Starts Xvfb when there is no display.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

bash scripts/build.sh build
bash scripts/build.sh build-asan -DQUILL_SANITIZE=ON

xvfb_pid=""
cleanup() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
}
trap cleanup EXIT
if [ -z "${DISPLAY:-}" ]; then
  for n in $(seq 90 130); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
      Xvfb ":$n" -screen 0 1920x1200x24 -nolisten tcp >/dev/null 2>&1 &
      xvfb_pid=$!
      export DISPLAY=":$n"
      break
    fi
  done
  for _ in $(seq 1 50); do
    [ -e "/tmp/.X11-unix/X${DISPLAY#:}" ] && break
    sleep 0.1
  done
fi

# A private session bus, so settings and the clipboard manager stay out of the way.
export GSETTINGS_BACKEND=memory
export NO_AT_BRIDGE=1
export LANG=C.UTF-8

status=0
echo "== tests =="
(cd build && ctest --output-on-failure) || status=1

echo "== tests with AddressSanitizer and UndefinedBehaviorSanitizer =="
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1:detect_odr_violation=0"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
(cd build-asan && ctest --output-on-failure) || status=1

echo "== fuzz targets, 20 s each =="
bash scripts/fuzz.sh 20 || status=1

exit $status
