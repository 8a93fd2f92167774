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

constexpr std::string_view kSavingSuffix = ".verakel-saving";
constexpr std::string_view kOldSuffix = ".verakel-old";

struct Siblings {
    std::string folder;  // the quiz folder, absolute, links resolved
    std::string parent;
    std::string saving;  // the new version while it is made
    std::string old;     // the previous version, renamed aside
};

Siblings SiblingsOf(const std::string& given) {
    std::error_code error;
    fs::path path = fs::absolute(given, error).lexically_normal();
    if (!path.has_filename()) {
        path = path.parent_path();
    }
    if (fs::is_symlink(path, error)) {
        path = fs::canonical(path, error);
    }
    Siblings siblings;
    siblings.folder = path.string();
    siblings.parent = path.parent_path().string();
    const std::string name = path.filename().string();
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
    const std::string marker = In(at.folder, std::string(kSaveMarker));
    if (IsFolder(at.saving)) {
        const Descriptor lock = LockFolder(at.saving);
        if (lock.fd < 0) {
            Busy(at.folder);
        }
        const bool complete = Status(In(at.saving, std::string(kSaveMarker))).has_value();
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
            const bool swapped = !complete && Status(marker).has_value();
            ClearAway(at.saving, at.folder, notes);
            notes.push_back(swapped ? ClearedAfterSave() : AsBefore());
        }
    }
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
    return error == EINVAL || error == ENOSYS || error == ENOTSUP || error == EOPNOTSUPP;
}

// The why of a failure, with the sibling's name as the quiz folder's.
std::string Why(const std::exception& error, const Siblings& at) {
    std::string why = error.what();
    for (std::size_t found; (found = why.find(at.saving)) != std::string::npos;) {
        why.replace(found, at.saving.size(), at.folder);
    }
    return why;
}

}  // namespace

std::vector<std::string> RecoverInterruptedSave(const std::string& folder) {
    return Recover(SiblingsOf(folder));
}

FolderSaveResult SaveFolder(const FolderSave& save, const SaveSteps& steps) {
    FolderSaveResult result;
    const Siblings at = SiblingsOf(save.folder);
    auto step = [&steps](const std::string& name) {
        if (steps.before) {
            steps.before(name);
        }
    };
    auto failed = [&result](std::string why) {
        result.outcome = FolderSaveResult::Outcome::Failed;
        result.why = std::move(why);
        return result;
    };
    try {
        result.notes = Recover(at);
    } catch (const QuizError& error) {
        return failed(error.what());
    }
    const auto folderStatus = Status(at.folder);
    const bool exists = folderStatus && S_ISDIR(folderStatus->st_mode);
    if (folderStatus && !exists) {
        return failed(Fill(Tr("Saving", "%1 is not a folder"), {at.folder}));
    }
    const auto parentStatus = Status(at.parent);
    if (exists && (!parentStatus || parentStatus->st_dev != folderStatus->st_dev)) {
        return failed(Fill(Tr("Saving",
                              "%1 is the top of a drive: a quiz is saved by putting a new folder "
                              "in the place of the old one, which cannot be done there. Save a "
                              "copy of the quiz into a folder on the drive instead"),
                           {at.folder}));
    }
    const Descriptor oldLock = exists ? LockFolder(at.folder) : Descriptor();
    if (exists && oldLock.fd < 0) {
        return failed(at.folder + ": " + BusyWords());
    }
    auto changedSince = [&]() {
        if (save.expected && exists) {
            result.changed = ChangedQuizFiles(at.folder, *save.expected);
        }
        if (!result.changed.empty()) {
            result.outcome = FolderSaveResult::Outcome::Changed;
            return true;
        }
        return false;
    };
    try {
        step("check");
        if (changedSince()) {
            return result;
        }
        step("stage");
    } catch (const std::exception& error) {
        return failed(Why(error, at));
    }
    if (::mkdir(at.saving.c_str(), 0700) != 0) {
        const int error = errno;
        return failed(error == EEXIST
                          ? at.folder + ": " + BusyWords()
                          : Fill(Tr("Saving",
                                    "the folder %1 cannot be written to (%2): a quiz is saved by "
                                    "putting a new folder beside the old one"),
                                 {at.parent, std::strerror(error)}));
    }
    const Descriptor newLock = LockFolder(at.saving);
    auto discard = [&at] {
        std::error_code ignored;
        fs::remove_all(at.saving, ignored);
    };
    try {
        for (const auto& [name, file] : save.files) {
            step("put " + name);
            const std::string to = In(at.saving, name);
            if (file.bytes) {
                WriteSyncedFile(to, *file.bytes);
            } else if (std::error_code error;
                       fs::equivalent(fs::path(file.from).parent_path(), at.folder, error)) {
                LinkOrCopy(file.from, to);
            } else {
                CopySynced(file.from, to);
            }
        }
        if (exists) {
            int carried = 0;
            for (const std::string& name : EntryNames(at.folder)) {
                const bool replaced = std::any_of(
                    save.files.begin(), save.files.end(),
                    [&name](const auto& file) { return EqualIgnoringAsciiCase(file.first, name); });
                if (replaced || RoleOf(name) == QuizFileRole::Temporary ||
                    (save.leaveOut && save.leaveOut(name))) {
                    continue;
                }
                step("carry " + name);
                Carry(In(at.folder, name), In(at.saving, name), 0, carried);
            }
        }
        step("mark");
        WriteSyncedFile(In(at.saving, std::string(kSaveMarker)), "");
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::chmod(at.saving.c_str(), exists ? folderStatus->st_mode & 07777 : 0777 & ~mask);
        SyncFolder(at.saving);
        step("check again");
        if (changedSince()) {
            discard();
            return result;
        }
    } catch (const std::exception& error) {
        discard();
        return failed(Why(error, at));
    }
    std::string leftover;
    try {
        bool swapped = false;
        if (exists && steps.exchange) {
            step("swap");
            swapped = ::renameat2(AT_FDCWD, at.saving.c_str(), AT_FDCWD, at.folder.c_str(),
                                  RENAME_EXCHANGE) == 0;
            if (!swapped && !CannotExchange(errno)) {
                Fail(at.folder, errno);
            }
            leftover = at.saving;
        }
        if (exists && !swapped) {
            step("move old aside");
            if (::rename(at.folder.c_str(), at.old.c_str()) != 0) {
                Fail(at.folder, errno);
            }
            leftover = at.old;
        }
        if (!swapped) {
            step("move new in");
            if (::rename(at.saving.c_str(), at.folder.c_str()) != 0) {
                const int error = errno;
                if (exists) {
                    ::rename(at.old.c_str(), at.folder.c_str());
                }
                Fail(at.folder, error);
            }
        }
    } catch (const std::exception& error) {
        discard();
        return failed(Why(error, at));
    }
    result.outcome = FolderSaveResult::Outcome::Saved;
    try {
        SyncFolder(at.parent);
        if (!leftover.empty()) {
            step("clear");
            ClearAway(leftover, at.folder, result.notes);
        }
        step("unmark");
        ::unlink(In(at.folder, std::string(kSaveMarker)).c_str());
        SyncFolder(at.folder);
    } catch (const std::exception&) {
        result.notes.push_back(
            Tr("Saving",
               "the quiz was saved; what was left of its previous version is cleared away the "
               "next time it is saved or opened"));
    }
    return result;
}

}  // namespace verakel
