#include "cue_findings.h"

#include <string>

#include "quiz_folder.h"
#include "translate.h"

namespace verakel {

std::vector<QuizFinding> CheckCues(const QuizProbes& probes) {
    std::vector<QuizFinding> findings;
    for (const CueEvent& cue : kCues) {
        const CueInfo info = probes.cue(cue.name);
        const std::string name(cue.name);
        // The event text is translated in the same "Checker" context as the messages it goes into.
        const std::string event = Tr("Checker", std::string(cue.event).c_str());
        if (info.state != FileState::Fine) {
            // Any state other than Fine and Missing counts as unplayable.
            const bool missing = info.state == FileState::Missing;
            findings.push_back(
                Finding(missing ? FindingKind::CueMissing : FindingKind::CueUnplayable, 0, 0,
                        Fill(missing ? Tr("Checker",
                                          "%1 is missing: the desktop's bell sounds "
                                          "instead on %2")
                                     : Tr("Checker",
                                          "%1 cannot be played: the desktop's bell sounds "
                                          "instead on %2"),
                             {name, event})));
        }
        // Checked whatever the state: both flags come straight from the probe.
        if (info.tooLong) {
            findings.push_back(
                Finding(FindingKind::CueTooLong, 0, 0,
                        Fill(Tr("Checker",
                                "%1 lasts longer than the game plays of a cue: only its "
                                "first %2 seconds sound on %3"),
                             {name, std::to_string(kLongestCueSeconds), event})));
        }
        if (info.cutShort) {
            findings.push_back(
                Finding(FindingKind::CueCutShort, 0, 0,
                        Fill(Tr("Checker",
                                "%1 holds less sound than its header claims (a copy cut "
                                "short?): the cue ends early on %2"),
                             {name, event})));
        }
    }
    return findings;
}

}  // namespace verakel
