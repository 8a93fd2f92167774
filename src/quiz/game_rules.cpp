/*
 * Scores answers and builds the game's screen lines. A wrong answer costs the penalty pool split
 * over the bank, and the result is rounded half to even into 16 bits.
 */
#include "game_rules.h"

#include <limits>
#include <string>

#include "quiz_error.h"

namespace verakel {

bool IsRightAnswer(std::string_view choice, std::string_view correctAnswer) {
    return choice == correctAnswer;
}

Int16 WrongAnswerPenalty(Int16 questionCount) {
    if (questionCount == 0) {
        throw QuizError(ErrorCode::DivisionByZero, {}, 0, "the question bank is empty");
    }
    // Dividing in double keeps the fraction for rounding: 8 questions give 12.5, which rounds to
    // even 12.
    return RoundHalfEvenToInt16(kPenaltyPool / static_cast<double>(questionCount));
}

int FewestQuestionsWithoutPenalty() {
    // Steps up from 1 until the penalty rounds to zero: 199 gives about 0.503, which rounds to 1,
    // while 200 gives exactly 0.5, which rounds to even 0.
    int count = 1;
    while (count < std::numeric_limits<Int16>::max() &&
           WrongAnswerPenalty(static_cast<Int16>(count)) != 0) {
        ++count;
    }
    return count;
}

Int16 ScoreAfterWrongAnswer(Int16 score, Int16 questionCount) {
    const Int16 penalty = WrongAnswerPenalty(questionCount);
    return RoundHalfEvenToInt16(static_cast<double>(score) - static_cast<double>(penalty));
}

std::string NumberText(long long value) {
    // Zero takes the blank too, giving " 0".
    return value < 0 ? std::to_string(value) : " " + std::to_string(value);
}

std::string ScoreLine(Int16 score) {
    return "Score =" + NumberText(score);
}

std::string CounterLine(Int16 current, Int16 questionCount) {
    return "Question" + NumberText(current) + " /" + NumberText(questionCount);
}

std::string RightAnswerLine(std::string_view correctAnswer) {
    return "Correct! The answer is " + std::string(correctAnswer) + ".";
}

std::string WrongAnswerLine(std::string_view correctAnswer) {
    return "Wrong! The answer is " + std::string(correctAnswer) + ".";
}

}  // namespace verakel
