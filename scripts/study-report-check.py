#!/usr/bin/env python3
"""Opens a study report's workbook and CSV in LibreOffice and checks its
class table against the listeners' own results files: numbers must arrive
as numbers (in the CSV as an English and as a Polish desktop imports it),
and each class's listeners shown, trials and right answers must be what the
counted listeners' files say.

  scripts/study-report-check.py COMMAND WRITER

WRITER (write_study_results) writes a study file and its results into a
folder; COMMAND (tonarik-badanie) gathers them. Exits 77 (skipped) when
LibreOffice is not installed."""

import importlib.util
import json
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
spec = importlib.util.spec_from_file_location("spreadsheet_check",
                                              os.path.join(HERE, "spreadsheet-check.py"))
check = importlib.util.module_from_spec(spec)
spec.loader.exec_module(check)

LISTENERS = ("a.json", "b.json", "c.json", "d.json")


def expected_classes(results):
    """Per class: listeners whose verdict is "heard", trials, right."""
    rows = []
    tests = []
    for name in LISTENERS:
        with open(os.path.join(results, name), encoding="utf-8") as file:
            tests.append(json.load(file))
    for index, row in enumerate(tests[0]["classes"]):
        rows.append((row["label"],
                     sum(t["classes"][index]["verdict"] == "heard" for t in tests),
                     sum(t["classes"][index]["trials"] for t in tests),
                     sum(t["classes"][index]["correct"] for t in tests)))
    return rows


def check_table(checker, cells, rows, first_row):
    for offset, (label, shown, trials, right) in enumerate(rows):
        r = first_row + offset
        checker.cell(cells, f"A{r}", label)
        checker.cell(cells, f"B{r}", shown)
        checker.cell(cells, f"C{r}", float)
        checker.cell(cells, f"D{r}", float)
        checker.cell(cells, f"E{r}", float)
        checker.cell(cells, f"G{r}", trials)
        checker.cell(cells, f"H{r}", right)
        checker.cell(cells, f"I{r}", right / trials)


def main():
    soffice = shutil.which("soffice") or shutil.which("libreoffice")
    if soffice is None:
        print("study report check skipped: LibreOffice (soffice) is not installed")
        return 77
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run([sys.argv[2], folder], check=True)
        subprocess.run([sys.argv[1], "zbierz", os.path.join(folder, "study.tonarik-badanie"),
                        os.path.join(folder, "wyniki"), "--csv", os.path.join(folder, "test.csv"),
                        "--xlsx", os.path.join(folder, "test.xlsx")],
                       check=True, stdout=subprocess.DEVNULL)
        rows = expected_classes(os.path.join(folder, "wyniki"))
        profile = os.path.join(folder, "profile")
        faults = []
        book = check.sheets_of(check.convert(soffice, profile, os.path.join(folder, "test.xlsx"),
                                             os.path.join(folder, "book")))
        checker = check.Checker("workbook")
        study = book[0]
        checker.cell(study, "B2", 4.0)    # listeners
        checker.cell(study, "B3", 200.0)  # trials
        checker.cell(study, "B4", 3.0)    # files rejected
        # The summary's five lines, the four rules, a blank row, the headers.
        check_table(checker, study, rows, 12)
        faults += checker.faults
        for language, name in (("1033", "English"), ("1045", "Polish")):
            out = os.path.join(folder, f"csv-{language}")
            sheet = check.sheets_of(check.convert(soffice, profile, os.path.join(folder, "test.csv"),
                                                  out, f"CSV:44/59/9,34,76,1,,{language},true,false"))[0]
            checker = check.Checker(f"CSV as a {name} desktop imports it")
            checker.cell(sheet, "B2", 4.0)
            check_table(checker, sheet, rows, 8)
            faults += checker.faults
        for fault in faults:
            print(fault)
        print(f"study report check: {len(faults)} faults in the workbook and the CSV "
              f"({len(rows)} classes of {len(LISTENERS)} listeners) as LibreOffice read them")
        return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
