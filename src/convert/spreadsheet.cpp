#include "spreadsheet.h"

#include <zip.h>

#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace verakel {

namespace {

// The most cells a row or rows a sheet may repeat: spreadsheets write a
// repeat count for the empty rest of a sheet.
constexpr long kMostRepeats = 1000;
constexpr std::size_t kMostColumns = 64;

std::string Utf8(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// A zip archive in memory, through libzip.
class Archive {
  public:
    explicit Archive(std::string_view bytes) {
        zip_error_t error;
        zip_error_init(&error);
        zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
        if (source != nullptr) {
            archive_ = zip_open_from_source(source, ZIP_RDONLY, &error);
            if (archive_ == nullptr) {
                zip_source_free(source);
            }
        }
        zip_error_fini(&error);
    }
    ~Archive() {
        if (archive_ != nullptr) {
            zip_discard(archive_);
        }
    }
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;

    bool IsOpen() const { return archive_ != nullptr; }

    // A member's bytes; nothing when it is missing or cannot be read.
    std::optional<QByteArray> Read(const char* name) const {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat(archive_, name, 0, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0) {
            return std::nullopt;
        }
        constexpr zip_uint64_t kMostBytes = 256u << 20;
        if (stat.size > kMostBytes) {
            return std::nullopt;
        }
        zip_file_t* file = zip_fopen(archive_, name, 0);
        if (file == nullptr) {
            return std::nullopt;
        }
        QByteArray bytes(static_cast<qsizetype>(stat.size), '\0');
        const zip_int64_t read = zip_fread(file, bytes.data(), stat.size);
        zip_fclose(file);
        if (read != static_cast<zip_int64_t>(stat.size)) {
            return std::nullopt;
        }
        return bytes;
    }

  private:
    zip_t* archive_ = nullptr;
};

long Repeats(const QXmlStreamReader& reader, const char* attribute) {
    const long count = reader.attributes().value(QLatin1String(attribute)).toLong();
    return std::clamp<long>(count, 1, kMostRepeats);
}

void AddRow(Table& table, int line, std::vector<std::string> cells) {
    while (!cells.empty() && cells.back().empty()) {
        cells.pop_back();
    }
    if (!cells.empty()) {
        table.rows.push_back({line, std::move(cells)});
    }
}

// The text of an OpenDocument cell: its paragraphs, with their spaces.
std::string OdsCellText(QXmlStreamReader& reader) {
    QString text;
    int depth = 1;
    bool firstParagraph = true;
    while (depth > 0 && !reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            if (reader.name() == u"p") {
                text += firstParagraph ? QString() : QStringLiteral(" ");
                firstParagraph = false;
            } else if (reader.name() == u"s") {
                text += QString(static_cast<qsizetype>(Repeats(reader, "text:c")), u' ');
            } else if (reader.name() == u"tab" || reader.name() == u"line-break") {
                text += u' ';
            } else if (reader.name() == u"annotation") {
                reader.skipCurrentElement();
                --depth;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        } else if (token == QXmlStreamReader::Characters) {
            text += reader.text();
        }
    }
    return Utf8(text);
}

Table ReadOds(const QByteArray& content) {
    Table table;
    QXmlStreamReader reader(content);
    int row = 0;
    bool inTable = false;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::EndElement && reader.name() == u"table" && inTable) {
            break;  // the first sheet only
        }
        if (token != QXmlStreamReader::StartElement) {
            continue;
        }
        if (reader.name() == u"table") {
            inTable = true;
        } else if (inTable && reader.name() == u"table-row") {
            const long rowRepeats = Repeats(reader, "table:number-rows-repeated");
            std::vector<std::string> cells;
            while (reader.readNextStartElement()) {
                if (reader.name() == u"table-cell" || reader.name() == u"covered-table-cell") {
                    const long repeats = Repeats(reader, "table:number-columns-repeated");
                    const std::string text = OdsCellText(reader);
                    for (long i = 0; i < repeats && cells.size() < kMostColumns; ++i) {
                        cells.push_back(text);
                    }
                } else {
                    reader.skipCurrentElement();
                }
            }
            for (long i = 0; i < rowRepeats; ++i) {
                AddRow(table, ++row, cells);
            }
        }
    }
    return table;
}

// "C7" -> 2: the column of a cell reference.
std::size_t ColumnOf(QStringView reference) {
    std::size_t column = 0;
    for (const QChar c : reference) {
        if (c < u'A' || c > u'Z') {
            break;
        }
        column = column * 26 + static_cast<std::size_t>(c.unicode() - u'A' + 1);
    }
    return column == 0 ? 0 : column - 1;
}

std::vector<std::string> SharedStrings(const std::optional<QByteArray>& bytes) {
    std::vector<std::string> strings;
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
            current += reader.readElementText();
        } else if (token == QXmlStreamReader::EndElement && reader.name() == u"si") {
            strings.push_back(Utf8(current));
            inItem = false;
        }
    }
    return strings;
}

// The path inside the archive of the workbook's first sheet.
std::string FirstSheetPath(const Archive& archive) {
    const std::optional<QByteArray> workbook = archive.Read("xl/workbook.xml");
    const std::optional<QByteArray> relations = archive.Read("xl/_rels/workbook.xml.rels");
    if (!workbook || !relations) {
        return "xl/worksheets/sheet1.xml";
    }
    QString id;
    QXmlStreamReader reader(*workbook);
    while (!reader.atEnd() && id.isEmpty()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == u"sheet") {
            for (const QXmlStreamAttribute& attribute : reader.attributes()) {
                if (attribute.name() == u"id") {
                    id = attribute.value().toString();
                }
            }
        }
    }
    QXmlStreamReader links(*relations);
    while (!links.atEnd()) {
        if (links.readNext() == QXmlStreamReader::StartElement &&
            links.attributes().value(QLatin1String("Id")) == id) {
            QString target = links.attributes().value(QLatin1String("Target")).toString();
            return Utf8(target.startsWith(u'/') ? target.mid(1) : u"xl/"_qs + target);
        }
    }
    return "xl/worksheets/sheet1.xml";
}

Table ReadXlsx(const QByteArray& sheet, const std::vector<std::string>& strings) {
    Table table;
    QXmlStreamReader reader(sheet);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement || reader.name() != u"row") {
            continue;
        }
        const int line = reader.attributes().value(QLatin1String("r")).toInt();
        std::vector<std::string> cells;
        while (reader.readNextStartElement()) {
            if (reader.name() != u"c") {
                reader.skipCurrentElement();
                continue;
            }
            const std::size_t column = ColumnOf(reader.attributes().value(QLatin1String("r")));
            const QString type = reader.attributes().value(QLatin1String("t")).toString();
            QString value;
            while (reader.readNextStartElement()) {
                if (reader.name() == u"v") {
                    value = reader.readElementText();
                } else if (reader.name() == u"is") {
                    value = reader.readElementText(QXmlStreamReader::IncludeChildElements);
                } else {
                    reader.skipCurrentElement();
                }
            }
            std::string text = Utf8(value);
            if (type == u"s") {
                const std::size_t index = value.toULongLong();
                text = index < strings.size() ? strings[index] : std::string();
            } else if (type == u"b") {
                text = value == u"1" ? "TRUE" : "FALSE";
            }
            if (column < kMostColumns) {
                cells.resize(std::max(cells.size(), column + 1));
                cells[column] = std::move(text);
            }
        }
        AddRow(table, line > 0 ? line : static_cast<int>(table.rows.size()) + 1, std::move(cells));
    }
    return table;
}

}  // namespace

SheetResult ReadSpreadsheet(std::string_view bytes) {
    const Archive archive(bytes);
    if (!archive.IsOpen()) {
        return {{}, "it is not a spreadsheet (not a zip archive)"};
    }
    if (const std::optional<QByteArray> content = archive.Read("content.xml")) {
        SheetResult result{ReadOds(*content), {}};
        result.table.layout = "OpenDocument spreadsheet, first sheet";
        return result;
    }
    const std::string sheetPath = FirstSheetPath(archive);
    if (const std::optional<QByteArray> sheet = archive.Read(sheetPath.c_str())) {
        SheetResult result{ReadXlsx(*sheet, SharedStrings(archive.Read("xl/sharedStrings.xml"))),
                           {}};
        result.table.layout = "Excel workbook, first sheet";
        return result;
    }
    return {{}, "it is a zip archive, but neither an .ods nor an .xlsx spreadsheet"};
}

}  // namespace verakel
