#!/usr/bin/env bash
# Rebuilds the fuzz seed corpus (fuzz/seeds/) and the valid inputs of the
# numeric-field target (fuzz/valid/) from every input the project has: the
# examples, the examples of docs/input-format.md (fragments put into a whole
# file), the earlier seeds, and every input file that a test of the suite
# runs (harvested afresh into tests/data/suite_inputs/ by
# scripts/harvest_test_inputs.sh, which the fixture table test reads too).
# libFuzzer's merge keeps one file for each piece of coverage, so the corpus
# holds a file per block, section type, soil model and error path that the
# suite reaches.  Needs clang; run from any folder.
#   Usage: scripts/make_fuzz_seeds.sh
# JOBS in the environment sets the parallel jobs of the builds and the test
# run (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
work=$(mktemp -d /tmp/torvi-seeds-XXXXXX)
trap 'rm -rf "$work"' EXIT

# The normal build runs the suite (harvesting its inputs) and tells the
# status of each candidate; the fuzz build measures coverage for the merge.
bash scripts/harvest_test_inputs.sh build
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
  -DTORVI_BUILD_FUZZ=ON >/dev/null
cmake --build build-fuzz -j "$jobs" --target fuzz_input_file fuzz_numeric_field >/dev/null

mkdir -p "$work/all" "$work/valid" "$work/seeds" "$work/valid_merged" "$work/run"
python3 scripts/fuzz_doc_inputs.py docs/input-format.md "$work/all" >/dev/null
cp examples/*.lp10 "$work/all/"
cp fuzz/seeds/* "$work/all/" 2>/dev/null || true
# (The harvest leaves out inputs of more than 64 KB, the long-line tests,
# which only slow the fuzzer down.)
cp tests/data/suite_inputs/* "$work/all/"

# Valid inputs: those that run to the end (status 0, a warning or -500).
for f in "$work"/all/*; do
  status=$(build/torvi "$f" --workdir "$work/run" 2>/dev/null | sed -n 's/^Status \(-\{0,1\}[0-9]*\):.*/\1/p' || true)
  if [ -n "$status" ] && [ "$status" -le 0 ]; then cp "$f" "$work/valid/"; fi
done

ASAN_OPTIONS=detect_leaks=0 "$root/build-fuzz/fuzz_input_file" -merge=1 -timeout=60 "$work/seeds" "$work/all" \
  >"$work/merge.log" 2>&1
ASAN_OPTIONS=detect_leaks=0 "$root/build-fuzz/fuzz_input_file" -merge=1 -timeout=60 "$work/valid_merged" "$work/valid" \
  >"$work/merge_valid.log" 2>&1
rm -rf fuzz/seeds fuzz/valid
mkdir -p fuzz/seeds fuzz/valid
cp "$work"/seeds/* fuzz/seeds/
# The examples stay valid bases under their own names.
cp examples/*.lp10 fuzz/valid/
for f in "$work"/valid_merged/*; do cp "$f" "fuzz/valid/$(basename "$f").lp10"; done
echo "make_fuzz_seeds: $(ls fuzz/seeds | wc -l) seeds from $(ls "$work/all" | wc -l) inputs;" \
  "$(ls fuzz/valid | wc -l) valid inputs from $(ls "$work/valid" | wc -l)"

# Every phrase the readers compare whole lines with belongs in the dictionary.
grep -ho '"[A-Z][A-Za-z0-9 .,()/-]*"' input/*.cpp | sort -u | while IFS= read -r phrase; do
  text=${phrase%\"}
  text=${text#\"}
  case "$text" in Reading*|Input\ of*|INP*|RUN*|*" or "*|User-defined) continue ;; esac
  grep -qF "\"$text\\x0A\"" fuzz/keywords.dict || echo "make_fuzz_seeds: not in fuzz/keywords.dict: $text"
done
