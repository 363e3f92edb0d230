#!/usr/bin/env bash
# Builds the engine and runs every test, in a normal build and in a build
# with AddressSanitizer and UndefinedBehaviorSanitizer.  The builds and the
# tests use every core; JOBS in the environment sets how many (JOBS=4
# scripts/run_tests.sh on a shared machine).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "run_tests: JOBS must be a whole number of 1 or more, not '$jobs'" >&2
  exit 2
fi
bash scripts/install_deps.sh
echo "==== floor check: the includes of every engine file (scripts/check_floors.sh, a minute or more) ===="
bash scripts/check_floors.sh
for variant in normal sanitize; do
  dir=build-$variant
  flag=OFF
  [ "$variant" = sanitize ] && flag=ON
  echo "==== $variant build ===="
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTORVI_SANITIZE=$flag >/dev/null
  cmake --build "$dir" -j "$jobs"
  ( cd "$dir" && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest -j "$jobs" --output-on-failure --no-tests=error )
done
