// Excel 97-2003 workbooks (.xls), through libfreexl: it gives each cell's
// type and value, and the sheets' names; not the cells' number formats,
// the formulas' values, hidden rows or pictures, and the report says so.
#include <freexl.h>

#include <charconv>
#include <cmath>
#include <filesystem>

#include "sheet_reading.h"
#include "translate.h"

namespace verakel::sheets {

namespace {

// An open workbook, closed at the end of its scope.
class FreeXl {
  public:
    // Keeps freexl_open's status; Open needs that status to be FREEXL_OK and a non-null handle.
    explicit FreeXl(const std::string& path) { opened_ = freexl_open(path.c_str(), &handle_); }
    // Closes whenever a handle was set, even if the open status was not FREEXL_OK.
    ~FreeXl() {
        if (handle_ != nullptr) {
            freexl_close(handle_);
        }
    }
    // Copies are forbidden so the handle is closed exactly once.
    FreeXl(const FreeXl&) = delete;
    FreeXl& operator=(const FreeXl&) = delete;

    bool Open() const { return opened_ == FREEXL_OK && handle_ != nullptr; }
    const void* Handle() const { return handle_; }
    // A failed query reads as 0; a failed sheet count then reads no sheets at all.
    unsigned int Info(unsigned short what) const {
        unsigned int value = 0;
        return freexl_get_info(handle_, what, &value) == FREEXL_OK ? value : 0;
    }

  private:
    const void* handle_ = nullptr;
    int opened_ = FREEXL_UNKNOWN;
};

// Parses the digits in [at, at + length); if parsing fails, value stays 0. For "10:30:00", at 3
// and length 2 give 30.
int Number(std::string_view text, std::size_t at, std::size_t length) {
    int value = 0;
    std::from_chars(text.data() + at, text.data() + at + length, value);
    return value;
}

// "YYYY-MM-DD", "YYYY-MM-DD HH:MM:SS" or "HH:MM:SS" as a serial day
// number of the 1900 date system.
double SerialOf(std::string_view text) {
    double serial = 0;
    std::string_view time = text;
    // January and February count toward the year before, so the counted year starts in March and
    // its leap day falls last.
    if (text.size() >= 10 && text[4] == '-') {
        // Days from 1970-01-01 (Howard Hinnant's algorithm), then from 1899-12-30.
        const int year = Number(text, 0, 4) - (Number(text, 5, 2) <= 2 ? 1 : 0);
        const int month = Number(text, 5, 2);
        const int day = Number(text, 8, 2);
        const int era = (year >= 0 ? year : year - 399) / 400;
        const int yoe = year - era * 400;
        // March is month 0 of the counted year: March 1 gives (153 * 0 + 2) / 5 + 1 - 1 = 0.
        const int doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
        const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
        // Subtracting 719468 makes the count's own day zero 0; adding 25569 moves that origin onto
        // the 1900 system's numbering.
        serial = era * 146097 + doe - 719468 + 25569;
        // The time starts after the separator at index 10.
        time = text.size() > 11 ? text.substr(11) : std::string_view();
    }
    // The time adds a fraction of a day: "12:00:00" gives 43200 / 86400 = 0.5. A time alone stays
    // below 1.
    if (time.size() >= 8 && time[2] == ':') {
        serial +=
            (Number(time, 0, 2) * 3600 + Number(time, 3, 2) * 60 + Number(time, 6, 2)) / 86400.0;
    }
    return serial;
}

// A cell's text as nearly as the sheet shows it: numbers as General,
// dates in the desktop's short date, times as hours and minutes.
std::string CellText(const FreeXL_CellValue& cell, const NumberLocale& locale) {
    // Dates and times go through SerialOf so FormatNumber can apply the desktop's patterns; null
    // and unknown types give an empty cell.
    switch (cell.type) {
        case FREEXL_CELL_INT:
            return std::to_string(cell.value.int_value);
        case FREEXL_CELL_DOUBLE:
            return GeneralNumber(cell.value.double_value, locale);
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_SST_TEXT:
            return cell.value.text_value != nullptr ? cell.value.text_value : "";
        case FREEXL_CELL_DATE:
            return FormatNumber(SerialOf(cell.value.text_value), locale.shortDate, locale);
        case FREEXL_CELL_DATETIME:
            return FormatNumber(SerialOf(cell.value.text_value), locale.shortDate + " h:mm",
                                locale);
        case FREEXL_CELL_TIME:
            return FormatNumber(SerialOf(cell.value.text_value), "h:mm", locale);
        default:
            return {};
    }
}

// The active sheet's rows within the caps.
Table ReadActiveSheet(const FreeXl& book, const NumberLocale& locale) {
    Table table;
    Rows rows(table);
    unsigned int rowCount = 0;
    unsigned short columnCount = 0;
    // If the dimensions cannot be read, the table is returned empty, without Finish.
    if (freexl_worksheet_dimensions(book.Handle(), &rowCount, &columnCount) != FREEXL_OK) {
        return table;
    }
    const auto columns = std::min<std::size_t>(columnCount, kMostColumns);
    // Rows stop at kMostRows kept rows, columns at kMostColumns.
    for (unsigned int r = 0; r < rowCount && table.rows.size() < kMostRows; ++r) {
        TableRow row;
        row.line = static_cast<int>(r) + 1;
        for (std::size_t c = 0; c < columns; ++c) {
            FreeXL_CellValue cell;
            // A cell that cannot be read is skipped; a later cell's resize fills the gap with an
            // empty string.
            if (freexl_get_cell_value(book.Handle(), r, static_cast<unsigned short>(c), &cell) !=
                FREEXL_OK) {
                continue;
            }
            std::string text = CellText(cell, locale);
            text.resize(std::min(text.size(), kMostTextBytes));
            // c only grows, so this only lengthens the row, padding earlier gaps with empty cells.
            row.cells.resize(c + 1);
            if (cell.type == FREEXL_CELL_NULL) {
                // Empty, or a formula whose result libfreexl does not give.
                row.unseen[c] = ColumnName(c) + std::to_string(row.line);
            }
            row.cells[c] = std::move(text);
        }
        rows.Add(std::move(row));
    }
    // Finish runs once, after every row has been added.
    rows.Finish();
    return table;
}

}  // namespace

Workbook ReadXlsWorkbook(const std::string& path, const NumberLocale& locale) {
    Workbook workbook;
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    // A size that cannot be read fails with the same message as a file that is too large. Shifting
    // by 20 gives whole mebibytes, rounded down.
    if (error || size > kMostPartBytes) {
        workbook.failure = Fill(Tr("Converter",
                                   "it is larger than %1 MB, more than any quiz needs, so none "
                                   "of it is taken"),
                                {std::to_string(kMostPartBytes >> 20)});
        return workbook;
    }
    const FreeXl book(path);
    if (!book.Open()) {
        workbook.failure = Tr("Converter",
                              "it is an Excel 97-2003 workbook that cannot be read (damaged, or "
                              "protected with a password): open it in Excel or LibreOffice and "
                              "save it as .xlsx or .ods");
        return workbook;
    }
    // The sheet count is capped at kMostSheets; it is 0 when the query fails.
    const unsigned int sheets =
        std::min<unsigned int>(book.Info(FREEXL_BIFF_SHEET_COUNT), kMostSheets);
    for (unsigned short i = 0; i < sheets; ++i) {
        const char* name = nullptr;
        if (freexl_get_worksheet_name(book.Handle(), i, &name) != FREEXL_OK ||
            freexl_select_active_worksheet(book.Handle(), i) != FREEXL_OK) {
            continue;
        }
        // ReadActiveSheet reads whichever sheet was selected last, so the selection must come
        // first.
        Table table = ReadActiveSheet(book, locale);
        table.name = name != nullptr ? name : "";
        workbook.sheets.push_back(std::move(table));
        // hidden runs parallel to sheets, one entry per kept sheet, each false.
        workbook.hidden.push_back(false);
    }
    // Every kept sheet gets the same note about what this reader cannot see.
    for (Table& table : workbook.sheets) {
        table.notes.push_back(
            Tr("Converter",
               "an Excel 97-2003 workbook is read without what this reader cannot see in it: "
               "number formats (50 % reads as 0.5, dates as this desktop's short date), truth "
               "values, the results of formulas, hidden rows and pictures; check those "
               "questions, or save the workbook as .xlsx and convert that"));
    }
    return workbook;
}

}  // namespace verakel::sheets
