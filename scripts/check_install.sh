#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# CI: one release build, installed into a scratch prefix and checked there, then packaged as
# a Debian package that is installed with apt-get and checked again.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi

cmake --preset release >/dev/null
cmake --build --preset release
build="$here/build/release"

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
prefix="$scratch/prefix"
cmake --install "$build" --prefix "$prefix"

echo "== installed files"
for f in bin/lumora bin/lumora-report \
         share/applications/se.lumora.Lumora.desktop \
         share/metainfo/se.lumora.Lumora.metainfo.xml \
         share/mime/packages/se.lumora.Lumora.xml \
         share/icons/hicolor/scalable/apps/se.lumora.Lumora.svg \
         share/icons/hicolor/48x48/apps/se.lumora.Lumora.png \
         share/lumora/QXLAMPS.DAT share/lumora/Exempel.LM1 share/lumora/screenshots/lumora.png \
         share/man/man1/lumora.1.gz share/man/man1/lumora-report.1.gz \
         share/doc/lumora/copyright share/doc/lumora/changelog.Debian.gz; do
    [ -s "$prefix/$f" ] || { echo "missing: $f"; exit 1; }
done
desktop-file-validate "$prefix/share/applications/se.lumora.Lumora.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/se.lumora.Lumora.metainfo.xml"
# The file type: the MIME database built from our package knows both spellings.
update-mime-database "$prefix/share/mime"
for glob in '*.LM1' '*.lm1'; do
    grep -qF "application/x-lumora-project:$glob:cs" "$prefix/share/mime/globs2" ||
        { echo "MIME glob $glob missing"; exit 1; }
done

# The workbook library is loaded when a workbook is written: linked, it would slow every start.
if objdump -p "$prefix/bin/lumora" | grep -q 'NEEDED.*libxlsxwriter'; then
    echo "bin/lumora links libxlsxwriter"; exit 1
fi

echo "== installed lumora-report"
"$prefix/bin/lumora-report" --help >/dev/null
"$prefix/bin/lumora-report" json "$prefix/share/lumora/Exempel.LM1" >"$scratch/example.json"
grep -q '"calculated": true' "$scratch/example.json"
"$prefix/bin/lumora-report" xlsx "$prefix/share/lumora/Exempel.LM1" -o "$scratch/example.xlsx"
test "$(head -c 2 "$scratch/example.xlsx")" = PK

echo "== installed lumora, first start"
# The first start puts the starter light source database into the new data folder.
mkdir -p "$scratch/home"
(cd "$scratch" && HOME="$scratch/home" QT_QPA_PLATFORM=offscreen \
    timeout 5 "$prefix/bin/lumora" "$prefix/share/lumora/Exempel.LM1" >/dev/null 2>&1) || true
cmp "$prefix/share/lumora/QXLAMPS.DAT" "$scratch/home/Lumora/QXLAMPS.DAT"

echo "== Debian package"
(cd "$build" && cpack -G DEB >/dev/null)
deb="$(ls "$build"/lumora_*_amd64.deb)"
[ "$(basename "$deb")" = "lumora_1.50-1_amd64.deb" ] || { echo "unexpected name: $deb"; exit 1; }
dpkg-deb --field "$deb" Depends
# Debian's own package checker: no error and no warning (overrides only where a tag does not
# apply, each with its reason, in dist/debian/lintian-overrides).
lintian --fail-on error,warning --tag-display-limit 0 "$deb"
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "$deb" >/dev/null
lumora-report --help >/dev/null
[ "$(lumora-report --version)" = "lumora-report 1.50" ] || { echo "wrong --version"; exit 1; }
# A normal run writes nothing to standard error: no toolkit notices; it needs neither a display
# nor a runtime folder.
example=/usr/share/lumora/Exempel.LM1
for cmd in "json $example" "pdf $example -o $scratch/example.pdf" \
           "xlsx $example -o $scratch/installed.xlsx"; do
    # shellcheck disable=SC2086
    errs="$(cd "$scratch" && env -u XDG_RUNTIME_DIR -u DISPLAY -u QT_QPA_PLATFORM \
        lumora-report $cmd 2>&1 >/dev/null)"
    [ -z "$errs" ] || { echo "lumora-report $cmd wrote to standard error: $errs"; exit 1; }
done
lumora-report json /usr/share/lumora/Exempel.LM1 | grep -q '"calculated": true'
listing="$(dpkg -L lumora)"
for f in /usr/bin/lumora /usr/bin/lumora-report \
         /usr/share/applications/se.lumora.Lumora.desktop \
         /usr/share/icons/hicolor/scalable/apps/se.lumora.Lumora.svg \
         /usr/share/icons/hicolor/256x256/apps/se.lumora.Lumora.png \
         /usr/share/mime/packages/se.lumora.Lumora.xml \
         /usr/share/metainfo/se.lumora.Lumora.metainfo.xml \
         /usr/share/lumora/QXLAMPS.DAT /usr/share/man/man1/lumora.1.gz \
         /usr/share/man/man1/lumora-report.1.gz /usr/share/doc/lumora/copyright; do
    grep -qx "$f" <<<"$listing" || { echo "not in the package: $f"; exit 1; }
done
echo "install and package checks passed"
