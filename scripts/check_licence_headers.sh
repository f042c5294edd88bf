#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source and build file the repository tracks names its licence in its first lines:
#   // SPDX-License-Identifier: GPL-3.0-or-later      (C++)
#   # SPDX-License-Identifier: GPL-3.0-or-later       (shell, Python, CMake; after a #! line)
# With --add, files without it get it at the top (after a #! line); otherwise the files
# without it are listed and the script fails.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
tag='SPDX-License-Identifier: GPL-3.0-or-later'
missing=()
while IFS= read -r -d '' f; do
    head -n 3 "$f" | grep -qF "$tag" || missing+=("$f")
done < <(git ls-files -z -- '*.cpp' '*.h' '*.sh' '*.py' '*.cmake' 'CMakeLists.txt' '*/CMakeLists.txt' \
             run test .ci/run)
if [ "${1:-}" = "--add" ]; then
    for f in "${missing[@]}"; do
        case "$f" in
        *.cpp | *.h) line="// $tag" ;;
        *) line="# $tag" ;;
        esac
        if head -n 1 "$f" | grep -q '^#!'; then
            sed -i "1a $line" "$f"
        else
            sed -i "1i $line" "$f"
        fi
    done
    exit 0
fi
if ((${#missing[@]})); then
    echo "Without the licence line ($tag):"
    printf '  %s\n' "${missing[@]}"
    exit 1
fi
echo "licence lines: every source file has one"
