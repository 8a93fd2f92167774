#!/usr/bin/python3
"""Makes the written tests that teacher_documents_test reads, as teachers'
programs write them: python-docx for Word documents (the way Word itself
stores marks, numbering, tables, pictures, headers and footers), the word
processor (LibreOffice, headless) for .odt, its own .docx and PDF export,
and text and Markdown files. Each marking style in German, English, French
and Spanish. Run it again only to change them; the files are kept in
corpus/, and expected.tsv says what each must give:
  file <TAB> admitted questions as "text=answer" joined by " | " <TAB> skipped
   tests/sources/documents/make-documents.py
Needs python3-docx, python3-openpyxl's PIL-free environment,
libreoffice-writer-nogui and pandoc; "make-documents.py pandoc" makes
only the documents pandoc writes.
"""
import io
import os
import shutil
import subprocess
import sys
import tempfile

import docx
from docx.enum.text import WD_COLOR_INDEX
from docx.oxml import OxmlElement
from docx.oxml.ns import qn
from docx.shared import RGBColor

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus")
PICTURE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "media", "data",
                       "quadrants-8x6.gif")

# (question, four choices, index of the right one), by language.
QUESTIONS = {
    "en": [("What is the capital of France?", ["Berlin", "Paris", "Rome", "Madrid"], 1),
           ("How many legs has a spider?", ["6", "8", "10", "12"], 1),
           ("Which planet is the largest?", ["Mars", "Venus", "Jupiter", "Earth"], 2)],
    "de": [("Was ist die Hauptstadt von Österreich?", ["Wien", "Graz", "Linz", "Salzburg"], 0),
           ("Wie viele Tage hat eine Woche?", ["5", "6", "7", "8"], 2),
           ("Welches Tier ist ein Säugetier?", ["Hai", "Wal", "Forelle", "Karpfen"], 1)],
    "fr": [("Quelle est la capitale de l'Italie ?", ["Milan", "Naples", "Turin", "Rome"], 3),
           ("Combien font 3 × 4 ?", ["7", "12", "34", "1"], 1),
           ("Quel est le plus long fleuve de France ?", ["La Seine", "Le Rhône", "La Loire",
                                                         "La Garonne"], 2)],
    "es": [("¿Cuál es la capital de Perú?", ["Lima", "Quito", "Bogotá", "Caracas"], 0),
           ("¿Cuántos lados tiene un hexágono?", ["5", "6", "7", "8"], 1),
           ("¿Qué gas respiran las plantas de noche?", ["Oxígeno", "Helio", "Neón", "Argón"], 0)],
}
TITLE = {"en": "Geography test", "de": "Klassenarbeit Erdkunde", "fr": "Contrôle de géographie",
         "es": "Examen de geografía"}
NAME_LINE = {"en": "Name: ________  Date: ________", "de": "Name: ________  Datum: ________",
             "fr": "Nom : ________  Date : ________", "es": "Nombre: ________  Fecha: ________"}
NUMBERED = {"en": "{n}. {q}", "de": "Frage {n}: {q}", "fr": "Question {n} : {q}",
            "es": "Pregunta {n}. {q}"}
ANSWER_LINE = {"en": "Answer: {l}", "de": "Lösung: {l}", "fr": "Réponse : {l}",
               "es": "Respuesta correcta: {l}"}
KEY = {"en": "Answers: {pairs}", "de": "Lösungen: {pairs}", "fr": "Corrigé : {pairs}",
       "es": "Respuestas: {pairs}"}
EXPECTED = []


def expect(name, questions, skipped=0):
    EXPECTED.append("\t".join([name, " | ".join(f"{q}={c[r]}" for q, c, r in questions),
                               str(skipped)]))


def set_highlight(run):
    run.font.highlight_color = WD_COLOR_INDEX.YELLOW


def marked(paragraph, text, mark):
    run = paragraph.add_run(text)
    if mark == "bold":
        run.bold = True
    elif mark == "underline":
        run.underline = True
    elif mark == "highlight":
        set_highlight(run)
    elif mark == "colour":
        run.font.color.rgb = RGBColor(0xC0, 0x00, 0x00)
    return run


def heading(document, lang):
    document.add_heading(TITLE[lang], level=1)
    document.add_paragraph(NAME_LINE[lang])
    section = document.sections[0]
    section.header.paragraphs[0].text = "Gesamtschule Nord — 7b"
    section.footer.paragraphs[0].text = "Seite 1"


def formatted_marks(lang, mark, name, bold_question=False, picture=False):
    """Typed numbers and letters; the right choice formatted."""
    document = docx.Document()
    heading(document, lang)
    for n, (question, choices, right) in enumerate(QUESTIONS[lang], 1):
        p = document.add_paragraph()
        run = p.add_run(NUMBERED[lang].format(n=n, q=question))
        run.bold = bold_question
        if picture and n == 1:
            document.add_paragraph().add_run().add_picture(PICTURE)
        for i, choice in enumerate(choices):
            p = document.add_paragraph()
            p.add_run("abcd"[i] + ") ")
            if i == right:
                marked(p, choice, mark)
            else:
                p.add_run(choice)
    document.save(os.path.join(HERE, name))
    expect(name, QUESTIONS[lang])


def answer_lines(lang, name):
    document = docx.Document()
    heading(document, lang)
    for n, (question, choices, right) in enumerate(QUESTIONS[lang], 1):
        document.add_paragraph(f"{n}) {question}")
        for i, choice in enumerate(choices):
            document.add_paragraph(f"{'ABCD'[i]}. {choice}")
        document.add_paragraph(ANSWER_LINE[lang].format(l="ABCD"[right]))
    document.save(os.path.join(HERE, name))
    expect(name, QUESTIONS[lang])


def answer_key(lang, name, separator):
    document = docx.Document()
    heading(document, lang)
    for n, (question, choices, right) in enumerate(QUESTIONS[lang], 1):
        document.add_paragraph(NUMBERED[lang].format(n=n, q=question))
        for i, choice in enumerate(choices):
            document.add_paragraph(f"({'abcd'[i]}) {choice}")
    pair = {" ": "{n}{l}", ", ": "{n}-{l}", " – ": "{n} {l}"}[separator]
    pairs = separator.join(pair.format(n=n, l="abcd"[r])
                           for n, (_, _, r) in enumerate(QUESTIONS[lang], 1))
    document.add_page_break()
    document.add_paragraph(KEY[lang].format(pairs=pairs))
    document.save(os.path.join(HERE, name))
    expect(name, QUESTIONS[lang])


def numbering(paragraph, num_id, level):
    properties = paragraph._p.get_or_add_pPr()
    numbered = OxmlElement("w:numPr")
    for tag, value in (("w:ilvl", level), ("w:numId", num_id)):
        element = OxmlElement(tag)
        element.set(qn("w:val"), str(value))
        numbered.append(element)
    properties.append(numbered)


def automatic_numbering(lang, name):
    """Word's multilevel list: questions at the first level, choices a level
    below, the right one in bold; the numbers are not in the text."""
    document = docx.Document()
    heading(document, lang)
    list_style = document.styles["List Number"]
    num_id = list_style.element.pPr.numPr.numId.val
    for question, choices, right in QUESTIONS[lang]:
        numbering(document.add_paragraph(question), num_id, 0)
        for i, choice in enumerate(choices):
            p = document.add_paragraph()
            marked(p, choice, "bold" if i == right else None)
            numbering(p, num_id, 1)
    document.save(os.path.join(HERE, name))
    expect(name, QUESTIONS[lang])


def choice_layouts(lang, name):
    """Choices on one line split by tabs, then in a table of two by two
    cells; the right one starred, then ticked."""
    document = docx.Document()
    heading(document, lang)
    (q1, c1, r1), (q2, c2, r2), (q3, c3, r3) = QUESTIONS[lang]
    document.add_paragraph(f"1. {q1}")
    document.add_paragraph("\t".join(f"{'abcd'[i]}) {'*' if i == r1 else ''}{c}"
                                     for i, c in enumerate(c1)))
    document.add_paragraph(f"2. {q2}")
    table = document.add_table(rows=2, cols=2)
    for i, choice in enumerate(c2):
        table.cell(i // 2, i % 2).text = f"{'ABCD'[i]}) {choice}{' ✓' if i == r2 else ''}"
    document.add_paragraph(f"3. {q3}")
    for i, choice in enumerate(c3):
        document.add_paragraph(f"{'☒' if i == r3 else '☐'} {choice}")
    document.save(os.path.join(HERE, name))
    expect(name, QUESTIONS[lang])


def question_table(lang, name):
    document = docx.Document()
    heading(document, lang)
    header = {"en": ["Question", "A", "B", "C", "D", "Answer"],
              "de": ["Frage", "A", "B", "C", "D", "Lösung"],
              "fr": ["Question", "A", "B", "C", "D", "Bonne réponse"],
              "es": ["Pregunta", "A", "B", "C", "D", "Respuesta correcta"]}[lang]
    table = document.add_table(rows=1 + len(QUESTIONS[lang]), cols=6)
    for column, text in enumerate(header):
        table.cell(0, column).text = text
    for row, (question, choices, right) in enumerate(QUESTIONS[lang], 1):
        for column, text in enumerate([question] + choices + ["ABCD"[right]]):
            table.cell(row, column).text = text
    document.save(os.path.join(HERE, name))
    expect(name, QUESTIONS[lang])


def mixed_kinds(name):
    """Questions the game cannot ask among those it can: each named, none
    guessed."""
    document = docx.Document()
    heading(document, "en")
    good = QUESTIONS["en"][0]
    rows = [("1. " + good[0], [(c, i == good[2]) for i, c in enumerate(good[1])]),
            ("2. The sun is a star.", [("True", True), ("False", False)]),
            ("3. Describe the water cycle.", []),
            ("4. Which is a fruit?", [("Apple", True), ("Carrot", False), ("Leek", False)]),
            ("5. Which are even?", [("2", True), ("4", True), ("5", False), ("7", False)]),
            ("6. Which is blue?", [("Sky", False), ("Grass", False), ("Sun", False),
                                   ("Snow", False)])]
    for question, choices in rows:
        document.add_paragraph(question)
        for i, (choice, right) in enumerate(choices):
            p = document.add_paragraph(f"{'abcd'[i]}) ")
            marked(p, choice, "bold" if right else None)
    document.save(os.path.join(HERE, name))
    expect(name, [good], skipped=5)


def writer(source, target_format, name):
    """The word processor opens the file and saves it in another format."""
    with tempfile.TemporaryDirectory() as profile, tempfile.TemporaryDirectory() as out:
        subprocess.run(["soffice", f"-env:UserInstallation=file://{profile}", "--headless",
                        "--convert-to", target_format, "--outdir", out,
                        os.path.join(HERE, source)], check=True, capture_output=True)
        made = [f for f in os.listdir(out)][0]
        shutil.move(os.path.join(out, made), os.path.join(HERE, name))


def texts():
    lines = []
    for n, (question, choices, right) in enumerate(QUESTIONS["de"], 1):
        lines.append(f"{n}. {question}")
        lines += [f"{'abcd'[i]}) {'*' if i == right else ''}{c}" for i, c in enumerate(choices)]
        lines.append("")
    with open(os.path.join(HERE, "starred-de-1252.txt"), "wb") as out:
        out.write(("Klassenarbeit\r\n\r\n" + "\r\n".join(lines)).encode("cp1252"))
    expect("starred-de-1252.txt", QUESTIONS["de"])
    md = ["# " + TITLE["fr"], ""]
    for n, (question, choices, right) in enumerate(QUESTIONS["fr"], 1):
        md.append(f"{n}. {question}")
        md += [f"- [{'x' if i == right else ' '}] {c}" for i, c in enumerate(choices)]
        md.append("")
    with open(os.path.join(HERE, "tasks-fr.md"), "w", encoding="utf-8") as out:
        out.write("\n".join(md))
    expect("tasks-fr.md", QUESTIONS["fr"])
    md = ["**" + TITLE["es"] + "**", ""]
    for n, (question, choices, right) in enumerate(QUESTIONS["es"], 1):
        md.append(f"{n}. {question}")
        md += [f"{'abcd'[i]}) " + (f"**{c}**" if i == right else c) for i, c in enumerate(choices)]
    md += ["", "| Pregunta | A | B | C | D | Respuesta |", "|---|---|---|---|---|---|",
           "| ¿Cuánto es 2 + 2? | 3 | 4 | 5 | 6 | B |"]
    with open(os.path.join(HERE, "bold-es.md"), "w", encoding="utf-8") as out:
        out.write("\n".join(md) + "\n")
    expect("bold-es.md", QUESTIONS["es"] + [("¿Cuánto es 2 + 2?", ["3", "4", "5", "6"], 1)])


def more_languages():
    made = []
    for lang, mark in (("en", "underline"), ("fr", "underline"), ("de", "highlight"),
                       ("es", "highlight"), ("en", "colour"), ("de", "colour")):
        made.append(f"{mark}-{lang}.docx")
        formatted_marks(lang, mark, made[-1])
    for lang in ("de", "en"):
        made.append(f"answer-lines-{lang}.docx")
        answer_lines(lang, made[-1])
    made.append("key-fr.docx")
    answer_key("fr", made[-1], " – ")
    made.append("numbered-fr.docx")
    automatic_numbering("fr", made[-1])
    made.append("layouts-es.docx")
    choice_layouts("es", made[-1])
    for lang in ("en", "es"):
        made.append(f"table-{lang}.docx")
        question_table(lang, made[-1])
    return made


def pandoc_documents():
    """Markdown as pandoc writes it into Word and OpenDocument: the
    questions and their lettered choices as automatic lists, one inside the
    other; the right choice in bold, or named on an answer line."""
    for lang in ("en", "de", "fr", "es"):
        answer_line = lang == "es"
        lines = [f"# {TITLE[lang]}", ""]
        for n, (question, choices, right) in enumerate(QUESTIONS[lang], 1):
            lines += [f"{n}.  {question}", ""]
            for i, choice in enumerate(choices):
                shown = choice if answer_line or i != right else f"**{choice}**"
                lines.append(f"    {'abcd'[i]})  {shown}")
            lines.append("")
            if answer_line:
                lines += ["    " + ANSWER_LINE[lang].format(l="abcd"[right]), ""]
        for target in ("docx", "odt"):
            name = f"pandoc-{'answer-lines' if answer_line else 'bold'}-{lang}.{target}"
            subprocess.run(["pandoc", "-f", "markdown-smart", "-o", os.path.join(HERE, name)],
                           input="\n".join(lines), text=True, check=True)
            expect(name, QUESTIONS[lang])


def main():
    if sys.argv[1:] == ["pandoc"]:
        # Only the documents pandoc writes, beside those kept.
        with open(os.path.join(HERE, "expected.tsv"), encoding="utf-8") as kept:
            EXPECTED.extend(line for line in kept.read().splitlines()
                            if line and not line.startswith("pandoc-"))
        pandoc_documents()
        with open(os.path.join(HERE, "expected.tsv"), "w", encoding="utf-8") as out:
            out.write("\n".join(EXPECTED) + "\n")
        return
    shutil.rmtree(HERE, ignore_errors=True)
    os.makedirs(HERE)
    formatted_marks("en", "bold", "bold-en.docx", picture=True)
    formatted_marks("de", "underline", "underline-de.docx")
    formatted_marks("fr", "highlight", "highlight-fr.docx")
    formatted_marks("es", "colour", "colour-es.docx")
    formatted_marks("de", "bold", "bold-question-de.docx", bold_question=True)
    answer_lines("fr", "answer-lines-fr.docx")
    answer_lines("es", "answer-lines-es.docx")
    answer_key("de", "key-de.docx", " ")
    answer_key("es", "key-es.docx", ", ")
    automatic_numbering("en", "numbered-en.docx")
    automatic_numbering("de", "numbered-de.docx")
    choice_layouts("en", "layouts-en.docx")
    choice_layouts("fr", "layouts-fr.docx")
    question_table("de", "table-de.docx")
    mixed_kinds("mixed-en.docx")
    # Every marking style and layout in at least three languages.
    more_languages()
    texts()
    pandoc_documents()
    for source, questions in (("bold-en.docx", "en"), ("underline-de.docx", "de"),
                              ("highlight-fr.docx", "fr"), ("numbered-de.docx", "de"),
                              ("key-es.docx", "es"), ("layouts-fr.docx", "fr"),
                              ("colour-de.docx", "de"), ("table-es.docx", "es")):
        stem = source[:-5]
        writer(source, "odt", f"{stem}-writer.odt")
        expect(f"{stem}-writer.odt", QUESTIONS[questions])
        writer(f"{stem}-writer.odt", "docx:MS Word 2007 XML", f"{stem}-writer.docx")
        expect(f"{stem}-writer.docx", QUESTIONS[questions])
    # PDF keeps bold in the font's name; underline, highlight and colour
    # are read from the page as drawn.
    for source, questions in (("bold-en.docx", "en"), ("answer-lines-fr.docx", "fr"),
                              ("key-de.docx", "de"), ("layouts-en.docx", "en"),
                              ("underline-de.docx", "de"), ("highlight-fr.docx", "fr"),
                              ("colour-es.docx", "es"), ("numbered-en.docx", "en"),
                              ("key-fr.docx", "fr"), ("layouts-es.docx", "es"),
                              ("highlight-de.docx", "de"), ("answer-lines-de.docx", "de")):
        name = source[:-5] + ".pdf"
        writer(source, "pdf", name)
        expect(name, QUESTIONS[questions])
    with open(os.path.join(HERE, "expected.tsv"), "w", encoding="utf-8") as out:
        out.write("\n".join(EXPECTED) + "\n")


if __name__ == "__main__":
    main()
