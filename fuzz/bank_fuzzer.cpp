// Feeds arbitrary bytes to the bank loader and the display decoding.
// Any error but the loader's own is a fault, and so is display text that is
// not valid UTF-8.
#include <cstdint>
#include <cstdlib>
#include <string_view>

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
    return 0;
}
