// What a reader's questions and notes say, as the tests of the readers
// compare them.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "source_quiz.h"

namespace verakel::testing {

// Each admitted question as "question: A | B | C | D -> answer".
inline std::vector<std::string> Shown(const Admission& admitted) {
    std::vector<std::string> shown;
    for (const AdmittedQuestion& q : admitted.questions) {
        const QuestionRecord& r = q.record;
        shown.push_back(r.Question + ": " + r.ChoiceA + " | " + r.ChoiceB + " | " + r.ChoiceC +
                        " | " + r.ChoiceD + " -> " + r.CorrectAnswer);
    }
    return shown;
}

// Whether any line holds part.
inline bool Has(const std::vector<std::string>& all, const std::string& part) {
    return std::any_of(all.begin(), all.end(), [&part](const std::string& line) {
        return line.find(part) != std::string::npos;
    });
}

// What the report says besides the questions: notes, and why each question
// skipped was.
inline std::vector<std::string> NotesOf(const SourceQuiz& read, const Admission& admitted) {
    std::vector<std::string> notes = read.notes;
    notes.insert(notes.end(), admitted.notes.begin(), admitted.notes.end());
    for (const Skipped& skipped : admitted.skipped) {
        notes.push_back(skipped.why);
    }
    return notes;
}

}  // namespace verakel::testing
