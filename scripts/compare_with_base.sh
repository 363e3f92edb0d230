#!/usr/bin/env bash
# Byte-identity check of whole runs: every example input, every test data
# input, every fuzz seed and every inline input of the test suite is run by
# the host of a base revision and by the host of the working tree, and their
# report, plot and run-message files and exit statuses are compared (the
# run-time lines and the date and time lines excepted).
#
#   bash scripts/compare_with_base.sh [BASE_REVISION]      (default: main)
#
# The base revision is exported from git and built (Release, library and host
# only) in a temporary folder; OLD_BUILD=DIR uses a build of it made before.
# The working tree is built in build-compare, or NEW_BUILD=DIR (with the
# tests, which are run once with TORVI_HARVEST_INPUTS to gather their inputs).
# Exit status 0 when every file is identical.
set -euo pipefail
cd "$(dirname "$0")/.."
base=${1:-main}
jobs=${JOBS:-3}
work=$(mktemp -d /tmp/torvi-compare-XXXXXX)
trap 'rm -rf "$work"' EXIT

old=${OLD_BUILD:-}
if [ -z "$old" ]; then
  mkdir -p "$work/base"
  git archive "$base" | tar -x -C "$work/base"
  cmake -S "$work/base" -B "$work/base/build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
  cmake --build "$work/base/build" -j "$jobs" --target torvi >/dev/null
  old=$work/base/build
fi
new=${NEW_BUILD:-build-compare}
cmake -S . -B "$new" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$new" -j "$jobs" >/dev/null

old=$(realpath "$old")
new=$(realpath "$new")

# The tests run in a folder of their own: some write run files where they
# are started.
mkdir -p "$work/inputs" "$work/tests"
(cd "$work/tests" && TORVI_HARVEST_INPUTS="$work/inputs" "$new/torvi_tests" --gtest_brief=1 >/dev/null 2>&1) || true
inputs=(examples/*.lp10 tests/data/*.lp10 fuzz/seeds/* "$work"/inputs/*)

# Runs host $1 on input $2 in one run folder (the same for both hosts, as
# the files may name it) and keeps the files in folder $3.
run() {
  local host=$1 input=$2 keep=$3 dir=$work/run
  rm -rf "$dir" "$keep" && mkdir -p "$dir"
  cp "$input" "$dir/"
  local status=0
  (cd "$dir" && "$host/torvi" "$dir/$(basename "$input")" --workdir "$dir" >/dev/null 2>&1) || status=$?
  echo "$status" > "$dir/exit-status"
  mv "$dir" "$keep"
}

clock='Runtime in moment-curvature computations|Total runtime for analysis|^ *Date: '
differ=0
for f in "${inputs[@]}"; do
  [ -f "$f" ] || continue
  run "$old" "$f" "$work/old"
  run "$new" "$f" "$work/new"
  b=$(basename "${f%.*}")
  for ext in out plt msg; do
    if ! cmp -s <(grep -Ev "$clock" "$work/old/$b.$ext" 2>/dev/null) <(grep -Ev "$clock" "$work/new/$b.$ext" 2>/dev/null); then
      echo "DIFF $f .$ext"; differ=$((differ + 1))
    fi
  done
  cmp -s "$work/old/exit-status" "$work/new/exit-status" || { echo "EXIT STATUS DIFF $f"; differ=$((differ + 1)); }
done
echo "${#inputs[@]} inputs compared, $differ differences"
[ "$differ" = 0 ]
