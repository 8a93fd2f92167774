#include "table_source.h"

#include <algorithm>
#include <array>
#include <optional>

#include "ascii_case.h"
#include "question_bank.h"
#include "text_encoding.h"

namespace verakel {

namespace {

constexpr std::array<char, 3> kDelimiters = {',', ';', '\t'};
constexpr std::size_t kSniffedRecords = 20;
constexpr std::size_t kQuestionColumns = 6;  // question, A-D, answer
constexpr std::size_t kPictureColumn = 6;

constexpr std::string_view kOpeningQuotes[] = {"\xE2\x80\x9C", "\xE2\x80\x9E"};  // “ „
constexpr std::string_view kClosingQuotes[] = {"\xE2\x80\x9D", "\xE2\x80\x9C"};  // ” “

// A field that a word processor wrapped in typographic quotes, from its
// opening quote at pos: its text and where the field ends, when a closing
// quote followed only by blanks ends it before the delimiter or line end.
std::optional<std::pair<std::string, std::size_t>> TypographicField(std::string_view text,
                                                                    std::size_t pos,
                                                                    char delimiter) {
    const auto opening =
        std::find_if(std::begin(kOpeningQuotes), std::end(kOpeningQuotes),
                     [&](std::string_view q) { return text.substr(pos, q.size()) == q; });
    if (opening == std::end(kOpeningQuotes)) {
        return std::nullopt;
    }
    const std::size_t start = pos + opening->size();
    for (std::size_t i = start; i < text.size() && LineEndLength(text, i) == 0; ++i) {
        for (const std::string_view closing : kClosingQuotes) {
            if (text.substr(i, closing.size()) != closing) {
                continue;
            }
            std::size_t after = i + closing.size();
            while (after < text.size() && (text[after] == ' ' || text[after] == '\t')) {
                ++after;
            }
            if (after == text.size() || text[after] == delimiter ||
                LineEndLength(text, after) > 0) {
                return std::pair(std::string(text.substr(start, i - start)), after);
            }
        }
    }
    return std::nullopt;
}

// RFC 4180 records of text, with the line each begins on.
std::vector<TableRow> SplitRecords(std::string_view text, char delimiter,
                                   std::size_t most = std::string::npos) {
    std::vector<TableRow> rows;
    int line = 1;
    std::size_t pos = 0;
    while (pos < text.size() && rows.size() < most) {
        TableRow row;
        row.line = line;
        std::string cell;
        bool quoted = false;
        bool endOfRecord = false;
        while (!endOfRecord) {
            if (pos >= text.size()) {
                row.cells.push_back(std::move(cell));
                break;
            }
            const char c = text[pos];
            if (quoted) {
                if (c == '"') {
                    if (pos + 1 < text.size() && text[pos + 1] == '"') {
                        cell += '"';
                        pos += 2;
                    } else {
                        quoted = false;
                        ++pos;
                    }
                } else if (const std::size_t end = LineEndLength(text, pos); end > 0) {
                    cell += ' ';  // a box shows one line
                    pos += end;
                    ++line;
                } else {
                    cell += c;
                    ++pos;
                }
            } else if (c == '"' && Trimmed(cell).empty()) {
                cell.clear();
                quoted = true;
                ++pos;
            } else if (const auto typographic = Trimmed(cell).empty()
                                                    ? TypographicField(text, pos, delimiter)
                                                    : std::nullopt) {
                cell = typographic->first;
                pos = typographic->second;
            } else if (c == delimiter) {
                row.cells.push_back(std::move(cell));
                cell.clear();
                ++pos;
            } else if (const std::size_t end = LineEndLength(text, pos); end > 0) {
                row.cells.push_back(std::move(cell));
                pos += end;
                ++line;
                endOfRecord = true;
            } else {
                cell += c;
                ++pos;
            }
        }
        while (!row.cells.empty() && Trimmed(row.cells.back()).empty()) {
            row.cells.pop_back();
        }
        if (!row.cells.empty()) {
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

// How well a delimiter splits the first records into questions.
std::size_t Score(std::string_view text, char delimiter) {
    std::size_t score = 0;
    for (const TableRow& row : SplitRecords(text, delimiter, kSniffedRecords)) {
        score += row.cells.size() == kQuestionColumns || row.cells.size() == kQuestionColumns + 1
                     ? 2
                     : (row.cells.size() > 1 ? 1 : 0);
    }
    return score;
}

const char* DelimiterName(char delimiter) {
    return delimiter == ','   ? "comma-separated"
           : delimiter == ';' ? "semicolon-separated"
                              : "tab-separated";
}

std::string Folded(std::string_view text) {
    return AsciiLowered(Trimmed(text));
}

}  // namespace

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

std::optional<std::string> InsideTypographicQuotes(std::string_view field) {
    const std::string trimmed = Trimmed(field);
    const auto quoted = TypographicField(trimmed, 0, '\n');
    if (quoted && quoted->second == trimmed.size()) {
        return quoted->first;
    }
    return std::nullopt;
}

std::optional<int> ChoiceByLetter(std::string_view answer) {
    const std::string folded = Folded(answer);
    if (folded.size() == 1 && folded[0] >= 'a' && folded[0] <= 'd') {
        return folded[0] - 'a';
    }
    return std::nullopt;
}

std::optional<int> ChoiceByNumber(std::string_view answer) {
    const std::string folded = Folded(answer);
    if (folded.size() == 1 && folded[0] >= '1' && folded[0] <= '4') {
        return folded[0] - '1';
    }
    return std::nullopt;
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
            return ChoiceByLetter(answer);
        case AnswerMode::Number:
            return ChoiceByNumber(answer);
    }
    return std::nullopt;
}

}  // namespace

Table ReadDelimited(std::string_view bytes) {
    const std::string text = SourceText(bytes);
    char best = ',';
    std::size_t bestScore = 0;
    for (const char delimiter : kDelimiters) {
        const std::size_t score = Score(text, delimiter);
        if (score > bestScore) {
            best = delimiter;
            bestScore = score;
        }
    }
    Table table;
    table.rows = SplitRecords(text, best);
    const TextEncoding encoding = DecideBankEncoding(bytes).encoding;
    table.layout = std::string(DelimiterName(best)) + ", " + EncodingName(encoding);
    return table;
}

SourceQuiz QuestionsOfTable(const Table& table) {
    SourceQuiz quiz;
    std::vector<const TableRow*> rows;
    for (const TableRow& row : table.rows) {
        rows.push_back(&row);
    }
    if (!rows.empty() && LooksLikeHeader(rows.front()->cells)) {
        quiz.notes.push_back("row " + std::to_string(rows.front()->line) +
                             " names the columns: skipped");
        rows.erase(rows.begin());
    }
    // The answer column's meaning, for the whole column: the reading that
    // names a choice in the most rows (the choice's text first).
    AnswerMode mode = AnswerMode::Text;
    std::size_t bestCount = 0;
    for (const AnswerMode candidate : {AnswerMode::Text, AnswerMode::Letter, AnswerMode::Number}) {
        std::size_t count = 0;
        for (const TableRow* row : rows) {
            if (row->cells.size() >= kQuestionColumns) {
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
