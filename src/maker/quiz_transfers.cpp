// The maker's ways out to other programs: playing the quiz in the game,
// importing a quiz of another format, exporting one.
#include "quiz_transfers.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "import_export.h"
#include "maker_support.h"
#include "question_model.h"
#include "question_table.h"
#include "quiz_document.h"
#include "quiz_file_kind.h"
#include "quiz_folder.h"
#include "quiz_formats.h"
#include "translate.h"

namespace verakel {

void QuizTransfers::Play() {
    context_.Table()->CommitEdit();
    if (!context_.Document()) {
        return;
    }
    // A question with no right answer yet is named, as Share names it.
    std::vector<std::string> unanswered;
    // Questions with no right answer are named by 1-based number: rows 0 and 2 become "1" and "3".
    const std::vector<MakerQuestion>& questions = context_.Document()->State().questions;
    for (std::size_t i = 0; i < questions.size(); ++i) {
        if (questions[i].right < 0) {
            unanswered.push_back(std::to_string(i + 1));
        }
    }
    if (!unanswered.empty() &&
        context_.Ask(
            tr("%n question(s) have no right answer yet, so pupils cannot answer them right: "
               "%1. Play the quiz all the same?",
               nullptr, static_cast<int>(unanswered.size()))
                .arg(Q(ListInWords(unanswered))),
            {tr("Play it all the same"), tr("Cancel")}) != 0) {
        return;
    }
    // A modified quiz is saved first so the game reads what the grid shows. A failed or cancelled
    // save stops the play.
    if (context_.Document()->Modified() && !files_.Save()) {
        return;
    }
    // The game is started detached, with the quiz folder's path as its only argument.
    if (!QProcess::startDetached(Q(game_), {Q(context_.Document()->Folder().Path())})) {
        context_.SayFailure(tr("The game could not be started: %1").arg(Q(game_)));
    }
}

void QuizTransfers::ImportFile() {
    QStringList patterns;
    // Only formats that can be read appear, as "*" plus the extension, joined by spaces into one
    // filter.
    for (const QuizFormat& format : kQuizFormats) {
        if (format.read) {
            patterns << u'*' + Q(format.extension);
        }
    }
    const QString source = QFileDialog::getOpenFileName(
        context_.Window(), tr("Import a quiz"), {}, tr("Quizzes (%1)").arg(patterns.join(u' ')));
    if (!source.isEmpty()) {
        ImportGiven(source);
    }
}

bool QuizTransfers::Importable(const QString& path) {
    const QFileInfo info(path);
    const QuizFormat* format = QuizFormatOf(Local(info.fileName()));
    // The bank file is excluded by name (case ignored), so data.txt opens as a quiz even when its
    // extension is an importable format.
    return format != nullptr && format->read && info.isFile() && !IsQuizFile(Local(path)) &&
           info.fileName().compare(Q(kBankFile), Qt::CaseInsensitive) != 0;
}

void QuizTransfers::OpenOrImport(const QString& path) {
    if (Importable(path)) {
        ImportGiven(path);
    } else if (files_.AskToSave()) {
        files_.OpenQuiz(path);
    }
}

void QuizTransfers::ImportGiven(const QString& source) {
    QString folder;
    // Without an open quiz, the new quiz's folder is asked for before the import. With one, folder
    // stays empty and TakeImported asks later if needed.
    if (!context_.Document()) {
        folder = QFileDialog::getSaveFileName(
            context_.Window(), tr("Name the new quiz's folder"),
            DocumentsFolder() + u'/' + QFileInfo(source).completeBaseName());
        if (folder.isEmpty()) {
            return;
        }
    }
    Import(source, folder);
}

bool QuizTransfers::Import(const QString& source, const QString& newFolder) {
    std::string markedBy;
    // Each pass reads the source into a fresh scratch folder, with the marking the teacher chose
    // in the last review. The loop ends only by a return.
    for (;;) {
        // Read as the converter reads it, into a folder of its own, so that
        // nothing joins the quiz before the teacher has seen it.
        QTemporaryDir scratch;
        const QString imported = scratch.filePath(QStringLiteral("imported"));
        ImportOptions options;
        options.templateFolder = templateFolder_;
        options.markedBy = markedBy;
        const ConvertReport report = ImportQuiz(Local(source), Local(imported), options);
        QStringList lines;
        // The suffix naming the scratch result is cut from each line, and lines that still mention
        // the scratch path are dropped.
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
        // Status 2 fails outright only when no ways of marking answers were found. Otherwise the
        // review opens with no questions so the teacher can pick a marking.
        if (report.status == 2 && report.markWays.empty()) {
            context_.SayFailure(lines.join(u'\n'));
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
                                      context_.Document() != nullptr};
        ImportReview review(source, std::move(found), lines, findings, context_.Window());
        // A review hook set in review_ replaces the modal dialog.
        const bool accepted = review_ ? review_(review) : review.exec() == QDialog::Accepted;
        // A request to read again wins over accepting or rejecting, and the loop starts over with
        // that marking.
        if (!review.ReadAgainWith().empty()) {
            markedBy = review.ReadAgainWith();  // the teacher said how answers are marked
            continue;
        }
        std::vector<MakerQuestion> taken = review.Taken();
        // A rejected review or one with nothing taken changes nothing.
        if (!accepted || taken.empty()) {
            return false;
        }
        return TakeImported(source, std::move(taken), review.Where(), newFolder);
    }
}

bool QuizTransfers::TakeImported(const QString& source, std::vector<MakerQuestion> taken,
                                 ImportReview::Destination where, QString newFolder) {
    // Into a new quiz, whose example questions give way to those taken.
    const bool fresh = !context_.Document() || where == ImportReview::Destination::NewQuiz;
    if (context_.Document() && where == ImportReview::Destination::NewQuiz) {
        newFolder = QFileDialog::getSaveFileName(
            context_.Window(), tr("Name the new quiz's folder"),
            DocumentsFolder() + u'/' + QFileInfo(source).completeBaseName());
        // The folder is chosen before the open quiz may be saved or discarded. Cancelling either
        // leaves the open quiz as it is.
        if (newFolder.isEmpty() || !files_.AskToSave()) {
            return false;
        }
    }
    if (fresh && !files_.NewQuiz(newFolder)) {
        return false;
    }
    int leftOut = 0;
    // Questions go after the last row. The last argument is true for a fresh quiz or Replace, so
    // the existing questions give way. leftOut counts those beyond the quiz's cap.
    context_.Model()->Add(context_.Model()->rowCount(), std::move(taken),
                          tr("import from %1").arg(QFileInfo(source).fileName()), &leftOut,
                          fresh || where == ImportReview::Destination::Replace);
    if (leftOut > 0) {
        context_.Say(tr("%n question(s) had no room: a quiz holds 500.", nullptr, leftOut));
    }
    return true;
}

void QuizTransfers::ExportFile() {
    // A modified quiz is saved first, because the export reads the quiz folder, not the grid. A
    // failed save stops the export.
    if (!context_.Document() || (context_.Document()->Modified() && !files_.Save())) {
        return;
    }
    QStringList filters;
    for (const QuizFormat& format : kQuizFormats) {
        if (format.written) {
            // Each writable format becomes "Name (*ext)", and the filters are joined with ";;" as
            // the Qt file dialog expects.
            filters << QStringLiteral("%1 (*%2)")
                           .arg(QCoreApplication::translate("QuizFormats", format.name),
                                Q(format.extension));
        }
    }
    const QString file = QFileDialog::getSaveFileName(context_.Window(), tr("Export the quiz"), {},
                                                      filters.join(u";;"));
    if (file.isEmpty()) {
        return;
    }
    const ConvertReport report = ExportQuiz(context_.Document()->Folder(), Local(file), true);
    QStringList lines;
    for (const std::string& line : report.lines) {
        lines << Q(line);
    }
    // The report's lines are shown whatever its status.
    context_.Say(lines.join(u'\n'));
}

}  // namespace verakel
