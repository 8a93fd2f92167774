// Feeds arbitrary bytes to the quiz checker's analysis as data.txt, in a
// folder whose pictures and cues are chosen by the input too. The checker
// must never throw, its status must be 0, 1 or 2, every finding must name a
// line of the file (or none) and every message must be valid UTF-8.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "quiz_check.h"
#include "text_encoding.h"

namespace {

int LinesIn(std::string_view text) {
    int lines = 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (const std::size_t length = verakel::LineEndLength(text, i); length > 0) {
            ++lines;
            i += length - 1;
        }
    }
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // The first byte picks the state of each picture and cue.
    const unsigned choice = size > 0 ? data[0] : 0;
    verakel::QuizProbes folder;
    folder.panelWidth = 241;
    folder.panelHeight = 185;
    folder.readFile = [bytes](const std::string& path) {
        return verakel::QuizFile{path, std::string(bytes)};
    };
    folder.picture = [choice](const std::string& path) {
        const unsigned pick = (choice + static_cast<unsigned>(path.size())) % 4;
        return verakel::PictureInfo{static_cast<verakel::FileState>(pick % 3),
                                    120 * (int(pick) + 1), 90 * (int(pick) + 1), pick == 3};
    };
    folder.cue = [choice](std::string_view) {
        return verakel::CueInfo{static_cast<verakel::FileState>(choice % 3), (choice & 8) != 0,
                                (choice & 16) != 0};
    };
    folder.fileNames = [] { return std::vector<std::string>{"101.gif", "999.GIF", "x.gif"}; };
    folder.visibleBytes = [choice](verakel::TextBox, std::string_view text) {
        return std::min<std::size_t>(text.size(), 10 + choice % 20);
    };
    const verakel::QuizReport report = verakel::CheckQuiz(verakel::QuizFolder("/quiz"), folder);
    const int status = report.Status();
    if (status < 0 || status > 2 || (report.loaded && report.bank->QuestionCount < 0)) {
        std::abort();
    }
    const int lines = LinesIn(verakel::DecideBankEncoding(bytes).Text(bytes));
    for (const verakel::QuizFinding& finding : report.findings) {
        if (finding.line < 0 || finding.line > lines || finding.message.empty() ||
            verakel::DetectEncoding(finding.message) != verakel::TextEncoding::Utf8) {
            std::abort();
        }
    }
    return 0;
}
