#!/usr/bin/env bash
# The build lists its sources by name: every C++ source file in the tree must
# be listed, by its own path, in the CMakeLists.txt of its folder or of a
# folder above it, so that none (a test file above all) is left out of the
# build without a word. A file of the same name elsewhere does not count.
set -uo pipefail
cd "$(dirname "$0")/.."

# Prints the path from the top of every source that one CMakeLists.txt lists.
listed_in() {  # listed_in CMAKELISTS
  local list=$1 folder text token
  folder=$(dirname "$list")
  folder=${folder#./}
  [ "$folder" = "." ] && folder=""
  text=$(sed 's/#.*//' "$list")
  # foreach(target IN LISTS NAMES) and foreach(target a b): the names that
  # ${target} stands for.
  declare -A loop=()
  while read -r variable rest; do
    if [[ $rest == "IN LISTS "* ]]; then
      local names=${rest#IN LISTS }
      loop[$variable]+=" $(tr '\n' ' ' <<<"$text" | grep -oE "set\\($names[^)]*\\)" | sed -E "s/^set\\($names//; s/\\)$//")"
    else
      loop[$variable]+=" $rest"
    fi
  done < <(grep -oE '(^|[^a-z_])foreach\([^)]*\)' <<<"$text" | sed -E 's/^.*foreach\(//; s/\)$//')
  while IFS= read -r token; do
    case $token in
      '${CMAKE_SOURCE_DIR}/'* | '${PROJECT_SOURCE_DIR}/'*) echo "${token#*\}/}" ;;
      '${CMAKE_CURRENT_SOURCE_DIR}/'*) echo "${folder:+$folder/}${token#*\}/}" ;;
      *'${'*)
        local variable=${token#*\$\{}
        variable=${variable%%\}*}
        for name in ${loop[$variable]:-}; do
          echo "${folder:+$folder/}${token//\$\{$variable\}/$name}"
        done
        ;;
      *) echo "${folder:+$folder/}$token" ;;
    esac
  done < <(grep -oE '[A-Za-z0-9_./${}-]+\.cpp' <<<"$text")
}

listed=$(find . -name CMakeLists.txt -not -path './build*' -not -path './.git/*' | sort |
  while IFS= read -r list; do listed_in "$list"; done | sort -u)
[ -n "$listed" ] || { echo "no sources found in any CMakeLists.txt"; exit 1; }

status=0
while IFS= read -r source; do
  if ! grep -qxF "$source" <<<"$listed"; then
    echo "not in any CMakeLists.txt: $source"
    status=1
  fi
done < <(find . -name '*.cpp' -not -path './build*' -not -path './.git/*' -printf '%P\n' | sort)
[ $status -eq 0 ] && echo "check-sources: ok"
exit $status
