// Saving a quiz folder as a whole: stopped after every single step, by a
// kill or by a failure, the folder holds the old quiz or the new one, and
// the next save or open leaves nothing behind.
#include "folder_save.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "quiz_folder.h"
#include "temp_dir.h"

namespace verakel {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

using Snapshot = std::map<std::string, std::string>;  // path inside -> bytes, link or folder

// Missing parent folders are made first, so a test can write at any depth, such as photos/raw.jpg.
// trunc makes a rewrite replace the old bytes.
void Put(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// What a reader of the folder finds; nothing when there is no folder. The
// save's own marker is not part of the quiz.
std::optional<Snapshot> Look(const fs::path& folder) {
    // A missing folder, as in the middle of a two-rename swap, returns nothing, which keeps it
    // apart from an empty folder's empty map.
    if (!fs::is_directory(folder)) {
        return std::nullopt;
    }
    Snapshot seen;
    // Every level is walked, so entries are keyed by their path relative to the quiz folder, such
    // as "photos/raw.jpg".
    for (auto it = fs::recursive_directory_iterator(folder); it != fs::end(it); ++it) {
        const std::string inside = fs::relative(it->path(), folder).string();
        if (inside == kSaveMarker) {
            continue;
        }
        // Links are checked first and recorded by their target, so a save that replaced the link
        // with a copy of notes.txt would show as a different snapshot.
        if (it->is_symlink()) {
            seen[inside] = "-> " + fs::read_symlink(it->path()).string();
        } else if (it->is_directory()) {
            // Folders get an entry of their own, so an empty subfolder still counts as part of
            // what a reader finds.
            seen[inside] = "/";
        } else {
            seen[inside] = Read(it->path());
        }
    }
    return seen;
}

// A quiz with the teacher's own files beside it, and what a save makes of
// it: question 2 becomes question 1, question 2 gets a new picture, the
// bank changes, and the stale 105.gif goes.
struct Quiz {
    TempDir root;
    // This needs root to be declared above it, because members are initialised in declaration
    // order and this reads root.Path().
    fs::path folder = fs::path(root.Path()) / "quiz";
    Snapshot before;
    Snapshot after;

    Quiz() {
        Put(folder / "data.txt", "old bank");
        Put(folder / "101.gif", "picture one");
        Put(folder / "102.gif", "picture two");
        Put(folder / "105.gif", "stale");
        Put(folder / "beg.gif", "welcome");
        Put(folder / "notes.txt", "the teacher's own");
        Put(folder / "photos" / "raw.jpg", "a photo");
        fs::create_symlink("notes.txt", folder / "link");
        // before is read back from disk rather than written out by hand, so the link and the
        // nested folder are recorded the way Look sees them.
        before = *Look(folder);
        after = before;
        after["data.txt"] = "new bank";
        // The plan copies the old bank from disk into data.txt.bak, so after the save the backup
        // holds what data.txt held before.
        after["data.txt.bak"] = "old bank";
        after["101.gif"] = "picture two";
        after["102.gif"] = "a new picture";
        // Only 105.gif goes; beg.gif, notes.txt, photos and link are expected unchanged even
        // though the plan does not list them.
        after.erase("105.gif");
    }

    // Each file entry has either new bytes, or a null pointer and the path of a file in the
    // current folder to copy. 101.gif takes its bytes from 102.gif's old file while 102.gif itself
    // is rewritten.
    FolderSave Plan() const {
        FolderSave save;
        save.folder = folder.string();
        save.files["data.txt"] = {std::make_shared<const std::string>("new bank"), {}};
        save.files["data.txt.bak"] = {nullptr, (folder / "data.txt").string()};
        save.files["101.gif"] = {nullptr, (folder / "102.gif").string()};
        save.files["102.gif"] = {std::make_shared<const std::string>("a new picture"), {}};
        save.leaveOut = [](const std::string& name) {
            return RoleOf(name) == QuizFileRole::QuestionPicture;
        };
        // Stamped from disk on each call, so a plan made after a change expects the changed
        // folder. This is why the kill test's final save works on whatever recovery left.
        save.expected = StampQuizFiles(folder.string());
        return save;
    }

    // Nothing but the quiz folder is left beside it.
    std::vector<std::string> Beside() const {
        // Lists everything in the temporary root, so a staging folder or an old folder left beside
        // the quiz shows up as an extra name.
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(root.Path())) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }
};

// Runs one full save with a hook that only records step names. This returns, in order, the names
// that the kill and failure tests stop at, and checks that an undisturbed save ends at after.
std::vector<std::string> StepsOfASave(bool exchange) {
    Quiz quiz;
    std::vector<std::string> names;
    SaveSteps steps;
    steps.exchange = exchange;
    steps.before = [&names](const std::string& step) { names.push_back(step); };
    EXPECT_EQ(SaveFolder(quiz.Plan(), steps).outcome, FolderSaveResult::Outcome::Saved);
    EXPECT_EQ(Look(quiz.folder), quiz.after);
    return names;
}

// Both swap methods run: an exchange of the two folders in one step, and two separate renames.
TEST(SaveFolder, KilledBeforeAnyStepLeavesTheOldQuizOrTheNewOneAndNoLeftovers) {
    for (const bool exchange : {true, false}) {
        const std::vector<std::string> steps = StepsOfASave(exchange);
        ASSERT_GT(steps.size(), 8u);
        // This is carried across the kill points of one method; once a kill at some step has left
        // the new quiz on disk, every later step is expected to recover to the new quiz too.
        bool swapped = false;
        for (const std::string& killedAt : steps) {
            SCOPED_TRACE((exchange ? "exchange, killed at " : "two renames, killed at ") +
                         killedAt);
            Quiz quiz;
            // The save runs in a forked child that ends itself with _exit at the chosen step. This
            // skips destructors, including the child's copy of TempDir, which would otherwise
            // delete the folder the parent is about to inspect.
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                SaveSteps kill;
                kill.exchange = exchange;
                kill.before = [&killedAt](const std::string& step) {
                    if (step == killedAt) {
                        ::_exit(0);
                    }
                };
                SaveFolder(quiz.Plan(), kill);
                ::_exit(1);
            }
            // The child exits 1 if the chosen step never came, so a status of 0 proves the save
            // really stopped at that step.
            int status = 0;
            ::waitpid(child, &status, 0);
            ASSERT_EQ(WEXITSTATUS(status), 0);
            // Every reader, at this instant: the old quiz or the new one
            // (on a file system without an exchange, briefly none).
            const std::optional<Snapshot> seen = Look(quiz.folder);
            // Only with two renames, stopped before "move new in", is the old folder moved away
            // while the new one is not yet in place.
            const bool between = killedAt == "move new in" && !exchange;
            if (between) {
                EXPECT_FALSE(seen);
                // The game and the checker read the last whole version.
                const std::optional<std::string> read = QuizFolderOf(quiz.folder.string());
                ASSERT_TRUE(read);
                EXPECT_EQ(Look(*read).value_or(Snapshot{}).at("data.txt"), "new bank");
                EXPECT_EQ(QuizFolderOf((quiz.folder / "data.txt").string()), read);
            } else {
                ASSERT_TRUE(seen);
                EXPECT_TRUE(*seen == quiz.before || *seen == quiz.after);
            }
            swapped = swapped || seen == quiz.after;
            const std::vector<std::string> notes = RecoverInterruptedSave(quiz.folder.string());
            const std::optional<Snapshot> recovered = Look(quiz.folder);
            ASSERT_TRUE(recovered);
            // A save that had made its new folder whole is finished.
            EXPECT_EQ(*recovered, swapped || between ? quiz.after : quiz.before);
            EXPECT_EQ(quiz.Beside(), std::vector<std::string>{"quiz"});
            EXPECT_FALSE(fs::exists(quiz.folder / std::string(kSaveMarker)));
            // Said, unless nothing but the save's marker was left.
            if (killedAt != "check" && killedAt != "stage" && killedAt != "unmark") {
                EXPECT_FALSE(notes.empty());
            }
            // And the next save works on what is there.
            EXPECT_EQ(SaveFolder(quiz.Plan()).outcome, FolderSaveResult::Outcome::Saved);
        }
    }
}

TEST(SaveFolder, AFailureBeforeTheSwapLeavesTheQuizAsItWasAndOneAfterItTheNewQuiz) {
    // Each step throws instead; the step names come from an exchange save.
    for (const std::string& failAt : StepsOfASave(true)) {
        SCOPED_TRACE("failed at " + failAt);
        Quiz quiz;
        SaveSteps fail;
        fail.before = [&failAt](const std::string& step) {
            if (step == failAt) {
                throw std::runtime_error("the disk went away");
            }
        };
        const FolderSaveResult result = SaveFolder(quiz.Plan(), fail);
        // Only "clear" and "unmark" come after the swap, so a throw there still reports Saved and
        // leaves the new quiz; recovery must then tidy up without undoing it.
        const bool afterSwap = failAt == "clear" || failAt == "unmark";
        EXPECT_EQ(result.outcome,
                  afterSwap ? FolderSaveResult::Outcome::Saved : FolderSaveResult::Outcome::Failed);
        RecoverInterruptedSave(quiz.folder.string());
        EXPECT_EQ(Look(quiz.folder), afterSwap ? quiz.after : quiz.before);
        EXPECT_EQ(quiz.Beside(), std::vector<std::string>{"quiz"});
    }
}

TEST(SaveFolder, AQuizChangedByAnotherProgramIsNotOverwritten) {
    const struct {
        const char* name;
        std::function<void(const fs::path&)> change;
        std::vector<std::string> changed;
    } rows[] = {
        {"a picture rewritten",
         [](const fs::path& f) { Put(f / "101.gif", "theirs"); },
         {"101.gif"}},
        {"a picture added", [](const fs::path& f) { Put(f / "103.gif", "theirs"); }, {"103.gif"}},
        {"the bank removed", [](const fs::path& f) { fs::remove(f / "data.txt"); }, {"data.txt"}},
        {"a cue added", [](const fs::path& f) { Put(f / "LASER.WAV", "x"); }, {"LASER.WAV"}},
        {"only the teacher's own file", [](const fs::path& f) { Put(f / "notes.txt", "x"); }, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Quiz quiz;
        // The plan and its stamp are taken before the change, as when another program writes
        // between opening and saving.
        const FolderSave plan = quiz.Plan();
        row.change(quiz.folder);
        const Snapshot changed = *Look(quiz.folder);
        const FolderSaveResult result = SaveFolder(plan);
        // Only quiz files are named as changed. A change to notes.txt alone does not block the
        // save.
        EXPECT_EQ(result.changed, row.changed);
        if (row.changed.empty()) {
            EXPECT_EQ(result.outcome, FolderSaveResult::Outcome::Saved);
        } else {
            EXPECT_EQ(result.outcome, FolderSaveResult::Outcome::Changed);
            // On Changed, the folder is left exactly as the other program left it.
            EXPECT_EQ(Look(quiz.folder), changed);
        }
        EXPECT_EQ(quiz.Beside(), std::vector<std::string>{"quiz"});
    }
    // Changed while the new folder was being made: still not overwritten.
    Quiz quiz;
    SaveSteps meanwhile;
    // The bank is rewritten at "check again", after the new folder has been made, so only the
    // second comparison can catch it.
    meanwhile.before = [&quiz](const std::string& step) {
        if (step == "check again") {
            Put(quiz.folder / "data.txt", "their bank");
        }
    };
    EXPECT_EQ(SaveFolder(quiz.Plan(), meanwhile).outcome, FolderSaveResult::Outcome::Changed);
    EXPECT_EQ(Read(quiz.folder / "data.txt"), "their bank");
    EXPECT_EQ(quiz.Beside(), std::vector<std::string>{"quiz"});
    // Rewritten with the same bytes: the hash of what was read tells.
    Quiz same;
    FolderSave plan = same.Plan();
    // The stamp for data.txt is replaced by one built from "old bank", and the file is then
    // rewritten with those same bytes. The save still goes ahead, so rewriting a file without
    // changing its bytes does not count as a change.
    plan.expected->at("data.txt") = *StampOf((same.folder / "data.txt").string(), "old bank");
    Put(same.folder / "data.txt", "old bank");
    EXPECT_EQ(SaveFolder(plan).outcome, FolderSaveResult::Outcome::Saved);
}

// An access control list in the kernel's form: the owner, one more user,
// the group, the mask and others.
std::string AccessList(std::uint32_t user) {
    // Builds the list in little-endian order, since add writes the lowest byte of each word first.
    std::string list;
    const auto add = [&list](std::uint32_t word, std::size_t size) {
        for (std::size_t i = 0; i < size; ++i) {
            list.push_back(static_cast<char>(word >> (8 * i)));
        }
    };
    add(2, 4);  // version
    const std::uint32_t entries[][3] = {{0x01, 7, 0xFFFFFFFF},
                                        {0x02, 5, user},
                                        {0x04, 5, 0xFFFFFFFF},
                                        {0x10, 7, 0xFFFFFFFF},
                                        {0x20, 0, 0xFFFFFFFF}};
    // Each entry is a 2-byte tag, a 2-byte permission field and a 4-byte id, so five entries and
    // the 4-byte version make 44 bytes.
    for (const auto& entry : entries) {
        add(entry[0], 2);
        add(entry[1], 2);
        add(entry[2], 4);
    }
    return list;
}

std::string ListOf(const fs::path& path, const char* name) {
    std::string bytes(4096, '\0');
    // The buffer is 4096 bytes; any failure, such as a missing attribute, returns an empty string,
    // which then fails the comparison with list.
    const ssize_t size = ::getxattr(path.c_str(), name, bytes.data(), bytes.size());
    return size < 0 ? std::string() : bytes.substr(0, static_cast<std::size_t>(size));
}

// A quiz shared with pupils or colleagues through its group or an access
// control list is shared as before once saved: the folder and the files a
// save rewrites keep their group, bits and lists.
TEST(SaveFolder, ASharedQuizStaysSharedAfterASave) {
    Quiz quiz;
    const gid_t group = 4321;
    const std::string list = AccessList(1234);
    // Without the rights or the file-system support to set a group and an access list, the test is
    // skipped instead of failing.
    if (::chown(quiz.folder.c_str(), static_cast<uid_t>(-1), group) != 0 ||
        ::setxattr(quiz.folder.c_str(), "system.posix_acl_access", list.data(), list.size(), 0) !=
            0) {
        GTEST_SKIP() << "needs root and a file system with access control lists";
    }
    ::setxattr(quiz.folder.c_str(), "system.posix_acl_default", list.data(), list.size(), 0);
    ::chmod(quiz.folder.c_str(), 02770);
    const fs::path bank = quiz.folder / "data.txt";
    ASSERT_EQ(::chown(bank.c_str(), static_cast<uid_t>(-1), group), 0);
    ASSERT_EQ(::setxattr(bank.c_str(), "system.posix_acl_access", list.data(), list.size(), 0), 0);
    ASSERT_EQ(SaveFolder(quiz.Plan()).outcome, FolderSaveResult::Outcome::Saved);
    struct stat folder {};
    struct stat saved {};
    ASSERT_EQ(::stat(quiz.folder.c_str(), &folder), 0);
    ASSERT_EQ(::stat(bank.c_str(), &saved), 0);
    EXPECT_EQ(Read(bank), "new bank");
    EXPECT_EQ(folder.st_gid, group);
    // 07777 keeps the permission bits and the set-group-ID bit and drops the file-type bits.
    EXPECT_EQ(folder.st_mode & 07777, 02770u);
    EXPECT_EQ(ListOf(quiz.folder, "system.posix_acl_access"), list);
    EXPECT_EQ(ListOf(quiz.folder, "system.posix_acl_default"), list);
    EXPECT_EQ(saved.st_gid, group);
    EXPECT_EQ(ListOf(bank, "system.posix_acl_access"), list);
}

TEST(SaveFolder, AFullDiskLeavesTheQuizAsItWas) {
    Quiz quiz;
    FolderSave plan = quiz.Plan();
    // The 64 KiB picture is bigger than the 4096-byte file-size limit set below, so writing it
    // must fail.
    plan.files["102.gif"].bytes = std::make_shared<const std::string>(64 * 1024, 'x');
    // With SIGXFSZ ignored, a write past the limit returns an error instead of ending the test
    // process.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit full{4096, limit.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &full);
    // The limit is raised again right after the save, so the checks and later tests can write
    // freely.
    const FolderSaveResult result = SaveFolder(plan);
    ::setrlimit(RLIMIT_FSIZE, &limit);
    EXPECT_EQ(result.outcome, FolderSaveResult::Outcome::Failed);
    // Named as the quiz's own file, not the folder being made.
    EXPECT_NE(result.why.find((quiz.folder / "102.gif").string()), std::string::npos) << result.why;
    EXPECT_EQ(Look(quiz.folder), quiz.before);
    EXPECT_EQ(quiz.Beside(), std::vector<std::string>{"quiz"});
}

TEST(SaveFolder, ANewFolderAppearsWholeOrNotAtAll) {
    TempDir root;
    const fs::path folder = fs::path(root.Path()) / "new quiz";
    FolderSave save;
    save.folder = folder.string();
    save.files["data.txt"] = {std::make_shared<const std::string>("bank"), {}};
    save.files["101.gif"] = {std::make_shared<const std::string>("picture"), {}};
    SaveSteps fail;
    fail.before = [](const std::string& step) {
        // A save into a folder that does not yet exist fails while writing the bank.
        if (step == "put data.txt") {
            throw std::runtime_error("full");
        }
    };
    EXPECT_EQ(SaveFolder(save, fail).outcome, FolderSaveResult::Outcome::Failed);
    // The staging folder is made beside the target under a hidden name built from the target's
    // name; it must be gone after the failure.
    EXPECT_FALSE(fs::exists(root.Path() + "/.new quiz.verakel-saving"));
    EXPECT_FALSE(fs::exists(folder));
    EXPECT_EQ(SaveFolder(save).outcome, FolderSaveResult::Outcome::Saved);
    EXPECT_EQ(Look(folder), (Snapshot{{"data.txt", "bank"}, {"101.gif", "picture"}}));
}

TEST(SaveFolder, TemporaryFilesOfOlderSavesAreRemovedAndSaid) {
    Quiz quiz;
    Put(quiz.folder / "101.gif.saving", "half");
    Put(quiz.folder / "data.txt.new", "half");
    Put(quiz.folder / "notes.txt.saving", "the teacher's");
    // Recovery runs on a folder with no save in progress. It removes the leftovers of quiz files
    // and reports them in one note with a count.
    const std::vector<std::string> notes = RecoverInterruptedSave(quiz.folder.string());
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_NE(notes[0].find("2 temporary files"), std::string::npos);
    Snapshot expected = quiz.before;
    // notes.txt.saving stays, because notes.txt is the teacher's own file and not a quiz file, so
    // only 101.gif.saving and data.txt.new are counted.
    expected["notes.txt.saving"] = "the teacher's";
    EXPECT_EQ(Look(quiz.folder), expected);
}

}  // namespace
}  // namespace verakel
