// The maker's pictures and sounds: a question's picture, the fixed
// pictures and the cues, judged as they come in.
#include "quiz_pictures.h"

#include <QFileInfo>
#include <filesystem>

#include "ascii_case.h"
#include "maker_support.h"
#include "question_model.h"
#include "quiz_document.h"
#include "quiz_error.h"
#include "quiz_folder.h"

namespace verakel {

namespace {

// A file the teacher chose, read within the maker's cap for pictures and
// cues. Raises QuizError naming it when it cannot be read.
std::string ChosenFile(const QString& path) {
    return ReadQuizFile(Local(path), QuizDocument::kMostPictureBytes).bytes;
}

}  // namespace

// A GIF with no bytes means the conversion failed, and that is refused with the conversion's
// error. Being cut short is asked about before being tiny, so a truncated tiny picture is named as
// truncated.
bool QuizPictures::AcceptPicture(const GifResult& gif, const QString& file) {
    const QString name = QFileInfo(file).fileName();
    if (gif.gif.empty()) {
        context_.SayFailure(tr("%1 cannot be used: %2").arg(name, Q(gif.error)));
        return false;
    }
    // Judged at the door: what would show wrong is asked about first.
    constexpr int kTiniest = 16;
    QString doubt;
    if (gif.partial) {
        doubt = tr("The end of %1 is missing (cut short in a copy?): only its top part would "
                   "show, the rest grey.")
                    .arg(name);
    } else if (gif.width <= kTiniest && gif.height <= kTiniest) {
        doubt = tr("%1 is only %2 x %3 pixels: pupils would see a dot.")
                    .arg(name)
                    .arg(gif.width)
                    .arg(gif.height);
    }
    // With no doubt the picture is accepted. Otherwise only the first answer accepts it.
    return doubt.isEmpty() || context_.Ask(doubt + u' ' + tr("Use it all the same?"),
                                           {tr("Use it all the same"), tr("Cancel")}, 1) == 0;
}

bool QuizPictures::SetPictureFromFile(int row, const QString& file) {
    // Rows outside the model, or no model, are refused before the file is read.
    if (!context_.Model() || row < 0 || row >= context_.Model()->rowCount()) {
        return false;
    }
    // A QuizError from reading the chosen file is not caught here and reaches the caller.
    const GifResult gif = PictureAsGif(ChosenFile(file));
    if (!AcceptPicture(gif, file)) {
        return false;
    }
    context_.Model()->SetPicture(row, {std::make_shared<const std::string>(gif.gif), nullptr});
    return true;
}

bool QuizPictures::ReplaceFixedFile(const std::string& name, const QString& file) {
    if (!context_.Document()) {
        return false;
    }
    std::string bytes = ChosenFile(file);
    // Only names ending in the picture extension (case ignored) are converted and judged. A cue's
    // bytes are stored as read.
    if (EqualIgnoringAsciiCase(
            std::string_view(name).substr(name.size() - kPictureExtension.size()),
            kPictureExtension)) {
        const GifResult gif = PictureAsGif(bytes);
        if (!AcceptPicture(gif, file)) {
            return false;
        }
        bytes = gif.gif;
    }
    // The original is kept before anything changes. If it cannot be kept, nothing is replaced.
    if (!context_.Document()->KeepOriginal(name)) {
        context_.SayFailure(
            tr("%1 is in the quiz folder but cannot be opened: it is kept as it is. Make "
               "it readable, or remove it, to replace it.")
                .arg(Q(name)));
        return false;
    }
    // The change is made on a copy of the state and applied through the model as one undoable
    // step, named after the file, such as "replace beg.gif".
    QuizState state = context_.Document()->State();
    state.fixedFiles[name] = std::make_shared<const std::string>(std::move(bytes));
    context_.Model()->Change(std::move(state), tr("replace %1").arg(Q(name)));
    return true;
}

void QuizPictures::PlayCue(const std::string& name, const std::string& bytes) {
    // The player and its temporary folder are made on the first cue only and reused afterwards.
    // Startup is awaited for at most two seconds.
    if (!cues_) {
        cueFolder_ = std::make_unique<QTemporaryDir>();
        // The sound modules lie beside the game's own program.
        std::error_code error;
        // If the game's path cannot be resolved, an empty folder is searched for sound modules.
        const std::filesystem::path game = std::filesystem::canonical(game_, error);
        cues_ = std::make_unique<CuePlayer>(
            LoadSoundModules(SoundModulesIn(error ? std::string() : game.parent_path().string())),
            QuizFolder(Local(cueFolder_->path())), [] {}, [](const std::string&) {});
        cues_->Start();
        cues_->WaitUntilStarted(std::chrono::seconds(2));
    }
    // Each cue is written under its own name and played by that name, so a later cue of the same
    // name replaces the earlier file.
    WriteSyncedFile(QuizFolder(Local(cueFolder_->path())).PathOf(name), bytes);
    cues_->Play(name);
}

}  // namespace verakel
