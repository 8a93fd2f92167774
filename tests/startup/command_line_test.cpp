// Every program's command line: the help, the version and a mistake end the
// program with their status before any window; the quiz named is found as
// a folder, a data.txt or a quiz file, its name kept byte for byte.
#include "command_line.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "temp_dir.h"

namespace verakel {
namespace {

std::optional<int> Parse(CommandLine& line, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "verakel-test");
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    return line.Parse(static_cast<int>(argv.size()), argv.data());
}

TEST(CommandLine, EndsTheProgramOnlyWhenItShould) {
    const struct {
        std::vector<std::string> arguments;
        std::optional<int> status;
        std::optional<std::string> folder;
    } rows[] = {
        {{}, std::nullopt, std::nullopt},
        {{"--help"}, 0, std::nullopt},
        {{"-v"}, 0, std::nullopt},
        {{"--bogus"}, 2, std::nullopt},
        {{"one", "two"}, 2, "one"},
        {{"Quiz \xE9t\xE9"}, std::nullopt, "Quiz \xE9t\xE9"},  // not UTF-8: kept as it is
        {{"--", "-quiz"}, std::nullopt, "-quiz"},
        {{"--json", "quiz"}, std::nullopt, "quiz"},
    };
    for (const auto& row : rows) {
        CommandLine line("A test.", "The quiz.");
        line.AddFlag("json", "JSON.");
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        const std::optional<int> status = Parse(line, row.arguments);
        const std::string out = ::testing::internal::GetCapturedStdout();
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, row.status) << (row.arguments.empty() ? "" : row.arguments[0]);
        EXPECT_EQ(line.Folder(), row.folder);
        // A mistake is one line on standard error; help and version go out.
        EXPECT_EQ(!err.empty(), status == 2);
        EXPECT_EQ(!out.empty(), status == 0);
    }
}

TEST(CommandLine, TheQuizNamedIsFoundAsAFolderADataTxtOrAQuizFile) {
    verakel::testing::TempDir root;
    const std::string folder = root.File("Quiz");
    std::filesystem::create_directory(folder);
    std::ofstream(folder + "/data.txt") << "\"Q\",\"a\",\"b\",\"c\",\"d\",\"a\"\r\n";
    std::ofstream(root.File("quiz.verakel")) << "not yet a zip";
    const struct {
        std::string given;
        std::optional<std::string> chosen;
    } rows[] = {
        {folder, folder},
        {folder + "/", folder},
        {folder + "/data.txt", folder},
        {root.File("quiz.verakel"), root.File("quiz.verakel")},
        {root.File("gone"), std::nullopt},
    };
    for (const auto& row : rows) {
        CommandLine line("A test.", "The quiz.");
        ASSERT_EQ(Parse(line, {row.given}), std::nullopt);
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(ChosenQuizFolder(line, "."), row.chosen) << row.given;
        EXPECT_EQ(::testing::internal::GetCapturedStderr().empty(), row.chosen.has_value());
    }
}

}  // namespace
}  // namespace verakel
