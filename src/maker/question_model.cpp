/*
 * A table model that shows the quiz document's questions to the grid and makes each edit as an
 * undoable step. Every change copies the document's whole QuizState, alters the copy and pushes
 * the before and after states onto the undo stack. Undo and redo both go through Apply, which sets
 * the document's state and tells the views which rows changed. The checker's findings for each row
 * are worked out only when a view asks for them, and kept until Apply marks that row changed. The
 * number of questions is held to QuestionBank::kCapacity by Insert, Duplicate and Add.
 */
#include "question_model.h"

#include <QApplication>
#include <QPixmap>
#include <QStringList>
#include <QStyle>
#include <algorithm>

#include "answer_rule.h"
#include "game_rules.h"
#include "question_bank.h"
#include "quiz_folder.h"
#include "utf8_text.h"

namespace verakel {

namespace {

// One command on the undo stack: the quiz before and after a change.
class StateChange : public QUndoCommand {
  public:
    // Both whole states are kept, so undo and redo only have to apply one of them.
    // QUndoStack::push calls redo at once, so this is also how each change first takes effect.
    StateChange(QuestionModel& model, QuizState before, QuizState after, const QString& what)
        : QUndoCommand(what), model_(model), before_(std::move(before)), after_(std::move(after)) {}
    void undo() override { model_.Apply(before_); }
    void redo() override { model_.Apply(after_); }

  private:
    QuestionModel& model_;
    QuizState before_;
    QuizState after_;
};

}  // namespace

QuestionModel::QuestionModel(QuizDocument& document, QUndoStack& undo, QObject* parent)
    : QAbstractTableModel(parent), document_(document), undo_(undo) {
    // Thumbnails arrive later than the cells that want them, so the whole picture column is drawn
    // again once they are ready. An empty grid is skipped, because index(-1, Picture) would not be
    // a valid index.
    connect(&thumbnails_, &Thumbnails::Ready, this, [this] {
        if (rowCount() > 0) {
            emit dataChanged(index(0, Picture), index(rowCount() - 1, Picture),
                             {Qt::DecorationRole});
        }
    });
}

// There is no bounds check here: the row must be one of the document's questions.
const MakerQuestion& QuestionModel::At(int row) const {
    return document_.State().questions[static_cast<std::size_t>(row)];
}

int QuestionModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(document_.State().questions.size());
}

int QuestionModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumns;
}

const std::vector<QuizFinding>& QuestionModel::FindingsOf(int row) const {
    const auto index = static_cast<std::size_t>(row);
    // The cache follows the number of questions. On the first call, or after Apply has cleared it
    // because rows were added or removed, every row is marked unknown.
    if (findings_.size() != document_.State().questions.size()) {
        findings_.assign(document_.State().questions.size(), {});
        findingsKnown_.assign(document_.State().questions.size(), false);
    }
    // Each row's findings are worked out once. They are worked out again only after Apply marks
    // that row as changed.
    if (!findingsKnown_[index]) {
        findings_[index] = rowFindings_.Of(At(row));
        findingsKnown_[index] = true;
    }
    return findings_[index];
}

// What a picture cell holds, as the eye sees it in the thumbnail.
QString QuestionModel::PictureWords(const MakerQuestion& question, int row) {
    if (question.picture.Empty()) {
        return tr("No picture");
    }
    // The name follows the question's number, so row 0 is question 1.
    const QString file = Q(QuestionPictureName(static_cast<Int16>(row + 1)));
    return question.picture.kept ? tr("Picture %1, which the game cannot show").arg(file)
                                 : tr("Picture %1").arg(file);
}

QVariant QuestionModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const MakerQuestion& question = At(index.row());
    const int column = index.column();
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        switch (column) {
            case Number:
                return index.row() + 1;
            case Question:
                return Q(question.text);
            case ChoiceA:
            case ChoiceB:
            case ChoiceC:
            case ChoiceD:
                return Q(question.choices[static_cast<std::size_t>(column - ChoiceA)]);
            case Answer: {
                // The editor gets the index of the right choice. The grid shows letters, or, when
                // right is below 0, the answer as written, which names no choice.
                if (role == Qt::EditRole) {
                    return question.right;
                }
                if (question.right < 0) {
                    return tr("none: \"%1\"").arg(Q(question.answer));
                }
                // Every choice equal to the right one counts as right.
                QStringList letters;
                // If choices A and C both match the answer, the cell reads "A, C: " followed by
                // the answer.
                for (int i = 0; i < 4; ++i) {
                    if (IsRightAnswer(question.choices[static_cast<std::size_t>(i)],
                                      question.Answer())) {
                        letters << QString(QChar(u'A' + i));
                    }
                }
                return letters.join(QStringLiteral(", ")) + QStringLiteral(": ") +
                       Q(question.Answer());
            }
            case Findings:
                return {};  // an icon says how bad, its tooltip what
            default:
                return {};
        }
    }
    // A view can read the right choice's index without going through the edit role.
    if (role == kRightRole && column == Answer) {
        return question.right;
    }
    if (column == Findings && (role == Qt::ToolTipRole || role == Qt::AccessibleTextRole)) {
        // There is one tooltip line per finding, such as "Error: …". A question with no findings
        // has no tooltip.
        QStringList lines;
        for (const QuizFinding& finding : FindingsOf(index.row())) {
            lines << QStringLiteral("%1: %2").arg(Q(SeverityWord(finding.severity)),
                                                  Q(finding.message));
        }
        return lines.isEmpty() ? QVariant() : QVariant(lines.join(u'\n'));
    }
    if (column == Findings && role == Qt::DecorationRole) {
        const std::vector<QuizFinding>& found = FindingsOf(index.row());
        if (found.empty()) {
            return {};
        }
        const Severity worst = found.front().severity;  // worst first
        // Errors get the critical icon, faults the warning icon, and anything less the information
        // icon.
        return QApplication::style()->standardIcon(
            worst == Severity::Error   ? QStyle::SP_MessageBoxCritical
            : worst == Severity::Fault ? QStyle::SP_MessageBoxWarning
                                       : QStyle::SP_MessageBoxInformation);
    }
    if (role == Qt::DecorationRole && column == Picture) {
        // While the thumbnail is not ready, the cell has no picture; the Ready connection draws it
        // again later.
        if (const std::optional<QImage> thumbnail = thumbnails_.Of(question.picture)) {
            return QPixmap::fromImage(*thumbnail);
        }
        return {};
    }
    if (role == Qt::AccessibleTextRole && column == Picture) {
        return PictureWords(question, index.row());
    }
    // The other cells are read aloud as they are shown.
    if (role == Qt::AccessibleTextRole) {
        return data(index, Qt::DisplayRole);
    }
    return {};
}

QVariant QuestionModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // For every heading but Findings, the tooltip is the heading itself, taken from the display
    // role.
    if (orientation == Qt::Horizontal && role == Qt::ToolTipRole) {
        // A heading cut short in a narrow column shows whole on hover.
        return section == Findings ? tr("What the checker finds in the question, as you type")
                                   : headerData(section, orientation, Qt::DisplayRole);
    }
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    switch (section) {
        case Number:
            return tr("No.");
        case Picture:
            return tr("Picture");
        case Question:
            return tr("Question");
        case ChoiceA:
            return tr("Choice A");
        case ChoiceB:
            return tr("Choice B");
        case ChoiceC:
            return tr("Choice C");
        case ChoiceD:
            return tr("Choice D");
        case Answer:
            return tr("Right answer");
        case Findings:
            return tr("Check");
        default:
            return {};
    }
}

Qt::ItemFlags QuestionModel::flags(const QModelIndex& index) const {
    // Every cell takes drops. Only the columns from Question to Answer can be typed into; pictures
    // change through SetPicture.
    Qt::ItemFlags flags = QAbstractTableModel::flags(index) | Qt::ItemIsDropEnabled;
    if (index.column() >= Question && index.column() <= Answer) {
        flags |= Qt::ItemIsEditable;
    }
    return flags;
}

QuizState QuestionModel::StateWith(const QModelIndex& index, const QVariant& value) const {
    // The edit is tried on a copy. An invalid index, or a row past the end, gives the state
    // unchanged, which setData then treats as no edit.
    QuizState state = document_.State();
    if (!index.isValid() || static_cast<std::size_t>(index.row()) >= state.questions.size()) {
        return state;
    }
    MakerQuestion& question = state.questions[static_cast<std::size_t>(index.row())];
    const int column = index.column();
    if (column == Question) {
        question.text = Utf8(value.toString());
    } else if (column >= ChoiceA && column <= ChoiceD) {
        question.choices[static_cast<std::size_t>(column - ChoiceA)] = Utf8(value.toString());
    } else if (column == Answer && value.toInt() >= 0 && value.toInt() <= 3) {
        question.right = value.toInt();
        question.answer.clear();
    }
    return state;
}

bool QuestionModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole) {
        return false;
    }
    QuizState state = StateWith(index, value);
    // An edit that changes nothing returns false, so it adds no empty step to the undo stack.
    if (state == document_.State()) {
        return false;
    }
    Change(std::move(state), tr("edit question %1").arg(index.row() + 1));
    return true;
}

void QuestionModel::Change(QuizState state, const QString& what) {
    // The before state is the document as it is now, so steps stack in order.
    undo_.push(new StateChange(*this, document_.State(), std::move(state), what));
}

void QuestionModel::Apply(const QuizState& state) {
    // Adding or removing rows resets the whole model. The reset must begin before SetState, so
    // views stop reading rows that are about to go.
    const bool sameRows = state.questions.size() == document_.State().questions.size();
    if (!sameRows) {
        beginResetModel();
    }
    // Only the rows that changed are measured and drawn again.
    std::vector<int> changed;
    // Changed rows are gathered before SetState, while the old questions can still be compared.
    for (std::size_t i = 0; sameRows && i < state.questions.size(); ++i) {
        if (!(state.questions[i] == document_.State().questions[i])) {
            changed.push_back(static_cast<int>(i));
        }
    }
    document_.SetState(state);
    if (!sameRows) {
        // Clearing the cache makes FindingsOf rebuild it at the new size.
        findings_.clear();
        endResetModel();
        return;
    }
    for (const int row : changed) {
        // The cache may not have been filled yet, so only rows it holds are marked unknown.
        if (static_cast<std::size_t>(row) < findingsKnown_.size()) {
            findingsKnown_[static_cast<std::size_t>(row)] = false;
        }
        emit dataChanged(index(row, 0), index(row, kColumns - 1));
    }
}

bool QuestionModel::Full() const {
    return rowCount() >= QuestionBank::kCapacity;
}

void QuestionModel::Insert(int row) {
    if (Full()) {
        return;
    }
    QuizState state = document_.State();
    // The place is held within the quiz: in a 10-question quiz, row 99 adds at the end (10), and
    // -3 adds at the start.
    row = std::clamp(row, 0, static_cast<int>(state.questions.size()));
    state.questions.insert(state.questions.begin() + row, MakerQuestion{});
    Change(std::move(state), tr("add a question"));
}

void QuestionModel::Remove(const std::vector<int>& rows) {
    QuizState state = document_.State();
    std::vector<int> sorted = rows;
    // Rows are erased from last to first, so each erase leaves the places still to be erased where
    // they were: for {1, 3}, row 3 goes first, then row 1. Rows out of range are skipped.
    std::sort(sorted.rbegin(), sorted.rend());
    for (const int row : sorted) {
        if (row >= 0 && row < static_cast<int>(state.questions.size())) {
            state.questions.erase(state.questions.begin() + row);
        }
    }
    Change(std::move(state), rows.size() == 1 ? tr("delete a question") : tr("delete questions"));
}

void QuestionModel::Duplicate(int row) {
    QuizState state = document_.State();
    if (Full() || row < 0 || row >= static_cast<int>(state.questions.size())) {
        return;
    }
    MakerQuestion copy = state.questions[static_cast<std::size_t>(row)];
    // The copy gets a new id, so it counts as a question of its own. It goes right after the
    // original.
    copy.id = NewQuestionId();
    state.questions.insert(state.questions.begin() + row + 1, std::move(copy));
    Change(std::move(state), tr("duplicate a question"));
}

void QuestionModel::Move(int row, int to) {
    QuizState state = document_.State();
    const int count = static_cast<int>(state.questions.size());
    if (row < 0 || row >= count || to < 0 || to >= count || row == to) {
        return;
    }
    // Its picture goes with it: the picture belongs to the question.
    MakerQuestion moved = state.questions[static_cast<std::size_t>(row)];
    // The question is put back into the list with it taken out. In [a,b,c,d,e], moving row 1 to 3
    // gives [a,c,d,e] and then [a,c,d,b,e], so b ends at index 3.
    state.questions.erase(state.questions.begin() + row);
    state.questions.insert(state.questions.begin() + to, std::move(moved));
    Change(std::move(state), tr("move a question"));
}

void QuestionModel::PickAnswer(int row, int choice) {
    // Going through setData means a choice outside 0 to 3 is no edit, and a real pick is one undo
    // step.
    setData(index(row, Answer), choice, Qt::EditRole);
}

void QuestionModel::Clear(const QModelIndex& cell) {
    // A picture cell is cleared with an empty PictureSource, and a text cell with an empty string.
    // The Answer and Number cells are left as they are.
    if (cell.column() == Picture) {
        SetPicture(cell.row(), {});
    } else if (cell.column() >= Question && cell.column() <= ChoiceD) {
        setData(cell, QString(), Qt::EditRole);
    }
}

void QuestionModel::SetPicture(int row, PictureSource picture) {
    QuizState state = document_.State();
    if (row < 0 || row >= static_cast<int>(state.questions.size())) {
        return;
    }
    state.questions[static_cast<std::size_t>(row)].picture = std::move(picture);
    Change(std::move(state), tr("change a picture"));
}

// Each question becomes one line of six tab-separated cells: the text, the four choices and the
// answer. Tabs and line breaks inside a cell become spaces, so Paste can read the line back. The
// text ends with a line break.
QString QuestionModel::Copy(const std::vector<int>& rows) const {
    QStringList lines;
    for (const int row : rows) {
        const MakerQuestion& question = At(row);
        QStringList cells{Q(question.text)};
        for (const std::string& choice : question.choices) {
            cells << Q(choice);
        }
        cells << Q(question.Answer());
        for (QString& cell : cells) {
            cell.replace(u'\t', u' ').replace(u'\n', u' ').replace(u'\r', u' ');
        }
        lines << cells.join(u'\t');
    }
    return lines.join(u'\n') + u'\n';
}

int QuestionModel::Paste(int row, const QString& text, int* leftOut) {
    std::vector<MakerQuestion> pasted;
    // Empty lines are skipped. A "\r" left at the end of a Windows line is taken off by trimmed().
    for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts)) {
        QStringList cells = line.split(u'\t');
        for (QString& cell : cells) {
            cell = cell.trimmed();
        }
        // A line needs the text and four choices. A line with fewer cells, or with every cell
        // blank, is left out.
        if (cells.size() < 5 || cells.join(QString()).isEmpty()) {
            continue;
        }
        MakerQuestion question;
        question.text = Utf8(cells[0]);
        for (int i = 0; i < 4; ++i) {
            question.choices[static_cast<std::size_t>(i)] = Utf8(cells[i + 1]);
        }
        // The answer by the one rule of answers; one that names no choice
        // is kept as written, with no choice right, until the teacher picks
        // one: never a guess.
        const QString answer = cells.size() > 5 ? cells[5] : QString();
        const AnswerReading reading =
            ReadAnswer(Utf8(answer), {question.choices.begin(), question.choices.end()});
        question.right = reading.how == AnswerReading::How::None ? -1 : reading.choice;
        if (question.right < 0) {
            question.answer = Utf8(answer);
        }
        pasted.push_back(std::move(question));
    }
    // leftOut receives the number of questions that did not fit in the quiz.
    return Add(row, std::move(pasted), tr("paste questions"), leftOut);
}

int QuestionModel::Add(int row, std::vector<MakerQuestion> questions, const QString& what,
                       int* leftOut, bool replacing) {
    // When replacing, the old questions are cleared first, so the room is counted from an empty
    // quiz.
    QuizState state = document_.State();
    if (replacing) {
        state.questions.clear();
    }
    row = std::clamp(row, 0, static_cast<int>(state.questions.size()));
    // The room is the capacity less the questions already there. With 3 places left and 5
    // questions, the first 3 go in and leftOut is 2.
    const auto room = static_cast<std::size_t>(
        std::max(0, QuestionBank::kCapacity - static_cast<int>(state.questions.size())));
    if (leftOut != nullptr) {
        *leftOut = static_cast<int>(questions.size() - std::min(questions.size(), room));
    }
    questions.resize(std::min(questions.size(), room));
    // When nothing fits, or nothing came, no step is pushed and 0 is returned.
    if (questions.empty()) {
        return 0;
    }
    const auto count = static_cast<int>(questions.size());
    // The questions go in together at one place, as one undo step named by what. The count
    // returned is how many went in.
    state.questions.insert(state.questions.begin() + row,
                           std::make_move_iterator(questions.begin()),
                           std::make_move_iterator(questions.end()));
    Change(std::move(state), what);
    return count;
}

}  // namespace verakel
