#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian/Ubuntu packages the build needs, only when one is missing: also the
# checks of the installed files (desktop-file-utils, appstream, shared-mime-info) and the
# start-up benchmark's display (xvfb, openbox, libxdamage-dev), Debian's package checker, the
# workbook export's library and its judges (LibreOffice Calc without a user interface, openpyxl),
# the toolkit's Wayland plugin and the compositor the Wayland smoke test runs under (weston).
set -euo pipefail
pkgs=(build-essential cmake ninja-build pkg-config qt6-base-dev qt6-base-dev-tools
      libgl-dev libjpeg-dev libx11-dev libgtest-dev libgmock-dev libbenchmark-dev
      fonts-liberation qt6-translations-l10n qt6-charts-dev qt6-svg-dev qt6-l10n-tools
      cups printer-driver-cups-pdf poppler-utils clang libclang-rt-14-dev ccache lld
      desktop-file-utils appstream shared-mime-info
      xvfb openbox libxdamage-dev lintian
      libxlsxwriter-dev libreoffice-calc-nogui python3-openpyxl
      qt6-wayland weston zlib1g-dev)
missing=()
for p in "${pkgs[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
    sudo=""
    if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi
