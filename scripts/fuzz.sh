#!/usr/bin/env bash
# Builds the fuzz targets (clang, sanitizers) in build-fuzz and runs each for
# SECONDS, all at once: fuzz.sh [SECONDS]. Exits non-zero when any target
# finds a crash, a failed check, a leak or a hang; the input is kept in
# build-fuzz/fuzz/findings/<target>/.
set -euo pipefail
seconds=${1:-20}
cd "$(dirname "$0")/.."
root=$(pwd)
dir=build-fuzz
targets="description_fuzz lyric_lines_fuzz lrc_srt_fuzz text_reader_fuzz"

cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DQUILL_FUZZ=ON -DQUILL_BENCHMARKS=OFF >/dev/null
cmake --build "$dir" --target fuzz_all -j"$(nproc)"

work="$dir/fuzz"
mkdir -p "$work/seeds" "$work/corpus" "$work/findings" "$work/logs"
"$work/fuzz_seeds" "$work/seeds"

# The property names as the classes declare them, for the description reader.
grep -ohE 'Prop<[A-Za-z:]+>\("[A-Za-z_][A-Za-z0-9_]*"' toolkit/*.cpp custom_buttons/*.cpp |
  sed -E 's/.*\("([^"]*)"/"\1 "/' | sort -u >"$work/description.dict"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1:detect_odr_violation=0"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

# Scratch files of the targets, cleared when the run ends.
export TMPDIR="$root/$work/tmp"
rm -rf "$TMPDIR" && mkdir -p "$TMPDIR"
trap 'rm -rf "$TMPDIR"' EXIT

pids=()
for t in $targets; do
  mkdir -p "$work/corpus/$t" "$work/findings/$t"
  dict=()
  [ "$t" = description_fuzz ] && dict=(-dict="$work/description.dict")
  "$work/$t" "$work/corpus/$t" "$work/seeds/$t" "${dict[@]}" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=8192 \
    -artifact_prefix="$work/findings/$t/" -print_final_stats=1 \
    >"$work/logs/$t.log" 2>&1 &
  pids+=($!)
done

status=0
i=0
for t in $targets; do
  if wait "${pids[$i]}"; then
    echo "fuzz $t: $(grep -E '^stat::number_of_executed_units' "$work/logs/$t.log" | awk '{print $2}') runs, no finding"
  else
    echo "fuzz $t: FINDING (see $work/logs/$t.log and $work/findings/$t/)"
    tail -n 40 "$work/logs/$t.log"
    status=1
  fi
  i=$((i + 1))
done
exit $status
