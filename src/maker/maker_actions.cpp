// The maker's commands: its menus and toolbar, each command guarded (see
// MakerWindow::Guarded) and named for tests.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QIcon>
#include <QMenuBar>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <string_view>

#include "maker_support.h"
#include "maker_window.h"

namespace verakel {

namespace {

// A freedesktop theme icon, or, on a desktop without an icon theme, the
// style's own icon for the same thing.
QIcon ThemeIcon(const char* name) {
    // Pairs theme names with style icons, for desktops without an icon theme; built once.
    static const std::pair<const char*, QStyle::StandardPixmap> kFallbacks[] = {
        {"document-new", QStyle::SP_FileIcon},
        {"document-open", QStyle::SP_DialogOpenButton},
        {"document-save", QStyle::SP_DialogSaveButton},
        {"document-save-as", QStyle::SP_DialogSaveButton},
        {"document-close", QStyle::SP_DialogCloseButton},
        {"media-playback-start", QStyle::SP_MediaPlay},
        {"edit-undo", QStyle::SP_ArrowBack},
        {"edit-redo", QStyle::SP_ArrowForward},
        {"list-add", QStyle::SP_FileDialogNewFolder},
        {"list-remove", QStyle::SP_TrashIcon},
        {"application-exit", QStyle::SP_DialogCloseButton},
    };
    QIcon fallback;
    // Names not in the table, such as "document-send" and "document-import", get an empty
    // fallback.
    for (const auto& [theme, pixmap] : kFallbacks) {
        if (std::string_view(theme) == name) {
            fallback = QApplication::style()->standardIcon(pixmap);
        }
    }
    // fromTheme returns the fallback when the theme lacks the name.
    return QIcon::fromTheme(QString::fromLatin1(name), fallback);
}

}  // namespace

QAction* MakerWindow::AddCommand(QMenu* menu, const char* name, const QString& text,
                                 const QKeySequence& key, std::function<void()> slot,
                                 bool needsQuiz, const char* icon) {
    QAction* made = menu->addAction(text);
    // The object name is what Command looks a command up by.
    made->setObjectName(QString::fromLatin1(name));
    if (icon != nullptr) {
        made->setIcon(ThemeIcon(icon));
    }
    if (!key.isEmpty()) {
        made->setShortcut(key);
    }
    // Each slot runs through Guarded.
    connect(made, &QAction::triggered, this, Guarded(std::move(slot)));
    if (needsQuiz) {
        // Commands that need a quiz are kept in quizActions_, which BuildActions disables at the
        // start.
        quizActions_.push_back(made);
    }
    return made;
}

void MakerWindow::BuildActions() {
    BuildQuizMenu();
    BuildEditMenu();
    BuildPictureMenu();
    BuildViewMenu();
    // F10 opens the first menu, as on the desktops teachers know.
    connect(new QShortcut(QKeySequence(Qt::Key_F10), this), &QShortcut::activated, this, [this] {
        // Making the first menu the active action opens it.
        if (const QList<QAction*> menus = menuBar()->actions(); !menus.isEmpty()) {
            menuBar()->setActiveAction(menus.first());
        }
    });
    QToolBar* tools = addToolBar(tr("Quiz"));
    tools->setObjectName(QStringLiteral("Tools"));
    tools->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Command finds these by the object names the menus gave, so the menus are built first.
    for (const char* name : {"new", "open", "save", "play", "undo", "redo", "add", "delete"}) {
        tools->addAction(Command(QString::fromLatin1(name)));
    }
    // No quiz is open yet, so every command that needs one starts disabled.
    for (QAction* each : quizActions_) {
        each->setEnabled(false);
    }
}

void MakerWindow::BuildQuizMenu() {
    QMenu* file = menuBar()->addMenu(tr("&Quiz"));
    AddCommand(
        file, "new", tr("&New quiz…"), QKeySequence::New,
        [this] {
            // A save dialog lets the teacher name a folder that does not yet exist; it gives an
            // empty name on cancel.
            const QString folder = QFileDialog::getSaveFileName(
                this, tr("Name the new quiz's folder"), DocumentsFolder() + u'/' + tr("My quiz"));
            // AskToSave comes only after a name was chosen, so cancelling the dialog leaves the
            // open quiz as it was; if AskToSave gives false, nothing opens.
            if (!folder.isEmpty() && AskToSave()) {
                NewQuiz(folder);
            }
        },
        false, "document-new");
    AddCommand(
        file, "open", tr("&Open a quiz…"), QKeySequence::Open,
        [this] {
            // A quiz folder opens by its data.txt, as the game's own
            // chooser has it.
            const QString quiz = QFileDialog::getOpenFileName(
                this, tr("Open a quiz file, or the data.txt of a quiz folder"), DocumentsFolder(),
                tr("Quizzes (*.verakel *.VERAKEL data.txt DATA.TXT Data.txt);;%1")
                    .arg(QuizFileFilter()));
            if (!quiz.isEmpty() && AskToSave()) {
                OpenQuiz(quiz);
            }
        },
        false, "document-open");
    // The recent menu's callback wraps its work in Guarded and calls it at once, under the same
    // guard as the menu commands.
    recent_ = std::make_unique<RecentQuizzes>(file->addMenu(tr("Open &recent")),
                                              [this](const QString& folder) {
                                                  Guarded([this, folder] {
                                                      if (AskToSave()) {
                                                          OpenQuiz(folder);
                                                      }
                                                  })();
                                              });
    AddCommand(
        file, "save", tr("&Save"), QKeySequence::Save, [this] { Save(); }, true, "document-save");
    AddCommand(
        file, "saveCopy", tr("Save a &copy…"), QKeySequence::SaveAs, [this] { ChooseCopyFolder(); },
        true, "document-save-as");
    AddCommand(
        file, "share", tr("S&hare with pupils…"), QKeySequence(tr("Ctrl+Shift+E")),
        [this] { ShareWithPupils(); }, true, "document-send");
    AddCommand(
        file, "close", tr("C&lose the quiz"), QKeySequence::Close,
        [this] {
            if (AskToSave()) {
                CloseQuiz();
            }
        },
        true, "document-close");
    file->addSeparator();
    AddCommand(
        file, "import", tr("&Import a test, spreadsheet or Moodle quiz…"),
        QKeySequence(tr("Ctrl+I")), [this] { ImportFile(); }, false, "document-import");
    AddCommand(
        file, "export", tr("&Export to Moodle, GIFT, Aiken or CSV…"), QKeySequence(tr("Ctrl+E")),
        [this] { ExportFile(); }, true, "document-export");
    file->addSeparator();
    AddCommand(
        file, "play", tr("&Play"), QKeySequence(Qt::Key_F5), [this] { Play(); }, true,
        "media-playback-start");
    file->addSeparator();
    AddCommand(
        file, "quit", tr("&Quit"), QKeySequence::Quit, [this] { close(); }, false,
        "application-exit");
}

// "Undo: write the right answer as its choice's text": the step in its
// own words, or just "Undo" when there is none. On the toolbar, where the
// words would shift the buttons, only "Undo".
void MakerWindow::AddUndoStep(QMenu* edit, bool undo) {
    const QString label = undo ? tr("&Undo") : tr("&Redo");
    const QString named = undo ? tr("&Undo: %1") : tr("&Redo: %1");
    QAction* made = edit->addAction(label);
    made->setObjectName(undo ? QStringLiteral("undo") : QStringLiteral("redo"));
    made->setIcon(ThemeIcon(undo ? "edit-undo" : "edit-redo"));
    // The icon text stays the plain word, without the access-key ampersand.
    made->setIconText(QString(label).remove(u'&'));
    made->setShortcut(undo ? QKeySequence::Undo : QKeySequence::Redo);
    made->setEnabled(false);
    connect(made, &QAction::triggered, this, Guarded([this, undo] {
                if (undo) {
                    undo_.undo();
                } else {
                    undo_.redo();
                }
            }));
    // The menu text names the step and the tooltip repeats it, while the toolbar's icon text stays
    // "Undo" or "Redo".
    const auto retext = [made, label, named](const QString& text) {
        made->setText(text.isEmpty() ? label : named.arg(text));
        made->setIconText(QString(label).remove(u'&'));
        made->setToolTip(QString(made->text()).remove(u'&'));
    };
    if (undo) {
        // The stack's signals keep each action's text and enabled state in step with what can be
        // undone or redone.
        connect(&undo_, &QUndoStack::undoTextChanged, made, retext);
        connect(&undo_, &QUndoStack::canUndoChanged, made, &QAction::setEnabled);
    } else {
        connect(&undo_, &QUndoStack::redoTextChanged, made, retext);
        connect(&undo_, &QUndoStack::canRedoChanged, made, &QAction::setEnabled);
    }
}

void MakerWindow::BuildEditMenu() {
    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    AddUndoStep(edit, true);
    AddUndoStep(edit, false);
    edit->addSeparator();
    AddCommand(
        edit, "add", tr("&Add a question"), QKeySequence(Qt::Key_Insert),
        [this] {
            // Straight into its text.
            const int row = CurrentRow() + 1;
            // The new question goes after the current row; with no current row (-1), it goes
            // first, at row 0.
            model_->Insert(row);
            const QModelIndex text = model_->index(row, QuestionModel::Question);
            table_->setCurrentIndex(text);
            table_->edit(text);
        },
        true, "list-add");
    AddCommand(
        edit, "delete", tr("&Delete the question"), QKeySequence(tr("Ctrl+Del")),
        [this] { DeleteQuestions(); }, true, "list-remove");
    AddCommand(edit, "duplicate", tr("Dup&licate the question"), QKeySequence(tr("Ctrl+D")),
               [this] {
                   if (CurrentRow() >= 0) {
                       // The copy lands just after the original, so the selection moves to it.
                       model_->Duplicate(CurrentRow());
                       SelectRow(CurrentRow() + 1);
                   }
               });
    AddCommand(edit, "moveUp", tr("Mo&ve up"), QKeySequence(tr("Alt+Up")),
               [this] { MoveQuestion(-1); });
    AddCommand(edit, "moveDown", tr("Move do&wn"), QKeySequence(tr("Alt+Down")),
               [this] { MoveQuestion(1); });
    edit->addSeparator();
    AddCommand(edit, "copy", tr("&Copy the questions"), QKeySequence::Copy, [this] {
        if (!SelectedRows().empty()) {
            QApplication::clipboard()->setText(model_->Copy(SelectedRows()));
        }
    });
    AddCommand(edit, "paste", tr("&Paste questions"), QKeySequence::Paste,
               [this] { PasteQuestions(); });
}

void MakerWindow::DeleteQuestions() {
    const std::vector<int> rows = SelectedRows();
    if (rows.empty()) {
        return;
    }
    model_->Remove(rows);
    // The selection stays at the first deleted place, or on the new last row. Deleting row 9 of 10
    // leaves 9 rows and selects min(9, 8) = 8; deleting all selects -1.
    SelectRow(std::min(rows.front(), model_->rowCount() - 1));
    statusBar()->showMessage(
        tr("%n question(s) deleted: Undo (%1) brings them back.", nullptr,
           static_cast<int>(rows.size()))
            .arg(QKeySequence(QKeySequence::Undo).toString(QKeySequence::NativeText)));
}

void MakerWindow::MoveQuestion(int by) {
    const int row = CurrentRow();
    // Moves that would leave the grid are ignored, such as moving row 0 up.
    if (row >= 0 && row + by >= 0 && row + by < model_->rowCount()) {
        model_->Move(row, row + by);
        SelectRow(row + by);
    }
}

void MakerWindow::PasteQuestions() {
    const int row = CurrentRow() + 1;
    int leftOut = 0;
    // Paste gives the count pasted and, through leftOut, the count it turned away.
    const int pasted = model_->Paste(row, QApplication::clipboard()->text(), &leftOut);
    if (pasted > 0) {
        SelectRow(row);
    }
    if (leftOut > 0) {
        Say(tr("%n question(s) were not pasted: a quiz holds at most 500 questions.", nullptr,
               leftOut));
    }
    // The count is shown even when nothing was pasted.
    statusBar()->showMessage(tr("%n question(s) pasted", nullptr, pasted));
}

void MakerWindow::BuildPictureMenu() {
    QMenu* pictures = menuBar()->addMenu(tr("&Pictures and sounds"));
    AddCommand(pictures, "choosePicture", tr("&Choose the question's picture…"),
               QKeySequence(tr("Ctrl+P")), [this] { ChoosePicture(); });
    AddCommand(pictures, "removePicture", tr("Re&move the question's picture"),
               QKeySequence(tr("Ctrl+Shift+P")), [this] {
                   if (CurrentRow() >= 0) {
                       // An empty picture source takes the picture away.
                       model_->SetPicture(CurrentRow(), {});
                   }
               });
    pictures->addSeparator();
    // Whole sentences, each with its own access key, for the translators.
    const std::pair<std::string_view, QString> fixed[] = {
        {kWelcomePicture, tr("Replace the &welcome picture…")},
        {kNoPicture, tr("Replace the &fallback picture…")},
        {kEndPicture, tr("Replace the c&losing picture…")}};
    for (const auto& [name, words] : fixed) {
        // Each command is named "replace " plus the file's name; the temporary string lives until
        // AddCommand returns.
        AddCommand(pictures, ("replace " + std::string(name)).c_str(), words, {},
                   [this, name = std::string(name)] {
                       const QString file = QFileDialog::getOpenFileName(
                           this, tr("Choose a picture"), {}, PictureFilter());
                       if (!file.isEmpty()) {
                           ReplaceFixedFile(name, file);
                       }
                   });
    }
    pictures->addSeparator();
    const std::pair<std::string_view, QString> sounds[] = {
        {kNextCue, tr("Replace the sound of &NEXT…")},
        {kRestartCue, tr("Replace the sound of R&ESTART…")},
        {kRightCue, tr("Replace the sound of &a right answer…")},
        {kWrongCue, tr("Replace the sound of a wron&g answer…")}};
    for (const auto& [cue, words] : sounds) {
        AddCommand(pictures, ("replace " + std::string(cue)).c_str(), words, {},
                   [this, name = std::string(cue)] {
                       const QString file = QFileDialog::getOpenFileName(
                           this, tr("Choose a sound"), {}, tr("Sounds (*.wav *.WAV)"));
                       // Only when ReplaceFixedFile succeeds is the new sound played from its
                       // stored bytes, so the teacher hears what was taken in.
                       if (!file.isEmpty() && ReplaceFixedFile(name, file)) {
                           PlayCue(name, *document_->State().fixedFiles.at(name));
                       }
                   });
    }
}

void MakerWindow::BuildViewMenu() {
    QMenu* view = menuBar()->addMenu(tr("&View"));
    QAction* side = view->addAction(tr("The &preview and the findings"));
    side->setObjectName(QStringLiteral("sidePanel"));
    side->setCheckable(true);
    side->setChecked(true);
    side->setShortcut(QKeySequence(Qt::Key_F9));
    // The check state drives the side panel's visibility directly.
    connect(side, &QAction::toggled, side_, &QWidget::setVisible);
    QAction* mendAll = view->addAction(tr("&Mend all that can be mended"));
    mendAll->setObjectName(QStringLiteral("mendAll"));
    mendAll->setShortcut(QKeySequence(tr("Ctrl+M")));
    connect(mendAll, &QAction::triggered, this, Guarded([this] { MendAll(); }));
    // "Mend all" joins the quiz commands, so it is disabled with them.
    quizActions_.push_back(mendAll);
}

QAction* MakerWindow::Command(const QString& name) const {
    // findChild searches the whole tree of children; null when no action has the name.
    return findChild<QAction*>(name);
}

}  // namespace verakel
