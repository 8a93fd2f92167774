// A maker that types into quizzes and then waits to be killed, for the
// tests of what survives: maker_helper autosave|term QUIZ...
//   autosave: says "ready" once the edits are kept aside by themselves;
//   term: says "ready" at once, then shows a box, as the maker does when a
//         quiz cannot be opened, and waits in it for SIGTERM.
#include <QApplication>
#include <QFileInfo>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <vector>

#include "maker_window.h"
#include "program_start.h"
#include "quiz_recovery.h"

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString mode = QString::fromLocal8Bit(argv[1]);
    std::vector<std::unique_ptr<verakel::MakerWindow>> windows;
    for (int i = 2; i < argc; ++i) {
        auto window = std::make_unique<verakel::MakerWindow>(verakel::MakerPaths{});
        if (!window->OpenQuiz(QString::fromLocal8Bit(argv[i]))) {
            return 2;
        }
        verakel::QuestionModel* model = window->Model();
        model->setData(model->index(0, verakel::QuestionModel::Question),
                       QStringLiteral("Typed before the end %1").arg(i - 1), Qt::EditRole);
        windows.push_back(std::move(window));
    }
    verakel::QuitOnTermination([&windows] {
        for (const auto& window : windows) {
            window->EndNow();
        }
    });
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (const auto& window : windows) {
            if (!QFileInfo::exists(
                    QString::fromStdString(verakel::RecoveryFileOf(*window->Document())))) {
                return;
            }
        }
        poll.stop();
        std::puts("ready");
        std::fflush(stdout);
    });
    if (mode == u"term") {
        std::puts("ready");
        std::fflush(stdout);
        QTimer::singleShot(0, [&windows] { windows.front()->OpenQuiz(QStringLiteral("/none")); });
    } else {
        poll.start(50);
    }
    return QApplication::exec();
}
