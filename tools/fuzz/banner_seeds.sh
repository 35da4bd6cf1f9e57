#!/usr/bin/env bash
# Writes a few small pictures of every kind that the banner decoder reads into FOLDER, as the fuzzer's
# first inputs: baseline, progressive and grey JPEG; RGBA, palette, grey and interlaced 16-bit PNG; and two of
# one colour at the banners' bounds, which pack to a few kilobytes.
set -euo pipefail
folder=${1:?usage: banner_seeds.sh FOLDER}
mkdir -p "$folder"
cd "$folder"
picture=(-size 19x13 plasma:fractal)
convert "${picture[@]}" -quality 80 baseline.jpg
convert "${picture[@]}" -interlace JPEG -sampling-factor 4:2:0 progressive.jpg
convert "${picture[@]}" -define jpeg:restart-interval=1 -quality 60 restarts.jpg
convert "${picture[@]}" -colorspace Gray grey.jpg
convert "${picture[@]}" -alpha on -channel A -evaluate set 60% -depth 8 PNG32:rgba.png
convert "${picture[@]}" -colors 8 -type Palette palette.png
convert "${picture[@]}" -colorspace Gray -depth 8 grey.png
convert "${picture[@]}" -interlace PNG -depth 16 interlaced.png
convert -size 1600x960 xc:gray -interlace JPEG bound_progressive.jpg
convert -size 960x1600 xc:white -interlace PNG PNG32:bound.png
