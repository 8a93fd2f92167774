// OpenDocument spreadsheets (.ods): content.xml holds every sheet, each
// cell with its value and the text the writing program showed; styles.xml
// and content.xml's own styles say how numbers show.
#include <algorithm>

#include "ods_number_styles.h"
#include "sheet_reading.h"
#include "translate.h"
#include "utf8_text.h"

namespace verakel::sheets {

namespace {

// A missing or unreadable count reads as 0 and becomes 1. Large counts are capped at kMostRepeats.
long long Repeats(const QXmlStreamReader& reader, const char* attribute) {
    const long long count = reader.attributes().value(QLatin1String(attribute)).toLongLong();
    return std::clamp<long long>(count, 1, kMostRepeats);
}

// Rows and columns that are collapsed or filtered out both count as hidden.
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
    // Called with the reader on the frame's start element, which is why depth starts at 1. Only
    // the first image's href is kept, and the frame is consumed up to its matching end tag.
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

OdsCell CellOf(QXmlStreamReader& reader) {
    // Reads the cell element to its end. Depth counts nested elements so the loop stops at the
    // cell's own end tag.
    OdsCell cell;
    QString text;
    int depth = 1;
    bool firstParagraph = true;
    while (depth > 0 && !reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            if (reader.name() == u"p") {
                // Each paragraph after the first is preceded by one space, so paragraphs "a" and
                // "b" give "a b".
                Append(text, firstParagraph ? QString() : QStringLiteral(" "));
                firstParagraph = false;
            } else if (reader.name() == u"s") {
                // text:s stands for c spaces, one when the count is missing, and never more than
                // kMostTextBytes.
                const auto spaces = std::min<long long>(Repeats(reader, "text:c"),
                                                        static_cast<long long>(kMostTextBytes));
                Append(text, QString(static_cast<qsizetype>(spaces), u' '));
            } else if (reader.name() == u"tab" || reader.name() == u"line-break") {
                Append(text, u" ");
            } else if (reader.name() == u"annotation") {
                // The text of annotations is left out. skipCurrentElement consumes the end tag, so
                // depth is lowered here because no EndElement token will arrive.
                reader.skipCurrentElement();
                --depth;
            } else if (reader.name() == u"frame") {
                // FramePicture consumes the frame, end tag included, so depth is lowered here.
                // Only the cell's first picture is kept.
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
    // Counts as uncomputed only when a formula is present and none of the five value attributes
    // is.
    const QXmlStreamAttributes attributes = reader.attributes();
    if (!attributes.hasAttribute(QLatin1String("table:formula"))) {
        return false;
    }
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

// A table's columns: which are hidden, and the cell style of each, counted
// up to the most a row keeps.
void ReadColumn(QXmlStreamReader& reader, std::size_t& column, std::set<std::size_t>& hidden,
                std::vector<QString>& styles) {
    // One column element can stand for several columns. column is a running index kept across
    // calls, and repeats past kMostColumns are dropped.
    const long long repeats = Repeats(reader, "table:number-columns-repeated");
    const bool collapsed = Collapsed(reader);
    const QString style =
        reader.attributes().value(QLatin1String("table:default-cell-style-name")).toString();
    for (long long i = 0; i < repeats && column < kMostColumns; ++i, ++column) {
        if (collapsed) {
            hidden.insert(column);
        }
        // styles grows with each column, so its index matches the column's position.
        styles.resize(column + 1);
        styles[column] = style;
    }
    // Consumes the column element so that the caller's loop goes on after it.
    reader.skipCurrentElement();
}

// How a sheet's cells show their numbers: the book's number styles, each
// column's cell style, the desktop's locale.
struct CellLooks {
    // References only, so the objects they refer to must outlive each ReadRow call.
    const OdsNumberStyles& styles;
    const std::vector<QString>& columns;
    const NumberLocale& locale;
};

// A <table:table-row> element, read to its end: its cells, and the first
// picture anchored in one of them.
TableRow ReadRow(QXmlStreamReader& reader, int line, bool hidden, ZipArchive& archive,
                 const CellLooks& looks) {
    TableRow row;
    row.line = line;
    QString picture;
    while (reader.readNextStartElement()) {
        // Any child other than a cell is consumed and ignored.
        if (reader.name() != u"table-cell" && reader.name() != u"covered-table-cell") {
            reader.skipCurrentElement();
            continue;
        }
        const long long repeats = Repeats(reader, "table:number-columns-repeated");
        const bool error =
            reader.attributes().value(QLatin1String("calcext:value-type")) == u"error";
        const bool uncomputed = UncomputedFormula(reader);
        // The attributes are copied before CellOf moves the reader past the cell's start tag.
        const QXmlStreamAttributes attributes = reader.attributes();
        QString style = attributes.value(QLatin1String("table:style-name")).toString();
        // With no style of its own, a cell takes the default style of the column at its position,
        // that is, the number of cells read so far.
        if (style.isEmpty() && row.cells.size() < looks.columns.size()) {
            style = looks.columns[row.cells.size()];
        }
        OdsCell cell = CellOf(reader);
        cell.text = OdsCellText(attributes, looks.styles.CodeOf(style), looks.locale, cell.text);
        if (picture.isEmpty()) {
            picture = cell.picture;
        }
        // A repeated cell is pushed once per repeat, and each copy gets its own reference, such as
        // "B7".
        for (long long i = 0; i < repeats && row.cells.size() < kMostColumns; ++i) {
            const std::string reference = ColumnName(row.cells.size()) + std::to_string(line);
            if (error) {
                row.errors[row.cells.size()] = reference;
            }
            // A formula counts as uncomputed only when its cell also shows no text.
            if (uncomputed && cell.text.empty()) {
                row.formulas[row.cells.size()] = reference;
            }
            row.cells.push_back(cell.text);
        }
    }
    // Pictures in hidden rows are not read.
    if (!picture.isEmpty() && !hidden) {
        if (Linked(picture)) {
            row.pictureWhy = LinkedPictureNote(Utf8(picture));
        } else {
            const std::string part = ResolvedPart("content.xml", picture);
            // The name is the part after the last slash: "Pictures/a.png" gives "a.png". A part
            // with no slash gives rfind npos, and npos plus one is 0, so the whole part is used.
            row.pictureName = part.substr(part.rfind('/') + 1);
            row.pictureData = archive.ReadPicture(part, row.pictureWhy);
        }
    }
    return row;
}

// The sheets of content.xml as they stream past, each one's rows, columns
// and hidden state.
class SheetsReader {
  public:
    SheetsReader(Workbook& workbook, ZipArchive& archive, OdsNumberStyles& styles,
                 const NumberLocale& locale)
        : workbook_(workbook), archive_(archive), styles_(styles), locale_(locale) {}

    void Read(QXmlStreamReader& reader) {
        // Every token of content.xml passes through here. The end of a table closes its sheet, and
        // the final FinishSheet closes a table left open when the XML ends.
        while (!reader.atEnd()) {
            const QXmlStreamReader::TokenType token = reader.readNext();
            if (token == QXmlStreamReader::EndElement && reader.name() == u"table") {
                FinishSheet();
            } else if (token == QXmlStreamReader::StartElement) {
                Start(reader);
            }
        }
        FinishSheet();
    }

  private:
    void FinishSheet() {
        // Does nothing when no sheet is open, so calling it twice is harmless.
        if (rows_) {
            rows_->Finish();
            rows_.reset();
        }
    }
    QString Attribute(const QXmlStreamReader& reader, const char* name) const {
        return reader.attributes().value(QLatin1String(name)).toString();
    }
    void Start(QXmlStreamReader& reader) {
        const QStringView name = reader.name();
        // Until the first table opens, every start element is offered to the styles, so that
        // content.xml's own styles are known before any cell uses them.
        if (!rows_) {
            styles_.Read(reader);  // the sheets' own number styles, before them
        }
        if (name == u"style") {
            // The last style name seen is remembered so that a table-properties inside it with
            // display false marks that style's tables as hidden.
            styleName_ = Attribute(reader, "style:name");
        } else if (name == u"table-properties" && Attribute(reader, "table:display") == u"false") {
            hiddenStyles_.insert(styleName_);
        } else if (name == u"table") {
            StartSheet(reader);
        } else if (rows_ && name == u"table-column") {
            ReadColumn(reader, column_, hiddenColumns_, columnStyles_);
            // The whole set of hidden columns so far is passed again after each column.
            rows_->HideColumns(hiddenColumns_);
        } else if (rows_ && name == u"shapes") {
            // Pictures anchored to the page, not to a cell: no row of their own.
            workbook_.sheets.back().notes.push_back(
                Tr("Converter",
                   "a picture on the sheet is anchored to the page, not to a cell, so "
                   "it belongs to no question: left out (anchor it to its question's "
                   "cell)"));
            reader.skipCurrentElement();
        } else if (rows_ && name == u"table-row") {
            const long long repeats = Repeats(reader, "table:number-rows-repeated");
            const bool hidden = Collapsed(reader);
            // Rows are numbered from 1 and capped at one billion so the number fits in an int.
            const auto line = static_cast<int>(std::min<long long>(row_ + 1, 1'000'000'000));
            // A repeated row is read once and passed on with its repeat count.
            rows_->Add(ReadRow(reader, line, hidden, archive_, {styles_, columnStyles_, locale_}),
                       repeats, hidden);
            row_ = std::min(row_ + repeats, kMostRepeats);
        }
    }
    void StartSheet(QXmlStreamReader& reader) {
        FinishSheet();
        // Past kMostSheets a table is skipped whole. rows_ stays empty, so nothing in the table is
        // read.
        if (static_cast<int>(workbook_.sheets.size()) >= kMostSheets) {
            reader.skipCurrentElement();
            return;
        }
        workbook_.sheets.emplace_back();
        workbook_.sheets.back().name = Utf8(Attribute(reader, "table:name"));
        // workbook_.hidden is kept parallel to workbook_.sheets, one flag per sheet.
        workbook_.hidden.push_back(hiddenStyles_.count(Attribute(reader, "table:style-name")) > 0);
        rows_.emplace(workbook_.sheets.back());
        // Column, style and row counters start over for each sheet.
        column_ = 0;
        hiddenColumns_.clear();
        columnStyles_.clear();
        row_ = 0;
    }

    Workbook& workbook_;
    ZipArchive& archive_;
    OdsNumberStyles& styles_;
    const NumberLocale& locale_;
    std::vector<QString> columnStyles_;
    std::set<QString> hiddenStyles_;  // of tables that do not show
    QString styleName_;
    std::optional<Rows> rows_;
    std::size_t column_ = 0;
    std::set<std::size_t> hiddenColumns_;
    long long row_ = 0;
};

}  // namespace

Workbook ReadOdsWorkbook(ZipArchive& archive, const NumberLocale& locale) {
    Workbook workbook;
    OdsNumberStyles styles;
    // styles.xml is read first, so the shared styles are known before content.xml's own styles and
    // cells refer to them.
    if (const std::optional<QByteArray> common = archive.Read("styles.xml", workbook.failure)) {
        QXmlStreamReader reader(*common);
        while (!reader.atEnd()) {
            if (reader.readNext() == QXmlStreamReader::StartElement) {
                styles.Read(reader);
            }
        }
    }
    const std::optional<QByteArray> content = archive.Read("content.xml", workbook.failure);
    if (!content) {
        // A failure already reported by the archive is kept; otherwise a general message is set.
        if (workbook.failure.empty()) {
            workbook.failure =
                Tr("Converter", "content.xml is missing: the spreadsheet is damaged");
        }
        return workbook;
    }
    QXmlStreamReader reader(*content);
    SheetsReader(workbook, archive, styles, locale).Read(reader);
    if (reader.hasError()) {
        // On an XML error in content.xml, the sheets read so far are discarded and only the
        // failure is returned.
        return {{}, {}, archive.XmlFailure("content.xml", reader)};
    }
    return workbook;
}

}  // namespace verakel::sheets
