#pragma once

#include <array>
#include <string_view>

#include "file_kind.h"
#include "translate.h"

namespace verakel {

// The quiz formats of other programs, by their file name's extension: one
// table for the converter (what it reads and writes, and as what kind of
// file a name says it is), the checker (a quiz in another format beside no
// data.txt), the maker's file dialogs, drops and start page, and the
// media types the maker's AppStream data names (a test holds it to them).
struct QuizFormat {
    std::string_view extension;  // lower case, with its dot
    const char* name;            // for people, to be translated in the context "QuizFormats"
    bool read;
    bool written;
    FileKind kind;               // what a file of that name is taken for
    std::string_view mediaType;  // its own media type; empty for plain text and XML
};

inline constexpr std::array<QuizFormat, 14> kQuizFormats = {{
    {".csv", TrNoop("QuizFormats", "CSV"), true, true, FileKind::Text, "text/csv"},
    {".tsv", TrNoop("QuizFormats", "TSV"), true, true, FileKind::Text, "text/tab-separated-values"},
    {".ods", TrNoop("QuizFormats", "LibreOffice spreadsheet"), true, false, FileKind::Ods,
     "application/vnd.oasis.opendocument.spreadsheet"},
    {".xlsx", TrNoop("QuizFormats", "Excel workbook"), true, false, FileKind::Xlsx,
     "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"},
    {".xls", TrNoop("QuizFormats", "Excel 97-2003 workbook"), true, false, FileKind::Xls,
     "application/vnd.ms-excel"},
    {".xml", TrNoop("QuizFormats", "Moodle XML"), true, true, FileKind::MoodleXml, ""},
    {".gift", TrNoop("QuizFormats", "GIFT"), true, true, FileKind::Text, ""},
    {".aiken", TrNoop("QuizFormats", "Aiken"), true, true, FileKind::Text, ""},
    {".docx", TrNoop("QuizFormats", "Word document"), true, false, FileKind::Docx,
     "application/vnd.openxmlformats-officedocument.wordprocessingml.document"},
    {".odt", TrNoop("QuizFormats", "OpenDocument text"), true, false, FileKind::Odt,
     "application/vnd.oasis.opendocument.text"},
    {".pdf", TrNoop("QuizFormats", "PDF"), true, false, FileKind::Pdf, "application/pdf"},
    {".md", TrNoop("QuizFormats", "Markdown"), true, false, FileKind::Text, "text/markdown"},
    {".markdown", TrNoop("QuizFormats", "Markdown"), true, false, FileKind::Text, "text/markdown"},
    // told by its content; written as Aiken
    {".txt", TrNoop("QuizFormats", "Aiken, GIFT or CSV as text"), true, true, FileKind::Text, ""},
}};

// Whether a file's name says it is a written test in Markdown.
bool IsMarkdownName(std::string_view fileName);

// The format a file's name names by its extension (letter case aside);
// nothing for any other name.
const QuizFormat* QuizFormatOf(std::string_view fileName);

}  // namespace verakel
