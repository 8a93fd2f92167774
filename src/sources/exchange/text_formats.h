#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "source_quiz.h"

namespace verakel {

// The plain-text quiz formats of learning platforms, both ways. Readers
// take the file's bytes (decided as SourceText does) and never throw.

// The readers follow Moodle's, so that a file reads here as it reads
// there.

// Aiken: a question on one line, its choices as "A. text", "A) text" or
// "A)text" lines, then "ANSWER: B" (the first letter after the colon
// counts); questions apart by blank lines.
SourceQuiz ReadAiken(std::string_view bytes);

// GIFT: "::title:: question { =right ~wrong ~wrong }", with // comments,
// $CATEGORY lines (ignored), \ escapes, feedback after # (dropped), format
// tags for the question and each answer ([html], [plain], [moodle],
// [markdown]; untagged is Moodle's auto-format) and weights: the one
// answer of full marks is right, part marks are dropped with a note.
// Questions of other kinds (matching, numerical, short answer, true or
// false) are named and skipped.
SourceQuiz ReadGift(std::string_view bytes);

// A question on its way out: its texts, UTF-8, and which choice is right.
struct ExportQuestion {
    int number = 0;
    std::string text;
    std::vector<std::string> choices;  // four
    int right = 0;                     // 0-based
    std::string pictureName;           // its picture's file name, if it has one
    std::string pictureData;           // and bytes
};

// Aiken leaves out each question whose text Moodle would take for a choice
// or an answer line ("A. Lincoln ...", "ANSWER: ..."): AikenCannotHold.
std::string WriteAiken(const std::vector<ExportQuestion>& questions);
bool AikenCannotHold(const ExportQuestion& question);
std::string WriteGift(const std::vector<ExportQuestion>& questions);
// CSV as spreadsheets read it: UTF-8 with a byte-order mark, a header row,
// every field in quotes with "" for a quote, CR LF line ends; the answer is
// the right choice's text. With tab, TSV the same way.
std::string WriteDelimited(const std::vector<ExportQuestion>& questions, char delimiter);

}  // namespace verakel
