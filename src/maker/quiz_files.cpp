// The maker's quiz on disk: opening, making, saving (never over what
// another program changed meanwhile), saving a copy elsewhere, taking in
// what changed on disk, and sharing it with pupils as a quiz file.
#include "quiz_files.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUndoStack>

#include "folder_probes.h"
#include "import_export.h"
#include "maker_support.h"
#include "merge_notes.h"
#include "question_model.h"
#include "question_table.h"
#include "quiz_check.h"
#include "quiz_document.h"
#include "quiz_error.h"
#include "quiz_file.h"
#include "translate.h"

namespace verakel {

namespace {

// The quiz at a path: a quiz file, or a folder (or its data.txt); null
// when there is none. Raises QuizError when it cannot be opened.
std::unique_ptr<QuizDocument> DocumentAt(const std::string& path) {
    // Only a quiz file that is not a directory opens as a quiz file. A folder that happens to
    // carry the quiz file extension goes on to the folder path below.
    if (IsQuizFile(path) && !QFileInfo(Q(path)).isDir()) {
        return QuizDocument::OpenQuizFile(path);
    }
    // A save interrupted between its two steps (on a drive that takes two)
    // is finished before the quiz opens.
    std::vector<std::string> finished;
    // Recovery is tried only when the given path does not exist. If its name is the bank file
    // (case ignored), the folder to recover is its parent; otherwise the path itself is taken as
    // the folder. Example: a missing ".../Birds/DATA.TXT" recovers ".../Birds", and a missing
    // ".../Birds" recovers ".../Birds".
    if (const QFileInfo given(Q(path)); !given.exists()) {
        const bool bank = given.fileName().compare(Q(kBankFile), Qt::CaseInsensitive) == 0;
        finished =
            RecoverInterruptedSave(Local(bank ? given.absolutePath() : given.absoluteFilePath()));
    }
    // The folder is looked up only after recovery has run. When no folder is found, the names
    // recovery returned are dropped and nothing opens.
    const std::optional<std::string> folder = QuizFolderOf(path);
    if (!folder) {
        return nullptr;
    }
    auto document = std::make_unique<QuizDocument>(QuizFolder(*folder));
    // The names finished by recovery go to the document. The list is empty when the path existed
    // or nothing was interrupted.
    document->Recover(std::move(finished));
    return document;
}

}  // namespace

// An error while opening and a path with no quiz at all get different messages. The document is
// loaded only once it exists, and a load failure turns into an offer to import.
bool QuizFiles::OpenQuiz(const QString& given) {
    std::unique_ptr<QuizDocument> document;
    try {
        document = DocumentAt(Local(given));
    } catch (const QuizError& error) {
        context_.SayFailure(tr("The quiz cannot be opened: %1").arg(Q(error.what())));
        return false;
    }
    if (!document) {
        context_.SayFailure(tr("There is no quiz at %1.").arg(given));
        return false;
    }
    try {
        document->Load();
    } catch (const QuizError& error) {
        // Not a bank the game reads: offer to read it as the converter does.
        const QString why =
            tr("The game cannot read this quiz: %1").arg(Q(document->AsShown(error.what())));
        // Any answer but the first (index 0) abandons the open, and the half-made document is
        // destroyed with its unique_ptr.
        if (context_.Ask(
                why + u'\n' +
                    tr("Import reads it as a spreadsheet, GIFT or Aiken file would be read; "
                       "saving then writes it as the game reads it, keeping the old file as "
                       "data.txt.bak."),
                {tr("Import it"), tr("Cancel")}) != 0) {
            return false;
        }
        // The scratch folder holds the import only while this block runs. The imported quiz is
        // loaded and its state handed to the document before the folder is removed at the end of
        // the block.
        QTemporaryDir scratch;
        const QString imported = scratch.filePath(QStringLiteral("imported"));
        ImportOptions options;
        options.templateFolder = templateFolder_;
        // The file the error names is preferred when it names one; otherwise the folder's bank
        // path is imported.
        std::string bank = error.File().empty() ? document->Folder().BankPath() : error.File();
        // A bank inside a quiz file is read within the maker's bank cap and written into the
        // scratch folder, and that copy is imported instead.
        if (document->Folder().InQuizFile()) {
            // The importer reads files: a quiz file's data.txt is written out.
            const std::string copy = Local(scratch.filePath(Q(kBankFile)));
            WriteSyncedFile(copy,
                            document->Folder().Read(kBankFile, QuizDocument::kMostBankBytes).bytes);
            bank = copy;
        }
        const ConvertReport report = ImportQuiz(bank, Local(imported), options);
        // Status 2 counts as failure. The last report line is shown, or an empty reason when the
        // report has no lines.
        if (report.status == 2) {
            context_.SayFailure(
                tr("It could not be imported either:\n%1")
                    .arg(Q(report.lines.empty() ? std::string() : report.lines.back())));
            return false;
        }
        QuizDocument read{QuizFolder(Local(imported))};
        read.Load();
        document->AdoptImported(read.State());
    }
    // The context gets the document only here. Every earlier return leaves the current quiz as it
    // was.
    context_.Adopt(std::move(document));
    return true;
}

bool QuizFiles::NewQuiz(const QString& folder) {
    // CreateFromTemplate runs before Adopt is called. If it raises, the current document stays
    // adopted and only the failure is said.
    try {
        context_.Adopt(std::make_unique<QuizDocument>(
            QuizDocument::CreateFromTemplate(templateFolder_, Local(folder))));
    } catch (const QuizError& error) {
        context_.SayFailure(tr("The new quiz could not be made: %1").arg(Q(error.what())));
        return false;
    }
    return true;
}

bool QuizFiles::Save() {
    // Committing first puts a cell that is still being edited into the state that is saved.
    context_.Table()->CommitEdit();
    if (!Document()) {
        return false;
    }
    if (!Document()->Writable()) {
        // Only the first answer leads to a copy. Any other answer returns false with nothing
        // saved.
        if (context_.Ask(
                tr("This quiz cannot be saved where it is: its folder, or the folder above it, "
                   "is read-only."),
                {tr("Save a copy…"), tr("Cancel")}) == 0) {
            return ChooseCopyFolder();
        }
        return false;
    }
    // The grid shows what the file will hold, mended once, as a step of its
    // own: the next save has nothing to mend.
    int mended = 0;
    // mended counts the texts AsTheFileHoldsIt changed. The change enters the model as an undoable
    // step only when that count is above zero.
    QuizState fitted = QuizDocument::AsTheFileHoldsIt(Document()->State(), &mended);
    if (mended > 0) {
        context_.Model()->Change(std::move(fitted), tr("fit the texts to data.txt"));
    }
    // Kept aside as it is saved: should the maker be killed after the save
    // but before the file is removed, the next open finds nothing new in
    // it, and removes it without asking.
    context_.KeepAside(true);
    const SaveResult result = Document()->Save();
    // The disk is watched again after every save attempt, whether it succeeded, failed or found
    // changes.
    context_.WatchDisk();
    QStringList notes;
    for (const std::string& note : result.notes) {
        notes << Q(note);
    }
    // Changes on disk are checked before the saved flag. A save refused because another program
    // changed the quiz leads to the decision, not to a plain failure message.
    if (result.outcome == SaveResult::Outcome::Changed) {
        return DecideAboutDiskChanges(Q(result.message));
    }
    if (!result.saved) {
        context_.SayFailure(Q(result.message));
        return false;
    }
    // The undo stack's current step becomes the saved one, so later undos and redos are measured
    // against this save.
    context_.Undo().setClean();
    context_.KeepAside(true);  // nothing unsaved: nothing kept aside
    QString message = Q(result.message);
    // The mended sentence extends the status message and heads the notes. For example, mended = 3
    // uses the plural form of "%n text(s)" with 3.
    if (mended > 0) {
        message +=
            tr(". %n text(s) were mended to fit data.txt: straight double quotes "
               "became typographic ones, line breaks blanks.",
               nullptr, mended);
        notes.prepend(message);
    }
    if (!notes.isEmpty()) {
        context_.Say(notes.join(u'\n'));
    }
    context_.Status(message);
    // Reported only after a successful save.
    context_.QuizOnDiskChanged();
    return true;
}

bool QuizFiles::DecideAboutDiskChanges(const QString& why) {
    // Taking in the changes ends in a fresh Save. If the disk changed again meanwhile, that Save
    // reaches this question again.
    switch (context_.Ask(
        why + u'\n' +
            tr("Take the changes in (your edits go on top of them, and the step can be "
               "undone), or save your version as a copy in another folder?"),
        {tr("Take in the changes"), tr("Save a copy…"), tr("Cancel")})) {
        case 0:
            // The && stops the save when taking the changes in failed.
            return TakeInDiskChanges() && Save();
        case 1:
            return ChooseCopyFolder();
        default:
            return false;
    }
}

// Reload gives the merged state, which enters the model as one undoable step. The teacher is told
// only when MergeNotes finds something to say.
bool QuizFiles::TakeInDiskChanges() {
    context_.Table()->CommitEdit();
    if (!Document()) {
        return false;
    }
    ReloadResult reloaded;
    try {
        // A QuizError from reading the disk is reported and leaves the model untouched.
        reloaded = Document()->Reload();
    } catch (const QuizError& error) {
        context_.SayFailure(tr("The quiz on disk cannot be read: %1").arg(Q(error.what())));
        return false;
    }
    context_.Model()->Change(std::move(reloaded.merged), tr("take in the changes made on disk"));
    context_.QuizOnDiskChanged();
    const QStringList said = MergeNotes::Of(reloaded);
    if (!said.isEmpty()) {
        context_.Say(tr("The changes on disk are taken in.") + u' ' + said.join(u' ') + u' ' +
                     tr("Undo takes the changes out again."));
    }
    return true;
}

bool QuizFiles::ChooseCopyFolder() {
    if (!Document()) {
        return false;
    }
    const QFileInfo place(Q(Document()->Place()));
    // A quiz file's copy is offered beside it, as the base name plus " (copy)" plus the quiz file
    // extension; "Birds" becomes "Birds (copy)". A folder quiz's copy is offered in the documents
    // folder under the folder name plus " (copy)".
    const bool file = !Document()->QuizFilePath().empty();
    const QString name = (file ? place.completeBaseName() : place.fileName()) + tr(" (copy)") +
                         (file ? Q(kQuizFileExtension) : QString());
    const QString folder =
        file ? QFileDialog::getSaveFileName(context_.Window(), tr("Name the copy"),
                                            place.absolutePath() + u'/' + name, QuizFileFilter())
             : QFileDialog::getSaveFileName(context_.Window(), tr("Name the folder for the copy"),
                                            DocumentsFolder() + u'/' + name);
    // A cancelled dialog returns an empty name, which saves nothing.
    return !folder.isEmpty() && SaveCopy(folder);
}

bool QuizFiles::ShareWithPupils(const QString& given) {
    // The copy that is checked is also the copy that is packed, so the shared file holds exactly
    // what the checker read, edits not yet saved included.
    context_.Table()->CommitEdit();
    if (!Document()) {
        return false;
    }
    const QFileInfo place(Q(Document()->Place()));
    const QString shownName = place.fileName();
    // The quiz exactly as it will be shared, checked as the game reads it.
    const PrivateFolder scratch(Document()->Place());
    const std::string folder = scratch.Folder() + "/quiz";
    // SaveCopy writes into a "quiz" folder under the private scratch folder, not into the quiz's
    // own place.
    const SaveResult copy = Document()->SaveCopy(folder);
    if (!copy.saved) {
        context_.SayFailure(Q(Document()->AsShown(copy.message)));
        return false;
    }
    const QuizReport report = CheckQuizFolder(QuizFolder(folder));
    // Lists the findings of one severity, with the question number prefixed when it is above zero.
    // When a ninth finding arrives, one "and more" line is added in its place and the list stops,
    // so 8 findings show 8 lines and 10 show 8 lines plus the note.
    const auto listed = [&](Severity severity) {
        QStringList lines;
        for (const QuizFinding& finding : report.findings) {
            if (finding.severity != severity) {
                continue;
            }
            if (lines.size() == kMostListed) {
                lines << tr("… and more: the findings beside the grid list them all.");
                break;
            }
            lines << (finding.question > 0 ? tr("Question %1: ").arg(finding.question)
                                           : QString()) +
                         Q(AsInQuizFile(finding.message, folder, Local(shownName)));
        }
        return lines.join(u'\n');
    };
    // Errors always stop sharing; there is no choice to share anyway.
    if (report.Count(Severity::Error) > 0) {
        context_.SayFailure(
            tr("This quiz cannot be shared yet: the game could not play it through.") + u'\n' +
            listed(Severity::Error));
        return false;
    }
    // Faults only ask. Any answer but the first cancels the share.
    if (report.Count(Severity::Fault) > 0 &&
        context_.Ask(tr("Pupils would see something other than you meant in %n place(s):", nullptr,
                        report.Count(Severity::Fault)) +
                         u'\n' + listed(Severity::Fault) + u'\n' +
                         tr("Share the quiz all the same?"),
                     {tr("Share it all the same"), tr("Cancel")}) != 0) {
        return false;
    }
    QString file = given;
    // A file given by the caller skips the dialog. The offered name is the folder's name for a
    // folder quiz, or the quiz file's base name, plus the quiz file extension.
    if (file.isEmpty()) {
        const QString base =
            Document()->QuizFilePath().empty() ? place.fileName() : place.completeBaseName();
        file = QFileDialog::getSaveFileName(
            context_.Window(), tr("Share with pupils"),
            place.absolutePath() + u'/' + base + Q(kQuizFileExtension), QuizFileFilter());
        if (file.isEmpty()) {
            return false;
        }
    }
    // A name not recognised as a quiz file gets the extension appended, so "Birds" becomes "Birds"
    // plus the extension.
    if (!IsQuizFile(Local(file))) {
        file += Q(kQuizFileExtension);
    }
    // Sharing onto the quiz file that is open is a plain Save instead of packing over it.
    if (QFileInfo(file) == QFileInfo(Q(Document()->QuizFilePath()))) {
        return Save();  // the quiz file itself
    }
    try {
        // Packing reads the checked scratch copy, never the quiz's own place.
        PackQuizFile(folder, Local(file));
    } catch (const QuizError& error) {
        context_.SayFailure(tr("The quiz file could not be written: %1").arg(Q(error.what())));
        return false;
    }
    context_.Status(tr("Shared as %1: pupils play it with a double-click.")
                        .arg(QDir::toNativeSeparators(file)));
    return true;
}

bool QuizFiles::SaveCopy(const QString& folder) {
    context_.Table()->CommitEdit();
    if (!Document()) {
        return false;
    }
    // The copy is written first. The copy is then opened from its new place and adopted, so the
    // edits that follow go to the copy.
    const SaveResult result = Document()->SaveCopy(Local(folder));
    if (!result.saved) {
        context_.SayFailure(Q(result.message));
        return false;
    }
    // A QuizError from Load below is not caught here and reaches the caller.
    std::unique_ptr<QuizDocument> copy = DocumentAt(Local(folder));
    if (!copy) {
        return false;
    }
    copy->Load();
    context_.Adopt(std::move(copy));
    context_.Status(Q(result.message));
    return true;
}

// True means the caller may go on: nothing was unsaved, it was saved, or it was discarded. False
// comes from Cancel or from a failed save.
bool QuizFiles::AskToSave() {
    context_.Table()->CommitEdit();
    if (!Document() || !Document()->Modified()) {
        return true;
    }
    switch (context_.Ask(tr("Save the changes to this quiz first?"),
                         {tr("Save"), tr("Discard the changes"), tr("Cancel")})) {
        case 0:
            return Save();
        case 1:
            // Discarding also drops the edits kept aside for the case where the maker is killed.
            context_.DiscardKeptEdits();
            return true;
        default:
            return false;
    }
}

}  // namespace verakel
