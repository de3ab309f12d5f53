#!/bin/sh
# Speaks a list of Romanian words and prompts into WAV files of one loudness.
# usage: generate_spoken_clips.sh LIST OUTPUT_DIR STAMP
#   LIST has one "<name><TAB><text>" line per clip; each becomes OUTPUT_DIR/<name>.wav.
#   STAMP is touched when every clip of the list is written.
set -eu

list=$1
out=$2
stamp=$3
espeak=${ESPEAK:-espeak-ng}
normalize=${NORMALIZE:?the loudness normaliser}
tab=$(printf '\t')

mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
while IFS="$tab" read -r name text; do
    [ -n "$name" ] || continue
    case $name in *[!A-Za-z0-9_-]*) echo "bad clip name: $name" >&2; exit 2 ;; esac
    # The text goes through a file, so it is never taken for an option.
    printf '%s\n' "$text" > "$work/text.txt"
    "$espeak" -v ro -s 140 -w "$work/$name.wav" -f "$work/text.txt"
done < "$list"
set -- "$work"/*.wav
[ -e "$1" ] || { echo "no clips in $list" >&2; exit 2; }
"$normalize" -23 "$@"
# Only complete, normalised files replace the outputs, so an interrupted build regenerates them.
mv "$@" "$out"/
touch "$stamp"
