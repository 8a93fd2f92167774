#pragma once

#include <string_view>

namespace verakel {

// A quiz as one file to share: a zip archive of the quiz folder's files at
// its root (data.txt, the pictures, the cues, byte for byte as in the
// folder), whose first member is an uncompressed "mimetype" holding
// kQuizFileType, as OpenDocument files do, so that the type shows in the
// content as well as in the name. Nothing else is required: a zip made by
// hand from a quiz folder opens too, with its files at the root or in one
// folder there.
inline constexpr std::string_view kQuizFileExtension = ".verakel";
inline constexpr std::string_view kQuizFileType = "application/x-verakel-quiz";
inline constexpr std::string_view kMimetypeMember = "mimetype";

// Whether a path names a quiz file: by its extension (letter case aside),
// or by its bytes, whatever its name (a quiz file renamed to .zip); never a
// folder, whatever its name.
bool IsQuizFile(std::string_view path);

// Whether a file's first bytes are a quiz file's: a zip whose first member
// is an uncompressed "mimetype" holding kQuizFileType.
bool StartsAsQuizFile(std::string_view head);

}  // namespace verakel
