#!/bin/sh
# unknown-platform.sh KORVANE: with QT_QPA_PLATFORM naming a platform plugin
# that is not there, the program names that plugin in one line (not the
# display, which it never got to) and exits with status 1.
set -u
output=$(QT_QPA_PLATFORM=korvane-no-such-platform "$1" 2>&1)
status=$?
echo "$output"
[ "$status" -eq 1 ] || { echo "unknown-platform.sh: exit status $status, not 1" >&2; exit 1; }
[ "$output" = 'korvane: cannot load the Qt platform plugin "korvane-no-such-platform"' ] ||
  { echo "unknown-platform.sh: unexpected message" >&2; exit 1; }
