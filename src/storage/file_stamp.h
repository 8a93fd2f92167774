#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace verakel {

// What a file was like when it was read, to tell later whether anyone has
// changed it since: its place on the disk, size and time, and a hash of its
// bytes where they were read.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modified = 0;        // nanoseconds since the epoch
    std::optional<std::size_t> hash;  // of its bytes, when they were read

    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

std::size_t HashOf(std::string_view bytes);
// The stamp of the entry at path as it is now, links not followed; nothing
// when there is none. With bytes, they are what was just read from it.
std::optional<FileStamp> StampOf(const std::string& path,
                                 std::optional<std::string_view> bytes = std::nullopt);
// Whether the entry at path is still as stamped: the same place, size and
// time, or else (when the stamp has a hash) the same bytes.
bool Unchanged(const std::string& path, const FileStamp& stamp);

// The stamps of a folder's quiz files (bank, question pictures, fixed
// files), by name, stat only.
std::map<std::string, FileStamp> StampQuizFiles(const std::string& folder);

// The quiz files (bank, question pictures, fixed files) that differ now
// from the stamps: changed, added or removed.
std::vector<std::string> ChangedQuizFiles(const std::string& folder,
                                          const std::map<std::string, FileStamp>& expected);

}  // namespace verakel
