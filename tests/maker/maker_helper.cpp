// A maker that types into quizzes and then waits to be killed, for the
// tests of what survives: maker_helper MODE QUIZ...
//   autosave:   types into each quiz; says "ready" once the edits are kept
//               aside by themselves;
//   typing:     types into a cell of each quiz and leaves the cell open;
//               "ready" once what is typed is kept aside;
//   term:       types, says "ready" at once, then shows a box (as the maker
//               does when a quiz cannot be opened) and waits in it;
//   import:     types, then imports the written test named last, and
//               waits in its review;
//   recovering: opens quizzes a crash left edits for; "ready" while it
//               asks whether to recover them;
//   hammer:     edits the quiz without end, keeping each edit aside or
//               saving it, and says "kept N" once edit N is safe.
#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <vector>

#include "maker_window.h"
#include "program_start.h"
#include "quiz_recovery.h"

namespace {

using verakel::MakerWindow;
using verakel::QuestionModel;

void Say(const char* line) {
    std::puts(line);
    std::fflush(stdout);
}

QString Typed(int n) {
    return QStringLiteral("Typed before the end %1").arg(n);
}

// Types into the first question's cell as keys would, and leaves it open.
void TypeIntoCell(MakerWindow& window, const QString& text) {
    const QModelIndex cell = window.Model()->index(0, QuestionModel::Question);
    window.Table()->setCurrentIndex(cell);
    window.Table()->edit(cell);
    auto* line = qobject_cast<QLineEdit*>(window.Table()->indexWidget(cell));
    line->selectAll();
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(line, &press);
    }
}

bool AllKeptAside(const std::vector<std::unique_ptr<MakerWindow>>& windows) {
    for (const auto& window : windows) {
        if (!QFileInfo::exists(
                QString::fromStdString(verakel::RecoveryFileOf(*window->Document())))) {
            return false;
        }
    }
    return true;
}

// Edit after edit of the first question, each kept aside, every third
// saved.
void Hammer(MakerWindow& window, int n) {
    QuestionModel* model = window.Model();
    model->setData(model->index(0, QuestionModel::Question), Typed(n), Qt::EditRole);
    if (n % 3 == 0) {
        window.Save();
    } else {
        window.WriteRecoveryNow();
    }
    std::printf("kept %d\n", n);
    std::fflush(stdout);
    QTimer::singleShot(0, &window, [&window, n] { Hammer(window, n + 1); });
}

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString mode = QString::fromLocal8Bit(argv[1]);
    std::vector<std::unique_ptr<MakerWindow>> windows;
    verakel::QuitOnTermination([&windows] {
        for (const auto& window : windows) {
            window->EndNow();
        }
    });
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (AllKeptAside(windows)) {
            poll.stop();
            Say("ready");
        }
    });
    QTimer::singleShot(0, [&] {
        const int quizzes = mode == u"import" ? argc - 1 : argc;
        for (int i = 2; i < quizzes; ++i) {
            windows.push_back(std::make_unique<MakerWindow>(verakel::MakerPaths{}));
            MakerWindow& window = *windows.back();
            if (mode == u"recovering") {
                QTimer::singleShot(300, [] { Say("ready"); });
            }
            if (!window.OpenQuiz(QString::fromLocal8Bit(argv[i]))) {
                QCoreApplication::exit(2);
                return;
            }
            if (mode == u"typing") {
                TypeIntoCell(window, Typed(i - 1));
            } else if (mode != u"recovering") {
                QuestionModel* model = window.Model();
                model->setData(model->index(0, QuestionModel::Question), Typed(i - 1),
                               Qt::EditRole);
            }
        }
        if (mode == u"term") {
            Say("ready");
            windows.front()->OpenQuiz(QStringLiteral("/none"));
        } else if (mode == u"import") {
            Say("ready");
            windows.front()->Import(QString::fromLocal8Bit(argv[argc - 1]));
        } else if (mode == u"hammer") {
            Say("ready");
            Hammer(*windows.front(), 1);
        } else if (mode != u"recovering") {
            poll.start(50);
        }
    });
    return QApplication::exec();
}
