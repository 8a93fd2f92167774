#pragma once

#include <QIODevice>
#include <string>
#include <string_view>
#include <vector>

#include "source_quiz.h"
#include "text_formats.h"

namespace verakel {

// Moodle's own XML quiz format. Reading takes each multichoice question
// (its HTML text as plain text, its answers with their fractions, the
// first picture embedded in its text); every other kind of question is
// named and skipped. XML that is broken or cut off fails the whole file
// (SourceQuiz::failure), naming the line. The input is read as it streams,
// and embedded pictures are kept within caps. Never throws.
SourceQuiz ReadMoodleXml(QIODevice& input);
SourceQuiz ReadMoodleXml(std::string_view bytes);

// Writes multichoice questions, one right answer each (fraction 100, the
// others 0), choices in their order, each question's picture embedded and
// shown in its text.
std::string WriteMoodleXml(const std::vector<ExportQuestion>& questions);

}  // namespace verakel
