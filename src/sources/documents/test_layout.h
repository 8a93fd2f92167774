#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "choice_runs.h"

namespace verakel {

// How a written test is laid out, read from the document's own
// repetition rather than from a list of rules tuned to examples:
// - each line's label is read by one grammar (enumerators.h);
// - choices are runs of sibling lines lettered in order (a, b, c ...),
//   bulleted or boxed alike, or items of one automatic list; a line with
//   no label that the writer broke off a choice, or that stands between
//   two of a run's choices, continues the choice before it;
// - the question scheme is the label that most often stands before a run
//   of choices ("1.", "Frage 3", an automatic number, or none: a
//   paragraph right before its choices); every line of that scheme whose
//   number fits the count so far begins a question;
// - numbered lines 1, 2, 3 within a question, before its choices, are
//   statements of its text, not questions.

struct QuestionLines {
    std::size_t start = 0;          // the line of its number, or its first line
    LineLabel label;                // its number as the document writes it
    std::vector<std::size_t> text;  // its text's lines, from its start
    std::vector<ChoiceLines> choices;
    // Lines after its choices, or after its text when it has none, up to
    // the next question.
    std::vector<std::size_t> after;
    // Runs of lettered or bulleted lines in it that are not its choices.
    std::vector<std::size_t> otherRuns;
    int section = 0;  // a new section begins where the numbering starts again
};

struct TestLayout {
    std::vector<LineLabel> labels;  // by line
    std::vector<QuestionLines> questions;
    std::vector<std::size_t> before;  // lines before the first question
    // Lines of the question scheme that hold only a letter ("3. c"): an
    // answer key written as numbered lines.
    std::vector<std::size_t> keyLines;
    bool numbered = false;  // questions carry numbers; else a paragraph before its choices
};

TestLayout LayOut(const DocumentLines& lines);

}  // namespace verakel
