// The quiz file module: the reader of quiz files, on its own.
#include "quiz_file_module.h"

#include "quiz_file.h"

extern "C" __attribute__((visibility("default"))) void verakel_open_quiz_file(
    const char* quizFile, std::shared_ptr<const verakel::QuizMembers>* members) {
    *members = verakel::OpenQuizFile(quizFile);
}
