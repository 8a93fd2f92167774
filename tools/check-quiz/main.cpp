// Checks a quiz folder before it goes in front of a class: loads its
// data.txt with the game's own loader, measures its texts in the game's own
// window, reads its pictures and cues as the game does, and lists every
// finding with its line.
//   verakel-check [--json] [FOLDER]      (FOLDER defaults to the current one)
// Exit status: 0 the game plays the quiz as intended, 1 it plays to the end
// but something shows or sounds wrong, 2 it cannot play the quiz through.
#include <QApplication>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "appearance.h"
#include "command_line.h"
#include "control_table.h"
#include "cue_decoder.h"
#include "cue_player.h"
#include "form1.h"
#include "picture_file.h"
#include "program_files.h"
#include "question_bank.h"
#include "quiz_check.h"
#include "quiz_error.h"

namespace {

using verakel::FileState;

// As the game's picture panel reads it.
verakel::PictureInfo ProbePicture(const std::string& path) {
    // ReadPicture throws a QuizError on failure. FileNotFound counts as missing and any other
    // QuizError as unreadable, while other exceptions reach main's catch. complete is cleared when
    // only part of the picture decodes, and that is reported in the fourth field.
    try {
        bool complete = true;
        const QImage image = verakel::ReadPicture(path, &complete);
        return {FileState::Fine, image.width(), image.height(), !complete};
    } catch (const verakel::QuizError& error) {
        // Width and height keep their default values when the picture cannot be read.
        return {error.Code() == verakel::ErrorCode::FileNotFound ? FileState::Missing
                                                                 : FileState::Unreadable};
    }
}

// As the game's sound modules find and decode it.
FileState ProbeCue(const std::string& directory, std::string_view name) {
    const std::string path = verakel::FindCueFile(directory, name);
    // An empty path means FindCueFile found no file for the name.
    if (path.empty()) {
        return FileState::Missing;
    }
    return verakel::DecodeCue(path) ? FileState::Fine : FileState::Unreadable;
}

// Lists the entries of the folder. The error_code overloads mean a missing or unreadable folder
// gives an empty or partial list instead of an exception, and the loop stops at the first error.
std::vector<std::string> FileNames(const std::string& directory) {
    std::vector<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator it(directory, error), end; !error && it != end;
         it.increment(error)) {
        names.push_back(it->path().filename().string());
    }
    return names;
}

const char* SeverityName(verakel::Severity severity) {
    switch (severity) {
        case verakel::Severity::Info:
            return "info";
        case verakel::Severity::Problem:
            return "problem";
        case verakel::Severity::Stop:
            return "stop";
    }
    // Reached only by a value outside the three enumerators.
    return "";
}

// Any bytes as JSON text: what is not UTF-8 becomes U+FFFD.
std::string Dump(const nlohmann::json& json) {
    // Indents by two spaces; ensure_ascii false keeps valid UTF-8 as it is, and the replace
    // handler stands in U+FFFD for invalid bytes instead of throwing.
    return json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Questions are numbered from 1 to QuestionCount inclusive, and each carries the line of its
// record; an empty bank gives an empty array.
nlohmann::json BankAsJson(const verakel::QuestionBank& bank) {
    nlohmann::json questions = nlohmann::json::array();
    for (int n = 1; n <= bank.QuestionCount; ++n) {
        questions.push_back({{"number", n},
                             {"line", bank.RecordLine(n)},
                             {"question", bank.Display(bank.Question(n))},
                             {"choices",
                              {{"A", bank.Display(bank.ChoiceA(n))},
                               {"B", bank.Display(bank.ChoiceB(n))},
                               {"C", bank.Display(bank.ChoiceC(n))},
                               {"D", bank.Display(bank.ChoiceD(n))}}},
                             {"answer", bank.Display(bank.CorrectAnswer(n))}});
    }
    return questions;
}

void PrintJson(const verakel::QuizReport& report) {
    nlohmann::json findings = nlohmann::json::array();
    for (const verakel::QuizFinding& finding : report.findings) {
        findings.push_back({{"kind", verakel::FindingKindName(finding.kind)},
                            {"severity", SeverityName(finding.severity)},
                            {"line", finding.line},
                            {"question", finding.question},
                            {"message", finding.message}});
    }
    // report.bank is dereferenced even when the bank did not load, so a report must always carry
    // one.
    const verakel::QuestionBank& bank = *report.bank;
    nlohmann::json json = {
        {"file", report.bankPath}, {"status", report.Status()}, {"findings", findings}};
    // Encoding and questions are printed only for a loaded bank; findings always are.
    if (report.loaded) {
        json["encoding"] = verakel::EncodingName(bank.Encoding);
        json["questions"] = BankAsJson(bank);
    }
    std::puts(Dump(json).c_str());
}

void PrintText(const verakel::QuizReport& report) {
    const verakel::QuestionBank& bank = *report.bank;
    if (report.loaded) {
        std::printf("%s: %d question%s, read as %s\n", report.bankPath.c_str(),
                    static_cast<int>(bank.QuestionCount), bank.QuestionCount == 1 ? "" : "s",
                    verakel::EncodingName(bank.Encoding));
    } else {
        std::printf("%s\n", report.bankPath.c_str());
    }
    int problems = 0;
    for (const verakel::QuizFinding& finding : report.findings) {
        std::string where;
        if (finding.line > 0) {
            where = "line " + std::to_string(finding.line);
            if (finding.question > 0) {
                where += ", question " + std::to_string(finding.question);
            }
            where += ": ";
        }
        // Info findings print as notes and are not counted; both Problem and Stop findings count
        // toward the problems total.
        if (finding.severity == verakel::Severity::Info) {
            where += "note: ";
        } else {
            ++problems;
        }
        std::printf("%s%s\n", where.c_str(), finding.message.c_str());
    }
    switch (report.Status()) {
        case 0:
            std::puts("No problems: the game plays this quiz as intended.");
            break;
        case 1:
            std::printf("%d problem%s: the game plays this quiz to the end, but not as intended.\n",
                        problems, problems == 1 ? "" : "s");
            break;
        // Covers status 2 and any other value.
        default:
            std::puts("The game cannot play this quiz through.");
            break;
    }
}

// Builds the folder description CheckQuiz works from, with the game's own readers and measures
// plugged in, then prints the report and returns its status as the exit code.
int Check(const std::string& directory, bool json) {
    // The texts are measured in the game's own window, never shown.
    verakel::Form1 window(directory, nullptr);
    verakel::QuizFolder folder;
    folder.directory = directory;
    const verakel::ControlSpec& panel = verakel::ControlNamed("Picture1");
    // The panel size comes from the design table, converted with the same ToPixels the game uses.
    folder.panelWidth = verakel::ToPixels(panel.width);
    folder.panelHeight = verakel::ToPixels(panel.height);
    folder.readFile = verakel::ReadProgramFile;
    folder.picture = ProbePicture;
    // The callbacks hold references to locals of this function, so folder must not outlive the
    // call to CheckQuiz.
    folder.cue = [&directory](std::string_view name) { return ProbeCue(directory, name); };
    folder.fileNames = [&directory] { return FileNames(directory); };
    // Converts the text to UTF-8 bytes, asks the box how many characters it shows, and returns the
    // UTF-8 length of that prefix. For "Café!" with 4 characters visible, the prefix "Café" takes
    // 5 bytes.
    folder.visibleBytes = [&window](verakel::TextBox box, std::string_view utf8) {
        const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
        const qsizetype visible = window.Box(box)->VisibleLength(text);
        return static_cast<std::size_t>(text.left(visible).toUtf8().size());
    };
    const verakel::QuizReport report = verakel::CheckQuiz(folder);
    if (json) {
        PrintJson(report);
    } else {
        PrintText(report);
    }
    return report.Status();
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication::setApplicationName(QStringLiteral("verakel-check"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VERAKEL_VERSION));
    verakel::CommandLine commandLine(
        "Checks a quiz for the Verakel game and lists every problem with its line.\n"
        "Exit status: 0 the game plays the quiz as intended; 1 it plays to the end, but "
        "something shows or sounds wrong; 2 it cannot play the quiz through.",
        "The quiz folder, or its data.txt (default: the current folder).");
    commandLine.AddFlag("json", "Print the questions and findings as JSON.");
    // A value from Parse means the command line was already dealt with or refused, and it becomes
    // the exit status.
    if (const auto status = commandLine.Parse(argc, argv)) {
        return *status;
    }
    const std::optional<std::string> directory = verakel::ChosenQuizFolder(commandLine, ".");
    // With no folder to check, the exit status is 2, as for a quiz the game cannot play.
    if (!directory) {
        return 2;
    }
    // Nothing is shown: measuring text needs fonts, not a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The game's own style, so text is measured with the same room it has in the game.
    QApplication::setStyle(QString::fromLatin1(verakel::kStyleName));
    const bool json = commandLine.IsSet("json");
    try {
        return Check(*verakel::QuizFolderOf(*directory), json);
    } catch (const std::exception& error) {
        // A fault of the checker's own: still a report, never an abort.
        if (json) {
            // The JSON error report carries the same status 2 as the exit code.
            std::puts(Dump({{"status", 2}, {"error", error.what()}}).c_str());
        } else {
            std::printf("verakel-check could not finish: %s\n", error.what());
        }
        return 2;
    }
}
