/*
 * Tests the quiz folder's file rules and its error codes. It checks how a question number maps to
 * a picture file name and back, and how a file is found whatever the letter case of its name. It
 * also checks how ReadQuizFile reports a missing or unreadable file as a QuizError whose message
 * names the path, and how QuizError::From turns any caught exception into a numbered code and a
 * file. Each test builds its files in its own TempDir.
 */
#include "quiz_folder.h"

#include <sys/stat.h>

#include <gtest/gtest.h>
#include <filesystem>

#include "quiz_error.h"
#include "test_support.h"

namespace verakel {
namespace {

using testing::TempDir;

// The picture-name rule both ways: every number a bank can hold has one
// name, and only those names have a number.
TEST(QuestionPicture, NamesAndNumbersGoBothWays) {
    // Each number must come back from its own name: 12 becomes "112.gif", and that name yields 12
    // again.
    for (const Int16 n : {1, 12, 500}) {
        EXPECT_EQ(PictureQuestion(QuestionPictureName(n)), n);
    }
    EXPECT_EQ(QuestionPictureName(12), "112.gif");
    // The extension may be in any letter case, and 601 still maps to 501. No number comes from
    // 100, 99, a leading zero, another extension, a non-digit, an empty stem or seven digits.
    const struct {
        const char* name;
        std::optional<int> question;
    } rows[] = {{"101.GIF", 1},
                {"600.Gif", 500},
                {"601.gif", 501},
                {"100.gif", std::nullopt},
                {"0101.gif", std::nullopt},
                {"99.gif", std::nullopt},
                {"101.jpg", std::nullopt},
                {"1x1.gif", std::nullopt},
                {".gif", std::nullopt},
                {"1234567.gif", std::nullopt}};
    for (const auto& row : rows) {
        EXPECT_EQ(PictureQuestion(row.name), row.question) << row.name;
    }
}

// Two pairs of files differ only in letter case. The exact name wins when it exists; otherwise the
// variant first in byte order wins.
TEST(FindFileIgnoringCase, PrefersTheExactNameThenTheFirstCaseVariant) {
    TempDir dir;
    dir.Write("101.GIF", "x");
    dir.Write("101.Gif", "x");
    dir.Write("beg.gif", "x");
    dir.Write("BEG.GIF", "x");
    EXPECT_EQ(FindFileIgnoringCase(dir.File("beg.gif")), dir.File("beg.gif"));
    // "101.GIF" < "101.Gif" in byte order.
    EXPECT_EQ(FindFileIgnoringCase(dir.File("101.gif")), dir.File("101.GIF"));
    // No case variant, a name that is only a prefix of a file's name, and a folder that does not
    // exist all give nullopt rather than an exception.
    EXPECT_EQ(FindFileIgnoringCase(dir.File("102.gif")), std::nullopt);
    EXPECT_EQ(FindFileIgnoringCase(dir.File("101.gi")), std::nullopt);
    EXPECT_EQ(FindFileIgnoringCase(dir.Path() + "/missing-dir/beg.gif"), std::nullopt);
}

// Returns the number of the QuizError that ReadQuizFile throws for path, or 0 when it reads
// without error. On the way it checks that the message contains the path.
int CodeOfReading(const std::string& path) {
    try {
        ReadQuizFile(path);
    } catch (const QuizError& error) {
        EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
        return error.Number();
    }
    return 0;
}

TEST(ReadQuizFile, TellsMissingFromUnreadable) {
    TempDir dir;
    // A folder, a FIFO and a link to nothing each stand where a file is expected.
    std::filesystem::create_directory(dir.File("data.txt"));
    ASSERT_EQ(::mkfifo(dir.File("pipe.txt").c_str(), 0600), 0);
    std::filesystem::create_symlink(dir.File("gone"), dir.File("dangling.txt"));
    // A missing name and a dangling link both count as missing (53, FileNotFound in the QuizError
    // test below). A folder and a pipe exist but cannot be read as a file (75).
    EXPECT_EQ(CodeOfReading(dir.File("nothing.txt")), 53);
    EXPECT_EQ(CodeOfReading(dir.File("data.txt")), 75);
    EXPECT_EQ(CodeOfReading(dir.File("pipe.txt")), 75);
    EXPECT_EQ(CodeOfReading(dir.File("dangling.txt")), 53);
}

TEST(ReadQuizFile, ReturnsEveryByteAndTheNameActuallyRead) {
    TempDir dir;
    // The explicit length 6 keeps the embedded NUL, where the plain constructor would stop. CR LF
    // and 0xFF check that no text conversion takes place.
    const std::string bytes("a\0b\r\n\xFF", 6);
    dir.Write("Data.TXT", bytes);
    // Asked for in lower case, the file is found as "Data.TXT", and path reports that real name.
    const QuizFile file = ReadQuizFile(dir.File("data.txt"));
    EXPECT_EQ(file.bytes, bytes);
    EXPECT_EQ(file.path, dir.File("Data.TXT"));
}

}  // namespace
}  // namespace verakel

namespace verakel {
namespace {

// QuizError::From keeps its own errors as they are and maps out-of-memory to 7. A filesystem error
// becomes 53 or 75, missing or denied, and carries its path as the file. Anything else, even a
// thrown int, becomes 51 with no file.
TEST(QuizError, AnyExceptionBecomesACodeTheGameReports) {
    namespace fs = std::filesystem;
    const struct {
        const char* name;
        std::exception_ptr exception;
        int code;
        std::string file;
    } rows[] = {
        {"its own", std::make_exception_ptr(QuizError(ErrorCode::FileNotFound, "/q/beg.gif")), 53,
         "/q/beg.gif"},
        {"out of memory", std::make_exception_ptr(std::bad_alloc()), 7, ""},
        {"a folder that is gone",
         std::make_exception_ptr(fs::filesystem_error(
             "listing", "/q", std::make_error_code(std::errc::no_such_file_or_directory))),
         53, "/q"},
        {"a folder that cannot be read",
         std::make_exception_ptr(fs::filesystem_error(
             "listing", "/q", std::make_error_code(std::errc::permission_denied))),
         75, "/q"},
        {"anything else", std::make_exception_ptr(std::out_of_range("index")), 51, ""},
        {"not even an exception", std::make_exception_ptr(42), 51, ""},
    };
    for (const auto& row : rows) {
        const QuizError error = QuizError::From(row.exception);
        EXPECT_EQ(error.Number(), row.code) << row.name;
        EXPECT_EQ(error.File(), row.file) << row.name;
    }
}

}  // namespace
}  // namespace verakel
