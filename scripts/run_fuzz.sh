#!/usr/bin/env bash
# Fuzzes the engine through its entry point with clang's libFuzzer under
# AddressSanitizer and UndefinedBehaviorSanitizer, on every core, and keeps
# every crash or hang as a regression fixture under tests/fuzz_regressions/
# (replayed by the test suite).
#
#   scripts/run_fuzz.sh [input|numeric] [seconds] [jobs] [corpus folder]
#
#   input    arbitrary bytes as the input file (seeded from fuzz/seeds/, with
#            the dictionary fuzz/keywords.dict)
#   numeric  a valid input of fuzz/valid/ with numeric fields replaced by
#            extreme values
#   seconds  wall time of the campaign (default 300)
#   jobs     parallel fuzzing processes (default: every core)
#   corpus   the working corpus (default build-fuzz/corpus-TARGET; it grows
#            from run to run; an empty folder starts from the seeds again)
#
# The time limit per input is 20 s: the slowest seed and valid input takes
# under 1 s in this build (measured over fuzz/seeds and fuzz/valid), so a
# unit beyond 20 s is a hang, not a large input.  The figures of the run
# (executions, coverage "cov:" and features "ft:") are printed at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
target=${1:-input}
seconds=${2:-300}
jobs=${3:-$(nproc 2>/dev/null || echo 2)}
case "$target" in
  input) binary=fuzz_input_file ;;
  numeric) binary=fuzz_numeric_field ;;
  *) echo "usage: scripts/run_fuzz.sh [input|numeric] [seconds] [jobs] [corpus]" >&2; exit 2 ;;
esac
corpus=$(realpath -m "${4:-build-fuzz/corpus-$target}")

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
  -DTORVI_BUILD_FUZZ=ON >/dev/null
cmake --build build-fuzz -j "$jobs" --target "$binary" >/dev/null

mkdir -p "$corpus"
if [ "$target" = input ] && [ -z "$(ls -A "$corpus")" ]; then cp fuzz/seeds/* "$corpus/"; fi
if [ "$target" = numeric ] && [ -z "$(ls -A "$corpus")" ]; then
  # A few selectors to start from: each valid input with its first fields
  # set to zero, a negative value and a huge one.
  for k in 0 1 2 3 4 5 6 7; do printf "\\x$(printf %02x $k)\\x00\\x0$k\\x00\\x0$k\\x00" >"$corpus/start-$k"; done
fi
artifacts="$root/build-fuzz/artifacts-$target"
logs="$root/build-fuzz/logs-$target"
rm -rf "$logs"
mkdir -p "$artifacts" "$logs"
dict=()
[ "$target" = input ] && dict=(-dict="$root/fuzz/keywords.dict")

# Each job writes fuzz-N.log into the logs folder.
(
  cd "$logs"
  ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "$root/build-fuzz/$binary" "$corpus" -jobs="$jobs" -workers="$jobs" -max_total_time="$seconds" \
    -timeout=20 -rss_limit_mb=4096 -max_len=16384 "${dict[@]}" -artifact_prefix="$artifacts/" \
    -print_final_stats=1 >"$logs/main.log" 2>&1 || true
)

# Every crash, hang, leak or memory blow-up becomes a regression fixture: the
# input file itself (for the numeric target, the text the target built).
mkdir -p tests/fuzz_regressions
kept=0
for a in "$artifacts"/crash-* "$artifacts"/timeout-* "$artifacts"/leak-* "$artifacts"/oom-* "$artifacts"/slow-unit-*; do
  [ -e "$a" ] || continue
  name="tests/fuzz_regressions/$target-$(basename "$a").lp10"
  if [ "$target" = numeric ]; then
    TORVI_FUZZ_WRITE_INPUT="$root/$name" ASAN_OPTIONS=detect_leaks=0 timeout 60 \
      "$root/build-fuzz/$binary" "$a" >/dev/null 2>&1 || true
  else
    cp "$a" "$name"
  fi
  kept=$((kept + 1))
done

execs=0
for log in "$logs"/fuzz-*.log; do
  [ -e "$log" ] || continue
  n=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  execs=$((execs + ${n:-0}))
done
echo "run_fuzz: target $target, $jobs jobs, $seconds s: $execs executions"
for log in "$logs"/fuzz-*.log; do
  [ -e "$log" ] || continue
  echo "  $(basename "$log"): $(grep -E '^#[0-9]+' "$log" | tail -1)"
done
echo "run_fuzz: corpus $corpus holds $(ls "$corpus" | wc -l) files; $kept new regression fixtures in tests/fuzz_regressions/"
