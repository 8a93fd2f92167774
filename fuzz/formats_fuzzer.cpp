// Feeds arbitrary bytes to the readers of the text quiz formats (the first
// byte picks CSV or TSV, Aiken or GIFT) and admits what they read. Nothing
// may throw or crash, and every admitted question must be one the game can
// ask: a text, four non-empty choices, and a right answer that is one of
// them, all valid UTF-8.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "source_quiz.h"
#include "table_source.h"
#include "text_encoding.h"
#include "text_formats.h"

namespace {

void CheckText(const std::string& text) {
    if (text.empty() || verakel::DetectEncoding(text) != verakel::TextEncoding::Utf8) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    verakel::SourceQuiz read;
    switch (data[0] % 3) {
        case 0:
            read = verakel::QuestionsOfTable(verakel::ReadDelimited(bytes));
            break;
        case 1:
            read = verakel::ReadAiken(bytes);
            break;
        default:
            read = verakel::ReadGift(bytes);
            break;
    }
    const verakel::Admission admitted = verakel::Admit(read);
    if (admitted.questions.size() > static_cast<std::size_t>(verakel::QuestionBank::kCapacity)) {
        std::abort();
    }
    for (const verakel::AdmittedQuestion& question : admitted.questions) {
        const verakel::QuestionRecord& r = question.record;
        for (const std::string* text :
             {&r.Question, &r.ChoiceA, &r.ChoiceB, &r.ChoiceC, &r.ChoiceD}) {
            CheckText(*text);
        }
        if (r.CorrectAnswer != r.ChoiceA && r.CorrectAnswer != r.ChoiceB &&
            r.CorrectAnswer != r.ChoiceC && r.CorrectAnswer != r.ChoiceD) {
            std::abort();
        }
    }
    return 0;
}
