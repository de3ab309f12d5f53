#!/usr/bin/env bash
# Builds the application and runs it: a window where there is a display, a headless demo
# play-through where there is none. Extra arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build build/default --target vimo
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec ./build/default/app/vimo "$@"
else
  echo "No display found: running the headless demo play-through."
  exec ./build/default/app/vimo --headless --autoplay "$@"
fi
