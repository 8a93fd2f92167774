#pragma once

#include <string>
#include <string_view>

#include "table_source.h"

namespace verakel {

// The first sheet of an OpenDocument (.ods) or Office Open XML (.xlsx)
// spreadsheet as a table, its rows numbered as the spreadsheet numbers
// them. A file that is not such a spreadsheet gives an empty table and why.
struct SheetResult {
    Table table;
    std::string error;  // empty when the sheet was read
};

SheetResult ReadSpreadsheet(std::string_view bytes);

}  // namespace verakel
