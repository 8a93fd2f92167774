// The maker's commands: its menus and toolbar, each command guarded (see
// MakerWindow::Guarded) and named for tests.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QIcon>
#include <QMenuBar>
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
    for (const auto& [theme, pixmap] : kFallbacks) {
        if (std::string_view(theme) == name) {
            fallback = QApplication::style()->standardIcon(pixmap);
        }
    }
    return QIcon::fromTheme(QString::fromLatin1(name), fallback);
}

}  // namespace

void MakerWindow::BuildActions() {
    // A command: its menu, its name (for tests), its words with a mnemonic,
    // a freedesktop theme icon where one fits, its shortcut, what it does.
    auto action = [this](QMenu* menu, const char* name, const QString& text,
                         const QKeySequence& key, auto slot, bool needsQuiz = true,
                         const char* icon = nullptr) {
        QAction* made = menu->addAction(text);
        made->setObjectName(QString::fromLatin1(name));
        if (icon != nullptr) {
            made->setIcon(ThemeIcon(icon));
        }
        if (!key.isEmpty()) {
            made->setShortcut(key);
        }
        connect(made, &QAction::triggered, this, Guarded(slot));
        if (needsQuiz) {
            quizActions_.push_back(made);
        }
        return made;
    };
    QMenu* file = menuBar()->addMenu(tr("&Quiz"));
    action(
        file, "new", tr("&New quiz…"), QKeySequence::New,
        [this] {
            const QString folder = QFileDialog::getSaveFileName(
                this, tr("Name the new quiz's folder"), DocumentsFolder() + u'/' + tr("My quiz"));
            if (!folder.isEmpty() && AskToSave()) {
                NewQuiz(folder);
            }
        },
        false, "document-new");
    action(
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
    recent_ = std::make_unique<RecentQuizzes>(file->addMenu(tr("Open &recent")),
                                              [this](const QString& folder) {
                                                  Guarded([this, folder] {
                                                      if (AskToSave()) {
                                                          OpenQuiz(folder);
                                                      }
                                                  })();
                                              });
    action(
        file, "save", tr("&Save"), QKeySequence::Save, [this] { Save(); }, true, "document-save");
    action(
        file, "saveCopy", tr("Save a &copy…"), QKeySequence::SaveAs, [this] { ChooseCopyFolder(); },
        true, "document-save-as");
    action(
        file, "share", tr("S&hare with pupils…"), QKeySequence(tr("Ctrl+Shift+E")),
        [this] { ShareWithPupils(); }, true, "document-send");
    action(
        file, "close", tr("C&lose the quiz"), QKeySequence::Close,
        [this] {
            if (AskToSave()) {
                CloseQuiz();
            }
        },
        true, "document-close");
    file->addSeparator();
    action(
        file, "import", tr("&Import a spreadsheet or Moodle quiz…"), QKeySequence(tr("Ctrl+I")),
        [this] { ImportFile(); }, false, "document-import");
    action(
        file, "export", tr("&Export to Moodle, GIFT, Aiken or CSV…"), QKeySequence(tr("Ctrl+E")),
        [this] { ExportFile(); }, true, "document-export");
    file->addSeparator();
    action(
        file, "play", tr("&Play"), QKeySequence(Qt::Key_F5), [this] { Play(); }, true,
        "media-playback-start");
    file->addSeparator();
    action(
        file, "quit", tr("&Quit"), QKeySequence::Quit, [this] { close(); }, false,
        "application-exit");

    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    // "Undo: write the right answer as its choice's text": the step in its
    // own words, or just "Undo" when there is none.
    // On the toolbar, where the words would shift the buttons, only "Undo".
    const auto step = [this, edit](const char* name, const QString& label, const QString& named,
                                   const QKeySequence& key, void (QUndoStack::*go)(),
                                   void (QUndoStack::*textChanged)(const QString&),
                                   void (QUndoStack::*canChanged)(bool)) {
        QAction* made = edit->addAction(label);
        made->setObjectName(QString::fromLatin1(name));
        made->setIcon(ThemeIcon(std::string_view(name) == "undo" ? "edit-undo" : "edit-redo"));
        made->setIconText(QString(label).remove(u'&'));
        made->setShortcut(key);
        made->setEnabled(false);
        connect(made, &QAction::triggered, this, Guarded([this, go] { (undo_.*go)(); }));
        connect(&undo_, textChanged, made, [made, label, named](const QString& text) {
            made->setText(text.isEmpty() ? label : named.arg(text));
            made->setIconText(QString(label).remove(u'&'));
            made->setToolTip(QString(made->text()).remove(u'&'));
        });
        connect(&undo_, canChanged, made, &QAction::setEnabled);
        return made;
    };
    step("undo", tr("&Undo"), tr("&Undo: %1"), QKeySequence::Undo, &QUndoStack::undo,
         &QUndoStack::undoTextChanged, &QUndoStack::canUndoChanged);
    step("redo", tr("&Redo"), tr("&Redo: %1"), QKeySequence::Redo, &QUndoStack::redo,
         &QUndoStack::redoTextChanged, &QUndoStack::canRedoChanged);
    edit->addSeparator();
    action(
        edit, "add", tr("&Add a question"), QKeySequence(Qt::Key_Insert),
        [this] {
            // Straight into its text.
            const int row = CurrentRow() + 1;
            model_->Insert(row);
            const QModelIndex text = model_->index(row, QuestionModel::Question);
            table_->setCurrentIndex(text);
            table_->edit(text);
        },
        true, "list-add");
    action(
        edit, "delete", tr("&Delete the question"), QKeySequence(tr("Ctrl+Del")),
        [this] {
            const std::vector<int> rows = SelectedRows();
            if (!rows.empty()) {
                model_->Remove(rows);
                SelectRow(std::min(rows.front(), model_->rowCount() - 1));
                statusBar()->showMessage(
                    tr("%n question(s) deleted: Undo (%1) brings them back.", nullptr,
                       static_cast<int>(rows.size()))
                        .arg(QKeySequence(QKeySequence::Undo).toString(QKeySequence::NativeText)));
            }
        },
        true, "list-remove");
    action(edit, "duplicate", tr("D&uplicate the question"), QKeySequence(tr("Ctrl+D")), [this] {
        if (CurrentRow() >= 0) {
            model_->Duplicate(CurrentRow());
            SelectRow(CurrentRow() + 1);
        }
    });
    action(edit, "moveUp", tr("Move &up"), QKeySequence(tr("Alt+Up")), [this] {
        const int row = CurrentRow();
        if (row > 0) {
            model_->Move(row, row - 1);
            SelectRow(row - 1);
        }
    });
    action(edit, "moveDown", tr("Move do&wn"), QKeySequence(tr("Alt+Down")), [this] {
        const int row = CurrentRow();
        if (row >= 0 && row + 1 < model_->rowCount()) {
            model_->Move(row, row + 1);
            SelectRow(row + 1);
        }
    });
    edit->addSeparator();
    action(edit, "copy", tr("&Copy the questions"), QKeySequence::Copy, [this] {
        if (!SelectedRows().empty()) {
            QApplication::clipboard()->setText(model_->Copy(SelectedRows()));
        }
    });
    action(edit, "paste", tr("&Paste questions"), QKeySequence::Paste, [this] {
        const int row = CurrentRow() + 1;
        int leftOut = 0;
        const int pasted = model_->Paste(row, QApplication::clipboard()->text(), &leftOut);
        if (pasted > 0) {
            SelectRow(row);
        }
        if (leftOut > 0) {
            Say(tr("%n question(s) were not pasted: a quiz holds at most 500 questions.", nullptr,
                   leftOut));
        }
        statusBar()->showMessage(tr("%n question(s) pasted", nullptr, pasted));
    });

    QMenu* pictures = menuBar()->addMenu(tr("&Pictures and sounds"));
    action(pictures, "choosePicture", tr("&Choose the question's picture…"),
           QKeySequence(tr("Ctrl+P")), [this] { ChoosePicture(); });
    action(pictures, "removePicture", tr("&Remove the question's picture"),
           QKeySequence(tr("Ctrl+Shift+P")), [this] {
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
        action(pictures, ("replace " + std::string(name)).c_str(), tr("Replace %1…").arg(what), {},
               [this, name = std::string(name)] {
                   const QString file = QFileDialog::getOpenFileName(this, tr("Choose a picture"),
                                                                     {}, PictureFilter());
                   if (!file.isEmpty()) {
                       ReplaceFixedFile(name, file);
                   }
               });
    }
    pictures->addSeparator();
    // The mnemonics of the four sounds' commands: a letter of each event's
    // words, in its order, different for each.
    const QString soundKeys = tr("NRAW");
    int sound = 0;
    for (const CueEvent& cue : kCues) {
        QString event = Q(Tr("Checker", std::string(cue.event).c_str()));
        // The mnemonic on a letter of the event's words, one of its own each.
        const QChar key = soundKeys.at(sound++);
        const qsizetype at = event.indexOf(key, 0, Qt::CaseInsensitive);
        if (at >= 0) {
            event.insert(at, u'&');
        }
        action(pictures, ("replace " + std::string(cue.name)).c_str(),
               tr("Replace the sound of %1…").arg(event), {}, [this, name = std::string(cue.name)] {
                   const QString file = QFileDialog::getOpenFileName(this, tr("Choose a sound"), {},
                                                                     tr("Sounds (*.wav *.WAV)"));
                   if (!file.isEmpty() && ReplaceFixedFile(name, file)) {
                       PlayCue(name, *document_->State().fixedFiles.at(name));
                   }
               });
    }
    QMenu* view = menuBar()->addMenu(tr("&View"));
    QAction* side = view->addAction(tr("The &preview and the findings"));
    side->setObjectName(QStringLiteral("sidePanel"));
    side->setCheckable(true);
    side->setChecked(true);
    side->setShortcut(QKeySequence(Qt::Key_F9));
    connect(side, &QAction::toggled, side_, &QWidget::setVisible);
    QAction* mendAll = view->addAction(tr("&Mend all that can be mended"));
    mendAll->setObjectName(QStringLiteral("mendAll"));
    mendAll->setShortcut(QKeySequence(tr("Ctrl+M")));
    connect(mendAll, &QAction::triggered, this, Guarded([this] { MendAll(); }));
    quizActions_.push_back(mendAll);

    QToolBar* tools = addToolBar(tr("Quiz"));
    tools->setObjectName(QStringLiteral("Tools"));
    tools->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    for (const char* name : {"new", "open", "save", "play", "undo", "redo", "add", "delete"}) {
        tools->addAction(Command(QString::fromLatin1(name)));
    }
    for (QAction* each : quizActions_) {
        each->setEnabled(false);
    }
}

QAction* MakerWindow::Command(const QString& name) const {
    return findChild<QAction*>(name);
}

}  // namespace verakel
