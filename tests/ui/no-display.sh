#!/bin/sh
# no-display.sh KORVANE: with no display at all the program says so in one
# line instead of Qt's message about platform plugins, and fails.
set -u
output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$1" 2>&1)
status=$?
echo "$output"
[ "$status" -eq 1 ] || { echo "no-display.sh: exit status $status, not 1" >&2; exit 1; }
[ "$(printf '%s\n' "$output" | wc -l)" -eq 1 ] || { echo "no-display.sh: more than one line" >&2; exit 1; }
case $output in
  "korvane: no display to open the window on"*) ;;
  *) echo "no-display.sh: unexpected message" >&2; exit 1 ;;
esac
