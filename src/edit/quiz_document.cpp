/*
 * Loads a quiz folder's data.txt and pictures into an editable QuizState, plans and performs saves
 * of it, and tracks which files changed on disk meanwhile. Load and Reload fill onDisk_ with
 * shared byte buffers that the questions' pictures point at as well, so Plan and FileOf recognise
 * an unchanged file by pointer identity rather than by content. keptNames_ does the same for
 * pictures that could not be read. Save runs Planned (unpack, then Plan), SaveFolder, then Saved
 * to refresh buffers and stamps, and Pack for a quiz file. Load must come before any save, and
 * KeepOriginal before a fixed file is first replaced.
 */
#include "quiz_document.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <new>

#include "ascii_case.h"
#include "game_rules.h"
#include "question_bank.h"
#include "quiz_error.h"
#include "quiz_merge.h"
#include "quiz_replacement.h"
#include "report_words.h"
#include "translate.h"

namespace verakel {

namespace fs = std::filesystem;

namespace {

// Plan and Saved walk these seven names in this order; every other file of a quiz is a question
// picture, the bank or one of the teacher's own.
constexpr std::array<std::string_view, 7> kFixedFiles = {
    kWelcomePicture, kNoPicture,    kEndPicture,  kCues[0].name,
    kCues[1].name,   kCues[2].name, kCues[3].name};

// Only the last path component, the form the keys of stamps_, onDisk_ and keptNames_ take:
// "/q/data.txt" gives "data.txt".
std::string FileName(const std::string& path) {
    return fs::path(path).filename().string();
}

// Why a file could not be read, in words.
std::string WhyUnread(const QuizError& error) {
    // The path came from listing the folder, so not finding it on reading is worded as an
    // unreachable link rather than a missing file.
    if (error.Code() == ErrorCode::FileNotFound) {
        return Tr("Editor", "it is a link to a file that cannot be reached");
    }
    // An error without its own detail falls back to the standard message of its code.
    return error.Detail().empty() ? StandardMessage(error.Code()) : error.Detail();
}

// The limit passed is the list's own size, so every number is named: {3, 7} goes in as two strings
// with a limit of 2.
std::string QuestionList(const std::vector<int>& numbers) {
    std::vector<std::string> shown;
    for (const int number : numbers) {
        shown.push_back(std::to_string(number));
    }
    return ListInWords(shown, shown.size());
}

}  // namespace

std::string QuizDocument::AsShown(std::string text) const {
    return AsInQuizFile(std::move(text), folder_.Path(), quizFile_);
}

// The second access only runs when the first succeeded, so errno is from the access to the place
// itself; a quiz file that does not exist yet still counts as writable, a missing folder does not.
bool QuizDocument::Writable() const {
    const fs::path place(Place());
    return ::access(place.parent_path().c_str(), W_OK) == 0 &&
           (::access(place.c_str(), W_OK) == 0 || (!quizFile_.empty() && errno == ENOENT));
}

// Inside a quiz file the stamps stay empty; a folder's quiz files are stamped before reading, so a
// change made while loading shows up at the next save.
void QuizDocument::Load() {
    // A quiz file's members never change under it: its own stamp tells.
    stamps_ =
        folder_.InQuizFile() ? std::map<std::string, FileStamp>{} : StampQuizFiles(folder_.Path());
    // Cleared so that buffers and names of an earlier load can never match pictures of this one;
    // notes_ is kept, as Recover may have filled it.
    onDisk_.clear();
    keptNames_.clear();
    originals_.clear();
    const QuizFile file = folder_.Read(kBankFile, kMostBankBytes);
    // The bank's stamp is taken from the very bytes parsed, under its bare file name.
    if (const auto stamp = folder_.InQuizFile() ? std::nullopt : StampOf(file.path, file.bytes)) {
        stamps_[FileName(file.path)] = *stamp;
    }
    QuestionBank bank;
    // Running out of memory becomes a QuizError like any other; a parse error propagates too, and
    // state_ and saved_ are untouched then, as they are assigned only at the end.
    try {
        ParseQuestionBank(file.bytes, file.path, bank);
    } catch (const std::bad_alloc&) {
        throw QuizError(ErrorCode::OutOfMemory, file.path, 0,
                        Tr("Editor", "the file is too large for the memory at hand"));
    }
    QuizState state;
    std::vector<int> cut;
    // The bank's accessors are 1-based, so question n of the bank lands at index n - 1 of
    // state.questions.
    for (int n = 1; n <= bank.QuestionCount; ++n) {
        bool longer = false;
        // Decodes one text in the bank's encoding, cut to what the game shows; longer is reset per
        // question and turns true when any of its texts was cut.
        auto text = [&bank, &longer](const std::string& bytes) {
            bool cutHere = false;
            std::string shown =
                DecodeCut(bytes, bank.Encoding, QuestionBank::kMostShownCharacters, &cutHere);
            longer = longer || cutHere;
            return shown;
        };
        MakerQuestion question;
        question.text = text(bank.Question(n));
        question.choices = {text(bank.ChoiceA(n)), text(bank.ChoiceB(n)), text(bank.ChoiceC(n)),
                            text(bank.ChoiceD(n))};
        // Minus one stands for "no choice matches the answer".
        question.right = -1;
        const std::array<const std::string*, 4> raw = {&bank.ChoiceA(n), &bank.ChoiceB(n),
                                                       &bank.ChoiceC(n), &bank.ChoiceD(n)};
        // The raw bytes are compared, not the cut texts, and the loop stops at the first match:
        // with choices "5", "5" and answer "5", right is 0.
        for (int i = 0; i < 4 && question.right < 0; ++i) {
            if (IsRightAnswer(*raw[static_cast<std::size_t>(i)], bank.CorrectAnswer(n))) {
                question.right = i;
            }
        }
        // Only an answer matching no choice is kept as its own text.
        if (question.right < 0) {
            question.answer = text(bank.CorrectAnswer(n));
        }
        if (longer) {
            cut.push_back(n);
        }
        state.questions.push_back(std::move(question));
    }
    AttachPictures(state.questions);
    // One note for all cut questions: %1 lists their numbers, %2 the character limit, and the
    // plural follows how many there are.
    if (!cut.empty()) {
        notes_.push_back(
            Fill(Tr("Editor",
                    "texts longer than the %2 characters the game shows in "
                    "question(s) %1: the maker keeps what the game shows, and the "
                    "whole file stays as data.txt.bak when you save",
                    nullptr, Count(cut.size())),
                 {QuestionList(cut), std::to_string(QuestionBank::kMostShownCharacters)}));
    }
    // Both copies start equal, so Modified() is false right after a load.
    state_ = state;
    saved_ = std::move(state);
}

// Index i holds question number i + 1, whose picture name is looked up; questions that already
// carry a picture are skipped.
void QuizDocument::AttachPictures(std::vector<MakerQuestion>& questions) {
    for (std::size_t i = 0; i < questions.size(); ++i) {
        MakerQuestion& question = questions[i];
        if (!question.picture.Empty()) {
            continue;
        }
        std::optional<std::string> found;
        try {
            found = folder_.Find(QuestionPictureName(static_cast<Int16>(i + 1)));
        } catch (const QuizError&) {
            // A folder that cannot be listed: no picture to find.
        }
        if (!found) {
            continue;
        }
        const std::string name = FileName(*found);
        try {
            // One buffer is shared by onDisk_ and the question, and Plan later tells an untouched
            // picture by this pointer. The hash is set only for a stamped file, which is never the
            // case inside a quiz file.
            QuizFile file = folder_.ReadPath(*found, kMostPictureBytes);
            auto bytes = std::make_shared<const std::string>(std::move(file.bytes));
            if (auto stamp = stamps_.find(name); stamp != stamps_.end()) {
                stamp->second.hash = HashOf(*bytes);
            }
            onDisk_[name] = bytes;
            question.picture.bytes = std::move(bytes);
        } catch (const QuizError& error) {
            // An unreadable picture keeps the reason instead of bytes, and its address maps to the
            // file name, so Plan can still copy the file by path.
            auto kept = std::make_shared<const KeptPicture>(KeptPicture{WhyUnread(error)});
            keptNames_[kept.get()] = name;
            question.picture.kept = std::move(kept);
        }
    }
}

// Every imported picture is dropped first, so each question takes the folder's picture of its
// number, if there is one. saved_ is left as it was, so the imported quiz counts as modified.
void QuizDocument::AdoptImported(QuizState imported) {
    for (MakerQuestion& question : imported.questions) {
        question.picture = {};
    }
    AttachPictures(imported.questions);
    state_ = std::move(imported);
}

// The first bytes recorded for a name win; later calls return true without reading again.
bool QuizDocument::KeepOriginal(const std::string& name) {
    if (originals_.count(name) > 0) {
        return true;
    }
    std::optional<std::string> found;
    try {
        found = folder_.Find(name);
    } catch (const QuizError&) {
        return false;
    }
    // No such file: a null original, which Plan turns into removing the file when the replacement
    // is undone.
    if (!found) {
        originals_[name] = nullptr;
        return true;
    }
    try {
        auto bytes =
            std::make_shared<const std::string>(folder_.ReadPath(*found, kMostPictureBytes).bytes);
        originals_[name] = bytes;
        // Shared with onDisk_, so that an undone replacement matches the disk by pointer and is
        // not rewritten.
        onDisk_[name] = std::move(bytes);
        return true;
    } catch (const QuizError&) {
        return false;
    }
}

namespace {

// The questions a new quiz starts with, in the teacher's language: what a
// question, its choices and its right answer look like.
std::vector<QuestionRecord> ExampleQuestions() {
    // One Tr call serves as both a choice and the answer of the second question, so the two always
    // agree in any language; in the first, the answer "5" is the second choice.
    const std::string apple = Tr("Example", "Apple");
    return {{Tr("Example", "What is 2 + 3?"), "4", "5", "6", "7", "5"},
            {Tr("Example", "Which of these is a fruit?"), Tr("Example", "Carrot"), apple,
             Tr("Example", "Potato"), Tr("Example", "Onion"), apple}};
}

}  // namespace

QuizDocument QuizDocument::CreateFromTemplate(const std::string& templateFolder,
                                              const std::string& folder) {
    std::error_code error;
    // Any data.txt, in any letter case, means the target holds a quiz already.
    if (FindFileIgnoringCase(QuizFolder(folder).BankPath())) {
        throw QuizError(ErrorCode::PathFileAccessError, folder, 0,
                        Tr("Editor", "it holds a quiz already"));
    }
    FolderSave save;
    save.folder = folder;
    // Only regular files with a quiz role are taken, copied by source path without reading them; a
    // listing error ends the loop and is reported below.
    for (fs::directory_iterator it(templateFolder, error), end; !error && it != end;
         it.increment(error)) {
        if (it->is_regular_file() &&
            RoleOf(it->path().filename().string()) != QuizFileRole::Other) {
            save.files[it->path().filename().string()] = {nullptr, it->path().string()};
        }
    }
    if (error || save.files.empty()) {
        throw QuizError(
            ErrorCode::PathFileAccessError, templateFolder, 0,
            error ? Fill(Tr("Editor", "the quiz template cannot be read: %1"), {error.message()})
                  : Tr("Editor", "the quiz template cannot be read"));
    }
    // The example bank takes the place of any data.txt the template brings.
    save.files[std::string(kBankFile)] = {
        std::make_shared<const std::string>(WriteQuestionBank(ExampleQuestions()).bytes), {}};
    const FolderSaveResult made = SaveFolder(save);
    if (made.outcome != FolderSaveResult::Outcome::Saved) {
        throw QuizError(ErrorCode::PathFileAccessError, folder, 0, made.why);
    }
    QuizDocument document{QuizFolder(folder)};
    document.Load();
    return document;
}

// Question n here becomes record n of the bank, since the game numbers them by position.
std::vector<QuestionRecord> QuizDocument::Records() const {
    std::vector<QuestionRecord> records;
    for (const MakerQuestion& question : state_.questions) {
        records.push_back({question.text, question.choices[0], question.choices[1],
                           question.choices[2], question.choices[3], question.Answer()});
    }
    return records;
}

// Pictures match by pointer, not content: a picture equal to a file byte for byte, but loaded
// another way, is not found.
std::optional<std::string> QuizDocument::FileOf(const PictureSource& picture) const {
    for (const auto& [name, bytes] : onDisk_) {
        if (picture.bytes && bytes == picture.bytes) {
            return name;
        }
    }
    if (picture.kept) {
        if (const auto there = keptNames_.find(picture.kept.get()); there != keptNames_.end()) {
            return there->second;
        }
    }
    return std::nullopt;
}

// Counts the texts changed, not the changes: a question whose text holds a line break and whose
// choice holds a straight quote counts 2. The answer is mended only where it is kept as its own
// text.
QuizState QuizDocument::AsTheFileHoldsIt(QuizState state, int* mended) {
    int count = 0;
    auto mend = [&count](std::string& text) {
        bool quote = false;
        bool line = false;
        std::string fitted = MendForBank(text, &quote, &line);
        if (quote || line) {
            text = std::move(fitted);
            ++count;
        }
    };
    for (MakerQuestion& question : state.questions) {
        mend(question.text);
        for (std::string& choice : question.choices) {
            mend(choice);
        }
        if (question.right < 0) {
            mend(question.answer);
        }
    }
    if (mended != nullptr) {
        *mended = count;
    }
    return state;
}

FolderSave QuizDocument::Plan(const std::string& target, bool inPlace,
                              std::vector<BankMend>& mends) const {
    FolderSave save;
    save.folder = target;
    // The bank bytes are always written anew; what the format could not hold goes back through
    // mends.
    WrittenBank bank = WriteQuestionBank(Records());
    mends = std::move(bank.mends);
    save.files[std::string(kBankFile)] = {std::make_shared<const std::string>(bank.bytes), {}};
    // Maps each on-disk question picture's buffer to its file name. When questions 2 and 3 swap
    // pictures, question 2 holds the buffer read from file 3, so its new file is copied from file
    // 3's path rather than written from memory.
    std::map<const std::string*, std::string> byBytes;
    for (const auto& [name, bytes] : onDisk_) {
        if (bytes && RoleOf(name) == QuizFileRole::QuestionPicture) {
            byBytes[bytes.get()] = name;
        }
    }
    // Stays empty when no bank was stamped, as for a quiz file's members.
    std::string kept;  // the data.txt on disk, kept as its backup
    for (const auto& [name, stamp] : stamps_) {
        if (RoleOf(name) == QuizFileRole::Bank) {
            kept = folder_.PathOf(name);
        }
    }
    int number = 0;
    for (const MakerQuestion& question : state_.questions) {
        const std::string name = QuestionPictureName(static_cast<Int16>(++number));
        const PictureSource& picture = question.picture;
        if (picture.bytes) {
            const auto there = byBytes.find(picture.bytes.get());
            save.files[name] = there != byBytes.end()
                                   ? SavedFile{nullptr, folder_.PathOf(there->second)}
                                   : SavedFile{picture.bytes, {}};
        } else if (picture.kept) {
            // An unread picture is copied from its file by path, never loaded.
            if (const auto there = keptNames_.find(picture.kept.get()); there != keptNames_.end()) {
                save.files[name] = {nullptr, folder_.PathOf(there->second)};
            }
        }
    }
    std::vector<std::string> removed;
    // A replacement wins, then an original kept by KeepOriginal; otherwise a copy takes the
    // folder's file as it is, and a save in place leaves it alone.
    for (const std::string_view fixedName : kFixedFiles) {
        const std::string name(fixedName);
        const auto replaced = state_.fixedFiles.find(name);
        const auto original = originals_.find(name);
        std::shared_ptr<const std::string> wanted;
        if (replaced != state_.fixedFiles.end()) {
            wanted = replaced->second;
        } else if (original != originals_.end()) {
            wanted = original->second;
        } else if (!inPlace) {
            if (const auto found = FindFileIgnoringCase(folder_.PathOf(name))) {
                save.files[name] = {nullptr, *found};
            }
            continue;
        } else {
            continue;  // as it is on disk
        }
        const auto there = onDisk_.find(name);
        // In place, bytes are written only when they are not the very buffer on disk: a cue
        // replaced and then undone carries the original's pointer, which KeepOriginal also put in
        // onDisk_, so nothing is written. A null wanted means no file; only a save in place acts
        // on removed.
        if (wanted && (!inPlace || there == onDisk_.end() || there->second != wanted)) {
            save.files[name] = {wanted, {}};
        } else if (!wanted) {
            removed.push_back(name);
        }
    }
    // The old bank becomes the backup and the expected stamps let SaveFolder refuse a quiz changed
    // by another program.
    if (inPlace) {
        ReplaceQuizIn(save, kept, removed);
        save.expected = stamps_;
    }
    return save;
}

// The hashes come from the bytes in memory, not a second read, and pictures are recorded under
// their new numbers, so the next Plan sees them as on disk.
void QuizDocument::Saved(const std::map<std::string, std::shared_ptr<const std::string>>& written) {
    onDisk_.clear();
    keptNames_.clear();
    stamps_ = StampQuizFiles(folder_.Path());
    auto known = [this](const std::string& name, const std::shared_ptr<const std::string>& bytes) {
        onDisk_[name] = bytes;
        if (auto stamp = stamps_.find(name); stamp != stamps_.end() && bytes) {
            stamp->second.hash = HashOf(*bytes);
        }
    };
    known(std::string(kBankFile), written.at(std::string(kBankFile)));
    int number = 0;
    for (const MakerQuestion& question : state_.questions) {
        const std::string name = QuestionPictureName(static_cast<Int16>(++number));
        if (question.picture.bytes) {
            known(name, question.picture.bytes);
        } else if (question.picture.kept) {
            // An unread picture was copied to its new number's file by Plan, so its address now
            // maps to that name.
            keptNames_[question.picture.kept.get()] = name;
        }
    }
    for (const std::string_view fixedName : kFixedFiles) {
        const std::string name(fixedName);
        const auto replaced = state_.fixedFiles.find(name);
        const auto original = originals_.find(name);
        if (replaced != state_.fixedFiles.end()) {
            known(name, replaced->second);
        } else if (original != originals_.end()) {
            known(name, original->second);
        }
    }
    saved_ = state_;
}

// Any failure leaves result.outcome at its default, Failed.
bool QuizDocument::Planned(const std::string& target, bool inPlace, FolderSave& plan,
                           SaveResult& result) {
    try {
        Unpack();
        plan = Plan(target, inPlace, result.mends);
        return true;
    } catch (const QuizError& error) {
        result.message = Fill(Tr("Editor", "Nothing was saved: %1"), {error.what()});
    } catch (const std::bad_alloc&) {
        result.message =
            Tr("Editor", "Nothing was saved: the quiz is too large for the memory at hand");
    }
    return false;
}

SaveResult QuizDocument::Save() {
    SaveResult result;
    // A quiz file is checked as a whole by its own stamp, before it is unpacked.
    if (!quizFile_.empty() && ChangedOnDisk().size() > 0) {
        result.outcome = SaveResult::Outcome::Changed;
        result.changed = {FileName(quizFile_)};
        result.message = Fill(Tr("Editor",
                                 "Nothing was saved: another program has changed %1 "
                                 "since it was opened"),
                              {quizFile_});
        return result;
    }
    FolderSave plan;
    if (!Planned(folder_.Path(), true, plan, result)) {
        return result;
    }
    const FolderSaveResult done = SaveFolder(plan);
    result.notes = done.notes;
    switch (done.outcome) {
        case FolderSaveResult::Outcome::Changed: {
            result.outcome = SaveResult::Outcome::Changed;
            result.changed = done.changed;
            // At most four changed files are named in the message.
            constexpr std::size_t kMostNamed = 4;
            result.message = Fill(Tr("Editor",
                                     "Nothing was saved: another program has changed "
                                     "this quiz on disk since it was opened (%1)"),
                                  {ListInWords(done.changed, kMostNamed)});
            return result;
        }
        case FolderSaveResult::Outcome::Failed:
            result.message =
                Fill(Tr("Editor", "Nothing was saved, and the quiz is as it was: %1"), {done.why});
            return result;
        case FolderSaveResult::Outcome::Saved:
            break;
    }
    std::map<std::string, std::shared_ptr<const std::string>> written;
    // Only the bank's bytes are passed on; the pictures and fixed files are read back from state_
    // and originals_ by Saved.
    written[std::string(kBankFile)] = plan.files[std::string(kBankFile)].bytes;
    // When packing fails, saved_ goes back so the quiz still counts as modified, while buffers and
    // stamps already describe the saved folder.
    QuizState before = saved_;
    Saved(written);
    if (std::string why; !quizFile_.empty() && !Pack(why)) {
        saved_ = std::move(before);  // still to be saved
        result.message =
            Fill(Tr("Editor", "Nothing was saved, and the quiz file is as it was: %1"), {why});
        return result;
    }
    result.outcome = SaveResult::Outcome::Saved;
    result.saved = true;
    result.message =
        Fill(Tr("Editor", "Saved %n question(s) in %1", nullptr, Count(state_.questions.size())),
             {Place()});
    return result;
}

SaveResult QuizDocument::SaveCopy(const std::string& folder) {
    SaveResult result;
    std::error_code error;
    // A quiz file target is first saved as a folder copy inside a private scratch folder, then
    // packed into the file; only QuizError is turned into a message here.
    if (IsQuizFile(folder)) {
        try {
            const PrivateFolder scratch(folder);
            const std::string unpacked = scratch.Folder() + "/quiz";
            result = SaveCopy(unpacked);
            if (result.saved) {
                PackQuizFile(unpacked, folder);
                result.message = Fill(Tr("Editor", "Saved a copy of %n question(s) in %1", nullptr,
                                         Count(state_.questions.size())),
                                      {folder});
            }
        } catch (const QuizError& failure) {
            result.saved = false;
            result.outcome = SaveResult::Outcome::Failed;
            result.message = Fill(Tr("Editor", "Nothing was saved: %1"), {failure.what()});
        }
        return result;
    }
    if (fs::exists(folder, error) && !fs::is_empty(folder, error)) {
        result.message = Fill(Tr("Editor",
                                 "Nothing was saved: %1 is not empty; choose a new "
                                 "folder for the copy"),
                              {folder});
        return result;
    }
    FolderSave plan;
    // Not in place: no backup, no removals and no expected stamps, since the target is new or
    // empty.
    if (!Planned(folder, false, plan, result)) {
        return result;
    }
    const FolderSaveResult done = SaveFolder(plan);
    if (done.outcome != FolderSaveResult::Outcome::Saved) {
        result.message = Fill(Tr("Editor", "Nothing was saved: %1"), {done.why});
        return result;
    }
    result.outcome = SaveResult::Outcome::Saved;
    result.saved = true;
    result.message = Fill(Tr("Editor", "Saved a copy of %n question(s) in %1", nullptr,
                             Count(state_.questions.size())),
                          {folder});
    return result;
}

std::vector<std::string> QuizDocument::ChangedOnDisk() const {
    if (!quizFile_.empty()) {
        // A missing stamp counts as changed, naming the whole file.
        if (quizFileStamp_ && Unchanged(quizFile_, *quizFileStamp_)) {
            return {};
        }
        return {FileName(quizFile_)};
    }
    return ChangedQuizFiles(folder_.Path(), stamps_);
}

ReloadResult QuizDocument::Reload() {
    if (!quizFile_.empty()) {
        // The file as it is now, in a folder of its own; the one before
        // goes once the edits are on top of it.
        std::optional<FileStamp> stamp = StampOf(quizFile_);
        read_ = QuizFolder(quizFile_, verakel::OpenQuizFile(quizFile_));
        folder_ = read_;
        unpacked_.reset();
        quizFileStamp_ = std::move(stamp);
    }
    // A separate document reads the disk, so this one's maps stay intact until the three-way merge
    // of saved_, state_ and theirs is done.
    QuizDocument theirs(folder_);
    theirs.Load();
    ReloadResult result = MergeQuizStates(saved_, state_, theirs.saved_);
    // The teacher's replaced fixed files always come through the merge.
    result.merged.fixedFiles = state_.fixedFiles;
    // Pictures kept unread here stay findable by the names they had.
    for (const auto& [kept, name] : keptNames_) {
        theirs.keptNames_.emplace(kept, name);
    }
    // The disk as read now becomes the base for Modified() and the next save; state_ is not set
    // here, the merged state is returned for the caller.
    saved_ = std::move(theirs.saved_);
    onDisk_ = std::move(theirs.onDisk_);
    keptNames_ = std::move(theirs.keptNames_);
    stamps_ = std::move(theirs.stamps_);
    notes_ = std::move(theirs.notes_);
    // Originals are taken again from the disk as it is now, for each fixed file the teacher
    // replaced.
    originals_.clear();
    for (const auto& [name, bytes] : result.merged.fixedFiles) {
        KeepOriginal(name);
    }
    return result;
}

}  // namespace verakel
