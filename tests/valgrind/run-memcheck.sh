#!/bin/sh
# run-memcheck.sh KORVANE: the program under valgrind's memcheck in an X
# server, driven as a user would: it starts, computes (a click on the
# button), shows an error box (R = "0"), the box is dismissed, and the
# window is closed. Passes when memcheck reports no error and no definite
# leak outside the Qt, D-Bus and X internals that qt.supp names.
#
# Without DISPLAY it runs itself in a virtual X server of its own
# (tests/ui/xvfb/with-x-server.sh). The full log is kept in
# KORVANE_MEMCHECK_LOG (default: memcheck.log in a temporary folder, printed
# on failure). KORVANE_MEMCHECK_GENERATE=1 makes memcheck print a
# suppression for each finding, to study it.
#
# Memcheck emulates the x87 unit with 64-bit doubles, so the digits the
# program computes may differ from those of a real processor: the script
# checks no result texts, only memory.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${DISPLAY:-}" ]; then
  exec "$here/../ui/xvfb/with-x-server.sh" "$0" "$@"
fi

korvane=$1
for tool in valgrind xdotool wmctrl; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "run-memcheck.sh: $tool is missing; run scripts/setup.sh" >&2
    exit 1
  fi
done

work=$(mktemp -d)
log=${KORVANE_MEMCHECK_LOG:-$work/memcheck.log}
pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "run-memcheck.sh: $*" >&2
  [ -s "$log" ] && cat "$log" >&2
  exit 1
}

# Everything about memcheck is slow: allow minutes where a real run needs
# a second.
wait_for() { # SECONDS DESCRIPTION COMMAND...
  limit=$1
  what=$2
  shift 2
  waited=0
  until "$@"; do
    waited=$((waited + 1))
    [ "$waited" -le $((limit * 5)) ] || fail "$what did not happen within $limit s"
    kill -0 "$pid" 2>/dev/null || fail "the program ended before $what"
    sleep 0.2
  done
}

# The program's top-level windows: the main window and, while one is up,
# the error box, both titled Korvane.
windows() { xdotool search --onlyvisible --name '^Korvane$' 2>/dev/null || true; }
window_count_is() { [ "$(windows | wc -l)" -eq "$1" ]; }

generate=no
[ "${KORVANE_MEMCHECK_GENERATE:-0}" = 1 ] && generate=all

# GLib's slice allocator hides blocks from memcheck unless told to use
# malloc.
QT_QPA_PLATFORM=xcb G_SLICE=always-malloc G_DEBUG=gc-friendly \
  valgrind --tool=memcheck --leak-check=full --errors-for-leak-kinds=definite \
  --show-leak-kinds=definite --error-exitcode=97 --num-callers=40 --child-silent-after-fork=yes \
  --suppressions="$here/qt.supp" --gen-suppressions="$generate" \
  --log-file="$log" "$korvane" &
pid=$!

wait_for 300 "the main window" window_count_is 1
window=$(windows | head -n 1)

# The button lies at 36,68 with size 177x25 in the client area, R's box at
# 36,8 with size 33x25.
xdotool mousemove --window "$window" 124 80 click 1
xdotool mousemove --window "$window" 52 20 click 1 key ctrl+a type 0
xdotool mousemove --window "$window" 124 80 click 1
wait_for 300 "the error box for R = 0" window_count_is 2
box=$(windows | grep -v "^$window\$" | head -n 1)
xdotool windowactivate --sync "$box" key Return
wait_for 300 "the dismissal of the error box" window_count_is 1

wmctrl -c Korvane
status=0
wait "$pid" || status=$?
pid=
case $status in
  0) ;;
  97) fail "memcheck found errors or definite leaks" ;;
  *) fail "the program ended with status $status" ;;
esac
grep -E 'ERROR SUMMARY|definitely lost|suppressed:' "$log" || true
echo "memcheck: no errors, no definite leaks"
