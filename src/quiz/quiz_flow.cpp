#include "quiz_flow.h"

#include <cstdio>
#include <initializer_list>

#include "quiz_error.h"

namespace verakel {

QuizFlow::QuizFlow(QuizFolder folder, Outlets& outlets, Warning warn, BankSource source)
    : folder_(std::move(folder)),
      outlets_(outlets),
      warn_(std::move(warn)),
      source_(std::move(source)) {
    if (!warn_) {
        warn_ = [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); };
    }
    if (!source_) {
        source_ = [this](QuestionBank& bank) { LoadQuestionBank(folder_, bank); };
    }
    state_.PicturePath = folder_.PathOf(kWelcomePicture);
}

void QuizFlow::ShowQuizPicture(std::string_view name) {
    state_.PicturePath = folder_.PathOf(name);
    outlets_.ShowPicture(state_.PicturePath);
}

// What the first load and every restart begin with: a full score, no
// question shown, the bank read anew, the counter and the question
// placeholder.
void QuizFlow::StartGame() {
    state_.Answered = true;
    state_.Score = kFullScore;
    outlets_.SetText(TextBox::Text3, ScoreLine(state_.Score));
    state_.CurrentQuestion = 0;
    source_(bank_);
    outlets_.SetText(TextBox::Text4, CounterLine(state_.CurrentQuestion, bank_.QuestionCount));
    outlets_.SetText(TextBox::Text1, std::string(kQuestionPlaceholder));
}

void QuizFlow::Form_Load() {
    StartGame();
    outlets_.SetText(TextBox::Text2, std::string(kAnswerPlaceholder));
    ShowQuizPicture(kWelcomePicture);
}

void QuizFlow::Command5_Click() {
    if (!state_.Answered) {
        return;
    }
    // With no next question (an empty bank, or the last one already shown)
    // NEXT does nothing at all; otherwise play would run past the bank.
    if (state_.CurrentQuestion >= bank_.QuestionCount) {
        return;
    }
    outlets_.PlayCue(kNextCue);
    state_.Answered = false;
    state_.CurrentQuestion = AddInt16(state_.CurrentQuestion, 1);
    ShowQuestionSteps();
}

void QuizFlow::GoTo(Int16 question) {
    state_.Answered = true;
    state_.CurrentQuestion = AddInt16(question, -1);
    Command5_Click();
}

// Shows the current question. A step that fails is abandoned and the next
// one runs; a missing picture is replaced by the "no picture" picture, one
// that cannot be read leaves the picture before it, with a warning. An
// error while replacing a missing picture is not caught.
void QuizFlow::ShowQuestionSteps() {
    const int n = state_.CurrentQuestion;
    auto text = [this](TextBox box, const std::string& bytes) {
        outlets_.SetText(box, bank_.Display(bytes));
    };
    const std::initializer_list<std::function<void()>> steps = {
        [&] {
            outlets_.SetText(TextBox::Text4,
                             CounterLine(state_.CurrentQuestion, bank_.QuestionCount));
        },
        [&] { text(TextBox::Text1, bank_.Question(n)); },
        [&] { outlets_.SetAnswerBoxStyle(kNeutralStyle); },
        [&] { outlets_.SetText(TextBox::Text2, std::string(kAnswerPlaceholder)); },
        [&] { ShowQuizPicture(QuestionPictureName(state_.CurrentQuestion)); },
        [&] { text(TextBox::Text10, bank_.ChoiceA(n)); },
        [&] { text(TextBox::Text11, bank_.ChoiceB(n)); },
        [&] { text(TextBox::Text12, bank_.ChoiceC(n)); },
        [&] { text(TextBox::Text13, bank_.ChoiceD(n)); },
        [&] {
            if (state_.CurrentQuestion == bank_.QuestionCount) {
                outlets_.SetNextEnabled(false);
            }
        },
    };
    for (const auto& step : steps) {
        try {
            step();
        } catch (const QuizError& error) {
            if (error.Code() == ErrorCode::FileNotFound) {
                ShowQuizPicture(kNoPicture);
            } else {
                warn_(std::string("verakel: question ") + std::to_string(n) + ": " + error.what() +
                      "; the picture before it stays on screen");
            }
        }
    }
}

void QuizFlow::Command1_Click() {
    Answer(&QuestionBank::ChoiceA);
}
void QuizFlow::Command2_Click() {
    Answer(&QuestionBank::ChoiceB);
}
void QuizFlow::Command3_Click() {
    Answer(&QuestionBank::ChoiceC);
}
void QuizFlow::Command4_Click() {
    Answer(&QuestionBank::ChoiceD);
}

void QuizFlow::Answer(ChoiceOf choice) {
    const int n = state_.CurrentQuestion;
    if (n < 1) {
        return;
    }
    if (IsRightAnswer((bank_.*choice)(n), bank_.CorrectAnswer(n))) {
        ShowCorrect();
    } else {
        ShowWrong();
    }
}

void QuizFlow::ShowCorrect() {
    if (!state_.Answered) {
        outlets_.PlayCue(kRightCue);
        ShowResult(kRightStyle, RightAnswerLine);
    }
    EndIfLastQuestion();
}

void QuizFlow::ShowWrong() {
    if (!state_.Answered) {
        outlets_.PlayCue(kWrongCue);
        state_.Score = ScoreAfterWrongAnswer(state_.Score, bank_.QuestionCount);
        outlets_.SetText(TextBox::Text3, ScoreLine(state_.Score));
        ShowResult(kWrongStyle, WrongAnswerLine);
    }
    EndIfLastQuestion();
}

void QuizFlow::ShowResult(const AnswerBoxStyle& style, std::string (*line)(std::string_view)) {
    outlets_.SetAnswerBoxStyle(style);
    outlets_.SetText(TextBox::Text2,
                     line(bank_.Display(bank_.CorrectAnswer(state_.CurrentQuestion))));
    state_.Answered = true;
}

// Every answer to the last question, the first or a later one, shows the
// end picture.
void QuizFlow::EndIfLastQuestion() {
    if (state_.CurrentQuestion == bank_.QuestionCount) {
        ShowEnd();
    }
}

void QuizFlow::ShowEnd() {
    ShowQuizPicture(kEndPicture);
}

void QuizFlow::Command6_Click() {
    outlets_.PlayCue(kRestartCue);
    StartGame();
    // Besides, a restart puts back what the first load leaves to the design.
    outlets_.SetAnswerBoxStyle(kNeutralStyle);
    outlets_.SetText(TextBox::Text2, std::string(kAnswerPlaceholder));
    for (TextBox box : {TextBox::Text10, TextBox::Text11, TextBox::Text12, TextBox::Text13}) {
        outlets_.SetText(box, "");
    }
    ShowQuizPicture(kWelcomePicture);
    outlets_.SetNextEnabled(true);
}

}  // namespace verakel
