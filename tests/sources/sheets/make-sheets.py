#!/usr/bin/python3
"""Makes the workbooks that teacher_sheets_test reads, with the programs
that write them in schools and on the web: xlsxwriter (Excel's escapes of
control characters), openpyxl (ISO date cells, formulas with no value in a
book recalculated on load, a hidden column, an instructions sheet before
the quiz), Gnumeric's ssconvert (its .ods, .xlsx and .gnumeric of one
workbook) and LibreOffice (its .ods of a workbook with a hidden answer
column). Run it again only to change them; the files are kept in workbooks/.
   tests/sources/sheets/make-sheets.py
Needs python3-xlsxwriter, python3-openpyxl, gnumeric and
libreoffice-calc-nogui.
"""
import datetime
import os
import shutil
import subprocess
import tempfile

import openpyxl
import xlsxwriter

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "workbooks")
HEADER = ["Frage", "A", "B", "C", "D", "Lösung"]


def escapes():
    """xlsxwriter writes a carriage return and a tab in a text as Excel
    does: _x000D_ and _x0009_; an underscore that would begin one as
    _x005F_."""
    book = xlsxwriter.Workbook(os.path.join(HERE, "escapes.xlsx"))
    sheet = book.add_worksheet("Quiz")
    rows = [HEADER,
            ["Gedicht:\r Der Mond ist aufgegangen. Von wem?", "Claudius", "Goethe", "Rilke",
             "Heine", "A"],
            ["Welche Taste?", "Tab\tTaste", "Enter", "Esc", "_x0041_", "D"]]
    for r, row in enumerate(rows):
        for c, value in enumerate(row):
            sheet.write_string(r, c, value)
    book.close()


def iso_dates_and_formulas():
    """openpyxl: dates stored as ISO dates (t="d"), times of day, and
    formulas it cannot compute, in a book Excel is told to recalculate."""
    book = openpyxl.Workbook(iso_dates=True)
    sheet = book.active
    sheet.title = "Quiz"
    sheet.append(HEADER)
    sheet.append(["Wann fiel die Mauer?", datetime.date(1989, 11, 9), datetime.date(1990, 10, 3),
                  datetime.date(1961, 8, 13), datetime.date(1949, 5, 23), "A"])
    for column in "BCDE":
        sheet[f"{column}2"].number_format = "DD.MM.YYYY"
    sheet.append(["Wann beginnt die Pause?", datetime.time(9, 35), datetime.time(10, 15),
                  datetime.time(11, 0), datetime.time(12, 0), "A"])
    for column in "BCDE":
        sheet[f"{column}3"].number_format = "hh:mm"
    sheet.append(["Wie viel ist 1 + 1?", "=1+1", "=2+1", "=3+1", "=4+1", "A"])
    sheet.append(["Was ist die Hauptstadt?", "Berlin", "Bonn", "Köln", "Hamburg", "A"])
    book.save(os.path.join(HERE, "iso-dates-formulas.xlsx"))


def instructions_then_quiz():
    book = openpyxl.Workbook()
    first = book.active
    first.title = "Anleitung"
    first.append(["So füllen Sie die Tabelle aus: eine Frage je Zeile."])
    first.append(HEADER)
    first.append(["Beispiel: Wie viel ist 2 + 2?", "3", "4", "5", "6", "B"])
    quiz = book.create_sheet("Quiz")
    quiz.append(HEADER)
    for n in range(1, 6):
        quiz.append([f"Wie viel ist {n} + {n}?", str(2 * n), str(2 * n + 1), str(2 * n + 2),
                     str(2 * n + 3), "A"])
    book.save(os.path.join(HERE, "instructions-first.xlsx"))


def hidden_answer():
    """The answer column hidden, as teachers hide it before they print."""
    book = openpyxl.Workbook()
    sheet = book.active
    sheet.title = "Quiz"
    sheet.append(["Question", "A", "B", "C", "D", "Answer"])
    sheet.append(["Which is a mammal?", "Shark", "Whale", "Trout", "Carp", "B"])
    sheet.append(["Which is a planet?", "Moon", "Sun", "Mars", "Sirius", "C"])
    sheet.column_dimensions["F"].hidden = True
    book.save(os.path.join(HERE, "hidden-answer.xlsx"))
    writer("hidden-answer.xlsx", "ods", "hidden-answer.ods")


def foreign_headers():
    """Headers in languages the tools have no words of."""
    book = openpyxl.Workbook()
    sheet = book.active
    sheet.append(["Fråga", "Alternativ 1", "Alternativ 2", "Alternativ 3", "Alternativ 4",
                  "Rätt svar"])
    sheet.append(["Vilken är Sveriges huvudstad?", "Oslo", "Stockholm", "Helsingfors",
                  "Köpenhamn", "Stockholm"])
    sheet.append(["Hur många ben har en spindel?", "6", "8", "10", "12", "B"])
    sheet.append(["Vilken färg har himlen?", "Röd", "Grön", "Blå", "Gul", "Blå"])
    book.save(os.path.join(HERE, "swedish-header.xlsx"))
    with open(os.path.join(HERE, "japanese-header.csv"), "w", encoding="utf-8") as out:
        out.write("質問,選択肢A,選択肢B,選択肢C,選択肢D,正解\n"
                  "日本の首都は?,大阪,東京,京都,札幌,東京\n"
                  "1 + 1 は?,1,2,3,4,B\n"
                  "空の色は?,赤,緑,青,黄,青\n")


def gnumeric():
    """One workbook of numbers, percents and truth values, saved by Gnumeric
    as .ods, .xlsx and its own .gnumeric."""
    book = openpyxl.Workbook()
    sheet = book.active
    sheet.title = "Quiz"
    sheet.append(["Question", "A", "B", "C", "D", "Answer"])
    sheet.append(["Half of 7?", 3.5, 3, 4, 2.5, "A"])
    sheet.append(["A quarter?", 0.25, 0.5, 0.75, 1, "A"])
    for column in "BCDE":
        sheet[f"{column}3"].number_format = "0.00%"
    sheet.append(["Is the Earth round?", True, False, "Maybe", "Never", "A"])
    with tempfile.TemporaryDirectory() as folder:
        source = os.path.join(folder, "source.xlsx")
        book.save(source)
        for target in ("gnumeric.ods", "gnumeric.xlsx", "gnumeric.gnumeric"):
            subprocess.run(["ssconvert", source, os.path.join(HERE, target)], check=True,
                           capture_output=True)


def excel95_formulas():
    """An Excel 95 workbook (Gnumeric's BIFF7) whose choices are formulas:
    libfreexl gives none of their results."""
    book = openpyxl.Workbook()
    sheet = book.active
    sheet.append(["Question", "A", "B", "C", "D", "Answer"])
    sheet.append(["How much is 1 + 1?", "=1+1", "=2+1", "=3+1", "=4+1", "A"])
    sheet.append(["Which is a colour?", "red", "run", "rain", "road", "A"])
    with tempfile.TemporaryDirectory() as folder:
        source = os.path.join(folder, "source.xlsx")
        book.save(source)
        subprocess.run(["ssconvert", "-T", "Gnumeric_Excel:excel_biff7", source,
                        os.path.join(HERE, "excel95-formulas.xls")], check=True, capture_output=True)


def writer(source, target_format, name):
    with tempfile.TemporaryDirectory() as profile, tempfile.TemporaryDirectory() as out:
        subprocess.run(["soffice", f"-env:UserInstallation=file://{profile}", "--headless",
                        "--convert-to", target_format, "--outdir", out,
                        os.path.join(HERE, source)], check=True, capture_output=True)
        shutil.move(os.path.join(out, os.listdir(out)[0]), os.path.join(HERE, name))


def main():
    shutil.rmtree(HERE, ignore_errors=True)
    os.makedirs(HERE)
    escapes()
    iso_dates_and_formulas()
    instructions_then_quiz()
    hidden_answer()
    foreign_headers()
    gnumeric()
    excel95_formulas()


if __name__ == "__main__":
    main()
