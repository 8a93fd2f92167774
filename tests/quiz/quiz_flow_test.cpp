/*
 * Drives QuizFlow through its button handlers, Form_Load, Command1–4 for answers A–D, Command5 for
 * next and Command6 for restart, against a temporary quiz folder. The checks cover the exact
 * sequence of outlet calls, the game State, warnings and raised errors. Each test builds the
 * folder before Form_Load, which reads the bank and the pictures. Take drains the calls recorded
 * so far, so each check sees only the calls made since the previous Take.
 */
#include "quiz_flow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "quiz_error.h"
#include "test_support.h"

namespace verakel {
namespace {

using testing::RecordingOutlets;
using testing::TempDir;
using Calls = std::vector<std::string>;

// A quiz folder with a bank of `count` questions whose right answer is
// always choice A, a picture for each, and the three fixed pictures.
class QuizFlowTest : public ::testing::Test {
  protected:
    // Question n's picture is named 100+n, e.g. 101.gif for question 1; every picture holds only a
    // short header text.
    void MakeQuiz(int count) {
        std::string bank;
        for (int i = 1; i <= count; ++i) {
            const std::string n = std::to_string(i);
            bank += "\"Q" + n + "\",\"A" + n + "\",\"B" + n + "\",\"C" + n + "\",\"D" + n +
                    "\",\"A" + n + "\"\n";
            dir.Write(std::to_string(100 + i) + ".gif", "GIF89a");
        }
        dir.Write("data.txt", bank);
        for (const char* name : {"beg.gif", "not.gif", "end.gif"}) {
            dir.Write(name, "GIF89a");
        }
    }

    // Loads the quiz and discards the welcome-screen calls so that tests start from the ready
    // state.
    void Start(int count) {
        MakeQuiz(count);
        flow.Form_Load();
        outlets.Take();
    }

    // The calls for showing question n in order: cue, counter, question, neutral style, answer
    // placeholder, picture, then the four choices. Index 5 is the picture call, which later tests
    // replace or erase.
    static Calls QuestionShown(int n, int count) {
        const std::string k = std::to_string(n);
        return {"cue LASER.WAV",        "text Text4 Question " + k + " / " + std::to_string(count),
                "text Text1 Q" + k,     "style neutral",
                "text Text2 Answer...", "picture " + std::to_string(100 + n) + ".gif",
                "text Text10 A" + k,    "text Text11 B" + k,
                "text Text12 C" + k,    "text Text13 D" + k};
    }

    // Restart repeats the welcome screen but adds a cue, blanks the four choices and turns next
    // back on.
    static Calls Restarted(int count) {
        return {"cue HORN1.WAV",
                "text Text3 Score = 100",
                "text Text4 Question 0 / " + std::to_string(count),
                "text Text1 Question...",
                "style neutral",
                "text Text2 Answer...",
                "text Text10 ",
                "text Text11 ",
                "text Text12 ",
                "text Text13 ",
                "picture beg.gif",
                "next on"};
    }

    TempDir dir;
    RecordingOutlets outlets;
    std::vector<std::string> warnings;
    // Members are built in declaration order, so the folder and outlets exist before flow, which
    // refers to both; warnings are collected through the third constructor argument.
    QuizFlow flow{QuizFolder(dir.Path()), outlets,
                  [this](const std::string& line) { warnings.push_back(line); }};
};

// Load plays no cue, writes no choices and leaves Answered true, which is why answers before the
// first next are ignored.
TEST_F(QuizFlowTest, LoadShowsTheWelcomeScreenWithoutACue) {
    MakeQuiz(25);
    flow.Form_Load();
    EXPECT_EQ(outlets.Take(),
              (Calls{"text Text3 Score = 100", "text Text4 Question 0 / 25",
                     "text Text1 Question...", "text Text2 Answer...", "picture beg.gif"}));
    EXPECT_EQ(flow.State().PicturePath, dir.File("beg.gif"));
    EXPECT_TRUE(flow.State().Answered);
}

TEST_F(QuizFlowTest, AnswersBeforeTheFirstNextDoNothing) {
    Start(3);
    flow.Command1_Click();
    flow.Command2_Click();
    flow.Command3_Click();
    flow.Command4_Click();
    EXPECT_TRUE(outlets.Take().empty());
}

// While a question is unanswered, next is refused and the question number stays at 1.
TEST_F(QuizFlowTest, NextShowsTheQuestionAndASecondNextIsRefused) {
    Start(3);
    flow.Command5_Click();
    EXPECT_EQ(outlets.Take(), QuestionShown(1, 3));
    flow.Command5_Click();
    EXPECT_TRUE(outlets.Take().empty());
    EXPECT_EQ(flow.State().CurrentQuestion, 1);
}

// With 8 questions the penalty is 12 (100/8 = 12.5, rounded half to even), so the wrong answer
// takes the score from 100 to 88. After the first answer to a question, further answers do
// nothing.
TEST_F(QuizFlowTest, RightThenWrongThenSecondAnswers) {
    Start(8);
    flow.Command5_Click();
    outlets.Take();
    flow.Command1_Click();
    EXPECT_EQ(outlets.Take(),
              (Calls{"cue CHIMES.WAV", "style right", "text Text2 Correct! The answer is A1."}));
    flow.Command2_Click();  // already answered
    EXPECT_TRUE(outlets.Take().empty());

    flow.Command5_Click();
    outlets.Take();
    flow.Command4_Click();
    EXPECT_EQ(outlets.Take(), (Calls{"cue EXPLODE.WAV", "text Text3 Score = 88", "style wrong",
                                     "text Text2 Wrong! The answer is A2."}));
    flow.Command4_Click();
    flow.Command1_Click();
    EXPECT_TRUE(outlets.Take().empty());
    EXPECT_EQ(flow.State().Score, 88);
}

// With 2 questions, next is turned off as soon as the last question is shown. The wrong answer
// costs 50, and the end picture follows that answer.
TEST_F(QuizFlowTest, LastQuestionDisablesNextWhenShownAndEndsOnTheAnswer) {
    Start(2);
    flow.Command5_Click();
    flow.Command1_Click();
    outlets.Take();
    flow.Command5_Click();
    Calls last = QuestionShown(2, 2);
    last.push_back("next off");
    EXPECT_EQ(outlets.Take(), last);

    flow.Command2_Click();
    EXPECT_EQ(outlets.Take(), (Calls{"cue EXPLODE.WAV", "text Text3 Score = 50", "style wrong",
                                     "text Text2 Wrong! The answer is A2.", "picture end.gif"}));
    flow.Command1_Click();  // a second answer loads the end picture again, nothing else
    EXPECT_EQ(outlets.Take(), (Calls{"picture end.gif"}));
    flow.Command5_Click();
    EXPECT_TRUE(outlets.Take().empty());
}

// Each wrong answer costs 17, and 6 × 17 = 102 leaves -2; the score line then has no blank before
// the sign.
TEST_F(QuizFlowTest, SixWrongAnswersOfSixEndBelowZero) {
    Start(6);
    for (int i = 0; i < 6; ++i) {
        flow.Command5_Click();
        flow.Command3_Click();
    }
    EXPECT_EQ(flow.State().Score, -2);
    const Calls calls = outlets.Take();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "text Text3 Score =-2"), calls.end());
}

// Each entry plays the game into one state: ready, waiting, answered or finished.
TEST_F(QuizFlowTest, RestartFromEveryStateLooksTheSame) {
    // Each entry plays the game into one state: ready, waiting, answered, finished.
    const std::vector<std::function<void()>> intoState = {
        [] {},
        [this] { flow.Command5_Click(); },
        [this] { flow.Command5_Click(), flow.Command2_Click(); },
        [this] {
            // The comma operator runs the four clicks in one statement, from left to right.
            flow.Command5_Click(), flow.Command2_Click(), flow.Command5_Click(),
                flow.Command1_Click();
        },
    };
    // Each loop pass continues from the state the previous restart left, and the restart output
    // must be the same every time.
    Start(2);
    for (std::size_t state = 0; state < intoState.size(); ++state) {
        intoState[state]();
        outlets.Take();
        flow.Command6_Click();
        EXPECT_EQ(outlets.Take(), Restarted(2)) << "state " << state;
        EXPECT_EQ(flow.State().Score, 100);
        EXPECT_EQ(flow.State().CurrentQuestion, 0);
        EXPECT_TRUE(flow.State().Answered);
    }
}

// Restart reads data.txt again. The new bank has one question, so the next question shown is also
// the last, and next is turned off at once.
TEST_F(QuizFlowTest, RestartRereadsAChangedBank) {
    Start(5);
    flow.Command5_Click();
    dir.Write("data.txt", "\"New\",\"a\",\"b\",\"c\",\"d\",\"a\"\n");
    flow.Command6_Click();
    EXPECT_EQ(flow.Bank().QuestionCount, 1);
    outlets.Take();
    flow.Command5_Click();
    const Calls calls = outlets.Take();
    EXPECT_EQ(calls[2], "text Text1 New");
    EXPECT_EQ(calls.back(), "next off");
}

// With 101.gif missing, not.gif takes the picture's place at index 5, and the remaining calls are
// unchanged.
TEST_F(QuizFlowTest, MissingQuestionPictureFallsBackAndStillShowsTheChoices) {
    Start(3);
    std::filesystem::remove(dir.File("101.gif"));
    flow.Command5_Click();
    Calls expected = QuestionShown(1, 3);
    expected[5] = "picture not.gif";
    EXPECT_EQ(outlets.Take(), expected);
    EXPECT_EQ(flow.State().PicturePath, dir.File("not.gif"));
}

// The picture is still found after its name is changed to upper case.
TEST_F(QuizFlowTest, QuestionPictureFoundUnderAnotherLetterCase) {
    Start(3);
    std::filesystem::rename(dir.File("101.gif"), dir.File("101.GIF"));
    flow.Command5_Click();
    EXPECT_EQ(outlets.Take(), QuestionShown(1, 3));
}

// An unreadable picture drops only the picture call; the choices are still written, and exactly
// one warning names the file and the reason.
TEST_F(QuizFlowTest, UnreadableQuestionPictureKeepsThePreviousOneAndShowsTheChoices) {
    Start(3);
    dir.Write("101.gif", "broken");
    flow.Command5_Click();
    Calls expected = QuestionShown(1, 3);
    expected.erase(expected.begin() + 5);
    EXPECT_EQ(outlets.Take(), expected);
    // One line names the file and why.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(dir.File("101.gif")), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find("Invalid picture"), std::string::npos) << warnings[0];
}

// If both the question picture and not.gif are missing, FileNotFound for not.gif is raised after
// the first five calls, so the picture and choice calls never happen.
TEST_F(QuizFlowTest, MissingFallbackPictureDuringRecoveryIsFatal) {
    Start(3);
    std::filesystem::remove(dir.File("101.gif"));
    std::filesystem::remove(dir.File("not.gif"));
    try {
        flow.Command5_Click();
        FAIL();
    } catch (const QuizError& error) {
        EXPECT_EQ(error.Code(), ErrorCode::FileNotFound);
        EXPECT_EQ(error.File(), dir.File("not.gif"));
    }
    const Calls calls = outlets.Take();
    EXPECT_EQ(calls.size(), 5U);  // the choices were never written
    EXPECT_EQ(calls.back(), "text Text2 Answer...");
}

// A missing beg.gif fails the load. With a single question, the first answer is the last one, so
// it needs end.gif and fails when end.gif is gone.
TEST_F(QuizFlowTest, MissingFixedPicturesAreFatal) {
    MakeQuiz(1);
    std::filesystem::remove(dir.File("beg.gif"));
    EXPECT_THROW(flow.Form_Load(), QuizError);
    dir.Write("beg.gif", "GIF89a");
    flow.Form_Load();
    flow.Command5_Click();
    std::filesystem::remove(dir.File("end.gif"));
    try {
        flow.Command1_Click();
        FAIL();
    } catch (const QuizError& error) {
        EXPECT_EQ(error.File(), dir.File("end.gif"));
    }
}

// No data.txt was written, so loading fails with FileNotFound and the bank's full path.
TEST_F(QuizFlowTest, MissingBankIsFatalWithItsPath) {
    try {
        flow.Form_Load();
        FAIL();
    } catch (const QuizError& error) {
        EXPECT_EQ(error.Code(), ErrorCode::FileNotFound);
        EXPECT_EQ(error.File(), dir.File("data.txt"));
    }
}

// Without the guard, an empty bank after a longer one let NEXT run on over
// stale questions until a subscript error or a division by zero ended the game.
TEST_F(QuizFlowTest, NextWithNoNextQuestionDoesNothing) {
    // The restart reads a bank of only blank lines, so its count is 0. Next, answers and repeated
    // rounds must then change neither the question number nor the score.
    Start(3);
    dir.Write("data.txt", "\n\n");
    flow.Command6_Click();
    outlets.Take();
    for (int i = 0; i < 3; ++i) {
        flow.Command5_Click();
        flow.Command4_Click();
        flow.Command1_Click();
    }
    EXPECT_TRUE(outlets.Take().empty());
    EXPECT_EQ(flow.State().CurrentQuestion, 0);
    EXPECT_EQ(flow.State().Score, 100);
}

TEST_F(QuizFlowTest, Windows1252TextsAreShownDecodedAndJudgedAsBytes) {
    // Choice B holds the same bytes as the correct answer, so Command2 is judged right, while the
    // texts shown arrive in UTF-8.
    dir.Write("data.txt", "\"Caf\xE9?\",\"Th\xE9\",\"Caf\xE9\",\"x\",\"y\",\"Caf\xE9\"\n");
    for (const char* name : {"beg.gif", "not.gif", "end.gif", "101.gif"}) {
        dir.Write(name, "GIF89a");
    }
    flow.Form_Load();
    flow.Command5_Click();
    flow.Command2_Click();
    const Calls calls = outlets.Take();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "text Text1 Caf\xC3\xA9?"), calls.end());
    EXPECT_NE(
        std::find(calls.begin(), calls.end(), "text Text2 Correct! The answer is Caf\xC3\xA9."),
        calls.end());
}

}  // namespace
}  // namespace verakel
