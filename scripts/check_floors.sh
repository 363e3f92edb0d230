#!/usr/bin/env bash
# Lists every #include that runs from a lower floor of the engine to a higher
# one, and fails when it finds any.  The floors, from the ground up:
#   core < input < section < pile < soil < report < run
# A floor may include its own folder and any folder below it; every floor may
# include the public header folder include/.  The host includes only the
# public header and its own folder host/.
set -euo pipefail
cd "$(dirname "$0")/.."
floors=(core input section pile soil report run)
floor_of() {
  local i
  for i in "${!floors[@]}"; do
    [ "${floors[$i]}" = "$1" ] && { echo "$i"; return; }
  done
  echo -1
}
bad=0
for dir in "${floors[@]}" host; do
  [ -d "$dir" ] || continue
  own=$(floor_of "$dir")
  while IFS= read -r hit; do
    file=${hit%%:*}
    rest=${hit#*:}
    line=${rest%%:*}
    target=$(sed -E 's/.*#include[[:space:]]*"([^"]*)".*/\1/' <<<"$rest")
    top=${target%%/*}
    [ "$top" = "$target" ] && top=$dir   # an include without a folder is a file of the same folder
    [ "$top" = include ] && continue
    if [ "$dir" = host ]; then
      [ "$top" = host ] && continue
      echo "$file:$line: the host includes \"$target\"; it may include only include/ and host/"
      bad=1
      continue
    fi
    other=$(floor_of "$top")
    if [ "$other" -lt 0 ] || [ "$other" -gt "$own" ]; then
      echo "$file:$line: floor $dir includes \"$target\" (floor $top) above it"
      bad=1
    fi
  done < <(grep -Hn '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$dir"/*.h "$dir"/*.cpp 2>/dev/null || true)
done
if [ "$bad" -ne 0 ]; then
  echo "check_floors: includes run up the floors (order: ${floors[*]})"
  exit 1
fi
echo "check_floors: every include runs down the floors (${floors[*]})"
