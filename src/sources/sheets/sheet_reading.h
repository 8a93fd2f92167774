#pragma once

// What the readers of .ods and .xlsx workbooks share: the rows kept within
// caps, hidden rows and columns named.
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
#include "zip_archive.h"

namespace verakel::sheets {

// What a workbook may hold, whatever its size on disk: far more than any
// quiz of 500 questions needs, far less than a machine has. Its parts are
// unpacked within the caps of zip_archive.h.
inline constexpr std::size_t kMostSharedTexts = 500'000;
inline constexpr long long kMostRepeats = 1'000'000'000;  // a repeat count taken as given
inline constexpr std::size_t kMostColumns = 64;
inline constexpr auto kMostRows = static_cast<std::size_t>(kMostSourceQuestions) + 1;
inline constexpr std::size_t kMostTableBytes = 32u << 20;  // all the texts of the rows kept
inline constexpr int kMostSheets = 64;

// Text of a cell, no longer than a reader keeps.
void Append(QString& text, QStringView more);

// Why a picture pasted into a row that links to a file outside the
// workbook is left out.
std::string LinkedPictureNote(const std::string& target);

// Rows as a sheet holds them: kept up to the most a reader keeps, those
// with content past that only counted; hidden rows left out, with a note;
// hidden columns kept, and named in the table (one may hold the answers).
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
Workbook ReadOdsWorkbook(ZipArchive& archive, const NumberLocale& locale);
Workbook ReadXlsxWorkbook(ZipArchive& archive, const NumberLocale& locale);
// An Excel 97-2003 workbook, through libfreexl, which reads files only.
Workbook ReadXlsWorkbook(const std::string& path, const NumberLocale& locale);

}  // namespace verakel::sheets
