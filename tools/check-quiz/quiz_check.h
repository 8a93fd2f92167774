#pragma once

#include <functional>
#include <string>
#include <vector>

#include "question_bank.h"

namespace verakel {

// One thing in a quiz folder that will go wrong in play. line and question
// are 0 where they do not apply (a picture or cue of the whole game).
struct QuizProblem {
    int line = 0;
    int question = 0;
    std::string message;  // UTF-8
};

// Problems within the bank's texts, question by question: a right answer
// that matches no choice, or several; one that differs from a choice only in
// letter case or blanks; an empty question or choice; identical choices.
std::vector<QuizProblem> CheckBankTexts(const QuestionBank& bank);

// What the checker can find out about a picture or cue file.
enum class FileState { Fine, Missing, Unreadable };
using FileProbe = std::function<FileState(const std::string& path)>;

// Problems with the files beside the bank: a question without its picture,
// and a welcome, fallback or closing picture or a cue that is missing or
// cannot be read, each saying what the game will then do.
std::vector<QuizProblem> CheckQuizFiles(const QuestionBank& bank, const std::string& directory,
                                        const FileProbe& picture, const FileProbe& cue);

}  // namespace verakel
