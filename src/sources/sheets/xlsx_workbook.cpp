// Office Open XML workbooks (.xlsx): a sheet holds each cell's value, and
// the workbook's styles say how a number shows; shared texts, pictures and
// the sheets' names lie in parts of their own, found through the parts'
// relationships.
#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <map>

#include "sheet_reading.h"
#include "translate.h"
#include "utf8_text.h"

namespace verakel::sheets {

namespace {

QString Attribute(const QXmlStreamReader& reader, const char* name) {
    return reader.attributes().value(QLatin1String(name)).toString();
}

bool IsTrue(const QString& value) {
    return value == u"1" || value == u"true";
}

// A relationship of a part: what it points at, and how.
struct Relationship {
    QString target;
    QString type;   // its last word: "worksheet", "sharedStrings", "image" ...
    bool external;  // a file outside the workbook, by its address
};

// The relationships of a part, by id.
std::map<QString, Relationship> Relationships(ZipArchive& archive, const std::string& part,
                                              std::string& failure) {
    std::map<QString, Relationship> relationships;
    const std::size_t slash = part.rfind('/');
    const std::string rels = slash == std::string::npos ? "_rels/" + part + ".rels"
                                                        : part.substr(0, slash + 1) + "_rels/" +
                                                              part.substr(slash + 1) + ".rels";
    const std::optional<QByteArray> bytes = archive.Read(rels, failure);
    if (!bytes) {
        return relationships;
    }
    QXmlStreamReader reader(*bytes);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement &&
            reader.name() == u"Relationship") {
            const QString type = Attribute(reader, "Type");
            relationships[Attribute(reader, "Id")] = {
                Attribute(reader, "Target"), type.mid(type.lastIndexOf(u'/') + 1),
                Attribute(reader, "TargetMode") == u"External"};
        }
    }
    return relationships;
}

// The part a relationship of a type names, else the usual one.
std::string PartOfType(const std::map<QString, Relationship>& relationships,
                       const std::string& from, QStringView type, const std::string& usual) {
    for (const auto& [id, relationship] : relationships) {
        if (relationship.type == type && !relationship.external) {
            return ResolvedPart(from, relationship.target);
        }
    }
    return usual;
}

// A text as Excel escapes it in its XML ("_x000D_" for a carriage return,
// "_x005F_" for an underscore that would otherwise begin one), unescaped;
// its line breaks as "\n".
QString Unescaped(const QString& text) {
    static const QRegularExpression kEscape(QStringLiteral("_x([0-9A-Fa-f]{4})_"));
    if (!text.contains(QLatin1String("_x"))) {
        return text;
    }
    QString out;
    qsizetype at = 0;
    for (QRegularExpressionMatchIterator found = kEscape.globalMatch(text); found.hasNext();) {
        const QRegularExpressionMatch match = found.next();
        if (match.capturedStart() < at) {
            continue;  // within an escaped escape
        }
        out += text.mid(at, match.capturedStart() - at);
        const ushort code = match.captured(1).toUShort(nullptr, 16);
        at = match.capturedEnd();
        if (code == 0x5F && kEscape.match(text, at).capturedStart() == at) {
            out += u'_';  // "_x005F_x000D_" is the text "_x000D_"
            continue;
        }
        out += QChar(code);
    }
    out += text.mid(at);
    out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    out.replace(u'\r', u'\n');
    return out;
}

// The workbook's shared texts; failure set when they cannot all be read.
// A text in runs of several styles is their texts together.
std::vector<std::string> SharedStrings(ZipArchive& archive, const std::string& part,
                                       std::string& failure) {
    std::vector<std::string> strings;
    const std::optional<QByteArray> bytes = archive.Read(part, failure);
    if (!bytes) {
        return strings;
    }
    QXmlStreamReader reader(*bytes);
    QString current;
    bool inItem = false;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement && reader.name() == u"si") {
            inItem = true;
            current.clear();
        } else if (token == QXmlStreamReader::StartElement && reader.name() == u"rPh") {
            reader.skipCurrentElement();  // phonetic hints are not the text
        } else if (token == QXmlStreamReader::StartElement && reader.name() == u"t" && inItem) {
            Append(current, reader.readElementText());
        } else if (token == QXmlStreamReader::EndElement && reader.name() == u"si") {
            if (strings.size() >= kMostSharedTexts) {
                failure = Fill(Tr("Converter",
                                  "%1 holds more than %2 texts, far "
                                  "more than any quiz needs, so none of it is taken"),
                               {part, std::to_string(kMostSharedTexts)});
                return {};
            }
            strings.push_back(Utf8(Unescaped(current)));
            inItem = false;
        }
    }
    if (reader.hasError()) {
        failure = archive.XmlFailure(part, reader);
        return {};
    }
    return strings;
}

// The number format of each cell style, as a code.
std::vector<std::string> NumberFormats(ZipArchive& archive, const std::string& part,
                                       const NumberLocale& locale, std::string& failure) {
    std::vector<std::string> formats;
    const std::optional<QByteArray> bytes = archive.Read(part, failure);
    if (!bytes) {
        return formats;
    }
    std::map<int, std::string> custom;
    QXmlStreamReader reader(*bytes);
    bool inCellFormats = false;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement && reader.name() == u"numFmt") {
            custom[Attribute(reader, "numFmtId").toInt()] = Utf8(Attribute(reader, "formatCode"));
        } else if (token == QXmlStreamReader::StartElement && reader.name() == u"cellXfs") {
            inCellFormats = true;
        } else if (token == QXmlStreamReader::EndElement && reader.name() == u"cellXfs") {
            inCellFormats = false;
        } else if (token == QXmlStreamReader::StartElement && reader.name() == u"xf" &&
                   inCellFormats && formats.size() < 65536) {
            const int id = Attribute(reader, "numFmtId").toInt();
            const auto found = custom.find(id);
            formats.push_back(found != custom.end() ? found->second
                                                    : BuiltInNumberFormat(id, locale));
        }
    }
    if (reader.hasError()) {
        failure = archive.XmlFailure(part, reader);
    }
    return formats;
}

// "C7" -> 2: the column of a cell reference; nothing without one.
std::optional<std::size_t> ColumnOf(QStringView reference) {
    std::size_t column = 0;
    for (const QChar c : reference) {
        if (c < u'A' || c > u'Z' || column > kMostColumns) {
            break;
        }
        column = column * 26 + static_cast<std::size_t>(c.unicode() - u'A' + 1);
    }
    return column == 0 ? std::nullopt : std::optional(column - 1);
}

// The pictures of a sheet's drawings by the row (1-based) they are
// anchored in: the first of each row, or why it is left out.
struct Picture {
    std::string name;
    PictureBytes data;
    std::string why;  // when it is left out
};

// The picture one anchor of a drawing shows.
Picture PictureOfAnchor(ZipArchive& archive, const std::string& drawing,
                        const std::map<QString, Relationship>& media, const QString& id) {
    Picture picture;
    const auto found = media.find(id);
    if (found == media.end()) {
        return picture;
    }
    if (found->second.external) {
        picture.why = LinkedPictureNote(Utf8(found->second.target));
        return picture;
    }
    const std::string part = ResolvedPart(drawing, found->second.target);
    picture.name = part.substr(part.rfind('/') + 1);
    picture.data = archive.ReadPicture(part, picture.why);
    return picture;
}

void AddDrawing(ZipArchive& archive, const std::string& drawing, std::map<int, Picture>& pictures,
                std::vector<std::string>& notes) {
    std::string failure;
    const std::map<QString, Relationship> media = Relationships(archive, drawing, failure);
    const std::optional<QByteArray> bytes = archive.Read(drawing, failure);
    if (!bytes) {
        return;
    }
    QXmlStreamReader reader(*bytes);
    int row = -1;
    bool inFrom = false;
    bool absolute = false;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        const QStringView name = reader.name();
        if (token == QXmlStreamReader::StartElement) {
            if (name == u"twoCellAnchor" || name == u"oneCellAnchor") {
                row = -1;
            } else if (name == u"absoluteAnchor") {
                absolute = true;
            } else if (name == u"from") {
                inFrom = true;
            } else if (name == u"row" && inFrom) {
                row = reader.readElementText().toInt();
            } else if (name == u"blip" && row >= 0 && pictures.count(row + 1) == 0) {
                QString id = Attribute(reader, "r:embed");
                if (id.isEmpty()) {
                    id = Attribute(reader, "r:link");
                }
                pictures[row + 1] = PictureOfAnchor(archive, drawing, media, id);
            }
        } else if (token == QXmlStreamReader::EndElement && name == u"from") {
            inFrom = false;
        }
    }
    if (absolute) {
        notes.push_back(Tr("Converter",
                           "a picture on the sheet is anchored to the page, not to a cell, so "
                           "it belongs to no question: left out (anchor it to its question's "
                           "cell)"));
    }
}

std::map<int, Picture> Pictures(ZipArchive& archive, const std::string& sheet,
                                std::vector<std::string>& notes) {
    std::map<int, Picture> pictures;
    std::string failure;
    for (const auto& [id, relationship] : Relationships(archive, sheet, failure)) {
        if (relationship.type == u"drawing" && !relationship.external) {
            AddDrawing(archive, ResolvedPart(sheet, relationship.target), pictures, notes);
        }
    }
    return pictures;
}

// What the workbook shares among its sheets.
struct Shared {
    std::vector<std::string> strings;
    std::vector<std::string> formats;  // by cell style
    bool date1904 = false;
    const NumberLocale& locale;
    // The book is recalculated when it opens: the values its formulas
    // hold are stale, or none at all.
    bool recalculated = false;
};

// An ISO date and time ("1989-11-09T00:00:00", as web tools write date
// cells) as the day number of the book's date system; nothing for any
// other text.
std::optional<double> SerialOfIsoDate(const QString& text, bool date1904) {
    static const QRegularExpression kIso(QStringLiteral(
        R"(^(?:(\d{4})-(\d{2})-(\d{2}))?(?:(?:^|[T ])(\d{2}):(\d{2})(?::(\d{2})(?:\.(\d+))?)?)?Z?$)"));
    const QRegularExpressionMatch found = kIso.match(text.trimmed());
    if (!found.hasMatch() || text.trimmed().isEmpty()) {
        return std::nullopt;
    }
    // A time of day alone is a time on the book's first day.
    const QDate date = found.capturedLength(1) == 0
                           ? (date1904 ? QDate(1904, 1, 1) : QDate(1899, 12, 31))
                           : QDate(found.captured(1).toInt(), found.captured(2).toInt(),
                                   found.captured(3).toInt());
    if (!date.isValid()) {
        return std::nullopt;
    }
    // Excel counts 1900 as a leap year: from March 1900 on, its days are
    // one more than the calendar's since the last day of 1899.
    const QDate origin = date1904                   ? QDate(1904, 1, 1)
                         : date < QDate(1900, 3, 1) ? QDate(1899, 12, 31)
                                                    : QDate(1899, 12, 30);
    const double seconds =
        found.captured(4).toInt() * 3600.0 + found.captured(5).toInt() * 60.0 +
        found.captured(6).toDouble() +
        (found.capturedLength(7) > 0 ? QString(QStringLiteral("0.") + found.captured(7)).toDouble()
                                     : 0.0);
    return static_cast<double>(origin.daysTo(date)) + seconds / 86400.0;
}

// A cell as the sheet holds it.
struct XlsxCell {
    QString reference;  // "C7", or as its place makes it when the file names none
    QString type;       // t=
    int style = 0;
    QString value;
    bool formula = false;
    bool valued = false;  // it holds a value (a formula's, when it has one)
};

// A cell's text as the sheet shows it; error is set for a failed formula.
std::string CellText(const XlsxCell& cell, const Shared& shared, bool& error, std::string& broken) {
    const QString& value = cell.value;
    if (cell.type == u"s") {
        bool number = false;
        const std::size_t index = value.toULongLong(&number);
        if (number && index < shared.strings.size()) {
            return shared.strings[index];
        }
        broken = Fill(Tr("Converter",
                         "cell %1 refers to a text that the workbook lacks (shared "
                         "text %2): save the workbook again"),
                      {Utf8(cell.reference), Utf8(value)});
        return {};
    }
    if (cell.type == u"b") {
        return value.trimmed() == u"1" ? shared.locale.trueWord : shared.locale.falseWord;
    }
    if (cell.type == u"e") {
        error = true;
        return Utf8(value);
    }
    if (cell.type == u"str" || cell.type == u"inlineStr" || value.isEmpty()) {
        return Utf8(Unescaped(value));
    }
    const auto style = static_cast<std::size_t>(cell.style);
    const std::string code = style < shared.formats.size() ? shared.formats[style] : std::string();
    if (cell.type == u"d") {
        const std::optional<double> serial = SerialOfIsoDate(value, shared.date1904);
        if (!serial) {
            return Utf8(value);
        }
        // A date cell with no date format shows as the desktop's short date,
        // with the time of day when it has one.
        const bool timed = *serial != std::floor(*serial);
        const std::string shown = code.empty() || code == "General"
                                      ? shared.locale.shortDate + (timed ? " hh:mm" : "")
                                      : code;
        return FormatNumber(*serial, shown, shared.locale, shared.date1904);
    }
    bool number = false;
    const double amount = value.toDouble(&number);
    if (!number) {
        return Utf8(value);
    }
    return code.empty() ? GeneralNumber(amount, shared.locale)
                        : FormatNumber(amount, code, shared.locale, shared.date1904);
}

// An inline string's text: its <t> elements' and its runs', not the blanks
// a generator sets between its tags (Gnumeric indents them).
QString InlineText(QXmlStreamReader& reader) {
    QString text;
    int depth = 1;
    while (depth > 0 && !reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement && reader.name() == u"t") {
            Append(text, reader.readElementText());
        } else if (token == QXmlStreamReader::StartElement && reader.name() == u"rPh") {
            reader.skipCurrentElement();  // phonetic hints are not the text
        } else if (token == QXmlStreamReader::StartElement) {
            ++depth;
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    return text;
}

// A <c> element, read to its end.
XlsxCell ReadCell(QXmlStreamReader& reader) {
    XlsxCell cell;
    cell.reference = Attribute(reader, "r");
    cell.type = Attribute(reader, "t");
    cell.style = std::max(Attribute(reader, "s").toInt(), 0);
    cell.valued = cell.type == u"inlineStr";
    while (reader.readNextStartElement()) {
        if (reader.name() == u"v") {
            cell.value = reader.readElementText();
            cell.valued = true;
        } else if (reader.name() == u"is") {
            cell.value = InlineText(reader);
            cell.valued = true;
        } else {
            cell.formula = cell.formula || reader.name() == u"f";
            reader.skipCurrentElement();
        }
    }
    cell.value.truncate(static_cast<qsizetype>(kMostTextBytes));
    return cell;
}

// A <row> element's cells, each in its column: by its reference, or after
// the one before it where the file names none.
void ReadRowCells(QXmlStreamReader& reader, const Shared& shared, TableRow& row) {
    std::size_t next = 0;
    while (reader.readNextStartElement()) {
        if (reader.name() != u"c") {
            reader.skipCurrentElement();
            continue;
        }
        XlsxCell cell = ReadCell(reader);
        const std::size_t column = ColumnOf(cell.reference).value_or(next);
        next = column + 1;
        if (column >= kMostColumns) {
            continue;
        }
        if (cell.reference.isEmpty()) {
            cell.reference = Q(ColumnName(column) + std::to_string(row.line));
        }
        // A formula with no value, or one the book recomputes when it
        // opens, shows nothing that can be taken: it is named.
        const bool unvalued =
            cell.formula && (!cell.valued || cell.value.isEmpty() || shared.recalculated);
        bool error = false;
        std::string text = unvalued ? std::string() : CellText(cell, shared, error, row.broken);
        row.cells.resize(std::max(row.cells.size(), column + 1));
        row.cells[column] = std::move(text);
        if (error) {
            row.errors[column] = Utf8(cell.reference);
        }
        if (unvalued) {
            row.formulas[column] = Utf8(cell.reference);
        }
    }
}

void HideColumns(QXmlStreamReader& reader, std::set<std::size_t>& hidden, Rows& rows) {
    if (!IsTrue(Attribute(reader, "hidden"))) {
        return;
    }
    const int first = std::max(Attribute(reader, "min").toInt(), 1);
    const int last = std::min(Attribute(reader, "max").toInt(), static_cast<int>(kMostColumns));
    for (int c = first; c <= last; ++c) {
        hidden.insert(static_cast<std::size_t>(c - 1));
    }
    rows.HideColumns(hidden);
}

Table ReadSheet(const QByteArray& sheet, const std::string& part, const Shared& shared,
                std::map<int, Picture> pictures, std::string& failure) {
    Table table;
    Rows rows(table);
    QXmlStreamReader reader(sheet);
    std::set<std::size_t> hidden;
    int line = 0;  // the row before
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (reader.name() == u"col") {
            HideColumns(reader, hidden, rows);
            continue;
        }
        if (reader.name() != u"row") {
            continue;
        }
        TableRow row;
        const int named = Attribute(reader, "r").toInt();
        row.line = line = named > 0 ? named : line + 1;
        const bool hiddenRow = IsTrue(Attribute(reader, "hidden"));
        ReadRowCells(reader, shared, row);
        if (const auto picture = pictures.find(row.line); picture != pictures.end()) {
            row.pictureName = picture->second.name;
            row.pictureData = std::move(picture->second.data);
            row.pictureWhy = std::move(picture->second.why);
            pictures.erase(picture);
        }
        rows.Add(std::move(row), 1, hiddenRow);
    }
    // Pictures in rows the sheet holds nothing in: no question is theirs.
    if (!pictures.empty()) {
        table.notes.push_back(Tr("Converter", "left out, in rows without a question: %n picture(s)",
                                 nullptr, Count(pictures.size())));
    }
    rows.Finish();
    if (reader.hasError()) {
        failure = XmlFailure(ArchiveKind::Workbook, part, reader);
    }
    return table;
}

struct SheetEntry {
    QString name;
    QString id;
    bool hidden;
};

// The sheets a workbook part lists, and its date system.
std::vector<SheetEntry> SheetEntries(const QByteArray& book, const std::string& part,
                                     bool& date1904, bool& recalculated, std::string& failure) {
    std::vector<SheetEntry> entries;
    QXmlStreamReader reader(book);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (reader.name() == u"sheet" && static_cast<int>(entries.size()) < kMostSheets) {
            const QString state = Attribute(reader, "state");
            entries.push_back({Attribute(reader, "name"), Attribute(reader, "r:id"),
                               state == u"hidden" || state == u"veryHidden"});
        } else if (reader.name() == u"workbookPr") {
            date1904 = IsTrue(Attribute(reader, "date1904"));
        } else if (reader.name() == u"calcPr") {
            recalculated = IsTrue(Attribute(reader, "fullCalcOnLoad"));
        }
    }
    if (reader.hasError()) {
        failure = XmlFailure(ArchiveKind::Workbook, part, reader);
    }
    return entries;
}

// Where the workbook part is: as the package's relationships say, else
// where programs put it.
std::string WorkbookPart(ZipArchive& archive, std::string& failure) {
    return PartOfType(Relationships(archive, "", failure), "", u"officeDocument",
                      "xl/workbook.xml");
}

}  // namespace

Workbook ReadXlsxWorkbook(ZipArchive& archive, const NumberLocale& locale) {
    Workbook workbook;
    std::string& failure = workbook.failure;
    const std::string bookPart = WorkbookPart(archive, failure);
    // Without a workbook part (as some programs write them): one sheet.
    const std::optional<QByteArray> book = archive.Read(bookPart, failure);
    if (!failure.empty()) {
        return workbook;
    }
    const std::map<QString, Relationship> targets =
        book ? Relationships(archive, bookPart, failure) : std::map<QString, Relationship>{};
    Shared shared{{}, {}, false, locale, false};
    std::vector<SheetEntry> entries =
        book ? SheetEntries(*book, bookPart, shared.date1904, shared.recalculated, failure)
             : std::vector<SheetEntry>{{QStringLiteral("Sheet1"), {}, false}};
    shared.strings = SharedStrings(
        archive, PartOfType(targets, bookPart, u"sharedStrings", "xl/sharedStrings.xml"), failure);
    shared.formats = NumberFormats(
        archive, PartOfType(targets, bookPart, u"styles", "xl/styles.xml"), locale, failure);
    if (!failure.empty()) {
        return workbook;
    }
    for (const SheetEntry& entry : entries) {
        const auto target = targets.find(entry.id);
        const std::string part = target != targets.end()
                                     ? ResolvedPart(bookPart, target->second.target)
                                     : "xl/worksheets/sheet1.xml";
        const std::optional<QByteArray> sheet = archive.Read(part, failure);
        if (!failure.empty()) {
            return workbook;
        }
        if (!sheet) {
            continue;
        }
        std::vector<std::string> notes;
        std::map<int, Picture> pictures = Pictures(archive, part, notes);
        Table table = ReadSheet(*sheet, part, shared, std::move(pictures), failure);
        if (!failure.empty()) {
            return workbook;
        }
        table.name = Utf8(entry.name);
        table.notes.insert(table.notes.end(), notes.begin(), notes.end());
        workbook.sheets.push_back(std::move(table));
        workbook.hidden.push_back(entry.hidden);
    }
    return workbook;
}

}  // namespace verakel::sheets
