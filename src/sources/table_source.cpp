/*
 * Reads a delimited text table of questions. The bytes are decoded by SourceText, each candidate
 * delimiter is scored by splitting the first kSniffedRecords records with it, and the text is
 * split again with the best one. SplitRecords does all the splitting, both for scoring and for the
 * final table. A change to how it treats quotes, blanks or line ends therefore also changes which
 * delimiter is chosen.
 */
#include "table_source.h"

#include <algorithm>
#include <array>
#include <optional>

#include "question_bank.h"
#include "text_encoding.h"
#include "translate.h"
#include "typographic_quotes.h"

namespace verakel {

namespace {

// Order matters: ReadDelimited keeps the first of equally scored delimiters, so comma wins ties
// and is also chosen when no delimiter scores at all.
constexpr std::array<char, 3> kDelimiters = {',', ';', '\t'};
constexpr std::string_view kNoBreakSpace = "\xC2\xA0";
constexpr std::size_t kSniffedRecords = 20;
constexpr std::size_t kQuestionColumns = 6;  // question, A-D, answer

// RFC 4180 records of text, with the line each begins on: at most `most`
// of them; the records with content past those are only counted. Linear in
// the text's length, and no cell keeps more than kMostTextBytes.
struct Records {
    std::vector<TableRow> rows;
    // Counts only the records past `most` that held a non-blank cell; blank lines past the limit
    // are not counted.
    int more = 0;
};

Records SplitRecords(std::string_view text, char delimiter, std::size_t most) {
    Records records;
    int line = 1;
    std::size_t pos = 0;
    const auto blankAt = [&text](std::size_t at) -> std::size_t {
        if (text[at] == ' ' || text[at] == '\t') {
            return 1;
        }
        return text.substr(at, kNoBreakSpace.size()) == kNoBreakSpace ? kNoBreakSpace.size() : 0;
    };
    while (pos < text.size()) {
        // Records past `most` are still walked, to reach the text's end and count them, but add
        // and endCell store nothing for them.
        const bool keep = records.rows.size() < most;
        TableRow row;
        row.line = line;
        std::string cell;
        bool content = false;  // the cell holds more than blanks
        bool quoted = false;
        bool anyContent = false;
        auto add = [&](std::string_view piece) {
            // The substr cuts the last piece so the cell stops at exactly kMostTextBytes; later
            // pieces are dropped while parsing goes on.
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
            if (pos >= text.size()) {
                endCell();
                break;
            }
            const char c = text[pos];
            if (quoted) {
                if (c == '"') {
                    if (pos + 1 < text.size() && text[pos + 1] == '"') {
                        add("\"");
                        content = true;
                        pos += 2;
                    } else {
                        quoted = false;
                        ++pos;
                    }
                } else if (const std::size_t end = LineEndLength(text, pos); end > 0) {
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
        // Trailing cells of only blanks are dropped, and a record left with no cells (a blank
        // line) is not kept; its line is still counted, so later rows keep their true line
        // numbers.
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
    // Example: the row `Q,A,B,C,D,A` scores 2 with the comma (six cells) and 0 with the semicolon
    // (one cell); seven cells also score 2, and any other count of two or more scores 1.
    for (const TableRow& row : SplitRecords(text, delimiter, kSniffedRecords).rows) {
        score += row.cells.size() == kQuestionColumns || row.cells.size() == kQuestionColumns + 1
                     ? 2
                     : (row.cells.size() > 1 ? 1 : 0);
    }
    return score;
}

std::string DelimiterName(char delimiter) {
    return delimiter == ','   ? Tr("Converter", "comma-separated")
           : delimiter == ';' ? Tr("Converter", "semicolon-separated")
                              : Tr("Converter", "tab-separated");
}

}  // namespace

Table ReadDelimited(std::string_view bytes) {
    Table table;
    std::string encoding;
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
    // Keeps one more record than kMostSourceQuestions; any beyond that are only counted in
    // moreRows.
    Records records = SplitRecords(text, best, kMostSourceQuestions + 1);
    table.rows = std::move(records.rows);
    table.moreRows = records.more;
    table.layout = DelimiterName(best) + ", " + encoding;
    return table;
}

}  // namespace verakel
