#!/usr/bin/env bash
# Checks the folders' include rules and prints each offending line:
#  - every include of a folder of ours points down the table below, or into
#    the file's own folder;
#  - the program's folders include no platform header (GTK, GLib, GStreamer,
#    sigc++, X11... in C or C++ form), neither directly nor through a toolkit
#    or button-kit header, but for the headers listed in HANDS_PLATFORM;
#  - the window-free core includes only the core and the standard library.
set -uo pipefail
cd "$(dirname "$0")/.."

# The folders from the top down. A file may include headers of its own folder
# and of the folders below it, never of one above.
LAYERS=(
  app             # start-up: makes the application, its menu bar and the main window
  sync            # the main window's state and workflow: stamping, LRC, SRT, files
  main_window     # the main window: its controls and menu binding
  about           # the About and licence windows
  model           # what the windows share: the application object, menu bar, file types
  custom_buttons  # the custom-drawn command button
  toolkit         # our desktop framework over gtkmm, GStreamer and GLib
)
PROGRAM=(app sync main_window about model)

# Toolkit and button-kit headers that hand gtkmm types to the program's code:
# each of these classes is a GTK widget or holds one by value, so its header
# declares gtkmm members and bases. The program uses them through their own
# operations only and names no gtkmm type itself (the platform rule above).
HANDS_PLATFORM=(
  toolkit/desktop_button.h        # DesktopButton holds its Gtk::Button
  toolkit/desktop_image_viewer.h  # DesktopImageViewer is a Gtk::DrawingArea
  toolkit/desktop_label.h         # DesktopLabel holds its Gtk::Label
  toolkit/desktop_link_label.h    # DesktopLinkLabel holds its Gtk::EventBox and label
  toolkit/desktop_movie_player.h  # DesktopMoviePlayer is a Gtk::DrawingArea
  toolkit/desktop_text_area.h     # DesktopTextArea holds its Gtk::TextView and scroller
  toolkit/desktop_text_field.h    # DesktopTextField holds its Gtk::Entry
  toolkit/desktop_window.h        # DesktopWindow holds its Gtk::Window and menu bar
  toolkit/picture.h               # Picture holds a Cairo surface
  toolkit/window_building.h       # the helpers that make the controls above
  custom_buttons/desktop_custom_button.h  # draws with Cairo and Pango
)

platform_names='gtk|gdk|glib|gio|gst|pango|cairo|atk|sigc\+\+|gspell|X11|epoxy|enchant|harfbuzz|hb|fontconfig'
platform="^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"]($platform_names)[a-z0-9]*[/.-]"
quoted='^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]+"'
status=0

fail() {
  echo "$1"
  status=1
}

in_list() {  # in_list WORD LIST...
  local word=$1 item
  shift
  for item in "$@"; do [ "$item" = "$word" ] && return 0; done
  return 1
}

layer_of() {  # the index of a folder in LAYERS, or nothing
  local i
  for i in "${!LAYERS[@]}"; do
    [ "${LAYERS[$i]}" = "$1" ] && { echo "$i"; return; }
  done
}

# The header an include names, as the compiler finds it: beside the including
# file, else from the top of the tree.
resolve() {  # resolve FROM INCLUDED
  local path=$(dirname "$1")/$2
  [ -e "$path" ] || path=$2
  # "model/../app/x.h" is app/x.h.
  [[ $path == *..* || $path == *./* ]] && path=$(realpath -m --relative-to=. "$path")
  echo "$path"
}

quoted_includes() {  # prints "line:header" for each quoted include of FILE
  grep -nE "$quoted" "$1" | sed -E 's/^([0-9]+):.*"([^"]+)".*/\1:\2/'
}

shopt -s nullglob
sources=()
for folder in "${LAYERS[@]}"; do
  sources+=("$folder"/*.h "$folder"/*.cpp "$folder"/*.h.in)
done

# 1. Every include points down.
for file in "${sources[@]}"; do
  own=${file%%/*}
  own_layer=$(layer_of "$own")
  while IFS=: read -r line included; do
    [ -n "$included" ] || continue
    target=$(resolve "$file" "$included")
    folder=${target%%/*}
    [ "$folder" = "$own" ] && continue
    layer=$(layer_of "$folder")
    if [ -z "$layer" ]; then
      fail "$file:$line: includes $included, of $folder/, which is no folder of the program"
    elif [ "$layer" -lt "$own_layer" ]; then
      fail "$file:$line: includes $included: $folder/ lies above $own/"
    fi
  done < <(quoted_includes "$file")
done

# 2. The platform stays in the toolkit and the button kit. First the headers
# of those two that reach a platform header, directly or through each other.
declare -A reaches=()
kit_headers=(toolkit/*.h custom_buttons/*.h)
for header in "${kit_headers[@]}"; do
  grep -qE "$platform" "$header" && reaches[$header]=$(grep -m1 -oE "[<\"]($platform_names)[^>\"]*" "$header" | cut -c2-)
done
changed=1
while [ $changed -eq 1 ]; do
  changed=0
  for header in "${kit_headers[@]}"; do
    [ -n "${reaches[$header]:-}" ] && continue
    while IFS=: read -r _ included; do
      target=$(resolve "$header" "$included")
      if [ -n "${reaches[$target]:-}" ]; then
        reaches[$header]="$target -> ${reaches[$target]}"
        changed=1
        break
      fi
    done < <(quoted_includes "$header")
  done
done
for folder in "${PROGRAM[@]}"; do
  for file in "$folder"/*.h "$folder"/*.cpp "$folder"/*.h.in; do
    while IFS= read -r hit; do
      fail "$file:${hit%%:*}: includes a platform header: ${hit#*:}"
    done < <(grep -nE "$platform" "$file")
    while IFS=: read -r line included; do
      target=$(resolve "$file" "$included")
      [ -n "${reaches[$target]:-}" ] || continue
      in_list "$target" "${HANDS_PLATFORM[@]}" && continue
      fail "$file:$line: includes $target, which brings in ${reaches[$target]}"
    done < <(quoted_includes "$file")
  done
done

# 3. The core: its sources as the build lists them, and every header they
# reach, include no platform header; a header they reach has its code in the
# core too, or none (only declarations and inline code).
core=$(sed -n '/^set(CORE_SOURCES/,/)/p' CMakeLists.txt | grep -oE '[a-z_]+/[a-z_]+\.cpp')
[ -n "$core" ] || { echo "no core sources found in CMakeLists.txt"; exit 1; }
core_files=($core)
for ((i = 0; i < ${#core_files[@]}; i++)); do
  file=${core_files[$i]}
  while IFS= read -r hit; do
    fail "$file:${hit%%:*}: the core includes a platform header: ${hit#*:}"
  done < <(grep -nE "$platform" "$file")
  while IFS=: read -r line included; do
    target=$(resolve "$file" "$included")
    in_list "$target" "${core_files[@]}" && continue
    source=${target%.h}.cpp
    if [ -f "$source" ] && ! in_list "$source" $core; then
      fail "$file:$line: the core includes $target, whose $source is not in the core"
    fi
    [ -f "$target" ] && core_files+=("$target")
  done < <(quoted_includes "$file")
done

[ $status -eq 0 ] && echo "check-layers: ok"
exit $status
