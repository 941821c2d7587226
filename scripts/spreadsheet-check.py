#!/usr/bin/env python3
"""Opens a kept test's workbook and CSV in LibreOffice, as a real user's
spreadsheet would, and checks every number and text cell against the test's
results file: numbers must arrive as numbers, text as the same text.

  scripts/spreadsheet-check.py WRITER

WRITER writes test.json, test.xlsx and test.csv into a folder
(write_spreadsheet_files, built with the tests). The CSV is imported as an
English and as a Polish desktop would, with every separator LibreOffice's
dialog ticks by default (comma, semicolon, tab) and quoted fields as text.
Exits 77 (skipped) when LibreOffice is not installed."""

import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import zipfile
import xml.etree.ElementTree as ET

NS = {"m": "http://schemas.openxmlformats.org/spreadsheetml/2006/main"}
VERDICTS = {"heard": "słyszalna", "not-claimed": "dobry wynik, niezaliczony",
            "not-shown": "nie wykazano", "too-few-trials": "za mało prób",
            "not-tested": "nie badano", None: "bez werdyktu"}
MODES = {"fixed": "stały", "threshold-search": "szukanie progu"}
KINDS = ["skompresowany – oryginał", "oryginał – skompresowany",
         "skompresowany – skompresowany", "oryginał – oryginał"]


def sheets_of(path):
    """Every sheet of a workbook as {cell reference: value}, numbers as float."""
    with zipfile.ZipFile(path) as book:
        shared = []
        if "xl/sharedStrings.xml" in book.namelist():
            for item in ET.fromstring(book.read("xl/sharedStrings.xml")).findall("m:si", NS):
                shared.append("".join(t.text or "" for t in item.iter(f"{{{NS['m']}}}t")))
        names = sorted((n for n in book.namelist() if re.match(r"xl/worksheets/sheet\d+\.xml$", n)),
                       key=lambda n: int(re.findall(r"\d+", n)[-1]))
        result = []
        for name in names:
            cells = {}
            for cell in ET.fromstring(book.read(name)).iter(f"{{{NS['m']}}}c"):
                kind = cell.get("t", "n")
                value = cell.find("m:v", NS)
                inline = cell.find("m:is", NS)
                if cell.find("m:f", NS) is not None:
                    cells[cell.get("r")] = ("formula", None)
                elif kind == "s":
                    cells[cell.get("r")] = ("text", shared[int(value.text)])
                elif kind == "inlineStr":
                    cells[cell.get("r")] = ("text", "".join(t.text or "" for t in inline.iter(f"{{{NS['m']}}}t")))
                elif kind == "str":
                    cells[cell.get("r")] = ("text", value.text or "")
                elif value is not None:
                    cells[cell.get("r")] = ("number", float(value.text))
            result.append(cells)
        return result


def column(index):
    return "ABCDEFGHIJKLMNOP"[index]


class Checker:
    def __init__(self, what):
        self.what = what
        self.faults = []

    def cell(self, cells, ref, expected):
        got = cells.get(ref, ("empty", None))
        if expected == "":
            ok = got in (("empty", None), ("text", ""))
        elif expected is str:
            ok = got[0] == "text" and got[1] != ""
        elif expected is float:
            ok = got[0] == "number"
        elif isinstance(expected, str):
            ok = got == ("text", expected)
        else:
            ok = got[0] == "number" and abs(got[1] - expected) <= 1e-9 + 1e-5 * abs(expected)
        if not ok:
            self.faults.append(f"{self.what} {ref}: expected {expected!r}, got {got!r}")


def defused(text):
    """A name as the CSV writes it: one a spreadsheet would run as a formula
    keeps a leading apostrophe, which LibreOffice shows."""
    if text[:1] in ("+", "-", "@", "\t", "\r") or (len(text) > 1 and text[0] == "="):
        return "'" + text
    return text


def heard_up_to(test):
    """The best class heard as the files say it: "nic" where the test claims
    a threshold and showed not even 32 kb/s, nothing where it claims none."""
    if test["heardUpTo"]:
        return test["heardUpTo"]
    claims = (not test.get("interrupted") and test.get("output", "") is not None
              and all(row["verdict"] != "too-few-trials" for row in test["classes"]))
    return "nic" if claims else ""


def check_trials(checker, cells, test, first_row, seconds):
    for i, trial in enumerate(test["trials"]):
        row = first_row + i
        label = test["classes"][trial["classIndex"]]["label"]
        values = [trial["step"], label, trial["set"] if seconds else defused(trial["set"]), KINDS[trial["kind"]], trial["slotA"],
                  trial["slotB"], trial["answer"], "tak" if trial["correct"] else "nie",
                  trial["replaysA"], trial["replaysB"],
                  trial["answerSeconds"] if seconds else round(trial["answerSeconds"] * 1000)]
        for c, value in enumerate(values):
            checker.cell(cells, f"{column(c)}{row}", value)


def check_classes(checker, cells, test, first_row, share):
    for i, row in enumerate(test["classes"]):
        r = first_row + i
        checker.cell(cells, f"A{r}", row["label"])
        checker.cell(cells, f"B{r}", row["trials"])
        checker.cell(cells, f"C{r}", row["correct"])
        checker.cell(cells, f"D{r}", row["correct"] / row["trials"] if share else row["percent"])
        checker.cell(cells, f"E{r}", row["p"])
        checker.cell(cells, f"F{r}", VERDICTS[row["verdict"]])


def convert(soffice, profile, source, out, infilter=None):
    command = [soffice, "--headless", f"-env:UserInstallation=file://{profile}",
               "--convert-to", "xlsx", "--outdir", out, source]
    if infilter:
        command[3:3] = [f"--infilter={infilter}"]
    subprocess.run(command, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                   timeout=300)
    return os.path.join(out, "test.xlsx")


def main():
    soffice = shutil.which("soffice") or shutil.which("libreoffice")
    if soffice is None:
        print("spreadsheet check skipped: LibreOffice (soffice) is not installed")
        return 77
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run([sys.argv[1], folder], check=True)
        with open(os.path.join(folder, "test.json"), encoding="utf-8") as file:
            test = json.load(file)
        profile = os.path.join(folder, "profile")
        faults = []
        trials = len(test["trials"])

        book = sheets_of(convert(soffice, profile, os.path.join(folder, "test.xlsx"),
                                 os.path.join(folder, "book")))
        checker = Checker("workbook")
        summary, classes, rows = book
        checker.cell(summary, "B1", str)  # the sentence
        checker.cell(summary, "B2", heard_up_to(test))
        checker.cell(summary, "B3", "tak" if test["controlWarning"] else "nie")
        checker.cell(summary, "B4", MODES[test.get("mode", "fixed")])
        check_classes(checker, classes, test, 2, share=True)
        check_trials(checker, rows, test, 2, seconds=True)
        faults += checker.faults

        for language, name in (("1033", "English"), ("1045", "Polish")):
            out = os.path.join(folder, f"csv-{language}")
            sheet = sheets_of(convert(soffice, profile, os.path.join(folder, "test.csv"), out,
                                      f"CSV:44/59/9,34,76,1,,{language},true,false"))[0]
            checker = Checker(f"CSV as a {name} desktop imports it")
            check_trials(checker, sheet, test, 2, seconds=False)
            check_classes(checker, sheet, test, trials + 4, share=False)
            closing = trials + 15  # after the trials, a blank row, the classes, a blank row
            for offset, (label, value) in enumerate((
                    ("sposób", MODES[test.get("mode", "fixed")]), ("werdykt", str),
                    ("słyszalne do", heard_up_to(test)),
                    ("ostrzeżenie FLAC", "tak" if test["controlWarning"] else "nie"))):
                checker.cell(sheet, f"A{closing + offset}", label)
                checker.cell(sheet, f"B{closing + offset}", value)
            faults += checker.faults

        for fault in faults:
            print(fault)
        print(f"spreadsheet check: {len(faults)} faults in the workbook and the CSV "
              f"({trials} trials, 10 classes) as LibreOffice read them")
        return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
