#!/usr/bin/env bash
# A session recorded in a window on a virtual X display (the scripted child taps through chapter 1
# and its first game, the pointer moves) replays headless to the same road and end state; the same
# recording killed with SIGKILL replays up to its last line.
#   window_replay_check.sh VIMO ASSETS WORK
set -euo pipefail
vimo=$1 assets=$(cd "$2" && pwd) work=$3
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work" && mkdir -p "$work"
cat >"$work/loopback.cmake" <<CMAKE
include($here/loopback_assets.cmake)
loopback_assets($assets $work/assets)
CMAKE
cmake -P "$work/loopback.cmake"

# The server picks a free display and says which once it listens: runs side by side never race for one.
Xvfb -displayfd 1 -screen 0 1280x720x24 -nolisten tcp >"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
app=""
cleanup() {
  [ -n "$app" ] && kill -9 "$app" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
for _ in $(seq 300); do [ -s "$work/display" ] && break; sleep 0.1; done
display=:$(head -n1 "$work/display")
[ "$display" != ":" ] || { echo "the virtual display did not start:"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=$display SDL_AUDIODRIVER=dummy

record() {  # record NAME EXTRA-ARGS...: starts the window run in the background
  local name=$1; shift
  "$vimo" --windowed --resolution 960x540 --autoplay --record "$work/$name.jsonl" --data-dir "$work/$name/data" \
    --documents-dir "$work/$name/docs" --appdata-dir "$work/$name/appdata" --assets-dir "$work/assets" "$@" \
    >"$work/$name.log" 2>&1 &
  app=$!
}
# Waits until the window run records its frames: a slow start must not leave the pointer moves or the kill
# before the first frame.
framesRecorded() {  # framesRecorded NAME
  for _ in $(seq 600); do grep -qF '"type":"frame"' "$work/$1.jsonl" 2>/dev/null && return; sleep 0.1; done
  echo "$1: no frame recorded in a minute:"; cat "$work/$1.log"; exit 1
}
expect() {  # expect FILE TEXT
  grep -qF -- "$2" "$1" || { echo "$1 lacks '$2':"; cat "$1"; exit 1; }
}

# Chapter 1's first lesson, intro video and game: about 1100 frames at 60 a second.
record session --frames 1150
framesRecorded session
sleep 1
for xy in "100 100" "300 200" "480 270"; do xdotool mousemove $xy; sleep 0.2; done
wait "$app" || true  # the road is not completed in these frames
app=""
expect "$work/session.jsonl" '"name":"cap1game1"'
expect "$work/session.jsonl" '"kind":"mouseMove"'
expect "$work/session.jsonl" '"type":"end"'
"$vimo" --replay "$work/session.jsonl" --headless --assets-dir "$work/assets" >"$work/replay.txt" 2>&1 ||
  { cat "$work/replay.txt"; exit 1; }
expect "$work/replay.txt" "road scenes match"
expect "$work/replay.txt" "end state matches"

record killed
framesRecorded killed
sleep 2
kill -9 "$app"
wait "$app" 2>/dev/null || true
app=""
"$vimo" --replay "$work/killed.jsonl" --headless --assets-dir "$work/assets" >"$work/killed.txt" 2>&1 ||
  { cat "$work/killed.txt"; exit 1; }
expect "$work/killed.txt" "the recording was cut short"
expect "$work/killed.txt" "the session matches its recording"
echo "window session replayed"
