/*
 * Carries out the file-system steps of a whole-folder save on single entries: listing, locking and
 * syncing folders, copying and hard-linking files, and carrying entries deep into a new folder. It
 * also gives new entries the group, mode and access control lists of the ones they stand in for.
 * Errors go through Fail, which raises QuizError with the path and the strerror text. ClearInto
 * and ClearAway empty a sibling left beside the quiz folder. They delete what the folder already
 * holds, and the quiz's own files at the top, move the rest back, and leave anything that remains
 * under a visible name, noted for the user.
 */
#include "folder_entries.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

#include "quiz_error.h"
#include "quiz_folder.h"
#include "translate.h"

namespace verakel::entries {

namespace fs = std::filesystem;

namespace {

// A quiz folder's own entries carried into a save, and how deep its
// subfolders go: beyond either, the save refuses rather than crawl.
constexpr int kMostCarried = 20'000;
// Carry starts at depth 0 for the quiz folder's direct entries, so a subfolder reached at depth 32
// is refused.
constexpr int kDeepestFolder = 32;

}  // namespace

// Takes the error number as a parameter, so callers can capture errno before later calls overwrite
// it.
[[noreturn]] void Fail(const std::string& path, int error) {
    throw QuizError(ErrorCode::PathFileAccessError, path, 0, std::strerror(error));
}

std::optional<struct stat> Status(const std::string& path) {
    struct stat status {};
    // lstat reports a link as itself, so callers see S_ISLNK and not the type of what the link
    // points to.
    if (::lstat(path.c_str(), &status) != 0) {
        return std::nullopt;
    }
    return status;
}

bool IsFolder(const std::string& path) {
    const auto status = Status(path);
    // A link that points to a folder is not a folder here.
    return status && S_ISDIR(status->st_mode);
}

void SyncFolder(const std::string& path) {
    const Descriptor folder(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // A folder that cannot be opened is passed over without a sync. EINVAL, which fsync gives for
    // a descriptor that does not support syncing, is passed over as well.
    if (folder.fd >= 0 && ::fsync(folder.fd) != 0 && errno != EINVAL) {
        Fail(path, errno);
    }
}

// Holds an exclusive lock on a folder while a save or a recovery works on
// it; an invalid descriptor when another program holds it.
Descriptor LockFolder(const std::string& path) {
    Descriptor folder(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // LOCK_NB makes a held lock fail at once instead of waiting. A folder that cannot be opened
    // also comes back with fd below zero, which callers read as busy.
    if (folder.fd >= 0 && ::flock(folder.fd, LOCK_EX | LOCK_NB) != 0) {
        return Descriptor();
    }
    return folder;
}

std::vector<std::string> EntryNames(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // The error_code overloads keep listing failures from throwing filesystem_error; each step is
    // checked, and the loop stops at the first error.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        names.push_back(it->path().filename().string());
    }
    if (error) {
        throw QuizError(ErrorCode::PathFileAccessError, folder, 0,
                        Fill(Tr("Saving", "the folder cannot be listed: %1"), {error.message()}));
    }
    // Sorted, so walks and clearing visit entries in a fixed order.
    std::sort(names.begin(), names.end());
    return names;
}

std::string In(const std::string& folder, const std::string& name) {
    return folder + "/" + name;
}

void CopySynced(const std::string& from, const std::string& to) {
    // O_NOFOLLOW makes open fail on a link instead of copying what it points to.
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
            // A read interrupted by a signal is retried. Any other read error removes the partial
            // copy before raising.
            if (errno == EINTR) {
                continue;
            }
            ::unlink(to.c_str());
            Fail(from, errno);
        }
        // write may take fewer bytes than asked, so the loop runs until the chunk is out. A write
        // of zero bytes is taken as out of space.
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
    // Sync and close errors count as well, but only the first failure is kept. The descriptor is
    // taken from out before closing so that the close result is seen and the destructor does not
    // close it again.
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
namespace {

// The extended attribute names under which Linux keeps a file's POSIX access control list and a
// folder's default list.
constexpr const char* kAccessList = "system.posix_acl_access";
constexpr const char* kDefaultList = "system.posix_acl_default";

void CopyList(const std::string& from, const std::string& to, const char* list) {
    constexpr std::size_t kMostListBytes = 64 * 1024;
    std::string bytes(kMostListBytes, '\0');
    // The list is read into a fixed 64 KiB buffer. A larger list makes lgetxattr fail with ERANGE,
    // and the target is then left as it is.
    const ssize_t size = ::lgetxattr(from.c_str(), list, bytes.data(), bytes.size());
    // Results of setting or removing are not checked, so on a file system without lists the target
    // stays unchanged. ENODATA means the source has no such list, so the target's list is removed
    // to match.
    if (size >= 0) {
        ::lsetxattr(to.c_str(), list, bytes.data(), static_cast<std::size_t>(size), 0);
    } else if (errno == ENODATA) {
        ::lremovexattr(to.c_str(), list);
    }
}

}  // namespace

void KeepSharing(const std::string& from, const std::string& to) {
    struct stat status {};
    // Links are passed over, since chown and chmod on a path act on what a link points to.
    if (::lstat(from.c_str(), &status) != 0 || S_ISLNK(status.st_mode)) {
        return;
    }
    // The group first: changing it may clear the set-id bits, which the
    // mode then gives back.
    [[maybe_unused]] const int grouped = ::chown(to.c_str(), static_cast<uid_t>(-1), status.st_gid);
    ::chmod(to.c_str(), status.st_mode & 07777);
    CopyList(from, to, kAccessList);
    if (S_ISDIR(status.st_mode)) {
        CopyList(from, to, kDefaultList);
    }
}

void InheritLike(const std::string& from, const std::string& to) {
    struct stat status {};
    // stat follows links here. When from is not set-group-id, entries made in to would not take
    // from's group anyway, so only its default list is copied.
    if (::stat(from.c_str(), &status) != 0 || (status.st_mode & S_ISGID) == 0) {
        CopyList(from, to, kDefaultList);
        return;
    }
    [[maybe_unused]] const int grouped = ::chown(to.c_str(), static_cast<uid_t>(-1), status.st_gid);
    ::chmod(to.c_str(), S_IRWXU | S_ISGID);
    CopyList(from, to, kDefaultList);
}

void LinkOrCopy(const std::string& from, const std::string& to) {
    // A hard link shares the inode, so the new folder holds the very same file without copying any
    // bytes.
    if (::link(from.c_str(), to.c_str()) == 0) {
        return;
    }
    const int error = errno;
    // These errors mean no link can be made here: another device, no link support, the link count
    // at its limit, or a refusal by the system. Any other error raises.
    if (error == EXDEV || error == EPERM || error == EMLINK || error == ENOTSUP ||
        error == EOPNOTSUPP || error == ENOSYS) {
        CopySynced(from, to);
        return;
    }
    Fail(from, error);
}

// An entry of the quiz folder, as it is, into the new folder.
void Carry(const std::string& from, const std::string& to, int depth, int& carried) {
    // carried is shared by reference across the whole walk, so the cap is on the total and not on
    // each folder. Each entry is counted before it is looked at.
    if (++carried > kMostCarried) {
        throw QuizError(ErrorCode::PathFileAccessError, from, 0,
                        Fill(Tr("Saving", "the quiz folder holds more than %1 files of its own"),
                             {std::to_string(kMostCarried)}));
    }
    const auto status = Status(from);
    if (!status) {
        Fail(from, errno);
    }
    if (S_ISREG(status->st_mode)) {
        LinkOrCopy(from, to);
    } else if (S_ISLNK(status->st_mode)) {
        std::error_code error;
        // The link's text is copied as it is, so a relative target keeps pointing to the same
        // relative place.
        const fs::path target = fs::read_symlink(from, error);
        if (!error) {
            fs::create_symlink(target, to, error);
        }
        if (error) {
            throw QuizError(ErrorCode::PathFileAccessError, from, 0, error.message());
        }
    } else if (S_ISDIR(status->st_mode)) {
        if (depth >= kDeepestFolder) {
            throw QuizError(ErrorCode::PathFileAccessError, from, 0,
                            Fill(Tr("Saving", "its folders lie more than %1 deep"),
                                 {std::to_string(kDeepestFolder)}));
        }
        // The new folder gets the old one's permission bits, narrowed by the umask, and its
        // entries are then carried in one level deeper.
        if (::mkdir(to.c_str(), status->st_mode & 07777) != 0) {
            Fail(to, errno);
        }
        for (const std::string& name : EntryNames(from)) {
            Carry(In(from, name), In(to, name), depth + 1, carried);
        }
    } else {
        // Sockets, pipes and devices end up here.
        throw QuizError(
            ErrorCode::PathFileAccessError, from, 0,
            Tr("Saving", "it is neither a file, a link nor a folder, and cannot be saved along"));
    }
}

bool SameBytes(const std::string& a, const std::string& b) {
    const Descriptor first(::open(a.c_str(), O_RDONLY | O_CLOEXEC));
    const Descriptor second(::open(b.c_str(), O_RDONLY | O_CLOEXEC));
    // A file that cannot be opened counts as different.
    if (first.fd < 0 || second.fd < 0) {
        return false;
    }
    std::array<char, 1 << 15> x;
    std::array<char, 1 << 15> y;
    for (;;) {
        const ssize_t got = ::read(first.fd, x.data(), x.size());
        if (got < 0) {
            return false;
        }
        // The second file is read until it has given as many bytes as the first did in this round,
        // so the two buffers line up even when reads come back short. A second file that ends
        // early makes a read return 0, and the answer is false.
        ssize_t other = 0;
        while (other < got) {
            const ssize_t more =
                ::read(second.fd, y.data() + other, static_cast<std::size_t>(got - other));
            if (more <= 0) {
                return false;
            }
            other += more;
        }
        // The first file has ended: the two are equal only if the second has ended too.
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
    // The same device and inode means a hard link, such as the one LinkOrCopy makes, so the entry
    // is already there.
    if (there->st_dev == status.st_dev && there->st_ino == status.st_ino) {
        return true;
    }
    if (S_ISREG(status.st_mode) && S_ISREG(there->st_mode)) {
        // Sizes are compared first, so files that cannot match are not read.
        return status.st_size == there->st_size && SameBytes(leftover, kept);
    }
    if (S_ISLNK(status.st_mode) && S_ISLNK(there->st_mode)) {
        std::error_code a;
        std::error_code b;
        // A read failure on either link makes the result false, even if both empty results would
        // compare equal.
        return fs::read_symlink(leftover, a) == fs::read_symlink(kept, b) && !a && !b;
    }
    return false;
}

// Clears away a sibling that a save left: what `folder` holds already and,
// at the top, the quiz's own files, which the save replaced or left out on
// purpose. Anything else moves back into the folder where its name is free.
// Returns whether the sibling is now empty.
bool ClearInto(const std::string& leftover, const std::string& folder, bool top) {
    // Starts true and turns false for any entry that stays behind.
    bool empty = true;
    for (const std::string& name : EntryNames(leftover)) {
        const std::string from = In(leftover, name);
        const std::string to = In(folder, name);
        const auto status = Status(from);
        // An entry gone since the listing needs nothing.
        if (!status) {
            continue;
        }
        // Quiz-role names count as the quiz's own only at the top level; the same name deeper down
        // is an ordinary entry.
        const bool own = top && RoleOf(name) != QuizFileRole::Other;
        // Folders merge: into a folder of the same name, recursively, and are removed once empty;
        // moved whole where the name is free; otherwise left, which keeps the sibling from being
        // empty.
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
    // Fully cleared and removed: there is nothing to report.
    if (ClearInto(leftover, folder, true) && ::rmdir(leftover.c_str()) == 0) {
        return;
    }
    std::string kept = Fill(Tr("Saving", "%1 (kept from an interrupted save)"), {folder});
    // Counting from 2 while a name is taken: with both the plain name and the name with 2 taken,
    // the name with 3 is used.
    for (int n = 2; Status(kept); ++n) {
        kept = Fill(Tr("Saving", "%1 (kept from an interrupted save %2)"),
                    {folder, std::to_string(n)});
    }
    // If the rename fails, what is left stays under the sibling's hidden name, and the note points
    // there.
    if (::rename(leftover.c_str(), kept.c_str()) != 0) {
        kept = leftover;
    }
    notes.push_back(Fill(Tr("Saving",
                            "some files of this quiz's previous version could not be put back "
                            "into it: they are in %1"),
                         {kept}));
}

}  // namespace verakel::entries
