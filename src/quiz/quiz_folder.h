#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "checked_int.h"
#include "translate.h"

namespace verakel {

// A quiz is a folder: data.txt, the pictures and the sound cues. This is
// where a file name becomes a path and a path becomes a file, for the game,
// its media and the teachers' tools alike; folder_save.h writes a folder
// as a whole.

inline constexpr std::string_view kBankFile = "data.txt";
// Where a save keeps the data.txt it replaced.
inline constexpr std::string_view kBankBackup = "data.txt.bak";
inline constexpr std::string_view kWelcomePicture = "beg.gif";
inline constexpr std::string_view kNoPicture = "not.gif";
inline constexpr std::string_view kEndPicture = "end.gif";
// Question n shows the picture numbered n + kPictureOffset, as a GIF.
inline constexpr std::string_view kPictureExtension = ".gif";
inline constexpr Int16 kPictureOffset = 100;
// Pictures of other formats that teachers put beside a quiz (a phone's
// photo as 101.jpg), which the game does not show but the tools turn into
// its GIF.
inline constexpr std::array<std::string_view, 5> kPhotoExtensions = {".jpg", ".jpeg", ".png",
                                                                     ".bmp", ".webp"};

inline constexpr std::string_view kNextCue = "LASER.WAV";
inline constexpr std::string_view kRestartCue = "HORN1.WAV";
inline constexpr std::string_view kRightCue = "CHIMES.WAV";
inline constexpr std::string_view kWrongCue = "EXPLODE.WAV";

// The file a save leaves in a quiz folder it has just put in place, until
// it has cleared away the folder's previous version (folder_save.h).
inline constexpr std::string_view kSaveMarker = ".verakel-saved";
// The siblings a save keeps beside a quiz folder NAME while it runs:
// ".NAME.verakel-saving", the new version (whole once it holds the marker),
// and, on a drive that cannot swap two folders in one step,
// ".NAME.verakel-old", the previous version moved aside.
inline constexpr std::string_view kSavingSuffix = ".verakel-saving";
inline constexpr std::string_view kOldSuffix = ".verakel-old";

// Where the last whole version of a quiz folder that is not there lies:
// a save interrupted between its two steps leaves the new version whole
// beside it, else the previous one. Nothing when neither is there.
std::optional<std::string> LastWholeVersion(const std::string& folder);

// Cues are short: no more than this much of a cue plays.
inline constexpr int kLongestCueSeconds = 60;

// The four cues with the events they mark, for whatever needs them all.
struct CueEvent {
    std::string_view name;
    std::string_view event;
};
inline constexpr std::array<CueEvent, 4> kCues = {{
    {kNextCue, TrNoop("Checker", "NEXT")},
    {kRestartCue, TrNoop("Checker", "RESTART")},
    {kRightCue, TrNoop("Checker", "a right answer")},
    {kWrongCue, TrNoop("Checker", "a wrong answer")},
}};

// The picture of question n: n + 100 in digits, then ".gif" (1 -> "101.gif").
// Raises Overflow past the 16-bit range.
std::string QuestionPictureName(Int16 questionNumber);
// The other way: the question whose picture a file name is, letter case
// aside ("101.GIF" -> 1); nothing for any other name. With another
// extension, the question a picture of another format is numbered for
// ("101.jpg" with ".jpg" -> 1).
std::optional<int> PictureQuestion(std::string_view fileName,
                                   std::string_view extension = kPictureExtension);

// What a file of a quiz folder is to the quiz, by its name (letter case
// aside). The game reads the bank, the question pictures and the fixed
// files; the tools that write quizzes also keep a backup of the bank and
// leave temporary files while they save.
enum class QuizFileRole {
    Bank,             // data.txt
    Backup,           // data.txt.bak, the bank before the last save
    QuestionPicture,  // 101.gif, 102.gif, ...
    Fixed,            // the welcome, fallback and closing pictures and the cues
    Temporary,        // what a save leaves while it runs ("101.gif.saving", ...)
    Other,            // anything else: the teacher's own files
};
QuizFileRole RoleOf(std::string_view fileName);

// A whole file as read.
struct QuizFile {
    std::string path;   // the path actually read (after the letter-case lookup)
    std::string bytes;  // its whole content, or its first bytes when cut
    bool cut = false;   // the file is longer than the bytes read
};

// No limit on the bytes read.
inline constexpr std::size_t kWholeFile = static_cast<std::size_t>(-1);

// The file at path, or, when there is none of that name, the first of the
// folder's files (in byte order) whose name differs only in ASCII letter
// case: quizzes are often made on systems that ignore case. Nothing when
// neither exists or the folder itself is missing; raises
// PathFileAccessError (75) when the folder exists but cannot be listed.
std::optional<std::string> FindFileIgnoringCase(const std::string& path);

// Reads a whole file as bytes, after the letter-case lookup above. Raises FileNotFound (53) when no
// such file exists, and PathFileAccessError (75) when it exists but is a folder or another
// non-regular file, or cannot be opened or read. The file is open only
// during the call. A file longer than `most` bytes raises
// PathFileAccessError too, or, with cutLonger, gives its first `most`
// bytes with `cut` set.
QuizFile ReadQuizFile(const std::string& path, std::size_t most = kWholeFile,
                      bool cutLonger = false);

// Writes bytes as a new file (or over one) and syncs it to the disk.
// Raises PathFileAccessError (75) when it cannot, leaving no file behind
// (a full disk gives "No space left on device").
void WriteSyncedFile(const std::string& path, std::string_view bytes);

// Puts a file in place whole or not at all: written beside it under a
// temporary name, synced, then renamed over it. Raises PathFileAccessError
// (75), leaving the file as it was, when it cannot.
void ReplaceFileWhole(const std::string& path, std::string_view bytes);

// The quiz folder a command-line argument names: the folder itself, or the
// folder of a file given instead (such as its data.txt), as an absolute
// path without a trailing separator. Nothing when no such folder or file
// exists, or when the current folder is gone and the argument is relative.
// A folder that is not there because a save of it was interrupted between
// its two steps gives its last whole version (LastWholeVersion), which the
// game and the checker read as they find it.
std::optional<std::string> QuizFolderOf(const std::string& argument);

// A quiz's files when they are not a folder's own: the members of a quiz
// file, read where they lie (quiz_file.h). Safe to use from several
// threads at once.
class QuizMembers {
  public:
    virtual ~QuizMembers() = default;
    // The members' names, as the quiz's files are named.
    virtual std::vector<std::string> Names() const = 0;
    // The member named so, letter case aside: its name as held.
    virtual std::optional<std::string> Find(std::string_view name) const = 0;
    // The bytes of a member Find gave, no more than `most` of them (cut
    // tells there are more). Raises QuizError when it cannot be read.
    virtual QuizFile Read(const std::string& name, std::size_t most) const = 0;
};

class QuizFolder {
  public:
    // path: the folder, without a trailing separator.
    explicit QuizFolder(std::string path) : path_(std::move(path)) {}
    // The quiz in a quiz file, whose files are read where they lie.
    QuizFolder(std::string quizFile, std::shared_ptr<const QuizMembers> members)
        : path_(std::move(quizFile)), members_(std::move(members)) {}

    // The folder; for a quiz file, the file.
    const std::string& Path() const { return path_; }
    // Whether the files are a quiz file's members rather than a folder's.
    bool InQuizFile() const { return members_ != nullptr; }
    // The folder followed by the separator and the name:
    // QuizFolder("/opt/quiz").PathOf("data.txt") == "/opt/quiz/data.txt";
    // a quiz file's members are named so within it, as messages name them
    // ("/opt/QUIZ.verakel/data.txt").
    std::string PathOf(std::string_view name) const;
    std::string BankPath() const { return PathOf(kBankFile); }

    // A file of the quiz by name, with the letter-case lookup and the errors
    // of ReadQuizFile.
    QuizFile Read(std::string_view name, std::size_t most = kWholeFile,
                  bool cutLonger = false) const;
    // The same for a path PathOf gave (or, for a folder, any path).
    QuizFile ReadPath(const std::string& path, std::size_t most = kWholeFile,
                      bool cutLonger = false) const;
    // The path of the quiz's file of that name, letter case aside, as
    // FindFileIgnoringCase finds it in a folder, with its errors.
    std::optional<std::string> Find(std::string_view name) const;
    // The same for the file that plays the cue `name`; empty when there is
    // none or the folder cannot be listed.
    std::string CuePath(std::string_view name) const;
    // The names of the folder's entries, in no particular order; none when
    // it cannot be listed.
    std::vector<std::string> FileNames() const;

  private:
    std::string path_;
    std::shared_ptr<const QuizMembers> members_;
};

}  // namespace verakel
