// A whole 500-question game through the real window, offscreen, with a
// 241 x 185 GIF for every question: the time per question is one NEXT (with
// its picture decoded), one answer and a full repaint of the window.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <filesystem>

#include "bench_support.h"
#include "form1.h"

namespace verakel::bench {
namespace {

void BM_QuestionInTheWindow(benchmark::State& state) {
    ScratchDir dir;
    dir.Write("data.txt", MakeBank(500, 20));
    const std::string picture = VERAKEL_SOURCE_DIR "/assets/101.gif";
    for (int n = 101; n <= 600; ++n) {
        std::filesystem::copy_file(picture, dir.Path() + "/" + std::to_string(n) + ".gif");
    }
    for (const char* name : {"beg.gif", "not.gif", "end.gif"}) {
        std::filesystem::copy_file(picture, dir.Path() + "/" + name);
    }
    Form1 form(QuizFolder(dir.Path()), {});
    form.Load();
    form.show();
    QApplication::processEvents();
    int shown = 0;
    for (auto _ : state) {
        if (shown == 500) {
            state.PauseTiming();
            form.Controls().Command6->click();
            shown = 0;
            state.ResumeTiming();
        }
        form.Controls().Command5->click();
        form.Controls().Command1->click();
        form.repaint();
        ++shown;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_QuestionInTheWindow)->Unit(benchmark::kMicrosecond)->Iterations(500);

}  // namespace
}  // namespace verakel::bench

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
