#!/usr/bin/env bash
# Refuses an include that points up a floor. The house, bottom up: platform;
# engine and shell beside each other, neither knowing the other; levels, which
# hand data to the engine. app/, tests/, bench/ and tools/ stand on top and may
# include anything. Platform and engine build into one library, so only this
# check keeps the platform from reaching into the engine.
# Run: tools/check_floors.sh [source-folder]
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

# What each floor may include, besides the system and the libraries.
declare -A allowed=(
  [platform]="platform"
  [engine]="platform engine"
  [shell]="platform shell"
  [levels]="platform engine levels"
)

failures=0
for floor in "${!allowed[@]}"; do
  while IFS= read -r file; do
    while IFS=: read -r line included; do
      # Written from the source root, or beside the including file.
      target="$included"
      [[ -e "$(dirname "$file")/$included" ]] && target="$(dirname "$file")/$included"
      target="$(realpath -m --relative-to=. "$target")"
      [[ -e "$target" ]] || continue
      top="${target%%/*}"
      [[ " ${allowed[$floor]} " == *" $top "* ]] && continue
      echo "$file:$line: $floor may not include $included (it lies on $top)"
      failures=$((failures + 1))
    done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' "$file" |
             sed -E 's/^([0-9]+):[^<"]*[<"]([^>"]+)[>"].*/\1:\2/')
  done < <(find "$floor" -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
done

if ((failures)); then
  echo "$failures include(s) point up a floor"
  exit 1
fi
echo "no include points up a floor"
