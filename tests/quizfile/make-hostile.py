#!/usr/bin/python3
"""Makes the one hostile quiz file too slow to make in the test itself: a
compression bomb, 300 MB of blanks as data.txt in a few hundred kilobytes.
   tests/quizfile/make-hostile.py
"""
import os
import zipfile

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "hostile")

with zipfile.ZipFile(os.path.join(HERE, "bomb.verakel"), "w", zipfile.ZIP_DEFLATED) as z:
    z.writestr(zipfile.ZipInfo("mimetype"), "application/x-verakel-quiz", compress_type=zipfile.ZIP_STORED)
    with z.open("data.txt", "w", force_zip64=True) as f:
        block = b" " * (1 << 20)
        for _ in range(300):
            f.write(block)
