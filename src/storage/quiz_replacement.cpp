/*
 * Sets up a folder save to replace the quiz in that folder: the old bank is kept under the backup
 * name, and question pictures and the listed removed files are left out.
 */
#include "quiz_replacement.h"

#include <algorithm>

#include "ascii_case.h"
#include "quiz_folder.h"

namespace verakel {

void ReplaceQuizIn(FolderSave& save, const std::string& bank,
                   const std::vector<std::string>& removed) {
    if (!bank.empty()) {
        // No bytes, only a source path, so the save takes the existing file over under the backup
        // name.
        save.files[std::string(kBankBackup)] = {nullptr, bank};
    }
    // removed is captured by copy, because leaveOut is called during the save, after this function
    // has returned.
    save.leaveOut = [removed](const std::string& name) {
        return RoleOf(name) == QuizFileRole::QuestionPicture ||
               std::any_of(removed.begin(), removed.end(), [&name](const std::string& gone) {
                   return EqualIgnoringAsciiCase(gone, name);
               });
    };
}

}  // namespace verakel
