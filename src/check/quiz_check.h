#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "finding_kinds.h"
#include "outlets.h"
#include "question_bank.h"
#include "quiz_folder.h"

namespace verakel {

struct QuizFinding {
    FindingKind kind;
    Severity severity;
    int line = 0;         // of data.txt; 0 for the folder as a whole
    int question = 0;     // 0 where no one question is meant
    std::string message;  // UTF-8
};

// A finding of a kind, as bad as its row of kFindingKinds says.
inline QuizFinding Finding(FindingKind kind, int line, int question, std::string message) {
    return {kind, RowOf(kind).severity, line, question, std::move(message)};
}

// What the checker can find out about a file beside the bank.
enum class FileState { Fine, Missing, Unreadable };

struct PictureInfo {
    FileState state = FileState::Missing;
    int width = 0;
    int height = 0;
    bool truncated = false;  // the file ends before the picture does
};

struct CueInfo {
    FileState state = FileState::Missing;
    bool tooLong = false;   // only its first part plays
    bool cutShort = false;  // the file holds less than its header claims
};

// How the checker reads a quiz folder's files: as the game does (ReadQuizFile
// and its errors, the picture panel's reader, the cue player's lookup and
// decoder); visibleBytes tells how many leading bytes of a UTF-8 text a box
// of the window shows whole (all of them when it fits).
struct QuizProbes {
    int panelWidth = 0;  // the picture panel, in pixels
    int panelHeight = 0;
    std::function<QuizFile(const std::string& path)> readFile;
    std::function<PictureInfo(const std::string& path)> picture;
    std::function<CueInfo(std::string_view cueName)> cue;
    std::function<std::vector<std::string>()> fileNames;
    std::function<std::size_t(TextBox box, std::string_view utf8)> visibleBytes;
};

struct QuizReport {
    std::string bankPath;
    bool loaded = false;
    std::unique_ptr<QuestionBank> bank = std::make_unique<QuestionBank>();
    std::vector<QuizFinding> findings;  // in the order of data.txt; the folder's last

    // 2 with an error, 1 with a fault, else 0.
    int Status() const;
    // How many findings have this severity.
    int Count(Severity severity) const;
};

// Checks a quiz: its data.txt as the game loads it, then the texts,
// pictures and cues. Any content of any file gives findings, never an error.
QuizReport CheckQuiz(const QuizFolder& folder, const QuizProbes& probes);

}  // namespace verakel
