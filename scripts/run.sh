#!/bin/sh
# Builds Korvane where needed and starts it on your desktop.
#
# With no display to show a window on (a server, a container, an SSH session
# without X forwarding) it says so in one line, runs the program on a virtual
# X server instead, presses its button once and saves a screenshot of the
# window, printing where.
#
#   KORVANE_BUILD_DIR   build folder (default: build/ in the repository)
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build=${KORVANE_BUILD_DIR:-$root/build}

"$root/scripts/setup.sh"
echo "Building Korvane in $build (the first run takes a few minutes)..."
if [ ! -f "$build/CMakeCache.txt" ]; then
  # Configure's chatter only when it fails.
  log=$(mktemp)
  if ! cmake -S "$root" -B "$build" -G Ninja -DKORVANE_WERROR=ON >"$log" 2>&1; then
    cat "$log" >&2
    rm -f "$log" "$build/CMakeCache.txt"
    echo "Configuring the build failed." >&2
    exit 1
  fi
  rm -f "$log"
fi
# Everything the package takes, so that cpack -G DEB works in the build
# folder afterwards, and the screenshot helper for the no-display case.
cmake --build "$build" --target korvane_package korvane-screenshot

korvane=$build/src/app/korvane
screenshot_tool=$build/src/app/korvane-screenshot

# A display is there when Wayland's socket is named or the X server answers.
if [ -n "${WAYLAND_DISPLAY:-}" ] ||
  { [ -n "${DISPLAY:-}" ] && xprop -root >/dev/null 2>&1; }; then
  exec "$korvane"
fi

if [ -n "${DISPLAY:-}" ]; then
  echo "No display: the X server at DISPLAY=$DISPLAY does not answer, so Korvane runs on a virtual one (Xvfb) to show it working."
else
  echo "No display: DISPLAY is not set, so Korvane runs on a virtual X server (Xvfb) to show it working."
fi

shot=$build/korvane-screenshot.png
rm -f "$shot"
export KORVANE KORVANE_SCREENSHOT_TOOL KORVANE_SHOT
KORVANE=$korvane
KORVANE_SCREENSHOT_TOOL=$screenshot_tool
KORVANE_SHOT=$shot
"$root/tests/ui/xvfb/with-x-server.sh" sh -c '
  "$KORVANE" &
  pid=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --name "^Korvane\$" | head -n 1)
  if [ -z "$window" ]; then
    echo "Korvane did not open its window." >&2
    kill "$pid" 2>/dev/null
    exit 1
  fi
  # Press "Рассчитать" with the window'"'"'s own inputs, R = 4 ohm and F = 20000 Hz.
  xdotool mousemove --window "$window" 124 80 click 1
  sleep 1
  # The window with its frame, which stands at 221,161 and is 313 x 217.
  "$KORVANE_SCREENSHOT_TOOL" "$KORVANE_SHOT" 201 141 353 257
  wmctrl -c Korvane
  wait "$pid"
'
echo "Screenshot of the window after one press of its button: $shot"
