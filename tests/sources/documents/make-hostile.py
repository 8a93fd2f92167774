#!/usr/bin/python3
"""Makes the small hostile documents that written_tests_test and
convert_bench read, each built the way such a file goes wrong: Word styles
based on each other in a circle, a PDF holding an image of a million by a
million pixels (as an object and inline), a page of 20,000 lines and one
of 100,000, fifty pages of 200 by 200 inches, and a page filled with a
tile of a hundredth of a point. Run it again only to change them; the
files are kept in hostile/ and are also seeds of the fuzz targets.
   tests/sources/documents/make-hostile.py
"""
import os
import shutil
import zipfile
import zlib

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "hostile")
FUZZ = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "fuzz", "corpus")
W = 'xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"'


def docx_style_cycles(name):
    styles = (f'<?xml version="1.0"?><w:styles {W}>'
              '<w:style w:type="paragraph" w:styleId="A"><w:basedOn w:val="B"/></w:style>'
              '<w:style w:type="paragraph" w:styleId="B"><w:basedOn w:val="A"/></w:style>'
              '<w:style w:type="paragraph" w:styleId="Self"><w:basedOn w:val="Self"/></w:style>'
              '<w:style w:type="character" w:styleId="C"><w:basedOn w:val="D"/></w:style>'
              '<w:style w:type="character" w:styleId="D"><w:basedOn w:val="C"/></w:style>'
              '</w:styles>')
    paragraphs = ''.join(
        f'<w:p><w:pPr><w:pStyle w:val="{style}"/></w:pPr><w:r><w:rPr><w:rStyle w:val="C"/>'
        f'</w:rPr><w:t>{text}</w:t></w:r></w:p>'
        for style, text in [("A", "1. Q?"), ("B", "a) x"), ("Self", "b) y *"), ("A", "c) z"),
                            ("B", "d) w")])
    body = f'<?xml version="1.0"?><w:document {W}><w:body>{paragraphs}</w:body></w:document>'
    with zipfile.ZipFile(os.path.join(HERE, name), "w", zipfile.ZIP_DEFLATED) as z:
        z.writestr("word/document.xml", body)
        z.writestr("word/styles.xml", styles)


def pdf(objects, page_size=(612, 792)):
    """A PDF of these objects (numbered from 4 on) under one catalog, the
    pages named by the objects whose dictionary begins with /Type /Page."""
    body = [b"%PDF-1.4\n"]
    offsets = []
    pages = [i + 4 for i, o in enumerate(objects) if o.startswith(b"<< /Type /Page ")]
    kids = " ".join(f"{p} 0 R" for p in pages).encode()
    all_objects = [b"<< /Type /Catalog /Pages 2 0 R >>",
                   b"<< /Type /Pages /Kids [" + kids + b"] /Count " + str(len(pages)).encode() +
                   b" >>",
                   b"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"] + objects
    for number, content in enumerate(all_objects, 1):
        offsets.append(sum(len(part) for part in body))
        body.append(f"{number} 0 obj\n".encode() + content + b"\nendobj\n")
    start = sum(len(part) for part in body)
    xref = [f"xref\n0 {len(all_objects) + 1}\n0000000000 65535 f \n".encode()]
    xref += [f"{offset:010d} 00000 n \n".encode() for offset in offsets]
    trailer = (f"trailer\n<< /Size {len(all_objects) + 1} /Root 1 0 R >>\nstartxref\n{start}\n"
               "%%EOF\n").encode()
    return b"".join(body + xref + [trailer])


def page(content_ref, size=(612, 792), resources=b""):
    return (f"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 {size[0]} {size[1]}] "
            f"/Contents {content_ref} 0 R /Resources << /Font << /F1 3 0 R >> ").encode() + \
        resources + b" >> >>"


def stream(data, extra=b""):
    return b"<< /Length " + str(len(data)).encode() + extra + b" >>\nstream\n" + data + \
        b"\nendstream"


def text_lines(count, size=(612, 792)):
    lines = [b"BT /F1 1 Tf"]
    for n in range(count):
        y = size[1] - 1 - (n % int(size[1] - 2))
        x = 10 + (n // int(size[1] - 2)) * 40
        lines.append(f"1 0 0 1 {x} {y} Tm (line {n}) Tj".encode())
    lines.append(b"ET")
    return b"\n".join(lines)


def pdf_huge_image(name):
    zeros = zlib.compress(b"\0" * 1_000_000, 9)
    image = stream(zeros, b" /Type /XObject /Subtype /Image /Width 1000000 /Height 1000000 "
                          b"/ColorSpace /DeviceGray /BitsPerComponent 8 /Filter /FlateDecode")
    content = stream(b"BT /F1 12 Tf 72 720 Td (1. Q?) Tj ET q 200 0 0 200 72 400 cm /Im0 Do Q")
    with open(os.path.join(HERE, name), "wb") as out:
        out.write(pdf([page(5, resources=b"/XObject << /Im0 6 0 R >>"), content, image]))


def pdf_huge_inline_image(name):
    zeros = zlib.compress(b"\0" * 1_000_000, 9)
    content = stream(b"BT /F1 12 Tf 72 720 Td (1. Q?) Tj ET q 200 0 0 200 72 400 cm BI /W 1000000 "
                     b"/H 1000000 /CS /G /BPC 8 /F /Fl ID " + zeros + b" EI Q")
    with open(os.path.join(HERE, name), "wb") as out:
        out.write(pdf([page(5), content]))


def pdf_many_lines(name, count):
    with open(os.path.join(HERE, name), "wb") as out:
        out.write(pdf([page(5), stream(zlib.compress(text_lines(count)), b" /Filter /FlateDecode")]))


def pdf_huge_pages(name, pages):
    size = (14400, 14400)
    objects = []
    for n in range(pages):
        objects.append(page(5 + 2 * n, size))
        objects.append(stream(b"BT /F1 24 Tf 72 14000 Td (" + str(n + 1).encode() +
                              b". Q?) Tj ET 0 0 1 rg 100 100 14000 13000 re f"))
    with open(os.path.join(HERE, name), "wb") as out:
        out.write(pdf(objects))


def pdf_tiny_tile(name):
    tile = stream(b"0 0 1 rg 0 0 0.005 0.005 re f", b" /Type /Pattern /PatternType 1 /PaintType 1 "
                  b"/TilingType 1 /BBox [0 0 0.01 0.01] /XStep 0.01 /YStep 0.01 /Resources << >>")
    content = stream(b"BT /F1 12 Tf 72 720 Td (1. Q?) Tj ET /Pattern cs /P0 scn 0 0 612 792 re f")
    with open(os.path.join(HERE, name), "wb") as out:
        out.write(pdf([page(5, resources=b"/Pattern << /P0 6 0 R >>"), content, tile]))


def main():
    os.makedirs(HERE, exist_ok=True)
    docx_style_cycles("style-cycles.docx")
    pdf_huge_image("huge-image.pdf")
    pdf_huge_inline_image("huge-inline-image.pdf")
    pdf_many_lines("lines-20000.pdf", 20_000)
    pdf_many_lines("lines-100000.pdf", 100_000)
    pdf_huge_pages("huge-pages.pdf", 50)
    pdf_tiny_tile("tiny-tile.pdf")
    for target, names in (("documents", ["style-cycles.docx"]),
                          ("pdf", ["huge-image.pdf", "huge-inline-image.pdf", "lines-20000.pdf",
                                   "huge-pages.pdf", "tiny-tile.pdf"])):
        for name in names:
            shutil.copy(os.path.join(HERE, name), os.path.join(FUZZ, target, name))


if __name__ == "__main__":
    main()
