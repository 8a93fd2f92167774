// The maker's ways out to other programs: playing the quiz in the game,
// importing a quiz of another format, exporting one.
#include <QFileDialog>
#include <QFileInfo>
#include <QProcess>

#include "import_export.h"
#include "import_review.h"
#include "maker_support.h"
#include "maker_window.h"
#include "quiz_file_kind.h"
#include "quiz_folder.h"
#include "quiz_formats.h"
#include "translate.h"

namespace verakel {

// Starts the game on the quiz's folder. If questions have no right answer, the teacher is asked
// first, and unsaved edits are saved first.
void MakerWindow::Play() {
    table_->CommitEdit();
    if (!document_) {
        return;
    }
    // A question with no right answer yet is named, as Share names it.
    std::vector<std::string> unanswered;
    const std::vector<MakerQuestion>& questions = document_->State().questions;
    for (std::size_t i = 0; i < questions.size(); ++i) {
        // A negative right means no answer is marked. Numbers are counted from 1, so rows 0 and 3
        // are named "1" and "4".
        if (questions[i].right < 0) {
            unanswered.push_back(std::to_string(i + 1));
        }
    }
    if (!unanswered.empty() &&
        Ask(tr("%n question(s) have no right answer yet, so pupils cannot answer them right: "
               "%1. Play the quiz all the same?",
               nullptr, static_cast<int>(unanswered.size()))
                .arg(Q(ListInWords(unanswered))),
            {tr("Play it all the same"), tr("Cancel")}) != 0) {
        return;
    }
    // The game reads the folder on disk, so unsaved edits are saved first. A failed save stops the
    // start.
    if (document_->Modified() && !Save()) {
        return;
    }
    // The game runs on its own, with the quiz folder as its only argument.
    if (!QProcess::startDetached(Q(paths_.game), {Q(document_->Folder().Path())})) {
        SayFailure(tr("The game could not be started: %1").arg(Q(paths_.game)));
    }
}

// The filter has one "*" pattern for each format that can be read. A cancelled dialog imports
// nothing.
void MakerWindow::ImportFile() {
    QStringList patterns;
    for (const QuizFormat& format : kQuizFormats) {
        if (format.read) {
            patterns << u'*' + Q(format.extension);
        }
    }
    const QString source = QFileDialog::getOpenFileName(
        this, tr("Import a quiz"), {}, tr("Quizzes (%1)").arg(patterns.join(u' ')));
    if (!source.isEmpty()) {
        ImportGiven(source);
    }
}

// A file is importable when its name has a readable format's extension and it is an existing
// regular file. A quiz file, or a file named as the bank file in any letter case, opens instead.
bool MakerWindow::Importable(const QString& path) {
    const QFileInfo info(path);
    const QuizFormat* format = QuizFormatOf(Local(info.fileName()));
    return format != nullptr && format->read && info.isFile() && !IsQuizFile(Local(path)) &&
           info.fileName().compare(Q(kBankFile), Qt::CaseInsensitive) != 0;
}

// An import does not ask to save first, because it can join the open quiz. Opening another quiz
// asks first, and a Cancel stops it.
void MakerWindow::OpenOrImport(const QString& path) {
    if (Importable(path)) {
        ImportGiven(path);
    } else if (AskToSave()) {
        OpenQuiz(path);
    }
}

// With no quiz open, the teacher names the new quiz's folder first, and a cancel ends here. With a
// quiz open, the folder stays empty and the review decides where the questions go.
void MakerWindow::ImportGiven(const QString& source) {
    QString folder;
    if (!document_) {
        folder = QFileDialog::getSaveFileName(
            this, tr("Name the new quiz's folder"),
            DocumentsFolder() + u'/' + QFileInfo(source).completeBaseName());
        if (folder.isEmpty()) {
            return;
        }
    }
    Import(source, folder);
}

// Each pass of the loop reads the source again. It repeats for as long as the teacher tells the
// review how answers are marked.
bool MakerWindow::Import(const QString& source, const QString& newFolder) {
    std::string markedBy;
    for (;;) {
        // Read as the converter reads it, into a folder of its own, so that
        // nothing joins the quiz before the teacher has seen it.
        QTemporaryDir scratch;
        const QString imported = scratch.filePath(QStringLiteral("imported"));
        ImportOptions options;
        options.templateFolder = paths_.templateFolder;
        options.markedBy = markedBy;
        const ConvertReport report = ImportQuiz(Local(source), Local(imported), options);
        QStringList lines;
        // The converter's note on the unmade scratch folder is cut from each line, and any line
        // naming the scratch path is dropped.
        const QString notMade = QStringLiteral(": ") + Q(AsItWas(Local(imported), false));
        for (const std::string& line : report.lines) {
            // Where the scratch copy went is nothing the teacher needs;
            // why nothing came is.
            QString said = Q(line);
            said.remove(notMade);
            if (!said.contains(imported)) {
                lines << said;
            }
        }
        // Status 2 with ways of marking still open is not an end: the review opens with no
        // questions, so the teacher can pick a way to read again.
        if (report.status == 2 && report.markWays.empty()) {
            SayFailure(lines.join(u'\n'));
            return false;
        }
        std::vector<MakerQuestion> found;
        if (report.status != 2) {
            QuizDocument read{QuizFolder(Local(imported))};
            read.Load();
            found = read.State().questions;
        }
        for (MakerQuestion& question : found) {
            question.picture.kept.reset();  // a file of the scratch folder, about to go
        }
        const ImportFindings findings{report.markWay, report.markWays, report.numbers,
                                      document_ != nullptr};
        ImportReview review(source, std::move(found), lines, findings, this);
        // When the reviewImport hook is set, it stands in for the dialog and decides whether the
        // import is accepted.
        const bool accepted =
            reviewImport ? reviewImport(review) : review.exec() == QDialog::Accepted;
        // A way to read again outranks the teacher's accept or cancel.
        if (!review.ReadAgainWith().empty()) {
            markedBy = review.ReadAgainWith();  // the teacher said how answers are marked
            continue;
        }
        std::vector<MakerQuestion> taken = review.Taken();
        if (!accepted || taken.empty()) {
            return false;
        }
        return TakeImported(source, std::move(taken), review.Where(), newFolder);
    }
}

// Puts the reviewed questions into the open quiz, or into a new quiz. Returns false when a folder
// dialog, the ask to save or NewQuiz stops it.
bool MakerWindow::TakeImported(const QString& source, std::vector<MakerQuestion> taken,
                               ImportReview::Destination where, QString newFolder) {
    // Into a new quiz, whose example questions give way to those taken.
    const bool fresh = !document_ || where == ImportReview::Destination::NewQuiz;
    // With a quiz open and a new quiz chosen, the folder is named before the ask to save. A cancel
    // at either step leaves the open quiz as it was.
    if (document_ && where == ImportReview::Destination::NewQuiz) {
        newFolder = QFileDialog::getSaveFileName(
            this, tr("Name the new quiz's folder"),
            DocumentsFolder() + u'/' + QFileInfo(source).completeBaseName());
        if (newFolder.isEmpty() || !AskToSave()) {
            return false;
        }
    }
    // A new quiz is made from the template, and the last argument of Add is true for it, so its
    // example questions are replaced.
    if (fresh && !NewQuiz(newFolder)) {
        return false;
    }
    int leftOut = 0;
    // Rows are appended at the end, in one undo step named after the source file. leftOut counts
    // the questions that did not fit.
    model_->Add(model_->rowCount(), std::move(taken),
                tr("import from %1").arg(QFileInfo(source).fileName()), &leftOut,
                fresh || where == ImportReview::Destination::Replace);
    if (leftOut > 0) {
        Say(tr("%n question(s) had no room: a quiz holds 500.", nullptr, leftOut));
    }
    return true;
}

// The export reads the quiz from its folder on disk, so unsaved edits are saved first. A failed
// save exports nothing.
void MakerWindow::ExportFile() {
    if (!document_ || (document_->Modified() && !Save())) {
        return;
    }
    QStringList filters;
    // Each writable format gives a filter such as "Name (*.ext)", and the filters are joined by
    // ";;" as Qt's file dialogs take them.
    for (const QuizFormat& format : kQuizFormats) {
        if (format.written) {
            filters << QStringLiteral("%1 (*%2)")
                           .arg(QCoreApplication::translate("QuizFormats", format.name),
                                Q(format.extension));
        }
    }
    const QString file =
        QFileDialog::getSaveFileName(this, tr("Export the quiz"), {}, filters.join(u";;"));
    if (file.isEmpty()) {
        return;
    }
    const ConvertReport report = ExportQuiz(document_->Folder(), Local(file), true);
    QStringList lines;
    for (const std::string& line : report.lines) {
        lines << Q(line);
    }
    // The converter's lines are shown whatever its status.
    Say(lines.join(u'\n'));
}

}  // namespace verakel
