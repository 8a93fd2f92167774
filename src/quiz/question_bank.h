#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "checked_int.h"
#include "quiz_folder.h"
#include "text_encoding.h"

namespace verakel {

// One record of data.txt: six texts, kept as the file's bytes.
struct QuestionRecord {
    std::string Question;
    std::string ChoiceA;
    std::string ChoiceB;
    std::string ChoiceC;
    std::string ChoiceD;
    std::string CorrectAnswer;  // the full text of the right choice, not a letter

    friend bool operator==(const QuestionRecord&, const QuestionRecord&) = default;
};

// The bank holds entries numbered 1 to 500. Entries start empty; a load
// overwrites entries 1 to QuestionCount and leaves those above as they were.
// Reading an entry outside 1..500 raises SubscriptOutOfRange (9).
class QuestionBank {
  public:
    static constexpr int kCapacity = 500;

    QuestionBank();

    const std::string& Question(int n) const { return Entry(n).Question; }
    const std::string& ChoiceA(int n) const { return Entry(n).ChoiceA; }
    const std::string& ChoiceB(int n) const { return Entry(n).ChoiceB; }
    const std::string& ChoiceC(int n) const { return Entry(n).ChoiceC; }
    const std::string& ChoiceD(int n) const { return Entry(n).ChoiceD; }
    const std::string& CorrectAnswer(int n) const { return Entry(n).CorrectAnswer; }
    const QuestionRecord& Record(int n) const { return Entry(n); }
    // The line of data.txt on which record n begins (0 if never loaded).
    int RecordLine(int n) const;

    Int16 QuestionCount = 0;
    // How the last loaded file's texts are to be shown.
    TextEncoding Encoding = TextEncoding::Utf8;

    // No box shows more than a few dozen characters: a text goes to the
    // screen with at most this many, then "…".
    static constexpr std::size_t kMostShownCharacters = 1000;

    // Turns a text of this bank into UTF-8 for the screen, cut as above.
    std::string Display(std::string_view text) const {
        return DecodeForDisplay(text, Encoding, kMostShownCharacters);
    }

  private:
    friend class BankReader;
    QuestionRecord& MutableEntry(int n);
    const QuestionRecord& Entry(int n) const;

    std::vector<QuestionRecord> records_;
    std::vector<int> lines_;
};

// How the reader met each field, for the quiz checker: where the field
// began, what ended it and on which line.
struct FieldTrace {
    enum class End { Comma, LineEnd, FileEnd };
    int line = 0;     // where the field begins
    int endLine = 0;  // where the comma or line end that ends it lies
    End end = End::FileEnd;
    bool quoted = false;  // it began with a straight double quote
};

// Text after a closing quote, up to the next comma or line end, which the
// reader skips (`"a ""b"" c"` from a spreadsheet reads as `a `).
struct IgnoredText {
    int line = 0;      // of the closing quote
    int question = 0;  // the record it belongs to
    int field = 0;     // 0 question, 1 to 4 choices A to D, 5 right answer
    std::string text;  // as the file holds it, in its encoding
};

struct ParseTrace {
    std::vector<FieldTrace> fields;
    std::vector<IgnoredText> ignored;
};

// The line end at text[pos]: 2 for CR LF, 1 for CR or LF alone, 0 for none.
// The reader, its line numbers and the checker all count lines this way.
inline std::size_t LineEndLength(std::string_view text, std::size_t pos) {
    if (pos >= text.size() || (text[pos] != '\r' && text[pos] != '\n')) {
        return 0;
    }
    return text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n' ? 2 : 1;
}

// Calls each(line number, line) for every line of text, counted as the
// reader counts them.
template <typename Each>
void ForEachLine(std::string_view text, Each each) {
    int line = 1;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = start;
        while (end < text.size() && LineEndLength(text, end) == 0) {
            ++end;
        }
        each(line, text.substr(start, end - start));
        if (end >= text.size()) {
            break;
        }
        start = end + LineEndLength(text, end);
        ++line;
    }
}

// Reads the quiz folder's data.txt into the bank.
//
// The file is a sequence of fields; every six fields form one record
// (question, choices A to D, right answer), whatever the line structure.
// How its bytes become text is DecideBankEncoding's decision
// (text_encoding.h). The grammar, byte by byte:
//   - A UTF-8 byte-order mark at the very start of the file is skipped.
//   - A line end is CR LF, LF alone or CR alone; lines are counted the same
//     way for the line numbers in error messages.
//   - Before every field, blanks, tabs and line ends are skipped. So blank
//     lines never make a field, a record may be spread over lines (broken
//     after a comma or not), and blank lines or blanks after the last record
//     never start a new one: the end-of-file test before each record is
//     made after this skipping.
//   - A field whose first character is a double quote runs to the next
//     double quote, across commas, blanks and line ends. The quotes are not
//     part of the text and there is no escape for a quote inside. Anything
//     after the closing quote up to the next comma or line end is ignored.
//     This is the only quoting: typographic quotes are characters of the
//     text like any other (typographic_quotes.h).
//     A quote that never closes raises InputPastEndOfFile (62) naming the
//     line where it opened.
//   - Any other field runs to the next comma or line end; blanks and tabs
//     at its end are not part of the text. A quote inside it is an ordinary
//     character, and so is every other byte, NUL included.
//   - A field ends at the comma or line end that follows it, which is
//     consumed. Two commas in a row therefore make an empty field; so does
//     a comma followed only by blanks before the next comma.
//   - All fields are texts, kept byte for byte; nothing is checked against
//     anything else (empty fields and unmatched answers load as they are).
// Failures (none is caught here):
//   - no data.txt (after the letter-case lookup): FileNotFound (53);
//   - data.txt is a folder, a device, or cannot be read: PathFileAccessError (75);
//   - a 501st record begins: SubscriptOutOfRange (9) with its line; the 500
//     records before it are stored but QuestionCount is left as it was;
//   - the file ends inside a record: InputPastEndOfFile (62) with the line
//     on which that record begins.
// An empty file, or one of blanks and line ends only, gives QuestionCount 0.
void LoadQuestionBank(const QuizFolder& folder, QuestionBank& bank);

// The same on bytes already read; fileName is used in error messages only.
// With a trace, also notes how each field was read, up to any error.
void ParseQuestionBank(std::string_view bytes, const std::string& fileName, QuestionBank& bank,
                       ParseTrace* trace = nullptr);

}  // namespace verakel
