/*
 * Tests the scoring rules: the penalty a wrong answer costs for a given number of questions, the
 * score after repeated wrong answers starting from kFullScore, the screen texts built from numbers
 * and answers, and byte-exact judging of an answer.
 */
#include "game_rules.h"

#include <gtest/gtest.h>

#include "quiz_error.h"

namespace verakel {
namespace {

// Penalties and the lowest score a game of that length can end on.
TEST(WrongAnswerPenalty, MatchesTheScoringTable) {
    const struct {
        int count;
        int penalty;
        int lowestFinal;
    } rows[] = {{1, 100, 0},   {3, 33, 1},   {6, 17, -2},   {8, 12, 4},    {10, 10, 0},
                {40, 2, 20},   {60, 2, -20}, {150, 1, -50}, {200, 0, 100}, {201, 0, 100},
                {500, 0, 100}, {2, 50, 0},   {7, 14, 2}};
    // Every answer is wrong, starting from full score. The rows agree with 100 divided by the
    // count, rounded half to even: count 6 gives 16.667 → 17, and 6 × 17 = 102 ends on -2; count 8
    // gives 12.5 → 12; count 200 gives 0.5 → 0, so no penalty from 200 questions up.
    for (const auto& row : rows) {
        const auto count = static_cast<Int16>(row.count);
        EXPECT_EQ(WrongAnswerPenalty(count), row.penalty) << row.count;
        Int16 score = kFullScore;
        for (int i = 0; i < row.count; ++i) {
            score = ScoreAfterWrongAnswer(score, count);
        }
        EXPECT_EQ(score, row.lowestFinal) << row.count;
    }
    EXPECT_EQ(FewestQuestionsWithoutPenalty(), 200);
}

// A count of 0 must raise DivisionByZero, which carries error number 11, instead of producing a
// penalty.
TEST(WrongAnswerPenalty, EmptyBankIsDivisionByZero) {
    try {
        WrongAnswerPenalty(0);
        FAIL();
    } catch (const QuizError& error) {
        EXPECT_EQ(error.Code(), ErrorCode::DivisionByZero);
        EXPECT_EQ(error.Number(), 11);
    }
}

// NumberText puts a blank where a non-negative number has no sign, so ScoreLine(-2) reads "Score
// =-2" with no blank.
TEST(ScreenTexts, UseTheSignedNumberForm) {
    const struct {
        std::string actual;
        std::string expected;
    } rows[] = {
        {NumberText(100), " 100"},
        {NumberText(0), " 0"},
        {NumberText(-5), "-5"},
        {ScoreLine(100), "Score = 100"},
        {ScoreLine(88), "Score = 88"},
        {ScoreLine(-2), "Score =-2"},
        {CounterLine(0, 25), "Question 0 / 25"},
        {CounterLine(3, 25), "Question 3 / 25"},
        {RightAnswerLine("Paris"), "Correct! The answer is Paris."},
        {WrongAnswerLine("Paris"), "Wrong! The answer is Paris."},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.actual, row.expected);
    }
}

// No case folding, trimming or encoding conversion takes place: the Windows-1252 and UTF-8 forms
// of the same word differ.
TEST(Judging, ComparesBytesExactly) {
    EXPECT_TRUE(IsRightAnswer("Paris", "Paris"));
    EXPECT_FALSE(IsRightAnswer("paris", "Paris"));
    EXPECT_FALSE(IsRightAnswer("Paris ", "Paris"));
    EXPECT_FALSE(IsRightAnswer("Caf\xE9", "Caf\xC3\xA9"));
    EXPECT_TRUE(IsRightAnswer("", ""));
}

}  // namespace
}  // namespace verakel
