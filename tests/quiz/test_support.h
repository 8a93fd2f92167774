#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "outlets.h"
#include "quiz_error.h"
#include "quiz_folder.h"
#include "temp_dir.h"

namespace verakel::testing {

// Records every outlet call as one line of text. Pictures are looked up in
// the real quiz folder: a missing file raises 53, and a file whose
// content starts with "broken" raises 481, as the real panel would.
class RecordingOutlets : public Outlets {
  public:
    std::vector<std::string> calls;

    void SetText(TextBox box, const std::string& text) override {
        calls.push_back("text " + std::string(TextBoxName(box)) + " " + text);
    }
    void SetAnswerBoxStyle(const AnswerBoxStyle& style) override {
        calls.push_back(style == kNeutralStyle ? "style neutral"
                        : style == kRightStyle ? "style right"
                        : style == kWrongStyle ? "style wrong"
                                               : "style other");
    }
    void SetNextEnabled(bool enabled) override {
        calls.push_back(enabled ? "next on" : "next off");
    }
    void ShowPicture(const std::string& path) override {
        const std::string name = std::filesystem::path(path).filename().string();
        const QuizFile file = ReadQuizFile(path);
        if (file.bytes.rfind("broken", 0) == 0) {
            throw QuizError(ErrorCode::InvalidPicture, file.path);
        }
        calls.push_back("picture " + name);
    }
    void PlayCue(std::string_view name) override { calls.push_back("cue " + std::string(name)); }

    // Returns the calls recorded since the last Take and forgets them.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }
};

}  // namespace verakel::testing
