#pragma once

#include <string>

#include "import_export.h"

namespace verakel {

// What verakel-convert does with its SOURCE and DEST, by what each is:
// a file of another format into a new quiz folder or quiz file, a quiz
// folder or quiz file out to another format, and a quiz folder into a quiz
// file and back, byte for byte. Nothing existing is replaced without
// force, and a quiz's own files never.
ConvertReport ConvertQuiz(const std::string& source, const std::string& destination,
                          const ImportOptions& options);

}  // namespace verakel
