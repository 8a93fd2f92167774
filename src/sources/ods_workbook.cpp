// OpenDocument spreadsheets (.ods): content.xml holds every sheet, each
// cell with the text it shows.
#include <algorithm>

#include "sheet_reading.h"
#include "translate.h"
#include "utf8_text.h"

namespace verakel::sheets {

namespace {

// toLongLong gives 0 for a missing or unreadable attribute, so a missing, zero or negative count
// becomes 1. A count above kMostRepeats is cut to it, which keeps every loop over repeats bounded.
long long Repeats(const QXmlStreamReader& reader, const char* attribute) {
    const long long count = reader.attributes().value(QLatin1String(attribute)).toLongLong();
    return std::clamp<long long>(count, 1, kMostRepeats);
}

// Only collapse and filter count as hidden; any other value, or none at all, counts as shown.
bool Collapsed(const QXmlStreamReader& reader) {
    const QStringView visibility = reader.attributes().value(QLatin1String("table:visibility"));
    return visibility == u"collapse" || visibility == u"filter";
}

// A cell: the text of its paragraphs, with their spaces, and the first
// picture anchored in it.
struct OdsCell {
    std::string text;
    QString picture;  // its part in the archive
};

// The picture of a frame, the frame read to its end.
QString FramePicture(QXmlStreamReader& reader) {
    // Called just after the frame's start element, so depth starts at 1 and the loop stops on the
    // frame's own end element. Only the first image's xlink:href is kept, and later images are
    // read past.
    QString picture;
    int depth = 1;
    while (depth > 0 && !reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            if (reader.name() == u"image" && picture.isEmpty()) {
                picture = reader.attributes().value(QLatin1String("xlink:href")).toString();
            }
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    return picture;
}

// Called on a cell's start element; it reads through to the cell's end. Paragraphs are joined by
// one space, with none before the first. Each <text:s> adds text:c spaces, or 1 when c is missing.
// Tabs and line breaks become one space each. So <p>a</p><p>b<s c="2"/>c</p> gives "a b  c".
// Append keeps the whole text under its cap.
OdsCell CellOf(QXmlStreamReader& reader) {
    OdsCell cell;
    QString text;
    int depth = 1;
    bool firstParagraph = true;
    while (depth > 0 && !reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            if (reader.name() == u"p") {
                Append(text, firstParagraph ? QString() : QStringLiteral(" "));
                firstParagraph = false;
            } else if (reader.name() == u"s") {
                const auto spaces = std::min<long long>(Repeats(reader, "text:c"),
                                                        static_cast<long long>(kMostTextBytes));
                Append(text, QString(static_cast<qsizetype>(spaces), u' '));
            } else if (reader.name() == u"tab" || reader.name() == u"line-break") {
                Append(text, u" ");
            } else if (reader.name() == u"annotation") {
                // skipCurrentElement also consumes the comment's end element, so depth is lowered
                // here instead of in the EndElement branch.
                reader.skipCurrentElement();
                --depth;
            } else if (reader.name() == u"frame") {
                // FramePicture reads through the frame's end element, so depth drops here. Only
                // the first frame's picture in the cell is kept.
                const QString picture = FramePicture(reader);
                if (cell.picture.isEmpty()) {
                    cell.picture = picture;
                }
                --depth;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        } else if (token == QXmlStreamReader::Characters) {
            Append(text, reader.text());
        }
    }
    cell.text = Utf8(text);
    return cell;
}

// A formula whose value was never computed: the cell names a formula but
// holds no value of any type, as programs that do not calculate write it.
bool UncomputedFormula(const QXmlStreamReader& reader) {
    const QXmlStreamAttributes attributes = reader.attributes();
    if (!attributes.hasAttribute(QLatin1String("table:formula"))) {
        return false;
    }
    // Any one value attribute means the formula's result was stored, so a formula with
    // office:value gives false.
    for (const char* value : {"office:value", "office:date-value", "office:time-value",
                              "office:boolean-value", "office:string-value"}) {
        if (attributes.hasAttribute(QLatin1String(value))) {
            return false;
        }
    }
    return true;
}

// Whether a picture's address is a file outside the spreadsheet.
bool Linked(const QString& href) {
    return href.contains(QLatin1String("://")) || href.startsWith(u'/') ||
           href.startsWith(QLatin1String("../"));
}

// A table's columns: which are hidden, counted up to the most a row keeps.
void ReadColumn(QXmlStreamReader& reader, std::size_t& column, std::set<std::size_t>& hidden) {
    const long long repeats = Repeats(reader, "table:number-columns-repeated");
    const bool collapsed = Collapsed(reader);
    // Each repeat takes the next column, so a collapsed column repeated 3 times at column 2 hides
    // columns 2, 3 and 4. Counting stops at kMostColumns, but the element is still read to its end
    // so the caller's loop resumes after it.
    for (long long i = 0; i < repeats && column < kMostColumns; ++i, ++column) {
        if (collapsed) {
            hidden.insert(column);
        }
    }
    reader.skipCurrentElement();
}

}  // namespace

// Reads content.xml in one pass. A sheet is hidden when its table style was earlier seen with
// table:display="false", so the styles must come before the tables that use them. Each table gets
// a Rows that collects its rows until the table ends. Column elements update which columns are
// hidden, and each row's cells, errors, uncomputed formulas and first picture go to Rows::Add. Any
// XML error drops everything read and returns only the failure.
Workbook ReadOdsWorkbook(Archive& archive) {
    Workbook workbook;
    const std::optional<QByteArray> content = archive.Read("content.xml", workbook.failure);
    if (!content) {
        // Read leaves failure empty when the part is simply absent and fills it for size or
        // unpacking trouble. Only the empty case gets this message, so a more exact reason is
        // never overwritten.
        if (workbook.failure.empty()) {
            workbook.failure =
                Tr("Converter", "content.xml is missing: the spreadsheet is damaged");
        }
        return workbook;
    }
    QXmlStreamReader reader(*content);
    std::set<QString> hiddenStyles;  // of tables that do not show
    // Holds the name of the last <style> opened, so a table-properties element inside it marks
    // that style as hidden.
    QString styleName;
    std::optional<Rows> rows;
    std::size_t column = 0;
    std::set<std::size_t> hiddenColumns;
    long long row = 0;
    // Finish writes the sheet's notes, and the reset makes later rows, columns and shapes be
    // ignored until the next table. The function runs at </table>, at a new <table> and after the
    // loop, so a table cut off by the end of the stream still gets its notes.
    auto finishSheet = [&] {
        if (rows) {
            rows->Finish();
            rows.reset();
        }
    };
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::EndElement && reader.name() == u"table") {
            finishSheet();
            continue;
        }
        if (token != QXmlStreamReader::StartElement) {
            continue;
        }
        const QStringView name = reader.name();
        if (name == u"style") {
            styleName = reader.attributes().value(QLatin1String("style:name")).toString();
        } else if (name == u"table-properties" &&
                   reader.attributes().value(QLatin1String("table:display")) == u"false") {
            hiddenStyles.insert(styleName);
        } else if (name == u"table") {
            finishSheet();
            // Past kMostSheets whole tables are skipped. rows has just been reset, so nothing from
            // them is taken.
            if (static_cast<int>(workbook.sheets.size()) >= kMostSheets) {
                reader.skipCurrentElement();
                continue;
            }
            workbook.sheets.emplace_back();
            workbook.sheets.back().name =
                Utf8(reader.attributes().value(QLatin1String("table:name")).toString());
            // workbook.hidden runs in step with workbook.sheets: one flag per sheet, in the same
            // order.
            workbook.hidden.push_back(
                hiddenStyles.count(
                    reader.attributes().value(QLatin1String("table:style-name")).toString()) > 0);
            // finishSheet has already ended the previous sheet's Rows before this sheet was added.
            rows.emplace(workbook.sheets.back());
            column = 0;
            hiddenColumns.clear();
            row = 0;
        } else if (rows && name == u"table-column") {
            ReadColumn(reader, column, hiddenColumns);
            // HideColumns gets the full set seen so far after each column element of the table.
            rows->HideColumns(hiddenColumns);
        } else if (rows && name == u"shapes") {
            // Pictures anchored to the page, not to a cell: no row of their own.
            workbook.sheets.back().notes.push_back(
                Tr("Converter",
                   "a picture on the sheet is anchored to the page, not to a cell, so "
                   "it belongs to no question: left out (anchor it to its question's "
                   "cell)"));
            // Reads the shapes element to its end, so its frames never reach the row branch.
            reader.skipCurrentElement();
        } else if (rows && name == u"table-row") {
            const long long rowRepeats = Repeats(reader, "table:number-rows-repeated");
            const bool hidden = Collapsed(reader);
            TableRow cells;
            // Lines are 1-based and count every row before this one, repeats included. After a
            // first row repeated 3 times, the next row's line is 4.
            cells.line = static_cast<int>(std::min<long long>(row + 1, 1'000'000'000));
            QString picture;
            // Walks the row's child elements until the row's end element; children other than
            // cells are skipped whole.
            while (reader.readNextStartElement()) {
                if (reader.name() == u"table-cell" || reader.name() == u"covered-table-cell") {
                    const long long repeats = Repeats(reader, "table:number-columns-repeated");
                    const bool error =
                        reader.attributes().value(QLatin1String("calcext:value-type")) == u"error";
                    const bool uncomputed = UncomputedFormula(reader);
                    const OdsCell cell = CellOf(reader);
                    if (picture.isEmpty()) {
                        picture = cell.picture;
                    }
                    for (long long i = 0; i < repeats && cells.cells.size() < kMostColumns; ++i) {
                        const std::string reference =
                            ColumnName(cells.cells.size()) + std::to_string(cells.line);
                        if (error) {
                            cells.errors[cells.cells.size()] = reference;
                        }
                        // Only an uncomputed formula that shows no text is noted; one with shown
                        // text is kept as plain text.
                        if (uncomputed && cell.text.empty()) {
                            cells.formulas[cells.cells.size()] = reference;
                        }
                        cells.cells.push_back(cell.text);
                    }
                } else {
                    reader.skipCurrentElement();
                }
            }
            // Only the row's first picture is taken, and none at all for a hidden row.
            if (!picture.isEmpty() && !hidden) {
                if (Linked(picture)) {
                    cells.pictureWhy = LinkedPictureNote(Utf8(picture));
                } else {
                    const std::string part = ResolvedPart("content.xml", picture);
                    // The picture's name is the last piece of its resolved path, so
                    // "Pictures/a.png" gives "a.png".
                    cells.pictureName = part.substr(part.rfind('/') + 1);
                    cells.pictureData = archive.ReadPicture(part, cells.pictureWhy);
                }
            }
            // Add gets the repeat count and makes the copies itself. row is capped at
            // kMostRepeats, which keeps later line numbers bounded.
            rows->Add(std::move(cells), rowRepeats, hidden);
            row = std::min(row + rowRepeats, kMostRepeats);
        }
    }
    finishSheet();
    if (reader.hasError()) {
        // A broken stream anywhere discards every sheet read so far, so a damaged file yields no
        // partial workbook.
        return {{}, {}, XmlFailure("content.xml", reader)};
    }
    return workbook;
}

}  // namespace verakel::sheets
