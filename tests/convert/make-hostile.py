#!/usr/bin/python3
"""Makes the small hostile and damaged files that convert_test reads: each
is built the way such a file goes wrong (a repeat bomb, a shared text used
by every cell, a sheet or an XML file cut off, a missing shared text, an
empty picture). Run it again only to change them; the files are kept in
hostile/. Also the seeds of the sheets' fuzz target.
   tests/convert/make-hostile.py
"""
import os
import zipfile

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "hostile")
ODS_NS = ('xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" '
          'xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" '
          'xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"')
XLSX_NS = 'xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"'


def ods(name, rows_xml):
    content = ('<?xml version="1.0" encoding="UTF-8"?><office:document-content ' + ODS_NS +
               '><office:body><office:spreadsheet><table:table table:name="Quiz">' + rows_xml +
               '</table:table></office:spreadsheet></office:body></office:document-content>')
    return content


def write_ods(name, content):
    with zipfile.ZipFile(os.path.join(HERE, name), "w", zipfile.ZIP_DEFLATED) as z:
        z.writestr(zipfile.ZipInfo("mimetype"), "application/vnd.oasis.opendocument.spreadsheet",
                   compress_type=zipfile.ZIP_STORED)
        z.writestr("content.xml", content)


def write_xlsx(name, strings, rows):
    shared = ('<?xml version="1.0"?><sst ' + XLSX_NS + '>' +
              ''.join('<si><t>%s</t></si>' % s for s in strings) + '</sst>')
    sheet = ('<?xml version="1.0"?><worksheet ' + XLSX_NS + '><sheetData>' + ''.join(
        '<row r="%d">%s</row>' % (r + 1, ''.join(
            '<c r="%s%d" t="s"><v>%d</v></c>' % (chr(65 + c), r + 1, v) for c, v in enumerate(row)))
        for r, row in enumerate(rows)) + '</sheetData></worksheet>')
    with zipfile.ZipFile(os.path.join(HERE, name), "w", zipfile.ZIP_DEFLATED) as z:
        z.writestr("xl/sharedStrings.xml", shared)
        z.writestr("xl/worksheets/sheet1.xml", sheet)


def cell(text, repeat=1):
    return ('<table:table-cell table:number-columns-repeated="%d"><text:p>%s</text:p>'
            '</table:table-cell>' % (repeat, text))


def main():
    os.makedirs(HERE, exist_ok=True)
    # Rows repeated a billion times, each of a thousand cells of 100,000 blanks.
    bomb = ('<table:table-row table:number-rows-repeated="1000000000">' +
            cell('x<text:s text:c="100000"/>y', 1000) + '</table:table-row>') * 8
    write_ods("repeat-bomb.ods", ods("bomb", bomb))
    # A sheet whose XML stops in the middle of a row.
    good = ''.join('<table:table-row>%s</table:table-row>' % ''.join(
        cell(t) for t in ["Q%d?" % n, "a", "b", "c", "d", "a"]) for n in range(1, 6))
    whole = ods("cut", good)
    write_ods("cut-off.ods", whole[:whole.index("Q4?") + 2])
    # One text of 400,000 characters, used by every cell of 600 rows.
    write_xlsx("shared-bomb.xlsx", ["w" * 400000], [[0] * 6] * 600)
    # A row whose cell refers to a shared text the workbook lacks.
    write_xlsx("missing-shared.xlsx", ["Q?", "a", "b", "c", "d"],
               [[0, 1, 2, 3, 4, 1], [0, 1, 2, 3, 9, 1]])
    # Moodle XML cut off in a download, and one with an empty picture.
    question = ('<question type="multichoice"><questiontext format="html"><text>%s</text>%s'
                '</questiontext><answer fraction="100"><text>a</text></answer>'
                '<answer fraction="0"><text>b</text></answer><answer fraction="0"><text>c</text>'
                '</answer><answer fraction="0"><text>d</text></answer></question>\n')
    moodle = ('<?xml version="1.0" encoding="UTF-8"?>\n<quiz>\n' +
              ''.join(question % ("Q%d?" % n, "") for n in range(1, 6)) + '</quiz>\n')
    with open(os.path.join(HERE, "cut-off.xml"), "w") as f:
        f.write(moodle[:moodle.index("Q4?")])
    with open(os.path.join(HERE, "empty-picture.xml"), "w") as f:
        f.write('<?xml version="1.0" encoding="UTF-8"?>\n<quiz>\n' +
                question % ("Q1?", '<file name="sun.png" path="/" encoding="base64"></file>') +
                '</quiz>\n')


if __name__ == "__main__":
    main()
