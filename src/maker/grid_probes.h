#pragma once

#include <map>
#include <memory>
#include <string>

#include "quiz_check.h"
#include "quiz_document.h"

namespace verakel {

// The checker's look at the quiz as the grid holds it, not as it was last
// saved: data.txt as the next save writes it, each question's picture and
// each replaced picture or cue from the grid, every other file from the
// folder. What pictures hold is remembered by their bytes, which never
// change, so that a recheck after an edit decodes only new ones. Needs a
// QGuiApplication.
class GridChecker {
  public:
    QuizReport Check(const QuizDocument& document);

  private:
    PictureInfo PictureOf(const std::shared_ptr<const std::string>& bytes, const std::string& name);

    std::map<const std::string*, std::pair<std::shared_ptr<const std::string>, PictureInfo>>
        pictures_;
};

}  // namespace verakel
