#pragma once

#include <string>
#include <string_view>

#include "number_format.h"
#include "table_source.h"
#include "translate.h"

namespace verakel {

// Which sheet to read, and how numbers read on the teacher's desktop.
struct SheetOptions {
    std::string sheet;  // its name or number (1 for the first); empty: the one that
                        // holds the most questions
    NumberLocale locale;
};

// The desktop's way of showing numbers, dates and truth values: those of
// its locale for numbers (LC_ALL, LC_NUMERIC or LANG), as a spreadsheet
// program there shows them.
NumberLocale DesktopNumberLocale();
// Those of a language and country ("de_DE").
NumberLocale NumberLocaleNamed(const std::string& name);

// A sheet of an OpenDocument (.ods) or Office Open XML (.xlsx) spreadsheet
// as a table, its rows numbered as the spreadsheet numbers them, its cells
// as the sheet shows them, hidden rows and columns left out. A file that
// is not such a spreadsheet gives an empty table and why.
struct SheetResult {
    Table table;
    std::string error;  // empty when the sheet was read
};

SheetResult ReadSpreadsheet(std::string_view bytes, const SheetOptions& options = {});

// The same for an Excel 97-2003 workbook (.xls), read from its file: its
// cells' texts, numbers and dates, as far as the format tells them without
// their number formats (a note says so).
SheetResult ReadOldExcelSpreadsheet(const std::string& path, const SheetOptions& options = {});

}  // namespace verakel
