#!/usr/bin/env bash
# Builds the engine and runs every test, in a normal build and in a build
# with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install_deps.sh
bash scripts/check_floors.sh
jobs=$(nproc 2>/dev/null || echo 2)
for variant in normal sanitize; do
  dir=build-$variant
  flag=OFF
  [ "$variant" = sanitize ] && flag=ON
  echo "==== $variant build ===="
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTORVI_SANITIZE=$flag >/dev/null
  cmake --build "$dir" -j "$jobs"
  ( cd "$dir" && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest -j "$jobs" --output-on-failure --no-tests=error )
done
