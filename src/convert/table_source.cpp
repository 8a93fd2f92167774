/*
 * Reads delimited quiz text (comma, semicolon or tab) into rows of cells, then turns those rows
 * into questions. ReadDelimited decodes the bytes with SourceText and scores each delimiter on the
 * first records. It then splits the whole text with the winning delimiter into a Table.
 * QuestionsOfTable runs on that Table afterwards: it drops a header row, picks one reading for the
 * whole answer column, and builds a question from each row with six or seven cells. Rows of any
 * other width are reported as skipped.
 */
#include "table_source.h"

#include <algorithm>
#include <array>
#include <optional>

#include "answer_keys.h"
#include "ascii_case.h"
#include "question_bank.h"
#include "text_encoding.h"
#include "typographic_quotes.h"

namespace verakel {

namespace {

// Tried in this order, and a later delimiter wins only on a strictly higher score, so ties favour
// the earlier one and comma stays when every score is zero.
constexpr std::array<char, 3> kDelimiters = {',', ';', '\t'};
// Counted as a blank, like space and tab, so it neither gives a cell content nor stops a quote
// from opening after it.
constexpr std::string_view kNoBreakSpace = "\xC2\xA0";
// Only this many leading records are split when scoring a delimiter, which keeps sniffing cheap on
// long files.
constexpr std::size_t kSniffedRecords = 20;
constexpr std::size_t kQuestionColumns = 6;  // question, A-D, answer
// Index of the seventh cell, the optional picture file.
constexpr std::size_t kPictureColumn = 6;

// RFC 4180 records of text, with the line each begins on: at most `most`
// of them; the records with content past those are only counted. Linear in
// the text's length, and no cell keeps more than kMostTextBytes.
struct Records {
    // Non-empty records kept, up to `most`.
    std::vector<TableRow> rows;
    // Records past `most` that hold at least one non-blank cell; blank lines past the limit are
    // not counted.
    int more = 0;
};

// Each record is parsed in full even past `most`, so `pos` and `line` keep advancing, but its
// cells are then not stored. Trailing blank cells are dropped, and a record left with no cells is
// not kept and does not use up a slot. For example, with `most` 2 and lines "a,b", "", "c", "d",
// the rows are "a,b" and "c", and `more` is 1.
Records SplitRecords(std::string_view text, char delimiter, std::size_t most) {
    Records records;
    int line = 1;
    std::size_t pos = 0;
    // Returns the byte length of a blank at `at`: 1 for space or tab, the no-break space's length
    // for that sequence, else 0.
    const auto blankAt = [&text](std::size_t at) -> std::size_t {
        if (text[at] == ' ' || text[at] == '\t') {
            return 1;
        }
        return text.substr(at, kNoBreakSpace.size()) == kNoBreakSpace ? kNoBreakSpace.size() : 0;
    };
    while (pos < text.size()) {
        // Fixed per record; since empty records are never pushed, only kept non-empty rows count
        // toward `most`.
        const bool keep = records.rows.size() < most;
        TableRow row;
        row.line = line;
        std::string cell;
        bool content = false;  // the cell holds more than blanks
        bool quoted = false;
        // Whether any cell of the record had content; only used to count records past `most`.
        bool anyContent = false;
        // Stops appending once a cell reaches kMostTextBytes, cutting the piece to fit. When the
        // record is not kept it stores nothing.
        auto add = [&](std::string_view piece) {
            if (keep && cell.size() < kMostTextBytes) {
                cell.append(piece.substr(0, kMostTextBytes - cell.size()));
            }
        };
        auto endCell = [&] {
            anyContent = anyContent || content;
            if (keep) {
                row.cells.push_back(std::move(cell));
            }
            cell.clear();
            content = false;
        };
        for (bool endOfRecord = false; !endOfRecord;) {
            // Text that ends without a line end still closes the last cell and the record.
            if (pos >= text.size()) {
                endCell();
                break;
            }
            const char c = text[pos];
            if (quoted) {
                if (c == '"') {
                    // A doubled quote inside a quoted field stands for one literal quote.
                    if (pos + 1 < text.size() && text[pos + 1] == '"') {
                        add("\"");
                        content = true;
                        pos += 2;
                    } else {
                        // A lone quote only ends quoting, and what follows still joins the same
                        // cell, so "ab"c reads as abc.
                        quoted = false;
                        ++pos;
                    }
                } else if (const std::size_t end = LineEndLength(text, pos); end > 0) {
                    // Keeps counting lines, so the next record's `line` is where it really begins.
                    add(" ");  // a box shows one line
                    pos += end;
                    ++line;
                } else {
                    add(text.substr(pos, 1));
                    content = true;
                    ++pos;
                }
            } else if (c == '"' && !content) {
                cell.clear();
                quoted = true;
                ++pos;
            } else if (const auto typographic =
                           content ? std::nullopt : TypographicField(text, pos, delimiter)) {
                cell.clear();
                add(typographic->first);
                content = !Trimmed(typographic->first).empty();
                pos = typographic->second;
            } else if (c == delimiter) {
                endCell();
                ++pos;
            } else if (const std::size_t end = LineEndLength(text, pos); end > 0) {
                endCell();
                pos += end;
                ++line;
                endOfRecord = true;
            } else if (const std::size_t blank = blankAt(pos); blank > 0) {
                add(text.substr(pos, blank));
                pos += blank;
            } else {
                add(text.substr(pos, 1));
                content = true;
                ++pos;
            }
        }
        if (!keep) {
            records.more += anyContent ? 1 : 0;
            continue;
        }
        // For example "q,a,b,c,d,A,," becomes six cells, so a blank picture column does not make
        // the row seven wide.
        while (!row.cells.empty() && Trimmed(row.cells.back()).empty()) {
            row.cells.pop_back();
        }
        if (!row.cells.empty()) {
            records.rows.push_back(std::move(row));
        }
    }
    return records;
}

// How well a delimiter splits the first records into questions.
std::size_t Score(std::string_view text, char delimiter) {
    std::size_t score = 0;
    for (const TableRow& row : SplitRecords(text, delimiter, kSniffedRecords).rows) {
        score += row.cells.size() == kQuestionColumns || row.cells.size() == kQuestionColumns + 1
                     ? 2
                     : (row.cells.size() > 1 ? 1 : 0);
    }
    return score;
}

// Any delimiter other than comma or semicolon is named tab-separated.
const char* DelimiterName(char delimiter) {
    return delimiter == ','   ? "comma-separated"
           : delimiter == ';' ? "semicolon-separated"
                              : "tab-separated";
}

// A short text in lower case for comparing with column names; a long one
// is no column name, and is not copied.
std::string Folded(std::string_view text) {
    constexpr std::size_t kLongestName = 64;
    // The length is checked before trimming, so a name padded past 64 bytes is not recognised
    // either. The empty result matches no name in either list.
    return text.size() > kLongestName ? std::string() : AsciiLowered(Trimmed(text));
}

}  // namespace

// The first cell must fold to one of the question names, and at least one later cell must fold to
// another known column name. "Question;A;B;C;D;Answer" passes, but a row whose first cell is "Q"
// never does, whatever follows.
bool LooksLikeHeader(const std::vector<std::string>& cells) {
    // A question column named as such, and an answer or choice column too:
    // a quiz may well ask "Q" with the choices "a" to "d".
    static const std::array<std::string_view, 4> kQuestion = {"question", "questions",
                                                              "question text", "questiontext"};
    static const std::array<std::string_view, 20> kOthers = {"a",
                                                             "b",
                                                             "c",
                                                             "d",
                                                             "choice a",
                                                             "choice b",
                                                             "choice c",
                                                             "choice d",
                                                             "option a",
                                                             "option b",
                                                             "option c",
                                                             "option d",
                                                             "answer",
                                                             "answers",
                                                             "correct",
                                                             "correct answer",
                                                             "right answer",
                                                             "solution",
                                                             "picture",
                                                             "image"};
    if (cells.empty() ||
        std::find(kQuestion.begin(), kQuestion.end(), Folded(cells.front())) == kQuestion.end()) {
        return false;
    }
    return std::any_of(cells.begin() + 1, cells.end(), [](const std::string& cell) {
        return std::find(kOthers.begin(), kOthers.end(), Folded(cell)) != kOthers.end();
    });
}

namespace {

enum class AnswerMode { Text, Letter, Number };

// The choice an answer names in a mode, if any.
std::optional<int> Named(const std::vector<std::string>& choices, const std::string& answer,
                         AnswerMode mode) {
    switch (mode) {
        case AnswerMode::Text:
            for (std::size_t i = 0; i < choices.size(); ++i) {
                if (Trimmed(choices[i]) == Trimmed(answer)) {
                    return static_cast<int>(i);
                }
            }
            return std::nullopt;
        case AnswerMode::Letter:
            return AnswerKey(answer, AnswerKeyKind::Letter);
        case AnswerMode::Number:
            return AnswerKey(answer, AnswerKeyKind::Number);
    }
    return std::nullopt;
}

}  // namespace

// Splits with one row more than kMostSourceQuestions, so a header row can be dropped and still
// leave the full number of questions.
Table ReadDelimited(std::string_view bytes) {
    Table table;
    TextEncoding encoding = TextEncoding::Utf8;
    const std::string text = SourceText(bytes, &table.notes, &encoding);
    char best = ',';
    std::size_t bestScore = 0;
    for (const char delimiter : kDelimiters) {
        const std::size_t score = Score(text, delimiter);
        if (score > bestScore) {
            best = delimiter;
            bestScore = score;
        }
    }
    Records records = SplitRecords(text, best, kMostSourceQuestions + 1);
    table.rows = std::move(records.rows);
    table.moreRows = records.more;
    // For example "semicolon-separated, " followed by the decoded encoding's name.
    table.layout = std::string(DelimiterName(best)) + ", " + EncodingName(encoding);
    return table;
}

SourceQuiz QuestionsOfTable(const Table& table) {
    SourceQuiz quiz;
    quiz.notes = table.notes;
    quiz.moreQuestions = table.moreRows;
    // Pointers let the header be removed without copying rows; they point into `table` and are
    // only used inside this call.
    std::vector<const TableRow*> rows;
    for (const TableRow& row : table.rows) {
        rows.push_back(&row);
    }
    // Only the first kept row can be taken for a header.
    if (!rows.empty() && LooksLikeHeader(rows.front()->cells)) {
        quiz.notes.push_back("row " + std::to_string(rows.front()->line) +
                             " names the columns: skipped");
        rows.erase(rows.begin());
    }
    // The answer column's meaning, for the whole column: the reading that
    // names a choice in the most rows (the choice's text first).
    AnswerMode mode = AnswerMode::Text;
    std::size_t bestCount = 0;
    // Text is tried first and a later mode must name strictly more choices, so Text wins ties and
    // stays when nothing matches. With 10 rows, 3 of whose answers equal a choice's text and 8
    // read as letters, Letter is chosen.
    for (const AnswerMode candidate : {AnswerMode::Text, AnswerMode::Letter, AnswerMode::Number}) {
        std::size_t count = 0;
        for (const TableRow* row : rows) {
            if (row->cells.size() >= kQuestionColumns) {
                // Cells 1 to 4 are the choices, and cell 5 is the answer.
                const std::vector<std::string> choices(row->cells.begin() + 1,
                                                       row->cells.begin() + 5);
                count += Named(choices, row->cells[5], candidate) ? 1 : 0;
            }
        }
        if (count > bestCount) {
            mode = candidate;
            bestCount = count;
        }
    }
    if (mode == AnswerMode::Letter) {
        quiz.notes.push_back("the answer column holds letters A to D");
    } else if (mode == AnswerMode::Number) {
        quiz.notes.push_back("the answer column holds numbers 1 to 4");
    } else {
        quiz.notes.push_back("the answer column holds the right choice's text");
    }
    for (const TableRow* row : rows) {
        SourceQuestion question;
        question.line = row->line;
        const std::vector<std::string>& cells = row->cells;
        // A row that carries a reason in `broken` is reported with it before its width is checked;
        // SplitRecords never fills it.
        if (!row->broken.empty()) {
            quiz.skipped.push_back({row->line, 0, row->broken});
            continue;
        }
        // Trailing blank cells were already dropped, so this counts only up to the last non-blank
        // cell.
        if (cells.size() < kQuestionColumns || cells.size() > kQuestionColumns + 1) {
            quiz.skipped.push_back(
                {row->line, 0,
                 "it has " + std::to_string(cells.size()) +
                     " columns; a question needs 6: the question, choices A to D and the "
                     "right answer (and a seventh for a picture, if you like)"});
            continue;
        }
        question.text = cells[0];
        question.choices.assign(cells.begin() + 1, cells.begin() + 5);
        // An answer that names no choice under the column's mode is kept verbatim, and the
        // question is still kept, with no right choice.
        if (const std::optional<int> right = Named(question.choices, cells[5], mode)) {
            question.right.push_back(*right);
        } else {
            question.answerGiven = cells[5];
        }
        if (cells.size() > kPictureColumn) {
            question.pictureFile = Trimmed(cells[kPictureColumn]);
        }
        quiz.questions.push_back(std::move(question));
    }
    return quiz;
}

}  // namespace verakel
