#!/usr/bin/python3
"""Reading figures for written tests of 500 questions, as teachers' programs
save them: a Word document (python-docx) with the right choices in bold
and a photo (1200 x 900, JPEG, three inches wide) in every tenth question,
the word processor's .odt, .docx and PDF of it (LibreOffice, headless),
and the same test as Markdown and as plain text. verakel-convert reads
each into a quiz folder; printed are the median time to its verdict and
CPU time, the median peak resident memory, its exit status, the questions
it took and the pictures that came with them.
   tools/measure-documents.py [BUILD_DIR] [RUNS]      (defaults: build 5)
Needs python3-docx, libreoffice-writer-nogui and ImageMagick.
"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

import docx

HERE = os.path.dirname(os.path.abspath(__file__))
QUESTIONS = 500


def make_photos(folder, count):
    """Photo-like pictures: a different plasma fractal each, as JPEG."""
    photos = []
    for n in range(count):
        path = os.path.join(folder, f"photo{n}.jpg")
        subprocess.run(["/usr/bin/convert", "-seed", str(n + 1), "-size", "1200x900", "plasma:",
                        "-quality", "85", path], check=True)
        photos.append(path)
    return photos


def question(n):
    return f"Question number {n}: which of these four is the right one?"


def make_docx(path, photos):
    document = docx.Document()
    document.add_heading("A long test", level=1)
    for n in range(1, QUESTIONS + 1):
        document.add_paragraph(f"{n}. {question(n)}")
        if n % 10 == 0:
            document.add_paragraph().add_run().add_picture(photos[n // 10 - 1],
                                                           width=docx.shared.Inches(3))
        for i in range(4):
            p = document.add_paragraph(f"{'abcd'[i]}) ")
            p.add_run(f"choice {'ABCD'[i]} of {n}").bold = i == n % 4
    document.save(path)


def make_texts(folder):
    markdown, text = [], []
    for n in range(1, QUESTIONS + 1):
        markdown.append(f"{n}. {question(n)}")
        text.append(f"{n}. {question(n)}")
        for i in range(4):
            choice = f"choice {'ABCD'[i]} of {n}"
            markdown.append(f"{'abcd'[i]}) " + (f"**{choice}**" if i == n % 4 else choice))
            text.append(f"{'abcd'[i]}) " + ("*" if i == n % 4 else "") + choice)
        markdown.append("")
        text.append("")
    with open(os.path.join(folder, "test.md"), "w", encoding="utf-8") as out:
        out.write("\n".join(markdown))
    with open(os.path.join(folder, "test.txt"), "w", encoding="utf-8") as out:
        out.write("\n".join(text))


def writer(source, target_format, name, folder):
    with tempfile.TemporaryDirectory() as profile, tempfile.TemporaryDirectory() as out:
        subprocess.run(["soffice", f"-env:UserInstallation=file://{profile}", "--headless",
                        "--convert-to", target_format, "--outdir", out, source],
                       check=True, capture_output=True)
        shutil.move(os.path.join(out, os.listdir(out)[0]), os.path.join(folder, name))


# Run from a small process of its own: a child's peak memory counts that of
# the process it was forked from, and this one holds python-docx.
TIMER = """
import os, subprocess, sys, time
start = time.monotonic()
child = subprocess.Popen(sys.argv[1:], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
_, status, usage = os.wait4(child.pid, 0)
print(time.monotonic() - start, usage.ru_utime + usage.ru_stime, usage.ru_maxrss,
      os.waitstatus_to_exitcode(status))
"""


def convert(program, source, destination):
    shutil.rmtree(destination, ignore_errors=True)
    timed = subprocess.run([sys.executable, "-S", "-c", TIMER, program, source, destination],
                           capture_output=True, text=True, check=True,
                           env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
    seconds, cpu, peak_kb, status = timed.stdout.split()
    bank = os.path.join(destination, "data.txt")
    taken = sum(1 for line in open(bank, encoding="latin-1") if line.strip()) \
        if os.path.exists(bank) else 0
    pictures = sum(1 for name in os.listdir(destination) if name.endswith(".gif")
                   and name[:-4].isdigit()) if os.path.isdir(destination) else 0
    return float(seconds), float(cpu), int(peak_kb) / 1024, int(status), taken, pictures


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    program = os.path.join(build, "game", "verakel-convert")
    with tempfile.TemporaryDirectory() as folder:
        make_docx(os.path.join(folder, "test.docx"), make_photos(folder, QUESTIONS // 10))
        writer(os.path.join(folder, "test.docx"), "odt", "writer.odt", folder)
        writer(os.path.join(folder, "writer.odt"), "docx:MS Word 2007 XML", "writer.docx", folder)
        writer(os.path.join(folder, "test.docx"), "pdf", "test.pdf", folder)
        make_texts(folder)
        print(f"{'file':<14}{'size':>10}{'median s':>10}{'CPU s':>8}{'peak MB':>10}{'status':>8}"
              f"{'taken':>7}{'pictures':>10}")
        for name in ("test.docx", "writer.odt", "writer.docx", "test.pdf", "test.md",
                     "test.txt"):
            source = os.path.join(folder, name)
            results = [convert(program, source, os.path.join(folder, "quiz")) for _ in range(runs)]
            seconds = statistics.median(r[0] for r in results)
            cpu = statistics.median(r[1] for r in results)
            peak = statistics.median(r[2] for r in results)
            print(f"{name:<14}{os.path.getsize(source) // 1024:>8}KB{seconds:>10.3f}{cpu:>8.3f}"
                  f"{peak:>10.1f}{results[0][3]:>8}{results[0][4]:>7}{results[0][5]:>10}")


if __name__ == "__main__":
    main()
