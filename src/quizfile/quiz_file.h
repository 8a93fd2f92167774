#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "quiz_file_kind.h"
#include "quiz_folder.h"

namespace verakel {

// What a quiz file may hold, whatever it claims: no more than a quiz folder
// the game would read, and it is read within these bounds.
inline constexpr int kMostMembers = 1000;
inline constexpr std::size_t kMostUnpacked = std::size_t{256} << 20;
inline constexpr std::size_t kMostMemberBytes = std::size_t{64} << 20;       // a picture or cue
inline constexpr std::size_t kMostBankMemberBytes = std::size_t{256} << 20;  // data.txt

// A new empty private temporary folder (mode 0700, under $TMPDIR, named
// for this process), removed with all it holds when this ends. Folders of
// processes that have gone are removed when another is made.
class PrivateFolder {
  public:
    // Raises QuizError, naming what it is for, when there is no place for it.
    explicit PrivateFolder(const std::string& forWhat);
    ~PrivateFolder() { Remove(); }
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    // The folder, without a trailing separator.
    const std::string& Folder() const { return folder_; }
    // Removes the folder now (before a program ends without unwinding).
    void Remove() noexcept;

  private:
    std::string folder_;
};

// A quiz file's members, read where they lie, after every check: a file
// that is not a regular file (a pipe, a device) or not a zip archive, or
// is cut off, and any member that climbs out of the folder (".." or an
// absolute name), is a link, is encrypted, appears twice, or is larger
// than its cap, and an archive of more members or bytes than the caps
// above, raise QuizError (PathFileAccessError, naming the quiz file).
// Only the quiz's own files are members; one folder around them all is
// stripped. The file stays open while the members live: a quiz file saved
// over meanwhile is read as it was.
std::shared_ptr<const QuizMembers> OpenQuizFile(const std::string& quizFile);
// The same for a quiz file's bytes in memory (tests and the fuzz target),
// named `name` in what it raises.
std::shared_ptr<const QuizMembers> OpenQuizBytes(std::string bytes, const std::string& name);

// A quiz file unpacked into a private temporary folder, which is removed
// when this ends, for the maker to edit. Only the quiz's own files are
// unpacked; nothing is written anywhere else, so a read-only home or file
// does. Raises what OpenQuizFile raises.
class UnpackedQuiz : public PrivateFolder {
  public:
    explicit UnpackedQuiz(const std::string& quizFile);
    // A quiz file's members already open (QuizAt, OpenQuizFile).
    explicit UnpackedQuiz(const QuizFolder& quiz);
};

// A quiz named by its folder or by a quiz file, whose files are then read
// where they lie. Raises what OpenQuizFile raises.
class QuizAt {
  public:
    explicit QuizAt(const std::string& folderOrFile);

    const QuizFolder& Folder() const { return folder_; }
    // The quiz file; empty for a folder.
    const std::string& File() const { return file_; }

  private:
    QuizFolder folder_;
    std::string file_;
};

// The data.txt of a quiz file, read straight from the archive after the
// same checks: no more than its first most bytes (cut tells). Raises
// QuizError when there is none.
QuizFile ReadBankOfQuizFile(const std::string& quizFile, std::size_t most);

// Paths in the folder a quiz file was unpacked in, within a text, as the
// quiz file's own: "QUIZ.verakel/data.txt".
std::string AsInQuizFile(std::string text, const std::string& folder, const std::string& quizFile);

// What PackQuizFile writes beside the quiz file before it takes its place.
inline constexpr std::string_view kUnfinishedPack = ".saving";

// Packs a quiz folder's own files (data.txt, the question pictures, the
// welcome, fallback and closing pictures and the cues) into a quiz file,
// whole or not at all: written beside it, synced, then renamed into place;
// a file it replaces stays as FILE.bak. Raises QuizError when it cannot,
// leaving any file there as it was.
void PackQuizFile(const std::string& folder, const std::string& quizFile);

}  // namespace verakel
