#pragma once

#include <QDialog>
#include <QStringList>
#include <vector>

#include "quiz_state.h"

class QTreeWidget;

namespace verakel {

// What an import found, shown before anything joins the quiz: each
// question with its choices, the right one marked, and its picture, each
// ticked; and what was left out, with why. The teacher takes all, or the
// ticked ones.
class ImportReview : public QDialog {
    Q_OBJECT

  public:
    ImportReview(const QString& source, std::vector<MakerQuestion> questions,
                 const QStringList& report, QWidget* parent = nullptr);

    // Ticks or unticks the question at this place (0-based).
    void Tick(int question, bool ticked);
    // The questions ticked, in their order.
    std::vector<MakerQuestion> Taken() const;
    // The list of questions (tests).
    QTreeWidget* Questions() const { return tree_; }

  private:
    std::vector<MakerQuestion> questions_;
    QTreeWidget* tree_ = nullptr;
};

}  // namespace verakel
