#!/bin/sh
# designer.sh DESIGNER COMPANION SCREENSHOT_TOOL SCREENSHOT_DIR: the designer
# as a process on the X server of with-x-server.sh, used as a user does:
# it maps with its title, R is typed into by its mnemonic, the report is
# exported through the file dialog and equals korvane-calc's, the command is
# copied to the clipboard, and Ctrl+Q ends it with its inputs remembered.
set -eu
designer=$1
companion=$2
screenshot=$3
shots=$4
mkdir -p "$shots"

fail() {
  echo "designer.sh: $*" >&2
  exit 1
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
XDG_CONFIG_HOME=$work/config
export XDG_CONFIG_HOME

"$designer" --btl --fsw 400000 4 20000 &
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Korvane Designer$' | head -n 1) ||
  fail "no window titled Korvane Designer appeared"
[ -n "$window" ] || fail "no window titled Korvane Designer appeared"
xdotool windowactivate --sync "$window"

# Alt+R goes to R; its text is replaced as a user replaces it.
xdotool key --clearmodifiers alt+r ctrl+a
xdotool type --delay 40 '8'
sleep 0.5
"$screenshot" "$shots/korvane-designer.png" 0 0 1024 768 || fail "no screenshot"

# Ctrl+S asks where to write the report as text.
xdotool key --clearmodifiers ctrl+s
dialog=$(timeout 10 xdotool search --sync --onlyvisible --name 'Export the report as text' | head -n 1) ||
  fail "no file dialog"
xdotool windowactivate --sync "$dialog"
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 20 "$work/report.txt"
xdotool key Return
tries=0
until [ -s "$work/report.txt" ]; do
  tries=$((tries + 1))
  [ "$tries" -le 50 ] || fail "the report was not written"
  sleep 0.1
done
"$companion" --btl --fsw 400000 -- 8 20000 >"$work/expected.txt"
cmp "$work/report.txt" "$work/expected.txt" || fail "the exported report is not korvane-calc's"

# Ctrl+Shift+C puts the same command on the clipboard.
xdotool windowactivate --sync "$window"
xdotool key --clearmodifiers ctrl+shift+c
sleep 0.3
copied=$(timeout 10 xclip -o -selection clipboard) || fail "nothing on the clipboard"
[ "$copied" = "korvane-calc -d . -t , --btl --fsw 400000 -- 8 20000" ] || fail "copied '$copied'"

xdotool key --clearmodifiers ctrl+q
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "exit status $status after Ctrl+Q"
grep -qx 'r=8' "$work/config/korvane/korvane-designer.ini" || fail "R was not remembered"
echo "typed, exported, copied, remembered; screenshot: $shots/korvane-designer.png"
