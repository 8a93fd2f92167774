#pragma once

#include <vector>

#include "quiz_check.h"

namespace verakel {

// The four cues as the game plays them: missing or unplayable (the
// desktop's bell sounds instead), longer than the game plays, or holding
// less sound than their header claims.
std::vector<QuizFinding> CheckCues(const QuizProbes& probes);

}  // namespace verakel
