/*
 * Reads delimited text into table rows. It first scores how each candidate delimiter splits the
 * first records, then splits the whole text with the best one. RecordReader walks the text one
 * piece at a time and keeps its position and quote state between calls to Next. SplitRecords
 * drives it, trims trailing blank cells, drops empty records and only counts content records past
 * its cap. ReadDelimited keeps the highest Score; a tie goes to the earlier delimiter in
 * kDelimiters, and comma wins when every score is zero.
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

constexpr std::array<char, 3> kDelimiters = {',', ';', '\t'};
constexpr std::string_view kNoBreakSpace = "\xC2\xA0";
constexpr std::size_t kSniffedRecords = 20;
// A record of 6 or 7 cells, the seventh being room for a picture, earns 2 points in Score; any
// other record of more than one cell earns 1.
constexpr std::size_t kQuestionColumns = 6;  // question, A-D, answer

// RFC 4180 records of text, with the line each begins on: at most `most`
// of them; the records with content past those are only counted. Linear in
// the text's length, and no cell keeps more than kMostTextBytes.
struct Records {
    std::vector<TableRow> rows;
    int more = 0;
};

// One record after another of a text, each cell within kMostTextBytes.
class RecordReader {
  public:
    RecordReader(std::string_view text, char delimiter) : text_(text), delimiter_(delimiter) {}

    bool AtEnd() const { return pos_ >= text_.size(); }
    int Line() const { return line_; }

    // The next record's cells (kept only with keep); whether any cell holds
    // more than blanks.
    bool Next(std::vector<std::string>& cells, bool keep) {
        // Only per-record state is reset here; pos_, line_ and quoted_ carry over, so a quote
        // opened in one call stays open into the next.
        keep_ = keep;
        cells_ = &cells;
        any_ = false;
        for (bool more = true; more;) {
            // At the end of the text the open cell is closed even inside an unclosed quote, so the
            // last record is kept.
            if (AtEnd()) {
                EndCell();
                break;
            }
            more = quoted_ ? StepQuoted() : StepPlain();
        }
        return any_;
    }

  private:
    void Add(std::string_view piece) {
        // Truncates instead of rejecting: with kMostTextBytes - 1 bytes held, adding a 3-byte
        // piece keeps only its first byte.
        if (keep_ && cell_.size() < kMostTextBytes) {
            cell_.append(piece.substr(0, kMostTextBytes - cell_.size()));
        }
    }
    void EndCell() {
        any_ = any_ || content_;
        if (keep_) {
            cells_->push_back(std::move(cell_));
        }
        // Clearing after the move gives the next cell a defined empty string, since a moved-from
        // string is only valid, not necessarily empty.
        cell_.clear();
        content_ = false;
    }
    std::size_t BlankAt(std::size_t at) const {
        if (text_[at] == ' ' || text_[at] == '\t') {
            return 1;
        }
        // The no-break space is two UTF-8 bytes; substr clamps near the end of the text, so the
        // comparison cannot read past it.
        return text_.substr(at, kNoBreakSpace.size()) == kNoBreakSpace ? kNoBreakSpace.size() : 0;
    }
    // Inside quotes: "" is a quote, a line end a blank (a box shows one line).
    bool StepQuoted() {
        if (text_[pos_] == '"') {
            if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '"') {
                Add("\"");
                content_ = true;
                pos_ += 2;
            } else {
                quoted_ = false;
                ++pos_;
            }
        } else if (const std::size_t end = LineEndLength(text_, pos_); end > 0) {
            Add(" ");
            pos_ += end;
            ++line_;
        } else {
            Add(text_.substr(pos_++, 1));
            content_ = true;
        }
        return true;
    }
    // Outside quotes; false at the end of the record.
    bool StepPlain() {
        const char c = text_[pos_];
        // A quote opens a quoted cell only before any content; clearing drops leading blanks, so `
        // "a"` reads as a. A quote after content stays a literal character.
        if (c == '"' && !content_) {
            cell_.clear();
            quoted_ = true;
            ++pos_;
        } else if (const auto typographic =
                       content_ ? std::nullopt : TypographicField(text_, pos_, delimiter_)) {
            cell_.clear();
            Add(typographic->first);
            content_ = !Trimmed(typographic->first).empty();
            pos_ = typographic->second;
        } else if (c == delimiter_) {
            EndCell();
            ++pos_;
        } else if (const std::size_t end = LineEndLength(text_, pos_); end > 0) {
            EndCell();
            pos_ += end;
            ++line_;
            return false;
        } else if (const std::size_t blank = BlankAt(pos_); blank > 0) {
            Add(text_.substr(pos_, blank));
            pos_ += blank;
        } else {
            Add(text_.substr(pos_++, 1));
            content_ = true;
        }
        return true;
    }

    std::string_view text_;
    char delimiter_;
    std::size_t pos_ = 0;
    int line_ = 1;
    bool keep_ = true;
    std::vector<std::string>* cells_ = nullptr;
    std::string cell_;
    bool content_ = false;  // the cell holds more than blanks
    bool quoted_ = false;
    bool any_ = false;
};

Records SplitRecords(std::string_view text, char delimiter, std::size_t most) {
    Records records;
    RecordReader reader(text, delimiter);
    while (!reader.AtEnd()) {
        // Records past `most` are still parsed, which keeps the reader's position and quote state
        // right, but only those with content are counted.
        const bool keep = records.rows.size() < most;
        TableRow row;
        row.line = reader.Line();
        const bool content = reader.Next(row.cells, keep);
        if (!keep) {
            records.more += content ? 1 : 0;
            continue;
        }
        // A record of blank cells only is dropped entirely and does not count toward `most`.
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

std::string DelimiterName(char delimiter) {
    return delimiter == ','   ? Tr("Converter", "comma-separated")
           : delimiter == ';' ? Tr("Converter", "semicolon-separated")
                              : Tr("Converter", "tab-separated");
}

}  // namespace

Table ReadDelimited(std::string_view bytes) {
    Table table;
    std::string encoding;
    // SourceText turns the bytes into text, adds its notes to the table and names the encoding
    // used in layout.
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
    table.layout = DelimiterName(best) + ", " + encoding;
    return table;
}

}  // namespace verakel
