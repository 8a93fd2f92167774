#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "outlets.h"
#include "question_bank.h"
#include "quiz_folder.h"

namespace verakel {

// How bad a finding is, worst last. The checker's exit status comes from
// the worst one found: 2 for an error, 1 for a fault, else 0.
enum class Severity {
    Note = 0,     // worth knowing; the game plays the quiz as intended
    Warning = 1,  // not quite as made, but nobody gets it wrong: a text cut off (shown
                  // whole on hover), a picture cropped, a cue that sounds otherwise
    Fault = 2,    // a question shows something other than intended, or can never be
                  // answered right
    Error = 3,    // the game cannot start, or cannot play the quiz through
};

// "note", "warning", "fault", "error".
const char* SeverityName(Severity severity);

enum class FindingKind {
    CannotLoad,         // data.txt is missing, unreadable or broken: the loader's error
    NoQuestions,        // nothing to play
    Utf16WithoutMark,   // UTF-16 text without its byte-order mark
    MixedEncoding,      // a UTF-8 file with lines in another encoding
    Separator,          // fields separated by semicolons or tabs
    FieldCount,         // a line of a one-record-a-line file with another number of fields
    TrailingComma,      // a line ending in a comma that joins the next line to it
    TextAfterQuote,     // text after a closing quote, which the game skips
    EmptyText,          // an empty question or choice
    SameChoices,        // two choices with the same text
    AnswerMatchesNone,  // no choice is right
    AnswerMatchesSeveral,
    AnswerSlip,         // the answer differs from a choice in letter case or blanks only
    TooLong,            // text that does not fit its box
    NoPenalty,          // so many questions that wrong answers cost nothing
    PictureMissing,     // a picture the game needs is not there
    PictureUnreadable,  // not a picture the game can read
    PictureTooLarge,    // larger than the panel: only its top-left part shows
    PictureTruncated,   // the file ends before the picture does
    PictureFallback,    // questions that show the fallback picture
    PictureUnused,      // numbered pictures that belong to no question
    CueMissing,
    CueUnplayable,
    CueTooLong,         // longer than the game plays of a cue
    CueCutShort,        // its header claims more sound than the file holds
    HeaderRow,          // the first record names the columns
    AnswerAsLetter,     // the answers are written as letters A to D
    AnswerAsNumber,     // the answers are written as numbers 1 to 4
    TypographicQuotes,  // fields wrapped in “ ” instead of straight quotes
    PictureNotGif,      // a question's picture as JPEG, PNG, ... and no GIF
    BankInOtherFormat,  // no data.txt, but a spreadsheet or text file beside
};

// The kind's name in reports, e.g. "too-long".
const char* FindingKindName(FindingKind kind);

struct QuizFinding {
    FindingKind kind;
    Severity severity;
    int line = 0;         // of data.txt; 0 for the folder as a whole
    int question = 0;     // 0 where no one question is meant
    std::string message;  // UTF-8
};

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
