#!/usr/bin/env bash
# Builds the normal and the sanitizer trees and runs every test suite in both.
# Starts Xvfb when there is no display.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

bash scripts/build.sh build
bash scripts/build.sh build-asan -DQUILL_SANITIZE=ON

xvfb_pid=""
run_tmp=""
cleanup() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  if [ -n "$run_tmp" ]; then rm -rf "$run_tmp"; fi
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

# Settings stay in memory and no accessibility bus is sought. There is no
# session bus: the tests need none.
export GSETTINGS_BACKEND=memory
export NO_AT_BRIDGE=1
export LANG=C.UTF-8

# Each test program gives itself a HOME, XDG folders and TMPDIR of its own,
# all inside the run's temporary folder, and removes them when it ends; this
# checks from outside that the suites leave nothing behind: nothing in the
# run's temporary folder, and no file of theirs in this user's list of
# recently used files. Only what the tests own is looked at: other programs
# use /tmp and the recently-used list while the tests run.
recent="${XDG_DATA_HOME:-$HOME/.local/share}/recently-used.xbel"
run_tmp=$(mktemp -d)
# It stands in for /tmp, which every user reaches: the permission tests save
# as another user below it.
chmod 1777 "$run_tmp"
export TMPDIR="$run_tmp"

status=0
echo "== tests =="
(cd build && ctest --output-on-failure) || status=1

echo "== tests with AddressSanitizer and UndefinedBehaviorSanitizer =="
# GLib, GTK and the libraries under them keep no frame pointers, so the fast
# unwinder stops at their first frame: a leak through g_malloc would show no
# frame of ours, and tests/lsan.supp could not tell it from the caches those
# libraries keep on purpose. The slow unwinder sees through them; eight frames
# reach past GLib's allocation functions to their caller and to the functions
# that the suppressions name.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1:detect_odr_violation=0:fast_unwind_on_malloc=0:malloc_context_size=8"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
(cd build-asan && ctest --output-on-failure) || status=1

echo "== fuzz targets, 20 s each =="
bash scripts/fuzz.sh 20 || status=1

echo "== nothing left behind =="
left=$(find "$run_tmp" -mindepth 1 -maxdepth 1 -printf '%f\n')
if [ -n "$left" ]; then
  echo "left in the temporary folder:" $left
  status=1
fi
# Every file the tests make lies below the run's temporary folder, whose
# name (tmp.XXXXXXXXXX) needs no escaping in the list's file URIs.
if [ -e "$recent" ] && grep -qF "$(basename "$run_tmp")/" "$recent"; then
  echo "the tests added their files to $recent"
  status=1
fi
[ $status -ne 0 ] || echo "nothing left"

exit $status
