#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QImage>
#include <QSet>
#include <QUndoStack>
#include <vector>

#include "quiz_check.h"
#include "quiz_document.h"
#include "row_findings.h"
#include "thumbnails.h"

namespace verakel {

// The questions of an open quiz as a grid, one row a question. Every
// change goes through the undo stack as a whole new state of the quiz, so
// that undo and redo restore it exactly.
class QuestionModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    enum Column { Number, Picture, Question, ChoiceA, ChoiceB, ChoiceC, ChoiceD, Answer, Findings };
    static constexpr int kColumns = Findings + 1;
    // The right answer's place (0 to 3, or -1) in the Answer column.
    static constexpr int kRightRole = Qt::UserRole;

    QuestionModel(QuizDocument& document, QUndoStack& undo, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    // The quiz as it would be with that value in that cell (an edit, or
    // the text being typed), not yet a step of its own.
    QuizState StateWith(const QModelIndex& index, const QVariant& value) const;

    // Makes a change undoable: the quiz's state after it, and its name.
    void Change(QuizState state, const QString& what);
    // Puts a state in place (for the undo stack).
    void Apply(const QuizState& state);

    // Whether the quiz holds as many questions as a quiz can (500): no row
    // operation then adds one.
    bool Full() const;

    // Row operations, each one undoable step.
    void Insert(int row);  // a new empty question before row
    void Remove(const std::vector<int>& rows);
    void Duplicate(int row);
    void Move(int row, int to);
    void SetPicture(int row, PictureSource picture);
    // Picks a row's right answer: choice 0 to 3.
    void PickAnswer(int row, int choice);
    // Empties a cell: a text, or the picture.
    void Clear(const QModelIndex& cell);
    // Rows as tab-separated text (question, choices, answer), as a
    // spreadsheet copies them; and such text pasted in before row, as many
    // rows as the quiz has room for, each answer read by the one rule of
    // answers (one it cannot read is kept, with no choice right). Returns
    // how many came in, and in leftOut how many had no room.
    QString Copy(const std::vector<int>& rows) const;
    int Paste(int row, const QString& text, int* leftOut = nullptr);
    // Questions put in before row (or in place of all, replacing) as one
    // step named what, as many as the quiz has room for. Returns how many
    // came in, and in leftOut how many had no room.
    int Add(int row, std::vector<MakerQuestion> questions, const QString& what,
            int* leftOut = nullptr, bool replacing = false);

    // The findings of one question, worst first.
    const std::vector<QuizFinding>& FindingsOf(int row) const;

  private:
    const MakerQuestion& At(int row) const;
    static QString PictureWords(const MakerQuestion& question, int row);

    QuizDocument& document_;
    QUndoStack& undo_;
    RowFindings rowFindings_;
    mutable std::vector<std::vector<QuizFinding>> findings_;
    mutable std::vector<bool> findingsKnown_;
    mutable Thumbnails thumbnails_;
};

}  // namespace verakel
