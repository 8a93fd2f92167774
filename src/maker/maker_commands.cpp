// The maker's commands: its menus and toolbar, each command guarded and
// named for tests.
#include "maker_commands.h"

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
#include "question_model.h"
#include "question_table.h"
#include "quiz_document.h"

namespace verakel {

namespace {

// A freedesktop theme icon, or, on a desktop without an icon theme, the
// style's own icon for the same thing.
QIcon ThemeIcon(const char* name) {
    // Maps theme icon names to style pixmaps. A name missing from this table, such as
    // "document-send" or "document-import", keeps an empty fallback, so without a theme that
    // action shows no icon.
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
    // Names are compared by their characters through string_view, not by pointer, so a caller's
    // literal matches even when it is a different copy.
    for (const auto& [theme, pixmap] : kFallbacks) {
        if (std::string_view(theme) == name) {
            fallback = QApplication::style()->standardIcon(pixmap);
        }
    }
    // The theme icon is used when the current theme has it; otherwise the style fallback found
    // above is used.
    return QIcon::fromTheme(QString::fromLatin1(name), fallback);
}

}  // namespace

QAction* MakerCommands::AddCommand(QMenu* menu, const char* name, const QString& text,
                                   const QKeySequence& key, std::function<void()> slot,
                                   bool needsQuiz, const char* icon) {
    QAction* made = menu->addAction(text);
    made->setObjectName(QString::fromLatin1(name));
    if (icon != nullptr) {
        made->setIcon(ThemeIcon(icon));
    }
    // The fixed-file commands pass an empty sequence, so they get no shortcut.
    if (!key.isEmpty()) {
        made->setShortcut(key);
    }
    // With the window as the context object, the connection ends when the window is destroyed.
    QObject::connect(made, &QAction::triggered, &window_, Guarded(context_, std::move(slot)));
    if (needsQuiz) {
        quizActions_.push_back(made);
    }
    return made;
}

// The menus must be built before the toolbar, because the toolbar looks its actions up by
// objectName. recent_ is made inside BuildQuizMenu, so Recent() can be called once the constructor
// returns.
MakerCommands::MakerCommands(QMainWindow& window, MakerContext& context, QUndoStack& undo,
                             CommandTargets targets)
    : window_(window), context_(context), undo_(undo), targets_(std::move(targets)) {
    BuildQuizMenu();
    BuildEditMenu();
    BuildPictureMenu();
    BuildViewMenu();
    // F10 opens the first menu, as on the desktops teachers know.
    QObject::connect(new QShortcut(QKeySequence(Qt::Key_F10), &window_), &QShortcut::activated,
                     &window_, [this] {
                         // With no menus on the bar, F10 does nothing.
                         if (const QList<QAction*> menus = window_.menuBar()->actions();
                             !menus.isEmpty()) {
                             window_.menuBar()->setActiveAction(menus.first());
                         }
                     });
    QToolBar* tools = window_.addToolBar(tr("Quiz"));
    tools->setObjectName(QStringLiteral("Tools"));
    tools->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The toolbar holds the same QAction objects as the menus, so the enabled state, shortcut and
    // undo text are shared between them.
    for (const char* name : {"new", "open", "save", "play", "undo", "redo", "add", "delete"}) {
        tools->addAction(window_.findChild<QAction*>(QString::fromLatin1(name)));
    }
    // No quiz is open at construction, so every quiz-bound command starts off until
    // EnableQuizCommands(true) is called.
    EnableQuizCommands(false);
}

void MakerCommands::EnableQuizCommands(bool open) {
    // Only collected actions change. Undo and Redo follow the undo stack instead, and the
    // side-panel toggle is never disabled.
    for (QAction* each : quizActions_) {
        each->setEnabled(open);
    }
}

void MakerCommands::BuildQuizMenu() {
    QMenu* file = window_.menuBar()->addMenu(tr("&Quiz"));
    AddCommand(
        file, "new", tr("&New quiz…"), QKeySequence::New,
        [this] {
            // The save dialog only names the folder to create. Cancelling returns an empty string.
            const QString folder =
                QFileDialog::getSaveFileName(&window_, tr("Name the new quiz's folder"),
                                             DocumentsFolder() + u'/' + tr("My quiz"));
            // AskToSave is asked only after a folder was chosen, because && stops at an empty
            // result. If AskToSave returns false, no new quiz is made.
            if (!folder.isEmpty() && targets_.files.AskToSave()) {
                targets_.files.NewQuiz(folder);
            }
        },
        false, "document-new");
    AddCommand(
        file, "open", tr("&Open a quiz…"), QKeySequence::Open,
        [this] {
            // A quiz folder opens by its data.txt, as the game's own
            // chooser has it.
            const QString quiz = QFileDialog::getOpenFileName(
                &window_, tr("Open a quiz file, or the data.txt of a quiz folder"),
                DocumentsFolder(),
                tr("Quizzes (*.verakel *.VERAKEL data.txt DATA.TXT Data.txt);;%1")
                    .arg(QuizFileFilter()));
            if (!quiz.isEmpty() && targets_.files.AskToSave()) {
                targets_.files.OpenQuiz(quiz);
            }
        },
        false, "document-open");
    // The recent-quizzes callback takes a folder argument, so it calls context_.Guard itself
    // instead of Guarded. The folder is captured by value into the guarded command.
    recent_ = std::make_unique<RecentQuizzes>(file->addMenu(tr("Open &recent")),
                                              [this](const QString& folder) {
                                                  context_.Guard([this, folder] {
                                                      if (targets_.files.AskToSave()) {
                                                          targets_.files.OpenQuiz(folder);
                                                      }
                                                  });
                                              });
    AddCommand(
        file, "save", tr("&Save"), QKeySequence::Save, [this] { targets_.files.Save(); }, true,
        "document-save");
    AddCommand(
        file, "saveCopy", tr("Save a &copy…"), QKeySequence::SaveAs,
        [this] { targets_.files.ChooseCopyFolder(); }, true, "document-save-as");
    AddCommand(
        file, "share", tr("S&hare with pupils…"), QKeySequence(tr("Ctrl+Shift+E")),
        [this] { targets_.files.ShareWithPupils(); }, true, "document-send");
    // closeQuiz expects the edits to be saved or discarded already, so AskToSave runs first.
    AddCommand(
        file, "close", tr("C&lose the quiz"), QKeySequence::Close,
        [this] {
            if (targets_.files.AskToSave()) {
                targets_.closeQuiz();
            }
        },
        true, "document-close");
    file->addSeparator();
    // Import is not bound to an open quiz, so it stays usable from the start page. Export does
    // need a quiz.
    AddCommand(
        file, "import", tr("&Import a test, spreadsheet or Moodle quiz…"),
        QKeySequence(tr("Ctrl+I")), [this] { targets_.transfers.ImportFile(); }, false,
        "document-import");
    AddCommand(
        file, "export", tr("&Export to Moodle, GIFT, Aiken or CSV…"), QKeySequence(tr("Ctrl+E")),
        [this] { targets_.transfers.ExportFile(); }, true, "document-export");
    file->addSeparator();
    AddCommand(
        file, "play", tr("&Play"), QKeySequence(Qt::Key_F5), [this] { targets_.transfers.Play(); },
        true, "media-playback-start");
    file->addSeparator();
    // Quitting goes through the window's close, not through a separate path.
    AddCommand(
        file, "quit", tr("&Quit"), QKeySequence::Quit, [this] { window_.close(); }, false,
        "application-exit");
}

// "Undo: write the right answer as its choice's text": the step in its
// own words, or just "Undo" when there is none. On the toolbar, where the
// words would shift the buttons, only "Undo".
void MakerCommands::AddUndoStep(QMenu* edit, bool undo) {
    // `label` is used while the stack has no step text. `named` gets the step's text in its %1.
    const QString label = undo ? tr("&Undo") : tr("&Redo");
    const QString named = undo ? tr("&Undo: %1") : tr("&Redo: %1");
    QAction* made = edit->addAction(label);
    made->setObjectName(undo ? QStringLiteral("undo") : QStringLiteral("redo"));
    made->setIcon(ThemeIcon(undo ? "edit-undo" : "edit-redo"));
    // The toolbar text drops the '&' mnemonic. `label` is copied first, since remove() changes the
    // string in place and `label` is const.
    made->setIconText(QString(label).remove(u'&'));
    made->setShortcut(undo ? QKeySequence::Undo : QKeySequence::Redo);
    // The action starts disabled; canUndoChanged or canRedoChanged turn it on once the stack has a
    // step.
    made->setEnabled(false);
    QObject::connect(made, &QAction::triggered, &window_, Guarded(context_, [this, undo] {
                         if (undo) {
                             undo_.undo();
                         } else {
                             undo_.redo();
                         }
                     }));
    // Empty text gives the plain label. Otherwise, for a step text "add a question", the menu
    // shows "&Undo: add a question" and the tooltip shows "Undo: add a question". The icon text is
    // set back to the plain word each time so the toolbar buttons keep their width.
    const auto retext = [made, label, named](const QString& text) {
        made->setText(text.isEmpty() ? label : named.arg(text));
        made->setIconText(QString(label).remove(u'&'));
        made->setToolTip(QString(made->text()).remove(u'&'));
    };
    if (undo) {
        // Connected with `made` as the receiver, so these updates stop if the action is destroyed.
        QObject::connect(&undo_, &QUndoStack::undoTextChanged, made, retext);
        QObject::connect(&undo_, &QUndoStack::canUndoChanged, made, &QAction::setEnabled);
    } else {
        QObject::connect(&undo_, &QUndoStack::redoTextChanged, made, retext);
        QObject::connect(&undo_, &QUndoStack::canRedoChanged, made, &QAction::setEnabled);
    }
}

void MakerCommands::BuildEditMenu() {
    QMenu* edit = window_.menuBar()->addMenu(tr("&Edit"));
    AddUndoStep(edit, true);
    AddUndoStep(edit, false);
    edit->addSeparator();
    AddCommand(
        edit, "add", tr("&Add a question"), QKeySequence(Qt::Key_Insert),
        [this] {
            // Straight into its text.
            const int row = targets_.currentRow() + 1;
            context_.Model()->Insert(row);
            // The Question column is made current and its editor opened, so typing starts at once.
            const QModelIndex text = context_.Model()->index(row, QuestionModel::Question);
            context_.Table()->setCurrentIndex(text);
            context_.Table()->edit(text);
        },
        true, "list-add");
    AddCommand(
        edit, "delete", tr("&Delete the question"), QKeySequence(tr("Ctrl+Del")),
        [this] { DeleteQuestions(); }, true, "list-remove");
    AddCommand(edit, "duplicate", tr("Dup&licate the question"), QKeySequence(tr("Ctrl+D")),
               [this] {
                   // The copy lands at row+1 and is selected. With no current row, nothing
                   // happens.
                   if (targets_.currentRow() >= 0) {
                       context_.Model()->Duplicate(targets_.currentRow());
                       targets_.selectRow(targets_.currentRow() + 1);
                   }
               });
    AddCommand(edit, "moveUp", tr("Mo&ve up"), QKeySequence(tr("Alt+Up")),
               [this] { MoveQuestion(-1); });
    AddCommand(edit, "moveDown", tr("Move do&wn"), QKeySequence(tr("Alt+Down")),
               [this] { MoveQuestion(1); });
    edit->addSeparator();
    AddCommand(edit, "copy", tr("&Copy the questions"), QKeySequence::Copy, [this] {
        // The clipboard is left untouched when no rows are selected.
        if (!SelectedRows().empty()) {
            QApplication::clipboard()->setText(context_.Model()->Copy(SelectedRows()));
        }
    });
    AddCommand(edit, "paste", tr("&Paste questions"), QKeySequence::Paste,
               [this] { PasteQuestions(); });
}

// Removes the selected rows, or the current one when nothing is selected, then selects the row now
// at the first removed position, clamped to the last row. Example: removing rows 3 and 4 of 5
// leaves 3 rows, so min(3, 2) selects row 2. Removing every row selects -1.
void MakerCommands::DeleteQuestions() {
    const std::vector<int> rows = SelectedRows();
    if (rows.empty()) {
        return;
    }
    context_.Model()->Remove(rows);
    targets_.selectRow(std::min(rows.front(), context_.Model()->rowCount() - 1));
    // %n picks the plural form. %1 is the Undo shortcut in the platform's own notation.
    context_.Status(tr("%n question(s) deleted: Undo (%1) brings them back.", nullptr,
                       static_cast<int>(rows.size()))
                        .arg(QKeySequence(QKeySequence::Undo).toString(QKeySequence::NativeText)));
}

void MakerCommands::MoveQuestion(int by) {
    const int row = targets_.currentRow();
    // Both ends are checked. Row 0 moved by -1, or the last row moved by +1, falls outside
    // 0..rowCount-1 and does nothing.
    if (row >= 0 && row + by >= 0 && row + by < context_.Model()->rowCount()) {
        context_.Model()->Move(row, row + by);
        targets_.selectRow(row + by);
    }
}

void MakerCommands::PasteQuestions() {
    const int row = targets_.currentRow() + 1;
    int leftOut = 0;
    // Pastes below the current row, or at row 0 when there is none. The model reports through
    // leftOut how many clipboard questions went past the 500-question limit.
    const int pasted = context_.Model()->Paste(row, QApplication::clipboard()->text(), &leftOut);
    if (pasted > 0) {
        // The selection moves to the first pasted question only if at least one was pasted.
        targets_.selectRow(row);
    }
    if (leftOut > 0) {
        context_.Say(tr("%n question(s) were not pasted: a quiz holds at most 500 questions.",
                        nullptr, leftOut));
    }
    // The status is always shown, even when no question was pasted.
    context_.Status(tr("%n question(s) pasted", nullptr, pasted));
}

void MakerCommands::BuildPictureMenu() {
    QMenu* pictures = window_.menuBar()->addMenu(tr("&Pictures and sounds"));
    AddCommand(pictures, "choosePicture", tr("&Choose the question's picture…"),
               QKeySequence(tr("Ctrl+P")), [this] { ChoosePicture(); });
    AddCommand(pictures, "removePicture", tr("Re&move the question's picture"),
               QKeySequence(tr("Ctrl+Shift+P")), [this] {
                   if (targets_.currentRow() >= 0) {
                       // Passes an empty value as the picture for the current row. With no current
                       // row, nothing is changed.
                       context_.Model()->SetPicture(targets_.currentRow(), {});
                   }
               });
    pictures->addSeparator();
    // Whole sentences, each with its own access key, for the translators.
    const std::pair<std::string_view, QString> fixed[] = {
        {kWelcomePicture, tr("Replace the &welcome picture…")},
        {kNoPicture, tr("Replace the &fallback picture…")},
        {kEndPicture, tr("Replace the c&losing picture…")}};
    for (const auto& [name, words] : fixed) {
        // The c_str() temporary lives until the end of this call, and AddCommand copies it into
        // the objectName before returning. The lambda keeps its own std::string copy of the key.
        AddCommand(pictures, ("replace " + std::string(name)).c_str(), words, {},
                   [this, name = std::string(name)] {
                       const QString file = QFileDialog::getOpenFileName(
                           &window_, tr("Choose a picture"), {}, PictureFilter());
                       if (!file.isEmpty()) {
                           targets_.pictures.ReplaceFixedFile(name, file);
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
                           &window_, tr("Choose a sound"), {}, tr("Sounds (*.wav *.WAV)"));
                       // The cue is played only when ReplaceFixedFile reports success. It plays
                       // the file now stored under that key in the document's fixedFiles. at()
                       // throws std::out_of_range for a missing key, and that error reaches Guard.
                       if (!file.isEmpty() && targets_.pictures.ReplaceFixedFile(name, file)) {
                           targets_.pictures.PlayCue(
                               name, *context_.Document()->State().fixedFiles.at(name));
                       }
                   });
    }
}

void MakerCommands::BuildViewMenu() {
    QMenu* view = window_.menuBar()->addMenu(tr("&View"));
    // These two actions are made directly rather than through AddCommand. The side-panel toggle
    // drives the panel's visibility without a guard, and it starts checked to match a shown panel.
    QAction* side = view->addAction(tr("The &preview and the findings"));
    side->setObjectName(QStringLiteral("sidePanel"));
    side->setCheckable(true);
    side->setChecked(true);
    side->setShortcut(QKeySequence(Qt::Key_F9));
    QObject::connect(side, &QAction::toggled, &targets_.sidePanel, &QWidget::setVisible);
    QAction* mendAll = view->addAction(tr("&Mend all that can be mended"));
    mendAll->setObjectName(QStringLiteral("mendAll"));
    mendAll->setShortcut(QKeySequence(tr("Ctrl+M")));
    QObject::connect(mendAll, &QAction::triggered, &window_,
                     Guarded(context_, [this] { targets_.findings.MendAll(); }));
    // Added to quizActions_ by hand, so mendAll is disabled with the quiz-bound commands.
    quizActions_.push_back(mendAll);
}

void MakerCommands::ChoosePicture() {
    const int row = targets_.currentRow();
    // With no current question, no dialog opens.
    if (row < 0) {
        return;
    }
    const QString file =
        QFileDialog::getOpenFileName(&window_, tr("Choose a picture"), {}, PictureFilter());
    if (!file.isEmpty()) {
        targets_.pictures.SetPictureFromFile(row, file);
    }
}

// Builds the sorted list of distinct selected rows. If the table has no selection model, it
// returns an empty list without falling back to the current row.
std::vector<int> MakerCommands::SelectedRows() const {
    std::vector<int> rows;
    const QItemSelectionModel* selection = context_.Table()->selectionModel();
    if (selection == nullptr) {
        return rows;
    }
    // selectedIndexes yields one index per selected cell, so a row with three selected cells
    // appears three times. The find keeps only the first of them.
    for (const QModelIndex& index : selection->selectedIndexes()) {
        if (std::find(rows.begin(), rows.end(), index.row()) == rows.end()) {
            rows.push_back(index.row());
        }
    }
    // With nothing selected, the current row stands in, so Delete and Copy still act on the
    // question in hand.
    if (rows.empty() && targets_.currentRow() >= 0) {
        rows.push_back(targets_.currentRow());
    }
    // Ascending order means rows.front() is the lowest row, which DeleteQuestions relies on to
    // choose the next selection.
    std::sort(rows.begin(), rows.end());
    return rows;
}

}  // namespace verakel
