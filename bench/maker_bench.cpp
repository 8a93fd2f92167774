// The quiz maker with a full quiz: 500 questions, each with its picture.
// Prints the time from opening the quiz to the grid painted, the time an
// edit takes to show (its row's findings and the preview, repainted), the
// cost of keeping the edits aside, and the resident memory with the quiz
// open.
//   maker_bench [EDITS] [no-pictures]    (default 50; offscreen unless QT_QPA_PLATFORM is set)
// With no-pictures, the same quiz without its question pictures: run both
// to compare.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_support.h"
#include "maker_window.h"
#include "quiz_recovery.h"

int main(int argc, char* argv[]) {
    const int edits = argc > 1 ? std::atoi(argv[1]) : 50;
    const bool pictures = !(argc > 2 && std::string(argv[2]) == "no-pictures");
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("QT_QPA_PLATFORM", "offscreen").toUtf8());
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    verakel::testing::TempDir quiz;
    std::string bank;
    for (int n = 1; n <= 500; ++n) {
        bank += "\"Question number " + std::to_string(n) +
                " of the long quiz?\",\"Alpha\",\"Beta\",\"Gamma\",\"Delta\",\"Beta\"\r\n";
        if (pictures) {
            std::filesystem::copy_file(
                VERAKEL_SOURCE_DIR "/assets/" + std::to_string(101 + n % 20) + ".gif",
                quiz.File(std::to_string(100 + n) + ".gif"));
        }
    }
    quiz.Write("data.txt", bank);
    for (const char* name : {"beg.gif", "not.gif", "end.gif"}) {
        std::filesystem::copy_file(std::string(VERAKEL_SOURCE_DIR "/assets/") + name,
                                   quiz.File(name));
    }
    const long before = verakel::bench::StatusKb("VmRSS");

    QElapsedTimer clock;
    clock.start();
    verakel::MakerWindow window(verakel::MakerPaths{});
    window.tell = [](const QString&) {};
    if (!window.OpenQuiz(QString::fromStdString(quiz.Path()))) {
        std::fprintf(stderr, "the quiz did not open\n");
        return 1;
    }
    window.show();
    window.repaint();
    // The first frame: the grid and the preview. The checker's findings
    // follow from the event loop.
    const double openMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    QApplication::processEvents();
    const double findingsMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;

    std::vector<double> editMs;
    verakel::QuestionModel* model = window.Model();
    for (int i = 0; i < edits; ++i) {
        const int row = (i * 37) % 20;
        window.SelectRow(row);
        QApplication::processEvents();
        clock.restart();
        model->setData(model->index(row, verakel::QuestionModel::ChoiceA),
                       QStringLiteral("Alpha %1").arg(i), Qt::EditRole);
        window.repaint();
        editMs.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }
    // Keeping the edits aside: what the window's thread does (a snapshot),
    // and what the writer's thread does (the file, synced).
    clock.restart();
    const verakel::RecoverySnapshot snapshot =
        verakel::SnapshotForRecovery(*window.Document(), window.Document()->State());
    const double snapshotMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    clock.restart();
    verakel::WriteRecovery(snapshot);
    const double writeMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    // Let the thumbnails come in, then measure the memory.
    for (int i = 0; i < 50; ++i) {
        QApplication::processEvents();
    }
    std::sort(editMs.begin(), editMs.end());
    std::printf(
        "open 500 questions %s to the grid painted: %.1f ms (the checker's findings listed at "
        "%.1f ms)\n",
        pictures ? "with 500 pictures" : "without pictures", openMs, findingsMs);
    std::printf(
        "an edit to its row's findings and the preview repainted: median %.2f ms, "
        "slowest %.2f ms (%d edits)\n",
        editMs[editMs.size() / 2], editMs.back(), edits);
    std::printf(
        "edits kept aside against a crash: %.2f ms on the window's thread, %.1f ms on the "
        "writer's\n",
        snapshotMs, writeMs);
    std::printf(
        "resident memory with the quiz open: %.1f MB (%.1f MB before opening), peak %.1f MB\n",
        static_cast<double>(verakel::bench::StatusKb("VmRSS")) / 1024,
        static_cast<double>(before) / 1024,
        static_cast<double>(verakel::bench::StatusKb("VmHWM")) / 1024);

    // A quiz whose one question is 50 MB long: opened, then clicked through.
    verakel::testing::TempDir longQuiz;
    longQuiz.Write("data.txt", "\"" + std::string(50u << 20, 'x') +
                                   "\",\"a\",\"b\",\"c\",\"d\",\"a\"\r\nQ2,a,b,c,d,a\r\n");
    clock.restart();
    verakel::MakerWindow longWindow(verakel::MakerPaths{});
    longWindow.tell = [](const QString&) {};
    if (!longWindow.OpenQuiz(QString::fromStdString(longQuiz.Path()))) {
        std::fprintf(stderr, "the quiz with a long question did not open\n");
        return 1;
    }
    longWindow.show();
    longWindow.repaint();
    QApplication::processEvents();
    const double longOpenMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    double slowest = 0;
    verakel::QuestionModel* longModel = longWindow.Model();
    for (int i = 0; i < 20; ++i) {
        clock.restart();
        longWindow.SelectRow(i % 2);
        longModel->setData(longModel->index(i % 2, verakel::QuestionModel::ChoiceB),
                           QStringLiteral("b%1").arg(i), Qt::EditRole);
        longWindow.repaint();
        QApplication::processEvents();
        slowest = std::max(slowest, static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }
    std::printf(
        "a quiz with a 50 MB question: opened in %.0f ms; a selection and an edit take at most "
        "%.1f ms (20 of them); peak memory %.0f MB\n",
        longOpenMs, slowest, static_cast<double>(verakel::bench::StatusKb("VmHWM")) / 1024);
    return 0;
}
