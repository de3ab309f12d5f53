#!/bin/sh
# Writes a short video card: a coloured background, a centred title and a tone.
# usage: generate_card_video.sh OUTPUT TITLE COLOUR [SECONDS] [TONE_HZ] [WIDTHxHEIGHT]
#   COLOUR is an ffmpeg colour (name or 0xRRGGBB); TONE_HZ 0 leaves the sound track out.
set -eu

out=$1
title=$2
colour=$3
seconds=${4:-2.5}
tone=${5:-440}
size=${6:-640x360}
font=${VIMO_CARD_FONT:-/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf}
ffmpeg=${FFMPEG:-ffmpeg}

case $colour in *[!A-Za-z0-9#]*) echo "bad colour: $colour" >&2; exit 2 ;; esac
case $seconds$tone in *[!0-9.]*) echo "bad duration or tone" >&2; exit 2 ;; esac
case $size in *[!0-9x]*) echo "bad size: $size" >&2; exit 2 ;; esac

mkdir -p "$(dirname "$out")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The title goes through a file, so no text needs filter escaping.
printf '%s' "$title" > "$work/title.txt"
height=${size#*x}
fontsize=$((height / 8))

set -- -hide_banner -loglevel error -nostdin -y \
    -f lavfi -i "color=c=$colour:s=$size:d=$seconds:r=25"
if [ "$tone" != 0 ]; then
    set -- "$@" -f lavfi -i "sine=frequency=$tone:duration=$seconds:sample_rate=44100" \
        -c:a aac -b:a 48k -ac 2 -shortest
fi
"$ffmpeg" "$@" \
    -vf "drawtext=fontfile=$font:textfile=$work/title.txt:fontcolor=white:fontsize=$fontsize:x=(w-text_w)/2:y=(h-text_h)/2" \
    -c:v libx264 -preset veryfast -crf 32 -pix_fmt yuv420p -movflags +faststart \
    "$work/card.mp4"
# Only a complete file replaces the output, so an interrupted build regenerates it.
mv "$work/card.mp4" "$out"
