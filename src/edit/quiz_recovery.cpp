/*
 * Keeps a teacher's unsaved edits to a quiz in a recovery file and offers them back when the quiz
 * is opened again. SnapshotForRecovery captures the saved and edited states and which pictures are
 * files of the quiz. WriteRecovery turns that snapshot into a state.json plus stored picture
 * members, builds the zip in memory, and PutInPlace syncs it and renames it so it only ever
 * appears whole. FindRecovery skips a file whose writer still runs, reads both states under fresh
 * identities and maps them onto the opened quiz's identities. It then merges the edits onto the
 * quiz as it is on disk now and lists what differs. Each write, and RemoveRecovery, first clears
 * what writes cut short by a kill left behind.
 */
#include "quiz_recovery.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <zip.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <list>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "folder_entries.h"
#include "quiz_error.h"
#include "quiz_merge.h"
#include "translate.h"

namespace verakel {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// A hidden name beside the quiz, "." + file name + this suffix; in the state folder the quiz's
// whole path with '/' as '%' + this suffix.
constexpr std::string_view kRecoverySuffix = ".verakel-unsaved";
// StateOf rejects any state.json whose "format" differs, so a change to the layout Members writes
// and Reader reads needs a new number here.
constexpr int kFormat = 1;
// What a recovery file may hold, read back: the state member, and all.
constexpr zip_uint64_t kMostStateBytes = std::uint64_t{64} << 20;
// Limit for one picture member read back by Reader::Member: 1 << 30 bytes, one GiB.
constexpr zip_uint64_t kMostRecoveryBytes = std::uint64_t{1} << 30;

// FNV-1a: the same number for the same bytes in every build.
std::uint64_t Fingerprint(std::string_view bytes) {
    // The published 64-bit FNV offset basis and prime; a file reference stores this hash with the
    // size so OnDisk can tell whether the picture changed on disk.
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : bytes) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    }
    return hash;
}

// Distinguishes a process number reused after a reboot: a file written in an earlier boot carries
// another id, so its writer is not counted as running.
std::string BootId() {
    std::ifstream in("/proc/sys/kernel/random/boot_id");
    std::string id;
    std::getline(in, id);
    return id;
}

// The executable behind /proc/PID/exe; the error_code overload yields an empty path when the
// process is gone or unreadable.
std::string ProgramOf(long process) {
    std::error_code error;
    return fs::read_symlink("/proc/" + std::to_string(process) + "/exe", error).string();
}

// Whether the maker that wrote a recovery file is running still.
bool WriterRunning(const json& writer) {
    // A missing writer record or process gives 0, and so counts as not running. Our own process is
    // excluded, so a file this process wrote is offered back rather than taken as in use.
    const long process = writer.value("process", 0L);
    if (process <= 0 || writer.value("boot", std::string()) != BootId() ||
        process == static_cast<long>(::getpid())) {
        return false;
    }
    // Signal 0 only probes the process; one the user may not signal fails too. The program check
    // catches a process number now held by some other executable.
    return ::kill(static_cast<pid_t>(process), 0) == 0 &&
           ProgramOf(process) == writer.value("program", std::string());
}

// The members of a recovery file: the state as JSON, and pictures.
class Members {
  public:
    // Holds the snapshot by reference: the snapshot must outlive this Members and its Bytes.
    explicit Members(const RecoverySnapshot& snapshot) : snapshot_(snapshot) {}

    // A picture: by its file in the quiz when it is one, else its bytes.
    json Picture(const PictureSource& picture) {
        // Three forms: null, a file reference with size and hash when the bytes are known, or a
        // member of the archive holding the bytes themselves.
        if (picture.Empty()) {
            return nullptr;
        }
        if (const std::string* file = FileOf(picture)) {
            json ref = {{"file", *file}};
            if (picture.bytes) {
                ref["size"] = picture.bytes->size();
                ref["hash"] = Fingerprint(*picture.bytes);
            }
            return ref;
        }
        if (!picture.bytes) {
            return nullptr;  // kept unread, and no longer in the folder
        }
        // Keyed by the shared bytes' address, so a picture used by several questions or by both
        // states is stored once; names are numbered by first sight, pictures/1, pictures/2.
        const auto [at, added] = names_.emplace(picture.bytes.get(), "");
        if (added) {
            at->second = "pictures/" + std::to_string(names_.size());
            bytes_.push_back({at->second, picture.bytes});
        }
        return {{"member", at->second}};
    }
    // Reader::State reads exactly these keys back; the two must change together.
    json Question(const MakerQuestion& question) {
        return {{"id", question.id},           {"text", question.text},
                {"choices", question.choices}, {"right", question.right},
                {"answer", question.answer},   {"picture", Picture(question.picture)}};
    }
    json State(const QuizState& state) {
        json questions = json::array();
        for (const MakerQuestion& question : state.questions) {
            questions.push_back(Question(question));
        }
        json fixed = json::object();
        for (const auto& [name, bytes] : state.fixedFiles) {
            // A fixed file with bytes goes through Picture, so one that is a file of the quiz is
            // referenced by name, not copied.
            fixed[name] = bytes ? Picture({bytes, nullptr}) : json(nullptr);
        }
        return {{"questions", questions}, {"fixed", fixed}};
    }
    // Complete only after every State call, since State fills it; WriteRecovery builds the state
    // JSON before ArchiveBytes reads this.
    const std::vector<std::pair<std::string, std::shared_ptr<const std::string>>>& Bytes() const {
        return bytes_;
    }

  private:
    // Tries the loaded bytes, then the kept handle, matching the key SnapshotForRecovery chose; a
    // null pointer never matches.
    const std::string* FileOf(const PictureSource& picture) const {
        for (const void* key : {static_cast<const void*>(picture.bytes.get()),
                                static_cast<const void*>(picture.kept.get())}) {
            if (const auto found = snapshot_.files.find(key);
                key != nullptr && found != snapshot_.files.end()) {
                return &found->second;
            }
        }
        return nullptr;
    }

    const RecoverySnapshot& snapshot_;
    // The keys point into bytes kept alive by bytes_ and the snapshot.
    std::map<const std::string*, std::string> names_;
    std::vector<std::pair<std::string, std::shared_ptr<const std::string>>> bytes_;
};

// Never returns; the archive and write paths rely on that after freeing what they hold.
[[noreturn]] void CannotWrite(const std::string& path, const std::string& why) {
    throw QuizError(ErrorCode::PathFileAccessError, path, 0, why);
}

// The recovery file's bytes, a zip archive made in memory: nothing of it
// is on disk before it is whole. Pictures are stored as they are (they
// are compressed already).
std::string ArchiveBytes(const std::string& path, const std::string& state,
                         const Members& members) {
    zip_error_t error;
    zip_error_init(&error);
    // An empty growable buffer: zip_close writes the whole archive into it, never to disk.
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive =
        buffer == nullptr ? nullptr : zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    if (archive == nullptr) {
        zip_source_free(buffer);
        const std::string why = zip_error_strerror(&error);
        zip_error_fini(&error);
        CannotWrite(path, why);
    }
    // zip_close frees its source; this extra reference keeps the buffer alive so the finished
    // archive can be read out below.
    zip_source_keep(buffer);
    // The buffer is not copied (free flag 0): state and picture bytes must live until zip_close,
    // which they do. A source that zip_file_add refused is still ours to free.
    auto add = [archive](const std::string& name, std::string_view bytes, bool store) {
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        const zip_int64_t at =
            source == nullptr ? -1 : zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (at < 0) {
            zip_source_free(source);
            return false;
        }
        return !store || zip_set_file_compression(archive, static_cast<zip_uint64_t>(at),
                                                  ZIP_CM_STORE, 0) == 0;
    };
    // state.json alone keeps the default compression; pictures are stored.
    bool added = add("state.json", state, false);
    for (const auto& [name, bytes] : members.Bytes()) {
        added = added && add(name, *bytes, true);
    }
    // On failure zip_discard frees the archive and its reference to the buffer; zip_source_free
    // then drops the one kept above.
    if (!added || zip_close(archive) != 0) {
        const std::string why = zip_strerror(archive);
        zip_discard(archive);
        zip_source_free(buffer);
        CannotWrite(path, why);
    }
    std::string bytes;
    zip_stat_t stat;
    zip_stat_init(&stat);
    // stat.size is the finished archive's length; a short or failed read shrinks the result, and
    // an empty one is refused below.
    if (zip_source_stat(buffer, &stat) == 0 && zip_source_open(buffer) == 0) {
        bytes.resize(static_cast<std::size_t>(stat.size));
        const zip_int64_t read = zip_source_read(buffer, bytes.data(), stat.size);
        zip_source_close(buffer);
        bytes.resize(read < 0 ? 0 : static_cast<std::size_t>(read));
    }
    zip_source_free(buffer);
    // No valid zip is empty, so empty bytes mean the buffer could not be read.
    if (bytes.empty()) {
        CannotWrite(path, "cannot be made");
    }
    return bytes;
}

// Loops over short writes and retries on EINTR; a zero-byte write counts as failure rather than
// looping forever. fsync puts the bytes on disk before the rename makes them visible.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t wrote = ::write(fd, bytes.data(), bytes.size());
        if (wrote < 0 && errno == EINTR) {
            continue;
        }
        if (wrote <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(wrote));
    }
    return ::fsync(fd) == 0;
}

// Names of files being written are "<recovery name>.writing.XXXXXX"; ClearUnfinishedWrites finds
// them by that prefix.
constexpr std::string_view kWriting = ".writing";

// The bytes synced, then put in place by a rename. The file is written
// without a name where the file system allows (it is named only for the
// moment before the rename), so a kill leaves nothing half-written.
void PutInPlace(const std::string& path, std::string_view bytes) {
    // The temporary must lie in the recovery file's own folder, on the same file system, for
    // rename to work.
    const std::string folder = fs::path(path).parent_path().string();
    std::string named = path + std::string(kWriting) + ".XXXXXX";
    // O_TMPFILE makes a file with no name; where the file system refuses it, mkostemp makes a
    // named one with a unique suffix.
    int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    const bool unnamed = fd >= 0;
    if (!unnamed) {
        fd = ::mkostemp(named.data(), O_CLOEXEC);
    }
    if (fd < 0) {
        CannotWrite(path, std::strerror(errno));
    }
    ::flock(fd, LOCK_EX);  // this writer's, until it is in place
    bool done = WriteAll(fd, bytes);
    if (done && unnamed) {
        // A name of its own, for the rename: /proc lets any user link it.
        const std::string self = "/proc/self/fd/" + std::to_string(fd);
        // mkostemp only reserves a unique name; it is closed and unlinked so linkat can give the
        // unnamed file that name through /proc.
        const int reserved = ::mkostemp(named.data(), O_CLOEXEC);
        done = reserved >= 0 && ::close(reserved) == 0 && ::unlink(named.c_str()) == 0 &&
               ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, named.c_str(), AT_SYMLINK_FOLLOW) == 0;
    }
    // Saved before close can change errno; reported when writing or linking failed, while a failed
    // rename reports its own errno.
    const int why = errno;
    ::close(fd);
    // The named file is removed on any failure, so nothing half-made stays beside the recovery
    // file.
    if (!done || ::rename(named.c_str(), path.c_str()) != 0) {
        ::unlink(named.c_str());
        CannotWrite(path, std::strerror(done ? errno : why));
    }
    try {
        // Syncs the folder so the rename's new entry is on disk too.
        entries::SyncFolder(folder);
    } catch (const QuizError&) {
        // In place; only its entry may wait for the disk a moment longer.
    }
}

// What writes cut short by a kill left beside the recovery file: those no
// writer holds locked (a writer holds its file locked until it is in
// place, and a killed one holds nothing).
void ClearUnfinishedWrites(const std::string& path) {
    // Runs before each write and removal, so leftovers do not pile up.
    const fs::path file(path);
    const std::string prefix = file.filename().string() + std::string(kWriting);
    std::error_code error;
    for (fs::directory_iterator it(file.parent_path(), error), end; !error && it != end;
         it.increment(error)) {
        if (it->path().filename().string().rfind(prefix, 0) != 0) {
            continue;
        }
        // O_NOFOLLOW: a symbolic link of that name fails to open and is left alone; a file another
        // writer holds locked fails LOCK_NB and stays.
        const int fd = ::open(it->path().c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            ::unlink(it->path().c_str());
        }
        if (fd >= 0) {
            ::close(fd);
        }
    }
}

}  // namespace

std::string RecoveryFileOf(const QuizDocument& document) {
    return RecoveryFileOf(document.Place());
}

std::string RecoveryFileOf(const std::string& quiz) {
    // Absolute and lexically normal, so spellings such as q, ./q or a/../q of one quiz give one
    // recovery file.
    const fs::path place = fs::absolute(quiz).lexically_normal();
    const fs::path beside =
        place.parent_path() / ("." + place.filename().string() + std::string(kRecoverySuffix));
    // Example: /home/u/math.verakel in a writable folder gives
    // /home/u/.math.verakel.verakel-unsaved.
    if (::access(place.parent_path().c_str(), W_OK) == 0) {
        return beside.string();
    }
    // A quiz on a read-only share or CD: in the user's state folder, named
    // for the quiz's whole path.
    const char* state = std::getenv("XDG_STATE_HOME");
    const char* home = std::getenv("HOME");
    // XDG_STATE_HOME when set and non-empty, else HOME/.local/state, else /tmp/.local/state.
    const fs::path folder = state != nullptr && *state != '\0'
                                ? fs::path(state)
                                : fs::path(home != nullptr ? home : "/tmp") / ".local/state";
    // Example: /media/cd/math.verakel becomes %media%cd%math.verakel.verakel-unsaved under
    // verakel/unsaved.
    std::string name = place.string();
    for (char& c : name) {
        c = c == '/' ? '%' : c;
    }
    return (folder / "verakel" / "unsaved" / (name + std::string(kRecoverySuffix))).string();
}

// unlink's failure when no recovery file exists is ignored.
void RemoveRecovery(const QuizDocument& document) {
    const std::string path = RecoveryFileOf(document);
    ::unlink(path.c_str());
    ClearUnfinishedWrites(path);
}

RecoverySnapshot SnapshotForRecovery(const QuizDocument& document, const QuizState& edited) {
    RecoverySnapshot snapshot;
    snapshot.path = RecoveryFileOf(document);
    snapshot.place = document.Place();
    snapshot.base = document.SavedState();
    snapshot.edited = edited;
    // False when the edits match what was saved; WriteRecovery then deletes the recovery file
    // instead of writing one.
    snapshot.unsaved = !(edited == snapshot.base);
    const auto name = [&](const PictureSource& picture) {
        if (picture.Empty()) {
            return;
        }
        // Keyed like Members::FileOf looks up: the bytes' address when loaded, else the kept
        // handle.
        if (const std::optional<std::string> file = document.FileOf(picture)) {
            snapshot.files[picture.bytes ? static_cast<const void*>(picture.bytes.get())
                                         : static_cast<const void*>(picture.kept.get())] = *file;
        }
    };
    // The base's pictures are named too, since both states are written.
    for (const QuizState* state : {&snapshot.base, &snapshot.edited}) {
        for (const MakerQuestion& question : state->questions) {
            name(question.picture);
        }
        for (const auto& [file, bytes] : state->fixedFiles) {
            name({bytes, nullptr});
        }
    }
    return snapshot;
}

void WriteRecovery(const RecoverySnapshot& snapshot) {
    ClearUnfinishedWrites(snapshot.path);
    // A quiz with nothing unsaved keeps no recovery file.
    if (!snapshot.unsaved) {
        ::unlink(snapshot.path.c_str());
        return;
    }
    std::error_code error;
    // Needed for the state-folder case; a failure here shows as PutInPlace's error.
    fs::create_directories(fs::path(snapshot.path).parent_path(), error);
    Members members(snapshot);
    // The writer record is what WriterRunning checks; "written" is seconds since the epoch. Both
    // states are kept so FindRecovery can put the edits on top of a quiz changed on disk since.
    const json state = {{"format", kFormat},
                        {"place", snapshot.place},
                        {"written", std::chrono::duration_cast<std::chrono::seconds>(
                                        std::chrono::system_clock::now().time_since_epoch())
                                        .count()},
                        {"writer",
                         {{"process", static_cast<long>(::getpid())},
                          {"boot", BootId()},
                          {"program", ProgramOf(static_cast<long>(::getpid()))}}},
                        {"base", members.State(snapshot.base)},
                        {"edited", members.State(snapshot.edited)}};
    // The replace handler turns invalid UTF-8 in texts into replacement characters instead of
    // throwing.
    PutInPlace(snapshot.path,
               ArchiveBytes(snapshot.path,
                            state.dump(-1, ' ', false, json::error_handler_t::replace), members));
}

void WriteRecovery(const QuizDocument& document) {
    WriteRecovery(SnapshotForRecovery(document, document.State()));
}

namespace {

// A member of a recovery file whole, when it is there and no larger than
// most.
std::optional<std::string> MemberBytes(zip_t* archive, const std::string& name, zip_uint64_t most) {
    // The declared size is checked before any allocation; a read shorter than declared yields
    // nothing.
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(archive, name.c_str(), 0, &stat) != 0 || stat.size > most) {
        return std::nullopt;
    }
    std::string bytes(static_cast<std::size_t>(stat.size), '\0');
    zip_file_t* file = zip_fopen(archive, name.c_str(), 0);
    const zip_int64_t read = file == nullptr ? -1 : zip_fread(file, bytes.data(), stat.size);
    if (file != nullptr) {
        zip_fclose(file);
    }
    if (read != static_cast<zip_int64_t>(stat.size)) {
        return std::nullopt;
    }
    return bytes;
}

// A recovery file read back into states of the quiz.
class Reader {
  public:
    // Borrows the archive: FindRecovery discards it only after reading is done.
    Reader(const QuizDocument& document, zip_t* archive) : document_(document), archive_(archive) {}

    // at() and get() throw on a missing key or wrong type; FindRecovery takes that as not a
    // recovery file. "right" is clamped to -1..3.
    QuizState State(const json& saved) {
        QuizState state;
        for (const json& question : saved.at("questions")) {
            MakerQuestion made;
            made.id = IdOf(question.at("id").get<std::uint64_t>());
            made.text = question.at("text").get<std::string>();
            made.choices = question.at("choices").get<std::array<std::string, 4>>();
            made.right = std::clamp(question.at("right").get<int>(), -1, 3);
            made.answer = question.at("answer").get<std::string>();
            // The question's 1-based place, used in notes; fixed files pass 0 and get none.
            made.picture.bytes = Picture(question.at("picture"), state.questions.size() + 1);
            state.questions.push_back(std::move(made));
        }
        for (const auto& [name, picture] : saved.at("fixed").items()) {
            state.fixedFiles[name] = Picture(picture, 0);
        }
        return state;
    }
    std::vector<std::string>& Notes() { return notes_; }

  private:
    // Each saved id gets a fresh one, the same in base and edited, so the two states still match
    // each other and no recovered id clashes with one in use.
    std::uint64_t IdOf(std::uint64_t saved) {
        const auto [at, added] = ids_.emplace(saved, 0);
        if (added) {
            at->second = NewQuestionId();
        }
        return at->second;
    }
    // A picture by its file, as it is on disk now; or its bytes in the file.
    std::shared_ptr<const std::string> Picture(const json& saved, std::size_t question) {
        if (saved.is_null()) {
            return nullptr;
        }
        // Keyed by the reference's JSON text: an identical picture in both states is read, and
        // noted, once.
        const std::string key = saved.dump();
        if (const auto known = pictures_.find(key); known != pictures_.end()) {
            return known->second;
        }
        std::shared_ptr<const std::string> bytes =
            saved.contains("member") ? Member(saved.at("member").get<std::string>())
                                     : OnDisk(saved, question);
        pictures_[key] = bytes;
        return bytes;
    }
    std::shared_ptr<const std::string> Member(const std::string& name) {
        std::optional<std::string> bytes = MemberBytes(archive_, name, kMostRecoveryBytes);
        return bytes ? std::make_shared<const std::string>(std::move(*bytes)) : nullptr;
    }
    std::shared_ptr<const std::string> OnDisk(const json& saved, std::size_t question) {
        const std::string name = saved.at("file").get<std::string>();
        std::shared_ptr<const std::string> bytes;
        // A read failure leaves bytes null, reported below as a picture no longer on disk.
        try {
            // A folder's file, or a member of a quiz file where it lies.
            bytes = std::make_shared<const std::string>(
                document_.Folder().Read(name, QuizDocument::kMostPictureBytes).bytes);
        } catch (const QuizError&) {
        }
        // Equal only when both size and hash match; a reference written without them fails this
        // and is noted as changed.
        const bool same = bytes && saved.value("size", std::size_t{0}) == bytes->size() &&
                          saved.value("hash", std::uint64_t{0}) == Fingerprint(*bytes);
        if (!same && question > 0) {
            notes_.push_back(
                Fill(bytes ? Tr("Editor",
                                "question %1: its picture %2 has changed on disk since: the "
                                "picture on disk now is shown")
                           : Tr("Editor",
                                "question %1: its picture %2 is no longer on disk, so it "
                                "could not be recovered"),
                     {std::to_string(question), name}));
        }
        return bytes;
    }

    const QuizDocument& document_;
    zip_t* archive_;
    std::map<std::uint64_t, std::uint64_t> ids_;
    std::map<std::string, std::shared_ptr<const std::string>> pictures_;
    std::vector<std::string> notes_;
};

// The recovered questions under the identities of the quiz as opened, for
// those that are questions of it: a later merge with another maker's
// changes then knows them, and no question comes twice.
void TakeIdentities(const QuizState& opened, QuizState& base, QuizState& edited) {
    // The quiz as opened plays "theirs": each of its questions is matched to a recovered base
    // question, or gets a new id.
    const std::vector<std::uint64_t> matched =
        MatchToBase(base.questions, opened.questions, edited.questions);
    std::map<std::uint64_t, std::uint64_t> identity;
    for (std::size_t j = 0; j < matched.size(); ++j) {
        // New ids made for unmatched questions appear in no recovered state, so mapping them
        // changes nothing.
        identity[matched[j]] = opened.questions[j].id;
    }
    // Edited questions share ids with base, so one map serves both states.
    for (QuizState* state : {&base, &edited}) {
        for (MakerQuestion& question : state->questions) {
            if (const auto known = identity.find(question.id); known != identity.end()) {
                question.id = known->second;
            }
        }
    }
}

// What the recovered quiz differs in from the quiz on disk, question by
// question: a question reworded is changed, not deleted and added.
void Differences(const QuizState& disk, Recovery& recovery) {
    // All numbers are 1-based places in the merged quiz.
    const auto& merged = recovery.merged.merged.questions;
    std::map<std::uint64_t, const MakerQuestion*> onDisk;
    for (const MakerQuestion& question : disk.questions) {
        onDisk[question.id] = &question;
    }
    std::set<std::uint64_t> kept;
    for (std::size_t i = 0; i < merged.size(); ++i) {
        const auto there = onDisk.find(merged[i].id);
        if (there == onDisk.end()) {
            recovery.added.push_back(static_cast<int>(i) + 1);
            continue;
        }
        kept.insert(merged[i].id);
        if (!there->second->SameAs(merged[i])) {
            recovery.changed.push_back(static_cast<int>(i) + 1);
        }
    }
    // Example: five questions on disk, four of them kept in the merge plus one new gives added
    // [its place] and removed 1.
    recovery.removed = static_cast<int>(onDisk.size() - kept.size());
}

// Whether two states hold the same quiz, question by question, whatever
// their identities and wherever their bytes lie.
bool SameQuiz(const QuizState& a, const QuizState& b) {
    // Fixed files are compared by name and bytes; both maps are sorted by name, so equal maps line
    // up pair by pair.
    const auto sameBytes = [](const auto& x, const auto& y) {
        return x.first == y.first &&
               (x.second && y.second ? *x.second == *y.second : !x.second && !y.second);
    };
    return std::equal(a.questions.begin(), a.questions.end(), b.questions.begin(),
                      b.questions.end(),
                      [](const MakerQuestion& x, const MakerQuestion& y) { return x.SameAs(y); }) &&
           std::equal(a.fixedFiles.begin(), a.fixedFiles.end(), b.fixedFiles.begin(),
                      b.fixedFiles.end(), sameBytes);
}

// The recovery file's state, when it is one this program reads.
std::optional<json> StateOf(zip_t* archive) {
    const std::optional<std::string> text = MemberBytes(archive, "state.json", kMostStateBytes);
    if (!text) {
        return std::nullopt;
    }
    // Exceptions off: bad JSON comes back discarded instead of throwing.
    json state = json::parse(*text, nullptr, false);
    if (state.is_discarded() || state.value("format", 0) != kFormat) {
        return std::nullopt;
    }
    return state;
}

}  // namespace

std::optional<Recovery> FindRecovery(const QuizDocument& document) {
    const std::string path = RecoveryFileOf(document);
    int code = 0;
    // No recovery file, or none that opens as a zip, means nothing to recover.
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &code);
    if (archive == nullptr) {
        return std::nullopt;
    }
    std::optional<Recovery> recovery;
    try {
        const std::optional<json> state = StateOf(archive);
        // A file whose writer still runs belongs to a session still open, and is left to it.
        if (state && !WriterRunning(state->value("writer", json::object()))) {
            Reader reader(document, archive);
            QuizState base = reader.State(state->at("base"));
            QuizState edited = reader.State(state->at("edited"));
            TakeIdentities(document.SavedState(), base, edited);
            recovery.emplace();
            // Base and edits from the file, and the quiz on disk now as the other side: changes
            // made on disk since are kept, with the edits on top.
            recovery->merged = MergeQuizStates(base, edited, document.SavedState());
            recovery->notes = std::move(reader.Notes());
            recovery->written = state->value("written", std::int64_t{0});
            Differences(document.SavedState(), *recovery);
            // The merge adds nothing to what is on disk, so the file is spent and removed.
            if (SameQuiz(recovery->merged.merged, document.SavedState())) {
                recovery.reset();  // saved whole before the maker ended
                ::unlink(path.c_str());
            }
        }
    } catch (const json::exception&) {
        recovery.reset();  // not a recovery file this program wrote
    }
    // Read-only: discarding closes the archive without writing it.
    zip_discard(archive);
    return recovery;
}

}  // namespace verakel
