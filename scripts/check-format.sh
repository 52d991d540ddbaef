#!/bin/sh
# Checks that every C++ file of the tree is formatted as .clang-format says;
# prints the places that are not and fails. Fix with clang-format -i FILE.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  files=$(git ls-files -- '*.cpp' '*.h')
else
  files=$(find src tests bench fuzz -name '*.cpp' -o -name '*.h')
fi

# shellcheck disable=SC2086
if ! clang-format --dry-run -Werror $files; then
  echo "check-format.sh: the files above are not formatted; run clang-format -i on them." >&2
  exit 1
fi
echo "check-format.sh: $(echo "$files" | wc -w) C++ files formatted"
