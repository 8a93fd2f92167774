#pragma once

#include <QLabel>
#include <QListWidget>
#include <QWidget>

namespace verakel {

// What the maker shows while no quiz is open: the ways in. A new quiz, a
// quiz to open, a file of another program to import (its formats named),
// the quizzes opened last with their number of questions, and where new
// quizzes are kept.
class StartPage : public QWidget {
    Q_OBJECT

  public:
    explicit StartPage(QWidget* parent = nullptr);

    // Lists these quizzes, most recent first, each with its questions
    // counted.
    void ShowRecent(const QStringList& folders);
    // The list of recent quizzes (tests).
    QListWidget* Recent() const { return recent_; }

  signals:
    void NewQuiz();
    void OpenQuiz();
    void Import();
    void OpenFolder(const QString& folder);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QListWidget* recent_ = nullptr;
    QLabel* noRecent_ = nullptr;
};

// A quiz folder's number of questions, in words ("20 questions"), or why
// it has none to count.
QString QuestionsIn(const QString& folder);

}  // namespace verakel
