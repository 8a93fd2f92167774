// The checker's report: its JSON is a contract other programs read, so its
// kinds, severities, lines and fields are pinned here; its text has a line
// a finding and a last line on how the quiz plays.
#include "check_report.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace verakel {
namespace {

// Builds a report for /quiz/data.txt with the given findings moved in. When loaded, it parses a
// two-question bank of quoted CRLF records into the report's bank; the second question holds a
// byte that is not UTF-8 and answers with a choice's text.
QuizReport Report(bool loaded, std::vector<QuizFinding> findings) {
    QuizReport report;
    report.bankPath = "/quiz/data.txt";
    report.loaded = loaded;
    if (loaded) {
        ParseQuestionBank(
            "\"Q1?\",\"a\",\"b\",\"c\",\"d\",\"A\"\r\n\"Q\xE9?\",\"x\",\"y\",\"z\",\"w\",\"y\"\r\n",
            report.bankPath, *report.bank);
        // Set after parsing, so that the report names this encoding and the JSON carries the
        // second question re-encoded as UTF-8.
        report.bank->Encoding = TextEncoding::Windows1252;
    }
    report.findings = std::move(findings);
    return report;
}

TEST(CheckReport, TheJsonContractHoldsItsFields) {
    const QuizReport report =
        Report(true, {Finding(FindingKind::AnswerAsLetter, 1, 1, "answer \xFF as a letter"),
                      Finding(FindingKind::CueMissing, 0, 0, "no LASER.WAV")});
    const nlohmann::json json = nlohmann::json::parse(ReportAsJson(report));
    EXPECT_EQ(json["file"], "/quiz/data.txt");
    // Status 1: the worst finding is a fault (an answer as a letter), and the cue warning beside
    // it does not raise it to 2.
    EXPECT_EQ(json["status"], 1);
    EXPECT_EQ(json["encoding"], "Windows-1252");
    ASSERT_EQ(json["findings"].size(), 2u);
    const struct {
        const char* kind;
        const char* severity;
        int line;
        int question;
    } findings[] = {{"answer-as-letter", "fault", 1, 1}, {"cue-missing", "warning", 0, 0}};
    for (std::size_t i = 0; i < 2; ++i) {
        const nlohmann::json& finding = json["findings"][i];
        // Exactly five keys, so any field added to or dropped from a finding fails here.
        EXPECT_EQ(finding.size(), 5u);  // kind, severity, line, question, message
        EXPECT_EQ(finding["kind"], findings[i].kind);
        EXPECT_EQ(finding["severity"], findings[i].severity);
        EXPECT_EQ(finding["line"], findings[i].line);
        EXPECT_EQ(finding["question"], findings[i].question);
        EXPECT_TRUE(finding["message"].is_string());
    }
    // A byte that is not UTF-8 becomes U+FFFD, so that the JSON stays valid.
    EXPECT_NE(json["findings"][0]["message"].get<std::string>().find("\xEF\xBF\xBD"),
              std::string::npos);
    // A loaded report lists each question, numbered from 1 with the line it stands on.
    ASSERT_EQ(json["questions"].size(), 2u);
    const nlohmann::json& second = json["questions"][1];
    EXPECT_EQ(second["number"], 2);
    EXPECT_EQ(second["line"], 2);
    EXPECT_EQ(second["question"], "Q\xC3\xA9?");  // decoded from Windows-1252
    EXPECT_EQ(second["choices"]["B"], "y");
    EXPECT_EQ(second["answer"], "y");
}

TEST(CheckReport, AQuizThatCannotLoadHasNoQuestionsAndFailureHasItsOwnShape) {
    const nlohmann::json json = nlohmann::json::parse(
        ReportAsJson(Report(false, {Finding(FindingKind::CannotLoad, 0, 0, "no data.txt")})));
    EXPECT_EQ(json["status"], 2);
    // With no bank there is nothing to list and no encoding to name, so both keys are absent.
    EXPECT_FALSE(json.contains("questions"));
    EXPECT_FALSE(json.contains("encoding"));
    EXPECT_EQ(json["findings"][0]["severity"], "error");
    // FailureAsJson gives the status and the error text and nothing else.
    const nlohmann::json failure = nlohmann::json::parse(FailureAsJson("gone"));
    EXPECT_EQ(failure, (nlohmann::json{{"status", 2}, {"error", "gone"}}));
}

// Rows from the summary's mildest to its worst: no findings, a warning only, a fault that still
// lets the quiz play, and a missing picture that stops it.
TEST(CheckReport, TheTextHasALineAFindingAndASummary) {
    const struct {
        std::vector<QuizFinding> findings;
        const char* last;  // part of the last line
    } rows[] = {
        {{}, "No problems"},
        {{Finding(FindingKind::TooLong, 2, 2, "long")}, "No faults"},
        {{Finding(FindingKind::AnswerMatchesNone, 2, 2, "none"),
          Finding(FindingKind::TooLong, 1, 1, "long")},
         "plays the quiz to the end"},
        {{Finding(FindingKind::PictureMissing, 0, 0, "gone")}, "cannot play this quiz through"},
    };
    // Each row is rendered as a loaded two-question report. The split keeps only text that ends
    // with a newline, so a last line without one would not be counted.
    for (const auto& row : rows) {
        const std::string text = ReportAsText(Report(true, row.findings));
        std::vector<std::string> lines;
        for (std::size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos;
             at = end + 1) {
            lines.push_back(text.substr(at, end - at));
        }
        // The path line, one line for each finding, then the summary.
        ASSERT_EQ(lines.size(), row.findings.size() + 2);
        EXPECT_EQ(lines.front().rfind("/quiz/data.txt: 2 ", 0), 0u) << lines.front();
        EXPECT_NE(lines.back().find(row.last), std::string::npos) << lines.back();
        for (std::size_t i = 0; i < row.findings.size(); ++i) {
            const int line = row.findings[i].line;
            EXPECT_EQ(lines[i + 1].find("line " + std::to_string(line)) != std::string::npos,
                      line > 0);
        }
    }
}

}  // namespace
}  // namespace verakel
