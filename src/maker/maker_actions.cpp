// The maker's commands: its menus and toolbar, each command guarded (see
// MakerWindow::Guarded) and named for tests.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

#include "maker_support.h"
#include "maker_window.h"

namespace verakel {

void MakerWindow::BuildActions() {
    auto action = [this](QMenu* menu, const char* name, const QString& text,
                         const QKeySequence& key, auto slot, bool needsQuiz = true) {
        QAction* made = menu->addAction(text);
        made->setObjectName(QString::fromLatin1(name));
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
            const QString folder =
                QFileDialog::getSaveFileName(this, tr("Name the new quiz's folder"),
                                             DocumentsFolder() + QStringLiteral("/My quiz"));
            if (!folder.isEmpty() && AskToSave()) {
                NewQuiz(folder);
            }
        },
        false);
    action(
        file, "open", tr("&Open quiz folder…"), QKeySequence::Open,
        [this] {
            const QString folder =
                QFileDialog::getExistingDirectory(this, tr("Open a quiz folder"));
            if (!folder.isEmpty() && AskToSave()) {
                OpenQuiz(folder);
            }
        },
        false);
    recent_ = std::make_unique<RecentQuizzes>(file->addMenu(tr("Open &recent")),
                                              [this](const QString& folder) {
                                                  Guarded([this, folder] {
                                                      if (AskToSave()) {
                                                          OpenQuiz(folder);
                                                      }
                                                  })();
                                              });
    action(file, "save", tr("&Save"), QKeySequence::Save, [this] { Save(); });
    action(file, "saveCopy", tr("Save a &copy…"), QKeySequence::SaveAs,
           [this] { ChooseCopyFolder(); });
    file->addSeparator();
    action(
        file, "import", tr("&Import a spreadsheet or Moodle quiz…"), QKeySequence(tr("Ctrl+I")),
        [this] { ImportFile(); }, false);
    action(file, "export", tr("&Export to Moodle, GIFT, Aiken or CSV…"), QKeySequence(tr("Ctrl+E")),
           [this] { ExportFile(); });
    file->addSeparator();
    action(file, "play", tr("&Play"), QKeySequence(Qt::Key_F5), [this] { Play(); });
    file->addSeparator();
    action(
        file, "quit", tr("&Quit"), QKeySequence::Quit, [this] { close(); }, false);

    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    // "Undo: write the right answer as its choice's text": the step in its
    // own words, or just "Undo" when there is none.
    const auto step = [this, edit](const char* name, const QString& label, const QString& named,
                                   const QKeySequence& key, void (QUndoStack::*go)(),
                                   void (QUndoStack::*textChanged)(const QString&),
                                   void (QUndoStack::*canChanged)(bool)) {
        QAction* made = edit->addAction(label);
        made->setObjectName(QString::fromLatin1(name));
        made->setShortcut(key);
        made->setEnabled(false);
        connect(made, &QAction::triggered, this, Guarded([this, go] { (undo_.*go)(); }));
        connect(&undo_, textChanged, made, [made, label, named](const QString& text) {
            made->setText(text.isEmpty() ? label : named.arg(text));
        });
        connect(&undo_, canChanged, made, &QAction::setEnabled);
        return made;
    };
    step("undo", tr("&Undo"), tr("&Undo: %1"), QKeySequence::Undo, &QUndoStack::undo,
         &QUndoStack::undoTextChanged, &QUndoStack::canUndoChanged);
    step("redo", tr("&Redo"), tr("&Redo: %1"), QKeySequence::Redo, &QUndoStack::redo,
         &QUndoStack::redoTextChanged, &QUndoStack::canRedoChanged);
    edit->addSeparator();
    action(edit, "add", tr("&Add a question"), QKeySequence(Qt::Key_Insert), [this] {
        const int row = CurrentRow() + 1;
        model_->Insert(row);
        SelectRow(row);
    });
    action(edit, "delete", tr("&Delete the question"), QKeySequence(Qt::Key_Delete), [this] {
        const std::vector<int> rows = SelectedRows();
        if (!rows.empty()) {
            model_->Remove(rows);
            SelectRow(std::min(rows.front(), model_->rowCount() - 1));
        }
    });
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
    action(pictures, "removePicture", tr("&Remove the question's picture"), {}, [this] {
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
        action(pictures, "replacePicture", tr("Replace %1…").arg(what), {},
               [this, name = std::string(name)] {
                   const QString file = QFileDialog::getOpenFileName(this, tr("Choose a picture"),
                                                                     {}, PictureFilter());
                   if (!file.isEmpty()) {
                       ReplaceFixedFile(name, file);
                   }
               });
    }
    pictures->addSeparator();
    for (const CueEvent& cue : kCues) {
        action(pictures, "replaceSound",
               tr("Replace the sound of %1…").arg(Q(std::string(cue.event))), {},
               [this, name = std::string(cue.name)] {
                   const QString file = QFileDialog::getOpenFileName(this, tr("Choose a sound"), {},
                                                                     tr("Sounds (*.wav *.WAV)"));
                   if (!file.isEmpty() && ReplaceFixedFile(name, file)) {
                       PlayCue(name, *document_->State().fixedFiles.at(name));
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

QAction* MakerWindow::Command(const QString& name) const {
    return findChild<QAction*>(name);
}

}  // namespace verakel
