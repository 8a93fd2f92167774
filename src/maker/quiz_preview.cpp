/*
 * Shows a question as the game would by running the game's own QuizFlow with this preview as its
 * outlet, feeding it a bank written from the document's records instead of reading the bank file.
 * Show keeps a pointer to the document, loads the flow and steps it to the chosen row. While it
 * runs, the flow calls ShowPicture, which takes a picture from the edited questions first, then
 * from the replaced fixed files, and only then from the quiz folder, with a cache keyed by path.
 * ShowPicture reads document_, so Show must have run first. Show also sets the penalty label.
 */
#include "quiz_preview.h"

#include <QCoreApplication>
#include <filesystem>

#include "bank_writer.h"
#include "folder_save.h"
#include "game_rules.h"
#include "picture_file.h"
#include "quiz_error.h"
#include "quiz_flow.h"

namespace verakel {

namespace {

QImage ImageOf(const std::string& bytes) {
    // fromRawData wraps the bytes without copying them. fromData decodes them at once, so bytes
    // only has to live during the call.
    return QImage::fromData(
        QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

}  // namespace

void QuizPreview::Show(const QuizDocument& document, int row) {
    document_ = &document;
    // The bank is written from the records and parsed in place of the file, so the flow shows the
    // texts as the file will hold them. The lambda holds bank by reference, which is valid while
    // flow lives in this call.
    const std::string bank = WriteQuestionBank(document.Records()).bytes;
    QuizFlow flow(
        document.Folder(), *this, [](const std::string&) {},
        [&bank](QuestionBank& read) { ParseQuestionBank(bank, std::string(kBankFile), read); });
    try {
        flow.Form_Load();
        const int count = flow.Bank().QuestionCount;
        // row is 0-based and GoTo is 1-based. A row out of range leaves the quiz at its start.
        if (row >= 0 && row < count) {
            flow.GoTo(static_cast<Int16>(row + 1));
        }
    } catch (const QuizError&) {
        // What stops the game (no fallback picture, say) the checker names;
        // the preview shows as far as it got.
    }
    const int count = static_cast<int>(document.State().questions.size());
    // The count is clamped to 32767 to fit Int16. An empty quiz clears the label, and a penalty of
    // 0 or 1 gets its own sentence.
    const int penalty =
        count > 0 ? WrongAnswerPenalty(static_cast<Int16>(std::min(count, 32767))) : 0;
    penalty_.setText(
        count == 0 ? QString()
        : penalty == 0
            ? QCoreApplication::translate("QuizPreview",
                                          "A wrong answer costs nothing: the quiz has too many "
                                          "questions for the score to count them.")
        : penalty == 1
            ? QCoreApplication::translate("QuizPreview", "A wrong answer costs 1 point of 100.")
            : QCoreApplication::translate("QuizPreview", "A wrong answer costs %1 points of 100.")
                  .arg(penalty));
}

void QuizPreview::ShowPicture(const std::string& path) {
    const std::string name = std::filesystem::path(path).filename().string();
    PicturePanel* panel = form_.Controls().Picture1;
    const QuizState& state = document_->State();
    // PictureQuestion gives a 1-based question number. A number beyond the questions, or an empty
    // picture, throws FileNotFound.
    if (const std::optional<int> question = PictureQuestion(name)) {
        const auto index = static_cast<std::size_t>(*question - 1);
        const PictureSource* picture =
            index < state.questions.size() ? &state.questions[index].picture : nullptr;
        if (picture == nullptr || picture->Empty()) {
            throw QuizError(ErrorCode::FileNotFound, path);  // the game's fallback follows
        }
        // A picture with no bytes, or bytes that do not decode, throws InvalidPicture, just as an
        // unreadable file would.
        const QImage image = picture->bytes ? ImageOf(*picture->bytes) : QImage();
        if (image.isNull()) {
            throw QuizError(ErrorCode::InvalidPicture, path);
        }
        panel->ShowImage(image);
        return;
    }
    if (const auto replaced = state.fixedFiles.find(name); replaced != state.fixedFiles.end()) {
        panel->ShowImage(ImageOf(*replaced->second));
        return;
    }
    // The welcome, fallback and closing pictures show on most previews:
    // each is read once, and again only when its file changes.
    // A quiz file's members never change while it is open.
    const QuizFolder& folder = document_->Folder();
    // Only a folder quiz gets a stamp, taken of the file found ignoring case, or of the path
    // itself when none is found.
    const std::optional<FileStamp> stamp =
        folder.InQuizFile() ? std::nullopt : StampOf(FindFileIgnoringCase(path).value_or(path));
    auto& cached = fixedPictures_[path];
    // In a quiz file, a cached image that is not null is reused. In a folder, both stamps must
    // exist and be equal, so a file that cannot be stamped is read again every time.
    const bool same = folder.InQuizFile() ? !cached.image.isNull()
                                          : stamp && cached.stamp && *cached.stamp == *stamp;
    if (!same) {
        cached = {stamp, ReadPicture(folder, path)};
    }
    panel->ShowImage(cached.image);
}

}  // namespace verakel
