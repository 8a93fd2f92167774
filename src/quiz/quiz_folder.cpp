/*
 * Maps a quiz's file names to paths, and reads and writes those files, whether the quiz is a plain
 * folder on disk or the members of a quiz file. Free functions hold the naming rules (question
 * pictures, file roles, the siblings a save leaves), a lookup that ignores letter case, bounded
 * POSIX reading and synced writing. QuizFolder sends each read or lookup either to those
 * functions, after joining its path with the name, or to its QuizMembers when it has them. Both
 * routes apply the same rule to a file longer than the byte limit: cut it or refuse it.
 */
#include "quiz_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "ascii_case.h"
#include "quiz_error.h"

namespace verakel {

namespace fs = std::filesystem;

namespace {

constexpr char kSeparator = static_cast<char>(fs::path::preferred_separator);

// Names the limit in whole mebibytes, rounded down: most = 8 << 20 prints 8.
[[noreturn]] void RefuseLonger(const std::string& path, std::size_t most) {
    throw QuizError(
        ErrorCode::PathFileAccessError, path, 0,
        "the file is larger than " + std::to_string(most >> 20) + " MB, more than any quiz needs");
}

}  // namespace

std::string QuestionPictureName(Int16 questionNumber) {
    // The number text without its blanks.
    return std::to_string(AddInt16(questionNumber, kPictureOffset)) +
           std::string(kPictureExtension);
}

std::optional<int> PictureQuestion(std::string_view fileName, std::string_view extension) {
    const std::size_t length = extension.size();
    // Allows one to five characters before the extension, so number always fits in an int and a
    // bare extension is refused: with ".gif", "101.gif" passes, while ".gif" and "123456.gif" do
    // not.
    if (fileName.size() <= length || fileName.size() > length + 5 ||
        !EqualIgnoringAsciiCase(fileName.substr(fileName.size() - length), extension)) {
        return std::nullopt;
    }
    const std::string_view digits = fileName.substr(0, fileName.size() - length);
    int number = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        number = number * 10 + (c - '0');
    }
    // Only the names the rule makes: no leading zeros, no number below 101.
    if (digits.front() == '0' || number <= kPictureOffset) {
        return std::nullopt;
    }
    return number - kPictureOffset;
}

QuizFileRole RoleOf(std::string_view name) {
    // A temporary name is a known quiz name with ".saving" or ".new" added, found by recursing on
    // the stem: "101.gif.saving" strips to "101.gif", a question picture, so it is Temporary,
    // while "notes.new" stays Other.
    for (const std::string_view suffix : {std::string_view(".saving"), std::string_view(".new")}) {
        if (name.size() > suffix.size() &&
            EqualIgnoringAsciiCase(name.substr(name.size() - suffix.size()), suffix) &&
            RoleOf(name.substr(0, name.size() - suffix.size())) != QuizFileRole::Other) {
            return QuizFileRole::Temporary;
        }
    }
    if (name == kSaveMarker) {
        return QuizFileRole::Temporary;
    }
    if (EqualIgnoringAsciiCase(name, kBankFile)) {
        return QuizFileRole::Bank;
    }
    if (EqualIgnoringAsciiCase(name, kBankBackup)) {
        return QuizFileRole::Backup;
    }
    if (PictureQuestion(name)) {
        return QuizFileRole::QuestionPicture;
    }
    for (const std::string_view fixed : {kWelcomePicture, kNoPicture, kEndPicture}) {
        if (EqualIgnoringAsciiCase(name, fixed)) {
            return QuizFileRole::Fixed;
        }
    }
    for (const CueEvent& cue : kCues) {
        if (EqualIgnoringAsciiCase(name, cue.name)) {
            return QuizFileRole::Fixed;
        }
    }
    return QuizFileRole::Other;
}

std::optional<std::string> FindFileIgnoringCase(const std::string& path) {
    std::error_code error;
    const fs::path wanted(path);
    // symlink_status counts a link whose target is gone as present, so such a link is returned
    // under its own name, and ReadQuizFile then reports it as missing.
    if (fs::exists(fs::symlink_status(wanted, error))) {
        return path;
    }
    const std::string name = wanted.filename().string();
    const fs::path directory = wanted.has_parent_path() ? wanted.parent_path() : fs::path(".");
    std::vector<std::string> matches;
    for (fs::directory_iterator entry(directory, error), end; !error && entry != end;
         entry.increment(error)) {
        std::string candidate = entry->path().filename().string();
        if (EqualIgnoringAsciiCase(candidate, name)) {
            matches.push_back(std::move(candidate));
        }
    }
    // A missing folder, or a parent that is a file, means there is no such file; any other listing
    // error is raised.
    if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory) {
        return std::nullopt;
    }
    if (error) {
        throw QuizError(ErrorCode::PathFileAccessError, directory.string(), 0,
                        "the folder cannot be listed: " + error.message());
    }
    if (matches.empty()) {
        return std::nullopt;
    }
    // When several names differ only in case, the smallest in byte order wins, so the result does
    // not depend on listing order: "DATA.TXT" beats "data.txt" because 'D' sorts before 'd'.
    const std::string& first = *std::min_element(matches.begin(), matches.end());
    return (wanted.has_parent_path() ? (directory / first) : fs::path(first)).string();
}

std::optional<std::string> LastWholeVersion(const std::string& folder) {
    std::error_code error;
    const fs::path path = fs::path(folder).lexically_normal();
    const fs::path parent = path.parent_path();
    const std::string name = path.filename().string();
    const fs::path saving = parent / ("." + name + std::string(kSavingSuffix));
    // The new version counts only once it holds the marker, and it is preferred over the previous
    // version moved aside; an error in either test counts as absence. For "/q/quiz" the candidates
    // are "/q/.quiz.verakel-saving", then "/q/.quiz.verakel-old".
    if (fs::is_directory(saving, error) && fs::exists(saving / std::string(kSaveMarker), error)) {
        return saving.string();
    }
    const fs::path old = parent / ("." + name + std::string(kOldSuffix));
    if (fs::is_directory(old, error)) {
        return old.string();
    }
    return std::nullopt;
}

std::optional<std::string> QuizFolderOf(const std::string& argument) {
    std::error_code error;
    if (argument.empty()) {
        return std::nullopt;
    }
    fs::path path = fs::absolute(argument, error).lexically_normal();
    if (error) {
        return std::nullopt;
    }
    // lexically_normal keeps a trailing separator as an empty file name; the root is left as it
    // is.
    if (!path.has_filename() && path != path.root_path()) {
        path = path.parent_path();  // "/quiz/" -> "/quiz"
    }
    const fs::file_status status = fs::status(path, error);
    if (!fs::exists(status)) {
        // A save interrupted between its two steps: the quiz as last saved whole.
        const bool bank = EqualIgnoringAsciiCase(path.filename().string(), kBankFile);
        return LastWholeVersion((bank ? path.parent_path() : path).string());
    }
    if (!fs::is_directory(status)) {
        path = path.parent_path();
    }
    return path.string();
}

QuizFile ReadQuizFile(const std::string& path, std::size_t most, bool cutLonger) {
    const std::optional<std::string> found = FindFileIgnoringCase(path);
    if (!found) {
        throw QuizError(ErrorCode::FileNotFound, path);
    }
    std::error_code error;
    const fs::file_status status = fs::status(*found, error);
    // fs::status follows links, unlike the lookup, so these tests judge the link's target.
    if (fs::is_directory(status)) {
        throw QuizError(ErrorCode::PathFileAccessError, *found, 0, "it is a folder, not a file");
    }
    if (!fs::exists(status)) {
        // A link whose target is gone.
        throw QuizError(ErrorCode::FileNotFound, *found);
    }
    if (!fs::is_regular_file(status)) {
        // Devices and pipes could block or never end.
        throw QuizError(ErrorCode::PathFileAccessError, *found, 0, "it is not a regular file");
    }
    // Plain POSIX reading: iostreams would set up their locale machinery,
    // a third of a megabyte, for these few reads.
    const int in = ::open(found->c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        throw QuizError(ErrorCode::PathFileAccessError, *found, 0, std::strerror(errno));
    }
    // Closes the descriptor on every exit from here on, including the throws below.
    const struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{in};
    std::string bytes;
    bool cut = false;
    std::array<char, 1 << 16> chunk;
    try {
        const std::uintmax_t size = fs::file_size(*found, error);
        if (!error) {
            // The size only sizes the buffer; the loop reads until end of file, so a file whose
            // size has changed since is still read as it now stands.
            bytes.reserve(static_cast<std::size_t>(std::min<std::uintmax_t>(size, most)));
        }
        for (;;) {
            const ssize_t got = ::read(in, chunk.data(), chunk.size());
            if (got > 0) {
                // bytes.size() never exceeds most, so the subtraction cannot wrap. With most = 100
                // and a 150-byte file, 100 bytes are kept and cut is set; a file of exactly 100
                // bytes is read whole and not cut, because the next read returns 0.
                const auto taken = std::min(static_cast<std::size_t>(got), most - bytes.size());
                bytes.append(chunk.data(), taken);
                if (taken < static_cast<std::size_t>(got)) {
                    cut = true;
                    break;
                }
            } else if (got == 0) {
                break;
            } else if (errno != EINTR) {
                throw QuizError(ErrorCode::PathFileAccessError, *found, 0, std::strerror(errno));
            }
        }
        if (cut && !cutLonger) {
            RefuseLonger(*found, most);
        }
    } catch (const std::bad_alloc&) {
        throw QuizError(ErrorCode::OutOfMemory, *found, 0,
                        "the file is too large for the memory at hand");
    } catch (const std::length_error&) {
        throw QuizError(ErrorCode::OutOfMemory, *found, 0,
                        "the file is too large for the memory at hand");
    }
    return {*found, std::move(bytes), cut};
}

void WriteSyncedFile(const std::string& path, std::string_view bytes) {
    const int out = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (out < 0) {
        throw QuizError(ErrorCode::PathFileAccessError, path, 0, std::strerror(errno));
    }
    std::size_t done = 0;
    int failure = 0;
    while (done < bytes.size() && failure == 0) {
        const ssize_t wrote = ::write(out, bytes.data() + done, bytes.size() - done);
        if (wrote > 0) {
            done += static_cast<std::size_t>(wrote);
        } else if (wrote == 0 || errno != EINTR) {
            // A write that makes no progress is reported as ENOSPC, so the loop ends with an error
            // instead of spinning.
            failure = wrote == 0 ? ENOSPC : errno;
        }
    }
    // fsync runs only after every byte is written. close always runs, and its error is kept only
    // when nothing failed before it.
    if (failure == 0 && ::fsync(out) != 0) {
        failure = errno;
    }
    if (::close(out) != 0 && failure == 0) {
        failure = errno;
    }
    // The partial file is removed before the error is raised, so a failed write leaves nothing at
    // path.
    if (failure != 0) {
        ::unlink(path.c_str());
        throw QuizError(ErrorCode::PathFileAccessError, path, 0, std::strerror(failure));
    }
}

void ReplaceFileWhole(const std::string& path, std::string_view bytes) {
    // RoleOf names this ".new" sibling Temporary whenever the target has a known quiz name.
    const std::string temporary = path + ".new";
    WriteSyncedFile(temporary, bytes);
    // On POSIX, rename replaces the target in one step, so readers see either the old file or the
    // new one.
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int failure = errno;
        ::unlink(temporary.c_str());
        throw QuizError(ErrorCode::PathFileAccessError, path, 0, std::strerror(failure));
    }
}

std::string QuizFolder::PathOf(std::string_view name) const {
    std::string path = path_;
    // Plain joining with no normalising; PathOf("") gives the folder with a trailing separator,
    // which ReadPath uses as a prefix.
    path += kSeparator;
    path += name;
    return path;
}

QuizFile QuizFolder::Read(std::string_view name, std::size_t most, bool cutLonger) const {
    if (!members_) {
        return ReadQuizFile(PathOf(name), most, cutLonger);
    }
    const std::optional<std::string> found = members_->Find(name);
    if (!found) {
        throw QuizError(ErrorCode::FileNotFound, PathOf(name));
    }
    QuizFile file = members_->Read(*found, most);
    // Members take only a limit, so the refusal of longer files is applied here, as ReadQuizFile
    // does it.
    if (file.cut && !cutLonger) {
        RefuseLonger(file.path, most);
    }
    return file;
}

QuizFile QuizFolder::ReadPath(const std::string& path, std::size_t most, bool cutLonger) const {
    const std::string inside = PathOf("");
    // rfind from position 0 tests for a prefix; a path that is not inside the quiz file is read
    // from disk.
    if (!members_ || path.rfind(inside, 0) != 0) {
        return ReadQuizFile(path, most, cutLonger);
    }
    return Read(std::string_view(path).substr(inside.size()), most, cutLonger);
}

std::optional<std::string> QuizFolder::Find(std::string_view name) const {
    if (members_) {
        const std::optional<std::string> found = members_->Find(name);
        // The path is built from the name as the quiz file holds it, not as it was asked for.
        return found ? std::optional(PathOf(*found)) : std::nullopt;
    }
    return FindFileIgnoringCase(PathOf(name));
}

std::string QuizFolder::CuePath(std::string_view name) const {
    try {
        return Find(name).value_or("");
    } catch (const QuizError&) {
        return "";  // a folder that cannot be listed holds no cue to play
    }
}

std::vector<std::string> QuizFolder::FileNames() const {
    if (members_) {
        return members_->Names();
    }
    std::vector<std::string> names;
    std::error_code error;
    // A listing error, at the start or partway through, ends the loop and returns the names
    // gathered so far.
    for (fs::directory_iterator it(path_, error), end; !error && it != end; it.increment(error)) {
        names.push_back(it->path().filename().string());
    }
    return names;
}

}  // namespace verakel
