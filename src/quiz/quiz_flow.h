#pragma once

#include <functional>
#include <string>

#include "game_rules.h"
#include "outlets.h"
#include "question_bank.h"
#include "quiz_folder.h"

namespace verakel {

// The game's behaviour: one handler per window event. Each runs to
// completion and acts on the window only through the outlets. Errors that a
// handler does not recover from leave it as QuizError; they are fatal.
class QuizFlow {
  public:
    // Gets one line for an error the game passes over (a question picture
    // that cannot be read); by default it goes to standard error.
    using Warning = std::function<void(const std::string& line)>;
    // Reads the bank anew (at load and on RESTART); by default the folder's
    // data.txt through LoadQuestionBank.
    using BankSource = std::function<void(QuestionBank& bank)>;

    QuizFlow(QuizFolder folder, Outlets& outlets, Warning warn = {}, BankSource source = {});

    // The quiz it plays, whose files the outlets read where they lie.
    const QuizFolder& Folder() const { return folder_; }

    void Form_Load();
    void Command1_Click();  // answer A
    void Command2_Click();  // answer B
    void Command3_Click();  // answer C
    void Command4_Click();  // answer D
    void Command5_Click();  // NEXT
    void Command6_Click();  // RESTART
    // Shows question n (1 to the count) as NEXT shows it, without an answer
    // to the one before: for a preview of a quiz being made.
    void GoTo(Int16 question);

    const GameState& State() const { return state_; }
    const QuestionBank& Bank() const { return bank_; }

  private:
    using ChoiceOf = const std::string& (QuestionBank::*)(int) const;

    void StartGame();
    void Answer(ChoiceOf choice);
    void ShowCorrect();
    void ShowWrong();
    void ShowEnd();
    void ShowResult(const AnswerBoxStyle& style, std::string (*line)(std::string_view));
    void EndIfLastQuestion();
    void ShowQuestionSteps();
    void ShowQuizPicture(std::string_view name);

    QuizFolder folder_;
    Outlets& outlets_;
    Warning warn_;
    BankSource source_;
    QuestionBank bank_;
    GameState state_;
};

}  // namespace verakel
