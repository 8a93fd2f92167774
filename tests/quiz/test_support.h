#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "outlets.h"
#include "program_files.h"
#include "quiz_error.h"

namespace verakel::testing {

// A fresh program directory that is removed with its contents at the end.
class TempDir {
  public:
    TempDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "quiz-test-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data()) ? pattern : throw std::runtime_error("mkdtemp failed");
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string File(const std::string& name) const { return JoinProgramPath(path_, name); }
    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(File(name), std::ios::binary | std::ios::trunc) << bytes;
    }

  private:
    std::string path_;
};

// Records every outlet call as one line of text. Pictures are looked up in
// the real program directory: a missing file raises 53, and a file whose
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
        const ProgramFile file = ReadProgramFile(path);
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
