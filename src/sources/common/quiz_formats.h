#pragma once

#include <array>
#include <string_view>

#include "translate.h"

namespace verakel {

// The quiz formats of other programs, by their file name's extension: one
// table for the converter (what it reads and writes), the checker (a quiz
// in another format beside no data.txt) and the maker's file dialogs.
struct QuizFormat {
    std::string_view extension;  // lower case, with its dot
    const char* name;            // for people, to be translated in the context "QuizFormats"
    bool read;
    bool written;
};

inline constexpr std::array<QuizFormat, 13> kQuizFormats = {{
    {".csv", TrNoop("QuizFormats", "CSV"), true, true},
    {".tsv", TrNoop("QuizFormats", "TSV"), true, true},
    {".ods", TrNoop("QuizFormats", "LibreOffice spreadsheet"), true, false},
    {".xlsx", TrNoop("QuizFormats", "Excel workbook"), true, false},
    {".xls", TrNoop("QuizFormats", "Excel 97-2003 workbook"), true, false},
    {".xml", TrNoop("QuizFormats", "Moodle XML"), true, true},
    {".gift", TrNoop("QuizFormats", "GIFT"), true, true},
    {".aiken", TrNoop("QuizFormats", "Aiken"), true, true},
    {".docx", TrNoop("QuizFormats", "Word document"), true, false},
    {".odt", TrNoop("QuizFormats", "OpenDocument text"), true, false},
    {".pdf", TrNoop("QuizFormats", "PDF"), true, false},
    {".md", TrNoop("QuizFormats", "Markdown"), true, false},
    // told by its content; written as Aiken
    {".txt", TrNoop("QuizFormats", "Aiken, GIFT or CSV as text"), true, true},
}};

// The format a file's name names by its extension (letter case aside);
// nothing for any other name.
const QuizFormat* QuizFormatOf(std::string_view fileName);

}  // namespace verakel
