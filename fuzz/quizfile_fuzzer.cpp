// Feeds arbitrary bytes to the quiz file reader the game uses. Nothing may
// crash or throw anything but the game's own error, which names the file;
// what it unpacks is only the quiz's own files, regular and within the
// caps, and the game's loader reads the result or says why not.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string_view>

#include "question_bank.h"
#include "quiz_error.h"
#include "quiz_file.h"
#include "quiz_folder.h"

namespace fs = std::filesystem;

namespace {

std::unique_ptr<verakel::PrivateFolder> scratch;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    scratch = std::make_unique<verakel::PrivateFolder>("fuzz");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const fs::path folder = fs::path(scratch->Folder()) / "quiz";
    fs::remove_all(folder);
    fs::create_directory(folder);
    bool unpacked = false;
    try {
        verakel::UnpackQuizBytes(bytes, "fuzz.verakel", folder.string());
        unpacked = true;
    } catch (const verakel::QuizError& error) {
        if (std::string_view(error.what()).find("fuzz.verakel") == std::string_view::npos) {
            std::abort();  // the verdict names the file
        }
    }
    std::uintmax_t total = 0;
    int files = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const fs::file_status status = fs::symlink_status(entry.path());
        const verakel::QuizFileRole role = verakel::RoleOf(entry.path().filename().string());
        if (!fs::is_regular_file(status) || (role != verakel::QuizFileRole::Bank &&
                                             role != verakel::QuizFileRole::QuestionPicture &&
                                             role != verakel::QuizFileRole::Fixed)) {
            std::abort();  // only the quiz's own files, never a link or a folder
        }
        total += fs::file_size(entry.path());
        ++files;
    }
    if (files > verakel::kMostMembers || total > verakel::kMostUnpacked) {
        std::abort();
    }
    if (unpacked) {
        try {
            verakel::QuestionBank bank;
            verakel::LoadQuestionBank(verakel::QuizFolder(folder.string()), bank);
        } catch (const verakel::QuizError&) {
            // said in the game's box
        }
    }
    return 0;
}
