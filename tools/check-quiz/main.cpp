// Checks a quiz folder before it goes in front of a class: loads its
// data.txt with the game's own loader and lists every problem with its line.
//   verakel-check [--json] [FOLDER]      (FOLDER defaults to the current one)
// Exit status: 0 the game runs the quiz cleanly, 1 it runs with problems,
// 2 it cannot load the quiz.
#include <SDL.h>

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "picture_file.h"
#include "program_files.h"
#include "question_bank.h"
#include "quiz_check.h"
#include "quiz_error.h"

namespace {

using verakel::FileState;

// As the game's picture panel reads it.
FileState ProbePicture(const std::string& path) {
    try {
        verakel::ReadPicture(path);
        return FileState::Fine;
    } catch (const verakel::QuizError& error) {
        return error.code() == verakel::ErrorCode::FileNotFound ? FileState::Missing
                                                                : FileState::Unreadable;
    }
}

// SDL's own WAV decoder, which the game's sound library builds on.
FileState ProbeCue(const std::string& path) {
    const std::optional<std::string> found = verakel::FindFileIgnoringCase(path);
    if (!found) {
        return FileState::Missing;
    }
    SDL_AudioSpec format;
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(found->c_str(), &format, &samples, &length) == nullptr) {
        return FileState::Unreadable;
    }
    SDL_FreeWAV(samples);
    return length == 0 ? FileState::Unreadable : FileState::Fine;
}

std::string Where(const verakel::QuizProblem& problem) {
    if (problem.line == 0) {
        return "";
    }
    return "line " + std::to_string(problem.line) + ", question " +
           std::to_string(problem.question) + ": ";
}

nlohmann::json BankAsJson(const verakel::QuestionBank& bank) {
    nlohmann::json questions = nlohmann::json::array();
    for (int n = 1; n <= bank.QuestionCount; ++n) {
        questions.push_back({{"number", n},
                             {"line", bank.RecordLine(n)},
                             {"question", bank.Display(bank.Question(n))},
                             {"choices",
                              {{"A", bank.Display(bank.ChoiceA(n))},
                               {"B", bank.Display(bank.ChoiceB(n))},
                               {"C", bank.Display(bank.ChoiceC(n))},
                               {"D", bank.Display(bank.ChoiceD(n))}}},
                             {"answer", bank.Display(bank.CorrectAnswer(n))}});
    }
    return questions;
}

}  // namespace

int main(int argc, char* argv[]) {
    bool json = false;
    std::string folder = ".";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--json") {
            json = true;
        } else if (arg == "--help" || arg == "-h") {
            std::puts(
                "usage: verakel-check [--json] [FOLDER]\n"
                "Checks the quiz in FOLDER (default: the current folder) as the game will read "
                "it.\n"
                "Exit status: 0 runs cleanly, 1 runs with problems, 2 cannot be loaded.");
            return 0;
        } else {
            folder = arg;
        }
    }
    QCoreApplication app(argc, argv);
    std::error_code ignored;
    std::filesystem::path absolute = std::filesystem::absolute(folder, ignored).lexically_normal();
    if (!absolute.has_filename() && absolute != absolute.root_path()) {
        absolute = absolute.parent_path();  // "/quiz/" -> "/quiz"
    }
    const std::string directory = absolute.string();
    const std::string bankPath = verakel::JoinProgramPath(directory, "data.txt");

    verakel::QuestionBank bank;
    try {
        verakel::LoadQuestionBank(directory, bank);
    } catch (const verakel::QuizError& error) {
        if (json) {
            std::puts(nlohmann::json({{"file", bankPath},
                                      {"status", 2},
                                      {"error",
                                       {{"code", error.number()},
                                        {"line", error.line()},
                                        {"message", error.what()}}}})
                          .dump(2)
                          .c_str());
        } else {
            std::printf("%s\nThe game cannot load this quiz: error %d: %s\n", bankPath.c_str(),
                        error.number(), error.what());
        }
        return 2;
    }
    std::vector<verakel::QuizProblem> problems = verakel::CheckBankTexts(bank);
    for (verakel::QuizProblem& problem :
         verakel::CheckQuizFiles(bank, directory, ProbePicture, ProbeCue)) {
        problems.push_back(std::move(problem));
    }
    // Question by question in file order; those of the whole folder last.
    std::stable_sort(problems.begin(), problems.end(), [](const auto& a, const auto& b) {
        return std::pair(a.line == 0, a.line) < std::pair(b.line == 0, b.line);
    });
    const int status = problems.empty() ? 0 : 1;
    if (json) {
        nlohmann::json found = nlohmann::json::array();
        for (const verakel::QuizProblem& problem : problems) {
            found.push_back({{"line", problem.line},
                             {"question", problem.question},
                             {"message", problem.message}});
        }
        std::puts(nlohmann::json({{"file", bankPath},
                                  {"encoding", verakel::EncodingName(bank.Encoding)},
                                  {"status", status},
                                  {"questions", BankAsJson(bank)},
                                  {"problems", found}})
                      .dump(2)
                      .c_str());
        return status;
    }
    std::printf("%s: %d question%s, read as %s\n", bankPath.c_str(),
                static_cast<int>(bank.QuestionCount), bank.QuestionCount == 1 ? "" : "s",
                verakel::EncodingName(bank.Encoding));
    for (const verakel::QuizProblem& problem : problems) {
        std::printf("%s%s\n", Where(problem).c_str(), problem.message.c_str());
    }
    std::printf(problems.empty()
                    ? "No problems: the game will run this quiz cleanly.\n"
                    : "%zu problem(s): the game runs this quiz, but not as intended.\n",
                problems.size());
    return status;
}
