// Checks a quiz folder before it goes in front of a class: loads its
// data.txt with the game's own loader, measures its texts as the game's
// window shows them, reads its pictures and cues as the game does, and
// lists every finding with its line.
//   verakel-check [--json] [FOLDER]      (FOLDER defaults to the current one)
// Exit status: 0 the game plays the quiz as intended, 1 it plays to the end
// but something shows or sounds wrong, 2 it cannot play the quiz through.
#include <cstdio>
#include <exception>
#include <string>

#include "check_report.h"
#include "command_line.h"
#include "folder_probes.h"
#include "program_start.h"
#include "quiz_check.h"
#include "quiz_error.h"
#include "quiz_file.h"
#include "quiz_folder.h"
#include "translate.h"

namespace {

int Check(const std::string& given, bool json) {
    const verakel::QuizAt quiz(given);
    const verakel::QuizReport report = verakel::CheckQuizFolder(quiz.Folder());
    std::fputs((json ? verakel::ReportAsJson(report) : verakel::ReportAsText(report)).c_str(),
               stdout);
    return report.Status();
}

}  // namespace

int main(int argc, char* argv[]) {
    verakel::NameProgram("verakel-check");
    verakel::CommandLine commandLine(
        verakel::Tr(
            "verakel-check",
            "Checks a quiz for the Verakel game and lists every problem with its line.\n"
            "Exit status: 0 the game plays the quiz as intended; 1 it plays to the end, but "
            "something shows or sounds wrong; 2 it cannot play the quiz through."),
        verakel::Tr(
            "verakel-check",
            "The quiz: a quiz file (.verakel), a quiz folder, or its data.txt (default: the "
            "current folder)."));
    commandLine.AddFlag("json",
                        verakel::Tr("verakel-check", "Print the questions and findings as JSON."));
    if (const auto status = commandLine.Parse(argc, argv)) {
        return *status;
    }
    const bool json = commandLine.IsSet("json");
    const std::optional<std::string> directory = verakel::ChosenQuizFolder(commandLine, ".");
    if (!directory) {
        if (json) {
            std::fputs(verakel::FailureAsJson("no quiz folder to check").c_str(), stdout);
        }
        return 2;
    }
    // Nothing is shown: measuring text needs fonts, not a display.
    const auto app = verakel::StartWithoutScreen(argc, argv);
    try {
        return Check(*directory, json);
    } catch (const verakel::QuizError& error) {
        // A quiz file that cannot be opened at all (not a zip, a pipe named
        // as one ...): the game could not either.
        if (json) {
            std::fputs(verakel::FailureAsJson(error.what()).c_str(), stdout);
        } else {
            std::printf("%s\n", verakel::Fill(verakel::Tr("verakel-check",
                                                          "The game cannot open this quiz: %1"),
                                              {error.what()})
                                    .c_str());
        }
        return 2;
    } catch (const std::exception& error) {
        // A fault of the checker's own: still a report, never an abort.
        if (json) {
            std::fputs(verakel::FailureAsJson(error.what()).c_str(), stdout);
        } else {
            std::printf("%s\n", verakel::Fill(verakel::Tr("verakel-check",
                                                          "verakel-check could not finish: %1"),
                                              {error.what()})
                                    .c_str());
        }
        return 2;
    }
}
