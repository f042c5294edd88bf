#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders lumora.svg into the PNG sizes the window icon offers (needs rsvg-convert from
# librsvg2-bin). Run it after changing the drawing and commit the PNGs with it.
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 24 32 48 64 128 256; do
    rsvg-convert -w "$size" -h "$size" lumora.svg -o "lumora_$size.png"
done
