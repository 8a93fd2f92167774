#pragma once

#include <QCoreApplication>
#include <QTimer>
#include <memory>
#include <optional>

#include "maker_context.h"
#include "quiz_recovery.h"
#include "recovery_writer.h"

namespace verakel {

// The part of the maker that keeps the unsaved edits aside against a
// crash: a moment after each edit or keystroke, on a thread of its own,
// with the text being typed into a cell; offers a crash's edits back when
// a quiz opens, and keeps them untouched until the teacher decides.
class RecoveryKeeper {
    Q_DECLARE_TR_FUNCTIONS(verakel::MakerWindow)

  public:
    explicit RecoveryKeeper(MakerContext& context);
    ~RecoveryKeeper();
    RecoveryKeeper(const RecoveryKeeper&) = delete;
    RecoveryKeeper& operator=(const RecoveryKeeper&) = delete;

    // An edit, or a key typed into a cell: kept aside once they pause.
    void Edited();
    // Keeps the unsaved edits aside now; wait: until they are on disk.
    void KeepAside(bool wait);
    // Offers back the edits a crash left for the quiz just opened.
    void Offer();
    // The teacher discarded the unsaved edits: what was kept aside goes.
    void Discard();

  private:
    int AskAboutRecovery(const Recovery& recovery);
    void Written(const std::optional<QString>& failure);

    MakerContext& context_;
    QTimer pause_;          // a moment after an edit, the unsaved edits are kept aside
    bool failed_ = false;   // said once
    bool onOffer_ = false;  // a crash's edits wait for the teacher's word
    // Last, so that it finishes writing before the keeper goes.
    std::unique_ptr<RecoveryWriter> writer_;
    // How soon after an edit it is kept aside.
    static constexpr int kPauseMs = 2000;
};

}  // namespace verakel
