#!/usr/bin/env bash
# End to end on a real X display: the program opens a data file given as its argument,
# Summarize > Statistics is chosen by its keyboard shortcut and Edit > Copy by its own, and
# the clipboard, read through X, must hold the expected table.
#
# usage: stats-window-e2e.sh <tavrin executable> <data file> <expected clipboard text file>
# Exits 77 (skipped) when Xvfb, xdotool or xclip is missing.
set -u

program=$1
data=$2
expected=$3

for tool in Xvfb xdotool xclip; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed (scripts/install-deps installs it)"
    exit 77
  fi
done

work=$(mktemp -d)
xvfb_pid=""
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null && wait "$app_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

# Runs a command every half second until it succeeds, for at most the given seconds of wall
# time (however long each try takes).
wait_for() {
  local seconds=$1
  shift
  local deadline=$((SECONDS + seconds))
  while ((SECONDS < deadline)); do
    if "$@" >/dev/null 2>&1; then return 0; fi
    sleep 0.5
  done
  return 1
}

# Xvfb picks a free display number itself and writes it to the descriptor.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
if ! wait_for 10 test -s "$work/display"; then
  echo "FAIL: Xvfb did not start"; cat "$work/xvfb.log"; exit 1
fi
export DISPLAY=":$(tr -d '[:space:]' <"$work/display")"

ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=xcb "$program" "$data" >"$work/program.log" 2>&1 &
app_pid=$!

frame=""
find_frame() { frame=$(xdotool search --onlyvisible --name '^Tavrin$' | head -1); [ -n "$frame" ]; }
if ! wait_for 30 find_frame; then
  echo "FAIL: no window titled Tavrin"; cat "$work/program.log"; exit 1
fi
timeout 10 xdotool windowfocus --sync "$frame"

# Reads the X clipboard into the named file; false when it holds no text.
read_clipboard() {
  timeout 5 xclip -o -selection clipboard >"$1" 2>/dev/null && [ -s "$1" ]
}

# The data window's own copy first (the whole sheet): whatever differs from it later is the
# statistics window's table, and is compared once, so that a wrong table fails at once.
data_copied() {
  xdotool key ctrl+c
  sleep 0.3
  read_clipboard "$work/data-copy"
}
if ! wait_for 20 data_copied; then
  echo "FAIL: Edit > Copy of the data window put no text on the clipboard"
  cat "$work/program.log"; exit 1
fi

# Summarize > Statistics is Ctrl+0. Edit > Copy (Ctrl+C) until the clipboard holds something
# other than the data window's copy: before the statistics window is in front, the copy is
# the data window's. A loaded machine may drop the first shortcut, so every few tries it is
# given again (another window showing the same table is harmless).
xdotool key ctrl+0
tries=0
table_copied() {
  tries=$((tries + 1))
  if ((tries % 8 == 0)); then xdotool key ctrl+0; sleep 0.5; fi
  xdotool key ctrl+c
  sleep 0.3
  read_clipboard "$work/clipboard" && ! cmp -s "$work/clipboard" "$work/data-copy"
}
if ! wait_for 20 table_copied; then
  echo "FAIL: the statistics window's table never reached the clipboard"
  echo "--- program output"; cat "$work/program.log"
  exit 1
fi
if ! cmp -s "$work/clipboard" "$expected"; then
  echo "FAIL: the clipboard does not hold the expected table"
  diff <(cat -A "$expected") <(cat -A "$work/clipboard")
  echo "--- program output"; cat "$work/program.log"
  exit 1
fi
echo "PASS: the statistics table reached the clipboard"
