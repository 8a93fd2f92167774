#!/usr/bin/python3
"""Makes the real-shaped exports that convert_test reads, with the programs
that write them: python's csv module as Excel writes CSV, openpyxl for
.xlsx, LibreOffice (headless) for .ods and its own CSV. Run it again only to
change them; the files are kept in exports/.
   tests/sources/sheets/make-exports.py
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


# A German class's workbook as teachers make them: instructions on the first
# sheet, the questions on the second under a title and a header in German,
# a number column and columns that are no part of a question, numbers in
# their formats (dates before 1900 as LibreOffice stores them, percent,
# decimals, times, fractions, a currency), truth values, a formula that
# failed, a hidden row and a hidden column, a picture pasted into a row,
# and answers written every way.
TEACHER_ROWS = [
    # (question, choices A-D, answer, number format of the choices and answer)
    ("Wann war der Sturm auf die Bastille?", [-40345, -45103, 32821, 33149], -40345, "DD.MM.YYYY"),
    ("Wie viel Prozent ist die Hälfte?", [0.25, 0.5, 0.75, 1], 0.5, "0%"),
    ("Was ist 7 : 2?", [3.5, 3, 4, 2.5], 3.5, None),
    ("Ein Drittel, gerundet?", [1 / 3, 0.5, 0.25, 0.2], "A", "0.00"),
    ("Wann beginnt die große Pause?", [0.427083333333333, 0.4375, 0.458333333333333, 0.5],
     0.427083333333333, "hh:mm"),
    ("Ist die Erde rund?", [True, False, "Vielleicht", "Nie"], True, None),
    ("ALT – nicht verwenden: Wie hieß der erste Kaiser?", ["Augustus", "Caesar", "Nero", "Trajan"], "A",
     None),
    ("Was ist 1 / 0?", ["#DIV/0!", "0", "1", "unendlich"], "D", None),
    ("Welches Tier ist das?", ["Katze", "Hund", "Maus", "Pferd"], "b)", None),
    ("Hauptstadt von Italien?", ["Rom", "Mailand", "Neapel", "Turin"], "rom", None),
    ("Größtes Säugetier?", ["Elefant", "Wal", "Giraffe", "Nashorn"], "WAL", None),
    ("Drei Viertel als Bruch?", [0.75, 0.5, 1.25, 0.2], "(A)", "# ?/?"),
    ("Was kostet das Heft?", [1234.5, 2.5, 10, 0.99], "Antwort A", '#,##0.00 [$€-407]'),
]


def teacher_workbook(path):
    from openpyxl.drawing.image import Image
    from PIL import Image as Picture
    workbook = openpyxl.Workbook()
    workbook.active.title = "Anleitung"
    workbook.active.append(["So füllen Sie die Tabelle aus:"])
    workbook.active.append(["Eine Frage pro Zeile; die Lösung als Buchstabe oder als Text."])
    sheet = workbook.create_sheet("Fragen")
    sheet.append(["Quiz der Klasse 7b"])
    sheet.append(["Nr.", "Frage", "Antwort A", "Antwort B", "Antwort C", "Antwort D", "Lösung", "Punkte",
                  "Kategorie", "Notiz"])
    for number, (question, choices, answer, code) in enumerate(TEACHER_ROWS, 1):
        sheet.append([number, question, *choices, answer, 1, "Allgemein", "nur für mich"])
        row = sheet.max_row
        for column in range(3, 8):
            cell = sheet.cell(row=row, column=column)
            if cell.value == "#DIV/0!":
                cell.data_type = "e"
            elif code and not isinstance(cell.value, str):
                cell.number_format = code
        if question.startswith("ALT"):
            sheet.row_dimensions[row].hidden = True
        if question.startswith("Welches Tier"):
            picture = os.path.join(tempfile.mkdtemp(), "tier.png")
            Picture.new("RGB", (60, 40), (200, 120, 40)).save(picture)
            image = Image(picture)
            sheet.add_image(image, "K%d" % row)
    sheet.column_dimensions["J"].hidden = True
    workbook.save(path)


def main():
    os.makedirs(HERE, exist_ok=True)
    teacher_workbook(os.path.join(HERE, "klasse-7b.xlsx"))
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
        for source, target, name in (("letters", "ods", "letters.ods"), ("letters", "csv", "libreoffice.csv"),
                                     ("klasse-7b", "ods", "klasse-7b.ods"),
                                     ("klasse-7b", "xls:MS Excel 97", "klasse-7b.xls")):
            subprocess.run(["soffice", profile, "--headless", "--convert-to", target, "--outdir", scratch,
                            os.path.join(HERE, source + ".xlsx")], check=True, capture_output=True)
            shutil.move(os.path.join(scratch, source + "." + target.split(":")[0]), os.path.join(HERE, name))
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    main()
