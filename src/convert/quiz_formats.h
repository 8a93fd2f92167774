#pragma once

#include <array>
#include <string_view>

namespace verakel {

// The quiz formats of other programs, by their file name's extension: one
// table for the converter (what it reads and writes), the checker (a quiz
// in another format beside no data.txt) and the maker's file dialogs.
struct QuizFormat {
    std::string_view extension;  // lower case, with its dot
    const char* name;            // for people
    bool read;
    bool written;
};

inline constexpr std::array<QuizFormat, 8> kQuizFormats = {{
    {".csv", "CSV", true, true},
    {".tsv", "TSV", true, true},
    {".ods", "LibreOffice spreadsheet", true, false},
    {".xlsx", "Excel workbook", true, false},
    {".xml", "Moodle XML", true, true},
    {".gift", "GIFT", true, true},
    {".aiken", "Aiken", true, true},
    {".txt", "Aiken, GIFT or CSV as text", true, true},  // told by its content; written as Aiken
}};

// The format a file's name names by its extension (letter case aside);
// nothing for any other name.
const QuizFormat* QuizFormatOf(std::string_view fileName);

}  // namespace verakel
