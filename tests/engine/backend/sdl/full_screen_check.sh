#!/usr/bin/env bash
# Runs the full-screen window test on a 1920x1080 virtual X server, once bare (as `xinit vimo`
# starts a kiosk) and once with a window manager (openbox) as a desktop has.
#   full_screen_check.sh TEST_BINARY WORK
set -euo pipefail
binary=$1 work=$2
rm -rf "$work" && mkdir -p "$work"
for tool in openbox xprop; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (apt-get install -y openbox x11-utils)"; exit 77; }
done
xpid="" wmpid=""
cleanup() {
  [ -n "$wmpid" ] && kill "$wmpid" 2>/dev/null || true
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null || true
}
trap cleanup EXIT
for wm in none openbox; do
  rm -f "$work/display.txt"
  # -noreset: the server stays up between the test cases, whose connections come and go.
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$work/display.txt" >"$work/xvfb-$wm.log" 2>&1 &
  xpid=$!
  for _ in $(seq 100); do [ -s "$work/display.txt" ] && break; sleep 0.05; done
  [ -s "$work/display.txt" ] || { echo "the virtual X server did not start"; exit 1; }
  export DISPLAY=":$(head -1 "$work/display.txt")"
  if [ "$wm" = openbox ]; then
    openbox >"$work/openbox.log" 2>&1 &
    wmpid=$!
    # Ready once it has announced itself on the root window (seconds on a busy machine).
    for _ in $(seq 300); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break; sleep 0.05; done
  fi
  echo "--- window manager: $wm"
  SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$binary" --gtest_filter='FullScreenWindow.*'
  [ -n "$wmpid" ] && kill "$wmpid" && wait "$wmpid" 2>/dev/null || true
  wmpid=""
  kill "$xpid" && wait "$xpid" 2>/dev/null || true
  xpid=""
done
