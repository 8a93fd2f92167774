#pragma once

#include <string>
#include <vector>

#include "quiz_folder.h"

namespace verakel {

// What verakel-convert and the quiz maker's Import and Export do: a quiz
// from another format into a new quiz folder, or a quiz folder out to
// another format. The report speaks to the teacher, a line a fact.
struct ConvertReport {
    std::vector<std::string> lines;
    // 0 everything came over, 1 some of it did not (each named in the
    // lines), 2 nothing did.
    int status = 0;
};

struct ImportOptions {
    std::string templateFolder;  // the pictures and cues a new quiz starts with
    bool force = false;          // write into an existing folder
    int panelWidth = 241;        // the picture panel, for the pictures
    int panelHeight = 185;
};

// Reads SOURCE by its extension: .csv, .tsv, .ods, .xlsx, .xml (Moodle),
// .gift, .aiken, or .txt (Aiken, GIFT or CSV, told by its content).
ConvertReport ImportQuiz(const std::string& source, const std::string& destination,
                         const ImportOptions& options);

// Writes a quiz folder as DEST's extension says: .xml (Moodle XML, pictures
// embedded), .gift, .aiken or .txt (Aiken), .csv or .tsv.
ConvertReport ExportQuiz(const QuizFolder& folder, const std::string& destination);

// Copies a quiz template's files into a folder: its fixed pictures and
// cues, and with withQuestions its data.txt and question pictures too.
// Raises PathFileAccessError (75) when it cannot.
void CopyQuizTemplate(const std::string& from, const std::string& to, bool withQuestions);

// The quiz template beside a program of the game's: the installed one
// (share/games/verakel/template beside the games folder), or the build's.
std::string TemplateFolderBeside(const std::string& programFolder);

// Whether a path names a format that ExportQuiz writes.
bool IsExportFormat(const std::string& path);

}  // namespace verakel
