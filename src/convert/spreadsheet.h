#pragma once

#include <string>
#include <string_view>

#include "number_format.h"
#include "table_source.h"
#include "translate.h"

namespace verakel {

// Which sheet to read, and how numbers read on the teacher's desktop.
struct SheetOptions {
    std::string sheet;  // its name or number (1 for the first); empty: the first that
                        // holds questions
    NumberLocale locale;
};

// The desktop's way of showing numbers, dates and truth values: its
// language's (LC_NUMERIC, LC_TIME or LANG), as a spreadsheet program there
// shows them.
NumberLocale DesktopNumberLocale();
// Those of a language and country ("de_DE").
NumberLocale NumberLocaleNamed(const std::string& name);

// A sheet of an OpenDocument (.ods) or Office Open XML (.xlsx) spreadsheet
// as a table, its rows numbered as the spreadsheet numbers them, its cells
// as the sheet shows them, hidden rows and columns left out. A file that
// is not such a spreadsheet gives an empty table and why; so does an Excel
// 97-2003 workbook (.xls), with what to do instead.
struct SheetResult {
    Table table;
    std::string error;  // empty when the sheet was read
};

SheetResult ReadSpreadsheet(std::string_view bytes, const SheetOptions& options = {});

// Whether bytes are an Excel 97-2003 workbook (an OLE2 compound file), and
// what a teacher does about one.
bool IsOldExcelWorkbook(std::string_view bytes);
inline constexpr const char* kOldExcelAdvice =
    TrNoop("Converter",
           "it is an Excel 97-2003 workbook (.xls), which the converter does not read: open it in "
           "Excel or LibreOffice and save it as .xlsx or .ods");

}  // namespace verakel
