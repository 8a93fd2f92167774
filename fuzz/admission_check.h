#pragma once

#include <cstdlib>
#include <string>

#include "source_quiz.h"
#include "text_encoding.h"

namespace verakel::fuzzing {

// What every reader's admitted questions must be, whatever it read: no more
// than a quiz holds, and each one the game can ask: a text, four non-empty
// choices, and a right answer that is one of them, all valid UTF-8 and no
// longer than a box shows.
inline void CheckAdmission(const Admission& admitted) {
    if (admitted.questions.size() > static_cast<std::size_t>(QuestionBank::kCapacity) ||
        admitted.leftOut < 0) {
        std::abort();
    }
    for (const AdmittedQuestion& question : admitted.questions) {
        const QuestionRecord& r = question.record;
        for (const std::string* text :
             {&r.Question, &r.ChoiceA, &r.ChoiceB, &r.ChoiceC, &r.ChoiceD}) {
            if (text->empty() || DetectEncoding(*text) != TextEncoding::Utf8 ||
                text->size() > 4 * QuestionBank::kMostShownCharacters) {
                std::abort();
            }
        }
        if (r.CorrectAnswer != r.ChoiceA && r.CorrectAnswer != r.ChoiceB &&
            r.CorrectAnswer != r.ChoiceC && r.CorrectAnswer != r.ChoiceD) {
            std::abort();
        }
    }
}

}  // namespace verakel::fuzzing
