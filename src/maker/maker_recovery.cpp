// The maker's unsaved edits kept beside the quiz as they are made, offered
// back when the quiz opens after a crash, and written as the maker is told
// to end.
#include <QDateTime>
#include <QStatusBar>

#include "maker_support.h"
#include "maker_window.h"
#include "quiz_error.h"
#include "quiz_recovery.h"
#include "translate.h"

namespace verakel {

void MakerWindow::WriteRecoveryNow() {
    autosave_.stop();
    if (!document_) {
        return;
    }
    try {
        WriteRecovery(*document_);
        recoveryFailed_ = false;
    } catch (const QuizError& error) {
        // Said once; the edits are still here, and a save keeps them.
        if (!recoveryFailed_) {
            statusBar()->showMessage(
                tr("Your unsaved edits could not be kept aside against a crash: %1")
                    .arg(Q(document_->AsShown(error.what()))));
        }
        recoveryFailed_ = true;
    }
}

void MakerWindow::EndNow() {
    table_->CommitEdit();
    WriteRecoveryNow();
    ending_ = true;
}

void MakerWindow::OfferRecovery() {
    std::optional<Recovery> recovery = FindRecovery(*document_);
    if (!recovery) {
        return;
    }
    const QString when =
        QLocale().toString(QDateTime::fromSecsSinceEpoch(recovery->written), QLocale::ShortFormat);
    const QString question =
        tr("This quiz has edits that were never saved: the maker ended without saving them on "
           "%1. Recover them, or discard them?")
            .arg(when);
    const QStringList answers = {tr("Recover the edits"), tr("Discard them"),
                                 tr("Show what differs")};
    int choice = Ask(question, answers);
    if (choice == 2) {
        std::vector<std::string> changed;
        for (const int number : recovery->changed) {
            changed.push_back(std::to_string(number));
        }
        QStringList lines;
        if (!changed.empty()) {
            lines << tr("Question(s) %1 differ from the quiz as saved, or are new.", nullptr,
                        static_cast<int>(changed.size()))
                         .arg(Q(ListInWords(changed)));
        }
        if (recovery->removed > 0) {
            lines << tr("%n question(s) of the quiz as saved were deleted.", nullptr,
                        recovery->removed);
        }
        if (lines.isEmpty()) {
            lines << tr("Only the pictures and sounds of the quiz differ.");
        }
        choice = Ask(lines.join(u'\n') + u'\n' + tr("Recover the edits, or discard them?"),
                     {answers[0], answers[1]});
    }
    if (choice == 0) {
        model_->Change(std::move(recovery->merged.merged), tr("recover the unsaved edits"));
        if (!recovery->notes.empty()) {
            QStringList notes;
            for (const std::string& note : recovery->notes) {
                notes << Q(note);
            }
            Say(notes.join(u'\n'));
        }
        WriteRecoveryNow();
    } else if (choice == 1) {
        RemoveRecovery(*document_);
    }
}

}  // namespace verakel
