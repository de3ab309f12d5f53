#!/bin/sh
# Speaks a Romanian word or prompt into a WAV file.
# usage: generate_spoken_clip.sh OUTPUT TEXT
set -eu

out=$1
text=$2
espeak=${ESPEAK:-espeak-ng}

mkdir -p "$(dirname "$out")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The text goes through a file, so it is never taken for an option.
printf '%s\n' "$text" > "$work/text.txt"
"$espeak" -v ro -s 140 -w "$work/clip.wav" -f "$work/text.txt"
mv "$work/clip.wav" "$out"
