#pragma once

#include <string>

#include "quiz_check.h"

namespace verakel {

// What verakel-check prints about a quiz.

// For people, in their language: the file with its questions and encoding,
// a line a finding ("line 3, question 2: fault: ..."), and a last line on
// whether the game plays the quiz as intended.
std::string ReportAsText(const QuizReport& report);

// For programs, a contract that does not change with the language:
//   {"file": path, "status": 0|1|2,
//    "findings": [{"kind": id (finding_kinds.h), "severity": "note"|"warning"|
//                  "fault"|"error", "line": n, "question": n, "message": text}],
//    "encoding": name,                               (when data.txt was read)
//    "questions": [{"number", "line", "question",    (when data.txt was read)
//                   "choices": {"A", "B", "C", "D"}, "answer"}]}
// Texts are UTF-8; a byte that is not becomes U+FFFD.
std::string ReportAsJson(const QuizReport& report);

// The same contract when the checker could not check: {"status": 2,
// "error": why}.
std::string FailureAsJson(const std::string& why);

}  // namespace verakel
