// The maker's quiz on disk: opening, making, saving (never over what
// another program changed meanwhile), saving a copy elsewhere, and taking
// in what changed on disk.
#include <QFileDialog>
#include <QFileInfo>
#include <QStatusBar>
#include <QTemporaryDir>

#include "maker_support.h"
#include "maker_window.h"
#include "quiz_convert.h"
#include "quiz_error.h"

namespace verakel {

// Opens the quiz at the given path and returns whether it did, telling the teacher why when it did
// not. Recover runs before Load, and a failure there ends the open. A Load failure instead offers
// to import the bank, and the open ends only if the teacher declines or the converter rejects it
// too.
bool MakerWindow::OpenQuiz(const QString& given) {
    // QuizFolderOf gives no folder when the path holds no quiz, and then no document is made at
    // all.
    const std::optional<std::string> folder = QuizFolderOf(Local(given));
    if (!folder) {
        SayFailure(tr("There is no quiz at %1.").arg(given));
        return false;
    }
    auto document = std::make_unique<QuizDocument>(QuizFolder(*folder));
    try {
        document->Recover();
    } catch (const QuizError& error) {
        SayFailure(tr("The quiz cannot be opened: %1").arg(Q(error.what())));
        return false;
    }
    try {
        document->Load();
    } catch (const QuizError& error) {
        // Not a bank the game reads: offer to read it as the converter does.
        const QString why = tr("The game cannot read this quiz: %1").arg(Q(error.what()));
        // Ask returns the index of the chosen answer. Any answer but the first cancels the open,
        // and so does -1 when nothing was chosen.
        if (Ask(why + u'\n' +
                    tr("Import reads it as a spreadsheet, GIFT or Aiken file would be read; "
                       "saving then writes it as the game reads it, keeping the old file as "
                       "data.txt.bak."),
                {tr("Import it"), tr("Cancel")}) != 0) {
            return false;
        }
        // QTemporaryDir removes the scratch folder when it goes out of scope at the end of this
        // block, so the imported questions are read out below while it still exists.
        QTemporaryDir scratch;
        const QString imported = scratch.filePath(QStringLiteral("imported"));
        ImportOptions options;
        options.templateFolder = paths_.templateFolder;
        const ConvertReport report =
            ImportQuiz(error.File().empty() ? document->Folder().BankPath() : error.File(),
                       Local(imported), options);
        if (report.status == 2) {
            SayFailure(tr("It could not be imported either:\n%1")
                           .arg(Q(report.lines.empty() ? std::string() : report.lines.back())));
            return false;
        }
        QuizDocument read{QuizFolder(Local(imported))};
        // This Load is not inside a try, so a QuizError thrown here leaves the function.
        read.Load();
        // The document keeps its own folder and takes only the imported state, so the next save
        // writes into the quiz's folder, as the question above tells the teacher.
        document->AdoptImported(read.State());
    }
    Adopt(std::move(document));
    return true;
}

bool MakerWindow::NewQuiz(const QString& folder) {
    try {
        Adopt(std::make_unique<QuizDocument>(
            QuizDocument::CreateFromTemplate(paths_.templateFolder, Local(folder))));
    } catch (const QuizError& error) {
        SayFailure(tr("The new quiz could not be made: %1").arg(Q(error.what())));
        return false;
    }
    return true;
}

bool MakerWindow::Save() {
    // The cell being typed into is committed first, so its text is part of what is saved.
    table_->CommitEdit();
    if (!document_) {
        return false;
    }
    // A read-only place can only be saved as a copy. Answer 0 opens the copy dialog, and any other
    // answer saves nothing.
    if (!document_->Writable()) {
        if (Ask(tr("This quiz cannot be saved where it is: its folder, or the folder above it, "
                   "is read-only."),
                {tr("Save a copy…"), tr("Cancel")}) == 0) {
            return ChooseCopyFolder();
        }
        return false;
    }
    const SaveResult result = document_->Save();
    // The watch is renewed after every save attempt, before its result is judged, because a save
    // replaces the file.
    diskWatch_->Watch(Q(document_->Folder().Path()), Q(document_->Folder().BankPath()));
    QStringList notes;
    for (const std::string& note : result.notes) {
        notes << Q(note);
    }
    // This outcome is tested before saved, so a file changed on disk leads to the teacher's choice
    // rather than a plain failure. The result of that choice is returned.
    if (result.outcome == SaveResult::Outcome::Changed) {
        return DecideAboutDiskChanges(Q(result.message));
    }
    if (!result.saved) {
        SayFailure(Q(result.message));
        return false;
    }
    // Only a save that succeeded marks the undo stack clean.
    undo_.setClean();
    QString message = Q(result.message);
    // The count picks the plural form of %n: three mends read "3 texts were mended". The message
    // with this sentence leads the notes box and also stands in the status bar.
    if (!result.mends.empty()) {
        message +=
            tr(". %n text(s) were mended to fit the quiz file: straight double quotes "
               "became typographic ones, line breaks blanks.",
               nullptr, static_cast<int>(result.mends.size()));
        notes.prepend(message);
    }
    if (!notes.isEmpty()) {
        Say(notes.join(u'\n'));
    }
    statusBar()->showMessage(message);
    diskWatch_->Look();
    Recheck();
    UpdateTitle();
    ShowPreview();
    return true;
}

// Answer 0 takes in the disk's changes and then saves again, answer 1 saves a copy elsewhere, and
// Cancel or -1 saves nothing.
bool MakerWindow::DecideAboutDiskChanges(const QString& why) {
    switch (Ask(why + u'\n' +
                    tr("Take the changes in (your edits go on top of them, and the step can be "
                       "undone), or save your version as a copy in another folder?"),
                {tr("Take in the changes"), tr("Save a copy…"), tr("Cancel")})) {
        case 0:
            // Save runs only if the changes were taken in. If the disk changes again meanwhile,
            // Save comes back here.
            return TakeInDiskChanges() && Save();
        case 1:
            return ChooseCopyFolder();
        default:
            return false;
    }
}

bool MakerWindow::TakeInDiskChanges() {
    table_->CommitEdit();
    if (!document_) {
        return false;
    }
    ReloadResult reloaded;
    try {
        // If Reload throws, the model is left as it was.
        reloaded = document_->Reload();
    } catch (const QuizError& error) {
        SayFailure(tr("The quiz on disk cannot be read: %1").arg(Q(error.what())));
        return false;
    }
    // The merged state goes in as one undo step, so Undo takes the disk's changes out again.
    model_->Change(std::move(reloaded.merged), tr("take in the changes made on disk"));
    diskWatch_->Watch(Q(document_->Folder().Path()), Q(document_->Folder().BankPath()));
    diskWatch_->Look();
    Recheck();
    UpdateTitle();
    if (!reloaded.clashes.empty()) {
        QStringList numbers;
        for (const int question : reloaded.clashes) {
            numbers << QString::number(question);
        }
        Say(tr("The changes on disk are taken in. Question(s) %1 had been changed both here and "
               "on disk: your version is kept. Undo takes the changes out again.")
                .arg(numbers.join(QStringLiteral(", "))));
    }
    return true;
}

bool MakerWindow::ChooseCopyFolder() {
    // The name offered is the Documents folder plus the quiz folder's name and " (copy)", for
    // example ".../Birds (copy)". With no quiz open, only the Documents folder is offered.
    const QString folder = QFileDialog::getSaveFileName(
        this, tr("Name the folder for the copy"),
        DocumentsFolder() + u'/' +
            (document_ ? QFileInfo(Q(document_->Folder().Path())).fileName() + tr(" (copy)")
                       : QString()));
    // A cancelled dialog gives an empty name, and then nothing is written.
    return !folder.isEmpty() && SaveCopy(folder);
}

bool MakerWindow::SaveCopy(const QString& folder) {
    table_->CommitEdit();
    if (!document_) {
        return false;
    }
    const SaveResult result = document_->SaveCopy(Local(folder));
    if (!result.saved) {
        SayFailure(Q(result.message));
        return false;
    }
    // After the copy is saved, the window adopts it, so later edits and saves go to the new
    // folder.
    auto copy = std::make_unique<QuizDocument>(QuizFolder(Local(folder)));
    copy->Load();
    Adopt(std::move(copy));
    statusBar()->showMessage(Q(result.message));
    return true;
}

// Returns true when the caller may go on: no quiz is open, nothing is modified, the save
// succeeded, or the changes were discarded. Cancel, -1 and a failed save return false.
bool MakerWindow::AskToSave() {
    table_->CommitEdit();
    if (!document_ || !document_->Modified()) {
        return true;
    }
    switch (Ask(tr("Save the changes to this quiz first?"),
                {tr("Save"), tr("Discard the changes"), tr("Cancel")})) {
        case 0:
            return Save();
        case 1:
            return true;
        default:
            return false;
    }
}

}  // namespace verakel
