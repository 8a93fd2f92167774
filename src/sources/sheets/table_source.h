#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "source_quiz.h"

namespace verakel {

// A sheet of a spreadsheet, or a CSV or TSV file, as rows of texts: each
// cell as the sheet shows it.
struct TableRow {
    int line = 0;                    // the row's line in a text file, its row number in a sheet
    std::vector<std::string> cells;  // UTF-8, trailing empty cells dropped
    std::string broken;              // why the row cannot be read as it stands, if so
    // The cells by their place whose formula failed ("#DIV/0!", "Err:502"):
    // their reference in the sheet, as "C5".
    std::map<std::size_t, std::string> errors;
    // The cells by their place that hold a formula with no computed value
    // (as programs that do not calculate write them): their reference.
    std::map<std::size_t, std::string> formulas;
    // The cells by their place that show nothing, where the reader cannot
    // tell an empty cell from a formula's result (an Excel 97-2003
    // workbook): their reference.
    std::map<std::size_t, std::string> unseen;
    std::string pictureName;  // a picture pasted into the row, if any
    PictureBytes pictureData;
    std::string pictureWhy;  // why the picture pasted into it is left out, if so
};

struct Table {
    std::string name;                // a sheet's name; empty for a text file
    std::vector<TableRow> rows;      // empty rows left out; at most kMostSourceQuestions + 1
    int moreRows = 0;                // rows with content past those, counted only
    std::string layout;              // for the report, e.g. "comma-separated, UTF-8"
    std::vector<std::string> notes;  // what the reader noticed, for the report
    // Columns hidden in the sheet that hold something: left out, but for
    // one that holds the right answers.
    std::set<std::size_t> hidden;
};

// The table without these columns: the cells after each move left.
Table WithoutColumns(const Table& table, const std::set<std::size_t>& columns);

// A CSV or TSV file: its text decided as SourceText does, then RFC 4180:
// fields separated by the delimiter that splits the first lines most
// evenly into six or seven fields (comma, semicolon or tab), quotes around
// a field only where needed, "" for a quote inside one, line ends inside
// quotes kept as blanks.
Table ReadDelimited(std::string_view bytes);

// Whether a row names its columns ("Question", "A", ..., "Answer", or the
// same in German, French, Spanish, Italian, Dutch, Polish or Portuguese)
// instead of asking a question.
bool LooksLikeHeader(const std::vector<std::string>& cells);

// The questions of a table. Its columns are taken by the names in its
// header row, which may follow a title or a note: the question, choices A
// to D, the right answer and a picture file beside the source; others (a
// number, a category, points, feedback ...) are left out with a note.
// Without a header: the question, choices A to D, the answer and a
// picture, in that order, after a leading column of running numbers if
// there is one. The right answer is read by the one rule of answers
// (answer_rule.h), keys first where the column holds mostly keys. A row
// whose formula failed in a column that counts is skipped with why.
SourceQuiz QuestionsOfTable(const Table& table);

// How many questions of a table would come over: what decides which sheet
// of a workbook holds the quiz.
int QuestionsIn(const Table& table);

}  // namespace verakel
