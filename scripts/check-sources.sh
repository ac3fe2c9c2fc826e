#!/usr/bin/env bash
# The build lists its sources by name: every C++ source file in the tree must
# appear in a CMakeLists.txt, so that none (a test file above all) is left
# out of the build without a word.
set -uo pipefail
cd "$(dirname "$0")/.."
lists=$(find . -name CMakeLists.txt -not -path './build*' -print0 | xargs -0 cat)
status=0
while IFS= read -r source; do
  name=${source#./}
  base=${name#*/}
  stem=$(basename "$name" .cpp)
  # Listed from the top (toolkit/x.cpp), from its own folder's list (x.cpp,
  # ui/x.cpp), or as a target named after it (x, built from ${target}.cpp).
  if ! grep -qE "(^|[[:space:]/(])(${name//./\\.}|${base//./\\.}|$stem)([[:space:])]|$)" <<<"$lists"; then
    echo "not in any CMakeLists.txt: $name"
    status=1
  fi
done < <(find . -name '*.cpp' -not -path './build*' -not -path './.git/*' | sort)
[ $status -eq 0 ] && echo "check-sources: ok"
exit $status
