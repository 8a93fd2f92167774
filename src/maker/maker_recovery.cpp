// The maker's unsaved edits kept beside the quiz as they are made (what is
// being typed into a cell too), offered back when the quiz opens after a
// crash, and written as the maker is told to end.
#include <QDateTime>
#include <QStatusBar>

#include "maker_support.h"
#include "maker_window.h"
#include "quiz_error.h"
#include "quiz_recovery.h"
#include "translate.h"

namespace verakel {

namespace {

// The most lines of notes a box shows; the rest are counted.
constexpr qsizetype kMostNotesShown = 8;

// Joins the question numbers, in their order, into one text with ListInWords.
QString Numbers(const std::vector<int>& questions) {
    std::vector<std::string> words;
    words.reserve(questions.size());
    for (const int question : questions) {
        words.push_back(std::to_string(question));
    }
    return Q(ListInWords(words));
}

// The count chooses the plural form of the tr texts that use %n.
int Count(const std::vector<int>& questions) {
    return static_cast<int>(questions.size());
}

}  // namespace

// Gives one line for each way the merge had to keep one side: questions changed on both sides,
// questions kept here, and questions kept as changed on disk. A merge with no such choice gives an
// empty list.
QStringList MakerWindow::MergeNotes(const ReloadResult& merged) {
    QStringList said;
    if (!merged.clashes.empty()) {
        said << tr("Both here and on disk, question(s) %1 were changed: your version is kept.",
                   nullptr, Count(merged.clashes))
                    .arg(Numbers(merged.clashes));
    }
    if (!merged.keptHere.empty()) {
        said << tr("Question(s) %1, which you changed, were deleted on disk: your version is "
                   "kept.",
                   nullptr, Count(merged.keptHere))
                    .arg(Numbers(merged.keptHere));
    }
    if (!merged.keptThere.empty()) {
        said << tr("Question(s) %1, which you deleted, were changed on disk: they are back, as "
                   "changed there.",
                   nullptr, Count(merged.keptThere))
                    .arg(Numbers(merged.keptThere));
    }
    return said;
}

// Up to kMostNotesShown lines are shown whole. Twelve lines give the first seven and then "… and 5
// more like these.", which makes eight lines in all.
QString MakerWindow::FewLines(const QStringList& lines) {
    if (lines.size() <= kMostNotesShown) {
        return lines.join(u'\n');
    }
    // The lines not shown are lines.size() minus seven, so the counting line takes the eighth
    // place.
    const int more = static_cast<int>(lines.size() - (kMostNotesShown - 1));
    return lines.first(kMostNotesShown - 1).join(u'\n') + u'\n' +
           tr("… and %n more like these.", nullptr, more);
}

// The autosave timer stops whether or not anything is written after this.
void MakerWindow::KeepAside(bool wait) {
    autosave_.stop();
    if (!document_ || recoveryOnOffer_) {
        return;  // an older recovery file waits for the teacher's word
    }
    QuizState edited = document_->State();
    // When a cell is being typed into, the snapshot takes the state with that unfinished text, so
    // a crash does not lose it.
    if (const auto typing = table_->Typing()) {
        edited = model_->StateWith(typing->first, typing->second);
    }
    recoveryWriter_->Write(SnapshotForRecovery(*document_, edited));
    // With wait, this returns only after the writer has finished, as ending requires.
    if (wait) {
        recoveryWriter_->Finish();
    }
}

void MakerWindow::WriteRecoveryNow() {
    KeepAside(true);
}

// Called with the outcome of each recovery write. Nothing means the write succeeded, and that
// clears the flag.
void MakerWindow::RecoveryWritten(const std::optional<QString>& failure) {
    if (!failure) {
        recoveryFailed_ = false;
        return;
    }
    // Said once; the edits are still here, and a save keeps them.
    if (!recoveryFailed_ && document_) {
        statusBar()->showMessage(
            tr("Your unsaved edits could not be kept aside against a crash: %1")
                .arg(Q(document_->AsShown(Utf8(*failure)))));
    }
    recoveryFailed_ = true;
}

void MakerWindow::DiscardRecovery() {
    recoveryWriter_->Finish();
    RemoveRecovery(*document_);
}

// The edit is committed and written aside, waiting for the writer, before ending_ silences every
// later Say and Ask.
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
    // Until the teacher decides, or if the maker is told to end meanwhile,
    // the file stays as it is.
    recoveryOnOffer_ = true;
    // While the question is open, KeepAside writes nothing, so the older recovery file is not
    // overwritten.
    const int choice = AskAboutRecovery(*recovery);
    recoveryOnOffer_ = false;
    // If the maker was told to end during the question, nothing is recovered or discarded, and the
    // file stays for the next open.
    if (ending_) {
        return;
    }
    // Answer 0 recovers the edits and answer 1 discards them. Any other answer leaves the file as
    // it is.
    if (choice == 0) {
        // The recovered state goes in as one undo step.
        model_->Change(std::move(recovery->merged.merged), tr("recover the unsaved edits"));
        QStringList notes = MergeNotes(recovery->merged);
        for (const std::string& note : recovery->notes) {
            notes << Q(note);
        }
        if (!notes.isEmpty()) {
            Say(FewLines(notes));
        }
        // KeepAside skipped every write while the offer was open, so the recovered state is
        // written aside at once.
        WriteRecoveryNow();
    } else if (choice == 1) {
        DiscardRecovery();
    }
}

// Returns 0 to recover, 1 to discard, or -1. "Show what differs" (2) leads to a second question
// that has only the first two answers, so 2 is never returned.
int MakerWindow::AskAboutRecovery(const Recovery& recovery) {
    // written holds seconds since the epoch, shown in the user's locale in short form.
    const QString when =
        QLocale().toString(QDateTime::fromSecsSinceEpoch(recovery.written), QLocale::ShortFormat);
    const QString question =
        tr("This quiz has edits that were never saved: the maker ended without saving them on "
           "%1. Recover them, or discard them?")
            .arg(when);
    const QStringList answers = {tr("Recover the edits"), tr("Discard them"),
                                 tr("Show what differs")};
    const int choice = Ask(question, answers);
    if (choice != 2) {
        return choice;
    }
    QStringList lines;
    if (!recovery.changed.empty()) {
        lines << tr("Question(s) %1 differ from the quiz as saved.", nullptr,
                    Count(recovery.changed))
                     .arg(Numbers(recovery.changed));
    }
    if (!recovery.added.empty()) {
        lines << tr("Question(s) %1 are new.", nullptr, Count(recovery.added))
                     .arg(Numbers(recovery.added));
    }
    if (recovery.removed > 0) {
        lines << tr("%n question(s) of the quiz as saved were deleted.", nullptr, recovery.removed);
    }
    lines << MergeNotes(recovery.merged);
    // When nothing listed differs, the lines name what else can differ.
    if (lines.isEmpty()) {
        lines << tr("The order of the questions, or the quiz's own pictures and sounds, differ.");
    }
    return Ask(lines.join(u'\n') + u'\n' + tr("Recover the edits, or discard them?"),
               {answers[0], answers[1]});
}

}  // namespace verakel
