/*
 * Saves a quiz folder by building its new version in a hidden sibling and only then putting that
 * sibling in the folder's place. SaveFolder first runs Recover to finish or undo an interrupted
 * earlier save. It then locks the folder and compares stamps taken earlier, reporting Changed
 * instead of overwriting. Next it writes the given files, carries the other entries over by hard
 * link or copy, and writes a marker. It swaps the two folders in one step where the system allows;
 * otherwise it renames the old folder aside and the new one in, then clears the leftover. Which
 * siblings exist, and where the marker lies, tell Recover how far a save got.
 */
#include "folder_save.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <utility>

#include "ascii_case.h"
#include "quiz_error.h"
#include "quiz_folder.h"

namespace verakel {

namespace fs = std::filesystem;

namespace {

// Siblings are named "." plus the quiz folder's name plus a suffix, in the same parent. For a quiz
// Birds they are .Birds.verakel-saving and .Birds.verakel-old.
constexpr std::string_view kSavingSuffix = ".verakel-saving";
constexpr std::string_view kOldSuffix = ".verakel-old";
// A quiz folder's own entries carried into a save, and how deep its
// subfolders go: beyond either, the save refuses rather than crawl.
constexpr int kMostCarried = 20'000;
constexpr int kDeepestFolder = 32;

// Callers pass errno straight after the failing call, so the message carries the system's text for
// that failure.
[[noreturn]] void Fail(const std::string& path, int error) {
    throw QuizError(ErrorCode::PathFileAccessError, path, 0, std::strerror(error));
}

// A descriptor closed at the end of its scope.
struct Descriptor {
    int fd = -1;
    Descriptor() = default;
    explicit Descriptor(int opened) : fd(opened) {}
    // Only moving is allowed, and a move leaves -1 behind, so exactly one object closes a given
    // descriptor.
    Descriptor(Descriptor&& other) noexcept : fd(std::exchange(other.fd, -1)) {}
    Descriptor& operator=(Descriptor&&) = delete;
    ~Descriptor() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
};

// Uses lstat, so a link is described as a link, not as its target. On failure errno stays as lstat
// set it, and Carry reports that value.
std::optional<struct stat> Status(const std::string& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) {
        return std::nullopt;
    }
    return status;
}

bool IsFolder(const std::string& path) {
    const auto status = Status(path);
    return status && S_ISDIR(status->st_mode);
}

void SyncFolder(const std::string& path) {
    const Descriptor folder(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Syncing the folder makes the names created or renamed in it durable. EINVAL is tolerated
    // because some file systems cannot sync a folder, and a folder that cannot be opened is
    // skipped.
    if (folder.fd >= 0 && ::fsync(folder.fd) != 0 && errno != EINVAL) {
        Fail(path, errno);
    }
}

// Holds an exclusive lock on a folder while a save or a recovery works on
// it; an invalid descriptor when another program holds it.
Descriptor LockFolder(const std::string& path) {
    Descriptor folder(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // With LOCK_NB a second save is refused at once rather than left waiting. A folder that cannot
    // be opened also yields an invalid descriptor, which callers treat as busy.
    if (folder.fd >= 0 && ::flock(folder.fd, LOCK_EX | LOCK_NB) != 0) {
        return Descriptor();
    }
    return folder;
}

std::vector<std::string> EntryNames(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // Listing stops at the first error. The names are sorted so that carrying and clearing run in
    // a fixed order.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        names.push_back(it->path().filename().string());
    }
    if (error) {
        throw QuizError(ErrorCode::PathFileAccessError, folder, 0,
                        "the folder cannot be listed: " + error.message());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string In(const std::string& folder, const std::string& name) {
    return folder + "/" + name;
}

void CopySynced(const std::string& from, const std::string& to) {
    // O_NOFOLLOW refuses to copy through a link. O_EXCL below never overwrites an existing file,
    // and the copy gets the source's permission bits.
    const Descriptor in(::open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    struct stat status {};
    if (in.fd < 0 || ::fstat(in.fd, &status) != 0) {
        Fail(from, errno);
    }
    Descriptor out(
        ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, status.st_mode & 07777));
    if (out.fd < 0) {
        Fail(to, errno);
    }
    std::array<char, 1 << 16> chunk;
    int failure = 0;
    for (;;) {
        const ssize_t got = ::read(in.fd, chunk.data(), chunk.size());
        if (got == 0) {
            break;
        }
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            ::unlink(to.c_str());
            Fail(from, errno);
        }
        // A short write continues from where it stopped. A write of 0 bytes is treated as ENOSPC
        // so the loop cannot spin forever.
        for (ssize_t done = 0; done < got && failure == 0;) {
            const ssize_t wrote =
                ::write(out.fd, chunk.data() + done, static_cast<std::size_t>(got - done));
            if (wrote > 0) {
                done += wrote;
            } else if (wrote == 0 || errno != EINTR) {
                failure = wrote == 0 ? ENOSPC : errno;
            }
        }
        if (failure != 0) {
            break;
        }
    }
    // The copy is synced before the marker can be written, so a complete-looking staging folder
    // never holds unwritten data. On any failure the partial copy is removed.
    if (failure == 0 && ::fsync(out.fd) != 0) {
        failure = errno;
    }
    if (::close(std::exchange(out.fd, -1)) != 0 && failure == 0) {
        failure = errno;
    }
    if (failure != 0) {
        ::unlink(to.c_str());
        Fail(to, failure);
    }
}

// The same file under a second name; a copy where the file system has no
// hard links.
void LinkOrCopy(const std::string& from, const std::string& to) {
    // A hard link shares the inode, so a carried file costs no space. The listed errors mean links
    // are not available here, so the file is copied instead; any other error fails.
    if (::link(from.c_str(), to.c_str()) == 0) {
        return;
    }
    const int error = errno;
    if (error == EXDEV || error == EPERM || error == EMLINK || error == ENOTSUP ||
        error == EOPNOTSUPP || error == ENOSYS) {
        CopySynced(from, to);
        return;
    }
    Fail(from, error);
}

// An entry of the quiz folder, as it is, into the new folder.
void Carry(const std::string& from, const std::string& to, int depth, int& carried) {
    // carried is shared through the whole tree, so the limit counts every entry at every depth.
    // Top entries start at depth 0.
    if (++carried > kMostCarried) {
        throw QuizError(ErrorCode::PathFileAccessError, from, 0,
                        "the quiz folder holds more than " + std::to_string(kMostCarried) +
                            " files of its own");
    }
    const auto status = Status(from);
    if (!status) {
        Fail(from, errno);
    }
    if (S_ISREG(status->st_mode)) {
        LinkOrCopy(from, to);
    } else if (S_ISLNK(status->st_mode)) {
        std::error_code error;
        const fs::path target = fs::read_symlink(from, error);
        if (!error) {
            fs::create_symlink(target, to, error);
        }
        if (error) {
            throw QuizError(ErrorCode::PathFileAccessError, from, 0, error.message());
        }
    } else if (S_ISDIR(status->st_mode)) {
        if (depth >= kDeepestFolder) {
            throw QuizError(
                ErrorCode::PathFileAccessError, from, 0,
                "its folders lie more than " + std::to_string(kDeepestFolder) + " deep");
        }
        // Folders are recreated with their own permission bits and then filled entry by entry.
        if (::mkdir(to.c_str(), status->st_mode & 07777) != 0) {
            Fail(to, errno);
        }
        for (const std::string& name : EntryNames(from)) {
            Carry(In(from, name), In(to, name), depth + 1, carried);
        }
    } else {
        throw QuizError(ErrorCode::PathFileAccessError, from, 0,
                        "it is neither a file, a link nor a folder, and cannot be saved along");
    }
}

bool SameBytes(const std::string& a, const std::string& b) {
    const Descriptor first(::open(a.c_str(), O_RDONLY | O_CLOEXEC));
    const Descriptor second(::open(b.c_str(), O_RDONLY | O_CLOEXEC));
    if (first.fd < 0 || second.fd < 0) {
        return false;
    }
    std::array<char, 1 << 15> x;
    std::array<char, 1 << 15> y;
    // Each block of the first file is matched by exactly as many bytes read from the second. When
    // the first ends, the second must end too: a 10-byte file against a 12-byte one fails on that
    // last one-byte read.
    for (;;) {
        const ssize_t got = ::read(first.fd, x.data(), x.size());
        if (got < 0) {
            return false;
        }
        ssize_t other = 0;
        while (other < got) {
            const ssize_t more =
                ::read(second.fd, y.data() + other, static_cast<std::size_t>(got - other));
            if (more <= 0) {
                return false;
            }
            other += more;
        }
        if (got == 0) {
            return ::read(second.fd, y.data(), 1) == 0;
        }
        if (std::memcmp(x.data(), y.data(), static_cast<std::size_t>(got)) != 0) {
            return false;
        }
    }
}

// Whether a leftover entry is already in the folder: the same file, the
// same link, or a copy with the same bytes.
bool AlreadyIn(const std::string& leftover, const struct stat& status, const std::string& kept) {
    const auto there = Status(kept);
    if (!there) {
        return false;
    }
    // The same device and inode means a hard link to the same file, which is what carried files
    // are.
    if (there->st_dev == status.st_dev && there->st_ino == status.st_ino) {
        return true;
    }
    if (S_ISREG(status.st_mode) && S_ISREG(there->st_mode)) {
        // Sizes are compared first so that files of different length are never read.
        return status.st_size == there->st_size && SameBytes(leftover, kept);
    }
    if (S_ISLNK(status.st_mode) && S_ISLNK(there->st_mode)) {
        std::error_code a;
        std::error_code b;
        // If both reads fail they return equal empty paths, so the error checks stop that counting
        // as a match.
        return fs::read_symlink(leftover, a) == fs::read_symlink(kept, b) && !a && !b;
    }
    return false;
}

// Clears away a sibling that a save left: what `folder` holds already and,
// at the top, the quiz's own files, which the save replaced or left out on
// purpose. Anything else moves back into the folder where its name is free.
// Returns whether the sibling is now empty.
bool ClearInto(const std::string& leftover, const std::string& folder, bool top) {
    // Per entry: a non-own folder is merged into a same-named folder (and removed once emptied),
    // or moved back whole if its name is free. Own quiz files at the top level, and entries
    // already present, are deleted. Other entries move back only where the name is free. Entries
    // that vanish after listing are skipped.
    bool empty = true;
    for (const std::string& name : EntryNames(leftover)) {
        const std::string from = In(leftover, name);
        const std::string to = In(folder, name);
        const auto status = Status(from);
        if (!status) {
            continue;
        }
        const bool own = top && RoleOf(name) != QuizFileRole::Other;
        if (S_ISDIR(status->st_mode) && !own) {
            if (IsFolder(to)) {
                if (ClearInto(from, to, false) && ::rmdir(from.c_str()) == 0) {
                    continue;
                }
            } else if (!Status(to) && ::rename(from.c_str(), to.c_str()) == 0) {
                continue;
            }
            empty = false;
        } else if (own || AlreadyIn(from, *status, to)) {
            if (::unlink(from.c_str()) != 0) {
                empty = false;
            }
        } else if (Status(to) || ::rename(from.c_str(), to.c_str()) != 0) {
            empty = false;
        }
    }
    return empty;
}

// Clears a sibling away; what cannot be cleared stays in a folder with a
// name a teacher can see, and is said.
void ClearAway(const std::string& leftover, const std::string& folder,
               std::vector<std::string>& notes) {
    // rmdir only succeeds on an empty folder. Otherwise the leftover gets a visible name, numbered
    // from 2 until one is free, e.g. Birds (kept from an interrupted save 2). If that rename
    // fails, the hidden name is reported instead.
    if (ClearInto(leftover, folder, true) && ::rmdir(leftover.c_str()) == 0) {
        return;
    }
    std::string kept = folder + " (kept from an interrupted save)";
    for (int n = 2; Status(kept); ++n) {
        kept = folder + " (kept from an interrupted save " + std::to_string(n) + ")";
    }
    if (::rename(leftover.c_str(), kept.c_str()) != 0) {
        kept = leftover;
    }
    notes.push_back(
        "some files of this quiz's previous version could not be put back into it: "
        "they are in " +
        kept);
}

struct Siblings {
    std::string folder;  // the quiz folder, absolute, links resolved
    std::string parent;
    std::string saving;  // the new version while it is made
    std::string old;     // the previous version, renamed aside
};

Siblings SiblingsOf(const std::string& given) {
    std::error_code error;
    // A trailing slash leaves an empty filename after normalizing, so the path steps up to the
    // folder itself. A linked folder is resolved so the siblings sit beside the real folder. Path
    // errors are ignored here.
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

[[noreturn]] void Busy(const std::string& folder) {
    throw QuizError(ErrorCode::PathFileAccessError, folder, 0,
                    "another program is saving this quiz right now: try again in a moment");
}

std::vector<std::string> Recover(const Siblings& at) {
    std::vector<std::string> notes;
    const std::string marker = In(at.folder, std::string(kSaveMarker));
    // A staging sibling is locked first, so a save still running elsewhere makes this fail as Busy
    // rather than clear its work.
    if (IsFolder(at.saving)) {
        const Descriptor lock = LockFolder(at.saving);
        if (lock.fd < 0) {
            Busy(at.folder);
        }
        const bool complete = Status(In(at.saving, std::string(kSaveMarker))).has_value();
        // A marked sibling with no quiz folder means the save stopped between moving the old
        // folder aside and moving the new one in. Renaming finishes it, and the old sibling is
        // cleared further down.
        if (!Status(at.folder) && complete) {
            if (::rename(at.saving.c_str(), at.folder.c_str()) != 0) {
                Fail(at.folder, errno);
            }
            notes.push_back(
                "the last save of this quiz was interrupted between its two steps (a drive of "
                "this kind takes two): it has now been finished");
        } else if (!Status(at.folder) && IsFolder(at.old)) {
            if (::rename(at.old.c_str(), at.folder.c_str()) != 0) {
                Fail(at.folder, errno);
            }
            ClearAway(at.saving, at.folder, notes);
            notes.push_back(
                "the last save of this quiz was interrupted: the quiz is as it was before it");
        } else if (!Status(at.folder)) {
            std::error_code ignored;
            fs::remove_all(at.saving, ignored);  // a new quiz that was never put in place
            notes.push_back("the last save of this quiz was interrupted before the quiz was made");
        } else {
            // After an exchange, the marker sits in the quiz folder while the sibling holds the
            // previous version without one. In every other case here, the sibling is an unfinished
            // new version that can be dropped.
            const bool swapped = !complete && Status(marker).has_value();
            ClearAway(at.saving, at.folder, notes);
            notes.push_back(
                swapped ? "the last save of this quiz was interrupted after the quiz was saved: "
                          "what was left of its previous version has been cleared away"
                        : "the last save of this quiz was interrupted: the quiz is as it was "
                          "before it");
        }
    }
    if (IsFolder(at.old) && IsFolder(at.folder)) {
        const Descriptor lock = LockFolder(at.old);
        if (lock.fd < 0) {
            Busy(at.folder);
        }
        ClearAway(at.old, at.folder, notes);
        // The old-version note is added only if nothing above already explained the interruption.
        if (notes.empty()) {
            notes.push_back(
                "the last save of this quiz was interrupted after the quiz was saved: what was "
                "left of its previous version has been cleared away");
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
        notes.push_back(std::to_string(temporaries) +
                        (temporaries == 1 ? " temporary file" : " temporary files") +
                        " of an interrupted save were removed from the quiz folder");
    }
    return notes;
}

// Whether renameat2's exchange is missing here, rather than failing.
bool CannotExchange(int error) {
    // These codes mean the kernel or file system lacks RENAME_EXCHANGE. The save then falls back
    // to two renames.
    return error == EINVAL || error == ENOSYS || error == ENOTSUP || error == EOPNOTSUPP;
}

// The why of a failure, with the sibling's name as the quiz folder's.
std::string Why(const std::exception& error, const Siblings& at) {
    std::string why = error.what();
    // Errors raised while staging name the hidden sibling. Every occurrence is replaced, so
    // /a/.Birds.verakel-saving/q1.png reads as /a/Birds/q1.png.
    for (std::size_t found; (found = why.find(at.saving)) != std::string::npos;) {
        why.replace(found, at.saving.size(), at.folder);
    }
    return why;
}

}  // namespace

std::size_t HashOf(std::string_view bytes) {
    // Used only as a second check when the file's size still matches.
    return std::hash<std::string_view>{}(bytes);
}

std::optional<FileStamp> StampOf(const std::string& path, std::optional<std::string_view> bytes) {
    const auto status = Status(path);
    if (!status) {
        return std::nullopt;
    }
    FileStamp stamp;
    stamp.device = status->st_dev;
    stamp.inode = status->st_ino;
    stamp.size = status->st_size;
    // The modification time is kept in nanoseconds, so a rewrite within the same second still
    // shows.
    stamp.modified =
        static_cast<std::int64_t>(status->st_mtim.tv_sec) * 1'000'000'000 + status->st_mtim.tv_nsec;
    if (bytes) {
        stamp.hash = HashOf(*bytes);
    }
    return stamp;
}

bool Unchanged(const std::string& path, const FileStamp& stamp) {
    const std::optional<FileStamp> now = StampOf(path);
    if (!now) {
        return false;
    }
    // If device, inode, size and time all match, the file is taken as unchanged without reading
    // it.
    if (now->device == stamp.device && now->inode == stamp.inode && now->size == stamp.size &&
        now->modified == stamp.modified) {
        return true;
    }
    // A file with a new inode but the same size can still count as unchanged if its bytes hash the
    // same. A missing or unreadable file counts as changed.
    if (!stamp.hash || now->size != stamp.size) {
        return false;
    }
    try {
        return HashOf(ReadQuizFile(path).bytes) == *stamp.hash;
    } catch (const QuizError&) {
        return false;
    }
}

std::map<std::string, FileStamp> StampQuizFiles(const std::string& folder) {
    std::map<std::string, FileStamp> stamps;
    for (const std::string& name : QuizFolder(folder).FileNames()) {
        const QuizFileRole role = RoleOf(name);
        // Only bank, question-picture and fixed files are stamped, so other entries never make a
        // save report a change.
        if (role == QuizFileRole::Bank || role == QuizFileRole::QuestionPicture ||
            role == QuizFileRole::Fixed) {
            if (const auto stamp = StampOf(In(folder, name))) {
                stamps[name] = *stamp;
            }
        }
    }
    return stamps;
}

std::vector<std::string> ChangedQuizFiles(const std::string& folder,
                                          const std::map<std::string, FileStamp>& expected) {
    std::set<std::string> changed;
    for (const auto& [name, stamp] : expected) {
        if (!Unchanged(In(folder, name), stamp)) {
            changed.insert(name);
        }
    }
    // Files of these roles that are present now but were not stamped were added since, and also
    // count as changed.
    for (const auto& [name, stamp] : StampQuizFiles(folder)) {
        if (expected.count(name) == 0) {
            changed.insert(name);
        }
    }
    return {changed.begin(), changed.end()};
}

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
        // Recover runs first, so leftovers of an earlier save neither block the mkdir below nor
        // linger. Its notes are returned with the result.
        result.notes = Recover(at);
    } catch (const QuizError& error) {
        return failed(error.what());
    }
    const auto folderStatus = Status(at.folder);
    const bool exists = folderStatus && S_ISDIR(folderStatus->st_mode);
    if (folderStatus && !exists) {
        return failed(at.folder + " is not a folder");
    }
    const auto parentStatus = Status(at.parent);
    // A folder on a different device from its parent is the top of a drive, and it cannot be
    // renamed or replaced there.
    if (exists && (!parentStatus || parentStatus->st_dev != folderStatus->st_dev)) {
        return failed(at.folder +
                      " is the top of a drive: a quiz is saved by putting a new folder in the "
                      "place of the old one, which cannot be done there. Save a copy of the "
                      "quiz into a folder on the drive instead");
    }
    // This lock is held until SaveFolder returns, so a concurrent save is refused.
    const Descriptor oldLock = exists ? LockFolder(at.folder) : Descriptor();
    if (exists && oldLock.fd < 0) {
        return failed(at.folder +
                      ": another program is saving this quiz right now: try again in a moment");
    }
    auto changedSince = [&]() {
        // The check needs stamps and an existing folder; a new quiz has nothing to compare
        // against.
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
        // Changes are checked here and again just before the swap, so a change made while staging
        // is also caught.
        if (changedSince()) {
            return result;
        }
        step("stage");
    } catch (const std::exception& error) {
        return failed(Why(error, at));
    }
    // The sibling is created 0700 while it is being built. EEXIST after Recover means another save
    // created it just now.
    if (::mkdir(at.saving.c_str(), 0700) != 0) {
        const int error = errno;
        return failed(error == EEXIST
                          ? at.folder +
                                ": another program is saving this quiz right now: try again in "
                                "a moment"
                          : "the folder " + at.parent + " cannot be written to (" +
                                std::strerror(error) +
                                "): a quiz is saved by putting a new folder beside the old one");
    }
    // Locked so that a Recover started by another program reports Busy instead of clearing this
    // work.
    const Descriptor newLock = LockFolder(at.saving);
    auto discard = [&at] {
        std::error_code ignored;
        fs::remove_all(at.saving, ignored);
    };
    try {
        for (const auto& [name, file] : save.files) {
            step("put " + name);
            const std::string to = In(at.saving, name);
            // Given bytes are written directly. A file taken from the quiz folder itself is
            // hard-linked, and a file from anywhere else is copied.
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
                // Names are matched ignoring ASCII case, so a given Q1.PNG replaces an existing
                // q1.png. Temporaries, and entries leaveOut picks, are not carried.
                if (replaced || RoleOf(name) == QuizFileRole::Temporary ||
                    (save.leaveOut && save.leaveOut(name))) {
                    continue;
                }
                step("carry " + name);
                Carry(In(at.folder, name), In(at.saving, name), 0, carried);
            }
        }
        step("mark");
        // The marker is written only after every entry is in place, so its presence in the sibling
        // tells Recover the new version is complete.
        WriteSyncedFile(In(at.saving, std::string(kSaveMarker)), "");
        // umask can only be read by setting it, so it is put straight back. A new quiz gets 0777
        // minus the mask, and an existing one keeps its mode.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::chmod(at.saving.c_str(), exists ? folderStatus->st_mode & 07777 : 0777 & ~mask);
        SyncFolder(at.saving);
        step("check again");
        if (changedSince()) {
            // The change was found late: staging is dropped and the quiz folder is untouched.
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
            // The exchange swaps both folders in one step, after which the sibling holds the
            // previous version. If the exchange is unavailable, leftover is reassigned to the old
            // sibling below.
            swapped = ::renameat2(AT_FDCWD, at.saving.c_str(), AT_FDCWD, at.folder.c_str(),
                                  RENAME_EXCHANGE) == 0;
            if (!swapped && !CannotExchange(errno)) {
                Fail(at.folder, errno);
            }
            leftover = at.saving;
        }
        if (exists && !swapped) {
            step("move old aside");
            // Between this rename and the next the quiz folder is missing. Recover finishes such a
            // save from the marked sibling.
            if (::rename(at.folder.c_str(), at.old.c_str()) != 0) {
                Fail(at.folder, errno);
            }
            leftover = at.old;
        }
        if (!swapped) {
            step("move new in");
            if (::rename(at.saving.c_str(), at.folder.c_str()) != 0) {
                const int error = errno;
                // If the new version cannot be moved in, the old one is put back before failing,
                // and discard removes the staging folder.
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
    // Saved is set before cleanup, because the new version is already in place. Cleanup failures
    // below only add a note.
    result.outcome = FolderSaveResult::Outcome::Saved;
    try {
        // Syncing the parent makes the renames durable.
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
            "the quiz was saved; what was left of its previous version is cleared away the "
            "next time it is saved or opened");
    }
    return result;
}

}  // namespace verakel
