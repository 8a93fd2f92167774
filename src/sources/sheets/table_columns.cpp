// The columns of a table of questions: found by its header (table_header.h)
// or by their order; an answer column no header names, by what it holds.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <set>

#include "answer_rule.h"
#include "report_words.h"
#include "table_header.h"
#include "table_source.h"
#include "teacher_words.h"
#include "translate.h"

namespace verakel {

namespace {

using namespace table_header;  // NOLINT: the header's parts read as this file's own

// A cell's text shows a formula that failed.
bool ShowsAnError(std::string_view text) {
    // Each error text is matched against the whole trimmed cell, not against a part of it.
    static constexpr std::array<std::string_view, 12> kErrors = {
        "#DIV/0!", "#N/A",    "#NAME?", "#NULL!", "#NUM!",  "#REF!",
        "#VALUE!", "#SPILL!", "#CALC!", "#NV",    "#WERT!", "#BEZUG!"};
    const std::string cell = Trimmed(text);
    if (std::find(kErrors.begin(), kErrors.end(), std::string_view(cell)) != kErrors.end()) {
        return true;
    }
    // The "Err:" form must have exactly three digits after it, seven characters in all, as in
    // "Err:502".
    return cell.size() == 7 && cell.rfind("Err:", 0) == 0 &&
           std::all_of(cell.begin() + 4, cell.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Gives the same letters as ColumnName: 0 is "A", 25 is "Z" and 26 is "AA".
std::string ColumnLetters(std::size_t column) {
    std::string letters;
    for (std::size_t n = column + 1; n > 0; n = (n - 1) / 26) {
        letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
    }
    return letters;
}

std::string Cell(const TableRow& row, std::size_t column) {
    // A column past the row's last stored cell reads as empty.
    return column < row.cells.size() ? row.cells[column] : std::string();
}

std::vector<std::string> ChoicesOf(const TableRow& row, const Columns& columns) {
    std::vector<std::string> choices;
    for (const std::size_t c : columns.choices) {
        choices.push_back(Trimmed(Cell(row, c)));
    }
    return choices;
}

// Whether every cell of a column names one of its row's choices (by a key
// or by its text), and most rows have one: an answer column, whatever its
// header says.
bool HoldsAnswers(const std::vector<const TableRow*>& rows, const Columns& columns,
                  std::size_t column) {
    // Broken rows and rows with no question text are not counted as asked. A single non-empty cell
    // that reads as nothing, or as a sentence, rules the whole column out.
    std::size_t answered = 0;
    std::size_t asked = 0;
    for (const TableRow* row : rows) {
        if (!row->broken.empty() || Trimmed(Cell(*row, columns.question)).empty()) {
            continue;
        }
        ++asked;
        const std::string answer = Trimmed(Cell(*row, column));
        if (answer.empty()) {
            continue;
        }
        const AnswerReading reading = ReadAnswer(answer, ChoicesOf(*row, columns));
        if (reading.how == AnswerReading::How::None ||
            reading.how == AnswerReading::How::Sentence) {
            return false;
        }
        ++answered;
    }
    // At least half of the asked rows must be answered: with 10 asked, 5 answered passes and 4
    // does not.
    return answered > 0 && 2 * answered >= asked;
}

// The answer column of a header that names none: the first column after
// the choices, or the one just before them, that holds answers.
std::optional<std::size_t> AnswerColumnByContent(const std::vector<const TableRow*>& rows,
                                                 const Columns& columns) {
    // The choices must not be empty here, because first and last are dereferenced.
    const auto [first, last] = std::minmax_element(columns.choices.begin(), columns.choices.end());
    std::vector<std::size_t> candidates;
    // Only the unnamed columns and the columns the header left out are candidates. They are
    // sorted, so the columns after the last choice are tried nearest first, and the column just
    // before the first choice is tried last.
    std::vector<std::size_t> free = columns.unnamed;
    free.insert(free.end(), columns.others.begin(), columns.others.end());
    std::sort(free.begin(), free.end());
    for (const std::size_t c : free) {
        if (c > *last) {
            candidates.push_back(c);
        }
    }
    if (*first > 0 && std::count(free.begin(), free.end(), *first - 1) > 0 &&
        *first - 1 != columns.question) {
        candidates.push_back(*first - 1);
    }
    for (const std::size_t c : candidates) {
        if (HoldsAnswers(rows, columns, c)) {
            return c;
        }
    }
    return std::nullopt;
}

// What the answer column holds, for the whole column: the choices' texts,
// or keys that most rows write the same way; with a note saying which.
std::optional<AnswerKeyKind> KeysOfAnswerColumn(const std::vector<const TableRow*>& rows,
                                                const Columns& columns,
                                                std::vector<std::string>& notes) {
    if (!columns.answer) {
        notes.push_back(Tr("Converter", "no column names the right answer"));
        return std::nullopt;
    }
    std::size_t texts = 0;
    std::size_t letters = 0;
    std::size_t numbers = 0;
    // Each row counts once: first as a choice's text, else as a letter key, else as a number key.
    // A row that fits none of these counts nowhere.
    for (const TableRow* row : rows) {
        const std::vector<std::string> choices = ChoicesOf(*row, columns);
        const std::string answer = Trimmed(Cell(*row, *columns.answer));
        if (std::find(choices.begin(), choices.end(), answer) != choices.end()) {
            ++texts;
        } else if (AnswerKey(answer, AnswerKeyKind::Letter)) {
            ++letters;
        } else if (AnswerKey(answer, AnswerKeyKind::Number)) {
            ++numbers;
        }
    }
    // Letters need to beat texts and at least tie numbers: texts 3, letters 5, numbers 5 gives
    // Letter. Numbers need only beat texts. In every other case nullopt stands for the choices'
    // texts.
    if (letters > texts && letters >= numbers) {
        notes.push_back(Tr("Converter", "the answer column holds letters A to D"));
        return AnswerKeyKind::Letter;
    }
    if (numbers > texts) {
        notes.push_back(Tr("Converter", "the answer column holds numbers 1 to 4"));
        return AnswerKeyKind::Number;
    }
    notes.push_back(Tr("Converter", "the answer column holds the right choice's text"));
    return std::nullopt;
}

// The notes on a header found at rows[first], and the rows before it.
void NoteHeader(const std::vector<const TableRow*>& rows, const Header& header,
                std::vector<std::string>& notes) {
    // header.first is an index into rows, so the rows before it are rows[0] to rows[first - 1],
    // named by their sheet lines.
    const std::size_t i = header.first;
    if (i == 1) {
        notes.push_back(Fill(Tr("Converter", "row %1 comes before the column names: left out"),
                             {std::to_string(rows[0]->line)}));
    } else if (i > 1) {
        notes.push_back(
            Fill(Tr("Converter", "rows %1 to %2 come before the column names: left out"),
                 {std::to_string(rows[0]->line), std::to_string(rows[i - 1]->line)}));
    }
    // Any header of more than one row is worded as two rows, and the line of rows[i + 1] is read
    // for it.
    notes.push_back(header.rows == 1
                        ? Fill(Tr("Converter", "row %1 names the columns: skipped"),
                               {std::to_string(rows[i]->line)})
                        : Fill(Tr("Converter", "rows %1 and %2 name the columns: skipped"),
                               {std::to_string(rows[i]->line), std::to_string(rows[i + 1]->line)}));
}

// The columns a named header leaves out, named in one note.
void NoteOthers(const Columns& columns, std::vector<std::string>& notes) {
    std::vector<std::string> names;
    for (const std::size_t c : columns.others) {
        // An answer column found among the left-out columns is not named in this note.
        if (c != columns.answer) {
            names.push_back("\"" + Trimmed(columns.names[c]) + "\"");
        }
    }
    if (!names.empty()) {
        std::string list;
        for (const std::string& name : names) {
            list += (list.empty() ? "" : ", ") + name;
        }
        notes.push_back(Fill(Tr("Converter", "not part of a question, left out: column(s) %1",
                                nullptr, Count(names.size())),
                             {list}));
    }
}

// The columns of a table and the rows of its questions, after its header.
// Whether a row's answer names one of its choices, as the one rule of
// answers reads it.
bool AnswerReads(const TableRow& row, const Columns& columns) {
    // Only an answer that does not read at all fails here. HoldsAnswers also rejects one that
    // reads as a sentence.
    if (!columns.answer || Trimmed(Cell(row, *columns.answer)).empty()) {
        return false;
    }
    std::vector<std::string> choices;
    for (const std::size_t c : columns.choices) {
        choices.push_back(Trimmed(Cell(row, c)));
    }
    return ReadAnswer(Trimmed(Cell(row, *columns.answer)), choices).how != AnswerReading::How::None;
}

// Whether the first row names the columns, in a language the tools do not
// know ("Fråga ... Rätt svar", "質問 ... 正解"): by its shape, unlike the
// rows under it, whose answers name one of their choices while its own
// names none.
bool HeaderByShape(const std::vector<const TableRow*>& rows, const Columns& columns) {
    // It needs at least three rows, and the first row's answer cell must be non-empty yet name
    // none of its choices.
    constexpr std::size_t kFewestUnder = 2;
    if (rows.size() < kFewestUnder + 1 || AnswerReads(*rows.front(), columns) || !columns.answer ||
        Trimmed(Cell(*rows.front(), *columns.answer)).empty()) {
        return false;
    }
    const auto reading = static_cast<std::size_t>(
        std::count_if(rows.begin() + 1, rows.end(),
                      [&](const TableRow* row) { return AnswerReads(*row, columns); }));
    // At least two thirds of the rows below, and at least two of them, must read: with 6 rows
    // below, 4 that read gives 12 >= 12, which passes.
    return reading >= kFewestUnder && reading * 3 >= (rows.size() - 1) * 2;
}

// Drops any header rows from rows, so the caller reads only question rows. The rows themselves are
// untouched; only the pointers go.
Columns TakeColumns(std::vector<const TableRow*>& rows, std::vector<std::string>& notes) {
    if (std::optional<Header> header = FindHeader(rows)) {
        NoteHeader(rows, *header, notes);
        // This single erase removes both the rows before the header and the header itself.
        rows.erase(rows.begin(),
                   rows.begin() + static_cast<std::ptrdiff_t>(header->first + header->rows));
        Columns& columns = header->columns;
        if (!columns.answer) {
            // The content search runs on the rows below the header, so the header's own texts
            // cannot sway it.
            columns.answer = AnswerColumnByContent(rows, columns);
            if (columns.answer) {
                const std::string name = Trimmed(columns.names[*columns.answer]);
                notes.push_back(
                    Fill(name.empty()
                             ? Tr("Converter",
                                  "column %1 is taken as the right answer: no header names it, and "
                                  "each of its cells names one of its row's choices")
                             : Tr("Converter",
                                  "column %1 (\"%2\") is taken as the right answer: each of its "
                                  "cells names one of its row's choices"),
                         {ColumnLetters(*columns.answer), name}));
            }
        }
        NoteOthers(columns, notes);
        return std::move(header->columns);
    }
    Columns columns;
    // A column of running numbers moves every part one column to the right: the question to B, the
    // choices to C through F, the answer to G and the picture to H.
    if (LeadingNumbers(rows)) {
        notes.push_back(Tr("Converter", "column A holds running numbers: left out"));
        columns.question = 1;
        columns.choices = {2, 3, 4, 5};
        columns.answer = 6;
        columns.picture = 7;
    }
    // This check uses the columns as they now stand, shifted or not. With no answer column it
    // finds no header.
    if (HeaderByShape(rows, columns)) {
        notes.push_back(Fill(
            Tr("Converter",
               "row %1 is taken as the row that names the columns: unlike the "
               "rows under it, its answer (\"%2\") names none of its choices"),
            {std::to_string(rows.front()->line), Trimmed(Cell(*rows.front(), *columns.answer))}));
        rows.erase(rows.begin());
    }
    return columns;
}

// The columns a question's parts stand in.
std::vector<std::size_t> CountedColumns(const Columns& columns) {
    // These are the only columns that decide whether a row is empty, and where a formula fault is
    // looked for.
    std::vector<std::size_t> counted = {columns.question};
    counted.insert(counted.end(), columns.choices.begin(), columns.choices.end());
    if (columns.answer) {
        counted.push_back(*columns.answer);
    }
    if (columns.picture) {
        counted.push_back(*columns.picture);
    }
    return counted;
}

// Why a row cannot be a question as its cells stand: a formula that
// failed, or one with no value, in a column that counts.
std::string FormulaFault(const TableRow& row, const std::vector<std::size_t>& counted,
                         std::optional<std::size_t> picture) {
    // The first column in counted order that has a fault decides. For each column, the order of
    // checks is: a value the workbook did not give (except in the picture column), then a formula
    // with no value, then an error.
    for (const std::size_t c : counted) {
        if (const auto unseen = row.unseen.find(c);
            c != picture && unseen != row.unseen.end() && Trimmed(Cell(row, c)).empty()) {
            return Fill(Tr("Converter",
                           "cell %1 shows nothing here: an Excel 97-2003 workbook does not give "
                           "the converter a formula's result, and an empty cell looks the same; "
                           "save the workbook as .xlsx or .ods and convert that"),
                        {unseen->second});
        }
        if (const auto formula = row.formulas.find(c); formula != row.formulas.end()) {
            return Fill(Tr("Converter",
                           "cell %1 holds a formula with no computed value: open and save the "
                           "file in a spreadsheet program"),
                        {formula->second});
        }
        std::string failed;
        if (const auto error = row.errors.find(c); error != row.errors.end()) {
            failed = error->second;
        } else if (ShowsAnError(Cell(row, c))) {
            failed = ColumnLetters(c) + std::to_string(row.line);
        }
        if (!failed.empty()) {
            return Fill(Tr("Converter",
                           "cell %1 shows %2, the error of a formula that failed: mend it in "
                           "the sheet"),
                        {failed, Trimmed(Cell(row, c))});
        }
    }
    return {};
}

SourceQuestion QuestionOfRow(const TableRow& row, const Columns& columns,
                             std::optional<AnswerKeyKind> keysFirst) {
    SourceQuestion question;
    question.line = row.line;
    question.text = Cell(row, columns.question);
    for (const std::size_t c : columns.choices) {
        question.choices.push_back(Cell(row, c));
    }
    if (columns.answer) {
        question.answerGiven = Cell(row, *columns.answer);
    }
    question.keysFirst = keysFirst;
    if (columns.picture) {
        question.pictureFile = Trimmed(Cell(row, *columns.picture));
    }
    // A picture pasted into the row is used only when the picture column names none. Why a picture
    // was left out is noted only when the question still has no picture.
    if (question.pictureFile.empty() && row.pictureData) {
        question.pictureFile = row.pictureName;
        question.pictureData = row.pictureData;
        question.notes.push_back(
            Fill(Tr("Converter", "its picture is the one pasted into row %1 of the sheet"),
                 {std::to_string(row.line)}));
    }
    if (question.pictureFile.empty() && !row.pictureWhy.empty()) {
        question.notes.push_back(row.pictureWhy);
    }
    return question;
}

// One row of the table: a question, a skipped one, or a note.
void ReadRow(const TableRow& row, const Columns& columns, std::optional<AnswerKeyKind> keysFirst,
             SourceQuiz& quiz) {
    // The order sets which reason is reported: broken, then empty, then the wrong number of
    // columns, then a formula fault.
    if (!row.broken.empty()) {
        SkipQuestion(quiz, row.line, row.broken);
        return;
    }
    const std::vector<std::size_t> counted = CountedColumns(columns);
    const std::string fault = FormulaFault(row, counted, columns.picture);
    // A row whose counted cells are all empty but which has a formula fault is not left out as
    // empty. It goes on to the checks below.
    const bool empty = fault.empty() && std::all_of(counted.begin(), counted.end(), [&](auto c) {
                           return Trimmed(Cell(row, c)).empty();
                       });
    if (empty) {
        quiz.notes.push_back(
            Fill(Tr("Converter", "row %1 has nothing in the question's columns: left out"),
                 {std::to_string(row.line)}));
        return;
    }
    // With no named header, cells are counted from the question column on: with running numbers in
    // A, 7 cells give 6 used.
    const std::size_t firstColumn = columns.named ? 0 : columns.question;
    const std::size_t used = row.cells.size() - std::min(row.cells.size(), firstColumn);
    if (!columns.named && (used < 6 || used > 7)) {
        SkipQuestion(quiz, row.line,
                     Tr("Converter",
                        "it has %n column(s); a question needs 6: the question, choices A to "
                        "D and the right answer (and a seventh for a picture, if you like); "
                        "or give the sheet a row naming its columns",
                        nullptr, Count(used)));
        return;
    }
    if (!fault.empty()) {
        SkipQuestion(quiz, row.line, fault);
        return;
    }
    // Past kMostSourceQuestions, questions are only counted.
    if (quiz.questions.size() < static_cast<std::size_t>(kMostSourceQuestions)) {
        quiz.questions.push_back(QuestionOfRow(row, columns, keysFirst));
    } else {
        ++quiz.moreQuestions;
    }
}

}  // namespace

bool LooksLikeHeader(const std::vector<std::string>& cells) {
    bool question = false;
    bool other = false;
    for (const std::string& cell : cells) {
        // A header needs one cell naming the question and at least one other naming a choice, the
        // answer or a picture. A single cell cannot count for both.
        const Role role = RoleOfName(cell).role;
        question = question || role == Role::Question;
        other = other || role == Role::Choice || role == Role::Answer || role == Role::Picture;
    }
    return question && other;
}

namespace {

// A table's questions, its columns as they stand; whether one of them
// holds the right answers.
SourceQuiz QuestionsOfColumns(const Table& table, bool& answered) {
    SourceQuiz quiz;
    quiz.notes = table.notes;
    quiz.moreQuestions = table.moreRows;
    // These are pointers into table.rows, so the table must outlive the reading of the rows.
    std::vector<const TableRow*> rows;
    for (const TableRow& row : table.rows) {
        rows.push_back(&row);
    }
    const Columns columns = TakeColumns(rows, quiz.notes);
    // This is set before the keys are read, so a table whose answer column holds nothing that
    // reads still counts as answered.
    answered = columns.answer.has_value();
    const std::optional<AnswerKeyKind> keysFirst = KeysOfAnswerColumn(rows, columns, quiz.notes);
    for (const TableRow* row : rows) {
        ReadRow(*row, columns, keysFirst, quiz);
    }
    return quiz;
}

std::string ColumnsInWords(const std::set<std::size_t>& columns) {
    std::vector<std::string> names;
    for (const std::size_t column : columns) {
        names.push_back(ColumnLetters(column));
    }
    return ListInWords(names);
}

}  // namespace

Table WithoutColumns(const Table& table, const std::set<std::size_t>& columns) {
    Table without = table;
    without.hidden.clear();
    // Every key above a removed column moves down by the number of removed columns below it.
    // Removing {1, 3} maps key 4 to 2 and key 2 to 1, and drops key 3.
    const auto shift = [&columns](std::map<std::size_t, std::string>& cells) {
        std::map<std::size_t, std::string> kept;
        for (auto& [at, reference] : cells) {
            if (columns.count(at) == 0) {
                const auto before = static_cast<std::size_t>(
                    std::distance(columns.begin(), columns.lower_bound(at)));
                kept[at - before] = std::move(reference);
            }
        }
        cells = std::move(kept);
    };
    for (TableRow& row : without.rows) {
        // Erasing from the highest index down keeps the lower indices still to erase in place.
        for (auto column = columns.rbegin(); column != columns.rend(); ++column) {
            if (*column < row.cells.size()) {
                row.cells.erase(row.cells.begin() + static_cast<std::ptrdiff_t>(*column));
            }
        }
        shift(row.errors);
        shift(row.formulas);
        shift(row.unseen);
    }
    return without;
}

SourceQuiz QuestionsOfTable(const Table& table) {
    bool answered = false;
    // Only a table with hidden columns needs the tries below. Any other is read as it stands.
    if (table.hidden.empty()) {
        return QuestionsOfColumns(table, answered);
    }
    SourceQuiz quiz = QuestionsOfColumns(WithoutColumns(table, table.hidden), answered);
    // Hidden is not absent: a hidden column that holds the right answers,
    // where none shown does, is read.
    for (auto column = table.hidden.begin(); !answered && column != table.hidden.end(); ++column) {
        std::set<std::size_t> others = table.hidden;
        others.erase(*column);
        bool found = false;
        SourceQuiz with = QuestionsOfColumns(WithoutColumns(table, others), found);
        // A tie in admitted questions goes to the version with the hidden column.
        if (found && Admit(with).questions.size() >= Admit(quiz).questions.size()) {
            with.notes.push_back(Fill(Tr("Converter",
                                         "column %1, hidden in the sheet, holds the right "
                                         "answers: it is read all the same"),
                                      {ColumnLetters(*column)}));
            quiz = std::move(with);
            answered = true;
            if (!others.empty()) {
                quiz.notes.push_back(
                    Fill(Tr("Converter", "hidden in the sheet, left out: column(s) %1", nullptr,
                            Count(others.size())),
                         {ColumnsInWords(others)}));
            }
            return quiz;
        }
    }
    quiz.notes.push_back(Fill(Tr("Converter", "hidden in the sheet, left out: column(s) %1",
                                 nullptr, Count(table.hidden.size())),
                              {ColumnsInWords(table.hidden)}));
    return quiz;
}

int QuestionsIn(const Table& table) {
    // Counts only the questions Admit keeps, so a sheet of rows that are all skipped counts 0.
    // ChosenSheet ranks sheets by this count.
    return static_cast<int>(Admit(QuestionsOfTable(table)).questions.size());
}

}  // namespace verakel
