#pragma once

#include <optional>
#include <string>

namespace verakel {

// Every file the game reads lies in its program directory (the directory of
// the running executable). These helpers are the one place where a file name
// becomes a path and a path becomes a file.

// The program directory followed by the platform separator and the name:
// JoinProgramPath("/opt/quiz", "data.txt") == "/opt/quiz/data.txt".
std::string JoinProgramPath(const std::string& directory, const std::string& name);

// Quizzes are often written on systems whose file names ignore letter case.
// Returns the path itself when a file of that exact name exists; otherwise
// the path of the first entry (in byte order) in the same directory whose
// name differs only in ASCII letter case; otherwise nothing. Raises
// PathFileAccessError (75) when that directory exists but cannot be listed.
std::optional<std::string> FindFileIgnoringCase(const std::string& path);

// The quiz folder a command-line argument names: the folder itself, or the
// folder of a file given instead (such as its data.txt), as an absolute
// path without a trailing separator. Nothing when no such folder or file
// exists.
std::optional<std::string> QuizFolderOf(const std::string& argument);

struct ProgramFile {
    std::string path;   // the path actually read (after the letter-case lookup)
    std::string bytes;  // its whole content
};

// Reads a whole file as bytes, after the letter-case lookup above.
// Raises FileNotFound (53) when no such file exists, and PathFileAccessError
// (75) when it exists but is a folder or another non-regular file, or cannot
// be opened or read. The file is open only during the call.
ProgramFile ReadProgramFile(const std::string& path);

}  // namespace verakel
