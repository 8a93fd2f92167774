/*
 * Turns a QuizReport into what verakel-check prints. ReportAsText writes a heading line, then one
 * line for each finding through FindingLine, then a closing line from Summary. ReportAsJson builds
 * the fixed JSON contract, and adds the encoding and every question only when the bank was loaded.
 * Both read the findings in the order the report already holds them. FailureAsJson covers a check
 * that could not run.
 */
#include "check_report.h"

#include <nlohmann/json.hpp>

#include "question_bank.h"
#include "translate.h"

namespace verakel {

namespace {

// Any bytes as JSON text: what is not UTF-8 becomes U+FFFD.
std::string Dump(const nlohmann::json& json) {
    // An indent of 2 with ensure_ascii false keeps non-ASCII UTF-8 as it is;
    // error_handler_t::replace turns invalid UTF-8 into U+FFFD instead of throwing.
    return json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

// A bank text whole, as UTF-8.
std::string Whole(const QuestionBank& bank, std::string_view text) {
    // Unlike Shorten, nothing is cut: the JSON carries each text in full.
    return DecodeForDisplay(text, bank.Encoding);
}

nlohmann::json BankAsJson(const QuestionBank& bank) {
    nlohmann::json questions = nlohmann::json::array();
    // Questions are numbered from 1 to QuestionCount; "line" is the record's line in data.txt,
    // taken from RecordLine.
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

// The faults and the warnings, counted in words.
std::string FaultsInWords(int faults) {
    // The count goes to Tr for %n, so the translation can choose its plural form.
    return Tr("verakel-check", "%n fault(s) in what pupils see or can answer", nullptr, faults);
}

std::string WarningsInWords(int warnings) {
    return Tr("verakel-check", "%n warning(s) (a text cut off or a picture cropped, say)", nullptr,
              warnings);
}

// The last line: what pupils will get wrong first, then the rest.
std::string Summary(const QuizReport& report) {
    // Notes are never counted. The first case that applies is the worst one: errors, then faults,
    // then warnings only.
    const int errors = report.Count(Severity::Error);
    const int faults = report.Count(Severity::Fault);
    const int warnings = report.Count(Severity::Warning);
    // For example, 1 error, 2 faults and no warnings give "The game cannot play this quiz through:
    // 1 error(s); besides, 2 fault(s) in what pupils see or can answer."
    if (errors > 0) {
        std::string line =
            Tr("verakel-check", "The game cannot play this quiz through: %n error(s)", nullptr,
               errors);
        if (faults > 0) {
            line += Fill(Tr("verakel-check", "; besides, %1"), {FaultsInWords(faults)});
        }
        if (warnings > 0) {
            line += "; " + WarningsInWords(warnings);
        }
        return line + ".";
    }
    // No errors: the quiz plays to the end, and the wording depends on whether there are also
    // warnings.
    if (faults > 0) {
        return warnings > 0
                   ? Fill(Tr("verakel-check", "%1; %2. The game plays the quiz to the end."),
                          {FaultsInWords(faults), WarningsInWords(warnings)})
                   : Fill(Tr("verakel-check", "%1. The game plays the quiz to the end."),
                          {FaultsInWords(faults)});
    }
    if (warnings > 0) {
        return Fill(Tr("verakel-check", "No faults: the game plays this quiz as intended; %1."),
                    {WarningsInWords(warnings)});
    }
    // Also reached when a report holds only notes.
    return Tr("verakel-check", "No problems: the game plays this quiz as intended.");
}

std::string FindingLine(const QuizFinding& finding) {
    std::string where;
    // A line of 0 marks a finding about the whole folder, which gets no location prefix; a
    // question of 0 with a line gives only "line N: ".
    if (finding.line > 0) {
        where = finding.question > 0
                    ? Fill(Tr("verakel-check", "line %1, question %2: "),
                           {std::to_string(finding.line), std::to_string(finding.question)})
                    : Fill(Tr("verakel-check", "line %1: "), {std::to_string(finding.line)});
    }
    // %1 is either empty or ends in ": ", so a folder-wide finding begins straight with its
    // severity word.
    return Fill(Tr("verakel-check", "%1%2: %3"),
                {where, SeverityWord(finding.severity), finding.message});
}

}  // namespace

std::string ReportAsText(const QuizReport& report) {
    const QuestionBank& bank = *report.bank;
    // The bank is read only in the loaded branch; otherwise the heading is just the path.
    std::string text = report.loaded ? Fill(Tr("verakel-check", "%1: %n question(s), read as %2",
                                               nullptr, bank.QuestionCount),
                                            {report.bankPath, EncodingName(bank.Encoding)})
                                     : report.bankPath;
    text += '\n';
    for (const QuizFinding& finding : report.findings) {
        text += FindingLine(finding) + '\n';
    }
    // The summary always comes last, after every finding.
    return text + Summary(report) + '\n';
}

std::string ReportAsJson(const QuizReport& report) {
    nlohmann::json findings = nlohmann::json::array();
    for (const QuizFinding& finding : report.findings) {
        findings.push_back({{"kind", FindingKindName(finding.kind)},
                            {"severity", SeverityName(finding.severity)},
                            {"line", finding.line},
                            {"question", finding.question},
                            {"message", finding.message}});
    }
    // "status" comes from QuizReport::Status, the same number as the exit status.
    nlohmann::json json = {
        {"file", report.bankPath}, {"status", report.Status()}, {"findings", findings}};
    if (report.loaded) {
        json["encoding"] = EncodingName(report.bank->Encoding);
        json["questions"] = BankAsJson(*report.bank);
    }
    return Dump(json) + '\n';
}

std::string FailureAsJson(const std::string& why) {
    // Status 2, the same as a report with an error, so programs can treat both alike.
    return Dump({{"status", 2}, {"error", why}}) + '\n';
}

}  // namespace verakel
