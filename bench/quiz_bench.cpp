// Loading banks and playing whole games through the rules, with no window.
#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "question_bank.h"
#include "quiz_flow.h"

namespace verakel::bench {
namespace {

// A typical bank: 500 records of short texts, read from the file.
void BM_LoadTypicalBank(benchmark::State& state) {
    // The folder and file are made once, outside the timed loop, so only the load is measured.
    ScratchDir dir;
    const std::string bank = MakeBank(500, 20);
    dir.Write("data.txt", bank);
    QuestionBank loaded;
    for (auto _ : state) {
        LoadQuestionBank(QuizFolder(dir.Path()), loaded);
        benchmark::DoNotOptimize(loaded.QuestionCount);
    }
    // The bytes processed are the iterations times the bank's size, so the report shows a
    // throughput.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bank.size()));
}
BENCHMARK(BM_LoadTypicalBank)->Unit(benchmark::kMicrosecond);

// Long fields: bytes per second shows whether loading stays linear.
void BM_ParseBankWithLongFields(benchmark::State& state) {
    // state.range(0) is the length of each field: 2,048 and then 8,192 bytes.
    const std::string bank = MakeBank(500, static_cast<std::size_t>(state.range(0)));
    QuestionBank loaded;
    for (auto _ : state) {
        ParseQuestionBank(bank, "data.txt", loaded);
        benchmark::DoNotOptimize(loaded.QuestionCount);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bank.size()));
}
BENCHMARK(BM_ParseBankWithLongFields)->Arg(2048)->Arg(8192)->Unit(benchmark::kMillisecond);

void BM_ParseOneFiveMegabyteField(benchmark::State& state) {
    // One quoted field of 5 << 20 = 5,242,880 bytes, then the five short fields.
    const std::string bank = "\"" + std::string(5 << 20, 'x') + "\",A,B,C,D,A\n";
    QuestionBank loaded;
    for (auto _ : state) {
        ParseQuestionBank(bank, "data.txt", loaded);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bank.size()));
}
BENCHMARK(BM_ParseOneFiveMegabyteField)->Unit(benchmark::kMillisecond);

// These outlets drop everything the flow shows. DoNotOptimize on the texts and paths keeps the
// compiler from discarding them.
class NullOutlets : public Outlets {
  public:
    void SetText(TextBox, const std::string& text) override {
        benchmark::DoNotOptimize(text.data());
    }
    void SetAnswerBoxStyle(const AnswerBoxStyle&) override {}
    void SetNextEnabled(bool) override {}
    void ShowPicture(const std::string& path) override { benchmark::DoNotOptimize(path.data()); }
    void PlayCue(std::string_view) override {}
};

// Load, then 500 questions each shown and answered (every other one wrong).
void BM_FullGameThroughTheFlow(benchmark::State& state) {
    ScratchDir dir;
    dir.Write("data.txt", MakeBank(500, 20));
    NullOutlets outlets;
    for (auto _ : state) {
        // A new flow is built on each iteration, so the load from the file is part of the timing.
        QuizFlow flow(QuizFolder(dir.Path()), outlets);
        flow.Form_Load();
        for (int n = 1; n <= 500; ++n) {
            flow.Command5_Click();
            // Odd n presses Command1 and even n Command2, 250 of each per game.
            n % 2 ? flow.Command1_Click() : flow.Command2_Click();
        }
        benchmark::DoNotOptimize(flow.State().Score);
    }
}
BENCHMARK(BM_FullGameThroughTheFlow)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace verakel::bench

// Supplies main, which runs every benchmark registered above.
BENCHMARK_MAIN();
