#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace verakel::entries {

// The steps a whole-folder save (folder_save.h) is made of, on the entries
// of folders: file by file, link by link. Failures raise QuizError
// (PathFileAccessError) naming the path.

[[noreturn]] void Fail(const std::string& path, int error);

// A descriptor closed at the end of its scope.
struct Descriptor {
    int fd = -1;
    Descriptor() = default;
    explicit Descriptor(int opened) : fd(opened) {}
    Descriptor(Descriptor&& other) noexcept : fd(std::exchange(other.fd, -1)) {}
    Descriptor& operator=(Descriptor&&) = delete;
    ~Descriptor() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
};

// The entry at path, links not followed; nothing when there is none.
std::optional<struct stat> Status(const std::string& path);
bool IsFolder(const std::string& path);
// Syncs a folder's entries to the disk (after renames and new files).
void SyncFolder(const std::string& path);
// Holds an exclusive lock on a folder while a save or a recovery works on
// it; an invalid descriptor when another program holds it.
Descriptor LockFolder(const std::string& path);
// A folder's entry names, in byte order.
std::vector<std::string> EntryNames(const std::string& folder);
std::string In(const std::string& folder, const std::string& name);

// A file copied whole and synced, with its permissions; raises when it
// cannot, leaving no copy.
void CopySynced(const std::string& from, const std::string& to);
// What sharing an entry with others rests on, given from one to another:
// its group, its permission bits and its access control lists (a
// folder's default list too). What cannot be given (a group the user is
// not in, lists the file system lacks) stays as it is.
void KeepSharing(const std::string& from, const std::string& to);
// A folder being made to take the place of from, made so that what is
// created in it inherits as it would in from: its group, where from's new
// entries take from's group, and its default access control list.
void InheritLike(const std::string& from, const std::string& to);
// The same file under a second name; a copy where the file system has no
// hard links.
void LinkOrCopy(const std::string& from, const std::string& to);
// An entry as it is (file, link or folder, deep) into a new place; carried
// counts the entries, and past a cap of them or of depth it raises.
void Carry(const std::string& from, const std::string& to, int depth, int& carried);

// Clears away a sibling that a save left beside folder: what folder holds
// already (the same file, link or bytes) and, at the top, the quiz's own
// files, which the save replaced or left out on purpose. Anything else
// moves back into the folder where its name is free; what cannot stays in
// a folder with a name a teacher can see, said in notes.
void ClearAway(const std::string& leftover, const std::string& folder,
               std::vector<std::string>& notes);

}  // namespace verakel::entries
