#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "checked_int.h"

namespace verakel {

// The state that carries a game from one event to the next.
struct GameState {
    Int16 Score = 100;
    Int16 CurrentQuestion = 0;  // 1-based; 0 while no question is on show
    // True when the question on show has been answered, and while none is
    // on show; NEXT acts only while it is true, an answer only while false.
    bool Answered = true;
    std::string PicturePath;  // the picture most recently asked for
};

constexpr Int16 kFullScore = 100;
// The points a quiz's wrong answers share: each costs this / QuestionCount.
constexpr double kPenaltyPool = 100.0;

// Judging: the pick is right when its text equals the right answer byte for
// byte (case-sensitive, nothing trimmed).
bool IsRightAnswer(std::string_view choice, std::string_view correctAnswer);

// Points taken off for a wrong answer: 100 / questionCount rounded half to
// even (8 questions cost 12, 40 cost 2, 200 and more cost nothing).
// Raises DivisionByZero for an empty bank.
Int16 WrongAnswerPenalty(Int16 questionCount);

// The fewest questions with which a wrong answer costs nothing (200).
int FewestQuestionsWithoutPenalty();

// The score after a wrong answer; raises Overflow if it leaves 16 bits.
Int16 ScoreAfterWrongAnswer(Int16 score, Int16 questionCount);

// Signed-number form: a blank before zero and positive numbers, a minus sign
// before negative ones (" 100", "-5").
std::string NumberText(long long value);

// The texts the game puts on the screen.
inline constexpr std::string_view kQuestionPlaceholder = "Question...";
inline constexpr std::string_view kAnswerPlaceholder = "Answer...";
std::string ScoreLine(Int16 score);                           // "Score = 88", "Score =-2"
std::string CounterLine(Int16 current, Int16 questionCount);  // "Question 3 / 25"
std::string RightAnswerLine(std::string_view correctAnswer);  // "Correct! The answer is X."
std::string WrongAnswerLine(std::string_view correctAnswer);  // "Wrong! The answer is X."

// Colours are 24-bit 0x00BBGGRR values (red in the low byte).
using Colour = std::uint32_t;

struct AnswerBoxStyle {
    Colour background;
    Colour text;
    friend bool operator==(const AnswerBoxStyle&, const AnswerBoxStyle&) = default;
};

inline constexpr AnswerBoxStyle kNeutralStyle{0x00FFFF, 0x000000};  // yellow, black
inline constexpr AnswerBoxStyle kRightStyle{0x00FF00, 0x000000};    // green, black
inline constexpr AnswerBoxStyle kWrongStyle{0x0000FF, 0xFFFFFF};    // red, white

}  // namespace verakel
