// The maker's ways out to other programs: playing the quiz in the game,
// importing a quiz of another format, exporting one.
#include <QFileDialog>
#include <QFileInfo>
#include <QProcess>

#include "import_export.h"
#include "maker_support.h"
#include "maker_window.h"
#include "quiz_formats.h"
#include "translate.h"

namespace verakel {

void MakerWindow::Play() {
    table_->CommitEdit();
    if (!document_) {
        return;
    }
    // A question with no right answer yet is named, as Share names it.
    std::vector<std::string> unanswered;
    const std::vector<MakerQuestion>& questions = document_->State().questions;
    for (std::size_t i = 0; i < questions.size(); ++i) {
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
    if (document_->Modified() && !Save()) {
        return;
    }
    if (!QProcess::startDetached(Q(paths_.game), {Q(document_->Folder().Path())})) {
        SayFailure(tr("The game could not be started: %1").arg(Q(paths_.game)));
    }
}

void MakerWindow::ImportFile() {
    QStringList patterns;
    for (const QuizFormat& format : kQuizFormats) {
        if (format.read) {
            patterns << u'*' + Q(format.extension);
        }
    }
    const QString source = QFileDialog::getOpenFileName(
        this, tr("Import a quiz"), {}, tr("Quizzes (%1)").arg(patterns.join(u' ')));
    if (source.isEmpty()) {
        return;
    }
    const QString folder = QFileDialog::getSaveFileName(
        this, tr("Name the new quiz's folder"),
        DocumentsFolder() + u'/' + QFileInfo(source).completeBaseName());
    if (folder.isEmpty() || !AskToSave()) {
        return;
    }
    ImportOptions options;
    options.templateFolder = paths_.templateFolder;
    const ConvertReport report = ImportQuiz(Local(source), Local(folder), options);
    QStringList lines;
    for (const std::string& line : report.lines) {
        lines << Q(line);
    }
    Say(lines.join(u'\n'));
    if (report.status < 2) {
        OpenQuiz(folder);
    }
}

void MakerWindow::ExportFile() {
    if (!document_ || (document_->Modified() && !Save())) {
        return;
    }
    QStringList filters;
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
    Say(lines.join(u'\n'));
}

}  // namespace verakel
