#include "maker_window.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSplitter>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>
#include <QToolBar>
#include <filesystem>
#include <map>

#include "ascii_case.h"
#include "folder_probes.h"
#include "game_rules.h"
#include "import_export.h"
#include "maker_access.h"
#include "maker_support.h"
#include "picture_gif.h"
#include "picture_panel.h"
#include "quiz_error.h"
#include "quiz_mends.h"
#include "quiz_preview.h"

namespace verakel {

namespace {

// A file the teacher chose, read within the maker's cap for pictures and
// cues. Raises QuizError naming it when it cannot be read.
std::string ChosenFile(const QString& path) {
    return ReadQuizFile(Local(path), QuizDocument::kMostPictureBytes).bytes;
}

// The findings' list asks for no more height than its least, so that on a
// small screen the side panel fits with Mend in view; it takes what room
// is left over.
class FindingsList : public QListWidget {
  public:
    using QListWidget::QListWidget;
    QSize sizeHint() const override { return {QListWidget::sizeHint().width(), minimumHeight()}; }
};

}  // namespace

MakerWindow::MakerWindow(MakerPaths paths, QWidget* parent)
    : QMainWindow(parent), paths_(std::move(paths)), gridChecker_(this, [this] {
          // Pictures judged off the window's thread: the findings take them in.
          reportStale_ = true;
          Guarded([this] { FreshReport(); })();
      }) {
    setObjectName(QStringLiteral("MakerWindow"));
    setAcceptDrops(true);
    InstallMakerAccessibles();
    setPalette(WithReadableSelection(palette()));
    pages_ = new QStackedWidget(this);
    auto* startScroll = new QScrollArea(pages_);  // small screens scroll it
    startScroll->setWidgetResizable(true);
    startScroll->setFrameShape(QFrame::NoFrame);
    startScroll->setFocusPolicy(Qt::NoFocus);  // the page's controls are the stops
    start_ = new StartPage(startScroll);
    startScroll->setWidget(start_);
    pages_->addWidget(startScroll);
    connect(start_, &StartPage::NewQuiz, this,
            Guarded([this] { Command(QStringLiteral("new"))->trigger(); }));
    connect(start_, &StartPage::OpenQuiz, this,
            Guarded([this] { Command(QStringLiteral("open"))->trigger(); }));
    connect(start_, &StartPage::Import, this, Guarded([this] { ImportFile(); }));
    connect(start_, &StartPage::OpenFolder, this,
            [this](const QString& folder) { Guarded([this, folder] { OpenQuiz(folder); })(); });
    auto* editor = new QWidget(pages_);
    pages_->addWidget(editor);
    auto* editorLayout = new QVBoxLayout(editor);
    editorLayout->setContentsMargins(0, 0, 0, 0);
    diskWatch_ = new DiskWatch(editor);
    diskWatch_->changed = [this] {
        return document_ ? document_->ChangedOnDisk() : std::vector<std::string>{};
    };
    connect(diskWatch_, &DiskWatch::TakeIn, this, Guarded([this] { TakeInDiskChanges(); }));
    connect(diskWatch_, &DiskWatch::SaveCopy, this, Guarded([this] { ChooseCopyFolder(); }));
    editorLayout->addWidget(diskWatch_);
    auto* splitter = new QSplitter(editor);
    splitter->setObjectName(QStringLiteral("Panes"));
    editorLayout->addWidget(splitter, 1);
    table_ = new QuestionTable(splitter);
    table_->setObjectName(QStringLiteral("Questions"));
    table_->setAccessibleName(tr("Questions"));
    connect(table_, &QuestionTable::PickAnswer, this, [this](int row, int choice) {
        Guarded([this, row, choice] { model_->PickAnswer(row, choice); })();
    });
    connect(table_, &QuestionTable::ClearCell, this,
            [this](const QModelIndex& cell) { Guarded([this, cell] { model_->Clear(cell); })(); });
    side_ = BuildSidePanel(splitter);
    splitter->addWidget(table_);
    splitter->addWidget(side_);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);
    splitter->setCollapsible(0, false);
    setCentralWidget(pages_);
    BuildActions();
    connect(&undo_, &QUndoStack::indexChanged, this, [this] {
        UpdateTitle();
        ShowPreview();
        UpdateRoom();
        Recheck();
        if (document_) {
            autosave_.start();
        }
    });
    autosave_.setSingleShot(true);
    autosave_.setInterval(kAutosaveMs);
    connect(&autosave_, &QTimer::timeout, this,
            [this] { Guarded([this] { KeepAside(false); })(); });
    connect(table_, &QuestionTable::Typed, this, [this] { autosave_.start(); });
    recoveryWriter_ = std::make_unique<RecoveryWriter>([this](std::optional<std::string> failure) {
        std::optional<QString> why;
        if (failure) {
            why = Q(*failure);
        }
        QMetaObject::invokeMethod(
            this, [this, why] { RecoveryWritten(why); }, Qt::QueuedConnection);
    });
    recheck_.setSingleShot(true);
    recheck_.setInterval(kRecheckPauseMs);
    connect(&recheck_, &QTimer::timeout, this, [this] { Guarded([this] { FreshReport(); })(); });
    UpdateTitle();
    ShowStart();
    RestoreLayout();
}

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
        const QSize framed = settings.contains(QStringLiteral("layout/window"))
                                 ? room
                                 : QSize(room.width() * 19 / 20, room.height() * 9 / 10);
        resize(size().boundedTo(framed));
    }
}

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
    game_ = new Form1(QuizFolder(""), {}, side);
    game_->setWindowFlags(Qt::Widget);
    game_->setAccessibleName(tr("Preview of the question in the game's window"));
    game_->setFocusPolicy(Qt::NoFocus);
    for (QWidget* child : game_->findChildren<QWidget*>()) {
        child->setFocusPolicy(Qt::NoFocus);  // a picture of the game, not a game
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    layout->addWidget(game_);
    auto* penalty = new QLabel(side);
    penalty->setObjectName(QStringLiteral("Penalty"));
    penalty->setWordWrap(true);
    layout->addWidget(penalty);
    preview_ = std::make_unique<QuizPreview>(*game_, *penalty);
    readOnly_ = new QLabel(tr("This quiz cannot be saved where it is: its folder, or the folder "
                              "above it, is read-only. It can be looked at and played, and saved "
                              "as a copy elsewhere (Save a copy…)."),
                           side);
    readOnly_->setWordWrap(true);
    readOnly_->setStyleSheet(QStringLiteral("background: #fff3b0; color: black; padding: 4px;"));
    readOnly_->hide();
    layout->addWidget(readOnly_);
    auto* findingsTitle = new QLabel(tr("What the checker &finds:"), side);
    layout->addWidget(findingsTitle);
    news_ = new NewsLine(side);
    news_->setObjectName(QStringLiteral("FindingsNews"));
    layout->addWidget(news_);
    findings_ = new FindingsList(side);
    findings_->setObjectName(QStringLiteral("Findings"));
    findings_->setAccessibleName(tr("Findings"));
    findings_->setWordWrap(true);
    findings_->setMinimumHeight(80);
    findingsTitle->setBuddy(findings_);
    layout->addWidget(findings_, 1);
    auto* buttons = new QHBoxLayout;
    auto* mend = new QPushButton(tr("&Mend"), side);
    mend->setObjectName(QStringLiteral("Mend"));
    mend->setToolTip(tr("Mends the finding chosen above, as one step you can undo"));
    mend->setEnabled(false);
    mendAll_ = new QPushButton(tr("Mend &all"), side);
    mendAll_->setObjectName(QStringLiteral("MendAll"));
    mendAll_->setToolTip(tr("Mends every finding that can be mended, as one step you can undo"));
    mendAll_->setEnabled(false);
    buttons->addWidget(mend);
    buttons->addWidget(mendAll_);
    layout->addLayout(buttons);
    connect(findings_, &QListWidget::currentRowChanged, this, [this, mend](int row) {
        Guarded([this, mend, row] {
            mend->setEnabled(row >= 0 && findings_->item(row)->data(Qt::UserRole + 1).toBool());
            if (row >= 0) {
                const int question = findings_->item(row)->data(Qt::UserRole + 2).toInt();
                if (question > 0) {
                    SelectRow(question - 1);
                }
            }
        })();
    });
    connect(mend, &QPushButton::clicked, this, Guarded([this] {
                if (QListWidgetItem* item = findings_->currentItem()) {
                    Mend(static_cast<std::size_t>(item->data(Qt::UserRole).toInt()));
                }
            }));
    connect(mendAll_, &QPushButton::clicked, this, Guarded([this] { MendAll(); }));
    scroll->setWidget(side);
    scroll->setMinimumWidth(game_->width() + 2 * layout->contentsMargins().left() +
                            scroll->verticalScrollBar()->sizeHint().width());
    scroll->setMaximumWidth(game_->width() * 3 / 2);
    return scroll;
}

void MakerWindow::CloseQuiz() {
    undo_.clear();
    table_->setModel(nullptr);
    model_.reset();
    document_.reset();
    diskWatch_->Watch({}, {});
    diskWatch_->hide();
    for (QAction* each : quizActions_) {
        each->setEnabled(false);
    }
    statusBar()->clearMessage();
    UpdateTitle();
    ShowStart();
}

void MakerWindow::ShowStart() {
    start_->ShowRecent(recent_->Folders());
    pages_->setCurrentIndex(0);
    start_->setFocus();
}

MakerWindow::~MakerWindow() {
    // The undo stack outlives the quiz it changes: it must not call back.
    disconnect(&undo_, nullptr, this, nullptr);
    QThreadPool::globalInstance()->waitForDone();
}

void MakerWindow::Adopt(std::unique_ptr<QuizDocument> document) {
    undo_.clear();
    document_ = std::move(document);
    model_ = std::make_unique<QuestionModel>(*document_, undo_);
    table_->setModel(model_.get());
    table_->ShareWidth();
    connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { ShowPreview(); });
    for (QAction* each : quizActions_) {
        each->setEnabled(true);
    }
    pages_->setCurrentIndex(1);
    readOnly_->setVisible(!document_->Writable());
    WatchDisk();
    diskWatch_->Look();
    recent_->Remember(Q(document_->Place()));
    statusBar()->clearMessage();
    SelectRow(0);
    RecheckFile();
    UpdateTitle();
    UpdateRoom();
    if (!document_->Notes().empty()) {
        QStringList notes;
        for (const std::string& note : document_->Notes()) {
            notes << Q(note);
        }
        Say(notes.join(u'\n'));
    }
    OfferRecovery();
}

void MakerWindow::WatchDisk() {
    if (document_->QuizFilePath().empty()) {
        diskWatch_->Watch(Q(document_->Folder().Path()), Q(document_->Folder().BankPath()));
    } else {
        // A save replaces the file: its folder tells.
        const QFileInfo file(Q(document_->QuizFilePath()));
        diskWatch_->Watch(file.absolutePath(), file.absoluteFilePath());
    }
}

PhotoGif MakerWindow::PhotoOf(int question) const {
    for (const std::string& name : document_->Folder().FileNames()) {
        for (const std::string_view extension : kPhotoExtensions) {
            if (PictureQuestion(name, extension) == question) {
                const GifResult gif = PictureAsGif(
                    document_->Folder().Read(name, QuizDocument::kMostPictureBytes).bytes);
                return {gif.gif,
                        gif.gif.empty()
                            ? Utf8(tr("%1 cannot be converted: %2").arg(Q(name), Q(gif.error)))
                            : std::string()};
            }
        }
    }
    return {};
}

bool MakerWindow::AcceptPicture(const GifResult& gif, const QString& file) {
    const QString name = QFileInfo(file).fileName();
    if (gif.gif.empty()) {
        SayFailure(tr("%1 cannot be used: %2").arg(name, Q(gif.error)));
        return false;
    }
    // Judged at the door: what would show wrong is asked about first.
    constexpr int kTiniest = 16;
    QString doubt;
    if (gif.partial) {
        doubt = tr("The end of %1 is missing (cut short in a copy?): only its top part would "
                   "show, the rest grey.")
                    .arg(name);
    } else if (gif.width <= kTiniest && gif.height <= kTiniest) {
        doubt = tr("%1 is only %2 x %3 pixels: pupils would see a dot.")
                    .arg(name)
                    .arg(gif.width)
                    .arg(gif.height);
    }
    return doubt.isEmpty() || Ask(doubt + u' ' + tr("Use it all the same?"),
                                  {tr("Use it all the same"), tr("Cancel")}, 1) == 0;
}

bool MakerWindow::SetPictureFromFile(int row, const QString& file) {
    if (!model_ || row < 0 || row >= model_->rowCount()) {
        return false;
    }
    const GifResult gif = PictureAsGif(ChosenFile(file));
    if (!AcceptPicture(gif, file)) {
        return false;
    }
    model_->SetPicture(row, {std::make_shared<const std::string>(gif.gif), nullptr});
    return true;
}

bool MakerWindow::ReplaceFixedFile(const std::string& name, const QString& file) {
    if (!document_) {
        return false;
    }
    std::string bytes = ChosenFile(file);
    if (EqualIgnoringAsciiCase(
            std::string_view(name).substr(name.size() - kPictureExtension.size()),
            kPictureExtension)) {
        const GifResult gif = PictureAsGif(bytes);
        if (!AcceptPicture(gif, file)) {
            return false;
        }
        bytes = gif.gif;
    }
    if (!document_->KeepOriginal(name)) {
        SayFailure(tr("%1 is in the quiz folder but cannot be opened: it is kept as it is. Make "
                      "it readable, or remove it, to replace it.")
                       .arg(Q(name)));
        return false;
    }
    QuizState state = document_->State();
    state.fixedFiles[name] = std::make_shared<const std::string>(std::move(bytes));
    model_->Change(std::move(state), tr("replace %1").arg(Q(name)));
    return true;
}

void MakerWindow::PlayCue(const std::string& name, const std::string& bytes) {
    if (!cues_) {
        cueFolder_ = std::make_unique<QTemporaryDir>();
        // The sound modules lie beside the game's own program.
        std::error_code error;
        const std::filesystem::path game = std::filesystem::canonical(paths_.game, error);
        cues_ = std::make_unique<CuePlayer>(
            LoadSoundModules(SoundModulesIn(error ? std::string() : game.parent_path().string())),
            QuizFolder(Local(cueFolder_->path())), [] {}, [](const std::string&) {});
        cues_->Start();
        cues_->WaitUntilStarted(std::chrono::seconds(2));
    }
    WriteSyncedFile(QuizFolder(Local(cueFolder_->path())).PathOf(name), bytes);
    cues_->Play(name);
}

void MakerWindow::ChoosePicture() {
    if (CurrentRow() < 0) {
        return;
    }
    const QString file =
        QFileDialog::getOpenFileName(this, tr("Choose a picture"), {}, PictureFilter());
    if (!file.isEmpty()) {
        SetPictureFromFile(CurrentRow(), file);
    }
}

void MakerWindow::ShowPreview() {
    if (document_) {
        preview_->Show(*document_, CurrentRow());
    }
}

void MakerWindow::closeEvent(QCloseEvent* event) {
    if (ending_) {
        SaveLayout();
        event->accept();
        return;
    }
    bool close = false;
    Guarded([this, &close] { close = AskToSave(); })();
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
    return IsQuizFile(Local(path)) || QFileInfo(path).isDir();
}

}  // namespace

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
    if (OpensAsQuiz(path) || Importable(path)) {
        Guarded([this, path] { OpenOrImport(path); })();
    } else if (document_) {
        Guarded([this, path] { SetPictureFromFile(CurrentRow(), path); })();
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

void MakerWindow::ReportFailure(std::exception_ptr failure) {
    const QuizError error = QuizError::From(failure);
    SayFailure(tr("This could not be done: %1. The quiz in the maker is as it was before.")
                   .arg(Q(error.what())));
}

std::vector<int> MakerWindow::SelectedRows() const {
    std::vector<int> rows;
    if (!table_->selectionModel()) {
        return rows;
    }
    for (const QModelIndex& index : table_->selectionModel()->selectedIndexes()) {
        if (std::find(rows.begin(), rows.end(), index.row()) == rows.end()) {
            rows.push_back(index.row());
        }
    }
    if (rows.empty() && CurrentRow() >= 0) {
        rows.push_back(CurrentRow());
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

int MakerWindow::CurrentRow() const {
    return table_->selectionModel() ? table_->currentIndex().row() : -1;
}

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
