// A teacher's unsaved edits kept aside and brought back after a crash, for
// a quiz folder and a quiz file alike: a question reworded, one given a new
// picture, one deleted, one moved; then merged with a colleague's save.
#include "quiz_recovery.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "quiz_file.h"
#include "temp_dir.h"

namespace verakel {
namespace {

namespace fs = std::filesystem;

std::string Gif(char shade) {
    // A GIF of one pixel, its colour told by shade.
    std::string gif("GIF89a\x01\x00\x01\x00\x80\x00\x00", 13);
    gif += std::string(1, shade) + std::string("\x00\x00\xff\xff\xff", 5);
    gif += std::string("\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00\x3b", 16);
    return gif;
}

// A quiz of four questions, each with its picture; its folder, or a quiz
// file packed from it.
std::string MakeQuiz(const testing::TempDir& scratch, bool quizFile) {
    const std::string folder = scratch.File("quiz");
    fs::create_directories(folder);
    std::ofstream(folder + "/data.txt") << "Q1,a,b,c,d,a\r\nQ2,a,b,c,d,b\r\nQ3,a,b,c,d,c\r\n"
                                           "Q4,a,b,c,d,d\r\n";
    for (int n = 1; n <= 4; ++n) {
        std::ofstream(folder + "/" + std::to_string(100 + n) + ".gif", std::ios::binary)
            << Gif(static_cast<char>(n));
    }
    if (!quizFile) {
        return folder;
    }
    const std::string file = scratch.File("quiz.verakel");
    PackQuizFile(folder, file);
    fs::remove_all(folder);
    return file;
}

std::unique_ptr<QuizDocument> Open(const std::string& place) {
    std::unique_ptr<QuizDocument> document =
        place.ends_with(".verakel") ? QuizDocument::OpenQuizFile(place)
                                    : std::make_unique<QuizDocument>(QuizFolder(place));
    document->Load();
    return document;
}

// A quiz folder or a quiz file; saved once before the edits or not.
class Recovery : public ::testing::TestWithParam<std::tuple<bool, bool>> {};

TEST_P(Recovery, BringsBackEveryEditOfAQuiz) {
    testing::TempDir scratch;
    const auto [quizFile, savedBefore] = GetParam();
    const std::string place = MakeQuiz(scratch, quizFile);
    {
        std::unique_ptr<QuizDocument> document = Open(place);
        if (savedBefore) {
            QuizState retitled = document->State();
            retitled.questions[3].choices[0] = "a'";
            document->SetState(retitled);
            ASSERT_EQ(document->Save().outcome, SaveResult::Outcome::Saved);
        }
        QuizState state = document->State();
        state.questions[0].text = "Q1 reworded";
        state.questions[1].picture = {std::make_shared<const std::string>(Gif(9)), nullptr};
        state.questions.erase(state.questions.begin() + 2);  // Q3 deleted
        std::swap(state.questions[0], state.questions[2]);   // Q4 first
        document->SetState(state);
        WriteRecovery(*document);
    }  // the maker is gone, as after a crash
    std::unique_ptr<QuizDocument> reopened = Open(place);
    const std::optional<verakel::Recovery> found = FindRecovery(*reopened);
    ASSERT_TRUE(found);
    const std::vector<MakerQuestion>& questions = found->merged.merged.questions;
    ASSERT_EQ(questions.size(), 3u);
    EXPECT_EQ(questions[0].text, "Q4");
    EXPECT_EQ(questions[1].text, "Q2");
    EXPECT_EQ(questions[2].text, "Q1 reworded");
    ASSERT_TRUE(questions[1].picture.bytes);
    EXPECT_EQ(*questions[1].picture.bytes, Gif(9));
    ASSERT_TRUE(questions[2].picture.bytes);
    EXPECT_EQ(*questions[2].picture.bytes, Gif(1));  // its picture came with it
    EXPECT_TRUE(found->notes.empty()) << found->notes.front();
    // Told question by question: a reworded question is changed, not gone.
    EXPECT_EQ(found->changed, (std::vector<int>{2, 3}));
    EXPECT_TRUE(found->added.empty());
    EXPECT_EQ(found->removed, 1);

    // A colleague's save meanwhile comes in on top, each question once.
    reopened->SetState(found->merged.merged);
    {
        std::unique_ptr<QuizDocument> colleague = Open(place);
        QuizState theirs = colleague->State();
        theirs.questions[3].choices[1] = "their b";  // Q4
        colleague->SetState(theirs);
        ASSERT_EQ(colleague->Save().outcome, SaveResult::Outcome::Saved);
    }
    const ReloadResult taken = reopened->Reload();
    ASSERT_EQ(taken.merged.questions.size(), 3u);
    EXPECT_EQ(taken.merged.questions[0].text, "Q4");
    EXPECT_EQ(taken.merged.questions[0].choices[1], "their b");
    EXPECT_TRUE(taken.keptThere.empty() && taken.keptHere.empty());
}

// The maker killed after its save, before it removed what it had kept
// aside: the next open finds nothing new, asks nothing and clears it.
TEST_P(Recovery, EditsSavedAlreadyAreNotOfferedAgain) {
    testing::TempDir scratch;
    const std::string place = MakeQuiz(scratch, std::get<0>(GetParam()));
    {
        std::unique_ptr<QuizDocument> document = Open(place);
        QuizState state = document->State();
        state.questions[0].text = "Q1 reworded";
        std::swap(state.questions[1], state.questions[2]);
        document->SetState(state);
        WriteRecovery(*document);
        ASSERT_EQ(document->Save().outcome, SaveResult::Outcome::Saved);
    }
    std::unique_ptr<QuizDocument> reopened = Open(place);
    EXPECT_FALSE(FindRecovery(*reopened));
    EXPECT_FALSE(fs::exists(RecoveryFileOf(*reopened)));
}

INSTANTIATE_TEST_SUITE_P(FolderAndQuizFile, Recovery,
                         ::testing::Combine(::testing::Bool(), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) ? "QuizFile" : "Folder") +
                                    (std::get<1>(info.param) ? "SavedBefore" : "");
                         });

}  // namespace
}  // namespace verakel
