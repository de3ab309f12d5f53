#!/bin/sh
# Writes the short game sounds: good.wav (a rising chime), bad.wav (a low falling buzz), tap.wav (a click).
# usage: generate_effect_sounds.sh OUTPUT_DIR STAMP
set -eu

out=$1
stamp=$2
ffmpeg=${FFMPEG:-ffmpeg}
normalize=${NORMALIZE:?the loudness normaliser}

mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
note() { echo "sine=frequency=$1:duration=$2:sample_rate=22050"; }
"$ffmpeg" -hide_banner -loglevel error -nostdin -y \
    -f lavfi -i "$(note 660 0.12)" -f lavfi -i "$(note 880 0.12)" -f lavfi -i "$(note 1320 0.25)" \
    -f lavfi -i "$(note 220 0.18)" -f lavfi -i "$(note 165 0.3)" \
    -f lavfi -i "$(note 1200 0.05)" \
    -filter_complex "\
[0]afade=t=out:st=0.08:d=0.04[g0];[1]afade=t=out:st=0.08:d=0.04[g1];[2]afade=t=out:st=0.05:d=0.2[g2];\
[g0][g1][g2]concat=n=3:v=0:a=1[good];\
[3]afade=t=out:st=0.14:d=0.04,vibrato=f=30:d=0.6[b0];[4]afade=t=out:st=0.1:d=0.2,vibrato=f=30:d=0.6[b1];\
[b0][b1]concat=n=2:v=0:a=1[bad];\
[5]afade=t=out:st=0:d=0.05[tap]" \
    -map "[good]" -ac 1 "$work/good.wav" -map "[bad]" -ac 1 "$work/bad.wav" -map "[tap]" -ac 1 "$work/tap.wav"
"$normalize" -23 "$work/good.wav" "$work/bad.wav" "$work/tap.wav"
mv "$work/good.wav" "$work/bad.wav" "$work/tap.wav" "$out"/
touch "$stamp"
