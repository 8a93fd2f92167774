// Checks a quiz folder before it goes in front of a class: loads its
// data.txt with the game's own loader, measures its texts as the game's
// window shows them, reads its pictures and cues as the game does, and
// lists every finding with its line.
//   verakel-check [--json] [FOLDER]      (FOLDER defaults to the current one)
// Exit status: 0 the game plays the quiz as intended, 1 it plays to the end
// but something shows or sounds wrong, 2 it cannot play the quiz through.
#include <cstdio>
#include <exception>
#include <nlohmann/json.hpp>
#include <string>

#include "command_line.h"
#include "folder_probes.h"
#include "program_start.h"
#include "question_bank.h"
#include "quiz_check.h"
#include "quiz_error.h"
#include "quiz_file.h"
#include "quiz_folder.h"
#include "report_words.h"
#include "translate.h"

namespace {

// Any bytes as JSON text: what is not UTF-8 becomes U+FFFD.
std::string Dump(const nlohmann::json& json) {
    return json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

// A bank text whole, as UTF-8.
std::string Whole(const verakel::QuestionBank& bank, std::string_view text) {
    return verakel::DecodeForDisplay(text, bank.Encoding);
}

nlohmann::json BankAsJson(const verakel::QuestionBank& bank) {
    nlohmann::json questions = nlohmann::json::array();
    for (int n = 1; n <= bank.QuestionCount; ++n) {
        questions.push_back({{"number", n},
                             {"line", bank.RecordLine(n)},
                             {"question", Whole(bank, bank.Question(n))},
                             {"choices",
                              {{"A", Whole(bank, bank.ChoiceA(n))},
                               {"B", Whole(bank, bank.ChoiceB(n))},
                               {"C", Whole(bank, bank.ChoiceC(n))},
                               {"D", Whole(bank, bank.ChoiceD(n))}}},
                             {"answer", Whole(bank, bank.CorrectAnswer(n))}});
    }
    return questions;
}

void PrintJson(const verakel::QuizReport& report) {
    nlohmann::json findings = nlohmann::json::array();
    for (const verakel::QuizFinding& finding : report.findings) {
        findings.push_back({{"kind", verakel::FindingKindName(finding.kind)},
                            {"severity", verakel::SeverityName(finding.severity)},
                            {"line", finding.line},
                            {"question", finding.question},
                            {"message", finding.message}});
    }
    const verakel::QuestionBank& bank = *report.bank;
    nlohmann::json json = {
        {"file", report.bankPath}, {"status", report.Status()}, {"findings", findings}};
    if (report.loaded) {
        json["encoding"] = verakel::EncodingName(bank.Encoding);
        json["questions"] = BankAsJson(bank);
    }
    std::puts(Dump(json).c_str());
}

// The last line: what pupils will get wrong first, then the rest.
std::string Summary(const verakel::QuizReport& report) {
    using verakel::Fill;
    using verakel::Severity;
    using verakel::Tr;
    const int errors = report.Count(Severity::Error);
    const int faults = report.Count(Severity::Fault);
    const int warnings = report.Count(Severity::Warning);
    const std::string faultText =
        Tr("verakel-check", "%n fault(s) that pupils will get wrong", nullptr, faults);
    const std::string warningText =
        Tr("verakel-check", "%n warning(s) (a text cut off or a picture cropped, say)", nullptr,
           warnings);
    if (errors > 0) {
        std::string line =
            Tr("verakel-check", "The game cannot play this quiz through: %n error(s)", nullptr,
               errors);
        if (faults > 0) {
            line += Fill(Tr("verakel-check", "; besides, %1"), {faultText});
        }
        if (warnings > 0) {
            line += "; " + warningText;
        }
        return line + ".";
    }
    if (faults > 0) {
        return warnings > 0
                   ? Fill(Tr("verakel-check", "%1; %2. The game plays the quiz to the end."),
                          {faultText, warningText})
                   : Fill(Tr("verakel-check", "%1. The game plays the quiz to the end."),
                          {faultText});
    }
    if (warnings > 0) {
        return Fill(Tr("verakel-check", "No faults: the game plays this quiz as intended; %1."),
                    {warningText});
    }
    return Tr("verakel-check", "No problems: the game plays this quiz as intended.");
}

void PrintText(const verakel::QuizReport& report) {
    using verakel::Fill;
    using verakel::Tr;
    const verakel::QuestionBank& bank = *report.bank;
    if (report.loaded) {
        std::printf("%s\n", Fill(Tr("verakel-check", "%1: %n question(s), read as %2", nullptr,
                                    bank.QuestionCount),
                                 {report.bankPath, verakel::EncodingName(bank.Encoding)})
                                .c_str());
    } else {
        std::printf("%s\n", report.bankPath.c_str());
    }
    for (const verakel::QuizFinding& finding : report.findings) {
        std::string where;
        if (finding.line > 0) {
            where = finding.question > 0
                        ? Fill(Tr("verakel-check", "line %1, question %2: "),
                               {std::to_string(finding.line), std::to_string(finding.question)})
                        : Fill(Tr("verakel-check", "line %1: "), {std::to_string(finding.line)});
        }
        std::printf("%s\n", Fill(Tr("verakel-check", "%1%2: %3"),
                                 {where, verakel::SeverityWord(finding.severity), finding.message})
                                .c_str());
    }
    std::puts(Summary(report).c_str());
}

// Paths inside the folder a quiz file was unpacked in, as the quiz file's
// own.
void AsInQuizFile(verakel::QuizReport& report, const verakel::QuizAt& quiz) {
    report.bankPath = verakel::AsInQuizFile(report.bankPath, quiz.Folder(), quiz.File());
    for (verakel::QuizFinding& finding : report.findings) {
        finding.message = verakel::AsInQuizFile(finding.message, quiz.Folder(), quiz.File());
    }
}

int Check(const std::string& given, bool json) {
    const verakel::QuizAt quiz(given);
    verakel::QuizReport report = verakel::CheckQuizFolder(verakel::QuizFolder(quiz.Folder()));
    AsInQuizFile(report, quiz);
    if (json) {
        PrintJson(report);
    } else {
        PrintText(report);
    }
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
            std::puts(Dump({{"status", 2}, {"error", "no quiz folder to check"}}).c_str());
        }
        return 2;
    }
    // Nothing is shown: measuring text needs fonts, not a display.
    const auto app = verakel::StartWithoutScreen(argc, argv);
    try {
        return Check(*directory, json);
    } catch (const std::exception& error) {
        // A fault of the checker's own: still a report, never an abort.
        if (json) {
            std::puts(Dump({{"status", 2}, {"error", error.what()}}).c_str());
        } else {
            std::printf("%s\n", verakel::Fill(verakel::Tr("verakel-check",
                                                          "verakel-check could not finish: %1"),
                                              {error.what()})
                                    .c_str());
        }
        return 2;
    }
}
