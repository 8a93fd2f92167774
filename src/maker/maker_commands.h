#pragma once

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <functional>
#include <memory>
#include <vector>

#include "findings_panel.h"
#include "maker_context.h"
#include "quiz_files.h"
#include "quiz_pictures.h"
#include "quiz_transfers.h"
#include "recent_quizzes.h"

namespace verakel {

// What the maker's commands act on: its other parts, and what only the
// window does.
struct CommandTargets {
    QuizFiles& files;
    QuizTransfers& transfers;
    FindingsPanel& findings;
    QuizPictures& pictures;
    QWidget& sidePanel;               // the preview and the findings, which can be hidden
    std::function<void()> closeQuiz;  // closes the quiz (saved or discarded already)
    std::function<int()> currentRow;  // the current question's row, or -1
    std::function<void(int)> selectRow;
};

// The part of the maker that offers its commands: the menus and the
// toolbar, each command guarded and named for tests (its objectName), with
// access keys, shortcuts and freedesktop icons; and what the Edit and
// Pictures menus do to the grid.
class MakerCommands {
    Q_DECLARE_TR_FUNCTIONS(verakel::MakerWindow)

  public:
    MakerCommands(QMainWindow& window, MakerContext& context, QUndoStack& undo,
                  CommandTargets targets);

    // Those that need an open quiz are on only while one is.
    void EnableQuizCommands(bool open);
    RecentQuizzes& Recent() { return *recent_; }

  private:
    // A command: its menu, its name (for tests), its words with a mnemonic,
    // its shortcut, what it does (guarded), whether it needs an open quiz,
    // and a freedesktop theme icon where one fits.
    QAction* AddCommand(QMenu* menu, const char* name, const QString& text, const QKeySequence& key,
                        std::function<void()> slot, bool needsQuiz = true,
                        const char* icon = nullptr);
    void AddUndoStep(QMenu* edit, bool undo);
    void BuildQuizMenu();
    void BuildEditMenu();
    void BuildPictureMenu();
    void BuildViewMenu();
    void DeleteQuestions();
    void MoveQuestion(int by);  // the current question, one row up (-1) or down (1)
    void PasteQuestions();
    void ChoosePicture();
    std::vector<int> SelectedRows() const;

    QMainWindow& window_;
    MakerContext& context_;
    QUndoStack& undo_;
    CommandTargets targets_;
    std::unique_ptr<RecentQuizzes> recent_;
    std::vector<QAction*> quizActions_;  // those that need an open quiz
};

}  // namespace verakel
