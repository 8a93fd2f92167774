#pragma once

#include <vector>

#include "quiz_check.h"
#include "quiz_document.h"

namespace verakel {

// The checker's own findings about one question as the maker shows it,
// worst first: its texts, its right answer, what of it shows in the
// window. Measured with the window's text measure; needs a
// QGuiApplication.
class RowFindings {
  public:
    RowFindings();
    std::vector<QuizFinding> Of(const MakerQuestion& question) const;

  private:
    QuizFolder folder_{"/"};
    QuizProbes measures_;  // the game's probes, for their text measure
};

}  // namespace verakel
