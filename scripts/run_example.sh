#!/usr/bin/env bash
# Builds the engine and the torvi host, then runs an example analysis end to
# end.  Usage: scripts/run_example.sh [input file]  (default: the elastic pile)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install_deps.sh
cmake -S . -B build-example -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTORVI_BUILD_TESTS=OFF >/dev/null
cmake --build build-example -j "$(nproc 2>/dev/null || echo 2)" --target torvi Torvi10CE
input=${1:-examples/elastic_pile.lp10}
out=build-example/run
mkdir -p "$out"
set +e
build-example/torvi "$input" --workdir "$out"
status=$?
set -e
echo "---- report: $out/$(basename "${input%.*}").out ----"
cat "$out/$(basename "${input%.*}").out"
exit $status
