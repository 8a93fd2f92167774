/*
 * Reads and writes quiz files, which are zip archives handled through libzip. Open and
 * OpenQuizBytes open an archive. Checked vets every member and keeps only the quiz's own files,
 * and ArchiveMembers serves those by case-insensitive name, reading each one under a mutex.
 * UnpackedQuiz copies the members into a PrivateFolder, whose name carries the process id so that
 * RemoveAbandoned can clear folders left by dead processes. PackQuizFile goes the other way: it
 * writes a temporary archive, syncs it, keeps a .bak and renames the new archive over the quiz
 * file.
 */
#include "quiz_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <csignal>
#include <cstdlib>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "ascii_case.h"
#include "quiz_error.h"
#include "quiz_folder.h"
#include "report_words.h"

namespace verakel {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Refuse(const std::string& quizFile, const std::string& why) {
    throw QuizError(ErrorCode::PathFileAccessError, quizFile, 0, why);
}

// An open archive, discarded at the end of its scope.
struct OpenArchive {
    zip_t* archive = nullptr;
    explicit OpenArchive(zip_t* opened = nullptr) : archive(opened) {}
    // A move hands the pointer over and leaves null behind, so only one OpenArchive ever discards
    // a given archive. Move assignment is deleted.
    OpenArchive(OpenArchive&& other) noexcept : archive(std::exchange(other.archive, nullptr)) {}
    OpenArchive& operator=(OpenArchive&&) = delete;
    ~OpenArchive() {
        if (archive != nullptr) {
            zip_discard(archive);
        }
    }
};

// A member of the archive as the checks see it.
struct Member {
    zip_uint64_t index = 0;
    std::string name;  // as stored
    zip_uint64_t size = 0;
};

// Only the bank, question pictures and fixed files count. Anything else is neither unpacked nor
// packed.
bool IsQuizOwn(std::string_view name) {
    const QuizFileRole role = RoleOf(name);
    return role == QuizFileRole::Bank || role == QuizFileRole::QuestionPicture ||
           role == QuizFileRole::Fixed;
}

// Whether a member's name could reach outside the folder it is unpacked in.
bool Climbs(std::string_view name) {
    // An empty name, a leading slash, a backslash, a colon or a NUL byte all count as climbing.
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
        name.find(':') != std::string_view::npos || name.find('\0') != std::string_view::npos) {
        return true;
    }
    std::size_t start = 0;
    // Each slash-separated part is compared with "..": "a/../b" climbs, while "a..b" and "..x" do
    // not. Running to start == size + 1 tests a trailing empty part too.
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        if (name.substr(start, end - start) == "..") {
            return true;
        }
        start = end + 1;
    }
    return false;
}

// The members to unpack, after every check: each named as in the folder
// (one folder around them all stripped), the quiz's own files only.
std::vector<Member> Checked(zip_t* archive, const std::string& quizFile) {
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    // A negative count from libzip passes this test and is taken as zero members by the loop
    // below.
    if (count > kMostMembers) {
        Refuse(quizFile, "it holds " + std::to_string(count) + " files, more than any quiz (" +
                             std::to_string(kMostMembers) + ")");
    }
    std::vector<Member> members;
    zip_uint64_t total = 0;
    for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(std::max<zip_int64_t>(count, 0)); ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive, i, 0, &stat) != 0 || (stat.valid & ZIP_STAT_NAME) == 0) {
            Refuse(quizFile, "it is damaged: a file in it cannot be read");
        }
        const std::string name = stat.name;
        if (Climbs(name)) {
            Refuse(quizFile, "its file \"" + name + "\" would lie outside the quiz folder");
        }
        if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) != 0 &&
            stat.encryption_method != ZIP_EM_NONE) {
            Refuse(quizFile, "its file \"" + name + "\" is encrypted");
        }
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        if (zip_file_get_external_attributes(archive, i, 0, &system, &attributes) == 0 &&
            system == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> 16)) {
            Refuse(quizFile, "its file \"" + name + "\" is a link");
        }
        // The name cannot be empty here, because Climbs refuses an empty name. Folder entries get
        // the checks above but are neither counted nor kept.
        if (name.back() == '/') {
            continue;  // a folder
        }
        const zip_uint64_t size = (stat.valid & ZIP_STAT_SIZE) != 0 ? stat.size : 0;
        // Sizes add up over every file, including those dropped later as not the quiz's own, so
        // the limit bounds the whole archive. A size libzip does not report counts as 0.
        total += size;
        if (total > kMostUnpacked) {
            Refuse(quizFile, "it unpacks to more than " + std::to_string(kMostUnpacked >> 20) +
                                 " MB, more than any quiz");
        }
        members.push_back({i, name, size});
    }
    // One folder around all the files, as a zip made of a quiz folder has.
    std::string around;
    // around is the one folder shared by every member except the mimetype member. "Q/a" and "Q/b"
    // give "Q/"; adding a top-level "c" or a member under "R/" clears it.
    for (const Member& member : members) {
        if (member.name == kMimetypeMember) {
            continue;
        }
        const std::size_t slash = member.name.find('/');
        const std::string first =
            slash == std::string::npos ? "" : member.name.substr(0, slash + 1);
        if (first.empty() || (!around.empty() && first != around)) {
            around.clear();
            break;
        }
        around = first;
    }
    std::vector<Member> unpacked;
    std::map<std::string, std::string> names;  // by the name in lower case
    for (Member& member : members) {
        // The folder is stripped only from names that start with it. A name that still holds a
        // slash lies deeper and is dropped.
        std::string name = member.name.substr(
            !around.empty() && member.name.rfind(around, 0) == 0 ? around.size() : 0);
        if (name.find('/') != std::string::npos || !IsQuizOwn(name)) {
            continue;  // not part of the quiz: never unpacked
        }
        // A folder on a file system of one letter case could hold only one.
        if (const auto [same, added] = names.emplace(AsciiLowered(name), name); !added) {
            Refuse(quizFile, same->second == name
                                 ? "it holds \"" + name + "\" twice"
                                 : "it holds \"" + same->second + "\" and \"" + name +
                                       "\", which differ only in letter case");
        }
        const std::size_t cap =
            RoleOf(name) == QuizFileRole::Bank ? kMostBankMemberBytes : kMostMemberBytes;
        if (member.size > cap) {
            Refuse(quizFile, "its file \"" + name + "\" is larger than " +
                                 std::to_string(cap >> 20) + " MB, more than any quiz needs");
        }
        // The kept member carries its name inside the quiz, while index still points at its
        // archive entry.
        member.name = std::move(name);
        unpacked.push_back(std::move(member));
    }
    return unpacked;
}

// A quiz file's members, read where they lie: the archive stays open,
// and each read takes the lock (libzip's archives are not for two threads
// at once).
class ArchiveMembers : public QuizMembers {
  public:
    // Members are checked once, here. A refusal throws out of the constructor, and the already
    // constructed archive_ then discards the archive.
    ArchiveMembers(OpenArchive archive, std::string quizFile,
                   std::unique_ptr<const std::string> bytes = nullptr)
        : bytes_(std::move(bytes)), archive_(std::move(archive)), quizFile_(std::move(quizFile)) {
        for (Member& member : Checked(archive_.archive, quizFile_)) {
            std::string key = AsciiLowered(member.name);
            members_.emplace(std::move(key), std::move(member));
        }
    }

    // Names come out in order of their lower-case keys, each spelt as Checked left it.
    std::vector<std::string> Names() const override {
        std::vector<std::string> names;
        for (const auto& [key, member] : members_) {
            names.push_back(member.name);
        }
        return names;
    }

    std::optional<std::string> Find(std::string_view name) const override {
        const auto found = members_.find(AsciiLowered(name));
        return found == members_.end() ? std::nullopt : std::optional(found->second.name);
    }

    QuizFile Read(const std::string& name, std::size_t most) const override {
        const auto found = members_.find(AsciiLowered(name));
        if (found == members_.end()) {
            throw QuizError(ErrorCode::FileNotFound, QuizFolder(quizFile_).PathOf(name));
        }
        const Member& member = found->second;
        // cut is set when the member is larger than most. Only its first most bytes are then read.
        QuizFile file{QuizFolder(quizFile_).PathOf(member.name), {}, member.size > most};
        try {
            // The buffer is allocated before the lock is taken, and a failed allocation becomes
            // OutOfMemory.
            file.bytes.resize(static_cast<std::size_t>(std::min<zip_uint64_t>(member.size, most)));
        } catch (const std::exception&) {
            throw QuizError(ErrorCode::OutOfMemory, file.path, 0,
                            "the file is too large for the memory at hand");
        }
        // Opening, reading and closing all go through the one zip_t, so the lock covers all three.
        const std::lock_guard lock(mutex_);
        zip_file_t* opened = zip_fopen_index(archive_.archive, member.index, 0);
        if (opened == nullptr) {
            Refuse(quizFile_, "its file \"" + member.name + "\" cannot be read (" +
                                  zip_strerror(archive_.archive) + ")");
        }
        zip_uint64_t done = 0;
        zip_int64_t got = 1;
        // zip_fread may return fewer bytes than asked for. The loop goes on until the buffer is
        // full, or until a read returns 0 (the end) or a negative value (an error).
        while (done < file.bytes.size() && got > 0) {
            got = zip_fread(opened, file.bytes.data() + done, file.bytes.size() - done);
            done += got > 0 ? static_cast<zip_uint64_t>(got) : 0;
        }
        // Read to its end, a member's checksum is checked too.
        char past = 0;
        // Only an uncut member gets the extra one-byte read. A cut member is not read to its end.
        if (got > 0 && !file.cut) {
            got = zip_fread(opened, &past, 1);
        }
        // The message is taken before zip_fclose releases the file handle.
        const std::string why = zip_file_strerror(opened);
        zip_fclose(opened);
        // A failed read, or a member that ended before its stated size, refuses the whole quiz
        // file.
        if (got < 0 || done != file.bytes.size()) {
            Refuse(quizFile_, "its file \"" + member.name + "\" cannot be read (" + why + ")");
        }
        return file;
    }

  private:
    std::unique_ptr<const std::string> bytes_;  // the archive's, when read from memory
    OpenArchive archive_;
    std::string quizFile_;
    std::map<std::string, Member> members_;  // by the name in lower case
    mutable std::mutex mutex_;
};

void Unpack(const QuizFolder& quiz, const std::string& folder) {
    for (const std::string& name : quiz.FileNames()) {
        const QuizFile file = quiz.Read(name);
        const std::string path = QuizFolder(folder).PathOf(name);
        // O_EXCL makes an existing file of the same name fail the unpack instead of being
        // overwritten. Mode 0600 gives access to the owner only.
        const int out = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        bool failed = out < 0;
        // write may write less than asked for, and the loop resumes where it stopped. A return of
        // 0 or -1 ends it as a failure.
        for (std::size_t done = 0; !failed && done < file.bytes.size();) {
            const ssize_t wrote = ::write(out, file.bytes.data() + done, file.bytes.size() - done);
            failed = wrote <= 0;
            done += failed ? 0 : static_cast<std::size_t>(wrote);
        }
        // errno is saved before close, which can change it.
        const int why = errno;
        if (out >= 0) {
            ::close(out);
        }
        if (failed) {
            Refuse(quiz.Path(),
                   "its file \"" + name + "\" cannot be unpacked (" + std::strerror(why) + ")");
        }
    }
}

// Folders that a game killed outright left: their process is gone.
void RemoveAbandoned() {
    // Errors are collected in error, not thrown: a missing temporary folder or an unreadable entry
    // just ends the sweep.
    std::error_code error;
    const fs::path temporary = fs::temp_directory_path(error);
    constexpr std::string_view kPrefix = "verakel-quiz-";
    for (fs::directory_iterator it(temporary, error), end; !error && it != end;
         it.increment(error)) {
        // The folder itself, and what a save of it left beside it
        // (".verakel-quiz-....verakel-saving").
        std::string name = it->path().filename().string();
        // The leading dot is dropped so that the hidden leftovers of a save match the same prefix.
        if (!name.empty() && name.front() == '.') {
            name.erase(0, 1);
        }
        if (name.rfind(kPrefix, 0) != 0) {
            continue;
        }
        // strtol reads the digits up to the '-' after them: "verakel-quiz-4211-Ab3x9Q" gives 4211.
        const long process = std::strtol(name.c_str() + kPrefix.size(), nullptr, 10);
        // kill with signal 0 only asks whether the process exists. The folder is removed only on
        // ESRCH, so the folders of running processes, or of processes this one may not signal,
        // stay.
        if (process > 0 && ::kill(static_cast<pid_t>(process), 0) != 0 && errno == ESRCH) {
            std::error_code ignored;
            fs::remove_all(it->path(), ignored);
        }
    }
}

// Why libzip would not open an archive; begins tells whether it begins as
// a zip archive does (one cut off has lost its end, where libzip looks).
std::string WhyNotOpen(int error, bool begins = false) {
    zip_error_t details;
    zip_error_init_with_code(&details, error);
    // Only NOZIP on a file that does not begin as a zip is called "not a zip archive". Every other
    // error, NOZIP on a file that does begin as a zip included, is reported as damage with
    // libzip's own text.
    std::string why = error == ZIP_ER_NOZIP && !begins ? "it is not a quiz file (not a zip archive)"
                                                       : std::string("it is damaged or cut off (") +
                                                             zip_error_strerror(&details) + ")";
    zip_error_fini(&details);
    return why;
}

// Opens an archive from a source, or refuses it naming `name`; head: its
// first bytes, to tell a zip cut off from something else.
OpenArchive OpenSource(zip_source_t* source, zip_error_t& error, const std::string& name,
                       std::string_view head) {
    OpenArchive archive;
    if (source != nullptr) {
        archive.archive = zip_open_from_source(source, ZIP_RDONLY, &error);
        if (archive.archive == nullptr) {
            // A source that failed to open an archive is still owned here and is freed.
            zip_source_free(source);
        }
    }
    // When the source itself could not be created, error still holds why, so that failure is
    // reported the same way.
    const int code = zip_error_code_zip(&error);
    zip_error_fini(&error);
    if (archive.archive == nullptr) {
        // "PK\x03\x04" is the signature that begins a zip archive's first local file header.
        Refuse(name, WhyNotOpen(code, head.substr(0, 4) == "PK\x03\x04"));
    }
    return archive;
}

OpenArchive Open(const std::string& quizFile) {
    // Never a pipe or a device, which could block or never end: opened
    // without waiting, then looked at.
    const int fd = ::open(quizFile.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    // ENOENT becomes FileNotFound. Any other failure to open is refused with the system's message.
    if (fd < 0) {
        if (errno == ENOENT) {
            throw QuizError(ErrorCode::FileNotFound, quizFile);
        }
        Refuse(quizFile, std::strerror(errno));
    }
    struct stat status {};
    std::array<char, 4> head{};
    // The check runs on the opened descriptor, so the file checked is the one read.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        Refuse(quizFile, "it is not a regular file");
    }
    // pread takes the first four bytes without moving the file position, so libzip still reads
    // from the start. A failed or short read leaves a shorter head.
    const ssize_t got = ::pread(fd, head.data(), head.size(), 0);
    // Once fdopen succeeds, the FILE owns the descriptor. Only a failed fdopen closes fd directly.
    FILE* file = ::fdopen(fd, "rb");
    if (file == nullptr) {
        ::close(fd);
        Refuse(quizFile, std::strerror(errno));
    }
    zip_error_t error;
    zip_error_init(&error);
    // The source owns the file from here on, and closes it.
    zip_source_t* source = zip_source_filep_create(file, 0, -1, &error);
    // Without a source the FILE is still owned here and is closed. OpenSource then refuses the
    // file with the error held in error.
    if (source == nullptr) {
        std::fclose(file);
    }
    return OpenSource(source, error, quizFile,
                      std::string_view(head.data(), std::max<ssize_t>(got, 0)));
}

}  // namespace

// Abandoned folders are swept each time a new folder is made.
PrivateFolder::PrivateFolder(const std::string& forWhat) {
    RemoveAbandoned();
    std::error_code error;
    // The process id in the name tells whose folder it is.
    std::string pattern = (fs::temp_directory_path(error) /
                           ("verakel-quiz-" + std::to_string(::getpid()) + "-XXXXXX"))
                              .string();
    // mkdtemp replaces the six X's in place with a unique suffix and creates the folder with
    // owner-only access.
    if (error || ::mkdtemp(pattern.data()) == nullptr) {
        throw QuizError(
            ErrorCode::PathFileAccessError, forWhat, 0,
            "there is no temporary folder to work in (" + std::string(std::strerror(errno)) + ")");
    }
    folder_ = pattern;
}

// Clearing folder_ makes a second Remove do nothing. Removal errors are dropped, which keeps the
// method noexcept.
void PrivateFolder::Remove() noexcept {
    if (!folder_.empty()) {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
        folder_.clear();
    }
}

// The archive is opened and every member checked before the QuizMembers is returned.
std::shared_ptr<const QuizMembers> OpenQuizFile(const std::string& quizFile) {
    return std::make_shared<const ArchiveMembers>(Open(quizFile), quizFile);
}

std::shared_ptr<const QuizMembers> OpenQuizBytes(std::string bytes, const std::string& name) {
    zip_error_t error;
    zip_error_init(&error);
    // The archive reads the bytes where they are kept, beside it.
    auto kept = std::make_unique<std::string>(std::move(bytes));
    // Moving kept into ArchiveMembers keeps the same heap string, so the pointer given to the
    // source stays valid for as long as the archive does.
    zip_source_t* source = zip_source_buffer_create(kept->data(), kept->size(), 0, &error);
    // The whole byte string serves as the head, of which OpenSource looks at the first four bytes.
    OpenArchive archive = OpenSource(source, error, name, *kept);
    return std::make_shared<const ArchiveMembers>(std::move(archive), name, std::move(kept));
}

UnpackedQuiz::UnpackedQuiz(const std::string& quizFile)
    : UnpackedQuiz(QuizFolder(quizFile, OpenQuizFile(quizFile))) {}

UnpackedQuiz::UnpackedQuiz(const QuizFolder& quiz) : PrivateFolder(quiz.Path()) {
    // If the unpack fails partway, the folder is removed with whatever was written, and the error
    // is passed on.
    try {
        Unpack(quiz, Folder());
    } catch (...) {
        Remove();
        throw;
    }
}

QuizAt::QuizAt(const std::string& folderOrFile) : folder_(folderOrFile) {
    // A quiz file is opened and checked here. Anything else is kept as a folder path as it stands.
    if (IsQuizFile(folderOrFile)) {
        file_ = folderOrFile;
        folder_ = QuizFolder(folderOrFile, OpenQuizFile(folderOrFile));
    }
}

void PackQuizFile(const std::string& folder, const std::string& quizFile) {
    std::vector<std::string> names;
    for (const std::string& name : QuizFolder(folder).FileNames()) {
        if (IsQuizOwn(name)) {
            names.push_back(name);
        }
    }
    // Sorting makes the archive's order independent of the folder listing.
    std::sort(names.begin(), names.end());
    // A folder without a bank is refused before anything is written.
    if (std::none_of(names.begin(), names.end(),
                     [](const std::string& name) { return RoleOf(name) == QuizFileRole::Bank; })) {
        throw QuizError(ErrorCode::FileNotFound, QuizFolder(folder).BankPath());
    }
    // The files' bytes, read before anything is written.
    std::vector<std::string> contents;
    for (const std::string& name : names) {
        // Every file is read with kMostBankMemberBytes as its limit, whatever its role.
        contents.push_back(
            ReadQuizFile(QuizFolder(folder).PathOf(name), kMostBankMemberBytes).bytes);
    }
    // The archive is built beside the quiz file under another name, so a failed pack leaves the
    // quiz file as it was. A leftover from an earlier attempt is unlinked first, because ZIP_EXCL
    // refuses an existing file.
    const std::string temporary = quizFile + std::string(kUnfinishedPack);
    ::unlink(temporary.c_str());
    int code = 0;
    zip_t* archive = zip_open(temporary.c_str(), ZIP_CREATE | ZIP_EXCL, &code);
    if (archive == nullptr) {
        throw QuizError(ErrorCode::PathFileAccessError, quizFile, 0, WhyNotOpen(code));
    }
    // The buffers are read when zip_close writes the archive, so contents and the mimetype text
    // must outlive every call of add. Both are locals or constants of this function.
    auto add = [archive](std::string_view name, std::string_view bytes, bool store) {
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        const zip_int64_t index = source == nullptr
                                      ? -1
                                      : zip_file_add(archive, std::string(name).c_str(), source,
                                                     ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (index < 0) {
            zip_source_free(source);
            return false;
        }
        return zip_set_file_compression(archive, static_cast<zip_uint64_t>(index),
                                        store ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0) == 0;
    };
    // The mimetype member is added first and stored uncompressed. If any add fails, the loop stops
    // there.
    bool added = add(kMimetypeMember, kQuizFileType, true);
    for (std::size_t i = 0; added && i < names.size(); ++i) {
        // Pictures are compressed already.
        added = add(names[i], contents[i], RoleOf(names[i]) == QuizFileRole::QuestionPicture);
    }
    // zip_strerror is read before zip_discard frees the archive. The half-written temporary file
    // is then removed.
    if (!added || zip_close(archive) != 0) {
        const std::string why = zip_strerror(archive);
        zip_discard(archive);
        ::unlink(temporary.c_str());
        throw QuizError(ErrorCode::PathFileAccessError, quizFile, 0, why);
    }
    // The new file is synced before the rename, so the quiz file is never replaced by data still
    // held in the cache.
    const int synced = ::open(temporary.c_str(), O_RDONLY | O_CLOEXEC);
    const bool ok = synced >= 0 && ::fsync(synced) == 0;
    if (synced >= 0) {
        ::close(synced);
    }
    if (!ok) {
        const int why = errno;
        ::unlink(temporary.c_str());
        throw QuizError(ErrorCode::PathFileAccessError, quizFile, 0, std::strerror(why));
    }
    std::error_code error;
    // The old quiz file is kept as .bak, by a hard link or by a copy when linking fails. Errors in
    // this step do not stop the pack.
    if (fs::exists(quizFile, error)) {
        const std::string backup = quizFile + ".bak";
        fs::remove(backup, error);
        if (::link(quizFile.c_str(), backup.c_str()) != 0) {
            fs::copy_file(quizFile, backup, fs::copy_options::overwrite_existing, error);
        }
    }
    // rename replaces the quiz file in one step, so a reader sees either the old archive or the
    // new one.
    if (::rename(temporary.c_str(), quizFile.c_str()) != 0) {
        const int why = errno;
        ::unlink(temporary.c_str());
        throw QuizError(ErrorCode::PathFileAccessError, quizFile, 0, std::strerror(why));
    }
}

QuizFile ReadBankOfQuizFile(const std::string& quizFile, std::size_t most) {
    // The whole archive is opened and checked just to read its bank, at most most bytes of it.
    return QuizFolder(quizFile, OpenQuizFile(quizFile)).Read(kBankFile, most, true);
}

std::string AsInQuizFile(std::string text, const std::string& folder, const std::string& quizFile) {
    if (folder.empty() || quizFile.empty()) {
        return text;
    }
    const std::string inside = folder + "/";
    // Each occurrence of folder + "/" is replaced by the quiz file's path for an empty member
    // name. The search resumes after the inserted text, so a replacement that itself contains the
    // folder is left alone.
    for (std::size_t at = 0; (at = text.find(inside, at)) != std::string::npos;) {
        const std::string member = QuizFolder(quizFile).PathOf("");
        text.replace(at, inside.size(), member);
        at += member.size();
    }
    return text;
}

}  // namespace verakel
