#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bank_writer.h"
#include "quiz_folder.h"

namespace verakel {

// A question's picture: the bytes of its GIF file, shared and never
// changed (a new picture is new bytes), or none. States of the quiz hold
// pictures by their bytes, so that undoing past a save brings back the
// picture itself, whatever file it was saved in meanwhile.
struct PictureSource {
    std::shared_ptr<const std::string> bytes;

    bool Empty() const { return !bytes; }
    friend bool operator==(const PictureSource& a, const PictureSource& b) {
        return a.bytes == b.bytes;
    }
};

// One question as the maker edits it: UTF-8 texts, and the right answer as
// the choice it is, so that it always matches one.
struct MakerQuestion {
    std::string text;
    std::array<std::string, 4> choices;
    int right = 0;       // 0 to 3, or -1 while the file's answer matches no choice
    std::string answer;  // the file's answer, kept while right is -1
    PictureSource picture;

    // The right answer's text, as the bank holds it.
    const std::string& Answer() const {
        return right >= 0 ? choices[static_cast<std::size_t>(right)] : answer;
    }
    friend bool operator==(const MakerQuestion&, const MakerQuestion&) = default;
};

// The parts of a quiz that the maker edits, as one value: undo and redo
// swap whole states.
struct QuizState {
    std::vector<MakerQuestion> questions;
    // Fixed files (pictures, cues) replaced in the maker: file name -> bytes.
    std::map<std::string, std::shared_ptr<const std::string>> fixedFiles;

    friend bool operator==(const QuizState&, const QuizState&) = default;
};

struct SaveResult {
    bool saved = false;
    std::string message;          // what happened, for the teacher
    std::vector<BankMend> mends;  // what the format could not hold
};

// A quiz folder open in the maker.
class QuizDocument {
  public:
    explicit QuizDocument(QuizFolder folder) : folder_(std::move(folder)) {}

    // Reads the folder's quiz with the game's own loader. Raises its
    // QuizError when the game could not read data.txt either.
    void Load();
    // Copies the template's fixed files (pictures, cues, data.txt) into a
    // new folder and opens it there. Raises QuizError when it cannot.
    static QuizDocument CreateFromTemplate(const std::string& templateFolder,
                                           const std::string& folder);

    // Writes the quiz: data.txt through the bank writer, the pictures under
    // their new numbers and replaced fixed files, each into a temporary
    // file first, synced, then renamed into place; the previous data.txt
    // stays as data.txt.bak. On any failure the quiz on disk is as it was.
    SaveResult Save();

    const QuizFolder& Folder() const { return folder_; }
    const QuizState& State() const { return state_; }
    void SetState(QuizState state) { state_ = std::move(state); }
    bool Modified() const { return state_ != saved_; }
    // Whether the folder can be written to.
    bool Writable() const;

    // The bank as the game would read it after a save.
    std::vector<QuestionRecord> Records() const;

    // Keeps a fixed file's bytes as they are on disk before it is first
    // replaced, so that undoing the replacement can write them back.
    void KeepOriginal(const std::string& name);

  private:
    QuizFolder folder_;
    QuizState state_;
    QuizState saved_;
    // What the files hold, as last loaded or saved: by file name.
    std::map<std::string, std::shared_ptr<const std::string>> onDisk_;
    std::map<std::string, std::shared_ptr<const std::string>> originals_;
};

}  // namespace verakel
