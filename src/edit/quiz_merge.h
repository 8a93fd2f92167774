#pragma once

#include "quiz_document.h"

namespace verakel {

// The teacher's edits (ours, made on base) put on top of the quiz as
// another program left it on disk (theirs, also made from base). The
// teacher's order of questions stands: questions only the teacher changed,
// added or removed stay so; questions only the other program changed take
// its version, those it removed go, and those it added come in after the
// question they followed. A question changed on both sides keeps the
// teacher's version and is named among the clashes, and so is one that
// the teacher changed and the other program removed.
ReloadResult MergeQuizStates(const QuizState& base, const QuizState& ours, const QuizState& theirs);

}  // namespace verakel
