/*
 * Loads a quiz folder into an editable state and writes it back. Load reads the bank through the
 * game's loader and builds the first state, recording in onDisk_ the bytes each picture file held;
 * KeepOriginal records a fixed file's bytes before it is first replaced. Save compares the current
 * state with onDisk_ by pointer, writes only what differs into temporary files, then renames them
 * into place and removes numbered pictures that no question uses. onDisk_ and saved_ are updated
 * only after every rename succeeds, so Modified stays true after a failure.
 */
#include "quiz_document.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "ascii_case.h"
#include "game_rules.h"
#include "question_bank.h"
#include "quiz_convert.h"
#include "quiz_error.h"

namespace verakel {

namespace fs = std::filesystem;

namespace {

// Before a save replaces the bank, the previous bank is copied beside it under this suffix.
constexpr std::string_view kBackupSuffix = ".bak";
// Each file is first written under its name plus this suffix, in the same folder, so that the
// later rename stays within the folder.
constexpr std::string_view kTemporarySuffix = ".saving";

}  // namespace

bool QuizDocument::Writable() const {
    // Asks about the folder itself for the current user. A folder that does not exist gives false.
    return ::access(folder_.Path().c_str(), W_OK) == 0;
}

void QuizDocument::Load() {
    QuestionBank bank;
    LoadQuestionBank(folder_, bank);
    QuizState state;
    for (int n = 1; n <= bank.QuestionCount; ++n) {
        auto text = [&bank](const std::string& bytes) {
            return DecodeForDisplay(bytes, bank.Encoding);
        };
        MakerQuestion question;
        question.text = text(bank.Question(n));
        question.choices = {text(bank.ChoiceA(n)), text(bank.ChoiceB(n)), text(bank.ChoiceC(n)),
                            text(bank.ChoiceD(n))};
        question.right = -1;
        const std::array<const std::string*, 4> raw = {&bank.ChoiceA(n), &bank.ChoiceB(n),
                                                       &bank.ChoiceC(n), &bank.ChoiceD(n)};
        // The first choice that the answer rule accepts wins, so with two equal choices the
        // earlier one is right. The raw bytes are compared, not the decoded text.
        for (int i = 0; i < 4 && question.right < 0; ++i) {
            if (IsRightAnswer(*raw[static_cast<std::size_t>(i)], bank.CorrectAnswer(n))) {
                question.right = i;
            }
        }
        // Only an unmatched answer is kept, as decoded text, so that Answer() can still give it
        // back.
        if (question.right < 0) {
            question.answer = text(bank.CorrectAnswer(n));
        }
        const std::string name = QuestionPictureName(static_cast<Int16>(n));
        try {
            // The state and onDisk_ share the same bytes, so Save can tell an untouched picture by
            // its pointer alone.
            question.picture.bytes = std::make_shared<const std::string>(folder_.Read(name).bytes);
            onDisk_[name] = question.picture.bytes;
        } catch (const QuizError&) {
            // No picture (or none that can be read): the fallback shows.
        }
        state.questions.push_back(std::move(question));
    }
    // state_ and saved_ start equal, so a freshly loaded quiz is not Modified.
    state_ = state;
    saved_ = std::move(state);
}

void QuizDocument::KeepOriginal(const std::string& name) {
    // Only the first call for a name keeps bytes; later calls keep the bytes from before the first
    // replacement. A file that cannot be read leaves no entry, so a later call tries again.
    if (originals_.count(name) == 0) {
        try {
            originals_[name] = std::make_shared<const std::string>(folder_.Read(name).bytes);
            onDisk_[name] = originals_[name];
        } catch (const QuizError&) {
            // Nothing to bring back.
        }
    }
}

QuizDocument QuizDocument::CreateFromTemplate(const std::string& templateFolder,
                                              const std::string& folder) {
    std::error_code error;
    if (fs::exists(fs::path(folder) / std::string(kBankFile), error)) {
        throw QuizError(ErrorCode::PathFileAccessError, folder, 0, "it holds a quiz already");
    }
    fs::create_directories(folder, error);
    if (error) {
        throw QuizError(ErrorCode::PathFileAccessError, folder, 0, error.message());
    }
    CopyQuizTemplate(templateFolder, folder, true);
    QuizDocument document{QuizFolder(folder)};
    document.Load();
    return document;
}

std::vector<QuestionRecord> QuizDocument::Records() const {
    std::vector<QuestionRecord> records;
    for (const MakerQuestion& question : state_.questions) {
        records.push_back({question.text, question.choices[0], question.choices[1],
                           question.choices[2], question.choices[3], question.Answer()});
    }
    return records;
}

SaveResult QuizDocument::Save() {
    SaveResult result;
    // Everything to write, by final name: what differs from the files as
    // last loaded or saved.
    std::map<std::string, std::shared_ptr<const std::string>> files;
    std::vector<std::string> stale;  // numbered pictures that no question has any more
    try {
        // The bank is built before anything is written. A QuizError from it stops the save with no
        // file touched.
        const WrittenBank bank = WriteQuestionBank(Records());
        result.mends = bank.mends;
        files[std::string(kBankFile)] = std::make_shared<const std::string>(bank.bytes);
        int number = 0;
        for (const MakerQuestion& question : state_.questions) {
            ++number;
            const std::string name = QuestionPictureName(static_cast<Int16>(number));
            // Pictures are named by position, so a moved question's picture counts as new for its
            // new name. The comparison is by pointer, not by bytes.
            const auto known = onDisk_.find(name);
            if (question.picture.bytes &&
                (known == onDisk_.end() || known->second != question.picture.bytes)) {
                files[name] = question.picture.bytes;
            }
        }
        for (const auto& [name, original] : originals_) {
            const auto replaced = state_.fixedFiles.find(name);
            // A fixed file with no replacement in the state goes back to its original. This is how
            // undoing a replacement restores the file on the next save.
            const auto& wanted = replaced != state_.fixedFiles.end() ? replaced->second : original;
            if (onDisk_[name] != wanted) {
                files[name] = wanted;
            }
        }
        for (const std::string& name : folder_.FileNames()) {
            const std::optional<int> question = PictureQuestion(name);
            // Numbered pictures for a question past the end, or for a question that has no
            // picture, are removed later, after the renames.
            if (question &&
                (*question > static_cast<int>(state_.questions.size()) ||
                 state_.questions[static_cast<std::size_t>(*question - 1)].picture.Empty())) {
                stale.push_back(name);
            }
        }
    } catch (const QuizError& error) {
        result.message = std::string("Nothing was saved: ") + error.what();
        return result;
    } catch (const std::bad_alloc&) {
        result.message = "Nothing was saved: the quiz is too large for the memory at hand";
        return result;
    }
    // Into temporary files, all of them, before anything is replaced.
    std::vector<std::string> written;
    try {
        for (const auto& [name, bytes] : files) {
            const std::string temporary = folder_.PathOf(name + std::string(kTemporarySuffix));
            WriteSyncedFile(temporary, *bytes);
            written.push_back(name);
        }
    } catch (const QuizError& error) {
        // Only the temporary files already written are removed; the files in place were not
        // touched.
        for (const std::string& name : written) {
            ::unlink(folder_.PathOf(name + std::string(kTemporarySuffix)).c_str());
        }
        result.message =
            std::string("Nothing was saved, and the quiz is as it was: ") + error.what();
        return result;
    }
    // Then into place: renames, which do not fail for want of space.
    const std::string bankPath = folder_.BankPath();
    std::error_code error;
    // Copied, not renamed, so that the bank stays in place until its own rename.
    if (fs::exists(bankPath, error)) {
        fs::copy_file(bankPath, bankPath + std::string(kBackupSuffix),
                      fs::copy_options::overwrite_existing, error);
    }
    for (const auto& [name, bytes] : files) {
        const std::string path = folder_.PathOf(name);
        // One name in one letter case: "101.GIF" gives way to "101.gif".
        if (const auto found = FindFileIgnoringCase(path); found && *found != path) {
            fs::remove(*found, error);
        }
        // A failing rename stops the save here. Files renamed before it stay replaced, while
        // onDisk_ and saved_ keep their old values, so the quiz still shows as modified.
        if (::rename(folder_.PathOf(name + std::string(kTemporarySuffix)).c_str(), path.c_str()) !=
            0) {
            result.message = "The quiz was saved only in part: " + name +
                             " could not be put in place (" + std::strerror(errno) + ")";
            return result;
        }
    }
    // Removed only after all renames have succeeded, so a failed save never removes a picture.
    for (const std::string& name : stale) {
        fs::remove(folder_.PathOf(name), error);
        onDisk_.erase(name);
    }
    for (const auto& [name, bytes] : files) {
        onDisk_[name] = bytes;
    }
    // From here Modified is false until the next change.
    saved_ = state_;
    result.saved = true;
    result.message = "Saved " + std::to_string(state_.questions.size()) + " question" +
                     (state_.questions.size() == 1 ? "" : "s") + " in " + folder_.Path();
    return result;
}

}  // namespace verakel
