#pragma once

#include <string>

#include "quiz_folder.h"

namespace verakel {

// The game reads a quiz file through a module kept beside it, loaded when
// it first plays one: the archive library and what it needs are loaded
// only then, and a game on a quiz folder starts without them.
inline constexpr const char* kQuizFileModule = "libverakel-quizfile.so";

// Starts loading the module from moduleFolder on a thread of its own, while
// the program starts; once is enough.
void LoadQuizFileModuleSoon(const std::string& moduleFolder);

// The quiz in a quiz file, read where it lies (OpenQuizFile), through the
// module in moduleFolder. Raises what OpenQuizFile raises, and
// PathFileAccessError naming the quiz file when the module is missing or
// cannot be loaded.
QuizFolder QuizInFileThroughModule(const std::string& quizFile, const std::string& moduleFolder);

}  // namespace verakel

// What the module exports: the quiz file's members into *members.
extern "C" void verakel_open_quiz_file(const char* quizFile,
                                       std::shared_ptr<const verakel::QuizMembers>* members);
