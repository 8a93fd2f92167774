#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "question_bank.h"

namespace verakel {

// Writes a bank in exactly the form the reader reads (question_bank.h), for
// the tools that make quizzes. What the format cannot hold is mended first.

// A change the writer made to a text so that the format can hold it.
struct BankMend {
    enum class Kind {
        StraightQuote,  // a straight double quote became a typographic one
        LineBreak,      // a line break became a blank
    };
    int question = 0;  // 1-based
    int field = 0;     // 0 question, 1 to 4 choices A to D, 5 right answer
    Kind kind = Kind::StraightQuote;
};

// A text on one line: each line break (CR LF, CR or LF) one blank, as a
// box of the game shows one line. The rule for every file the tools write.
std::string OneLine(std::string_view text, bool* changed = nullptr);

// A text as the format can hold it. A quoted field ends at the next quote,
// so a straight double quote becomes “ where a quotation opens (at the
// start, or after a blank or an opening bracket) and ” elsewhere; a line
// break (CR LF, CR or LF) becomes one blank. Texts are UTF-8.
std::string MendForBank(std::string_view text, bool* quoteMended = nullptr,
                        bool* lineMended = nullptr);

struct WrittenBank {
    std::string bytes;
    std::vector<BankMend> mends;  // in the order of the records and fields
};

// The records as data.txt: one record a line, each field in double quotes,
// separated by commas, every line ended by CR LF (which Windows editors
// show as lines; the reader takes any line end). Reading the result gives
// the mended records back byte for byte. Raises SubscriptOutOfRange (9) for
// more records than a bank holds.
WrittenBank WriteQuestionBank(const std::vector<QuestionRecord>& records);

}  // namespace verakel
