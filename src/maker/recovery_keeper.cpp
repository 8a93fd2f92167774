/*
 * Keeps a quiz's unsaved edits in a recovery file. Each edit restarts a two-second single-shot
 * timer; its timeout snapshots the document and hands the snapshot to a RecoveryWriter, whose
 * reports are queued back to the timer's thread. Offer, called when a quiz opens, asks whether to
 * recover or discard a crash's file. While it asks, onOffer_ keeps snapshots from overwriting that
 * file.
 */
#include "recovery_keeper.h"

#include <QDateTime>
#include <QLocale>
#include <QWidget>

#include "merge_notes.h"
#include "question_model.h"
#include "question_table.h"
#include "quiz_document.h"
#include "translate.h"
#include "utf8_text.h"

namespace verakel {

namespace {

// Question numbers as text for the differences message, joined by ListInWords.
QString Numbers(const std::vector<int>& questions) {
    std::vector<std::string> words;
    for (const int question : questions) {
        words.push_back(std::to_string(question));
    }
    return Q(ListInWords(words));
}

int Count(const std::vector<int>& questions) {
    return static_cast<int>(questions.size());
}

}  // namespace

RecoveryKeeper::RecoveryKeeper(MakerContext& context) : context_(context) {
    pause_.setSingleShot(true);
    pause_.setInterval(kPauseMs);
    QObject::connect(&pause_, &QTimer::timeout, &pause_,
                     [this] { context_.Guard([this] { KeepAside(false); }); });
    // Said on the window's thread: the writer goes first of all the
    // keeper's parts, and what it posted to the timer goes with the timer.
    writer_ = std::make_unique<RecoveryWriter>([this](std::optional<std::string> failure) {
        std::optional<QString> why;
        if (failure) {
            why = Q(*failure);
        }
        // The report is queued to pause_, so Written runs on the thread that owns the timer rather
        // than wherever the writer calls back.
        QMetaObject::invokeMethod(
            &pause_, [this, why] { Written(why); }, Qt::QueuedConnection);
    });
}

RecoveryKeeper::~RecoveryKeeper() = default;

void RecoveryKeeper::Edited() {
    // With no quiz open there is nothing to keep. Restarting the single-shot timer turns a burst
    // of keystrokes into one write, 2000 ms after the last.
    if (context_.Document() != nullptr) {
        pause_.start();
    }
}

void RecoveryKeeper::KeepAside(bool wait) {
    pause_.stop();
    QuizDocument* document = context_.Document();
    if (document == nullptr || onOffer_) {
        return;  // an older recovery file waits for the teacher's word
    }
    QuizState edited = document->State();
    // A cell still being edited holds text the model has not taken yet; the snapshot includes it,
    // so a crash mid-typing loses nothing.
    if (const auto typing = context_.Table()->Typing()) {
        edited = context_.Model()->StateWith(typing->first, typing->second);
    }
    writer_->Write(SnapshotForRecovery(*document, edited));
    if (wait) {
        writer_->Finish();
    }
}

void RecoveryKeeper::Written(const std::optional<QString>& failure) {
    // A success clears failed_, so the next failure is reported again.
    if (!failure) {
        failed_ = false;
        return;
    }
    // Said once; the edits are still here, and a save keeps them.
    if (!failed_ && context_.Document() != nullptr) {
        context_.Status(tr("Your unsaved edits could not be kept aside against a crash: %1")
                            .arg(Q(context_.Document()->AsShown(Utf8(*failure)))));
    }
    failed_ = true;
}

void RecoveryKeeper::Discard() {
    writer_->Finish();
    if (context_.Document() != nullptr) {
        RemoveRecovery(*context_.Document());
    }
}

void RecoveryKeeper::Offer() {
    std::optional<Recovery> recovery = FindRecovery(*context_.Document());
    if (!recovery) {
        return;
    }
    // Until the teacher decides, or if the maker is told to end meanwhile,
    // the file stays as it is.
    onOffer_ = true;
    const int choice = AskAboutRecovery(*recovery);
    onOffer_ = false;
    if (context_.Ending()) {
        return;
    }
    // Answer 0 puts the merged edits into the model as one change and shows the merge notes and
    // the recovery's own notes. It then keeps the result aside and waits for the write. Answer 1
    // removes the recovery file; any other answer leaves it as it is.
    if (choice == 0) {
        context_.Model()->Change(std::move(recovery->merged.merged),
                                 tr("recover the unsaved edits"));
        QStringList notes = MergeNotes::Of(recovery->merged);
        for (const std::string& note : recovery->notes) {
            notes << Q(note);
        }
        if (!notes.isEmpty()) {
            context_.Say(MergeNotes::FewLines(notes));
        }
        KeepAside(true);
    } else if (choice == 1) {
        Discard();
    }
}

int RecoveryKeeper::AskAboutRecovery(const Recovery& recovery) {
    const QString when =
        QLocale().toString(QDateTime::fromSecsSinceEpoch(recovery.written), QLocale::ShortFormat);
    const QString question =
        tr("This quiz has edits that were never saved: the maker ended without saving them on "
           "%1. Recover them, or discard them?")
            .arg(when);
    const QStringList answers = {tr("Recover the edits"), tr("Discard them"),
                                 tr("Show what differs")};
    const int choice = context_.Ask(question, answers);
    // Answers 0 and 1 go straight back. Answer 2 shows the differences, then asks again with only
    // the first two answers.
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
    lines << MergeNotes::Of(recovery.merged);
    // When no count or note applies, a general line keeps the message from being empty.
    if (lines.isEmpty()) {
        lines << tr("The order of the questions, or the quiz's own pictures and sounds, differ.");
    }
    return context_.Ask(lines.join(u'\n') + u'\n' + tr("Recover the edits, or discard them?"),
                        {answers[0], answers[1]});
}

}  // namespace verakel
