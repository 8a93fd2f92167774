#!/usr/bin/python3
"""Makes the PDFs of page layouts that written_tests_test reads, drawn with
reportlab as a typesetting program places them: questions in two columns,
questions that share their four choices on every page, a picture beside
its question, and a picture that begins a page under a question at the
foot of the page before. Run it again only to change them; the files are
kept in layouts/, and each test there says what it must give.
   tests/sources/documents/make-pdf-layouts.py
Needs python3-reportlab.
"""
import io
import os
import struct
import zlib

from reportlab.lib.pagesizes import A4
from reportlab.lib.utils import ImageReader
from reportlab.pdfgen import canvas

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "layouts")
WIDTH, HEIGHT = A4
QUESTIONS = [("Which river flows through Vienna?", ["Danube", "Rhine", "Elbe", "Oder"], 0),
             ("How many sides has a hexagon?", ["five", "six", "seven", "eight"], 1),
             ("Which gas do plants take in?", ["oxygen", "helium", "carbon dioxide", "argon"], 2),
             ("Which is the largest planet?", ["Mars", "Venus", "Jupiter", "Earth"], 2)]


def question(c, x, y, number, text, choices, right):
    """Draws one question from (x, y) down, the right choice in bold;
    returns where the next line would go."""
    c.setFont("Helvetica", 11)
    c.drawString(x, y, f"{number}. {text}")
    for i, choice in enumerate(choices):
        y -= 16
        c.setFont("Helvetica-Bold" if i == right else "Helvetica", 11)
        c.drawString(x + 14, y, f"{'abcd'[i]}) {choice}")
    return y - 26


def picture(c, x, y, width, height):
    """A photo-like picture: bands of colour, as an image of its own."""
    w, h = 40, 30
    rows = b"".join(b"\0" + b"".join(bytes((255 * i // w, 255 * j // h, 128)) for i in range(w))
                    for j in range(h))
    png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0)) +
           chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))
    c.drawImage(ImageReader(io.BytesIO(png)), x, y, width, height)


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def two_columns():
    c = canvas.Canvas(os.path.join(HERE, "two-columns.pdf"), pagesize=A4)
    c.setFont("Helvetica-Bold", 14)
    c.drawString(60, HEIGHT - 60, "Science test")
    left = question(c, 60, HEIGHT - 100, 1, *QUESTIONS[0])
    question(c, 60, left, 2, *QUESTIONS[1])
    right = question(c, WIDTH / 2 + 20, HEIGHT - 100, 3, *QUESTIONS[2])
    question(c, WIDTH / 2 + 20, right, 4, *QUESTIONS[3])
    c.save()


def shared_choices():
    """Statements judged with the same four choices, one page each: the
    choices stand in the same place on every page."""
    c = canvas.Canvas(os.path.join(HERE, "shared-choices.pdf"), pagesize=A4)
    statements = ["The Danube flows through Vienna.", "A hexagon has seven sides.",
                  "Plants take in carbon dioxide."]
    for n, statement in enumerate(statements):
        question(c, 60, HEIGHT - 80, n + 1, statement,
                 ["True", "False", "Not given", "Cannot tell"], [0, 1, 0][n])
        c.setFont("Helvetica", 9)
        c.drawString(60, 40, f"Page {n + 1}")
        c.showPage()
    c.save()


def picture_beside():
    c = canvas.Canvas(os.path.join(HERE, "picture-beside.pdf"), pagesize=A4)
    y = question(c, 60, HEIGHT - 80, 1, *QUESTIONS[0])
    picture(c, 380, HEIGHT - 150, 120, 90)
    question(c, 60, y, 2, *QUESTIONS[1])
    c.save()


def picture_begins_page():
    c = canvas.Canvas(os.path.join(HERE, "picture-begins-page.pdf"), pagesize=A4)
    question(c, 60, HEIGHT - 80, 1, *QUESTIONS[0])
    c.setFont("Helvetica", 11)
    c.drawString(60, 90, "2. " + QUESTIONS[1][0])
    c.showPage()
    picture(c, 74, HEIGHT - 170, 160, 120)
    y = HEIGHT - 200
    for i, choice in enumerate(QUESTIONS[1][1]):
        c.setFont("Helvetica-Bold" if i == QUESTIONS[1][2] else "Helvetica", 11)
        c.drawString(74, y, f"{'abcd'[i]}) {choice}")
        y -= 16
    question(c, 60, y - 20, 3, *QUESTIONS[2])
    c.save()


def main():
    os.makedirs(HERE, exist_ok=True)
    two_columns()
    shared_choices()
    picture_beside()
    picture_begins_page()


if __name__ == "__main__":
    main()
