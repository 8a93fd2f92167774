// The quiz maker: verakel-maker [QUIZ.verakel | FOLDER | FOLDER/data.txt]
#include <QApplication>
#include <QDir>
#include <QIcon>
#include <cstdio>

#include "command_line.h"
#include "import_export.h"
#include "maker_window.h"
#include "program_start.h"
#include "translations.h"

namespace {

// The template and the game, installed or in the build, beside the maker.
verakel::MakerPaths Paths() {
    const std::string program = verakel::ExecutableDirectory();
    return {verakel::TemplateFolderBeside(program), verakel::QuizFolder(program).PathOf("verakel")};
}

}  // namespace

int main(int argc, char* argv[]) {
    verakel::NameProgram("verakel-maker");
    verakel::CommandLine commandLine(
        verakel::Tr("verakel-maker",
                    "Makes and mends quizzes for the Verakel game, and plays them."),
        verakel::Tr("verakel-maker",
                    "The quiz to open: a quiz file (.verakel), a quiz folder, or its data.txt."));
    if (const auto status = commandLine.Parse(argc, argv)) {
        return *status;
    }
    if (!verakel::HasScreen("verakel-maker")) {
        return 1;
    }
    QApplication app(argc, argv);
    verakel::InstallTranslationsInApplication();
    // The window's own title names the program: the same words, so that the
    // desktop does not add them a second time in English.
    QApplication::setApplicationDisplayName(
        QCoreApplication::translate("verakel::MakerWindow", "Verakel Quiz Maker"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("net.tolvane.VerakelMaker")));
    verakel::MakerWindow window(Paths());
    // Asked to end: the unsaved edits are kept aside, and the window goes
    // as the program ends, and with it the folder a quiz file is unpacked
    // in.
    verakel::QuitOnTermination([&window] { window.EndNow(); });
    if (const auto folder = commandLine.Folder()) {
        window.OpenOrImport(QString::fromLocal8Bit(folder->c_str()));
    }
    window.show();
    try {
        return QApplication::exec();
    } catch (...) {
        verakel::ReportLastFailure("verakel-maker", std::current_exception());
        return 1;
    }
}
