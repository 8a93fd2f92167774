#include "spreadsheet.h"

#include <zip.h>

#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>
#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "utf8_text.h"

namespace verakel {

namespace {

// What a workbook may unpack to and hold, whatever its size on disk: far
// more than any quiz of 500 questions needs, far less than a machine has.
constexpr zip_uint64_t kMostPartBytes = 64u << 20;  // one part (a sheet, the shared texts)
constexpr zip_uint64_t kMostUnpacked = 128u << 20;  // all parts read
constexpr std::size_t kMostSharedTexts = 500'000;
constexpr long long kMostRepeats = 1'000'000'000;  // a repeat count taken as given
constexpr std::size_t kMostColumns = 64;
constexpr auto kMostRows = static_cast<std::size_t>(kMostSourceQuestions) + 1;
constexpr std::size_t kMostTableBytes = 32u << 20;  // all the texts of the rows kept

// Text of a cell, no longer than a reader keeps.
void Append(QString& text, QStringView more) {
    constexpr auto kMost = static_cast<qsizetype>(kMostTextBytes);
    if (text.size() < kMost) {
        text += more.left(kMost - text.size());
    }
}

// Why a sheet cannot be read: its part, the line, what the XML reader says.
std::string XmlFailure(const char* part, const QXmlStreamReader& reader) {
    return std::string(part) + ", line " + std::to_string(reader.lineNumber()) +
           ": the spreadsheet is cut off or broken (" + Utf8(reader.errorString()) +
           "), so none of it is taken";
}

// A zip archive in memory, through libzip, with its parts read within the
// caps above.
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
    bool Has(const char* name) const { return zip_name_locate(archive_, name, 0) >= 0; }

    // A part's bytes; nothing when it is missing. Sets failure when it is
    // there but larger than the caps or unreadable.
    std::optional<QByteArray> Read(const char* name, std::string& failure) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat(archive_, name, 0, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0) {
            return std::nullopt;
        }
        if (stat.size > kMostPartBytes || unpacked_ + stat.size > kMostUnpacked) {
            failure = std::string(name) + " unpacks to more than " +
                      std::to_string(kMostPartBytes >> 20) +
                      " MB, far more than any quiz needs, so none of it is taken";
            return std::nullopt;
        }
        zip_file_t* file = zip_fopen(archive_, name, 0);
        if (file == nullptr) {
            failure = std::string(name) + " cannot be unpacked (" + zip_strerror(archive_) + ")";
            return std::nullopt;
        }
        QByteArray bytes(static_cast<qsizetype>(stat.size), '\0');
        const zip_int64_t read = zip_fread(file, bytes.data(), stat.size);
        zip_fclose(file);
        if (read != static_cast<zip_int64_t>(stat.size)) {
            failure = std::string(name) + " cannot be unpacked: the archive is damaged";
            return std::nullopt;
        }
        unpacked_ += stat.size;
        return bytes;
    }

  private:
    zip_t* archive_ = nullptr;
    zip_uint64_t unpacked_ = 0;
};

long long Repeats(const QXmlStreamReader& reader, const char* attribute) {
    const long long count = reader.attributes().value(QLatin1String(attribute)).toLongLong();
    return std::clamp<long long>(count, 1, kMostRepeats);
}

// Rows as a sheet holds them: kept up to the most a reader keeps, those
// with content past that only counted.
class Rows {
  public:
    explicit Rows(Table& table) : table_(table) {}

    void Add(int line, std::vector<std::string> cells, long long repeats = 1,
             std::string broken = {}) {
        while (!cells.empty() && cells.back().empty()) {
            cells.pop_back();
        }
        if (cells.empty() && broken.empty()) {
            return;
        }
        std::size_t size = 0;
        for (const std::string& cell : cells) {
            size += cell.size();
        }
        for (long long i = 0; i < repeats; ++i) {
            if (table_.rows.size() >= kMostRows || bytes_ + size > kMostTableBytes) {
                table_.moreRows = static_cast<int>(
                    std::min<long long>(table_.moreRows + repeats - i, 1'000'000'000));
                return;
            }
            bytes_ += size;
            table_.rows.push_back({line + static_cast<int>(i), cells, broken});
        }
    }

  private:
    Table& table_;
    std::size_t bytes_ = 0;
};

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
                Append(text, firstParagraph ? QString() : QStringLiteral(" "));
                firstParagraph = false;
            } else if (reader.name() == u"s") {
                const auto spaces = std::min<long long>(Repeats(reader, "text:c"),
                                                        static_cast<long long>(kMostTextBytes));
                Append(text, QString(static_cast<qsizetype>(spaces), u' '));
            } else if (reader.name() == u"tab" || reader.name() == u"line-break") {
                Append(text, u" ");
            } else if (reader.name() == u"annotation") {
                reader.skipCurrentElement();
                --depth;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        } else if (token == QXmlStreamReader::Characters) {
            Append(text, reader.text());
        }
    }
    return Utf8(text);
}

SheetResult ReadOds(const QByteArray& content) {
    SheetResult result;
    Rows rows(result.table);
    QXmlStreamReader reader(content);
    long long row = 0;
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
            const long long rowRepeats = Repeats(reader, "table:number-rows-repeated");
            std::vector<std::string> cells;
            while (reader.readNextStartElement()) {
                if (reader.name() == u"table-cell" || reader.name() == u"covered-table-cell") {
                    const long long repeats = Repeats(reader, "table:number-columns-repeated");
                    const std::string text = OdsCellText(reader);
                    for (long long i = 0; i < repeats && cells.size() < kMostColumns; ++i) {
                        cells.push_back(text);
                    }
                } else {
                    reader.skipCurrentElement();
                }
            }
            rows.Add(static_cast<int>(std::min<long long>(row + 1, 1'000'000'000)),
                     std::move(cells), rowRepeats);
            row = std::min(row + rowRepeats, kMostRepeats);
        }
    }
    if (reader.hasError()) {
        return {{}, XmlFailure("content.xml", reader)};
    }
    return result;
}

// "C7" -> 2: the column of a cell reference.
std::size_t ColumnOf(QStringView reference) {
    std::size_t column = 0;
    for (const QChar c : reference) {
        if (c < u'A' || c > u'Z' || column > kMostColumns) {
            break;
        }
        column = column * 26 + static_cast<std::size_t>(c.unicode() - u'A' + 1);
    }
    return column == 0 ? 0 : column - 1;
}

// The workbook's shared texts; failure set when they cannot all be read.
std::vector<std::string> SharedStrings(Archive& archive, std::string& failure) {
    std::vector<std::string> strings;
    const std::optional<QByteArray> bytes = archive.Read("xl/sharedStrings.xml", failure);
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
                failure = "xl/sharedStrings.xml holds more than " +
                          std::to_string(kMostSharedTexts) +
                          " texts, far more than any quiz needs, so none of it is taken";
                return {};
            }
            strings.push_back(Utf8(current));
            inItem = false;
        }
    }
    if (reader.hasError()) {
        failure = XmlFailure("xl/sharedStrings.xml", reader);
        return {};
    }
    return strings;
}

// The path inside the archive of the workbook's first sheet.
std::string FirstSheetPath(Archive& archive, std::string& failure) {
    const std::optional<QByteArray> workbook = archive.Read("xl/workbook.xml", failure);
    const std::optional<QByteArray> relations = archive.Read("xl/_rels/workbook.xml.rels", failure);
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

SheetResult ReadXlsx(const QByteArray& sheet, const char* part,
                     const std::vector<std::string>& strings) {
    SheetResult result;
    Rows rows(result.table);
    QXmlStreamReader reader(sheet);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement || reader.name() != u"row") {
            continue;
        }
        const int line = reader.attributes().value(QLatin1String("r")).toInt();
        std::vector<std::string> cells;
        std::string broken;
        while (reader.readNextStartElement()) {
            if (reader.name() != u"c") {
                reader.skipCurrentElement();
                continue;
            }
            const QString reference = reader.attributes().value(QLatin1String("r")).toString();
            const std::size_t column = ColumnOf(reference);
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
            value.truncate(static_cast<qsizetype>(kMostTextBytes));
            std::string text = Utf8(value);
            if (type == u"s") {
                bool number = false;
                const std::size_t index = value.toULongLong(&number);
                if (number && index < strings.size()) {
                    text = strings[index];
                } else {
                    text.clear();
                    broken = "cell " + Utf8(reference) +
                             " refers to a text that the workbook lacks (shared text " +
                             Utf8(value) + "): save the workbook again";
                }
            } else if (type == u"b") {
                text = value == u"1" ? "TRUE" : "FALSE";
            }
            if (column < kMostColumns) {
                cells.resize(std::max(cells.size(), column + 1));
                cells[column] = std::move(text);
            }
        }
        rows.Add(line > 0 ? line : static_cast<int>(result.table.rows.size()) + 1, std::move(cells),
                 1, std::move(broken));
    }
    if (reader.hasError()) {
        return {{}, XmlFailure(part, reader)};
    }
    return result;
}

}  // namespace

SheetResult ReadSpreadsheet(std::string_view bytes) {
    Archive archive(bytes);
    if (!archive.IsOpen()) {
        return {{}, "it is not a spreadsheet (not a zip archive)"};
    }
    std::string failure;
    if (archive.Has("content.xml")) {
        const std::optional<QByteArray> content = archive.Read("content.xml", failure);
        if (!content) {
            return {{}, failure};
        }
        SheetResult result = ReadOds(*content);
        result.table.layout = "OpenDocument spreadsheet, first sheet";
        return result;
    }
    const std::string sheetPath = FirstSheetPath(archive, failure);
    if (!failure.empty()) {
        return {{}, failure};
    }
    if (archive.Has(sheetPath.c_str())) {
        const std::optional<QByteArray> sheet = archive.Read(sheetPath.c_str(), failure);
        const std::vector<std::string> strings = SharedStrings(archive, failure);
        if (!failure.empty() || !sheet) {
            return {{}, failure};
        }
        SheetResult result = ReadXlsx(*sheet, sheetPath.c_str(), strings);
        result.table.layout = "Excel workbook, first sheet";
        return result;
    }
    return {{}, "it is a zip archive, but neither an .ods nor an .xlsx spreadsheet"};
}

}  // namespace verakel
