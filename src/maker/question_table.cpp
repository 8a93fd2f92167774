/*
 * Sets up the grid of questions and its two delegates. The table gives every cell a text delegate
 * and the Answer column a list delegate, turns keys pressed on a cell that is not being edited
 * into PickAnswer and ClearCell signals, and shares the viewport's width among the columns on each
 * resize. The open editor is found by looking for an index widget in the current row; CommitEdit
 * and Typing both rely on this. Each line editor that edit opens is connected to Typed. The
 * delegates show a tooltip only for text that wraps past its cell's height, and name each editor
 * after its column's heading.
 */
#include "question_table.h"

#include <QComboBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTextDocument>
#include <QToolTip>

#include "answer_rule.h"
#include "maker_access.h"
#include "question_model.h"
#include "thumbnails.h"
#include "utf8_text.h"

namespace verakel {

namespace {

// How the width left after the narrow columns is shared, in percent: the
// question a good part, the rest alike among the choices and the answer.
constexpr int kQuestionShare = 28;
// Fixed widths in pixels. The findings column widens past its width to fit its heading where that
// heading is longer.
constexpr int kNumberWidth = 36;
constexpr int kFindingsWidth = 34;
// The least a choice's column and the question's show, in characters.
constexpr int kLeastChoiceCharacters = 9;
constexpr int kLeastQuestionCharacters = 18;

}  // namespace

QuestionTable::QuestionTable(QWidget* parent) : QTableView(parent) {
    // Both delegates have the table as their parent, so they live as long as it does. The column
    // delegate takes precedence over the general one for Answer.
    setItemDelegate(new CellDelegate(this));
    setItemDelegateForColumn(QuestionModel::Answer, new AnswerDelegate(this));
    // Cells, not rows: the current cell is the one that shows.
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    setTabKeyNavigation(false);  // Tab goes on to the findings and Mend
    setWordWrap(true);
    setTextElideMode(Qt::ElideRight);
    // Wide enough, the columns share the width; narrower (half a laptop's
    // screen, a large scale), each keeps its least and the grid scrolls
    // sideways.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalHeader()->hide();
    // Rows are as tall as a thumbnail plus a small margin, so that a picture fits its cell.
    verticalHeader()->setDefaultSectionSize(Thumbnails::kHeight + 4);
    // Fixed, so that widths come only from ShareWidth and not from dragging the header.
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setTextElideMode(Qt::ElideRight);
    horizontalHeader()->setStretchLastSection(false);
}

void QuestionTable::CommitEdit() {
    // When nothing is being edited EditedCell is invalid, no widget is found, and nothing happens.
    // commitData comes first because closeEditor with NoHint does not write the editor's value.
    if (QWidget* editor = indexWidget(EditedCell())) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

QModelIndex QuestionTable::EditedCell() const {
    const QModelIndex current = currentIndex();
    // Editors open as index widgets on the current cell, so only the current row is searched.
    // Editing is part of the loop condition, so outside editing the loop returns an invalid index
    // at once.
    for (int column = 0; Editing() && model() && column < model()->columnCount(); ++column) {
        if (indexWidget(current.siblingAtColumn(column)) != nullptr) {
            return current.siblingAtColumn(column);
        }
    }
    return {};
}

std::optional<std::pair<QModelIndex, QString>> QuestionTable::Typing() const {
    const QModelIndex cell = EditedCell();
    // Any editor that is not a QLineEdit gives nullopt.
    if (const auto* line = qobject_cast<const QLineEdit*>(indexWidget(cell))) {
        return std::pair(cell, line->text());
    }
    return std::nullopt;
}

bool QuestionTable::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    const bool opened = QTableView::edit(index, trigger, event);
    // UniqueConnection adds no second connection when the same editor is opened again, so Typed
    // fires once per edit.
    if (auto* line = qobject_cast<QLineEdit*>(indexWidget(index)); opened && line != nullptr) {
        connect(line, &QLineEdit::textEdited, this, &QuestionTable::Typed, Qt::UniqueConnection);
    }
    return opened;
}

void QuestionTable::keyPressEvent(QKeyEvent* event) {
    const QModelIndex current = currentIndex();
    // This applies only outside editing and with no modifier held, so keys typed into an open
    // editor, and shortcuts, go on to the view.
    if (state() != QAbstractItemView::EditingState && current.isValid() &&
        event->modifiers() == Qt::NoModifier) {
        if (current.column() == QuestionModel::Answer) {
            // A key that AnyAnswerKey does not read falls through. Delete is checked next, and
            // then the base class opens an editor through AnyKeyPressed.
            if (const std::optional<int> choice = AnyAnswerKey(Utf8(event->text()))) {
                emit PickAnswer(current.row(), *choice);
                return;
            }
        }
        // Backspace acts as Delete. Both only emit the signal; whatever is connected does the
        // clearing.
        if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) {
            emit ClearCell(current);
            return;
        }
    }
    QTableView::keyPressEvent(event);
}

void QuestionTable::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    // Called after the base class, so that ShareWidth reads the new viewport width.
    ShareWidth();
}

void QuestionTable::ShareWidth() {
    if (!model()) {
        return;
    }
    // No column narrower than its heading, which is longer in some
    // languages than in others.
    auto heading = [this](int column) {
        return horizontalHeader()->fontMetrics().horizontalAdvance(
                   model()->headerData(column, Qt::Horizontal).toString()) +
               14;
    };
    const int findings = std::max(kFindingsWidth, heading(QuestionModel::Findings));
    const int fixed = kNumberWidth + Thumbnails::kWidth + 8 + findings;
    const int left = std::max(0, viewport()->width() - fixed);
    setColumnWidth(QuestionModel::Number, kNumberWidth);
    setColumnWidth(QuestionModel::Picture, Thumbnails::kWidth + 8);
    setColumnWidth(QuestionModel::Findings, findings);
    // Example: a viewport of 1000 pixels with 150 taken by the fixed columns leaves 850. The
    // question's share is 850*28/100 = 238, and each of the five columns from ChoiceA to Answer
    // gets (850-238)/5 = 122.
    const int question = left * kQuestionShare / 100;
    const int choice = (left - question) / 5;
    const int leastChoice = fontMetrics().averageCharWidth() * kLeastChoiceCharacters;
    // The question column takes what the five columns leave, not its share, so it gets the
    // rounding remainder: 850 - 5*122 = 240. It shrinks first when a choice is held at its least
    // width. Once it falls below its own least, the total passes the viewport and the grid
    // scrolls.
    int rest = left;
    for (int column = QuestionModel::ChoiceA; column <= QuestionModel::Answer; ++column) {
        const int width = std::max({choice, heading(column), leastChoice});
        setColumnWidth(column, width);
        rest -= width;
    }
    const int leastQuestion = fontMetrics().averageCharWidth() * kLeastQuestionCharacters;
    setColumnWidth(QuestionModel::Question,
                   std::max({rest, heading(QuestionModel::Question), leastQuestion}));
}

bool CellDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                             const QStyleOptionViewItem& option, const QModelIndex& index) {
    // A tooltip that the model supplies is left to the base class. Only cells without one get the
    // overflow check.
    if (event->type() == QEvent::ToolTip && !index.data(Qt::ToolTipRole).isValid()) {
        // Only where the text does not fit: as the cell lays it out, wrapped.
        const QString text = index.data(Qt::DisplayRole).toString();
        QTextDocument layout;
        layout.setDefaultFont(option.font);
        layout.setDocumentMargin(0);
        // Kept at 1 or more, since a text width below zero would lay the text out unwrapped on one
        // line.
        layout.setTextWidth(std::max(1, option.rect.width() - 6));
        layout.setPlainText(text);
        if (!text.isEmpty() && layout.size().height() > option.rect.height()) {
            // Escaped so that text holding < or & shows literally and not as rich text.
            QToolTip::showText(event->globalPos(), text.toHtmlEscaped(), view);
        } else {
            QToolTip::hideText();
        }
        // Returns true on both branches, so the base class never adds a tooltip for these cells.
        // hideText removes one left over from a neighbouring cell.
        return true;
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

namespace {

QString ColumnName(const QModelIndex& index) {
    return index.model()->headerData(index.column(), Qt::Horizontal).toString();
}

}  // namespace

QWidget* CellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (editor != nullptr) {
        editor->setAccessibleName(ColumnName(index));
    }
    return editor;
}

QWidget* AnswerDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                      const QModelIndex& index) const {
    auto* box = new AnswerBox(parent);
    box->setAccessibleName(ColumnName(index));
    return box;
}

void AnswerDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* box = static_cast<AnswerBox*>(editor);
    box->clear();
    // Item i is choice i, shown as its letter and text, for example "B: Paris". The box's index is
    // therefore the choice number.
    for (int i = 0; i < 4; ++i) {
        const QString choice =
            index.model()->index(index.row(), QuestionModel::ChoiceA + i).data().toString();
        box->addItem(QStringLiteral("%1: %2").arg(QChar(u'A' + i)).arg(choice));
    }
    // A right answer of -1 (a file answer matching no choice) shows choice A selected. Committing
    // unchanged then makes A right.
    box->setCurrentIndex(std::max(0, index.data(QuestionModel::kRightRole).toInt()));
}

void AnswerDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                  const QModelIndex& index) const {
    // Passes the picked item's index, 0 to 3, as the value for the Answer cell.
    model->setData(index, static_cast<AnswerBox*>(editor)->currentIndex(), Qt::EditRole);
}

}  // namespace verakel
