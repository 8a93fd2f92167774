#pragma once

#include <functional>
#include <optional>
#include <string>

#include "quiz_check.h"
#include "quiz_state.h"

namespace verakel {

// The mends of the checker's findings: each an edit of the quiz as the
// tools edit it, made only where it is certain. Which kinds have a mend,
// and its words, stand in kFindingKinds.

// The GIF a question's photo (101.jpg ...) becomes, or why it cannot.
struct PhotoGif {
    std::string gif;
    std::string why;
};
using PhotoAsGif = std::function<PhotoGif(int question)>;

struct MendResult {
    std::optional<QuizState> state;  // the quiz after the mend; nothing when it cannot mend
    std::string why;                 // then, why, for the teacher (empty: nothing to mend)
};

// Mends a finding on the quiz as it is now. row is the place (0-based) of
// the finding's question in it, which may differ from the finding's number
// once a header row has been removed.
MendResult MendFinding(const QuizFinding& finding, int row, const QuizState& state,
                       const PhotoAsGif& photo);

// Mends that touch every question (the typographic quotes) take no row.
inline constexpr int kNoRow = -1;

}  // namespace verakel
