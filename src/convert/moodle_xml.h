#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "source_quiz.h"
#include "text_formats.h"

namespace verakel {

// Moodle's own XML quiz format. Reading takes each multichoice question
// (its HTML text as plain text, its answers with their fractions, the
// first picture embedded in its text); every other kind of question is
// named and skipped. Never throws.
SourceQuiz ReadMoodleXml(std::string_view bytes);

// Writes multichoice questions, one right answer each (fraction 100, the
// others 0), choices in their order, each question's picture embedded and
// shown in its text.
std::string WriteMoodleXml(const std::vector<ExportQuestion>& questions);

}  // namespace verakel
