#!/usr/bin/env bash
# Checks the folders' include rules: the program's folders include no
# platform header (GTK, GDK, GLib, GIO, GStreamer, Pango, cairo, ATK, in C or
# C++ form), the toolkit and the button kit include nothing of the program,
# and the window-free core includes neither. Prints each offending line.
set -uo pipefail
cd "$(dirname "$0")/.."

platform='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](gtk|gdk|glib|gio|gst|pango|cairo|atk)'
program='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](app|main_window|sync|about)/'
status=0

report() {  # report WHAT PATTERN FILES...
  local what=$1 pattern=$2
  shift 2
  local hits
  hits=$(grep -HnE "$pattern" "$@" 2>/dev/null)
  if [ -n "$hits" ]; then
    echo "$what:"
    echo "$hits"
    status=1
  fi
}

shopt -s nullglob
report "platform headers in the program's folders" "$platform" \
  app/*.{h,cpp,h.in} main_window/*.{h,cpp} sync/*.{h,cpp} about/*.{h,cpp,h.in}
report "the program's headers in the toolkit or the button kit" "$program" \
  toolkit/*.{h,cpp} custom_buttons/*.{h,cpp}

# The core: its sources as the build lists them, and the headers beside them.
core=$(sed -n '/^set(CORE_SOURCES/,/)/p' CMakeLists.txt | grep -oE '[a-z_]+/[a-z_]+\.cpp')
[ -n "$core" ] || { echo "no core sources found in CMakeLists.txt"; exit 1; }
files=()
for source in $core; do
  files+=("$source")
  [ -f "${source%.cpp}.h" ] && files+=("${source%.cpp}.h")
done
report "platform headers in the core" "$platform" "${files[@]}"

[ $status -eq 0 ] && echo "check-layers: ok"
exit $status
