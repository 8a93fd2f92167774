/*
 * Records what a file was like when read, and tells later whether it still is. StampOf takes lstat
 * fields and, when given, a hash of bytes just read. Unchanged compares a fresh stamp with the
 * stored one, and rereads the file only when the stat differs but the size agrees and a hash was
 * kept. StampQuizFiles stamps a folder's bank, question picture and fixed files by stat alone.
 * ChangedQuizFiles uses both to list the names that were changed, removed or added since the
 * stamps were taken.
 */
#include "file_stamp.h"

#include <sys/stat.h>

#include <set>

#include "quiz_error.h"
#include "quiz_folder.h"

namespace verakel {

// The std::hash of a string_view; the standard does not fix these values across builds, so they
// are only compared within one run.
std::size_t HashOf(std::string_view bytes) {
    return std::hash<std::string_view>{}(bytes);
}

namespace {

std::optional<struct stat> StatusOf(const std::string& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) {
        return std::nullopt;
    }
    return status;
}

std::string In(const std::string& folder, const std::string& name) {
    return folder + "/" + name;
}

}  // namespace

std::optional<FileStamp> StampOf(const std::string& path, std::optional<std::string_view> bytes) {
    const auto status = StatusOf(path);
    if (!status) {
        return std::nullopt;
    }
    FileStamp stamp;
    stamp.device = status->st_dev;
    stamp.inode = status->st_ino;
    stamp.size = status->st_size;
    // Seconds and nanoseconds are folded into one count: tv_sec 10 and tv_nsec 5 give
    // 10'000'000'005.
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
    if (now->device == stamp.device && now->inode == stamp.inode && now->size == stamp.size &&
        now->modified == stamp.modified) {
        return true;
    }
    // A stamp without a hash cannot be vouched for once its stat differs. A different size means
    // different bytes whatever the hash. In both cases the file counts as changed without being
    // read.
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
    // Names with other roles get no stamp, and neither do entries that vanish between the listing
    // and the lstat.
    for (const std::string& name : QuizFolder(folder).FileNames()) {
        const QuizFileRole role = RoleOf(name);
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
    // Unchanged is false for a missing path, so removed files land here with altered ones.
    for (const auto& [name, stamp] : expected) {
        if (!Unchanged(In(folder, name), stamp)) {
            changed.insert(name);
        }
    }
    // Quiz files present now but not in the stamps are additions. The set merges duplicates and
    // gives the names in sorted order.
    for (const auto& [name, stamp] : StampQuizFiles(folder)) {
        if (expected.count(name) == 0) {
            changed.insert(name);
        }
    }
    return {changed.begin(), changed.end()};
}

}  // namespace verakel
