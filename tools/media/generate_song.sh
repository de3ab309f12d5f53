#!/bin/sh
# Writes a short song: a plucked melody played REPEAT times with espeak-ng's Romanian voice speaking
# the words over it, mixed by ffmpeg into one Ogg Vorbis file.
# usage: generate_song.sh OUTPUT NOTE_SECONDS REPEAT "NOTE_HZ ..." WORDS
#   a note of 0 is a rest; the words start shortly after the melody.
set -eu

out=$1
note=$2
repeat=$3
notes=$4
words=$5
ffmpeg=${FFMPEG:-ffmpeg}
espeak=${ESPEAK:-espeak-ng}

case $note$repeat in *[!0-9.]*) echo "bad note length or repeat count" >&2; exit 2 ;; esac
case $notes in *[!0-9\ ]*) echo "bad notes: $notes" >&2; exit 2 ;; esac

mkdir -p "$(dirname "$out")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The words go through a file, so they are never taken for an option.
printf '%s\n' "$words" > "$work/words.txt"
"$espeak" -v ro -s 125 -p 70 -w "$work/words.wav" -f "$work/words.txt"

fade=$(awk "BEGIN { print $note - 0.04 }")
graph=""
labels=""
count=0
i=0
while [ "$i" -lt "$repeat" ]; do
    for hz in $notes; do
        # A sine with a soft second harmonic that dies away, like a plucked string; rests are silent.
        pluck="0.3*(sin(2*PI*$hz*t)+0.3*sin(4*PI*$hz*t))*exp(-2.5*t)"
        graph="$graph aevalsrc=$pluck:d=$note:s=22050,afade=t=out:st=$fade:d=0.04[n$count];"
        labels="$labels[n$count]"
        count=$((count + 1))
    done
    i=$((i + 1))
done
graph="$graph ${labels}concat=n=$count:v=0:a=1[melody];"
graph="$graph [0:a]aresample=22050,adelay=900,volume=1.5[voice];"
graph="$graph [melody][voice]amix=inputs=2:duration=longest:normalize=0,alimiter=limit=0.9[song]"

"$ffmpeg" -hide_banner -loglevel error -nostdin -y -i "$work/words.wav" -filter_complex "$graph" \
    -map "[song]" -ac 1 -c:a libvorbis -q:a 3 "$work/song.ogg"
# Only a complete file replaces the output, so an interrupted build regenerates it.
mv "$work/song.ogg" "$out"
