// Feeds arbitrary bytes to the bank loader and the display decoding, then
// writes every bank it loads with the bank writer and reads that again.
// Any error but the loader's own is a fault, and so are display text that
// is not valid UTF-8 and a written bank that reads back as anything but the
// (mended) bank that was written.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "bank_writer.h"
#include "question_bank.h"
#include "quiz_error.h"
#include "text_encoding.h"

namespace {

void CheckDisplayable(const verakel::QuestionBank& bank, const std::string& text) {
    const std::string shown = bank.Display(text);
    if (verakel::DetectEncoding(shown) != verakel::TextEncoding::Utf8) {
        std::abort();
    }
}

std::vector<std::string> Texts(const verakel::QuestionRecord& r) {
    return {r.Question, r.ChoiceA, r.ChoiceB, r.ChoiceC, r.ChoiceD, r.CorrectAnswer};
}

// read(write(q)) == q, for q as the writer mends it.
void CheckRoundTrip(const verakel::QuestionBank& bank) {
    std::vector<verakel::QuestionRecord> records;
    for (int n = 1; n <= bank.QuestionCount; ++n) {
        records.push_back(bank.Record(n));
    }
    const verakel::WrittenBank written = verakel::WriteQuestionBank(records);
    verakel::QuestionBank again;
    verakel::ParseQuestionBank(written.bytes, "data.txt", again);
    if (again.QuestionCount != bank.QuestionCount) {
        std::abort();
    }
    for (int n = 1; n <= bank.QuestionCount; ++n) {
        const std::vector<std::string> before = Texts(records[static_cast<std::size_t>(n - 1)]);
        const std::vector<std::string> after = Texts(again.Record(n));
        for (std::size_t i = 0; i < before.size(); ++i) {
            if (after[i] != verakel::MendForBank(before[i])) {
                std::abort();
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    verakel::QuestionBank bank;
    try {
        verakel::ParseQuestionBank(bytes, "data.txt", bank);
    } catch (const verakel::QuizError& error) {
        const bool loaderError = error.Code() == verakel::ErrorCode::InputPastEndOfFile ||
                                 error.Code() == verakel::ErrorCode::SubscriptOutOfRange;
        if (!loaderError || error.Line() < 1) {
            std::abort();
        }
        return 0;
    }
    if (bank.QuestionCount < 0 || bank.QuestionCount > verakel::QuestionBank::kCapacity) {
        std::abort();
    }
    for (int n = 1; n <= bank.QuestionCount; ++n) {
        const verakel::QuestionRecord& record = bank.Record(n);
        for (const std::string* text : {&record.Question, &record.ChoiceA, &record.ChoiceB,
                                        &record.ChoiceC, &record.ChoiceD, &record.CorrectAnswer}) {
            // UTF-16 turns each two bytes into at most three of UTF-8.
            if (text->size() > size + size / 2) {
                std::abort();
            }
            CheckDisplayable(bank, *text);
        }
    }
    CheckRoundTrip(bank);
    return 0;
}
