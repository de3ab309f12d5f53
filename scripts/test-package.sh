#!/usr/bin/env bash
# Builds the Debian package from a build folder (default build/default), unpacks it into a temporary
# root, validates its desktop entry and AppStream metainfo, and plays the demo road headless with the
# installed program while the build's own content folder is out of reach, then plays its start-up
# videos in an offscreen window.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/default}
jobs=$(nproc 2>/dev/null || echo 2)
[ "$jobs" -gt 4 ] && jobs=4

cmake --build "$build" -j"$jobs"
rm -f "$build"/vimo_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/vimo_*.deb)

work=$(mktemp -d)
hidden="$build/assets.hidden-by-package-test"
module="$build/engine/backend/ffmpeg/libvimo_media_decoder.so"
restore() {
  [ -d "$hidden" ] && mv "$hidden" "$build/assets"
  [ -f "$module.hidden" ] && mv "$module.hidden" "$module"
  rm -rf "$work"
}
trap restore EXIT

dpkg-deb -x "$deb" "$work/root"
app_id=org.example.vimo.demo
desktop-file-validate "$work/root/usr/share/applications/$app_id.desktop"
appstreamcli validate --no-net "$work/root/usr/share/metainfo/$app_id.metainfo.xml" >/dev/null
for size in 48 64 128 256; do
  test -s "$work/root/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
done

# The probes go to a closed port on this machine, never to the hosts the demo product names.
sed -i -E 's/("[A-Za-z]+Host": *)"[^"]*"/\1"127.0.0.1:9"/' "$work/root/usr/share/vimo/pack.json"
mv "$build/assets" "$hidden"
mv "$module" "$module.hidden"
mkdir -p "$work/home"
HOME="$work/home" XDG_DATA_HOME="$work/home/data" XDG_CONFIG_HOME="$work/home/config" \
  "$work/root/usr/bin/vimo" --headless --autoplay --seed 1 >"$work/road.log" 2>&1 ||
  { tail -n 30 "$work/road.log"; echo "package test: the installed program did not finish the road"; exit 1; }
# The videos play through the decoder module installed beside the program: a window on SDL's
# offscreen driver shows the start-up videos, which fail to load without it.
HOME="$work/home" XDG_DATA_HOME="$work/home/data" XDG_CONFIG_HOME="$work/home/config" \
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
  "$work/root/usr/bin/vimo" disable_connectivity --windowed --seconds 3 >"$work/videos.log" 2>&1 ||
  { tail -n 30 "$work/videos.log"; echo "package test: the installed program failed in a window"; exit 1; }
if grep -q "Error playing video" "$work/videos.log"; then
  grep -A1 "Error playing video" "$work/videos.log" | head -n 4
  echo "package test: the installed program cannot play its videos"
  exit 1
fi
echo "package test: $(basename "$deb") installs, validates, plays the road and its videos"
