#!/usr/bin/python3
"""Makes the real-shaped exports that convert_test reads, with the programs
that write them: python's csv module as Excel writes CSV, openpyxl for
.xlsx, LibreOffice (headless) for .ods and its own CSV. Run it again only to
change them; the files are kept in exports/.
   tests/convert/make-exports.py
Needs python3-openpyxl and libreoffice-calc-nogui.
"""
import csv
import io
import os
import shutil
import subprocess
import tempfile

import openpyxl

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "exports")
QUESTIONS = [
    ["Who was the first president of the USA?", "George Washington", "Abraham Lincoln",
     "Thomas Jefferson", "John Adams", "George Washington"],
    ['Who said "Eureka"?', "Archimedes", "Euclid", "Pythagoras", "Plato", "Archimedes"],
    ["Which drink is a café au lait?", "Coffee with milk", "Tea", "Water", "Juice",
     "Coffee with milk"],
    ["How many legs has a spider, counted twice?", "8", "16", "4", "2", "16"],
]
HEADER = ["Question", "A", "B", "C", "D", "Answer"]


def as_letters(rows):
    return [row[:5] + ["ABCD"[row[1:5].index(row[5])]] for row in rows]


def as_numbers(rows):
    return [row[:5] + [str(row[1:5].index(row[5]) + 1)] for row in rows]


def write_csv(name, rows, delimiter=",", encoding="utf-8", bom=False):
    out = io.StringIO()
    csv.writer(out, delimiter=delimiter, lineterminator="\r\n").writerows(rows)
    with open(os.path.join(HERE, name), "wb") as f:
        f.write((b"\xef\xbb\xbf" if bom else b"") + out.getvalue().encode(encoding))


def main():
    os.makedirs(HERE, exist_ok=True)
    # Excel's "CSV UTF-8 (comma delimited)": a byte-order mark, quotes where needed, "" inside.
    write_csv("excel-utf8.csv", [HEADER] + QUESTIONS, bom=True)
    # Excel in a country whose decimal point is a comma: semicolons, Windows-1252.
    write_csv("excel-semicolon-1252.csv", [HEADER] + QUESTIONS, delimiter=";", encoding="cp1252")
    write_csv("numbers.tsv", as_numbers(QUESTIONS), delimiter="\t")
    workbook = openpyxl.Workbook()
    sheet = workbook.active
    sheet.title = "Quiz"
    for row in [HEADER] + as_letters(QUESTIONS):
        sheet.append(row)
    workbook.create_sheet("Notes").append(["not", "a", "question"])
    workbook.save(os.path.join(HERE, "letters.xlsx"))
    scratch = tempfile.mkdtemp()
    try:
        profile = "-env:UserInstallation=file://" + os.path.join(scratch, "profile")
        for target, name in (("ods", "letters.ods"), ("csv", "libreoffice.csv")):
            subprocess.run(["soffice", profile, "--headless", "--convert-to", target, "--outdir", scratch,
                            os.path.join(HERE, "letters.xlsx")], check=True, capture_output=True)
            shutil.move(os.path.join(scratch, "letters." + target), os.path.join(HERE, name))
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    main()
