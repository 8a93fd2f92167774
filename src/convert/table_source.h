#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "source_quiz.h"

namespace verakel {

// A spreadsheet's first sheet, or a CSV or TSV file, as rows of texts.
struct TableRow {
    int line = 0;                    // the row's line in a text file, its row number in a sheet
    std::vector<std::string> cells;  // UTF-8, trailing empty cells dropped
    std::string broken;              // why the row cannot be read as it stands, if so
};

struct Table {
    std::vector<TableRow> rows;      // empty rows left out; at most kMostSourceQuestions + 1
    int moreRows = 0;                // rows with content past those, counted only
    std::string layout;              // for the report, e.g. "comma-separated, UTF-8"
    std::vector<std::string> notes;  // what the reader noticed, for the report
};

// A CSV or TSV file: its text decided as SourceText does, then RFC 4180:
// fields separated by the delimiter that splits the first lines most
// evenly into six or seven fields (comma, semicolon or tab), quotes around
// a field only where needed, "" for a quote inside one, line ends inside
// quotes kept as blanks.
Table ReadDelimited(std::string_view bytes);

// Whether a row names its columns ("Question", "A", ..., "Answer") instead
// of asking a question.
bool LooksLikeHeader(const std::vector<std::string>& cells);

// The questions of a table: columns question, choices A to D, the right
// answer and, optionally, a picture file beside the source. A header row
// is recognised and skipped; the answer column holds the right choice's
// text, its letter (A-D) or its number (1-4), decided for the whole column
// and said in the notes.
SourceQuiz QuestionsOfTable(const Table& table);

}  // namespace verakel
