#!/usr/bin/env bash
# Refreshes tests/data/suite_inputs/ with every input file that a test of the
# suite runs through the entry point or the keyword reader: the test harness
# copies each one (named by a hash of its text) when TORVI_HARVEST_INPUTS
# names a folder.  The fixture table test (tests/test_fixture_statuses.cpp)
# runs them all again and checks how each run ends.  Inputs of more than
# 64 KB (the long-line tests) are left out.  Run it after adding or changing
# tests that run inputs, and commit the folder.
#   Usage: scripts/harvest_test_inputs.sh [build folder, default build]
# JOBS in the environment sets the parallel jobs of the builds and the test
# run (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
work=$(mktemp -d /tmp/torvi-harvest-XXXXXX)
trap 'rm -rf "$work"' EXIT

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$jobs" >/dev/null
# The table test itself runs no harness input, so it adds nothing here.
(cd "$build" && TORVI_HARVEST_INPUTS="$work" ctest -j "$jobs" >/dev/null 2>&1) || true
rm -rf tests/data/suite_inputs
mkdir -p tests/data/suite_inputs
find "$work" -type f -size -64k -exec cp {} tests/data/suite_inputs/ \;
echo "harvest_test_inputs: $(ls tests/data/suite_inputs | wc -l) inputs in tests/data/suite_inputs/"
