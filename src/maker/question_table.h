#pragma once

#include <QStyledItemDelegate>
#include <QTableView>
#include <optional>
#include <utility>

namespace verakel {

// The grid of questions, as a keyboard user needs it: the current cell
// shows, Tab leaves the grid, Delete clears a cell, and in the right
// answer's column one key (1 to 4, A to D) picks the answer. Its columns
// share the width it has, so that none lies beyond its edge; a text cut
// off shows whole in a tooltip. Whatever reads the quiz (save, play, a new
// row, a mend ...) first calls CommitEdit, so that it sees what the teacher
// is still typing or picking in a cell.
class QuestionTable : public QTableView {
    Q_OBJECT

  public:
    explicit QuestionTable(QWidget* parent = nullptr);
    using QTableView::edit;

    // Puts an open cell editor's text or choice into the quiz and closes it.
    void CommitEdit();
    // Whether a cell's editor is open.
    bool Editing() const { return state() == QAbstractItemView::EditingState; }
    // The cell whose text is being typed, and the text so far, while an
    // editor of text is open.
    std::optional<std::pair<QModelIndex, QString>> Typing() const;
    // Shares the width among the columns (again after a new model).
    void ShareWidth();

  signals:
    // A key picked the right answer of a row: choice 0 to 3.
    void PickAnswer(int row, int choice);
    // Delete on a cell that is not being edited.
    void ClearCell(const QModelIndex& cell);
    // The text of an open editor changed as the teacher typed.
    void Typed();

  protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    // The cell whose editor is open, if any.
    QModelIndex EditedCell() const;
};

// The texts of the grid: a text cut off at its cell's edge shows whole in
// a tooltip.
class CellDelegate : public QStyledItemDelegate {
    Q_OBJECT

  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;
    // An editor named after its column, as a screen reader reads it.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
};

// The right answer as one of the four choices, picked from a list.
class AnswerDelegate : public CellDelegate {
    Q_OBJECT

  public:
    using CellDelegate::CellDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
};

}  // namespace verakel
