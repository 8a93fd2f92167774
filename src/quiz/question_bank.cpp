/*
 * Fills a fixed 500-entry bank from data.txt's bytes. ParseQuestionBank picks the encoding and
 * hands the resulting text to a BankReader, which walks it once, keeping a position and a line
 * count. It writes six fields per record straight into the bank's entries and notes each record's
 * first line. QuestionCount is set only after the last record is read, and Encoding only after
 * that. A failed load therefore keeps the old count and encoding but may have overwritten entries.
 * A trace, when given, collects how each field ended and any text skipped after closing quotes.
 */
#include "question_bank.h"

#include <algorithm>
#include <new>

#include "quiz_error.h"

namespace verakel {

// Both vectors are sized to the full capacity up front, so entries 1 to 500 always exist, and a
// line of 0 marks a record never loaded.
QuestionBank::QuestionBank() : records_(kCapacity), lines_(kCapacity, 0) {}

const QuestionRecord& QuestionBank::Entry(int n) const {
    // The 1-based number is checked before indexing, so a bad number raises SubscriptOutOfRange
    // rather than reading past the vector.
    if (n < 1 || n > kCapacity) {
        throw QuizError(ErrorCode::SubscriptOutOfRange, {}, 0,
                        "question number " + std::to_string(n) + " is outside 1 to " +
                            std::to_string(kCapacity));
    }
    return records_[static_cast<std::size_t>(n - 1)];
}

QuestionRecord& QuestionBank::MutableEntry(int n) {
    // Reuses Entry's range check; casting the constness back off is allowed because the bank
    // reached here is itself non-const.
    return const_cast<QuestionRecord&>(Entry(n));
}

int QuestionBank::RecordLine(int n) const {
    // Called only for its range check; its result is discarded.
    Entry(n);
    return lines_[static_cast<std::size_t>(n - 1)];
}

// Reads fields one after another from the file's bytes, keeping count of
// lines. Every step moves forward, so a load is linear in the file's size.
class BankReader {
  public:
    BankReader(std::string_view bytes, const std::string& fileName, ParseTrace* trace)
        : bytes_(bytes), fileName_(fileName), trace_(trace) {
        constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
        // A leading byte-order mark is stepped over, so its bytes never join the first question's
        // text.
        if (bytes_.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
            pos_ = kByteOrderMark.size();
        }
    }

    void Load(QuestionBank& bank) {
        // counter is the record number being read; records land in the bank as they are read, so a
        // later failure leaves the earlier ones stored.
        int counter = 0;
        for (;;) {
            SkipBlanksAndLineEnds();
            if (AtEnd()) {
                break;
            }
            ++counter;
            // The check comes before any write, so a 501st record touches nothing, and the count
            // assignment after the loop is never reached.
            if (counter > QuestionBank::kCapacity) {
                throw QuizError(ErrorCode::SubscriptOutOfRange, fileName_, line_,
                                "the file holds more than " +
                                    std::to_string(QuestionBank::kCapacity) + " questions");
            }
            // Kept so that running out of input names the line on which the record began, not the
            // end of the file.
            recordLine_ = line_;
            bank.lines_[static_cast<std::size_t>(counter - 1)] = line_;
            question_ = counter;
            QuestionRecord& record = bank.MutableEntry(counter);
            field_ = 0;
            // The fields fill in file order; field_ numbers them 0 to 5 for the ignored-text
            // trace.
            for (std::string* field : {&record.Question, &record.ChoiceA, &record.ChoiceB,
                                       &record.ChoiceC, &record.ChoiceD, &record.CorrectAnswer}) {
                ReadField(*field);
                ++field_;
            }
        }
        // Reached only after every record has been read whole.
        bank.QuestionCount = ToInt16(counter);
    }

  private:
    bool AtEnd() const { return pos_ >= bytes_.size(); }
    bool IsBlank(char c) const { return c == ' ' || c == '\t'; }

    // Consumes one line end (CR LF counts as one) at pos_.
    void ConsumeLineEnd() {
        // Always advances at least one byte, so the position keeps moving forward.
        pos_ += std::max<std::size_t>(1, LineEndLength(bytes_, pos_));
        ++line_;
    }

    void SkipBlanksAndLineEnds() {
        while (!AtEnd()) {
            const char c = bytes_[pos_];
            if (IsBlank(c)) {
                ++pos_;
            } else if (LineEndLength(bytes_, pos_) > 0) {
                ConsumeLineEnd();
            } else {
                break;
            }
        }
    }

    // Counts the line ends inside bytes_[from, to).
    void CountLines(std::size_t from, std::size_t to) {
        // A CR LF pair steps by 2 and counts once, matching LineEndLength: "a\r\nb\rc" adds 2.
        const std::string_view inside = bytes_.substr(from, to - from);
        for (std::size_t i = inside.find_first_of("\r\n"); i != std::string_view::npos;
             i = inside.find_first_of("\r\n", i + LineEndLength(inside, i))) {
            ++line_;
        }
    }

    // Consumes the comma or line end that ends a field, if any, and notes
    // the field in the trace.
    void ConsumeDelimiter(int fieldLine, bool quoted = false) {
        FieldTrace::End end = FieldTrace::End::FileEnd;
        // Taken before ConsumeLineEnd raises line_, so it names the line the delimiter itself is
        // on.
        const int endLine = line_;
        if (AtEnd()) {
        } else if (bytes_[pos_] == ',') {
            end = FieldTrace::End::Comma;
            ++pos_;
        } else {
            end = FieldTrace::End::LineEnd;
            ConsumeLineEnd();
        }
        if (trace_ != nullptr) {
            trace_->fields.push_back({fieldLine, endLine, end, quoted});
        }
    }

    std::size_t FindDelimiter(std::size_t from) const {
        const std::size_t found = bytes_.find_first_of(std::string_view(",\r\n", 3), from);
        // Having no delimiter reports the size, so the last field runs to the end of the file.
        return found == std::string_view::npos ? bytes_.size() : found;
    }

    // Reads the next field into text. Assigning in place reuses the memory
    // that an entry of the last load already holds, so a restart needs no
    // second copy of a large bank.
    void ReadField(std::string& text) {
        // Skipping line ends here is what lets a record continue on later lines.
        SkipBlanksAndLineEnds();
        if (AtEnd()) {
            throw QuizError(ErrorCode::InputPastEndOfFile, fileName_, recordLine_,
                            "the question that begins on this line has fewer than six fields");
        }
        if (bytes_[pos_] == '"') {
            ReadQuotedField(text);
            return;
        }
        const std::size_t end = FindDelimiter(pos_);
        std::size_t last = end;
        // Leading blanks were already skipped, so only trailing ones are trimmed here: "  a b  ,"
        // reads as "a b".
        while (last > pos_ && IsBlank(bytes_[last - 1])) {
            --last;
        }
        text.assign(bytes_.substr(pos_, last - pos_));
        pos_ = end;
        // No line end lies inside an unquoted field, so line_ is still the line it began on.
        ConsumeDelimiter(line_);
    }

    void ReadQuotedField(std::string& text) {
        const int openingLine = line_;
        const std::size_t start = pos_ + 1;
        // There is no escape: the first quote after the opening one closes the field.
        const std::size_t close = bytes_.find('"', start);
        if (close == std::string_view::npos) {
            throw QuizError(ErrorCode::InputPastEndOfFile, fileName_, openingLine,
                            "the quote opened on this line is never closed");
        }
        text.assign(bytes_.substr(start, close - start));
        // Line ends inside the quotes still advance line_, keeping later error lines right.
        CountLines(start, close);
        // Text after the closing quote is passed over and never stored; it is gathered only when
        // tracing.
        pos_ = FindDelimiter(close + 1);
        if (trace_ != nullptr) {
            NoteIgnoredText(close + 1, pos_);
        }
        ConsumeDelimiter(openingLine, true);
    }

    void NoteIgnoredText(std::size_t from, std::size_t to) {
        // Blanks around the skipped text are dropped, so a closing quote followed only by spaces
        // is not reported.
        std::string_view skipped = bytes_.substr(from, to - from);
        while (!skipped.empty() && IsBlank(skipped.back())) {
            skipped.remove_suffix(1);
        }
        while (!skipped.empty() && IsBlank(skipped.front())) {
            skipped.remove_prefix(1);
        }
        if (!skipped.empty()) {
            // CountLines has already run up to the closing quote, so line_ is that quote's line.
            trace_->ignored.push_back({line_, question_, field_, std::string(skipped)});
        }
    }

    std::string_view bytes_;
    const std::string& fileName_;
    ParseTrace* trace_;
    std::size_t pos_ = 0;
    int line_ = 1;
    int recordLine_ = 1;
    int question_ = 0;
    int field_ = 0;
};

void ParseQuestionBank(std::string_view bytes, const std::string& fileName, QuestionBank& bank,
                       ParseTrace* trace) {
    const BankEncoding decided = DecideBankEncoding(bytes);
    BankReader(decided.Text(bytes), fileName, trace).Load(bank);
    // Set only once Load returns, so a failed parse keeps the encoding of the previous load.
    bank.Encoding = decided.encoding;
}

void LoadQuestionBank(const QuizFolder& folder, QuestionBank& bank) {
    const QuizFile file = folder.Read(kBankFile);
    try {
        ParseQuestionBank(file.bytes, file.path, bank);
    } catch (const std::bad_alloc&) {
        throw QuizError(ErrorCode::OutOfMemory, file.path, 0,
                        "the file is too large for the memory at hand");
    }
}

}  // namespace verakel
