#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The longest functions of Lumora's own sources, in lines from the line that opens the body to
# the one that closes it (constructors and lambdas' enclosing functions included), longest
# first. The house rule is one small function per block: about 80 lines at most.
#   scripts/function-lengths.py [FOLDER...] [--most N]      (default: src, 20 rows)
import pathlib
import re
import sys


def bodies(path):
    lines = path.read_text(errors="replace").split("\n")
    depth, start, name, outer = 0, None, "", []
    for i, line in enumerate(lines):
        code = re.sub(r"//.*", "", line)
        code = re.sub(r'"(\\.|[^"\\])*"', '""', code)
        code = re.sub(r"'(\\.|[^'\\])'", "''", code)
        opens, closes = code.count("{"), code.count("}")
        if start is None:
            if re.match(r"\s*(namespace\b|extern \"C\")", code):
                outer.append(depth)
            elif (opens > closes and depth == len(outer)
                  and not re.match(r"\s*(struct|class|enum|union)\b", code)
                  and "(" in "".join(lines[max(0, i - 3):i + 1])):
                start, base, name = i, depth, line.strip()
                j = i
                while "(" not in name and j > 0:
                    j -= 1
                    name = lines[j].strip() + " " + name
        depth += opens - closes
        if start is not None and depth <= base:
            yield i - start + 1, start + 1, name
            start = None
        while outer and start is None and depth <= outer[-1]:
            outer.pop()


def main(argv):
    most = 20
    if "--most" in argv:
        k = argv.index("--most")
        most = int(argv[k + 1])
        del argv[k:k + 2]
    rows = []
    for folder in argv or ["src"]:
        for path in sorted(pathlib.Path(folder).rglob("*.cpp")):
            rows += [(n, f"{path}:{at}", name[:90]) for n, at, name in bodies(path)]
    rows.sort(key=lambda r: -r[0])
    for n, at, name in rows[:most]:
        print(f"{n:4} {at}  {name}")


if __name__ == "__main__":
    main(sys.argv[1:])
