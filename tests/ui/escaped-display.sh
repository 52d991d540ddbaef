#!/bin/sh
# escaped-display.sh KORVANE: the display that could not be opened is named
# on a terminal with its control characters escaped, so that a DISPLAY
# holding a terminal's control sequence cannot retitle the terminal. script(1)
# gives the program a terminal.
set -u
number=99
while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do
  number=$((number + 1))
done
display=$(printf ':%s\033]0;pwned\007' "$number")
# The program's path reaches script's shell through the environment.
# shellcheck disable=SC2016
output=$(KORVANE=$1 DISPLAY=$display \
  script -qec 'env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$KORVANE"' /dev/null 2>&1 | tr -d '\r')
printf '%s\n' "$output"
[ "$output" = "korvane: cannot open the display :$number\\033]0;pwned\\a" ] ||
  { echo "escaped-display.sh: unexpected message" >&2; exit 1; }
