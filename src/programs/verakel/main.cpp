#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "after_first_paint.h"
#include "appearance.h"
#include "command_line.h"
#include "cue_player.h"
#include "form1.h"
#include "game_rules.h"
#include "program_start.h"
#include "quiz_error.h"
#include "quiz_file_kind.h"
#include "quiz_file_module.h"
#include "quiz_folder.h"
#include "translations.h"

namespace {

// Asks for the quiz to play, before the game's window opens: a quiz file,
// or a quiz folder's data.txt, starting where the last one was chosen.
// Nothing when the player cancels.
std::optional<std::string> ChooseQuiz() {
    verakel::InstallTranslationsInApplication();  // the dialog's own words
    QSettings settings;
    QString start = settings.value(QStringLiteral("lastQuizFolder")).toString();
    if (start.isEmpty() || !QDir(start).exists()) {
        start = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        start = QDir(start).exists() ? start : QDir::homePath();
    }
    const QString chosen = QFileDialog::getOpenFileName(
        nullptr, QCoreApplication::translate("verakel", "Play a quiz"), start,
        QCoreApplication::translate("verakel",
                                    "Quizzes: quiz files and quiz folders' data.txt "
                                    "(*.verakel data.txt DATA.TXT)"));
    if (chosen.isEmpty()) {
        return std::nullopt;
    }
    settings.setValue(QStringLiteral("lastQuizFolder"), QFileInfo(chosen).absolutePath());
    const std::string path = QFile::encodeName(chosen).toStdString();
    return verakel::IsQuizFile(path) ? std::optional(path) : verakel::QuizFolderOf(path);
}

// The game's error box, its buttons in the player's language.
void ReportFatal(const verakel::QuizError& error) {
    verakel::InstallTranslationsInApplication();
    verakel::ReportFatalError(error);
}

// Opens the window on the quiz in `directory` and runs it until it closes.
int Play(int argc, char* argv[], const std::string& gameFolder, std::string directory,
         bool choose) {
    QApplication app(argc, argv);
    QApplication::setStyle(QString::fromLatin1(verakel::kStyleName));
    verakel::QuitOnTermination();
    if (choose) {
        const std::optional<std::string> chosen = ChooseQuiz();
        if (!chosen) {
            return 0;
        }
        directory = *chosen;
    }
    // A quiz file is played from where it lies: nothing is unpacked.
    std::optional<verakel::QuizFolder> quiz;
    try {
        quiz = verakel::IsQuizFile(directory)
                   ? verakel::QuizInFileThroughModule(directory, gameFolder)
                   : verakel::QuizFolder(directory);
    } catch (const verakel::QuizError& error) {
        ReportFatal(error);
        return 1;
    }

    verakel::CuePlayer cues(
        verakel::LoadSoundModules(verakel::SoundModulesIn(gameFolder)), *quiz,
        // The bell rings on the audio thread's call, on the window's thread.
        [] {
            QMetaObject::invokeMethod(
                qApp, [] { QApplication::beep(); }, Qt::QueuedConnection);
        },
        [](const std::string& line) {
            std::fprintf(stderr, "verakel: %s\n", line.c_str());
            std::fflush(stderr);
        });
    verakel::Form1 form(*quiz, [&cues](std::string_view name) { cues.Play(name); });
    form.SetFatalHandler([](const verakel::QuizError& error) {
        ReportFatal(error);
        QCoreApplication::exit(1);
    });
    if (!form.Load()) {
        return 1;
    }
    form.CentreOnScreen();
    // Audio starts on its own thread once the window has painted its first
    // frame: loading the sound library beside the first paint delayed it.
    verakel::AfterFirstPaint startAudio(&form, [&cues] { cues.Start(); });
    form.show();

    const int status = QApplication::exec();
    if (!cues.Shutdown(verakel::CuePlayer::kShutdownWait)) {
        // A stalled sound server must not hold the exit.
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}

}  // namespace

int main(int argc, char* argv[]) {
    verakel::NameProgram("verakel");
    verakel::CommandLine commandLine(
        verakel::Tr("verakel",
                    "Plays a multiple-choice quiz: its data.txt, pictures and sound cues."),
        verakel::Tr(
            "verakel",
            "The quiz: a quiz file (.verakel), a quiz folder, or its data.txt (default: the folder "
            "the game lies in)."));
    commandLine.AddFlag(
        "choose",
        verakel::Tr("verakel", "Asks for the quiz to play first (the desktop's \"Play a quiz\")."));
    if (const auto status = commandLine.Parse(argc, argv)) {
        return *status;
    }
    // The game's own folder (links resolved) holds its sound modules, and the
    // quiz it plays when none is named.
    const std::string gameFolder = verakel::ExecutableDirectory();
    const std::optional<std::string> quizFolder =
        verakel::ChosenQuizFolder(commandLine, gameFolder);
    if (!quizFolder) {
        return 2;
    }
    const std::string& directory = *quizFolder;
    if (verakel::IsQuizFile(directory)) {
        verakel::LoadQuizFileModuleSoon(gameFolder);  // while Qt starts
    }
    if (!verakel::HasScreen("verakel")) {
        return 1;
    }

    try {
        return Play(argc, argv, gameFolder, directory, commandLine.IsSet("choose"));
    } catch (...) {
        // Only the event handlers show errors in a box; this is what fails
        // outside them (out of memory while the window is being built).
        verakel::ReportLastFailure("verakel", std::current_exception());
        return 1;
    }
}
