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
    // Of a written test: how its right answers were read as marked (the
    // name --marked-by takes; empty when undecided), every way it has with
    // the questions each marks, and each question that came over by its
    // number in the document, in their order.
    std::string markWay;
    std::vector<std::pair<std::string, int>> markWays;
    std::vector<std::string> numbers;
};

struct ImportOptions {
    std::string templateFolder;  // the pictures and cues a new quiz starts with
    bool force = false;          // replace the quiz in an existing folder
    std::string sheet;           // a workbook's sheet, by name or number; empty: the one
                                 // that holds the most questions
    std::string locale;          // how numbers read ("de_DE"); empty: as on this desktop
    // How a written test marks its right answers, by the name --marked-by
    // takes ("bold", "line"); empty: as the document's own repetition says.
    std::string markedBy;
};

// Reads SOURCE by its extension: .csv, .tsv, .ods, .xlsx, .xml (Moodle),
// .gift, .aiken, or .txt (Aiken, GIFT or CSV, told by its content), within
// the caps of source_quiz.h. The quiz is written as a whole (folder_save.h)
// or not at all: a new DEST appears complete; with force, an existing
// quiz is replaced only once the new one is complete, its data.txt kept
// as data.txt.bak, its numbered pictures replaced, and its own welcome,
// fallback and closing pictures and cues kept. Any failure leaves DEST as
// it was.
ConvertReport ImportQuiz(const std::string& source, const std::string& destination,
                         const ImportOptions& options);

// Writes a quiz folder as DEST's extension says: .xml (Moodle XML, pictures
// embedded), .gift, .aiken or .txt (Aiken), .csv or .tsv; whole or not at
// all. An existing DEST is replaced only with force, and never when it is
// one of the quiz's own files.
ConvertReport ExportQuiz(const QuizFolder& folder, const std::string& destination,
                         bool force = false);

// "DEST is as it was" or "DEST was not made", after a failure.
std::string AsItWas(const std::string& destination, bool exists);

// The quiz template beside a program of the game's: the installed one
// (share/games/verakel/template beside the games folder), or the build's.
std::string TemplateFolderBeside(const std::string& programFolder);

// Whether a path names a format that ExportQuiz writes.
bool IsExportFormat(const std::string& path);

}  // namespace verakel
