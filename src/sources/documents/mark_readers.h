#pragma once

// The readers of the ways a written test names its right answers in
// words or letters, each filling its way's marks (answer_marks.h).
#include <optional>
#include <vector>

#include "answer_marks.h"

namespace verakel {

// An answer line under each question's choices: "Answer: B", "ans-a",
// "CORRECT ANSWER - Vim", "A resposta correta é: Vim.". Its words may be
// any: those the document repeats on lines that name a choice, or the
// words of an answer in the teachers' languages.
void ReadAnswerLines(const DocumentLines& lines, const TestLayout& layout, MarkReading& reading);

// A letter after a question's text, set apart by its look or after its
// question mark: "Lequel est correct ? A".
void ReadLettersAfterQuestions(const DocumentLines& lines, const TestLayout& layout,
                               MarkReading& reading);

// Keys of answers by number ("Lösungen: 1c 2a", "1-b 2-d", a table of
// numbers and letters, numbered lines "3. c"), each applied to the
// section of questions whose numbering it follows.
void ReadKeys(const DocumentLines& lines, const TestLayout& layout, MarkReading& reading);

// The choice an answer names: its letter ("B", "(b)", "[C]", "Option C"),
// or its text (a full stop and quotes around it aside); nothing when it
// names none or several.
std::optional<int> ChoiceNamedBy(const std::vector<ChoiceText>& choices, const QString& value);

}  // namespace verakel
