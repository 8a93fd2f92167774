// A long lesson: 100 whole games of a 500-question bank in the real window
// on the offscreen platform, with RESTART between games and the cue player
// playing every cue. After each tenth game it prints the resident memory and
// the open file descriptors; at the end, their growth after the first game.
//   soak [GAMES]        (default 100; set PULSE_SERVER or HOME for a sound output)
#include <QApplication>
#include <QPushButton>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "appearance.h"
#include "bench_support.h"
#include "cue_player.h"
#include "form1.h"

namespace {

long OpenDescriptors() {
    long count = 0;
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator("/proc/self/fd")) {
        ++count;
    }
    return count;
}

}  // namespace

int main(int argc, char* argv[]) {
    const int games = argc > 1 ? std::atoi(argv[1]) : 100;
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("QT_QPA_PLATFORM", "offscreen").toUtf8());
    QApplication app(argc, argv);
    QApplication::setStyle(QString::fromLatin1(verakel::kStyleName));

    verakel::bench::ScratchDir quiz;
    quiz.Write("data.txt", verakel::bench::MakeBank(500, 20));
    for (const char* name : {"beg.gif", "not.gif", "end.gif", "101.gif", "LASER.WAV", "HORN1.WAV",
                             "CHIMES.WAV", "EXPLODE.WAV"}) {
        std::filesystem::copy_file(std::string(VERAKEL_SOURCE_DIR "/assets/") + name,
                                   quiz.File(name));
    }
    verakel::CuePlayer cues(
        verakel::LoadSoundModules(verakel::SoundModulesIn(VERAKEL_GAME_DIR)),
        verakel::QuizFolder(quiz.Path()), [] {},
        [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); });
    verakel::Form1 form(verakel::QuizFolder(quiz.Path()),
                        [&cues](std::string_view name) { cues.Play(name); });
    if (!form.Load()) {
        return 1;
    }
    form.show();
    cues.Start();
    cues.WaitUntilStarted(std::chrono::seconds(5));
    QApplication::processEvents();

    const verakel::Form1Controls& controls = form.Controls();
    QPushButton* answers[] = {controls.Command1, controls.Command2, controls.Command3,
                              controls.Command4};
    long firstRss = 0;
    long firstAnon = 0;
    long firstDescriptors = 0;
    std::printf("%6s %14s %12s %14s %12s\n", "game", "resident KB", "of it heap", "shared memory",
                "open fds");
    for (int game = 1; game <= games; ++game) {
        if (game > 1) {
            controls.Command6->click();
        }
        for (int question = 0; question < 500; ++question) {
            controls.Command5->click();
            answers[(question + game) % 4]->click();
            QApplication::processEvents();  // paints, as between a player's clicks
        }
        if (game == 1) {
            firstRss = verakel::bench::StatusKb("VmRSS");
            firstAnon = verakel::bench::StatusKb("RssAnon");
            firstDescriptors = OpenDescriptors();
        }
        if (game == 1 || game % 10 == 0) {
            std::printf("%6d %14ld %12ld %14ld %12ld\n", game, verakel::bench::StatusKb("VmRSS"),
                        verakel::bench::StatusKb("RssAnon"), verakel::bench::StatusKb("RssShmem"),
                        OpenDescriptors());
            std::fflush(stdout);
        }
    }
    std::printf(
        "after the first game: resident memory %+ld KB, of it heap %+ld KB; open fds %+ld "
        "(target: under 256 KB, none)\n",
        verakel::bench::StatusKb("VmRSS") - firstRss,
        verakel::bench::StatusKb("RssAnon") - firstAnon, OpenDescriptors() - firstDescriptors);
    return form.Failed() ? 1 : 0;
}
