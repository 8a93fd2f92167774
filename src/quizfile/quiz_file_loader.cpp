/*
 * Loads the quiz-file module on a background thread at most once per process and hands out quiz
 * files read through it. LoadQuizFileModuleSoon starts the dlopen under a mutex and stores it as a
 * shared future. QuizInFileThroughModule calls it first, so it works without an earlier start,
 * then waits on that future, looks up the exported reader, and wraps the members it fills into a
 * QuizFolder.
 */
#include <dlfcn.h>

#include <future>
#include <mutex>
#include <utility>

#include "quiz_error.h"
#include "quiz_file_module.h"

namespace verakel {

namespace {

// The module, or null and why not.
using Loaded = std::pair<void*, std::string>;

std::mutex loadingMutex;
// Left invalid until the first call; once set it is never replaced, so a failed load stays failed.
std::shared_future<Loaded> loading;

}  // namespace

void LoadQuizFileModuleSoon(const std::string& moduleFolder) {
    const std::lock_guard lock(loadingMutex);
    if (loading.valid()) {
        return;
    }
    // Loaded once, and kept: what it reads lives in its code.
    const std::string path = QuizFolder(moduleFolder).PathOf(kQuizFileModule);
    loading = std::async(std::launch::async, [path] {
                  void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
                  const char* why = module == nullptr ? dlerror() : nullptr;
                  // On failure, why carries the dlerror text; on success it is the module's file
                  // name, shown only if the symbol is then missing.
                  return Loaded{module, why != nullptr ? why : kQuizFileModule};
              }).share();
}

QuizFolder QuizInFileThroughModule(const std::string& quizFile, const std::string& moduleFolder) {
    LoadQuizFileModuleSoon(moduleFolder);
    // Blocks until the background load has finished.
    const auto& [module, why] = loading.get();
    using Open = decltype(&verakel_open_quiz_file);
    const auto open = module == nullptr
                          ? nullptr
                          : reinterpret_cast<Open>(dlsym(module, "verakel_open_quiz_file"));
    if (open == nullptr) {
        throw QuizError(ErrorCode::PathFileAccessError, quizFile, 0,
                        "quiz files cannot be read here (" + why + ")");
    }
    std::shared_ptr<const QuizMembers> members;
    open(quizFile.c_str(), &members);
    return QuizFolder(quizFile, std::move(members));
}

}  // namespace verakel
