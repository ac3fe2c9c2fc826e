#!/usr/bin/env bash
# Installs a built tree into a scratch prefix and checks what the install
# must lay out: the program with its libraries and its Resources folder
# beside it, a command on the PATH, and a valid desktop entry that runs it.
set -euo pipefail
build=${1:?usage: check-install.sh BUILD_DIR}
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "check-install: $*" >&2; exit 1; }
exe="$prefix/lib/quillmere/quillmere"
[ -x "$exe" ] || fail "no program at $exe"
for lib in libquill_core.so libquill_toolkit.so libquillbuttons.so; do
  [ -f "$prefix/lib/quillmere/Quillmere Libs/$lib" ] || fail "$lib missing"
done
cmp -s "$prefix/lib/quillmere/Resources/DonatePayPal.png" \
  "$(dirname "$0")/../resources/DonatePayPal.png" || fail "Resources/DonatePayPal.png missing or stale"

entry="$prefix/share/applications/quillmere.desktop"
[ -f "$entry" ] || fail "no desktop entry at $entry"
desktop-file-validate "$entry" || fail "the desktop entry does not validate"
command=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
[ "$(readlink -f "$prefix/bin/$command")" = "$(readlink -f "$exe")" ] ||
  fail "the entry's command $command does not lead to the program"
# The program's libraries resolve from its own folder, also when it is started
# through the link (the loader lists them instead of running the program).
LD_TRACE_LOADED_OBJECTS=1 "$prefix/bin/$command" | grep -qF "$prefix/lib/quillmere/Quillmere Libs/libquill_toolkit.so" ||
  fail "the installed program does not find its own libraries"
runpaths=$(bash "$(dirname "$0")/check-runpaths.sh" "$prefix/lib/quillmere") || fail "$runpaths"
# The program reads no environment variables: the hooks that the tests' build
# of it has (a traced start-up, a failure on purpose) are not in what is
# installed, and nothing of ours asks for the environment.
for file in "$exe" "$prefix/lib/quillmere/Quillmere Libs/"*; do
  name=${file#"$prefix"/}
  if grep -qaE 'QUILLMERE_(TEST_[A-Z_]+|STARTUP_TRACE)' "$file"; then
    fail "$name holds a test hook"
  fi
  if nm -D --undefined-only "$file" | grep -qE '\b(secure_)?getenv\b'; then
    fail "$name reads the environment"
  fi
done
echo "check-install: ok"
