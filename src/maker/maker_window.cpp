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
#include <fstream>
#include <sstream>

#include "ascii_case.h"
#include "folder_probes.h"
#include "game_rules.h"
#include "picture_gif.h"
#include "picture_panel.h"
#include "quiz_convert.h"
#include "quiz_error.h"
#include "table_source.h"

namespace verakel {

namespace {

constexpr int kThumbnailWidth = 48;
constexpr int kThumbnailHeight = 37;
constexpr int kPanelWidth = 241;
constexpr int kPanelHeight = 185;
constexpr int kMostRecent = 8;
const QString kPictureFilter = QObject::tr(
    "Pictures (*.jpg *.jpeg *.png *.bmp *.webp *.gif *.JPG *.JPEG *.PNG *.BMP *.WEBP *.GIF)");

// Where new quizzes go: the Documents folder, or home without one.
QString DocumentsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).exists() ? documents : QDir::homePath();
}

QString Q(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string Local(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

std::string FileBytes(const QString& path) {
    std::ifstream in(Local(path), std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The right answer as one of the four choices, picked from a list.
class AnswerDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex&) const override {
        auto* box = new QComboBox(parent);
        box->setAccessibleName(QObject::tr("Right answer"));
        return box;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        auto* box = static_cast<QComboBox*>(editor);
        box->clear();
        for (int i = 0; i < 4; ++i) {
            const QString choice =
                index.model()->index(index.row(), QuestionModel::ChoiceA + i).data().toString();
            box->addItem(QStringLiteral("%1: %2").arg(QChar(u'A' + i)).arg(choice));
        }
        box->setCurrentIndex(std::max(0, index.data(QuestionModel::kRightRole).toInt()));
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        model->setData(index, static_cast<QComboBox*>(editor)->currentIndex(), Qt::EditRole);
    }
};

// A text without the typographic quotes a word processor wrapped it in.
std::string Unwrapped(const std::string& text) {
    return InsideTypographicQuotes(text).value_or(text);
}

}  // namespace

MakerWindow::MakerWindow(MakerPaths paths, QWidget* parent)
    : QMainWindow(parent), paths_(std::move(paths)) {
    setObjectName(QStringLiteral("MakerWindow"));
    setAcceptDrops(true);
    auto* splitter = new QSplitter(this);
    table_ = new QTableView(splitter);
    table_->setObjectName(QStringLiteral("Questions"));
    table_->setAccessibleName(tr("Questions"));
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setItemDelegateForColumn(QuestionModel::Answer, new AnswerDelegate(table_));
    table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setDefaultSectionSize(kThumbnailHeight + 4);
    auto* side = new QWidget(splitter);
    auto* layout = new QVBoxLayout(side);
    auto* previewTitle = new QLabel(tr("As a pupil sees it:"), side);
    layout->addWidget(previewTitle);
    preview_ = new Form1(QuizFolder(""), {}, side);
    preview_->setWindowFlags(Qt::Widget);
    preview_->setAccessibleName(tr("Preview of the question in the game's window"));
    preview_->setFocusPolicy(Qt::NoFocus);
    for (QWidget* child : preview_->findChildren<QWidget*>()) {
        child->setFocusPolicy(Qt::NoFocus);  // a picture of the game, not a game
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    layout->addWidget(preview_);
    penalty_ = new QLabel(side);
    penalty_->setObjectName(QStringLiteral("Penalty"));
    layout->addWidget(penalty_);
    readOnly_ = new QLabel(tr("This folder is read-only: the quiz can be looked at and played, "
                              "not saved."),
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
        mend->setEnabled(row >= 0 && findings_->item(row)->data(Qt::UserRole + 1).toBool());
        if (row >= 0) {
            const int question = findings_->item(row)->data(Qt::UserRole + 2).toInt();
            if (question > 0) {
                SelectRow(question - 1);
            }
        }
    });
    connect(mend, &QPushButton::clicked, this, [this] {
        if (QListWidgetItem* item = findings_->currentItem()) {
            Mend(static_cast<std::size_t>(item->data(Qt::UserRole).toInt()));
        }
    });
    splitter->addWidget(table_);
    splitter->addWidget(side);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);
    side->setMinimumWidth(preview_->width() + 2 * layout->contentsMargins().left());
    side->setMaximumWidth(preview_->width() * 3 / 2);
    setCentralWidget(splitter);
    BuildActions();
    connect(&undo_, &QUndoStack::indexChanged, this, [this] {
        UpdateTitle();
        ShowPreview();
    });
    UpdateTitle();
    resize(1200, 680);
}

MakerWindow::~MakerWindow() {
    // The undo stack outlives the quiz it changes: it must not call back.
    disconnect(&undo_, nullptr, this, nullptr);
    QThreadPool::globalInstance()->waitForDone();
}

void MakerWindow::BuildActions() {
    auto action = [this](QMenu* menu, const QString& text, const QKeySequence& key, auto slot,
                         bool needsQuiz = true) {
        QAction* made = menu->addAction(text);
        if (!key.isEmpty()) {
            made->setShortcut(key);
        }
        connect(made, &QAction::triggered, this, slot);
        if (needsQuiz) {
            quizActions_.push_back(made);
        }
        return made;
    };
    QMenu* file = menuBar()->addMenu(tr("&Quiz"));
    action(
        file, tr("&New quiz…"), QKeySequence::New,
        [this] {
            const QString folder =
                QFileDialog::getSaveFileName(this, tr("Name the new quiz's folder"),
                                             DocumentsFolder() + QStringLiteral("/My quiz"));
            if (!folder.isEmpty() && AskToSave()) {
                NewQuiz(folder);
            }
        },
        false);
    action(
        file, tr("&Open quiz folder…"), QKeySequence::Open,
        [this] {
            const QString folder =
                QFileDialog::getExistingDirectory(this, tr("Open a quiz folder"));
            if (!folder.isEmpty() && AskToSave()) {
                OpenQuiz(folder);
            }
        },
        false);
    recent_ = file->addMenu(tr("Open &recent"));
    FillRecent();
    action(file, tr("&Save"), QKeySequence::Save, [this] { Save(); });
    file->addSeparator();
    action(
        file, tr("&Import a spreadsheet or Moodle quiz…"), QKeySequence(tr("Ctrl+I")),
        [this] { ImportFile(); }, false);
    action(file, tr("&Export to Moodle, GIFT, Aiken or CSV…"), QKeySequence(tr("Ctrl+E")),
           [this] { ExportFile(); });
    file->addSeparator();
    action(file, tr("&Play"), QKeySequence(Qt::Key_F5), [this] { Play(); });
    file->addSeparator();
    action(
        file, tr("&Quit"), QKeySequence::Quit, [this] { close(); }, false);

    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    QAction* undo = undo_.createUndoAction(this, tr("&Undo"));
    undo->setShortcut(QKeySequence::Undo);
    QAction* redo = undo_.createRedoAction(this, tr("&Redo"));
    redo->setShortcut(QKeySequence::Redo);
    edit->addAction(undo);
    edit->addAction(redo);
    edit->addSeparator();
    action(edit, tr("&Add a question"), QKeySequence(Qt::Key_Insert), [this] {
        const int row = CurrentRow() + 1;
        model_->Insert(row);
        SelectRow(row);
    });
    action(edit, tr("&Delete the question"), QKeySequence(Qt::Key_Delete), [this] {
        const std::vector<int> rows = SelectedRows();
        if (!rows.empty()) {
            model_->Remove(rows);
            SelectRow(std::min(rows.front(), model_->rowCount() - 1));
        }
    });
    action(edit, tr("D&uplicate the question"), QKeySequence(tr("Ctrl+D")), [this] {
        if (CurrentRow() >= 0) {
            model_->Duplicate(CurrentRow());
            SelectRow(CurrentRow() + 1);
        }
    });
    action(edit, tr("Move &up"), QKeySequence(tr("Alt+Up")), [this] {
        const int row = CurrentRow();
        if (row > 0) {
            model_->Move(row, row - 1);
            SelectRow(row - 1);
        }
    });
    action(edit, tr("Move do&wn"), QKeySequence(tr("Alt+Down")), [this] {
        const int row = CurrentRow();
        if (row >= 0 && row + 1 < model_->rowCount()) {
            model_->Move(row, row + 1);
            SelectRow(row + 1);
        }
    });
    edit->addSeparator();
    action(edit, tr("&Copy the questions"), QKeySequence::Copy, [this] {
        if (!SelectedRows().empty()) {
            QApplication::clipboard()->setText(model_->Copy(SelectedRows()));
        }
    });
    action(edit, tr("&Paste questions"), QKeySequence::Paste, [this] {
        const int row = CurrentRow() + 1;
        const int pasted = model_->Paste(row, QApplication::clipboard()->text());
        if (pasted > 0) {
            SelectRow(row);
        }
        statusBar()->showMessage(tr("%n question(s) pasted", nullptr, pasted));
    });

    QMenu* pictures = menuBar()->addMenu(tr("&Pictures and sounds"));
    action(pictures, tr("&Choose the question's picture…"), QKeySequence(tr("Ctrl+P")),
           [this] { ChoosePicture(); });
    action(pictures, tr("&Remove the question's picture"), {}, [this] {
        if (CurrentRow() >= 0) {
            model_->SetPicture(CurrentRow(), {});
        }
    });
    pictures->addSeparator();
    const std::pair<std::string_view, QString> fixed[] = {
        {kWelcomePicture, tr("the &welcome picture")},
        {kNoPicture, tr("the &fallback picture")},
        {kEndPicture, tr("the c&losing picture")}};
    for (const auto& [name, what] : fixed) {
        action(pictures, tr("Replace %1…").arg(what), {}, [this, name = std::string(name)] {
            const QString file =
                QFileDialog::getOpenFileName(this, tr("Choose a picture"), {}, kPictureFilter);
            if (!file.isEmpty()) {
                ReplaceFixedFile(name, file);
            }
        });
    }
    pictures->addSeparator();
    for (const CueEvent& cue : kCues) {
        action(pictures, tr("Replace the sound of %1…").arg(Q(std::string(cue.event))), {},
               [this, name = std::string(cue.name)] {
                   const QString file = QFileDialog::getOpenFileName(this, tr("Choose a sound"), {},
                                                                     tr("Sounds (*.wav *.WAV)"));
                   if (!file.isEmpty() && ReplaceFixedFile(name, file)) {
                       PlayCue(name, FileBytes(file));
                   }
               });
    }
    QToolBar* tools = addToolBar(tr("Quiz"));
    tools->setObjectName(QStringLiteral("Tools"));
    tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (QMenu* menu : {file, edit}) {
        for (QAction* each : menu->actions()) {
            const QKeySequence key = each->shortcut();
            if (key == QKeySequence::New || key == QKeySequence::Open ||
                key == QKeySequence::Save || key == QKeySequence(Qt::Key_F5) ||
                key == QKeySequence::Undo || key == QKeySequence::Redo ||
                key == QKeySequence(Qt::Key_Insert) || key == QKeySequence(Qt::Key_Delete)) {
                tools->addAction(each);
            }
        }
    }
    for (QAction* each : quizActions_) {
        each->setEnabled(false);
    }
}

void MakerWindow::Adopt(std::unique_ptr<QuizDocument> document) {
    undo_.clear();
    document_ = std::move(document);
    model_ = std::make_unique<QuestionModel>(*document_, undo_);
    connect(model_.get(), &QuestionModel::ThumbnailWanted, this,
            [this](int row, const PictureSource& source) {
                QThreadPool::globalInstance()->start([this, row, source, model = model_.get()] {
                    QImage image = QImage::fromData(QByteArray::fromRawData(
                        source.bytes->data(), static_cast<qsizetype>(source.bytes->size())));
                    if (image.isNull()) {
                        return;  // no picture to show; the checker says why
                    }
                    image = image.scaled(kThumbnailWidth, kThumbnailHeight, Qt::KeepAspectRatio,
                                         Qt::SmoothTransformation);
                    QMetaObject::invokeMethod(
                        this,
                        [this, row, source, image, model] {
                            if (model_.get() == model) {
                                model_->SetThumbnail(row, source, image);
                            }
                        },
                        Qt::QueuedConnection);
                });
            });
    table_->setModel(model_.get());
    table_->setColumnWidth(QuestionModel::Number, 40);
    table_->setColumnWidth(QuestionModel::Picture, kThumbnailWidth + 12);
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
    const bool writable = document_->Writable();
    readOnly_->setVisible(!writable);
    RememberRecent(Q(document_->Folder().Path()));
    SelectRow(0);
    Recheck();
    UpdateTitle();
}

bool MakerWindow::OpenQuiz(const QString& given) {
    const std::optional<std::string> folder = QuizFolderOf(Local(given));
    if (!folder) {
        Say(tr("There is no quiz at %1.").arg(given));
        return false;
    }
    auto document = std::make_unique<QuizDocument>(QuizFolder(*folder));
    try {
        document->Load();
    } catch (const QuizError& error) {
        // Not a bank the game reads: offer to read it as the converter does.
        QMessageBox box(QMessageBox::Warning, tr("Verakel Quiz Maker"),
                        tr("The game cannot read this quiz: %1").arg(Q(error.what())),
                        QMessageBox::Cancel, this);
        QPushButton* import = box.addButton(tr("Import it"), QMessageBox::AcceptRole);
        box.setInformativeText(
            tr("Import reads it as a spreadsheet, GIFT or Aiken file would be read; saving then "
               "writes it as the game reads it, keeping the old file as data.txt.bak."));
        if (tell) {
            tell(box.text());
            return false;
        }
        box.exec();
        if (box.clickedButton() != import) {
            return false;
        }
        QTemporaryDir scratch;
        ImportOptions options;
        options.templateFolder = paths_.templateFolder;
        options.force = true;
        const ConvertReport report =
            ImportQuiz(error.File().empty() ? document->Folder().BankPath() : error.File(),
                       Local(scratch.path()), options);
        if (report.status == 2) {
            Say(tr("It could not be imported either:\n%1")
                    .arg(Q(report.lines.empty() ? std::string() : report.lines.back())));
            return false;
        }
        QuizDocument imported{QuizFolder(Local(scratch.path()))};
        imported.Load();
        document->SetState(imported.State());
    }
    Adopt(std::move(document));
    return true;
}

bool MakerWindow::NewQuiz(const QString& folder) {
    try {
        Adopt(std::make_unique<QuizDocument>(
            QuizDocument::CreateFromTemplate(paths_.templateFolder, Local(folder))));
    } catch (const QuizError& error) {
        Say(tr("The new quiz could not be made: %1").arg(Q(error.what())));
        return false;
    }
    return true;
}

bool MakerWindow::Save() {
    if (!document_) {
        return false;
    }
    if (!document_->Writable()) {
        Say(tr("This folder is read-only: nothing can be saved in it."));
        return false;
    }
    const SaveResult result = document_->Save();
    if (!result.saved) {
        Say(Q(result.message));
        return false;
    }
    undo_.setClean();
    QString message = Q(result.message);
    if (!result.mends.empty()) {
        message +=
            tr(". %n text(s) were mended to fit the quiz file: straight double quotes "
               "became typographic ones, line breaks blanks.",
               nullptr, static_cast<int>(result.mends.size()));
        Say(message);
    }
    statusBar()->showMessage(message);
    Recheck();
    UpdateTitle();
    ShowPreview();
    return true;
}

void MakerWindow::Recheck() {
    report_ = CheckQuizFolder(document_->Folder());
    mended_.clear();
    ShowReport();
}

void MakerWindow::ShowReport() {
    findings_->clear();
    for (std::size_t i = 0; i < report_.findings.size(); ++i) {
        const QuizFinding& finding = report_.findings[i];
        const bool mendable = finding.kind == FindingKind::HeaderRow ||
                              finding.kind == FindingKind::AnswerAsLetter ||
                              finding.kind == FindingKind::AnswerAsNumber ||
                              finding.kind == FindingKind::AnswerSlip ||
                              finding.kind == FindingKind::TypographicQuotes ||
                              finding.kind == FindingKind::PictureNotGif;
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
    QuizState state = document_->State();
    // The finding's question as the grid has it now: a removed header row
    // moves every question up by one.
    int shift = 0;
    for (const int done : mended_) {
        shift += report_.findings[static_cast<std::size_t>(done)].kind == FindingKind::HeaderRow;
    }
    const int row = finding.question - 1 - shift;
    auto question = [&]() -> MakerQuestion* {
        return row >= 0 && row < static_cast<int>(state.questions.size())
                   ? &state.questions[static_cast<std::size_t>(row)]
                   : nullptr;
    };
    switch (finding.kind) {
        case FindingKind::HeaderRow:
            if (!question()) {
                return false;
            }
            state.questions.erase(state.questions.begin() + row);
            break;
        case FindingKind::AnswerAsLetter:
        case FindingKind::AnswerAsNumber: {
            MakerQuestion* q = question();
            if (!q) {
                return false;
            }
            const std::string answer = q->right < 0 ? q->answer : q->Answer();
            const std::optional<int> named = finding.kind == FindingKind::AnswerAsLetter
                                                 ? ChoiceByLetter(answer)
                                                 : ChoiceByNumber(answer);
            if (!named) {
                return false;
            }
            q->right = *named;
            q->answer.clear();
            break;
        }
        case FindingKind::AnswerSlip: {
            MakerQuestion* q = question();
            if (!q || q->right >= 0) {
                return false;
            }
            for (int i = 0; i < 4; ++i) {
                if (WithoutCaseOrBlanks(q->choices[static_cast<std::size_t>(i)]) ==
                    WithoutCaseOrBlanks(q->answer)) {
                    q->right = i;
                    q->answer.clear();
                    break;
                }
            }
            if (q->right < 0) {
                return false;
            }
            break;
        }
        case FindingKind::TypographicQuotes:
            for (MakerQuestion& q : state.questions) {
                q.text = Unwrapped(q.text);
                for (std::string& choice : q.choices) {
                    choice = Unwrapped(choice);
                }
                if (q.right < 0) {
                    q.answer = Unwrapped(q.answer);
                    for (int i = 0; i < 4; ++i) {
                        if (q.choices[static_cast<std::size_t>(i)] == q.answer) {
                            q.right = i;
                            q.answer.clear();
                            break;
                        }
                    }
                }
            }
            break;
        case FindingKind::PictureNotGif: {
            MakerQuestion* q = question();
            if (!q) {
                return false;
            }
            for (const std::string& name : document_->Folder().FileNames()) {
                for (const std::string_view extension :
                     {".jpg", ".jpeg", ".png", ".bmp", ".webp"}) {
                    if (PictureQuestion(name, extension) == finding.question) {
                        const GifResult gif =
                            PictureAsGif(ReadQuizFile(document_->Folder().PathOf(name)).bytes,
                                         kPanelWidth, kPanelHeight);
                        if (gif.gif.empty()) {
                            Say(tr("%1 cannot be converted: %2").arg(Q(name), Q(gif.error)));
                            return false;
                        }
                        q->picture = {std::make_shared<const std::string>(gif.gif)};
                    }
                }
            }
            if (q->picture.Empty()) {
                return false;
            }
            break;
        }
        default:
            return false;
    }
    mended_.insert(static_cast<int>(index));
    model_->Change(std::move(state),
                   tr("Mend: %1").arg(QString::fromLatin1(FindingKindName(finding.kind))));
    if (QListWidgetItem* item = findings_->item(static_cast<int>(index))) {
        item->setData(Qt::UserRole + 1, false);
        item->setText(tr("Mended (save to keep it): ") +
                      item->text().remove(tr(" [can be mended]")));
        item->setForeground(Qt::gray);
    }
    return true;
}

bool MakerWindow::SetPictureFromFile(int row, const QString& file) {
    if (!model_ || row < 0 || row >= model_->rowCount()) {
        return false;
    }
    const GifResult gif = PictureAsGif(FileBytes(file), kPanelWidth, kPanelHeight);
    if (gif.gif.empty()) {
        Say(tr("%1 cannot be used: %2").arg(QFileInfo(file).fileName(), Q(gif.error)));
        return false;
    }
    model_->SetPicture(row, {std::make_shared<const std::string>(gif.gif)});
    return true;
}

bool MakerWindow::ReplaceFixedFile(const std::string& name, const QString& file) {
    if (!document_) {
        return false;
    }
    std::string bytes = FileBytes(file);
    if (EqualIgnoringAsciiCase(std::string_view(name).substr(name.size() - 4), ".gif")) {
        const GifResult gif = PictureAsGif(bytes, kPanelWidth, kPanelHeight);
        if (gif.gif.empty()) {
            Say(tr("%1 cannot be used: %2").arg(QFileInfo(file).fileName(), Q(gif.error)));
            return false;
        }
        bytes = gif.gif;
    }
    document_->KeepOriginal(name);
    QuizState state = document_->State();
    state.fixedFiles[name] = std::make_shared<const std::string>(std::move(bytes));
    model_->Change(std::move(state), tr("Replace %1").arg(Q(name)));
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
    std::ofstream(Local(cueFolder_->path()) + "/" + name, std::ios::binary | std::ios::trunc)
        << bytes;
    cues_->Play(name);
}

void MakerWindow::ChoosePicture() {
    if (CurrentRow() < 0) {
        return;
    }
    const QString file =
        QFileDialog::getOpenFileName(this, tr("Choose a picture"), {}, kPictureFilter);
    if (!file.isEmpty()) {
        SetPictureFromFile(CurrentRow(), file);
    }
}

void MakerWindow::ShowPreview() {
    if (!document_) {
        return;
    }
    const QuizState& state = document_->State();
    const int count = static_cast<int>(state.questions.size());
    const int row = CurrentRow();
    const auto count16 = static_cast<Int16>(std::min(count, 32767));
    preview_->SetText(TextBox::Text3, ScoreLine(kFullScore));
    preview_->SetAnswerBoxStyle(kNeutralStyle);
    preview_->SetText(TextBox::Text2, std::string(kAnswerPlaceholder));
    const int penalty = count > 0 ? WrongAnswerPenalty(count16) : 0;
    penalty_->setText(count == 0     ? QString()
                      : penalty == 0 ? tr("A wrong answer costs nothing: the quiz has too many "
                                          "questions for the score to count them.")
                      : penalty == 1 ? tr("A wrong answer costs 1 point of 100.")
                                     : tr("A wrong answer costs %1 points of 100.").arg(penalty));
    PicturePanel* panel = preview_->Controls().Picture1;
    auto showFixed = [&](std::string_view name) {
        const auto replaced = state.fixedFiles.find(std::string(name));
        if (replaced != state.fixedFiles.end()) {
            panel->ShowImage(QImage::fromData(QByteArray::fromRawData(
                replaced->second->data(), static_cast<qsizetype>(replaced->second->size()))));
            return;
        }
        try {
            panel->Show(document_->Folder().PathOf(name));
        } catch (const QuizError&) {
            panel->ShowImage({});
        }
    };
    if (row < 0 || row >= count) {
        preview_->SetText(TextBox::Text4, CounterLine(0, count16));
        preview_->SetText(TextBox::Text1, std::string(kQuestionPlaceholder));
        for (const TextBox box :
             {TextBox::Text10, TextBox::Text11, TextBox::Text12, TextBox::Text13}) {
            preview_->SetText(box, "");
        }
        showFixed(kWelcomePicture);
        return;
    }
    const MakerQuestion& question = state.questions[static_cast<std::size_t>(row)];
    preview_->SetText(TextBox::Text4, CounterLine(static_cast<Int16>(row + 1), count16));
    // As the file will hold it: quotes and line breaks mended.
    preview_->SetText(TextBox::Text1, MendForBank(question.text));
    const TextBox boxes[] = {TextBox::Text10, TextBox::Text11, TextBox::Text12, TextBox::Text13};
    for (std::size_t i = 0; i < 4; ++i) {
        preview_->SetText(boxes[i], MendForBank(question.choices[i]));
    }
    const QImage picture = question.picture.Empty()
                               ? QImage()
                               : QImage::fromData(QByteArray::fromRawData(
                                     question.picture.bytes->data(),
                                     static_cast<qsizetype>(question.picture.bytes->size())));
    if (picture.isNull()) {
        showFixed(kNoPicture);  // as the game falls back
    } else {
        panel->ShowImage(picture);
    }
}

void MakerWindow::Play() {
    if (!document_ || (document_->Modified() && !Save())) {
        return;
    }
    if (!QProcess::startDetached(Q(paths_.game), {Q(document_->Folder().Path())})) {
        Say(tr("The game could not be started: %1").arg(Q(paths_.game)));
    }
}

void MakerWindow::ImportFile() {
    const QString source = QFileDialog::getOpenFileName(
        this, tr("Import a quiz"), {},
        tr("Quizzes (*.csv *.tsv *.ods *.xlsx *.xml *.gift *.aiken *.txt)"));
    if (source.isEmpty()) {
        return;
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString folder =
        QFileDialog::getSaveFileName(this, tr("Name the new quiz's folder"),
                                     documents + u'/' + QFileInfo(source).completeBaseName());
    if (folder.isEmpty() || !AskToSave()) {
        return;
    }
    ImportOptions options;
    options.templateFolder = paths_.templateFolder;
    const ConvertReport report = ImportQuiz(Local(source), Local(folder), options);
    QStringList lines;
    for (const std::string& line : report.lines) {
        lines << Q(line);
    }
    Say(lines.join(u'\n'));
    if (report.status < 2) {
        OpenQuiz(folder);
    }
}

void MakerWindow::ExportFile() {
    if (!document_ || (document_->Modified() && !Save())) {
        return;
    }
    const QString file = QFileDialog::getSaveFileName(
        this, tr("Export the quiz"), {},
        tr("Moodle XML (*.xml);;GIFT (*.gift);;Aiken (*.aiken);;CSV (*.csv);;TSV (*.tsv)"));
    if (file.isEmpty()) {
        return;
    }
    const ConvertReport report = ExportQuiz(document_->Folder(), Local(file));
    QStringList lines;
    for (const std::string& line : report.lines) {
        lines << Q(line);
    }
    Say(lines.join(u'\n'));
}

bool MakerWindow::AskToSave() {
    if (!document_ || !document_->Modified()) {
        return true;
    }
    if (tell) {
        return true;
    }
    const auto answer = QMessageBox::question(
        this, tr("Verakel Quiz Maker"), tr("Save the changes to this quiz first?"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    if (answer == QMessageBox::Cancel) {
        return false;
    }
    return answer == QMessageBox::Discard || Save();
}

void MakerWindow::closeEvent(QCloseEvent* event) {
    if (AskToSave()) {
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
        SetPictureFromFile(CurrentRow(), urls.front().toLocalFile());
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

void MakerWindow::RememberRecent(const QString& folder) {
    QSettings settings;
    QStringList recent = settings.value(QStringLiteral("recent")).toStringList();
    recent.removeAll(folder);
    recent.prepend(folder);
    while (recent.size() > kMostRecent) {
        recent.removeLast();
    }
    settings.setValue(QStringLiteral("recent"), recent);
    FillRecent();
}

void MakerWindow::FillRecent() {
    recent_->clear();
    const QStringList recent = QSettings().value(QStringLiteral("recent")).toStringList();
    for (const QString& folder : recent) {
        connect(recent_->addAction(folder), &QAction::triggered, this, [this, folder] {
            if (AskToSave()) {
                OpenQuiz(folder);
            }
        });
    }
    recent_->setEnabled(!recent.isEmpty());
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
