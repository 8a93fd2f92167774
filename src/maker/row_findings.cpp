#include "row_findings.h"

#include <algorithm>

#include "bank_writer.h"
#include "control_table.h"

namespace verakel {

RowFindings::RowFindings() : boxes_(std::make_shared<std::map<TextBox, TextFit>>()) {
    for (const TextBox box : {TextBox::Text1, TextBox::Text2, TextBox::Text3, TextBox::Text4,
                              TextBox::Text10, TextBox::Text11, TextBox::Text12, TextBox::Text13}) {
        boxes_->emplace(box, TextFit(ControlNamed(TextBoxName(box))));
    }
}

std::vector<QuizFinding> RowFindings::Of(const MakerQuestion& question) const {
    // The question alone, as a quiz of one question whose files are fine:
    // what the checker then finds is about this question.
    const std::string bytes =
        WriteQuestionBank({{question.text, question.choices[0], question.choices[1],
                            question.choices[2], question.choices[3], question.Answer()}})
            .bytes;
    QuizProbes probes;
    probes.panelWidth = 1;
    probes.panelHeight = 1;
    probes.readFile = [&bytes](const std::string& path) { return QuizFile{path, bytes}; };
    probes.picture = [](const std::string&) { return PictureInfo{FileState::Fine, 1, 1}; };
    probes.cue = [](std::string_view) { return CueInfo{FileState::Fine}; };
    probes.fileNames = [] { return std::vector<std::string>{}; };
    probes.visibleBytes = [this](TextBox box, std::string_view utf8) {
        return boxes_->at(box).VisibleBytes(utf8);
    };
    std::vector<QuizFinding> found;
    for (QuizFinding& finding : CheckQuiz(QuizFolder("/"), probes).findings) {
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
