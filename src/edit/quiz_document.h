#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bank_writer.h"
#include "file_stamp.h"
#include "folder_save.h"
#include "quiz_file.h"
#include "quiz_folder.h"
#include "quiz_state.h"

namespace verakel {

struct SaveResult {
    enum class Outcome {
        Saved,
        Changed,  // another program changed the quiz on disk since: nothing saved
        Failed,   // nothing saved, and the quiz on disk is as it was
    };
    Outcome outcome = Outcome::Failed;
    bool saved = false;
    std::string message;               // what happened, for the teacher
    std::vector<BankMend> mends;       // what the format could not hold
    std::vector<std::string> changed;  // with Changed: the files changed on disk
    std::vector<std::string> notes;    // what an interrupted save had left, and what became of it
};

// The quiz on disk, taken in while the teacher went on editing.
struct ReloadResult {
    QuizState merged;  // the teacher's edits on top of the quiz as it is on disk now
    // Questions (1-based, in merged) that both sides changed: the teacher's
    // version is kept.
    std::vector<int> clashes;
    // Questions the teacher changed and the other program removed, and
    // those the teacher removed and the other program changed: kept.
    std::vector<int> keptHere;
    std::vector<int> keptThere;
};

// A quiz folder open in the maker, or a quiz file: that one is read where
// it lies, unpacked into a private folder when it is first saved, and each
// save packs it back into the file whole (quiz_file.h), never over a file
// another program changed.
class QuizDocument {
  public:
    explicit QuizDocument(QuizFolder folder) : folder_(std::move(folder)) {}
    // Opens a quiz file for editing; Load reads it then. Raises what
    // OpenQuizFile raises. An unfinished save of the file left beside it
    // is noted.
    static std::unique_ptr<QuizDocument> OpenQuizFile(const std::string& file);

    // The most bytes of a data.txt and of a picture the maker reads.
    static constexpr std::size_t kMostBankBytes = std::size_t{256} << 20;
    static constexpr std::size_t kMostPictureBytes = std::size_t{64} << 20;

    // Finishes or clears what an interrupted save left beside the folder;
    // what it found joins Notes(), after what was said of it already.
    // Raises QuizError when another program is saving the quiz right now.
    void Recover(std::vector<std::string> already = {}) {
        notes_ = std::move(already);
        for (std::string& note : RecoverInterruptedSave(folder_.Path())) {
            notes_.push_back(std::move(note));
        }
    }
    // Reads the folder's quiz with the game's own loader. Texts longer than the game
    // shows are kept to what it shows, with a note. Raises the loader's
    // QuizError when the game could not read data.txt either (the files it
    // found are noted all the same, so that a save never overwrites what
    // changed since).
    void Load();
    // Makes a new quiz folder from the template's files and opens it.
    // Raises QuizError when it cannot.
    static QuizDocument CreateFromTemplate(const std::string& templateFolder,
                                           const std::string& folder);
    // Edits the quiz read another way (imported from a data.txt the game
    // cannot read): its questions, each with the folder's picture of its
    // number where it brings none.
    void AdoptImported(QuizState imported);

    // Writes the quiz as a whole (folder_save.h): data.txt through the bank
    // writer, with the previous one as data.txt.bak, the pictures under
    // their new numbers, the replaced fixed files; unchanged files are taken
    // over as they are, and the teacher's own files stay. A quiz that
    // another program changed since it was read or saved is not
    // overwritten (Changed). A failure leaves the quiz on disk as it was.
    SaveResult Save();
    // Writes the quiz into a new folder, all its files with it. Fails when
    // the folder exists and is not empty. A name ending in .verakel makes
    // a quiz file instead; one there already stays as its .bak.
    SaveResult SaveCopy(const std::string& folder);
    // Reads the quiz as it is on disk now and puts the teacher's edits on
    // top of it: what the teacher changed, added or removed stays so, what
    // only the other program changed comes in. The result is the state to
    // go on with; the document compares later saves with the disk as now.
    ReloadResult Reload();
    // The quiz files changed on disk since they were read or saved.
    std::vector<std::string> ChangedOnDisk() const;

    // The folder it is read from and saved in: for a quiz file, the file
    // until it is first saved, then the private folder it is unpacked in.
    const QuizFolder& Folder() const { return folder_; }
    // The quiz file, or empty for a folder.
    const std::string& QuizFilePath() const { return quizFile_; }
    // The quiz as the teacher knows it: its quiz file or its folder.
    const std::string& Place() const { return quizFile_.empty() ? folder_.Path() : quizFile_; }
    // A text that names files in Folder(), naming them as in Place().
    std::string AsShown(std::string text) const;
    const QuizState& State() const { return state_; }
    // The quiz as last loaded or saved.
    const QuizState& SavedState() const { return saved_; }
    // The file of Folder() that holds a picture as it is, when it is one
    // of the files read or saved.
    std::optional<std::string> FileOf(const PictureSource& picture) const;
    void SetState(QuizState state) { state_ = std::move(state); }
    bool Modified() const { return state_ != saved_; }
    // Whether a save can put a new version of the folder in place: the
    // folder and the one above it can be written to.
    bool Writable() const;
    // What the last Load found worth saying: an interrupted save finished
    // or cleared, texts cut to what the game shows.
    const std::vector<std::string>& Notes() const { return notes_; }

    // The bank as the game would read it after a save.
    std::vector<QuestionRecord> Records() const;
    // A quiz's texts as the bank file holds them (bank_writer.h): straight
    // double quotes typographic, line breaks blanks. With mended, how many
    // texts that changes.
    static QuizState AsTheFileHoldsIt(QuizState state, int* mended = nullptr);

    // Keeps a fixed file's bytes as they are on disk before it is first
    // replaced, so that undoing the replacement can write them back. False
    // when the file is there but cannot be read: it is not replaced then.
    bool KeepOriginal(const std::string& name);

  private:
    // The question pictures of the folder, by number, for questions that
    // bring none.
    void AttachPictures(std::vector<MakerQuestion>& questions);
    FolderSave Plan(const std::string& target, bool inPlace, std::vector<BankMend>& mends) const;
    // The plan of a save into target, made once (the quiz file unpacked
    // first); false, with why in result, when it cannot be made.
    bool Planned(const std::string& target, bool inPlace, FolderSave& plan, SaveResult& result);
    void Saved(const std::map<std::string, std::shared_ptr<const std::string>>& written);

    // For a quiz file: packs the saved folder into it; false, with why,
    // when it cannot.
    bool Pack(std::string& why);
    // For a quiz file read where it lies: unpacks it as it was read, to
    // save it. Raises what UnpackedQuiz raises.
    void Unpack();

    QuizFolder folder_;
    // A quiz file: where it is unpacked, and the file as last read or
    // written.
    std::string quizFile_;
    QuizFolder read_{""};  // the file's members as last read
    std::unique_ptr<UnpackedQuiz> unpacked_;
    std::optional<FileStamp> quizFileStamp_;
    // What an interrupted save of the quiz file left beside it, too young
    // to clear when it was opened: the next save clears it.
    std::vector<std::string> leftPacks_;
    QuizState state_;
    QuizState saved_;
    // What the files hold, as last loaded or saved: by file name.
    std::map<std::string, std::shared_ptr<const std::string>> onDisk_;
    // Files kept unread, by the name they have on disk now.
    std::map<const KeptPicture*, std::string> keptNames_;
    // Fixed files as they were before they were first replaced (null when
    // there was none).
    std::map<std::string, std::shared_ptr<const std::string>> originals_;
    // The quiz files as last read or saved, to tell changes from outside.
    std::map<std::string, FileStamp> stamps_;
    std::vector<std::string> notes_;
};

}  // namespace verakel
