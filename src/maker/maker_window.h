#pragma once

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QStackedWidget>
#include <QUndoStack>
#include <functional>
#include <memory>

#include "disk_watch.h"
#include "findings_panel.h"
#include "form1.h"
#include "import_review.h"
#include "maker_commands.h"
#include "maker_context.h"
#include "question_model.h"
#include "question_table.h"
#include "quiz_check.h"
#include "quiz_document.h"
#include "quiz_files.h"
#include "quiz_pictures.h"
#include "quiz_preview.h"
#include "quiz_transfers.h"
#include "recovery_keeper.h"
#include "start_page.h"

namespace verakel {

// Where the maker finds what it needs beside it.
struct MakerPaths {
    std::string templateFolder;  // the quiz a new one starts from
    std::string game;            // the game's program, to play a quiz
};

// The quiz maker's window: the questions as a grid, the selected question
// in the game's own window as a pupil will see it, and the checker's
// findings with their mends. It composes its parts (the quiz on disk, the
// edits kept aside, the findings, pictures and sounds, the ways to other
// programs, the commands), each owning its state, and is their context.
class MakerWindow : public QMainWindow, private MakerContext {
    Q_OBJECT

  public:
    explicit MakerWindow(MakerPaths paths, QWidget* parent = nullptr);
    ~MakerWindow() override;

    // Opens a quiz folder (or its data.txt); false, after saying why, when
    // it cannot.
    bool OpenQuiz(const QString& folder);
    // Makes a new quiz from the template in folder and opens it.
    bool NewQuiz(const QString& folder);
    // Reads a quiz of another format or a written test, shows what it
    // found, and puts the questions the teacher takes at the end of the
    // open quiz as one step, or into a new quiz at newFolder when none is
    // open. False when nothing came in.
    bool Import(const QString& source, const QString& newFolder = {});
    // A spreadsheet, Moodle, GIFT or Aiken file or a written test, which
    // is imported rather than opened.
    static bool Importable(const QString& path);
    // Imports such a file (the teacher names the new quiz's folder when
    // none is open); opens any other as a quiz.
    void OpenOrImport(const QString& path);
    // Saves; false, after saying why, when it could not. A quiz changed on
    // disk meanwhile is not overwritten: the teacher chooses to take the
    // changes in, to save a copy elsewhere, or to leave it.
    bool Save();
    // Saves the quiz into another folder, or a quiz file, and goes on
    // there.
    bool SaveCopy(const QString& folder);
    // Saves the quiz as it stands as a quiz file for pupils, once the
    // checker has looked at it: errors stop it, faults ask whether to go
    // on. Without a file, asks for one when the checks pass.
    bool ShareWithPupils(const QString& file = {});
    // Takes in what another program changed on disk, the teacher's edits on
    // top: one step that can be undone.
    bool TakeInDiskChanges();
    // Keeps the unsaved edits aside against a crash now (quiz_recovery.h);
    // the maker does so by itself a moment after each edit.
    void WriteRecoveryNow();
    // Told to end (a logout, SIGTERM): the unsaved edits kept aside, and the
    // window closes without asking.
    void EndNow();

    QuestionModel* Model() const override { return model_.get(); }
    QuestionTable* Table() const override { return table_; }
    QUndoStack& Undo() override { return undo_; }
    QuizDocument* Document() const override { return document_.get(); }
    Form1& Preview() const { return *game_; }
    DiskWatch& DiskChanges() const { return *diskWatch_; }
    // The findings of the quiz as the grid holds it.
    const QuizReport& Report();
    // Mends the finding at this place of Report(), when its mend is
    // certain; false when it has none.
    bool Mend(std::size_t finding);
    // Mends every finding whose mend is certain, as one step; says what
    // changed. False when there was nothing to mend.
    bool MendAll();
    // Makes the picture file the selected question's picture.
    bool SetPictureFromFile(int row, const QString& file);
    // Replaces a fixed picture (beg.gif, not.gif, end.gif) or a cue.
    bool ReplaceFixedFile(const std::string& name, const QString& file);
    int CurrentRow() const;
    void SelectRow(int row);
    // The command of that name (its objectName), as the menus offer it.
    QAction* Command(const QString& name) const;

    // Messages go to a box, or, when set, to this instead (tests).
    std::function<void(const QString&)> tell;
    // Questions go to a box, or, when set, to this instead (tests): the
    // question and its answers; returns the place of the answer chosen, or
    // -1 for none.
    std::function<int(const QString&, const QStringList&)> ask;
    // Decides on an import's review instead of the teacher (tests); true
    // takes the ticked questions.
    std::function<bool(ImportReview&)> reviewImport;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    // The context of the parts.
    QWidget* Window() override { return this; }
    void Say(const QString& message) override;
    void SayFailure(const QString& message) override;
    int Ask(const QString& question, const QStringList& answers, int safe = 0) override;
    void Status(const QString& message) override;
    bool Ending() const override { return ending_; }
    void Guard(const std::function<void()>& command) override;
    void Adopt(std::unique_ptr<QuizDocument> document) override;
    void WatchDisk() override;
    void QuizOnDiskChanged() override;
    void KeepAside(bool wait) override;
    void DiscardKeptEdits() override;

    QWidget* BuildSidePanel(QWidget* parent);
    void BuildStartPage();
    // The window's size and panes as the user left them, per user.
    void RestoreLayout();
    void SaveLayout() const;
    // The start page, while no quiz is open.
    void ShowStart();
    // Closes the quiz (saved or discarded already) for the start page.
    void CloseQuiz();
    void ShowPreview();
    void UpdateTitle();
    void UpdateRoom();

    MakerPaths paths_;
    QUndoStack undo_;
    std::unique_ptr<QuizDocument> document_;
    std::unique_ptr<QuestionModel> model_;
    bool ending_ = false;
    QStackedWidget* pages_ = nullptr;  // the start page, or the quiz
    StartPage* start_ = nullptr;
    QWidget* side_ = nullptr;  // the preview and the findings, which can be hidden
    QuestionTable* table_ = nullptr;
    DiskWatch* diskWatch_ = nullptr;
    Form1* game_ = nullptr;  // the preview's picture of the game
    std::unique_ptr<QuizPreview> preview_;
    QLabel* readOnly_ = nullptr;
    FindingsPanel* findings_ = nullptr;
    QuizFiles files_;
    QuizPictures pictures_;
    QuizTransfers transfers_;
    std::unique_ptr<MakerCommands> commands_;
    // Last, so that it finishes writing before the window is taken apart.
    RecoveryKeeper recovery_;
};

}  // namespace verakel
