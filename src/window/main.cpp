#include <QApplication>
#include <QFile>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "after_first_paint.h"
#include "cue_player.h"
#include "form1.h"
#include "game_rules.h"
#include "program_files.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    // Everything the game reads lies beside the executable (links resolved).
    const std::string directory =
        QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();

    verakel::CuePlayer cues(verakel::JoinProgramPath(directory, "libverakel-sound.so"), directory,
                            {std::string(verakel::kNextCue), std::string(verakel::kRestartCue),
                             std::string(verakel::kRightCue), std::string(verakel::kWrongCue)},
                            [] { QApplication::beep(); });
    verakel::Form1 form(directory, [&cues](std::string_view name) { cues.Play(name); });
    if (!form.Load()) {
        return 1;
    }
    form.CentreOnScreen();
    // Audio starts on its own thread once the window has painted its first
    // frame: loading the sound library beside the first paint delayed it.
    verakel::AfterFirstPaint startAudio(&form, [&cues] { cues.Start(); });
    form.show();

    const int status = QApplication::exec();
    if (!cues.Shutdown(std::chrono::milliseconds(500))) {
        // A stalled sound server must not hold the exit.
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
