/*
 * Turns quiz records into the bytes of a question bank. MendForBank first flattens line breaks
 * with OneLine and then replaces each straight double quote with a typographic one.
 * WriteQuestionBank wraps every mended field in quotes and records each change it made as a
 * BankMend.
 */
#include "bank_writer.h"

#include "quiz_error.h"
#include "translate.h"

namespace verakel {

namespace {

constexpr std::string_view kOpeningQuote = "\xE2\x80\x9C";  // “
constexpr std::string_view kClosingQuote = "\xE2\x80\x9D";  // ”
constexpr std::string_view kRecordEnd = "\r\n";

// Decides from the byte just before the quote: nothing, a blank, a tab, ( or [ means a quotation
// opens. An inserted “ ends in a byte that is none of these, so two straight quotes in a row
// become “ then ”.
bool OpensQuotation(std::string_view before) {
    if (before.empty()) {
        return true;
    }
    const char c = before.back();
    return c == ' ' || c == '\t' || c == '(' || c == '[';
}

}  // namespace

std::string OneLine(std::string_view text, bool* changed) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        // LineEndLength gives the byte length of a line end starting at i, or 0 where none starts.
        // So CR LF is stepped over at once and yields one blank, not two.
        if (const std::size_t lineEnd = LineEndLength(text, i); lineEnd > 0) {
            out += ' ';
            i += lineEnd;
            if (changed != nullptr) {
                *changed = true;
            }
        } else {
            out += text[i++];
        }
    }
    return out;
}

std::string MendForBank(std::string_view text, bool* quoteMended, bool* lineMended) {
    const std::string line = OneLine(text, lineMended);
    std::string out;
    out.reserve(line.size());
    for (const char c : line) {
        if (c == '"') {
            // The test looks at the text written so far, after OneLine. In say "hi" the first
            // quote follows a blank and becomes “; the second follows i and becomes ”.
            out += OpensQuotation(out) ? kOpeningQuote : kClosingQuote;
            if (quoteMended != nullptr) {
                *quoteMended = true;
            }
        } else {
            out += c;
        }
    }
    return out;
}

WrittenBank WriteQuestionBank(const std::vector<QuestionRecord>& records) {
    if (records.size() > static_cast<std::size_t>(QuestionBank::kCapacity)) {
        throw QuizError(ErrorCode::SubscriptOutOfRange, {}, 0,
                        Fill(Tr("Saving", "a quiz holds at most %1 questions"),
                             {std::to_string(QuestionBank::kCapacity)}));
    }
    WrittenBank written;
    int question = 0;
    for (const QuestionRecord& record : records) {
        ++question;
        int field = 0;
        // This order gives the field numbers BankMend uses, 0 for the question up to 5 for the
        // right answer. Only field 0 has no comma before it.
        for (const std::string* text : {&record.Question, &record.ChoiceA, &record.ChoiceB,
                                        &record.ChoiceC, &record.ChoiceD, &record.CorrectAnswer}) {
            bool quote = false;
            bool line = false;
            written.bytes += field == 0 ? "\"" : ",\"";
            written.bytes += MendForBank(*text, &quote, &line);
            written.bytes += '"';
            if (quote) {
                written.mends.push_back({question, field, BankMend::Kind::StraightQuote});
            }
            if (line) {
                written.mends.push_back({question, field, BankMend::Kind::LineBreak});
            }
            ++field;
        }
        written.bytes += kRecordEnd;
    }
    return written;
}

}  // namespace verakel
