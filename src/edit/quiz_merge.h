#pragma once

#include "quiz_document.h"

namespace verakel {

// The teacher's edits (ours, made on base) put on top of the quiz as
// another program left it on disk (theirs, also made from base, read anew
// so that its questions carry no identity). Questions are matched by
// identity, never by their place: what either side changed, added, removed
// or moved is merged; a question changed on both sides keeps the teacher's
// version and is named among the clashes; one that a side removed while
// the other changed it is kept, with the other's change, and named.
ReloadResult MergeQuizStates(const QuizState& base, const QuizState& ours, const QuizState& theirs);

// For each question of theirs, the identity of the question of base it is
// (the same question wherever it stands, else the most alike, else the
// question ours changed just as theirs did), or a new one: how the merge
// matches a quiz read anew to the one it was made from.
std::vector<std::uint64_t> MatchToBase(const std::vector<MakerQuestion>& base,
                                       const std::vector<MakerQuestion>& theirs,
                                       const std::vector<MakerQuestion>& ours);

}  // namespace verakel
