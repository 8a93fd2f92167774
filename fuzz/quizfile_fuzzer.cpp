// Feeds arbitrary bytes to the quiz file reader the game uses. Nothing may
// crash or throw anything but the game's own error, which names the file;
// its members are only the quiz's own files, within the caps, and the
// game's loader reads the bank among them or says why not.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "question_bank.h"
#include "quiz_error.h"
#include "quiz_file.h"
#include "quiz_folder.h"

namespace {

constexpr std::string_view kName = "fuzz.verakel";

void Judge(const verakel::QuizError& error) {
    if (std::string_view(error.what()).find(kName) == std::string_view::npos) {
        std::abort();  // the verdict names the file
    }
}

bool IsQuizOwn(const std::string& name) {
    const verakel::QuizFileRole role = verakel::RoleOf(name);
    return name.find('/') == std::string::npos &&
           (role == verakel::QuizFileRole::Bank || role == verakel::QuizFileRole::QuestionPicture ||
            role == verakel::QuizFileRole::Fixed);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::shared_ptr<const verakel::QuizMembers> members;
    try {
        members = verakel::OpenQuizBytes(std::string(reinterpret_cast<const char*>(data), size),
                                         std::string(kName));
    } catch (const verakel::QuizError& error) {
        Judge(error);
        return 0;
    }
    std::size_t total = 0;
    int files = 0;
    for (const std::string& name : members->Names()) {
        if (!IsQuizOwn(name)) {
            std::abort();  // only the quiz's own files, never a folder's
        }
        try {
            total += members->Read(name, verakel::kWholeFile).bytes.size();
        } catch (const verakel::QuizError& error) {
            Judge(error);
        }
        ++files;
    }
    if (files > verakel::kMostMembers || total > verakel::kMostUnpacked) {
        std::abort();
    }
    try {
        verakel::QuestionBank bank;
        verakel::LoadQuestionBank(verakel::QuizFolder(std::string(kName), members), bank);
    } catch (const verakel::QuizError& error) {
        Judge(error);  // said in the game's box
    }
    return 0;
}
