#pragma once

#include <QStyledItemDelegate>
#include <QTableView>

namespace verakel {

// The grid of questions. Whatever reads the quiz (save, play, a new row,
// a mend ...) first calls CommitEdit, so that it sees what the teacher is
// still typing or picking in a cell.
class QuestionTable : public QTableView {
    Q_OBJECT

  public:
    explicit QuestionTable(QWidget* parent = nullptr);

    // Puts an open cell editor's text or choice into the quiz and closes it.
    void CommitEdit();
};

// The right answer as one of the four choices, picked from a list.
class AnswerDelegate : public QStyledItemDelegate {
    Q_OBJECT

  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex&) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
};

}  // namespace verakel
