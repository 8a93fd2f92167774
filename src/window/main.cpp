#include <QApplication>
#include <QFile>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>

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
    form.show();
    // Audio starts once the window is up, on its own thread.
    QTimer::singleShot(0, &form, [&cues] { cues.Start(); });

    const int status = QApplication::exec();
    if (!cues.Shutdown(std::chrono::milliseconds(500))) {
        // A stalled sound server must not hold the exit.
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
