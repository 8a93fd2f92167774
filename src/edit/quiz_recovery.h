#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "quiz_document.h"

namespace verakel {

// The unsaved edits of a quiz open in the maker, kept beside it as a
// recovery file while they differ from the quiz as saved, so that a crash,
// a logout or a power cut loses none of them: the quiz as it was loaded
// (its texts, and its pictures by their file's name and hash), and the
// quiz as the grid holds it (new pictures whole). Written whole or not at
// all (a new file synced, then renamed into place), and removed when the
// quiz is saved or its edits discarded.

// ".NAME.verakel-unsaved" beside the quiz folder or quiz file NAME; in the
// user's state folder ($XDG_STATE_HOME/verakel/unsaved, or
// ~/.local/state/...) when the quiz's own folder cannot be written.
std::string RecoveryFileOf(const QuizDocument& document);
std::string RecoveryFileOf(const std::string& place);

// What a recovery file is to hold, taken from the document at one moment
// (cheaply: the questions share their pictures' bytes), so that it can be
// written on another thread while the teacher goes on: the quiz as saved,
// and as edited, which may hold a text still being typed into a cell.
struct RecoverySnapshot {
    std::string path;  // RecoveryFileOf the document
    std::string place;
    bool unsaved = false;  // false: nothing to keep, the file goes
    QuizState base;
    QuizState edited;
    // The pictures that are files of the quiz (by their bytes, or their
    // kept file), by name: those are named, not copied.
    std::map<const void*, std::string> files;
};
RecoverySnapshot SnapshotForRecovery(const QuizDocument& document, const QuizState& edited);

// Writes the unsaved edits, or removes the file when nothing is unsaved;
// what a write cut short by a kill left is cleared first. Raises QuizError
// when it cannot be written.
void WriteRecovery(const RecoverySnapshot& snapshot);
void WriteRecovery(const QuizDocument& document);
void RemoveRecovery(const QuizDocument& document);

// Unsaved edits found for a quiz that is opened: merged onto the quiz as it
// is on disk now (another program may have changed it since; the merge
// names its clashes), with notes on what could not come back (a picture
// changed or gone on disk). Nothing when there is no recovery file, when
// the maker that writes it is still running, or when the quiz on disk
// holds every edit already (a save finished before the end); such a file
// is removed.
struct Recovery {
    ReloadResult merged;
    std::vector<std::string> notes;
    std::int64_t written = 0;  // when, in seconds since the epoch
    // What differs from the quiz on disk, question by question (1-based,
    // in merged): changed, added; and how many of the disk's are deleted.
    std::vector<int> changed;
    std::vector<int> added;
    int removed = 0;
};
std::optional<Recovery> FindRecovery(const QuizDocument& document);

}  // namespace verakel
