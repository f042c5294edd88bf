#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the splash window's picture: a pendant luminaire lighting a floor.
# Run from this folder; writes splash.jpg (committed, so the build needs no ImageMagick).
set -eu
out="${1:-splash.jpg}"
w=280
h=170
convert -size ${w}x${h} gradient:'#1c2440'-'#3a4a78' \
    \( -size ${w}x${h} radial-gradient:'#fff6c0'-none -resize 120%x150% -gravity north -crop ${w}x${h}+0+0 +repage \) \
    -compose screen -composite \
    -fill '#fff3b0' -stroke none \
    -draw "polygon 120,58 160,58 250,160 30,160" \
    -fill '#3c3c3c' -draw "rectangle 138,0 142,30" \
    -fill '#d0d0d8' -stroke '#606070' -strokewidth 2 \
    -draw "polygon 112,58 168,58 156,30 124,30" \
    -fill '#ffffff' -stroke '#ffe070' -strokewidth 2 -draw "ellipse 140,60 14,6 0,360" \
    -fill '#c8b070' -stroke none -draw "rectangle 0,160 ${w},${h}" \
    -fill '#e8d890' -draw "ellipse 140,162 110,6 0,360" \
    -blur 0x0.6 -quality 88 -strip "$out"
