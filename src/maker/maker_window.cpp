/*
 * Builds the maker's main window and joins its parts: a start page and an editor page in one
 * stack, with the editor holding the disk watcher above a splitter of question table and side
 * panel. Work on files, transfers, findings, pictures and recovery is done by part objects, and
 * most public methods here hand the call to one of them. Every change of the undo stack's index
 * refreshes the title, preview, room, findings and kept edits. A quiz comes into view through
 * Adopt, and CloseQuiz takes it out again. Say, SayFailure and Ask use the tell and ask hooks when
 * they are set, and they are silent once ending_ is set.
 */
#include "maker_window.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>
#include <QThreadPool>

#include "maker_access.h"
#include "maker_support.h"
#include "quiz_error.h"
#include "quiz_file_kind.h"

namespace verakel {

MakerWindow::MakerWindow(MakerPaths paths, QWidget* parent)
    : QMainWindow(parent),
      paths_(std::move(paths)),
      files_(*this, paths_.templateFolder),
      pictures_(*this, paths_.game),
      transfers_(*this, files_, paths_.templateFolder, paths_.game, reviewImport),
      recovery_(*this) {
    setObjectName(QStringLiteral("MakerWindow"));
    setAcceptDrops(true);
    InstallMakerAccessibles();
    setPalette(WithReadableSelection(palette()));
    // BuildStartPage adds the start page first, so it is page 0 and the editor is page 1.
    // ShowStart and Adopt rely on these indexes.
    pages_ = new QStackedWidget(this);
    BuildStartPage();
    auto* editor = new QWidget(pages_);
    pages_->addWidget(editor);
    auto* editorLayout = new QVBoxLayout(editor);
    editorLayout->setContentsMargins(0, 0, 0, 0);
    diskWatch_ = new DiskWatch(editor);
    // The watcher asks this hook what changed on disk. With no quiz open, the answer is an empty
    // list.
    diskWatch_->changed = [this] {
        return document_ ? document_->ChangedOnDisk() : std::vector<std::string>{};
    };
    // Guarded runs the disk watcher's commands with their failures told to the teacher.
    connect(diskWatch_, &DiskWatch::TakeIn, this,
            Guarded(*this, [this] { files_.TakeInDiskChanges(); }));
    connect(diskWatch_, &DiskWatch::SaveCopy, this,
            Guarded(*this, [this] { files_.ChooseCopyFolder(); }));
    editorLayout->addWidget(diskWatch_);
    auto* splitter = new QSplitter(editor);
    splitter->setObjectName(QStringLiteral("Panes"));
    editorLayout->addWidget(splitter, 1);
    table_ = new QuestionTable(splitter);
    table_->setObjectName(QStringLiteral("Questions"));
    table_->setAccessibleName(tr("Questions"));
    // Guard commits the cell being edited, then runs the step, so a failure is reported and does
    // not escape the slot.
    connect(table_, &QuestionTable::PickAnswer, this, [this](int row, int choice) {
        Guard([this, row, choice] { model_->PickAnswer(row, choice); });
    });
    connect(table_, &QuestionTable::ClearCell, this,
            [this](const QModelIndex& cell) { Guard([this, cell] { model_->Clear(cell); }); });
    // Each keystroke in a cell reaches recovery, so text still being typed is kept aside too.
    connect(table_, &QuestionTable::Typed, this, [this] { recovery_.Edited(); });
    side_ = BuildSidePanel(splitter);
    splitter->addWidget(table_);
    splitter->addWidget(side_);
    // The table takes any extra width, the side panel keeps its own, and the table cannot be
    // collapsed.
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);
    splitter->setCollapsible(0, false);
    setCentralWidget(pages_);
    MakerContext& context = *this;
    // The commands are made after BuildSidePanel, because their targets include *findings_ and
    // *side_, which it creates.
    commands_ = std::make_unique<MakerCommands>(
        *this, context, undo_,
        CommandTargets{files_, transfers_, *findings_, pictures_, *side_, [this] { CloseQuiz(); },
                       [this] { return CurrentRow(); }, [this](int row) { SelectRow(row); }});
    // Any undo, redo or new step passes through here, so the title, preview, room, findings and
    // kept edits follow every change.
    connect(&undo_, &QUndoStack::indexChanged, this, [this] {
        UpdateTitle();
        ShowPreview();
        UpdateRoom();
        findings_->Recheck();
        recovery_.Edited();
    });
    // ShowStart reads the recent folders and RestoreLayout reads the side panel command, so both
    // run after commands_ exists.
    UpdateTitle();
    ShowStart();
    RestoreLayout();
}

MakerWindow::~MakerWindow() {
    // The undo stack outlives the quiz it changes: it must not call back.
    disconnect(&undo_, nullptr, this, nullptr);
    // Waits for all work queued on the global thread pool before the window's members go.
    QThreadPool::globalInstance()->waitForDone();
}

void MakerWindow::BuildStartPage() {
    auto* startScroll = new QScrollArea(pages_);  // small screens scroll it
    startScroll->setWidgetResizable(true);
    startScroll->setFrameShape(QFrame::NoFrame);
    startScroll->setFocusPolicy(Qt::NoFocus);  // the page's controls are the stops
    start_ = new StartPage(startScroll);
    startScroll->setWidget(start_);
    pages_->addWidget(startScroll);
    connect(start_, &StartPage::NewQuiz, this,
            Guarded(*this, [this] { Command(QStringLiteral("new"))->trigger(); }));
    connect(start_, &StartPage::OpenQuiz, this,
            Guarded(*this, [this] { Command(QStringLiteral("open"))->trigger(); }));
    connect(start_, &StartPage::Import, this, Guarded(*this, [this] { transfers_.ImportFile(); }));
    connect(start_, &StartPage::OpenFolder, this,
            [this](const QString& folder) { Guard([this, folder] { OpenQuiz(folder); }); });
}

// Starts from 1200 by 680, and a saved geometry, when there is one, replaces that size.
void MakerWindow::RestoreLayout() {
    const QSettings settings;
    resize(1200, 680);
    restoreGeometry(settings.value(QStringLiteral("layout/window")).toByteArray());
    restoreState(settings.value(QStringLiteral("layout/bars")).toByteArray());
    findChild<QSplitter*>(QStringLiteral("Panes"))
        ->restoreState(settings.value(QStringLiteral("layout/panes")).toByteArray());
    Command(QStringLiteral("sidePanel"))
        ->setChecked(settings.value(QStringLiteral("layout/side"), true).toBool());
    // Never larger than the screen it opens on, with room left for the
    // frame and title the desktop adds (a restored geometry has its own).
    if (const QScreen* shown = screen()) {
        const QSize room = shown->availableSize();
        // Without a saved geometry the window fits 95% of the screen's width and 90% of its
        // height. On 1366 by 728, the bound is 1297 by 655, so the window becomes 1200 by 655.
        const QSize framed = settings.contains(QStringLiteral("layout/window"))
                                 ? room
                                 : QSize(room.width() * 19 / 20, room.height() * 9 / 10);
        resize(size().boundedTo(framed));
    }
}

// Writes the same four keys that RestoreLayout reads.
void MakerWindow::SaveLayout() const {
    QSettings settings;
    settings.setValue(QStringLiteral("layout/window"), saveGeometry());
    settings.setValue(QStringLiteral("layout/bars"), saveState());
    settings.setValue(QStringLiteral("layout/panes"),
                      findChild<QSplitter*>(QStringLiteral("Panes"))->saveState());
    settings.setValue(QStringLiteral("layout/side"),
                      Command(QStringLiteral("sidePanel"))->isChecked());
}

QWidget* MakerWindow::BuildSidePanel(QWidget* parent) {
    // In a scroll area, so that on a small screen nothing lies out of reach.
    auto* scroll = new QScrollArea(parent);
    scroll->setObjectName(QStringLiteral("SidePanel"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFocusPolicy(Qt::NoFocus);
    auto* side = new QWidget(scroll);
    auto* layout = new QVBoxLayout(side);
    layout->addWidget(new QLabel(tr("As a pupil sees it:"), side));
    // The game's own window, given an empty folder, is made a child widget by Qt::Widget so it can
    // sit inside the panel.
    game_ = new Form1(QuizFolder(""), {}, side);
    game_->setWindowFlags(Qt::Widget);
    game_->setAccessibleName(tr("Preview of the question in the game's window"));
    game_->setFocusPolicy(Qt::NoFocus);
    // Only the children that exist at this point are made unreachable by focus and mouse.
    for (QWidget* child : game_->findChildren<QWidget*>()) {
        child->setFocusPolicy(Qt::NoFocus);  // a picture of the game, not a game
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    layout->addWidget(game_);
    auto* penalty = new QLabel(side);
    penalty->setObjectName(QStringLiteral("Penalty"));
    penalty->setWordWrap(true);
    layout->addWidget(penalty);
    // The preview draws into the game form and the penalty label made above.
    preview_ = std::make_unique<QuizPreview>(*game_, *penalty);
    readOnly_ = new QLabel(tr("This quiz cannot be saved where it is: its folder, or the folder "
                              "above it, is read-only. It can be looked at and played, and saved "
                              "as a copy elsewhere (Save a copy…)."),
                           side);
    readOnly_->setWordWrap(true);
    // Fixed colours, whatever the palette, keep this warning readable.
    readOnly_->setStyleSheet(QStringLiteral("background: #fff3b0; color: black; padding: 4px;"));
    readOnly_->hide();
    layout->addWidget(readOnly_);
    findings_ = new FindingsPanel(*this, side);
    findings_->showQuestion = [this](int row) { SelectRow(row); };
    layout->addWidget(findings_, 1);
    scroll->setWidget(side);
    // The panel is at least wide enough for the game form, a left margin on each side and a
    // vertical scroll bar. It is at most half as wide again as the game form.
    scroll->setMinimumWidth(game_->width() + 2 * layout->contentsMargins().left() +
                            scroll->verticalScrollBar()->sizeHint().width());
    scroll->setMaximumWidth(game_->width() * 3 / 2);
    return scroll;
}

// The undo stack is cleared and the table let go of its model before the model and document go.
// The model was made over *document_, so it goes before the document.
void MakerWindow::CloseQuiz() {
    undo_.clear();
    table_->setModel(nullptr);
    model_.reset();
    document_.reset();
    diskWatch_->Watch({}, {});
    diskWatch_->hide();
    commands_->EnableQuizCommands(false);
    statusBar()->clearMessage();
    UpdateTitle();
    ShowStart();
}

void MakerWindow::ShowStart() {
    start_->ShowRecent(commands_->Recent().Folders());
    pages_->setCurrentIndex(0);
    start_->setFocus();
}

// Clearing the undo stack first leaves no step of the old quiz to be undone on the new one.
void MakerWindow::Adopt(std::unique_ptr<QuizDocument> document) {
    undo_.clear();
    document_ = std::move(document);
    model_ = std::make_unique<QuestionModel>(*document_, undo_);
    table_->setModel(model_.get());
    table_->ShareWidth();
    // setModel gives the table a new selection model, so the row signal is connected anew for each
    // quiz.
    connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { ShowPreview(); });
    commands_->EnableQuizCommands(true);
    pages_->setCurrentIndex(1);
    readOnly_->setVisible(!document_->Writable());
    WatchDisk();
    diskWatch_->Look();
    commands_->Recent().Remember(Q(document_->Place()));
    statusBar()->clearMessage();
    // Selects the first question. With no questions, SelectRow only shows the preview.
    SelectRow(0);
    findings_->RecheckFile();
    UpdateTitle();
    UpdateRoom();
    if (!document_->Notes().empty()) {
        QStringList notes;
        for (const std::string& note : document_->Notes()) {
            notes << Q(note);
        }
        Say(notes.join(u'\n'));
    }
    // Kept edits are offered last, after any notes box about the quiz.
    recovery_.Offer();
}

// With no quiz file path, the folder and its bank file are watched. Otherwise the quiz file and
// the folder it lies in are watched.
void MakerWindow::WatchDisk() {
    if (document_->QuizFilePath().empty()) {
        diskWatch_->Watch(Q(document_->Folder().Path()), Q(document_->Folder().BankPath()));
    } else {
        // A save replaces the file: its folder tells.
        const QFileInfo file(Q(document_->QuizFilePath()));
        diskWatch_->Watch(file.absolutePath(), file.absoluteFilePath());
    }
}

void MakerWindow::ShowPreview() {
    if (document_) {
        preview_->Show(*document_, CurrentRow());
    }
}

// When the maker is told to end, the window closes without asking. Otherwise it closes only if
// AskToSave agrees. An exception inside Guard leaves close false, and the close is ignored.
void MakerWindow::closeEvent(QCloseEvent* event) {
    if (ending_) {
        SaveLayout();
        event->accept();
        return;
    }
    bool close = false;
    Guard([this, &close] { close = files_.AskToSave(); });
    if (close) {
        SaveLayout();
        event->accept();
    } else {
        event->ignore();
    }
}

namespace {

// A quiz file or folder dropped on the window opens, a file of another
// format is imported, and a picture becomes the question's.
bool OpensAsQuiz(const QString& path) {
    // Any folder counts, and OpenQuiz then tells the teacher when the folder holds no quiz.
    return IsQuizFile(Local(path)) || QFileInfo(path).isDir();
}

}  // namespace

// Only the first URL is looked at. While a quiz is open, any local file is accepted, because a
// picture can become the current question's.
void MakerWindow::dragEnterEvent(QDragEnterEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (!urls.isEmpty() && urls.front().isLocalFile() &&
        (document_ || OpensAsQuiz(urls.front().toLocalFile()) ||
         Importable(urls.front().toLocalFile()))) {
        event->acceptProposedAction();
    }
}

void MakerWindow::dropEvent(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty() || !urls.front().isLocalFile()) {
        return;
    }
    const QString path = urls.front().toLocalFile();
    event->acceptProposedAction();
    // A quiz or an importable file is opened or imported first. Any other file becomes the current
    // question's picture, but only while a quiz is open.
    if (OpensAsQuiz(path) || Importable(path)) {
        Guard([this, path] { transfers_.OpenOrImport(path); });
    } else if (document_) {
        Guard([this, path] { pictures_.SetPictureFromFile(CurrentRow(), path); });
    }
}

void MakerWindow::Say(const QString& message) {
    if (ending_) {
        return;  // told to end: no box waits for an answer
    }
    if (tell) {
        tell(message);
    } else {
        QMessageBox::information(this, tr("Verakel Quiz Maker"), message);
    }
}

void MakerWindow::SayFailure(const QString& message) {
    if (ending_) {
        return;  // told to end: no box waits for an answer
    }
    if (tell) {
        tell(message);
    } else {
        QMessageBox::critical(this, tr("Verakel Quiz Maker"), message);
    }
}

// Returns the index of the chosen answer. It returns -1 when the maker is ending, when only the
// tell hook is set, or when no listed button was clicked. The last answer takes the reject role,
// so Escape and closing the box choose it. The first takes the accept role, and safe names the
// default button.
int MakerWindow::Ask(const QString& question, const QStringList& answers, int safe) {
    if (ending_) {
        return -1;  // told to end: nothing more is asked
    }
    if (ask) {
        return ask(question, answers);
    }
    if (tell) {
        tell(question);
        return -1;
    }
    QMessageBox box(QMessageBox::Question, tr("Verakel Quiz Maker"), question,
                    QMessageBox::NoButton, this);
    std::vector<QAbstractButton*> buttons;
    for (qsizetype i = 0; i < answers.size(); ++i) {
        const bool last = i + 1 == answers.size();
        buttons.push_back(box.addButton(
            answers[i], last ? QMessageBox::RejectRole
                             : (i == 0 ? QMessageBox::AcceptRole : QMessageBox::ActionRole)));
    }
    box.setDefaultButton(static_cast<QPushButton*>(buttons.at(static_cast<std::size_t>(safe))));
    box.exec();
    const auto chosen = std::find(buttons.begin(), buttons.end(), box.clickedButton());
    return chosen == buttons.end() ? -1 : static_cast<int>(chosen - buttons.begin());
}

void MakerWindow::Status(const QString& message) {
    statusBar()->showMessage(message);
}

// Commits the cell being edited, then runs the command. Any exception is turned into a QuizError
// and reported, and this method throws nothing.
void MakerWindow::Guard(const std::function<void()>& command) {
    try {
        table_->CommitEdit();
        command();
    } catch (...) {
        const QuizError error = QuizError::From(std::current_exception());
        SayFailure(tr("This could not be done: %1. The quiz in the maker is as it was before.")
                       .arg(Q(error.what())));
    }
}

// What the window offers, done by its parts.

bool MakerWindow::OpenQuiz(const QString& folder) {
    return files_.OpenQuiz(folder);
}

bool MakerWindow::NewQuiz(const QString& folder) {
    return files_.NewQuiz(folder);
}

bool MakerWindow::Import(const QString& source, const QString& newFolder) {
    return transfers_.Import(source, newFolder);
}

bool MakerWindow::Importable(const QString& path) {
    return QuizTransfers::Importable(path);
}

void MakerWindow::OpenOrImport(const QString& path) {
    transfers_.OpenOrImport(path);
}

bool MakerWindow::Save() {
    return files_.Save();
}

bool MakerWindow::SaveCopy(const QString& folder) {
    return files_.SaveCopy(folder);
}

bool MakerWindow::ShareWithPupils(const QString& file) {
    return files_.ShareWithPupils(file);
}

bool MakerWindow::TakeInDiskChanges() {
    return files_.TakeInDiskChanges();
}

void MakerWindow::WriteRecoveryNow() {
    recovery_.KeepAside(true);
}

// Writes the kept edits, waiting for the writer, before ending_ silences every later Say and Ask.
void MakerWindow::EndNow() {
    table_->CommitEdit();
    recovery_.KeepAside(true);
    ending_ = true;
}

const QuizReport& MakerWindow::Report() {
    return findings_->Report();
}

bool MakerWindow::Mend(std::size_t finding) {
    return findings_->Mend(finding);
}

bool MakerWindow::MendAll() {
    return findings_->MendAll();
}

bool MakerWindow::SetPictureFromFile(int row, const QString& file) {
    return pictures_.SetPictureFromFile(row, file);
}

bool MakerWindow::ReplaceFixedFile(const std::string& name, const QString& file) {
    return pictures_.ReplaceFixedFile(name, file);
}

QAction* MakerWindow::Command(const QString& name) const {
    return findChild<QAction*>(name);
}

void MakerWindow::KeepAside(bool wait) {
    recovery_.KeepAside(wait);
}

void MakerWindow::DiscardKeptEdits() {
    recovery_.Discard();
}

// Called when the quiz on disk changed. The watch is renewed, because the file may have been
// replaced, and the findings on the file's own form are read again.
void MakerWindow::QuizOnDiskChanged() {
    WatchDisk();
    diskWatch_->Look();
    findings_->RecheckFile();
    UpdateTitle();
    ShowPreview();
}

int MakerWindow::CurrentRow() const {
    // Returns -1 when the table has no selection model, and also when no cell is current.
    return table_->selectionModel() ? table_->currentIndex().row() : -1;
}

// A row outside the model, or no model at all, only refreshes the preview.
void MakerWindow::SelectRow(int row) {
    if (!model_ || row < 0 || row >= model_->rowCount()) {
        ShowPreview();
        return;
    }
    // The same column, so that a keyboard user stays where they were.
    const int column = table_->currentIndex().isValid() ? table_->currentIndex().column()
                                                        : int(QuestionModel::Question);
    table_->setCurrentIndex(model_->index(row, column));
    ShowPreview();
}

void MakerWindow::UpdateRoom() {
    // A quiz holds 500 questions: at 500, no command adds one, and says why.
    const bool full = model_ && model_->Full();
    for (const char* name : {"add", "duplicate"}) {
        if (QAction* command = Command(QString::fromLatin1(name))) {
            command->setEnabled(document_ && !full);
            command->setStatusTip(full ? tr("A quiz holds at most 500 questions.") : QString());
        }
    }
    if (full) {
        statusBar()->showMessage(tr("The quiz holds 500 questions, as many as a quiz can."));
    }
}

// With a quiz open, the title reads, for example, "Birds * — Verakel Quiz Maker", where " *" marks
// unsaved edits.
void MakerWindow::UpdateTitle() {
    QString title = tr("Verakel Quiz Maker");
    if (document_) {
        title = QFileInfo(Q(document_->Place())).fileName() +
                (document_->Modified() ? QStringLiteral(" *") : QString()) + QStringLiteral(" — ") +
                title;
    }
    setWindowTitle(title);
}

}  // namespace verakel
