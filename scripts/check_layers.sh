#!/usr/bin/env bash
# Checks that the folders of src/ depend one way only: each folder includes
# headers of the folders below it and of no folder beside or above it.
#
#   platform/                       includes nothing else of src/
#   core/                           platform/
#   prep/ words/ pages/ index/      core/, platform/ (the phases, side by side)
#   app/                            any folder below it
#   main.cpp                        anything
#
# With --graph it prints each folder's includes instead of checking them.
set -euo pipefail
src="${1:-$(dirname "$0")/../src}"
[ "${1:-}" = "--graph" ] && src="${2:-$(dirname "$0")/../src}"

rank() {
  case "$1" in
    platform) echo 0 ;;
    core) echo 1 ;;
    prep | words | pages | index) echo 2 ;;
    app) echo 3 ;;
    *) echo 99 ;;
  esac
}

if [ "${1:-}" = "--graph" ]; then
  for folder in platform core prep words pages index app; do
    printf '%s ->' "$folder"
    grep -ho '#include "[a-z_]*/' "$src/$folder"/* 2>/dev/null | sed 's/#include "//;s|/||' |
      sort -u | { grep -vx "$folder" || true; } | sed 's/^/ /' | tr -d '\n'
    echo
  done
  exit 0
fi

status=0
for path in "$src"/*/*; do
  folder=$(basename "$(dirname "$path")")
  own=$(rank "$folder")
  while IFS=: read -r line include; do
    target=${include%%/*}
    [ "$target" = "$folder" ] && continue
    if [ "$(rank "$target")" -ge "$own" ]; then
      echo "${path#"$src"/}:$line: $folder/ must not include $include"
      status=1
    fi
  done < <(grep -no '#include "[a-z_]*/[^"]*"' "$path" | sed 's/#include "//;s/"$//')
done
[ $status -eq 0 ] && echo "layers hold: no folder of src/ includes one beside or above it"
exit $status
