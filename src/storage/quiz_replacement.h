#pragma once

#include <string>
#include <vector>

#include "folder_save.h"

namespace verakel {

// Makes a save of a quiz folder replace the quiz already in it, the one way
// the maker, the converter and a quiz file's unpacking do: the data.txt
// there (bank, as found on disk; empty when there is none) stays as
// data.txt.bak, the numbered pictures are those of the save alone, and
// the fixed files named in removed go; every other file of the teacher's
// stays as it is.
void ReplaceQuizIn(FolderSave& save, const std::string& bank,
                   const std::vector<std::string>& removed = {});

}  // namespace verakel
