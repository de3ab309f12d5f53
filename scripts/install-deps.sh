#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the demo content need; skips those present.
set -euo pipefail
packages=(
  g++ cmake ninja-build pkg-config git
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev
  libavformat-dev libavcodec-dev libavutil-dev libswscale-dev libswresample-dev
  libssl-dev libcurl4-openssl-dev nlohmann-json3-dev libicu-dev libcpp-httplib-dev libsndfile1-dev libsamplerate0-dev libunwind-dev libbox2d-dev
  clang clang-format libclang-rt-14-dev
  dpkg-dev file desktop-file-utils appstream
  openssl curl xdg-utils fonts-dejavu-core fonts-liberation2 fonts-noto-color-emoji espeak-ng ffmpeg xvfb xauth xdotool openbox x11-utils
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
