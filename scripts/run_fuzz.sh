#!/usr/bin/env bash
# Builds the fuzz target of the input file with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) and runs it, seeded from the examples and the
# seed inputs (the target works in a temporary folder of its own, so every
# path given to it is absolute).  Usage: scripts/run_fuzz.sh [seconds] (default 300)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-300}
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
  -DTORVI_BUILD_FUZZ=ON >/dev/null
cmake --build build-fuzz -j "$(nproc 2>/dev/null || echo 2)" --target fuzz_input_file
root=$(pwd)
mkdir -p build-fuzz/corpus build-fuzz/crashes
cp examples/*.lp10 fuzz/seeds/* build-fuzz/corpus/ 2>/dev/null || true
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  "$root/build-fuzz/fuzz_input_file" "$root/build-fuzz/corpus" -max_total_time="$seconds" -timeout=10 \
  -rss_limit_mb=4096 -dict="$root/fuzz/keywords.dict" -artifact_prefix="$root/build-fuzz/crashes/" -print_final_stats=1
