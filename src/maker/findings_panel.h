#pragma once

#include <QCoreApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>
#include <set>
#include <vector>

#include "grid_probes.h"
#include "maker_access.h"
#include "maker_context.h"
#include "quiz_check.h"
#include "quiz_mends.h"

namespace verakel {

// The part of the maker that shows the checker's findings beside the grid,
// on the quiz as the grid holds it (once typing pauses, new pictures judged
// off the window's thread) and on its file's own form; tells new findings
// as they come, and mends one, or all that can be, as one step.
class FindingsPanel : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(verakel::MakerWindow)

  public:
    FindingsPanel(MakerContext& context, QWidget* parent);

    // Looks again once edits pause; at once when Report is asked for.
    void Recheck();
    // The same after the file on disk changed (opened, saved, taken in).
    void RecheckFile();
    // The findings of the quiz as the grid holds it.
    const QuizReport& Report();
    // Mends the finding at this place of Report(), when its mend is
    // certain; false when it has none.
    bool Mend(std::size_t finding);
    // Mends every finding whose mend is certain, as one step; says what
    // changed. False when there was nothing to mend.
    bool MendAll();

    // A finding was chosen: its question (a row of the grid) shows.
    std::function<void(int row)> showQuestion;

  private:
    void Fresh();
    void Show();
    // A finding's mend on a state of the quiz; and the finding marked mended.
    MendResult MendOn(std::size_t finding, const QuizState& state);
    void MarkMended(std::size_t finding);
    // The question's photo beside the quiz as its GIF (mends).
    PhotoGif PhotoOf(int question) const;

    MakerContext& context_;
    QuizReport report_;
    bool stale_ = false;
    QTimer recheck_;  // a pause after an edit, then the checker looks again
    GridChecker gridChecker_;
    // The findings of the file's own form, as opened or last saved; nothing
    // until the checker looks at it.
    std::optional<std::vector<QuizFinding>> fileForm_;
    std::set<int> mended_;      // findings of report_ mended since it was made
    NewsLine* news_ = nullptr;  // new findings, told as they come
    QListWidget* list_ = nullptr;
    QPushButton* mend_ = nullptr;
    QPushButton* mendAll_ = nullptr;
    // How long typing pauses before the findings follow it.
    static constexpr int kRecheckPauseMs = 400;
};

}  // namespace verakel
