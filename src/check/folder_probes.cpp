/*
 * Builds the QuizProbes that CheckQuiz calls, each one reading through the QuizFolder the way the
 * game does. The file, picture, cue and file-name probes capture the folder by reference, which is
 * why the folder must outlive them. The text measures are built once, up front, and held in a
 * shared map, so every copy of the probes shares them.
 */
#include "folder_probes.h"

#include <map>
#include <memory>

#include "control_table.h"
#include "cue_decoder.h"
#include "design_font.h"
#include "picture_file.h"
#include "quiz_error.h"
#include "text_fit.h"

namespace verakel {

namespace {

// As the game's picture panel reads it.
PictureInfo ProbePicture(const QuizFolder& folder, const std::string& path) {
    try {
        bool complete = true;
        const QImage image = ReadPicture(folder, path, &complete);
        // ReadPicture clears complete when the file ends early, which becomes the truncated flag.
        return {FileState::Fine, image.width(), image.height(), !complete};
    } catch (const QuizError& error) {
        // Only FileNotFound counts as missing; any other QuizError means unreadable, with the size
        // left at its default.
        return {error.Code() == ErrorCode::FileNotFound ? FileState::Missing
                                                        : FileState::Unreadable};
    }
}

// As the game's cue player finds and decodes it.
CueInfo ProbeCue(const QuizFolder& folder, std::string_view name) {
    const std::string path = folder.CuePath(name);
    // An empty path means CuePath found no file for this cue.
    if (path.empty()) {
        return {FileState::Missing};
    }
    std::unique_ptr<DecodedCue> cue;
    // A loose folder is decoded from its path; inside a quiz file, the bytes are read first, and a
    // read error leaves cue null.
    if (!folder.InQuizFile()) {
        cue = DecodeCue(path);
    } else {
        try {
            cue = DecodeCueBytes(folder.ReadPath(path).bytes);
        } catch (const QuizError&) {
            // unreadable, as below
        }
    }
    if (!cue) {
        return {FileState::Unreadable};
    }
    // Capped() and cutShort fill the flags after the state.
    return {FileState::Fine, cue->Capped(), cue->cutShort};
}

}  // namespace

PictureInfo PictureLeftAside() {
    const PanelSize panel = PicturePanelSize();
    // The exact panel size is no larger than the panel, so CheckShownPicture reports no too-large
    // finding for it.
    return {FileState::Fine, panel.width, panel.height};
}

QuizProbes GameProbes(const QuizFolder& folder) {
    // Each box of the window the flow writes into, measured as the window
    // shows it.
    auto boxes = std::make_shared<std::map<TextBox, TextFit>>();
    // Eight boxes are measured; CheckFits asks only Text1, Text2 and Text10 to Text13.
    for (const TextBox box : {TextBox::Text1, TextBox::Text2, TextBox::Text3, TextBox::Text4,
                              TextBox::Text10, TextBox::Text11, TextBox::Text12, TextBox::Text13}) {
        boxes->emplace(box, TextFit(ControlNamed(TextBoxName(box))));
    }
    QuizProbes probes;
    const PanelSize panel = PicturePanelSize();
    probes.panelWidth = panel.width;
    probes.panelHeight = panel.height;
    probes.readFile = [&folder](const std::string& path) { return folder.ReadPath(path); };
    probes.picture = [&folder](const std::string& path) { return ProbePicture(folder, path); };
    probes.cue = [&folder](std::string_view name) { return ProbeCue(folder, name); };
    probes.fileNames = [&folder] { return folder.FileNames(); };
    // The shared_ptr is captured by value, so the map lives as long as any copy of this probe;
    // at() throws std::out_of_range for a box not in the list above.
    probes.visibleBytes = [boxes](TextBox box, std::string_view utf8) {
        return boxes->at(box).VisibleBytes(utf8);
    };
    return probes;
}

QuizReport CheckQuizFolder(const QuizFolder& folder) {
    return CheckQuiz(folder, GameProbes(folder));
}

}  // namespace verakel
