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
#include <QSettings>
#include <QSplitter>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QToolBar>
#include <filesystem>

#include "ascii_case.h"
#include "folder_probes.h"
#include "game_rules.h"
#include "maker_support.h"
#include "picture_gif.h"
#include "picture_panel.h"
#include "quiz_convert.h"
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

}  // namespace

MakerWindow::MakerWindow(MakerPaths paths, QWidget* parent)
    : QMainWindow(parent), paths_(std::move(paths)) {
    setObjectName(QStringLiteral("MakerWindow"));
    setAcceptDrops(true);
    auto* central = new QWidget(this);
    auto* centralLayout = new QVBoxLayout(central);
    centralLayout->setContentsMargins(0, 0, 0, 0);
    diskWatch_ = new DiskWatch(central);
    diskWatch_->changed = [this] {
        return document_ ? document_->ChangedOnDisk() : std::vector<std::string>{};
    };
    connect(diskWatch_, &DiskWatch::TakeIn, this, Guarded([this] { TakeInDiskChanges(); }));
    connect(diskWatch_, &DiskWatch::SaveCopy, this, Guarded([this] { ChooseCopyFolder(); }));
    centralLayout->addWidget(diskWatch_);
    auto* splitter = new QSplitter(central);
    centralLayout->addWidget(splitter, 1);
    table_ = new QuestionTable(splitter);
    table_->setObjectName(QStringLiteral("Questions"));
    table_->setAccessibleName(tr("Questions"));
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setDefaultSectionSize(Thumbnails::kHeight + 4);
    auto* side = new QWidget(splitter);
    auto* layout = new QVBoxLayout(side);
    auto* previewTitle = new QLabel(tr("As a pupil sees it:"), side);
    layout->addWidget(previewTitle);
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
    layout->addWidget(penalty);
    preview_ = std::make_unique<QuizPreview>(*game_, *penalty);
    readOnly_ = new QLabel(tr("This quiz cannot be saved where it is: its folder, or the folder "
                              "above it, is read-only. It can be looked at and played, and saved "
                              "as a copy elsewhere (Save a copy…)."),
                           side);
    readOnly_->setWordWrap(true);
    readOnly_->setStyleSheet(QStringLiteral("background: #fff3b0; padding: 4px;"));
    readOnly_->hide();
    layout->addWidget(readOnly_);
    auto* findingsTitle = new QLabel(tr("What the checker finds in the saved quiz:"), side);
    layout->addWidget(findingsTitle);
    findings_ = new QListWidget(side);
    findings_->setObjectName(QStringLiteral("Findings"));
    findings_->setAccessibleName(tr("Findings"));
    findings_->setWordWrap(true);
    layout->addWidget(findings_, 1);
    auto* mend = new QPushButton(tr("&Mend"), side);
    mend->setAccessibleName(tr("Mend the selected finding"));
    mend->setEnabled(false);
    layout->addWidget(mend);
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
    splitter->addWidget(table_);
    splitter->addWidget(side);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);
    side->setMinimumWidth(game_->width() + 2 * layout->contentsMargins().left());
    side->setMaximumWidth(game_->width() * 3 / 2);
    setCentralWidget(central);
    BuildActions();
    connect(&undo_, &QUndoStack::indexChanged, this, [this] {
        UpdateTitle();
        ShowPreview();
        UpdateRoom();
    });
    UpdateTitle();
    resize(1200, 680);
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
    table_->setColumnWidth(QuestionModel::Number, 40);
    table_->setColumnWidth(QuestionModel::Picture, Thumbnails::kWidth + 12);
    table_->setColumnWidth(QuestionModel::Question, 260);
    for (int column = QuestionModel::ChoiceA; column <= QuestionModel::Answer; ++column) {
        table_->setColumnWidth(column, 120);
    }
    table_->horizontalHeader()->setStretchLastSection(true);
    connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { ShowPreview(); });
    for (QAction* each : quizActions_) {
        each->setEnabled(true);
    }
    readOnly_->setVisible(!document_->Writable());
    diskWatch_->Watch(Q(document_->Folder().Path()), Q(document_->Folder().BankPath()));
    diskWatch_->Look();
    recent_->Remember(Q(document_->Folder().Path()));
    statusBar()->clearMessage();
    SelectRow(0);
    Recheck();
    UpdateTitle();
    UpdateRoom();
    if (!document_->Notes().empty()) {
        QStringList notes;
        for (const std::string& note : document_->Notes()) {
            notes << Q(note);
        }
        Say(notes.join(u'\n'));
    }
}

void MakerWindow::Recheck() {
    report_ = CheckQuizFolder(document_->Folder());
    // A picture the maker could not open is named with why, and kept.
    const std::vector<MakerQuestion>& questions = document_->State().questions;
    for (std::size_t i = 0; i < questions.size(); ++i) {
        const auto& kept = questions[i].picture.kept;
        if (!kept) {
            continue;
        }
        const int number = static_cast<int>(i) + 1;
        const std::string message = QuestionPictureName(static_cast<Int16>(number)) +
                                    " cannot be opened (" + kept->why + "): it is kept as it is";
        const auto said = std::find_if(
            report_.findings.begin(), report_.findings.end(), [number](const QuizFinding& f) {
                return f.question == number && f.kind == FindingKind::PictureUnreadable;
            });
        if (said != report_.findings.end()) {
            said->message = message;
        } else {
            report_.findings.push_back(Finding(FindingKind::PictureUnreadable, 0, number, message));
        }
    }
    mended_.clear();
    ShowReport();
}

void MakerWindow::ShowReport() {
    findings_->clear();
    for (std::size_t i = 0; i < report_.findings.size(); ++i) {
        const QuizFinding& finding = report_.findings[i];
        const bool mendable = Mendable(finding.kind);
        QString text = finding.question > 0 ? tr("Question %1: ").arg(finding.question) : QString();
        text += QString::fromLatin1(SeverityName(finding.severity)) + QStringLiteral(": ") +
                Q(finding.message);
        if (mendable) {
            text += tr(" [can be mended]");
        }
        auto* item = new QListWidgetItem(text, findings_);
        item->setData(Qt::UserRole, static_cast<int>(i));
        item->setData(Qt::UserRole + 1, mendable);
        item->setData(Qt::UserRole + 2, finding.question);
    }
}

bool MakerWindow::Mend(std::size_t index) {
    if (index >= report_.findings.size() || !document_) {
        return false;
    }
    const QuizFinding& finding = report_.findings[index];
    // The finding's question as the grid has it now: a removed header row
    // moves every question up by one.
    int shift = 0;
    for (const int done : mended_) {
        shift += report_.findings[static_cast<std::size_t>(done)].kind == FindingKind::HeaderRow;
    }
    const int row = finding.question - 1 - shift;
    const MendResult result =
        MendFinding(finding, finding.kind == FindingKind::TypographicQuotes ? kNoRow : row,
                    document_->State(), [this](int question) { return PhotoOf(question); });
    if (!result.state) {
        if (!result.why.empty()) {
            SayFailure(Q(result.why));
        }
        return false;
    }
    mended_.insert(static_cast<int>(index));
    // The mend's own words name the step: "Undo: write the right answer as ...".
    model_->Change(*result.state, tr(RowOf(finding.kind).mend));
    if (QListWidgetItem* item = findings_->item(static_cast<int>(index))) {
        item->setData(Qt::UserRole + 1, false);
        item->setText(tr("Mended (save to keep it): ") +
                      item->text().remove(tr(" [can be mended]")));
        item->setForeground(Qt::gray);
    }
    return true;
}

PhotoGif MakerWindow::PhotoOf(int question) const {
    for (const std::string& name : document_->Folder().FileNames()) {
        for (const std::string_view extension : kPhotoExtensions) {
            if (PictureQuestion(name, extension) == question) {
                const GifResult gif = PictureAsGif(
                    ReadQuizFile(document_->Folder().PathOf(name), QuizDocument::kMostPictureBytes)
                        .bytes);
                return {gif.gif, gif.gif.empty() ? name + " cannot be converted: " + gif.error
                                                 : std::string()};
            }
        }
    }
    return {};
}

bool MakerWindow::SetPictureFromFile(int row, const QString& file) {
    if (!model_ || row < 0 || row >= model_->rowCount()) {
        return false;
    }
    const GifResult gif = PictureAsGif(ChosenFile(file));
    if (gif.gif.empty()) {
        SayFailure(tr("%1 cannot be used: %2").arg(QFileInfo(file).fileName(), Q(gif.error)));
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
    if (EqualIgnoringAsciiCase(std::string_view(name).substr(name.size() - 4), ".gif")) {
        const GifResult gif = PictureAsGif(bytes);
        if (gif.gif.empty()) {
            SayFailure(tr("%1 cannot be used: %2").arg(QFileInfo(file).fileName(), Q(gif.error)));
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
    bool close = false;
    Guarded([this, &close] { close = AskToSave(); })();
    if (close) {
        event->accept();
    } else {
        event->ignore();
    }
}

void MakerWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls() && document_) {
        event->acceptProposedAction();
    }
}

void MakerWindow::dropEvent(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (!urls.isEmpty() && urls.front().isLocalFile()) {
        Guarded([this, &urls] { SetPictureFromFile(CurrentRow(), urls.front().toLocalFile()); })();
        event->acceptProposedAction();
    }
}

void MakerWindow::Say(const QString& message) {
    if (tell) {
        tell(message);
    } else {
        QMessageBox::information(this, tr("Verakel Quiz Maker"), message);
    }
}

void MakerWindow::SayFailure(const QString& message) {
    if (tell) {
        tell(message);
    } else {
        QMessageBox::critical(this, tr("Verakel Quiz Maker"), message);
    }
}

int MakerWindow::Ask(const QString& question, const QStringList& answers) {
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
    box.setDefaultButton(static_cast<QPushButton*>(buttons.front()));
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
    for (const QModelIndex& index : table_->selectionModel()->selectedRows()) {
        rows.push_back(index.row());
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
    table_->setCurrentIndex(model_->index(row, QuestionModel::Question));
    table_->selectRow(row);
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
        title = QFileInfo(Q(document_->Folder().Path())).fileName() +
                (document_->Modified() ? QStringLiteral(" *") : QString()) + QStringLiteral(" — ") +
                title;
    }
    setWindowTitle(title);
}

}  // namespace verakel
