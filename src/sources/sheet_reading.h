#pragma once

// What the readers of .ods and .xlsx workbooks share: the archive read
// within caps, the rows kept within caps, and how a broken part is named.
#include <zip.h>

#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "number_format.h"
#include "table_source.h"

namespace verakel::sheets {

// What a workbook may unpack to and hold, whatever its size on disk: far
// more than any quiz of 500 questions needs, far less than a machine has.
inline constexpr zip_uint64_t kMostPartBytes = 64u << 20;  // one part (a sheet, the shared texts)
inline constexpr zip_uint64_t kMostUnpacked = 128u << 20;  // all parts read
inline constexpr std::size_t kMostSharedTexts = 500'000;
inline constexpr long long kMostRepeats = 1'000'000'000;  // a repeat count taken as given
inline constexpr std::size_t kMostColumns = 64;
inline constexpr auto kMostRows = static_cast<std::size_t>(kMostSourceQuestions) + 1;
inline constexpr std::size_t kMostTableBytes = 32u << 20;  // all the texts of the rows kept
inline constexpr int kMostSheets = 64;
// Pictures pasted into cells, all sheets: each no larger than a part, and
// all of them within a budget of their own, apart from the sheets' texts.
inline constexpr int kMostPictures = 600;
inline constexpr zip_uint64_t kMostPicturesBytes = 256u << 20;

// Text of a cell, no longer than a reader keeps.
void Append(QString& text, QStringView more);

// Why a sheet cannot be read: its part, the line, what the XML reader says.
std::string XmlFailure(const std::string& part, const QXmlStreamReader& reader);

// A zip archive in memory, through libzip, with its parts read within the
// caps above.
class Archive {
  public:
    explicit Archive(std::string_view bytes);
    ~Archive();
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;

    bool IsOpen() const { return archive_ != nullptr; }
    bool Has(const std::string& name) const;

    // A part's bytes; nothing when it is missing. Sets failure when it is
    // there but larger than the caps or unreadable.
    std::optional<QByteArray> Read(const std::string& name, std::string& failure);

    // A picture pasted into a row, within the pictures' own caps; nothing,
    // with why in the teacher's words, when it is missing, too large, or
    // one too many.
    PictureBytes ReadPicture(const std::string& name, std::string& why);

  private:
    zip_t* archive_ = nullptr;
    zip_uint64_t unpacked_ = 0;
    zip_uint64_t pictureBytes_ = 0;
    int pictures_ = 0;
};

// Why a picture pasted into a row that links to a file outside the
// workbook is left out.
std::string LinkedPictureNote(const std::string& target);

// A part's path from a relationship's target, relative to the part that
// names it ("../media/image1.png" from "xl/drawings/drawing1.xml").
std::string ResolvedPart(const std::string& from, const QString& target);

// Rows as a sheet holds them: kept up to the most a reader keeps, those
// with content past that only counted; the hidden ones and the cells of
// hidden columns left out, with a note.
class Rows {
  public:
    explicit Rows(Table& table) : table_(table) {}

    void HideColumns(std::set<std::size_t> columns) { hiddenColumns_ = std::move(columns); }
    void Add(TableRow row, long long repeats = 1, bool hidden = false);
    // The notes on what was hidden.
    void Finish();

  private:
    Table& table_;
    std::size_t bytes_ = 0;
    std::set<std::size_t> hiddenColumns_;
    std::set<std::size_t> hiddenColumnsUsed_;
    std::vector<int> hiddenRows_;
};

// "C" for column 2.
std::string ColumnName(std::size_t column);

// Every sheet of a workbook, in its order. The texts of cells are what the
// sheet shows (numbers, dates and truth values in locale's way); pictures
// anchored in a row come with it. Failure names the part and line.
struct Workbook {
    std::vector<Table> sheets;
    std::vector<bool> hidden;  // by sheet
    std::string failure;
};
Workbook ReadOdsWorkbook(Archive& archive);
Workbook ReadXlsxWorkbook(Archive& archive, const NumberLocale& locale);
// An Excel 97-2003 workbook, through libfreexl, which reads files only.
Workbook ReadXlsWorkbook(const std::string& path, const NumberLocale& locale);

}  // namespace verakel::sheets
