#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads and edits the workbooks of the workbook tests with openpyxl; answers in JSON.

  structure IN.xlsx   sheets, the hidden ones, their protection and page header, and for every defined name its
                      cell: sheet, locked, shaded, formula, number format and cached value
  prepare SPEC.json   SPEC is a list of {"in", "out", "set": {name: number}}: loads each
                      workbook, sets the named cells and saves it to "out"; saving drops every
                      cached value, so a spreadsheet that opens "out" must recalculate
  values IN...        {file: {name: value}} of the values stored in each workbook
  cells SHEET IN...   {file: {"rows": [[value...]], "constants": [ref...]}} of one sheet: the
                      stored values row by row, and the cells that hold a number, not a formula
  pages IN.xlsx       every sheet's print setup: paper, fit, title rows, header, footer, row
                      breaks, hidden rows, column widths, and its column A row by row
  trials SPEC.json    SPEC is {"in", "out", "trials": {name: [number...]}}: writes "out" with a
                      sheet "Prov" whose row i holds name, number and =IF(rule,1,0), the rule of
                      the named cell's data validation for that number; answers with the rows
                      and each named cell's validation (type, operator, formulas, error, ...)
  charts IN.xlsx      {chart part: [{"name", "line"}...]}: every series of every chart, by the
                      formula of its name and the RGB colour of its line as the XML gives it
                      (null when the spreadsheet program picks one)
"""
import json
import re
import sys
import xml.etree.ElementTree as ET
import zipfile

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
    out = {"sheets": wb.sheetnames, "protected": {}, "headers": {}, "names": {}, "hidden": []}
    for ws in wb.worksheets:
        out["protected"][ws.title] = bool(ws.protection.sheet)
        if ws.sheet_state != "visible":
            out["hidden"].append(ws.title)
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


def cells(sheet, paths):
    out = {}
    for path in paths:
        formulas = openpyxl.load_workbook(path)[sheet]
        stored = openpyxl.load_workbook(path, data_only=True)[sheet]
        rows = [[plain(c.value) for c in row] for row in stored.iter_rows()]
        constants = [c.coordinate for row in formulas.iter_rows() for c in row
                     if c.data_type == "n" and c.value is not None]
        out[path] = {"rows": rows, "constants": constants}
    return out


def part_texts(h):
    return [part.text or "" for part in (h.left, h.center, h.right)]


def default_one(v):
    return 1 if v is None else int(v)


def pages(path):
    wb = openpyxl.load_workbook(path)
    out = {}
    for ws in wb.worksheets:
        props = ws.sheet_properties.pageSetUpPr
        out[ws.title] = {
            "paper": ws.page_setup.paperSize,
            "fitToPage": bool(props and props.fitToPage),
            # An attribute left out has the file format's default, 1 page.
            "fitToWidth": default_one(ws.page_setup.fitToWidth),
            "fitToHeight": default_one(ws.page_setup.fitToHeight),
            "titleRows": ws.print_title_rows,
            "header": part_texts(ws.oddHeader),
            "footer": part_texts(ws.oddFooter),
            "breaks": [b.id for b in ws.row_breaks.brk],
            "hidden": sorted(r - 1 for r, d in ws.row_dimensions.items() if d.hidden),
            "widths": {k: d.width for k, d in ws.column_dimensions.items()},
            "columnA": [plain(ws.cell(row=r, column=1).value)
                        for r in range(1, ws.max_row + 1)],
        }
    return out


def validation_of(ws, ref):
    for dv in ws.data_validations.dataValidation:
        if ref in dv.sqref:
            return dv
    return None


def rule(dv, name, number):
    """The validation's rule for `number` typed into the cell `name`, as a formula."""
    v = "(%r)" % number
    f1, f2 = dv.formula1, dv.formula2
    if dv.type == "custom":
        return re.sub(r"\b%s\b" % re.escape(name), v, f1)
    checks = {"between": "AND({v}>={f1},{v}<={f2})", "notBetween": "OR({v}<{f1},{v}>{f2})",
              "equal": "{v}={f1}", "notEqual": "{v}<>{f1}", "greaterThan": "{v}>{f1}",
              "lessThan": "{v}<{f1}", "greaterThanOrEqual": "{v}>={f1}",
              "lessThanOrEqual": "{v}<={f1}"}
    check = checks[dv.operator or "between"].format(v=v, f1=f1, f2=f2)
    if dv.type == "whole":
        return "AND(INT({v})={v},{c})".format(v=v, c=check)
    if dv.type == "decimal":
        return check
    raise ValueError("no rule for a validation of type %s" % dv.type)


def trials(spec_path):
    with open(spec_path, encoding="utf-8") as f:
        spec = json.load(f)
    wb = openpyxl.load_workbook(spec["in"])
    where = {name: (sheet, ref) for name, sheet, ref in destinations(wb)}
    found = {}
    for name, (sheet, ref) in where.items():
        dv = validation_of(wb[sheet], ref)
        if dv is not None:
            found[name] = dv
    prov = wb.create_sheet("Prov")
    rows = []
    for name, numbers in spec["trials"].items():
        for number in numbers:
            dv = found.get(name)
            formula = "=IF(%s,1,0)" % rule(dv, name, number) if dv is not None else "=1"
            prov.append([name, number, formula])
            rows.append([name, number])
    wb.save(spec["out"])
    return {"rows": rows, "validations": {
        name: {"type": dv.type, "operator": dv.operator, "formula1": dv.formula1,
               "formula2": dv.formula2, "error": dv.error, "errorStyle": dv.errorStyle,
               "showError": bool(dv.showErrorMessage), "allowBlank": bool(dv.allow_blank)}
        for name, dv in found.items()}}


def charts(path):
    ns = {"c": "http://schemas.openxmlformats.org/drawingml/2006/chart",
          "a": "http://schemas.openxmlformats.org/drawingml/2006/main"}
    result = {}
    with zipfile.ZipFile(path) as z:
        for part in sorted(n for n in z.namelist() if re.match(r"xl/charts/chart\d+\.xml$", n)):
            root = ET.fromstring(z.read(part))
            series = []
            for ser in root.iter("{%s}ser" % ns["c"]):
                name = ser.find("c:tx/c:strRef/c:f", ns)
                colour = ser.find("c:spPr/a:ln/a:solidFill/a:srgbClr", ns)
                series.append({"name": name.text if name is not None else None,
                               "line": colour.get("val") if colour is not None else None})
            result[part] = series
    return result


def main():
    command, args = sys.argv[1], sys.argv[2:]
    if command == "structure":
        result = structure(args[0])
    elif command == "prepare":
        result = prepare(args[0])
    elif command == "values":
        result = values(args)
    elif command == "cells":
        result = cells(args[0], args[1:])
    elif command == "pages":
        result = pages(args[0])
    elif command == "trials":
        result = trials(args[0])
    elif command == "charts":
        result = charts(args[0])
    else:
        sys.exit("unknown command " + command)
    json.dump(result, sys.stdout, allow_nan=True)


if __name__ == "__main__":
    main()
