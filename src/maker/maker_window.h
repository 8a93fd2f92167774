#pragma once

#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QUndoStack>
#include <functional>
#include <memory>
#include <optional>
#include <set>

#include "cue_player.h"
#include "disk_watch.h"
#include "form1.h"
#include "grid_probes.h"
#include "import_review.h"
#include "maker_access.h"
#include "picture_gif.h"
#include "question_model.h"
#include "question_table.h"
#include "quiz_check.h"
#include "quiz_document.h"
#include "quiz_mends.h"
#include "quiz_preview.h"
#include "quiz_recovery.h"
#include "recent_quizzes.h"
#include "recovery_writer.h"
#include "start_page.h"

namespace verakel {

// Where the maker finds what it needs beside it.
struct MakerPaths {
    std::string templateFolder;  // the quiz a new one starts from
    std::string game;            // the game's program, to play a quiz
};

// The quiz maker's window: the questions as a grid, the selected question
// in the game's own window as a pupil will see it, and the checker's
// findings with their mends.
class MakerWindow : public QMainWindow {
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

    QuestionModel* Model() const { return model_.get(); }
    QuestionTable* Table() const { return table_; }
    QUndoStack& Undo() { return undo_; }
    QuizDocument* Document() const { return document_.get(); }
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
    void BuildActions();
    void BuildQuizMenu();
    void BuildEditMenu();
    void BuildPictureMenu();
    void BuildViewMenu();
    // A command: its menu, its name (for tests), its words with a mnemonic,
    // its shortcut, what it does (guarded), whether it needs an open quiz,
    // and a freedesktop theme icon where one fits.
    QAction* AddCommand(QMenu* menu, const char* name, const QString& text, const QKeySequence& key,
                        std::function<void()> slot, bool needsQuiz = true,
                        const char* icon = nullptr);
    void AddUndoStep(QMenu* edit, bool undo);
    void DeleteQuestions();
    void MoveQuestion(int by);  // the current question, one row up (-1) or down (1)
    void PasteQuestions();
    QWidget* BuildSidePanel(QWidget* parent);
    // The window's size and panes as the user left them, per user.
    void RestoreLayout();
    void SaveLayout() const;
    // The start page, while no quiz is open.
    void ShowStart();
    // Closes the quiz (saved or discarded already) for the start page.
    void CloseQuiz();
    // A finding's mend on a state of the quiz; and the finding marked mended.
    MendResult MendOn(std::size_t finding, const QuizState& state);
    void MarkMended(std::size_t finding);
    void PlayCue(const std::string& name, const std::string& bytes);
    // The question's photo beside the quiz as its GIF (mends).
    PhotoGif PhotoOf(int question) const;
    void Adopt(std::unique_ptr<QuizDocument> document);
    // Offers back the unsaved edits a crash left for the quiz just opened.
    void OfferRecovery();
    int AskAboutRecovery(const Recovery& recovery);
    // Keeps the unsaved edits aside, with the text being typed, on the
    // recovery writer's thread; wait: until they are on disk.
    void KeepAside(bool wait);
    void RecoveryWritten(const std::optional<QString>& failure);
    void DiscardRecovery();
    // What a merge kept of either side, in words; and lines to show in a
    // box, the many counted.
    static QStringList MergeNotes(const ReloadResult& merged);
    static QString FewLines(const QStringList& lines);
    void ShowPreview();
    // Watches the quiz on disk for changes by other programs.
    void WatchDisk();
    // Has the checker look at the quiz again once edits pause; FreshReport
    // does it at once when it is due.
    void Recheck();
    // The same after the file on disk changed (opened, saved, taken in).
    void RecheckFile();
    void FreshReport();
    void ShowReport();
    bool AskToSave();
    // Whether a picture chosen goes in: one that cannot be read is refused,
    // one cut short or tiny asked about.
    bool AcceptPicture(const GifResult& gif, const QString& file);
    void Say(const QString& message);
    void SayFailure(const QString& message);
    // A question in a box; the answer Enter gives is the first, or safe.
    int Ask(const QString& question, const QStringList& answers, int safe = 0);
    // What to do about a quiz changed on disk, asked when a save finds it.
    bool DecideAboutDiskChanges(const QString& why);
    bool ChooseCopyFolder();
    void Play();
    void ChoosePicture();
    void ImportFile();
    void ImportGiven(const QString& source);
    // The questions an import review took, into the open quiz, in place of
    // its questions, or into a new quiz (in newFolder when none is open).
    bool TakeImported(const QString& source, std::vector<MakerQuestion> taken,
                      ImportReview::Destination where, QString newFolder);
    void ExportFile();
    std::vector<int> SelectedRows() const;
    void UpdateTitle();
    void UpdateRoom();
    // A slot that never lets a failure leave the event loop: any error is
    // said in a box, naming the file where it has one, and the maker goes
    // on. The open cell editor is committed first.
    template <typename Slot>
    auto Guarded(Slot slot) {
        return [this, slot]() {
            try {
                table_->CommitEdit();
                slot();
            } catch (...) {
                ReportFailure(std::current_exception());
            }
        };
    }
    void ReportFailure(std::exception_ptr failure);

    MakerPaths paths_;
    QUndoStack undo_;
    std::unique_ptr<QuizDocument> document_;
    std::unique_ptr<QuestionModel> model_;
    QuizReport report_;
    bool reportStale_ = false;
    QTimer recheck_;                // a pause after an edit, then the checker looks again
    QTimer autosave_;               // a moment after an edit, the unsaved edits are kept aside
    bool recoveryFailed_ = false;   // said once
    bool recoveryOnOffer_ = false;  // a crash's edits wait for the teacher's word
    bool ending_ = false;
    GridChecker gridChecker_;
    // The findings of the file's own form, as opened or last saved; nothing
    // until the checker looks at it.
    std::optional<std::vector<QuizFinding>> fileForm_;
    std::set<int> mended_;             // findings of report_ mended since it was made
    QStackedWidget* pages_ = nullptr;  // the start page, or the quiz
    StartPage* start_ = nullptr;
    QWidget* side_ = nullptr;  // the preview and the findings, which can be hidden
    QPushButton* mendAll_ = nullptr;
    QuestionTable* table_ = nullptr;
    DiskWatch* diskWatch_ = nullptr;
    Form1* game_ = nullptr;  // the preview's picture of the game
    std::unique_ptr<QuizPreview> preview_;
    QLabel* readOnly_ = nullptr;
    QListWidget* findings_ = nullptr;
    NewsLine* news_ = nullptr;  // new findings, told as they come
    std::unique_ptr<RecentQuizzes> recent_;
    // The most findings a message lists.
    static constexpr int kMostListed = 8;
    // How long typing pauses before the findings follow it.
    static constexpr int kRecheckPauseMs = 400;
    // How soon after an edit it is kept aside against a crash.
    static constexpr int kAutosaveMs = 2000;
    std::vector<QAction*> quizActions_;  // those that need an open quiz
    // A chosen cue plays through the game's own cue player, from a folder
    // of its own.
    std::unique_ptr<QTemporaryDir> cueFolder_;
    std::unique_ptr<CuePlayer> cues_;
    // Last, so that it finishes writing before the window is taken apart.
    std::unique_ptr<RecoveryWriter> recoveryWriter_;
};

}  // namespace verakel
