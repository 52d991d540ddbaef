#!/bin/sh
# unreachable-display.sh KORVANE: with DISPLAY naming an X server that is not
# there, the program says in one line that it cannot open that display and
# exits with status 1 (no abort, no core dump).
set -u
number=99
while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do
  number=$((number + 1))
done
output=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=":$number" "$1" 2>&1)
status=$?
echo "$output"
[ "$status" -eq 1 ] || { echo "unreachable-display.sh: exit status $status, not 1" >&2; exit 1; }
[ "$(printf '%s\n' "$output" | wc -l)" -eq 1 ] ||
  { echo "unreachable-display.sh: more than one line" >&2; exit 1; }
[ "$output" = "korvane: cannot open the display :$number" ] ||
  { echo "unreachable-display.sh: unexpected message" >&2; exit 1; }
