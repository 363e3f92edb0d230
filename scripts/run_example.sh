#!/usr/bin/env bash
# Builds the engine and the torvi host, then runs an example analysis end to
# end in the working folder build-example/run (the examples/ folder is only
# read), prints the report, and after it the status and the paths of the
# output files.  Exits with the host's exit status (torvi --help).  The build
# uses every core; JOBS in the environment sets how many (JOBS=4
# scripts/run_example.sh on a shared machine), as in scripts/run_tests.sh.
# Usage: scripts/run_example.sh [input file]  (default: the elastic pile)
set -euo pipefail
here=$(pwd)
cd "$(dirname "$0")/.."
input=${1:-examples/elastic_pile.lp10}
if [ $# -ge 1 ] && [[ "$input" != /* ]]; then input="$here/$input"; fi
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "run_example: JOBS must be a whole number of 1 or more, not '$jobs'" >&2
  exit 2
fi
bash scripts/install_deps.sh
cmake -S . -B build-example -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null
cmake --build build-example -j "$jobs" --target torvi Torvi10CE
out=build-example/run
mkdir -p "$out"
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
set +e
host_output=$(build-example/torvi --workdir "$out" "$input" 2>"$errors")
status=$?
set -e
report=$(sed -n 's/^Report: *//p' <<<"$host_output")
if [ -n "$report" ] && [ -f "$report" ]; then
  echo "---- report: $report ----"
  cat "$report"
  echo "---- end of the report ----"
fi
[ -n "$host_output" ] && printf '%s\n' "$host_output"
cat "$errors" >&2
echo "torvi exit status: $status"
exit $status
