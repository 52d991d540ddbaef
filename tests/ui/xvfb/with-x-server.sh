#!/bin/sh
# with-x-server.sh COMMAND [ARG...]: runs COMMAND on a virtual X server of its
# own (Xvfb, 1024x768, 96 dpi) with a window manager (openbox), then stops
# both. Exits with COMMAND's status.
set -eu

for tool in Xvfb openbox xprop xset xclip; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "with-x-server.sh: $tool is missing; run scripts/setup.sh" >&2
    exit 1
  fi
done

work=$(mktemp -d)
xvfb_pid=
wm_pid=
stop() {
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null && wait "$wm_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap stop EXIT
trap 'exit 129' HUP INT TERM

# wait_for NAME PID LOG COMMAND...: runs COMMAND every 0.1 s until it
# succeeds; when NAME's process PID has ended or ten seconds have passed, shows
# its LOG and fails.
wait_for() {
  name=$1 pid=$2 log=$3
  shift 3
  tries=0
  until "$@"; do
    tries=$((tries + 1))
    if [ "$tries" -gt 100 ] || ! kill -0 "$pid" 2>/dev/null; then
      echo "with-x-server.sh: $name did not start:" >&2
      cat "$log" >&2
      exit 1
    fi
    sleep 0.1
  done
}

window_manager_ready() {
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# Xvfb picks a free display and writes its number to the file. It must not
# reset when its last client leaves: between xset and the window manager the
# server would briefly refuse connections.
Xvfb -displayfd 3 -screen 0 1024x768x24 -dpi 96 -nolisten tcp -noreset 3>"$work/display" \
  >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
wait_for Xvfb "$xvfb_pid" "$work/xvfb.log" test -s "$work/display"
DISPLAY=:$(head -n 1 "$work/display")
export DISPLAY

# A held key repeats, as on a desktop.
xset r on

mkdir -m 700 "$work/runtime"
XDG_RUNTIME_DIR=$work/runtime
export XDG_RUNTIME_DIR

openbox --sm-disable >"$work/wm.log" 2>&1 &
wm_pid=$!
wait_for "the window manager" "$wm_pid" "$work/wm.log" window_manager_ready

status=0
"$@" || status=$?
exit "$status"
