// Quiz files: a folder and its file hold the same bytes, and a hostile
// archive gets its verdict at once, leaving nothing behind.
#include "quiz_file.h"

#include <sys/stat.h>
#include <zip.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "ascii_case.h"
#include "quiz_error.h"
#include "temp_dir.h"
#include "zip_maker.h"

namespace verakel {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;
using testing::Zip;

std::map<std::string, std::string> Files(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        files[entry.path().filename().string()] = bytes.str();
    }
    return files;
}

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A quiz folder of its own files, and something of the teacher's beside.
void MakeQuiz(const TempDir& quiz) {
    quiz.Write("data.txt", "\"Q1?\",\"a\",\"b\",\"c\",\"d\",\"a\"\r\n");
    quiz.Write("101.gif", std::string("GIF89a\x01\x00\x01\x00", 10) + std::string(500, '\x7F'));
    quiz.Write("beg.gif", "GIF89a welcome");
    quiz.Write("LASER.WAV", std::string(3000, '\x01'));
    quiz.Write("notes.txt", "the teacher's own, not shared");
}

TEST(QuizFile, AFolderAndItsFileHoldTheSameBytes) {
    TempDir quiz;
    MakeQuiz(quiz);
    TempDir out;
    const std::string file = out.File("quiz.verakel");
    PackQuizFile(quiz.Path(), file);
    // The type shows in the content: an uncompressed "mimetype" first, where
    // the desktop's magic looks for it.
    const std::string bytes = Bytes(file);
    EXPECT_EQ(bytes.substr(30, 8), "mimetype");
    EXPECT_EQ(bytes.substr(38, kQuizFileType.size()), kQuizFileType);
    auto expected = Files(quiz.Path());
    expected.erase("notes.txt");
    EXPECT_EQ(Files(UnpackedQuiz(file).Folder()), expected);
    // Read where it lies, as the game and the checker read it: the same
    // bytes by any letter case, the members named within the file.
    const QuizAt inPlace(file);
    std::map<std::string, std::string> read;
    for (const std::string& name : inPlace.Folder().FileNames()) {
        read[name] = inPlace.Folder().Read(AsciiLowered(name)).bytes;
    }
    EXPECT_EQ(read, expected);
    EXPECT_EQ(inPlace.Folder().CuePath("laser.wav"), file + "/LASER.WAV");
    EXPECT_EQ(inPlace.Folder().ReadPath(inPlace.Folder().PathOf("101.gif")).bytes,
              expected["101.gif"]);
    // Saved again: the previous file stays as .bak, byte for byte, and what
    // reads the file meanwhile still reads it whole, as it was.
    quiz.Write("data.txt", "\"Q2?\",\"a\",\"b\",\"c\",\"d\",\"a\"\r\n");
    PackQuizFile(quiz.Path(), file);
    EXPECT_EQ(Bytes(file + ".bak"), bytes);
    EXPECT_EQ(inPlace.Folder().Read("data.txt").bytes, expected["data.txt"]);
    try {
        inPlace.Folder().Read("102.gif");
        ADD_FAILURE() << "a member that is not there";
    } catch (const QuizError& error) {
        EXPECT_EQ(error.Code(), ErrorCode::FileNotFound);
        EXPECT_EQ(error.File(), file + "/102.gif");
    }
    EXPECT_FALSE(fs::exists(file + ".saving"));
}

TEST(QuizFile, AHostileArchiveGetsItsVerdictAtOnceAndLeavesNothing) {
    TempDir scratch;
    // Read where they lie, quiz files leave nothing in the temporary folder.
    TempDir temporary;
    ::setenv("TMPDIR", temporary.Path().c_str(), 1);
    const std::string bank = "\"Q1?\",\"a\",\"b\",\"c\",\"d\",\"a\"\r\n";
    auto link = [](zip_t* zip, zip_uint64_t index) {
        zip_file_set_external_attributes(zip, index, 0, ZIP_OPSYS_UNIX, (S_IFLNK | 0777) << 16);
    };
    auto encrypt = [](zip_t* zip, zip_uint64_t index) {
        zip_file_set_encryption(zip, index, ZIP_EM_AES_256, "secret");
    };
    const struct {
        const char* name;
        std::function<std::string(const std::string& path)> make;
        const char* verdict;  // part of why it is refused; empty: it opens
        std::vector<std::string> unpacked;
    } rows[] = {
        {"a name that climbs out",
         [&](const std::string& p) {
             Zip(p).Add("data.txt", bank).Add("../101.gif", "x").Close();
             return p;
         },
         "outside the quiz folder",
         {}},
        {"an absolute name",
         [&](const std::string& p) {
             Zip(p).Add("/tmp/data.txt", bank).Close();
             return p;
         },
         "outside the quiz folder",
         {}},
        {"a link",
         [&](const std::string& p) {
             Zip(p).Add("data.txt", bank).Add("101.gif", "/etc/passwd", link).Close();
             return p;
         },
         "is a link",
         {}},
        {"an encrypted member",
         [&](const std::string& p) {
             Zip(p).Add("data.txt", bank, encrypt).Close();
             return p;
         },
         "encrypted",
         {}},
        {"300 MB in a few hundred kilobytes",
         [](const std::string&) { return std::string(VERAKEL_HOSTILE "/bomb.verakel"); },
         "more than any quiz",
         {}},
        {"20,000 members",
         [&](const std::string& p) {
             Zip zip(p);
             for (int i = 0; i < 20000; ++i) {
                 zip.Add("f" + std::to_string(i), "");
             }
             zip.Close();
             return p;
         },
         "20000 files",
         {}},
        {"a file cut off",
         [&](const std::string& p) {
             Zip(p).Add("data.txt", bank).Add("101.gif", std::string(5000, 'g')).Close();
             const std::string whole = Bytes(p);
             std::ofstream(p, std::ios::binary | std::ios::trunc)
                 << whole.substr(0, whole.size() / 2);
             return p;
         },
         "damaged",
         {}},
        {"not a zip at all",
         [&](const std::string& p) {
             std::ofstream(p) << bank;
             return p;
         },
         "not a zip archive",
         {}},
        {"names that differ only in letter case",
         [&](const std::string& p) {
             Zip(p).Add("data.txt", bank).Add("DATA.TXT", bank).Close();
             return p;
         },
         "differ only in letter case",
         {}},
        {"one file at the root and one in a folder",
         [&](const std::string& p) {
             Zip(p).Add("data.txt", bank).Add("quiz/data.txt", bank).Close();
             return p;
         },
         "",
         {"data.txt"}},
        {"names in another letter case, in one folder, beside other files",
         [&](const std::string& p) {
             Zip(p)
                 .Add("My quiz/DATA.TXT", bank)
                 .Add("My quiz/101.GIF", "GIF89a")
                 .Add("My quiz/notes.txt", "mine")
                 .Close();
             return p;
         },
         "",
         {"101.GIF", "DATA.TXT"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string file = row.make(scratch.File("hostile.verakel"));
        std::string verdict;
        std::vector<std::string> unpacked;
        try {
            const QuizAt quiz(file);
            for (const std::string& name : quiz.Folder().FileNames()) {
                quiz.Folder().Read(name);
                unpacked.push_back(name);
            }
            std::sort(unpacked.begin(), unpacked.end());
        } catch (const QuizError& error) {
            verdict = error.what();
            EXPECT_NE(verdict.find(file), std::string::npos) << verdict;  // names the file
        }
        if (std::string(row.verdict).empty()) {
            EXPECT_EQ(verdict, "");
            EXPECT_EQ(unpacked, row.unpacked);
        } else {
            EXPECT_NE(verdict.find(row.verdict), std::string::npos) << verdict;
        }
        EXPECT_TRUE(fs::is_empty(temporary.Path()));  // nothing written, whatever the verdict
        fs::remove(scratch.File("hostile.verakel"));
    }
    ::unsetenv("TMPDIR");
}

// What a killed program left in the temporary folder, a save's siblings of
// its private folder among it, goes when the next one starts.
TEST(QuizFile, WhatAKilledProgramLeftIsRemovedByTheNext) {
    TempDir temporary;
    ::setenv("TMPDIR", temporary.Path().c_str(), 1);
    // A process number no process has.
    const std::string gone = "verakel-quiz-2147480000-XyZ123";
    for (const std::string& name :
         {gone, "." + gone + ".verakel-saving", "." + gone + ".verakel-old"}) {
        fs::create_directories(fs::path(temporary.Path()) / name / "inside");
    }
    const PrivateFolder next("a test");
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(temporary.Path())) {
        left.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(left, std::vector<std::string>{fs::path(next.Folder()).filename().string()});
    ::unsetenv("TMPDIR");
}

}  // namespace
}  // namespace verakel
