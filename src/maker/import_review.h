#pragma once

#include <QDialog>
#include <QStringList>
#include <string>
#include <utility>
#include <vector>

#include "quiz_state.h"

class QButtonGroup;
class QComboBox;
class QTreeWidget;

namespace verakel {

// What a written test says of itself, for its review: how its right
// answers were read as marked (the name --marked-by takes; empty when two
// ways tie), every way it has with the questions each marks, and each
// question's number as the document writes it.
struct ImportFindings {
    std::string markWay;
    std::vector<std::pair<std::string, int>> markWays;
    std::vector<std::string> numbers;
    bool quizOpen = false;  // a quiz is open, which they may join or replace
};

// What an import found, shown before anything joins the quiz: each
// question by its number in the document, with its choices, the right one
// marked, and its picture, each ticked; how the right answers were read,
// which the teacher may change (the file is then read again); what was
// left out and every line not read, with why. The teacher takes all, or
// the ticked ones, into the open quiz, in place of its questions, or into
// a new quiz.
class ImportReview : public QDialog {
    Q_OBJECT

  public:
    enum class Destination { Add, Replace, NewQuiz };

    ImportReview(const QString& source, std::vector<MakerQuestion> questions,
                 const QStringList& report, const ImportFindings& findings = {},
                 QWidget* parent = nullptr);

    // Ticks or unticks the question at this place (0-based).
    void Tick(int question, bool ticked);
    // The questions ticked, in their order.
    std::vector<MakerQuestion> Taken() const;
    // The list of questions (tests).
    QTreeWidget* Questions() const { return tree_; }

    // Where the taken questions go.
    Destination Where() const;
    void SetWhere(Destination where);

    // Reads the file again with right answers marked this way (a name
    // --marked-by takes), closing the review.
    void ReadAgainMarkedBy(const std::string& way);
    // The way chosen to read the file again; empty when none was.
    const std::string& ReadAgainWith() const { return readAgainWith_; }
    QComboBox* Ways() const { return ways_; }

  private:
    void AddQuestions(const std::vector<std::string>& numbers);
    void AddWays(const ImportFindings& findings);
    void AddDestinations(bool quizOpen);

    std::vector<MakerQuestion> questions_;
    QTreeWidget* tree_ = nullptr;
    QComboBox* ways_ = nullptr;
    QButtonGroup* destinations_ = nullptr;
    std::string readAgainWith_;
};

}  // namespace verakel
