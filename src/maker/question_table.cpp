#include "question_table.h"

#include <QComboBox>

#include "question_model.h"

namespace verakel {

QuestionTable::QuestionTable(QWidget* parent) : QTableView(parent) {
    setItemDelegateForColumn(QuestionModel::Answer, new AnswerDelegate(this));
}

void QuestionTable::CommitEdit() {
    if (state() != QAbstractItemView::EditingState || !model()) {
        return;
    }
    const QModelIndex current = currentIndex();
    for (int column = 0; column < model()->columnCount(); ++column) {
        const QModelIndex cell = current.siblingAtColumn(column);
        if (QWidget* editor = indexWidget(cell)) {
            commitData(editor);
            closeEditor(editor, QAbstractItemDelegate::NoHint);
            return;
        }
    }
}

QWidget* AnswerDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                      const QModelIndex&) const {
    auto* box = new QComboBox(parent);
    box->setAccessibleName(tr("Right answer"));
    return box;
}

void AnswerDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* box = static_cast<QComboBox*>(editor);
    box->clear();
    for (int i = 0; i < 4; ++i) {
        const QString choice =
            index.model()->index(index.row(), QuestionModel::ChoiceA + i).data().toString();
        box->addItem(QStringLiteral("%1: %2").arg(QChar(u'A' + i)).arg(choice));
    }
    box->setCurrentIndex(std::max(0, index.data(QuestionModel::kRightRole).toInt()));
}

void AnswerDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                  const QModelIndex& index) const {
    model->setData(index, static_cast<QComboBox*>(editor)->currentIndex(), Qt::EditRole);
}

}  // namespace verakel
