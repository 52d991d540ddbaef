#!/bin/sh
# program.sh KORVANE SCREENSHOT_TOOL SCREENSHOT_DIR: the program as a process
# on the X server of with-x-server.sh. It maps at its place with its title
# and icon, a click computes (the results, double-clicked, are what another
# program gets as the selection), and closing it by Alt+F4 or by the window
# manager ends it at once with exit status 0. Run under LC_ALL=C.UTF-8.
set -eu
korvane=$1
screenshot=$2
shots=$3
mkdir -p "$shots"

fail() {
  echo "program.sh: $*" >&2
  exit 1
}

# Waits until the window manager has mapped the main window; prints its id.
main_window() {
  timeout 20 xdotool search --sync --onlyvisible --name '^Korvane$' | head -n 1
}

# The outer frame: the window manager's frame window, the client's parent.
frame_geometry() {
  parent=$(xwininfo -id "$1" -tree | awk '/Parent window id/ { print $4 }')
  xwininfo -id "$parent" | awk '
    /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
    /Width:/ { w = $NF } /Height:/ { h = $NF }
    END { printf "%s,%s %sx%s\n", x, y, w, h }'
}

for close_by in alt-f4 window-manager; do
  "$korvane" &
  pid=$!
  window=$(main_window) || fail "no window titled Korvane appeared"
  [ -n "$window" ] || fail "no window titled Korvane appeared"

  geometry=$(frame_geometry "$window")
  [ "$geometry" = "221,161 313x217" ] || fail "frame at $geometry, not 221,161 313x217"

  # The application icon, both images, in the title bar.
  icons=$(xprop -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
  [ "$icons" = "Icon (16 x 16) Icon (48 x 48) " ] || fail "window icons: '$icons'"

  # The button lies at 36,68 with size 177x25 in the client area.
  xdotool mousemove --window "$window" 124 80 click 1
  sleep 0.5
  # Ind at 36,104 and Cap at 36,132, 25 high.
  for result in "116 45" "144 1.41"; do
    y=${result%% *}
    expected=${result#* }
    xdotool mousemove --window "$window" 48 "$y" click --repeat 2 --delay 60 1
    sleep 0.3
    shown=$(timeout 10 xclip -o -selection primary) || fail "no selection after a double-click"
    [ "$shown" = "$expected" ] || fail "result '$shown', not '$expected'"
  done
  "$screenshot" "$shots/korvane-program.png" 200 140 360 260 ||
    fail "no screenshot"

  case $close_by in
    alt-f4) xdotool windowactivate --sync "$window" key --clearmodifiers alt+F4 ;;
    window-manager) wmctrl -c Korvane ;;
  esac
  status=0
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || fail "exit status $status after closing by $close_by"
  echo "closed by $close_by: exit status 0"
done
echo "screenshot: $shots/korvane-program.png"
