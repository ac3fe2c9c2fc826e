#!/usr/bin/env bash
# The loader searches every entry of a program's or library's run path before
# the system's folders. An empty entry means the folder the user started the
# program from, and a relative one is taken from there too: a library of the
# right name lying in that folder would be loaded in place of ours. So every
# entry of every ELF file under DIR is absolute or starts at $ORIGIN.
set -uo pipefail
dir=${1:?usage: check-runpaths.sh DIR}
status=0
checked=0
while IFS= read -r -d '' file; do
  head -c4 "$file" 2>/dev/null | grep -q $'^\x7fELF' || continue
  checked=$((checked + 1))
  paths=$(readelf -d "$file" 2>/dev/null | sed -n 's/.*(R\(UN\)\{0,1\}PATH).*\[\(.*\)\]$/\2/p')
  [ -n "$paths" ] || continue
  # A leading, trailing or doubled colon is an empty entry.
  IFS=: read -r -a entries <<<"$paths:"
  bad=""
  [[ $paths == :* || $paths == *: || $paths == *::* ]] && bad="an empty entry"
  for entry in "${entries[@]}"; do
    [ -z "$entry" ] && continue
    [[ $entry == /* || $entry == '$ORIGIN' || $entry == '$ORIGIN/'* ]] || bad="the relative entry \"$entry\""
  done
  if [ -n "$bad" ]; then
    echo "${file#"$dir"/} has $bad in its run path [$paths]"
    status=1
  fi
done < <(find "$dir" -type f -not -path '*/CMakeFiles/*' -print0)
if [ $checked -eq 0 ]; then
  echo "check-runpaths: no ELF file under $dir"
  status=1
fi
[ $status -eq 0 ] && echo "check-runpaths: ok ($checked files)"
exit $status
