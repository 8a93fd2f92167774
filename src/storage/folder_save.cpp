/*
 * Saves a quiz as a whole folder. The new version is built in a hidden sibling and then put in the
 * old folder's place, so the folder holds either the old version or the new one. FolderSaver runs
 * fixed steps: recover an interrupted save, check the folder and lock it, compare it with the
 * expected stamps, and fill the sibling with files, carried entries and a marker. It then checks
 * again, swaps or renames the sibling in, and clears the previous version before removing the
 * marker. Recover uses which siblings exist and where the marker lies to finish, undo or clear a
 * save.
 */
#include "folder_save.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "ascii_case.h"
#include "folder_entries.h"
#include "quiz_error.h"
#include "quiz_folder.h"
#include "translate.h"

namespace verakel {

namespace fs = std::filesystem;

namespace {

using namespace entries;

// The siblings sit in the folder's own parent, so renames between them stay on one file system.
struct Siblings {
    std::string folder;  // the quiz folder, absolute, links resolved
    std::string parent;
    std::string saving;  // the new version while it is made
    std::string old;     // the previous version, renamed aside
};

Siblings SiblingsOf(const std::string& given) {
    std::error_code error;
    fs::path path = fs::absolute(given, error).lexically_normal();
    // lexically_normal keeps a trailing slash as an empty filename, which this drops, so "quiz/"
    // and "quiz" give the same siblings.
    if (!path.has_filename()) {
        path = path.parent_path();
    }
    // Only a link at the folder itself is resolved, so the renames act on the real folder and not
    // on the link.
    if (fs::is_symlink(path, error)) {
        path = fs::canonical(path, error);
    }
    Siblings siblings;
    siblings.folder = path.string();
    siblings.parent = path.parent_path().string();
    const std::string name = path.filename().string();
    // The leading dot hides the siblings from ordinary listings. For /q/math they are /q/.math
    // followed by the saving suffix and /q/.math followed by the old suffix.
    siblings.saving = In(siblings.parent, "." + name + std::string(kSavingSuffix));
    siblings.old = In(siblings.parent, "." + name + std::string(kOldSuffix));
    return siblings;
}

std::string BusyWords() {
    return Tr("Saving", "another program is saving this quiz right now: try again in a moment");
}

[[noreturn]] void Busy(const std::string& folder) {
    throw QuizError(ErrorCode::PathFileAccessError, folder, 0, BusyWords());
}

std::string AsBefore() {
    return Tr("Saving",
              "the last save of this quiz was interrupted: the quiz is as it was before it");
}

std::string ClearedAfterSave() {
    return Tr("Saving",
              "the last save of this quiz was interrupted after the quiz was saved: what was left "
              "of its previous version has been cleared away");
}

std::vector<std::string> Recover(const Siblings& at) {
    std::vector<std::string> notes;
    // A built sibling carries the marker into the folder's place, and ClearPrevious removes it
    // last. So a marker in the folder means the new version got there.
    const std::string marker = In(at.folder, std::string(kSaveMarker));
    if (IsFolder(at.saving)) {
        // A save still running holds the sibling's lock, so it shows as busy here instead of being
        // undone under it.
        const Descriptor lock = LockFolder(at.saving);
        if (lock.fd < 0) {
            Busy(at.folder);
        }
        // The marker in the sibling means it was fully built.
        const bool complete = Status(In(at.saving, std::string(kSaveMarker))).has_value();
        // No folder and a complete sibling: the old folder was moved aside but the new one not yet
        // moved in, so the move is finished.
        if (!Status(at.folder) && complete) {
            if (::rename(at.saving.c_str(), at.folder.c_str()) != 0) {
                Fail(at.folder, errno);
            }
            notes.push_back(
                Tr("Saving",
                   "the last save of this quiz was interrupted between its two steps (a drive of "
                   "this kind takes two): it has now been finished"));
        } else if (!Status(at.folder) && IsFolder(at.old)) {
            if (::rename(at.old.c_str(), at.folder.c_str()) != 0) {
                Fail(at.folder, errno);
            }
            ClearAway(at.saving, at.folder, notes);
            notes.push_back(AsBefore());
        } else if (!Status(at.folder)) {
            std::error_code ignored;
            fs::remove_all(at.saving, ignored);  // a new quiz that was never put in place
            notes.push_back(Tr(
                "Saving", "the last save of this quiz was interrupted before the quiz was made"));
        } else {
            // With the folder present, a sibling without a marker beside a folder with one means
            // an exchange already swapped them, so the sibling holds the previous version.
            // Otherwise the sibling is an unfinished new version. Either way its entries are
            // cleared into the folder.
            const bool swapped = !complete && Status(marker).has_value();
            ClearAway(at.saving, at.folder, notes);
            notes.push_back(swapped ? ClearedAfterSave() : AsBefore());
        }
    }
    // An old sibling beside a present folder is the previous version after a move-aside save. A
    // note is added only if nothing was said yet.
    if (IsFolder(at.old) && IsFolder(at.folder)) {
        const Descriptor lock = LockFolder(at.old);
        if (lock.fd < 0) {
            Busy(at.folder);
        }
        ClearAway(at.old, at.folder, notes);
        if (notes.empty()) {
            notes.push_back(ClearedAfterSave());
        }
    }
    if (!IsFolder(at.folder)) {
        return notes;
    }
    ::unlink(marker.c_str());
    int temporaries = 0;
    for (const std::string& name : EntryNames(at.folder)) {
        // Only temporary files that were actually removed are counted.
        if (RoleOf(name) == QuizFileRole::Temporary && ::unlink(In(at.folder, name).c_str()) == 0) {
            ++temporaries;
        }
    }
    if (temporaries > 0) {
        notes.push_back(Tr("Saving",
                           "%n temporary file(s) of an interrupted save were removed from the "
                           "quiz folder",
                           nullptr, temporaries));
    }
    return notes;
}

// Whether renameat2's exchange is missing here, rather than failing.
bool CannotExchange(int error) {
    // These errors mean the kernel or the file system lacks the exchange flag; PutInPlace then
    // falls back to two renames.
    return error == EINVAL || error == ENOSYS || error == ENOTSUP || error == EOPNOTSUPP;
}

// The why of a failure, with the sibling's name as the quiz folder's.
std::string Why(const std::exception& error, const Siblings& at) {
    std::string why = error.what();
    // Every occurrence of the hidden sibling's path in the message is replaced with the quiz
    // folder's path.
    for (std::size_t found; (found = why.find(at.saving)) != std::string::npos;) {
        why.replace(found, at.saving.size(), at.folder);
    }
    return why;
}

// One save of a folder, step by step.
class FolderSaver {
  public:
    FolderSaver(const FolderSave& save, const SaveSteps& steps)
        : save_(save), steps_(steps), at_(SiblingsOf(save.folder)) {}

    // Recovery comes first, so a leftover sibling does not make MakeSibling see EEXIST and report
    // busy. Prepare then takes the folder's lock, so no other save can start between the check and
    // the swap.
    FolderSaveResult Run() {
        try {
            result_.notes = Recover(at_);
        } catch (const QuizError& error) {
            return Failed(error.what());
        }
        if (std::string why = Prepare(); !why.empty()) {
            return Failed(std::move(why));
        }
        try {
            Step("check");
            // When the folder has changed, result_ carries the outcome and the changed names, and
            // nothing has been written.
            if (ChangedSince()) {
                return result_;
            }
            Step("stage");
        } catch (const std::exception& error) {
            return Failed(Why(error, at_));
        }
        if (std::string why = MakeSibling(); !why.empty()) {
            return Failed(std::move(why));
        }
        // Held while building and placing, so a Recover run by another program finds the sibling
        // busy and leaves it alone.
        const Descriptor newLock = LockFolder(at_.saving);
        std::string leftover;
        try {
            // Build returns false when the folder changed meanwhile: the sibling is removed and
            // the Changed outcome is returned.
            if (!Build()) {
                Discard();
                return result_;
            }
            leftover = PutInPlace();
        } catch (const std::exception& error) {
            Discard();
            return Failed(Why(error, at_));
        }
        // Saved is set before clearing, since the new version is in place whatever ClearPrevious
        // manages.
        result_.outcome = FolderSaveResult::Outcome::Saved;
        ClearPrevious(leftover);
        return result_;
    }

  private:
    // An exception from the hook fails the save at that step, like any other failure.
    void Step(const std::string& name) const {
        if (steps_.before) {
            steps_.before(name);
        }
    }
    FolderSaveResult Failed(std::string why) {
        result_.outcome = FolderSaveResult::Outcome::Failed;
        result_.why = std::move(why);
        return result_;
    }
    void Discard() const {
        std::error_code ignored;
        fs::remove_all(at_.saving, ignored);
    }
    // Whether another program changed the quiz since it was read: the
    // outcome then says so, and nothing is saved.
    bool ChangedSince() {
        // Compared only when expected stamps exist and the folder exists; a new quiz has nothing
        // to compare.
        if (save_.expected && exists_) {
            result_.changed = ChangedQuizFiles(at_.folder, *save_.expected);
        }
        if (!result_.changed.empty()) {
            result_.outcome = FolderSaveResult::Outcome::Changed;
            return true;
        }
        return false;
    }
    // What the folder is, and its lock; why it cannot be saved, if so.
    std::string Prepare() {
        folderStatus_ = Status(at_.folder);
        exists_ = folderStatus_ && S_ISDIR(folderStatus_->st_mode);
        if (folderStatus_ && !exists_) {
            return Fill(Tr("Saving", "%1 is not a folder"), {at_.folder});
        }
        const auto parentStatus = Status(at_.parent);
        // A folder on a different device from its parent is a mount point. A sibling made in the
        // parent would be on another file system, where it could not be renamed into the folder's
        // place.
        if (exists_ && (!parentStatus || parentStatus->st_dev != folderStatus_->st_dev)) {
            return Fill(Tr("Saving",
                           "%1 is the top of a drive: a quiz is saved by putting a new folder "
                           "in the place of the old one, which cannot be done there. Save a "
                           "copy of the quiz into a folder on the drive instead"),
                        {at_.folder});
        }
        if (exists_) {
            // Kept in oldLock_ for the whole run, so a second save of the same folder reports
            // busy.
            oldLock_.emplace(LockFolder(at_.folder));
            if (oldLock_->fd < 0) {
                return at_.folder + ": " + BusyWords();
            }
        }
        return {};
    }
    std::string MakeSibling() const {
        // Mode 0700 keeps the half-built version private until Build gives it its final mode.
        // Recovery has already run, so EEXIST means another save's sibling is here.
        if (::mkdir(at_.saving.c_str(), 0700) == 0) {
            return {};
        }
        const int error = errno;
        return error == EEXIST ? at_.folder + ": " + BusyWords()
                               : Fill(Tr("Saving",
                                         "the folder %1 cannot be written to (%2): a quiz is saved "
                                         "by putting a new folder beside the old one"),
                                      {at_.parent, std::strerror(error)});
    }
    // The new version in the sibling: its files, what it carries over of
    // the folder, the marker; synced and checked once more. False when the
    // folder changed meanwhile.
    bool Build() {
        if (exists_) {
            // Done before any file is written, so new entries take the folder's group from the
            // start.
            InheritLike(at_.folder, at_.saving);
        }
        for (const auto& [name, file] : save_.files) {
            Step("put " + name);
            const std::string to = In(at_.saving, name);
            if (file.bytes) {
                WriteSyncedFile(to, *file.bytes);
                if (exists_) {
                    // A name new to the folder keeps the mode it was created with, because
                    // KeepSharing does nothing when the source is missing.
                    KeepSharing(In(at_.folder, name), to);  // as the file it replaces
                }
            } else if (std::error_code error;
                       fs::equivalent(fs::path(file.from).parent_path(), at_.folder, error)) {
                LinkOrCopy(file.from, to);
            } else {
                CopySynced(file.from, to);
            }
        }
        if (exists_) {
            CarryOver();
        }
        Step("mark");
        // Written only after every file, so a marker in the sibling means the build completed.
        WriteSyncedFile(In(at_.saving, std::string(kSaveMarker)), "");
        if (exists_) {
            KeepSharing(at_.folder, at_.saving);
        } else {
            // umask can only be read by setting it, so it is set and put straight back. A new
            // folder then gets 0777 narrowed by it: umask 022 gives 0755.
            const mode_t mask = ::umask(0);
            ::umask(mask);
            ::chmod(at_.saving.c_str(), 0777 & ~mask);
        }
        // Synced so that the sibling's entries are on disk before it takes the folder's place.
        SyncFolder(at_.saving);
        Step("check again");
        // Checked again, since another program may have written to the folder during the build.
        return !ChangedSince();
    }
    // Every entry of the folder the save neither replaces nor leaves out.
    void CarryOver() {
        int carried = 0;
        for (const std::string& name : EntryNames(at_.folder)) {
            const bool replaced = std::any_of(
                save_.files.begin(), save_.files.end(),
                [&name](const auto& file) { return EqualIgnoringAsciiCase(file.first, name); });
            // Temporary files and the names the caller's leaveOut picks are not carried.
            if (replaced || RoleOf(name) == QuizFileRole::Temporary ||
                (save_.leaveOut && save_.leaveOut(name))) {
                continue;
            }
            Step("carry " + name);
            Carry(In(at_.folder, name), In(at_.saving, name), 0, carried);
        }
    }
    // The new folder in the old one's place: swapped in one step, or (where
    // the file system cannot) the old moved aside and the new moved in.
    // Returns the sibling that holds the previous version.
    std::string PutInPlace() {
        std::string leftover;
        bool swapped = false;
        if (exists_ && steps_.exchange) {
            Step("swap");
            // RENAME_EXCHANGE swaps both names in one step, after which the sibling's path holds
            // the previous version.
            swapped = ::renameat2(AT_FDCWD, at_.saving.c_str(), AT_FDCWD, at_.folder.c_str(),
                                  RENAME_EXCHANGE) == 0;
            if (!swapped && !CannotExchange(errno)) {
                Fail(at_.folder, errno);
            }
            // Set even when the exchange failed; the fallback below overwrites it.
            leftover = at_.saving;
        }
        if (exists_ && !swapped) {
            Step("move old aside");
            // Between this rename and the next, nothing is at the folder's path. Recover finishes
            // that case from the marker in the sibling.
            if (::rename(at_.folder.c_str(), at_.old.c_str()) != 0) {
                Fail(at_.folder, errno);
            }
            leftover = at_.old;
        }
        if (!swapped) {
            Step("move new in");
            if (::rename(at_.saving.c_str(), at_.folder.c_str()) != 0) {
                const int error = errno;
                // A failed move-in puts the old version back, so the quiz is not left without its
                // folder.
                if (exists_) {
                    ::rename(at_.old.c_str(), at_.folder.c_str());
                }
                Fail(at_.folder, error);
            }
        }
        return leftover;
    }
    // The previous version cleared away, the marker last; what is left of it
    // after a failure goes at the next save or open.
    void ClearPrevious(const std::string& leftover) {
        try {
            // The parent is synced first, so the swap or the renames are on disk before anything
            // of the previous version is removed.
            SyncFolder(at_.parent);
            if (!leftover.empty()) {
                Step("clear");
                ClearAway(leftover, at_.folder, result_.notes);
            }
            Step("unmark");
            ::unlink(In(at_.folder, std::string(kSaveMarker)).c_str());
            SyncFolder(at_.folder);
        } catch (const std::exception&) {
            // A failure here does not undo the save; Recover deals with the leftover and the
            // marker next time.
            result_.notes.push_back(
                Tr("Saving",
                   "the quiz was saved; what was left of its previous version is cleared away the "
                   "next time it is saved or opened"));
        }
    }

    // save_ and steps_ are references, so the caller's objects must outlive the saver, which
    // SaveFolder ensures by running it within one expression.
    const FolderSave& save_;
    const SaveSteps& steps_;
    const Siblings at_;
    FolderSaveResult result_;
    std::optional<struct stat> folderStatus_;
    bool exists_ = false;
    std::optional<Descriptor> oldLock_;  // held while the save lasts
};

}  // namespace

std::vector<std::string> RecoverInterruptedSave(const std::string& folder) {
    // Recovery alone; the notes say what was found and done, and are empty when there was nothing
    // to do.
    return Recover(SiblingsOf(folder));
}

FolderSaveResult SaveFolder(const FolderSave& save, const SaveSteps& steps) {
    return FolderSaver(save, steps).Run();
}

}  // namespace verakel
