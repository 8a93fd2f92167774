// Plays a game's cues for real, without a window, so that a test can record
// what the speakers get. Usage:
//   cue_probe QUIZ_FOLDER STEP...
// where a step is next, a, b, c, d, restart, wait:MILLISECONDS,
// move:FROM:TO (renames a file of the quiz folder), pause (prints "paused"
// and waits for a line on standard input) or rss (prints "rss KB", the
// resident memory).
// Prints "bell" for every desktop bell, "audio ready" or "no audio" after
// start-up and "exit ok" or "exit timed out" after closing audio; why sound
// could not start goes to standard error.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "cue_player.h"
#include "quiz_error.h"
#include "quiz_flow.h"

namespace {

class CueOnlyOutlets : public verakel::Outlets {
  public:
    explicit CueOnlyOutlets(verakel::CuePlayer& cues) : cues_(cues) {}
    void SetText(verakel::TextBox, const std::string&) override {}
    void SetAnswerBoxStyle(const verakel::AnswerBoxStyle&) override {}
    void SetNextEnabled(bool) override {}
    void ShowPicture(const std::string&) override {}
    void PlayCue(std::string_view name) override { cues_.Play(name); }

  private:
    verakel::CuePlayer& cues_;
};

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: cue_probe QUIZ_FOLDER STEP...\n");
        return 2;
    }
    using namespace std::chrono_literals;
    verakel::CuePlayer cues(
        verakel::LoadSoundModules(verakel::SoundModulesIn(VERAKEL_GAME_DIR)),
        verakel::QuizFolder(argv[1]),
        [] {
            std::puts("bell");
            std::fflush(stdout);
        },
        [](const std::string& line) {
            std::fprintf(stderr, "%s\n", line.c_str());
            std::fflush(stderr);
        });
    cues.Start();
    cues.WaitUntilStarted(10s);
    std::puts(cues.Ready() ? "audio ready" : "no audio");
    std::fflush(stdout);

    CueOnlyOutlets outlets(cues);
    verakel::QuizFlow flow(verakel::QuizFolder(argv[1]), outlets);
    try {
        flow.Form_Load();
        for (int i = 2; i < argc; ++i) {
            const std::string step = argv[i];
            if (step.rfind("wait:", 0) == 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(std::stoi(step.substr(5))));
            } else if (step == "pause") {
                std::puts("paused");
                std::fflush(stdout);
                std::getchar();
            } else if (step == "rss") {
                std::ifstream status("/proc/self/status");
                for (std::string line; std::getline(status, line);) {
                    if (line.rfind("VmRSS:", 0) == 0) {
                        std::printf("rss %ld\n", std::atol(line.c_str() + 6));
                    }
                }
                std::fflush(stdout);
            } else if (step.rfind("move:", 0) == 0) {
                const std::size_t colon = step.find(':', 5);
                std::filesystem::rename(std::filesystem::path(argv[1]) / step.substr(5, colon - 5),
                                        std::filesystem::path(argv[1]) / step.substr(colon + 1));
            } else if (step == "next") {
                flow.Command5_Click();
            } else if (step == "restart") {
                flow.Command6_Click();
            } else if (step.size() == 1 && step[0] >= 'a' && step[0] <= 'd') {
                void (verakel::QuizFlow::*answers[])() = {
                    &verakel::QuizFlow::Command1_Click, &verakel::QuizFlow::Command2_Click,
                    &verakel::QuizFlow::Command3_Click, &verakel::QuizFlow::Command4_Click};
                (flow.*answers[step[0] - 'a'])();
            } else {
                std::fprintf(stderr, "unknown step %s\n", step.c_str());
                return 2;
            }
        }
    } catch (const verakel::QuizError& error) {
        std::fprintf(stderr, "error %d: %s\n", error.Number(), error.what());
        return 1;
    }
    std::puts(cues.Shutdown(verakel::CuePlayer::kShutdownWait) ? "exit ok" : "exit timed out");
    std::fflush(stdout);
    std::_Exit(0);  // a stalled sound thread must not hold the exit
}
