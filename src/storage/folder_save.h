#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "file_stamp.h"

namespace verakel {

// Saving a quiz folder as a whole. Pupils may start the game on a quiz at
// any moment, and the game never writes: so at every instant the folder
// must hold the quiz before a save or the quiz after it, never a mix, and
// no reader may need a recovery step. A save therefore builds the new
// version in a sibling folder (".NAME.verakel-saving"), taking over
// unchanged files as hard links (copies where the file system has none),
// syncs it, and swaps the two folders in one step (renameat2 with
// RENAME_EXCHANGE). Where the file system cannot swap (vfat), it renames
// the old folder aside (".NAME.verakel-old") and the new one in: a reader
// then sees the old quiz, briefly no quiz, then the new one, and the next
// save or open finishes the swap. The previous version is cleared away
// last: what the new folder holds as the same file or the same bytes, and
// the quiz's own files it replaced, go; anything else goes back into the
// folder. The new folder holds kSaveMarker until that is done.
//
// What a failure leaves, step by step:
//   - before the swap (staging, writing, linking, syncing, checking): the
//     folder exactly as it was; the sibling is removed, or, after a kill,
//     removed by the next save or open;
//   - at the swap: the old folder or the new one, whole;
//   - between the two renames (vfat only): no folder, and both siblings;
//     the next save or open moves the new one in;
//   - while clearing the previous version: the new quiz, whole; the
//     sibling's remaining files are cleared by the next save or open.

// What a file of the saved folder holds.
struct SavedFile {
    std::shared_ptr<const std::string> bytes;  // new bytes; or
    std::string from;  // or the path of a file taken over as it is: as a hard link
                       // when it lies in the folder itself, else as a copy
};

struct FolderSave {
    std::string folder;  // the quiz folder; made when it does not exist
    // The saved folder's files by name. Besides them it holds every entry of
    // the folder now (files, links, folders) whose name they do not take
    // (letter case aside) and that leaveOut does not name.
    std::map<std::string, SavedFile> files;
    std::function<bool(const std::string& name)> leaveOut;
    // The quiz files as last read (StampQuizFiles and the like). With them,
    // a save finds out whether another program has changed, added or
    // removed one since, and then saves nothing.
    std::optional<std::map<std::string, FileStamp>> expected;
};

// For tests: called before each step with its name ("put data.txt",
// "swap", ...); a step that throws fails the save there. exchange false
// saves as on a file system without an atomic exchange.
struct SaveSteps {
    std::function<void(const std::string& step)> before;
    bool exchange = true;
};

struct FolderSaveResult {
    enum class Outcome {
        Saved,
        Changed,  // the folder changed on disk since it was read: nothing saved
        Failed,   // nothing saved: the folder is as it was
    };
    Outcome outcome = Outcome::Failed;
    std::vector<std::string> changed;  // with Changed: the files, by name
    std::string why;                   // with Failed: one sentence
    std::vector<std::string> notes;    // what an interrupted save left, and what became of it
};

FolderSaveResult SaveFolder(const FolderSave& save, const SaveSteps& steps = {});

// Finishes or clears away what an interrupted save left beside a quiz
// folder (and the temporary files of earlier versions' saves inside it).
// Returns what it found, for the teacher; nothing when nothing was left.
// Raises QuizError when another program is saving the folder right now.
std::vector<std::string> RecoverInterruptedSave(const std::string& folder);

}  // namespace verakel
