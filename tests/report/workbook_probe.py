#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads and edits the workbooks of the workbook tests with openpyxl; answers in JSON.

  structure IN.xlsx   sheets, their protection and page header, and for every defined name its
                      cell: sheet, locked, shaded, formula, number format and cached value
  prepare SPEC.json   SPEC is a list of {"in", "out", "set": {name: number}}: loads each
                      workbook, sets the named cells and saves it to "out"; saving drops every
                      cached value, so a spreadsheet that opens "out" must recalculate
  values IN...        {file: {name: value}} of the values stored in each workbook
"""
import json
import sys

import openpyxl


def destinations(wb):
    """(name, sheet, cell) of every defined name (openpyxl 3.0 and 3.1)."""
    names = wb.defined_names
    items = [(d.name, d) for d in names.definedName] if hasattr(names, "definedName") \
        else list(names.items())
    for name, d in items:
        for sheet, cell in d.destinations:
            yield name, sheet, cell.replace("$", "")


def plain(v):
    return v if isinstance(v, (int, float, str)) or v is None else str(v)


def structure(path):
    wb = openpyxl.load_workbook(path)
    cached = openpyxl.load_workbook(path, data_only=True)
    out = {"sheets": wb.sheetnames, "protected": {}, "headers": {}, "names": {}}
    for ws in wb.worksheets:
        out["protected"][ws.title] = bool(ws.protection.sheet)
        h = ws.oddHeader
        out["headers"][ws.title] = " | ".join(
            part.text or "" for part in (h.left, h.center, h.right))
    for name, sheet, ref in destinations(wb):
        c = wb[sheet][ref]
        fill = c.fill.fgColor.rgb if c.fill and c.fill.fill_type == "solid" else None
        out["names"][name] = {
            "sheet": sheet,
            "locked": bool(c.protection.locked),
            "shaded": isinstance(fill, str) and fill not in ("00000000", "FFFFFFFF"),
            "formula": c.data_type == "f",
            "format": c.number_format,
            "value": plain(cached[sheet][ref].value),
        }
    return out


def prepare(spec_path):
    with open(spec_path, encoding="utf-8") as f:
        spec = json.load(f)
    for job in spec:
        wb = openpyxl.load_workbook(job["in"])
        where = {name: (sheet, ref) for name, sheet, ref in destinations(wb)}
        for name, value in job.get("set", {}).items():
            sheet, ref = where[name]
            wb[sheet][ref].value = value
        wb.save(job["out"])
    return {"prepared": len(spec)}


def values(paths):
    out = {}
    for path in paths:
        wb = openpyxl.load_workbook(path, data_only=True)
        out[path] = {name: plain(wb[sheet][ref].value)
                     for name, sheet, ref in destinations(wb)}
    return out


def main():
    command, args = sys.argv[1], sys.argv[2:]
    if command == "structure":
        result = structure(args[0])
    elif command == "prepare":
        result = prepare(args[0])
    elif command == "values":
        result = values(args)
    else:
        sys.exit("unknown command " + command)
    json.dump(result, sys.stdout, allow_nan=True)


if __name__ == "__main__":
    main()
