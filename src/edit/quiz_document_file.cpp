// The quiz document as a quiz file: opened where it lies, unpacked into a
// working folder only to be saved, and packed back whole.
#include <chrono>
#include <filesystem>

#include "quiz_document.h"
#include "quiz_error.h"
#include "report_words.h"
#include "translate.h"

namespace verakel {

namespace fs = std::filesystem;

namespace {

// What an interrupted save of a quiz file left beside it: the file it was
// writing ("QUIZ.verakel.saving") and the zip library's own temporary
// ("QUIZ.verakel.saving.XXXXXX"). Those no save has touched for a minute
// are cleared; younger ones, which a save may be writing still, stay.
struct UnfinishedPacks {
    std::vector<std::string> cleared;
    std::vector<std::string> young;
};

UnfinishedPacks ClearUnfinishedPacks(const std::string& file) {
    constexpr auto kIdle = std::chrono::minutes(1);
    const fs::path place(file);
    const std::string prefix = place.filename().string() + std::string(kUnfinishedPack);
    UnfinishedPacks found;
    std::error_code error;
    for (fs::directory_iterator it(place.parent_path(), error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        std::error_code ignored;
        const auto changed = fs::last_write_time(it->path(), ignored);
        if (name.rfind(prefix, 0) != 0 || ignored || !it->is_regular_file(ignored)) {
            continue;
        }
        if (fs::file_time_type::clock::now() - changed < kIdle) {
            found.young.push_back(name);
        } else if (fs::remove(it->path(), ignored)) {
            found.cleared.push_back(name);
        }
    }
    return found;
}

}  // namespace

std::unique_ptr<QuizDocument> QuizDocument::OpenQuizFile(const std::string& file) {
    // Stamped before it is read: a change while it is read shows later.
    std::optional<FileStamp> stamp = StampOf(file);
    auto document = std::make_unique<QuizDocument>(QuizFolder(file, verakel::OpenQuizFile(file)));
    document->quizFile_ = file;
    document->read_ = document->folder_;
    document->quizFileStamp_ = std::move(stamp);
    const UnfinishedPacks left = ClearUnfinishedPacks(file);
    if (!left.cleared.empty()) {
        document->notes_.push_back(
            Fill(Tr("Editor",
                    "a save of this quiz file was interrupted and left %1 beside it, now "
                    "cleared away; the quiz file is as it was last saved whole"),
                 {ListInWords(left.cleared)}));
    }
    for (const std::string& name : left.young) {
        document->leftPacks_.push_back((fs::path(file).parent_path() / name).string());
    }
    if (!left.young.empty()) {
        document->notes_.push_back(
            Fill(Tr("Editor",
                    "a save of this quiz file was interrupted and left %1 beside it; the "
                    "quiz file is as it was last saved whole, and the next save removes "
                    "what was left"),
                 {ListInWords(left.young)}));
    }
    return document;
}

void QuizDocument::Unpack() {
    if (!folder_.InQuizFile()) {
        return;
    }
    // The file as it was read, whatever became of it since: its members
    // are still open.
    unpacked_ = std::make_unique<UnpackedQuiz>(read_);
    folder_ = QuizFolder(unpacked_->Folder());
    stamps_ = StampQuizFiles(folder_.Path());
    for (const auto& [name, bytes] : onDisk_) {
        if (auto stamp = stamps_.find(name); stamp != stamps_.end() && bytes) {
            stamp->second.hash = HashOf(*bytes);
        }
    }
    const QuizFile bank = ReadQuizFile(folder_.BankPath(), kMostBankBytes);
    if (const auto stamp = StampOf(bank.path, bank.bytes)) {
        stamps_[fs::path(bank.path).filename().string()] = *stamp;
    }
    // Files kept unread keep their names; their paths are the folder's now.
}

bool QuizDocument::Pack(std::string& why) {
    try {
        PackQuizFile(folder_.Path(), quizFile_);
    } catch (const QuizError& error) {
        why = error.what();
        return false;
    }
    quizFileStamp_ = StampOf(quizFile_);
    for (const std::string& left : leftPacks_) {
        std::error_code ignored;
        fs::remove(left, ignored);
    }
    leftPacks_.clear();
    return true;
}

}  // namespace verakel
