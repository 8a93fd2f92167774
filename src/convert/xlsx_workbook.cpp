// Office Open XML workbooks (.xlsx): a sheet holds each cell's value, and
// the workbook's styles say how a number shows; shared texts, pictures and
// the sheets' names lie in parts of their own.
#include <QLocale>
#include <algorithm>
#include <map>

#include "sheet_reading.h"
#include "translate.h"
#include "utf8_text.h"

namespace verakel::sheets {

namespace {

// Gives an absent attribute as an empty string. That is why missing ids, rows and styles below
// come out as empty text or as 0 through toInt().
QString Attribute(const QXmlStreamReader& reader, const char* name) {
    return reader.attributes().value(QLatin1String(name)).toString();
}

// The relationships of a part: target by id.
std::map<QString, QString> Relationships(Archive& archive, const std::string& part,
                                         std::string& failure) {
    // A missing relationships part gives an empty map, so every later lookup by id in it misses.
    std::map<QString, QString> targets;
    const std::size_t slash = part.rfind('/');
    // The path is built from the part's folder. For "xl/workbook.xml" the slash is at index 2, so
    // rels is "xl/_rels/workbook.xml.rels". A part with no slash gives npos + 1 == 0 and so
    // "_rels/<part>.rels".
    const std::string rels =
        part.substr(0, slash + 1) + "_rels/" + part.substr(slash + 1) + ".rels";
    const std::optional<QByteArray> bytes = archive.Read(rels, failure);
    if (!bytes) {
        return targets;
    }
    QXmlStreamReader reader(*bytes);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement &&
            reader.name() == u"Relationship") {
            // Targets are kept as written, relative to the part; callers resolve them with
            // ResolvedPart. A repeated Id keeps its last Target.
            targets[Attribute(reader, "Id")] = Attribute(reader, "Target");
        }
    }
    return targets;
}

// The workbook's shared texts; failure set when they cannot all be read.
// A text in runs of several styles is their texts together.
std::vector<std::string> SharedStrings(Archive& archive, std::string& failure) {
    std::vector<std::string> strings;
    const std::optional<QByteArray> bytes = archive.Read("xl/sharedStrings.xml", failure);
    if (!bytes) {
        return strings;
    }
    QXmlStreamReader reader(*bytes);
    // current gathers the texts of one si item. inItem keeps t elements found outside an item from
    // being taken.
    QString current;
    bool inItem = false;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement && reader.name() == u"si") {
            inItem = true;
            current.clear();
        } else if (token == QXmlStreamReader::StartElement && reader.name() == u"rPh") {
            // Skipping rPh here matters because its own t children would otherwise be appended to
            // the item's text.
            reader.skipCurrentElement();  // phonetic hints are not the text
        } else if (token == QXmlStreamReader::StartElement && reader.name() == u"t" && inItem) {
            // Runs are joined with nothing between them: runs "Hel" and "lo" give "Hello".
            Append(current, reader.readElementText());
        } else if (token == QXmlStreamReader::EndElement && reader.name() == u"si") {
            // The cap is checked before each push, so the count never passes kMostSharedTexts;
            // crossing it drops every text.
            if (strings.size() >= kMostSharedTexts) {
                failure = Fill(Tr("Converter",
                                  "xl/sharedStrings.xml holds more than %1 texts, far "
                                  "more than any quiz needs, so none of it is taken"),
                               {std::to_string(kMostSharedTexts)});
                return {};
            }
            // Texts are stored in document order, so a cell's t="s" value is an index into this
            // vector.
            strings.push_back(Utf8(current));
            inItem = false;
        }
    }
    // A parse error anywhere discards the texts read so far as well.
    if (reader.hasError()) {
        failure = XmlFailure("xl/sharedStrings.xml", reader);
        return {};
    }
    return strings;
}

// The number format of each cell style, as a code.
std::vector<std::string> NumberFormats(Archive& archive, const NumberLocale& locale,
                                       std::string& failure) {
    std::vector<std::string> formats;
    const std::optional<QByteArray> bytes = archive.Read("xl/styles.xml", failure);
    if (!bytes) {
        return formats;
    }
    // Custom formats are looked up while the xf elements are read, so a numFmt is found only if it
    // comes earlier in the part.
    std::map<int, std::string> custom;
    QXmlStreamReader reader(*bytes);
    // xf elements also appear outside cellXfs. Only those inside it are counted, since their
    // position is the index a cell's s attribute gives.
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
            // An id with no custom code, including an xf without numFmtId (read as 0), is passed
            // to BuiltInNumberFormat with the locale.
            formats.push_back(found != custom.end() ? found->second
                                                    : BuiltInNumberFormat(id, locale));
        }
    }
    // Unlike SharedStrings, the formats read before the error are still returned. The caller stops
    // on failure anyway.
    if (reader.hasError()) {
        failure = XmlFailure("xl/styles.xml", reader);
    }
    return formats;
}

// "C7" -> 2: the column of a cell reference.
std::size_t ColumnOf(QStringView reference) {
    // Letters add up in base 26 with no zero digit: "AB" gives 1*26 + 2 = 28, returned as index
    // 27.
    std::size_t column = 0;
    for (const QChar c : reference) {
        // The first digit, lower-case letter or other character ends the letters. The limit stops
        // growth, so a too-wide reference yields an index of at least kMostColumns, which
        // ReadSheet drops. A reference with no letters gives 0.
        if (c < u'A' || c > u'Z' || column > kMostColumns) {
            break;
        }
        column = column * 26 + static_cast<std::size_t>(c.unicode() - u'A' + 1);
    }
    return column == 0 ? 0 : column - 1;
}

// The pictures of a sheet's drawing by the row (1-based) they are anchored
// in: the first of each row.
struct Picture {
    // The file name of the media part, such as "image3.png".
    std::string name;
    // The picture's raw bytes as read from the archive.
    std::string data;
};

// budget is shared across all sheets and drops by one for each picture taken. Once it reaches
// zero, no sheet gets further pictures.
std::map<int, Picture> Pictures(Archive& archive, const std::string& sheet, int& budget,
                                std::vector<std::string>& notes) {
    std::map<int, Picture> pictures;
    // failure here is local, so a missing relationships or drawing part only skips that drawing;
    // it never stops the workbook.
    std::string failure;
    for (const auto& [id, target] : Relationships(archive, sheet, failure)) {
        const std::string drawing = ResolvedPart(sheet, target);
        // Only relationships whose resolved part lies under a drawings/drawingN path are read;
        // other targets of the sheet are skipped.
        if (drawing.find("drawings/drawing") == std::string::npos) {
            continue;
        }
        const std::map<QString, QString> media = Relationships(archive, drawing, failure);
        const std::optional<QByteArray> bytes = archive.Read(drawing, failure);
        if (!bytes) {
            continue;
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
                    // Each anchor starts with no row, so a blip can never take the row of an
                    // earlier anchor.
                    row = -1;
                } else if (name == u"absoluteAnchor") {
                    absolute = true;
                } else if (name == u"from") {
                    inFrom = true;
                } else if (name == u"row" && inFrom) {
                    // Only the from marker's row is read, so a picture spanning several rows
                    // belongs to its top row. The row is zero-based: 4 gives key 5, the sheet's
                    // row number.
                    row = reader.readElementText().toInt();
                } else if (name == u"blip" && row >= 0 && pictures.count(row + 1) == 0 &&
                           budget > 0) {
                    // The embed id is looked up in the drawing's own relationships and resolved
                    // relative to the drawing, not the sheet.
                    const auto found = media.find(Attribute(reader, "r:embed"));
                    if (found != media.end()) {
                        const std::string part = ResolvedPart(drawing, found->second);
                        std::string unread;
                        if (const auto data = archive.Read(part, unread)) {
                            // The budget is spent only when the media part is actually read; an
                            // unreadable picture is left out silently.
                            --budget;
                            pictures[row + 1] = {
                                part.substr(part.rfind('/') + 1),
                                std::string(data->constData(),
                                            static_cast<std::size_t>(data->size()))};
                        }
                    }
                }
            } else if (token == QXmlStreamReader::EndElement && name == u"from") {
                inFrom = false;
            }
        }
        // One note per drawing holding any page-anchored picture, however many it holds.
        if (absolute) {
            notes.push_back(Tr("Converter",
                               "a picture on the sheet is anchored to the page, not to a cell, so "
                               "it belongs to no question: left out (anchor it to its question's "
                               "cell)"));
        }
    }
    return pictures;
}

// What the workbook shares among its sheets.
struct Shared {
    std::vector<std::string> strings;
    std::vector<std::string> formats;  // by cell style
    // Set from workbookPr and passed to FormatNumber with each formatted number.
    bool date1904 = false;
    const NumberLocale& locale;
};

// A cell's text as the sheet shows it; error is set for a failed formula.
std::string CellText(const QString& type, const QString& value, int style, const Shared& shared,
                     bool& error, std::string& broken, const QString& reference) {
    // For t="s" the value indexes Shared::strings. A non-number, or an index at or past the size
    // (value "12" with 10 texts), sets broken and gives empty text. broken keeps only the row's
    // last such message.
    if (type == u"s") {
        bool number = false;
        const std::size_t index = value.toULongLong(&number);
        if (number && index < shared.strings.size()) {
            return shared.strings[index];
        }
        broken = Fill(Tr("Converter",
                         "cell %1 refers to a text that the workbook lacks (shared "
                         "text %2): save the workbook again"),
                      {Utf8(reference), Utf8(value)});
        return {};
    }
    if (type == u"b") {
        // Only "1", after trimming, reads as true; any other value gives the locale's false word.
        return value.trimmed() == u"1" ? shared.locale.trueWord : shared.locale.falseWord;
    }
    if (type == u"e") {
        // The cell shows its error code as text, and the caller records where it came from.
        error = true;
        return Utf8(value);
    }
    // Text, inline text, date-typed and empty values are passed through unformatted.
    if (type == u"str" || type == u"inlineStr" || type == u"d" || value.isEmpty()) {
        return Utf8(value);
    }
    bool number = false;
    const double amount = value.toDouble(&number);
    // A value that is not a number is shown as it stands rather than dropped.
    if (!number) {
        return Utf8(value);
    }
    // A negative or out-of-range style gives an empty code. So does a style whose format code is
    // empty, and both fall back to GeneralNumber.
    const std::string code = style >= 0 && static_cast<std::size_t>(style) < shared.formats.size()
                                 ? shared.formats[static_cast<std::size_t>(style)]
                                 : std::string();
    return code.empty() ? GeneralNumber(amount, shared.locale)
                        : FormatNumber(amount, code, shared.locale, shared.date1904);
}

// pictures is taken by value. Each picture matched to a row is moved out and erased, so what is
// left at the end is exactly the unplaced ones.
Table ReadSheet(const QByteArray& sheet, const std::string& part, const Shared& shared,
                std::map<int, Picture> pictures, std::string& failure) {
    Table table;
    Rows rows(table);
    QXmlStreamReader reader(sheet);
    // Hidden columns gather across all col elements, and HideColumns gets the whole set each time.
    std::set<std::size_t> hidden;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (reader.name() == u"col") {
            if (Attribute(reader, "hidden") == u"1" || Attribute(reader, "hidden") == u"true") {
                // min and max are 1-based and inclusive and are clamped to 1..kMostColumns: min=3
                // max=5 hides indices 2, 3 and 4. A missing min reads as 0 and becomes 1.
                const int first = std::max(Attribute(reader, "min").toInt(), 1);
                const int last =
                    std::min(Attribute(reader, "max").toInt(), static_cast<int>(kMostColumns));
                for (int c = first; c <= last; ++c) {
                    hidden.insert(static_cast<std::size_t>(c - 1));
                }
                rows.HideColumns(hidden);
            }
            continue;
        }
        if (reader.name() != u"row") {
            continue;
        }
        TableRow row;
        row.line = Attribute(reader, "r").toInt();
        // A row without a usable r attribute takes the next position after the rows so far.
        if (row.line <= 0) {
            row.line = static_cast<int>(table.rows.size()) + 1;
        }
        const bool hiddenRow =
            Attribute(reader, "hidden") == u"1" || Attribute(reader, "hidden") == u"true";
        // This reads the row's children until its end tag; children other than c are skipped
        // whole.
        while (reader.readNextStartElement()) {
            if (reader.name() != u"c") {
                reader.skipCurrentElement();
                continue;
            }
            const QString reference = Attribute(reader, "r");
            const std::size_t column = ColumnOf(reference);
            const QString type = Attribute(reader, "t");
            bool styled = false;
            // A cell without s uses style 0, the first cellXfs entry.
            const int style = Attribute(reader, "s").toInt(&styled);
            QString value;
            while (reader.readNextStartElement()) {
                if (reader.name() == u"v") {
                    value = reader.readElementText();
                } else if (reader.name() == u"is") {
                    // An inline string's value joins the text of every descendant element.
                    value = reader.readElementText(QXmlStreamReader::IncludeChildElements);
                } else {
                    reader.skipCurrentElement();
                }
            }
            // The cap counts UTF-16 units of the value, before it becomes UTF-8.
            value.truncate(static_cast<qsizetype>(kMostTextBytes));
            bool error = false;
            std::string text =
                CellText(type, value, styled ? style : 0, shared, error, row.broken, reference);
            if (column < kMostColumns) {
                // Gaps are filled with empty cells: a row with only C7 gets three cells, with A
                // and B empty. Cells at or past kMostColumns are dropped, errors included.
                row.cells.resize(std::max(row.cells.size(), column + 1));
                row.cells[column] = std::move(text);
                if (error) {
                    row.errors[column] = Utf8(reference);
                }
            }
        }
        // Pictures are keyed by the 1-based row number, the same numbering as row.line.
        if (const auto picture = pictures.find(row.line); picture != pictures.end()) {
            row.pictureName = picture->second.name;
            row.pictureData = std::move(picture->second.data);
            pictures.erase(picture);
        }
        // Hidden rows are still added, with their flag, so Rows decides what to do with them.
        rows.Add(std::move(row), 1, hiddenRow);
    }
    // Pictures in rows with nothing else: a row of their own would hold no
    // question, so they are named.
    if (!pictures.empty()) {
        // This counts pictures whose row number never appeared as a row element of this sheet.
        table.notes.push_back(Tr("Converter", "left out, in rows without a question: %n picture(s)",
                                 nullptr, Count(pictures.size())));
    }
    // The table is finished and returned even after a parse error; the caller drops it once
    // failure is set.
    rows.Finish();
    if (reader.hasError()) {
        failure = XmlFailure(part, reader);
    }
    return table;
}

}  // namespace

// failure is a reference into the result, so every helper writes straight into it. Any failure
// returns at once with the sheets already read.
Workbook ReadXlsxWorkbook(Archive& archive, const NumberLocale& locale) {
    Workbook workbook;
    std::string& failure = workbook.failure;
    // Without a workbook part (as some programs write them): one sheet.
    const std::optional<QByteArray> book = archive.Read("xl/workbook.xml", failure);
    // A read can give no bytes and leave failure empty; that case takes the single default sheet,
    // while a real read failure stops here.
    if (!failure.empty()) {
        return workbook;
    }
    const std::map<QString, QString> targets =
        book ? Relationships(archive, "xl/workbook.xml", failure) : std::map<QString, QString>{};
    struct SheetEntry {
        QString name;
        QString id;
        bool hidden;
    };
    std::vector<SheetEntry> entries;
    Shared shared{{}, {}, false, locale};
    // The reader is built even without a workbook part, but the loop below is guarded by book, so
    // it never reads.
    QXmlStreamReader reader(book.value_or(QByteArray()));
    if (!book) {
        entries.push_back({QStringLiteral("Sheet1"), {}, false});
    }
    while (book && !reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        // Sheets past kMostSheets are ignored.
        if (reader.name() == u"sheet" && static_cast<int>(entries.size()) < kMostSheets) {
            // Both hidden and veryHidden count as hidden; the flag goes into workbook.hidden, in
            // step with workbook.sheets.
            entries.push_back({Attribute(reader, "name"), Attribute(reader, "r:id"),
                               Attribute(reader, "state") == u"hidden" ||
                                   Attribute(reader, "state") == u"veryHidden"});
        } else if (reader.name() == u"workbookPr") {
            const QString date1904 = Attribute(reader, "date1904");
            shared.date1904 = date1904 == u"1" || date1904 == u"true";
        }
    }
    if (reader.hasError()) {
        failure = XmlFailure("xl/workbook.xml", reader);
        return workbook;
    }
    // Shared texts and formats are read once, before any sheet, because every sheet's cells index
    // into them.
    shared.strings = SharedStrings(archive, failure);
    shared.formats = NumberFormats(archive, locale, failure);
    if (!failure.empty()) {
        return workbook;
    }
    // One budget for all sheets, so earlier sheets in workbook order take pictures first.
    int pictureBudget = kMostPictures;
    for (const SheetEntry& entry : entries) {
        const auto target = targets.find(entry.id);
        const std::string part = target != targets.end()
                                     ? ResolvedPart("xl/workbook.xml", target->second)
                                     : "xl/worksheets/sheet1.xml";
        const std::optional<QByteArray> sheet = archive.Read(part, failure);
        if (!failure.empty()) {
            return workbook;
        }
        // A sheet part that is absent without a failure is skipped. Neither sheets nor hidden gets
        // an entry, so the two stay the same length.
        if (!sheet) {
            continue;
        }
        std::vector<std::string> notes;
        std::map<int, Picture> pictures = Pictures(archive, part, pictureBudget, notes);
        Table table = ReadSheet(*sheet, part, shared, std::move(pictures), failure);
        if (!failure.empty()) {
            return workbook;
        }
        table.name = Utf8(entry.name);
        // Notes about drawings come after the sheet's own notes.
        table.notes.insert(table.notes.end(), notes.begin(), notes.end());
        workbook.sheets.push_back(std::move(table));
        workbook.hidden.push_back(entry.hidden);
    }
    return workbook;
}

}  // namespace verakel::sheets
