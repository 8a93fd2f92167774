/*
 * Finds what the quiz checker says about one question. The question is written alone as a
 * one-question bank, and a quiz is checked whose file reads return that text, whose pictures are
 * left aside, whose sounds are fine and which has no other files.
 */
#include "row_findings.h"

#include <algorithm>

#include "bank_writer.h"
#include "control_table.h"
#include "folder_probes.h"

namespace verakel {

RowFindings::RowFindings() : measures_(GameProbes(folder_)) {}

std::vector<QuizFinding> RowFindings::Of(const MakerQuestion& question) const {
    // The question alone, as a quiz of one question whose files are fine:
    // what the checker then finds is about this question.
    const std::string bytes =
        WriteQuestionBank({{question.text, question.choices[0], question.choices[1],
                            question.choices[2], question.choices[3], question.Answer()}})
            .bytes;
    QuizProbes probes = measures_;
    probes.readFile = [&bytes](const std::string& path) { return QuizFile{path, bytes}; };
    probes.picture = [](const std::string&) { return PictureLeftAside(); };
    probes.cue = [](std::string_view) { return CueInfo{FileState::Fine}; };
    probes.fileNames = [] { return std::vector<std::string>{}; };
    std::vector<QuizFinding> found;
    for (QuizFinding& finding : CheckQuiz(folder_, probes).findings) {
        // Only findings on question 1, the one written, and no mere notes. The stable sort then
        // puts the worst first and keeps the checker's order among equals.
        if (finding.question == 1 && finding.severity != Severity::Note) {
            found.push_back(std::move(finding));
        }
    }
    std::stable_sort(found.begin(), found.end(), [](const QuizFinding& a, const QuizFinding& b) {
        return a.severity > b.severity;
    });
    return found;
}

}  // namespace verakel
