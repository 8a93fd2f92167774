/*
 * Carries out a conversion, choosing what to do from the source and the destination, and returns
 * report lines with a status (2 on failure). A quiz file source is read through the folder
 * UnpackedQuiz unpacks it into. Quiz folders go through Pack, ExportQuiz or Unpack. Any other
 * source goes to ImportQuiz: straight into the destination folder, or, for a quiz-file
 * destination, into a private scratch folder that is then packed. An existing destination is
 * refused unless force is set.
 */
#include "convert_command.h"

#include <filesystem>
#include <optional>

#include <QImageReader>

#include "ascii_case.h"
#include "file_kind.h"
#include "folder_save.h"
#include "question_bank.h"
#include "quiz_error.h"
#include "quiz_file.h"
#include "quiz_folder.h"
#include "quiz_replacement.h"
#include "report_words.h"
#include "translate.h"

namespace verakel {

namespace fs = std::filesystem;

namespace {

// Status 2 marks a failed conversion; ConvertQuiz stops on it before packing.
ConvertReport Failed(std::string line) {
    ConvertReport report;
    report.lines.push_back(std::move(line));
    report.status = 2;
    return report;
}

// What a quiz folder holds, for the report: a text with %n for the number
// of its questions, and how many.
std::pair<const char*, int> QuestionsOf(const std::string& folder) {
    // A data.txt that LoadQuestionBank rejects gives a null text, so the caller words an
    // unreadable quiz instead of failing; the conversion has already happened by then.
    QuestionBank bank;
    try {
        LoadQuestionBank(QuizFolder(folder), bank);
    } catch (const QuizError&) {
        return {nullptr, 0};
    }
    return {"", bank.QuestionCount};
}

// The pictures of a quiz folder that the game could not show: a quiz file
// carries none of them.
std::vector<std::string> UnreadablePictures(const std::string& folder) {
    std::vector<std::string> names;
    for (const std::string& name : QuizFolder(folder).FileNames()) {
        const QuizFileRole role = RoleOf(name);
        // A picture is a file in the question-picture role, or a fixed file with the picture
        // extension. Each one is decoded in full with QImageReader, and any that reads null is
        // named.
        const bool picture =
            role == QuizFileRole::QuestionPicture ||
            (role == QuizFileRole::Fixed && AsciiLowered(name).ends_with(kPictureExtension));
        if (!picture) {
            continue;
        }
        QImageReader reader(QString::fromLocal8Bit(QuizFolder(folder).PathOf(name).c_str()));
        if (reader.read().isNull()) {
            names.push_back(name);
        }
    }
    return names;
}

// A quiz folder into a quiz file.
ConvertReport Pack(const std::string& folder, const std::string& quizFile, bool force) {
    std::error_code error;
    // symlink_status makes a link count as existing even when its target is gone. An error while
    // reading the status counts as not existing.
    if (fs::exists(fs::symlink_status(quizFile, error)) && !force) {
        return Failed(Fill(Tr("Converter",
                              "%1 already exists: name a new file, or add --force to "
                              "replace it"),
                           {quizFile}));
    }
    // Checked before packing, so no quiz file is written that holds pictures the game cannot show.
    if (const std::vector<std::string> unreadable = UnreadablePictures(folder);
        !unreadable.empty()) {
        return Failed(Fill(Tr("Converter",
                              "no quiz file was made: the game cannot show %n of the quiz's "
                              "picture(s) (%1); replace or remove them, and convert again",
                              nullptr, Count(unreadable.size())),
                           {ListInWords(unreadable)}));
    }
    try {
        PackQuizFile(folder, quizFile);
    } catch (const QuizError& failure) {
        return Failed(
            Fill(Tr("Converter", "the quiz file could not be written: %1"), {failure.what()}));
    }
    ConvertReport report;
    // The folder is read again only to word the report, so an unreadable bank changes the wording
    // and not the result.
    const auto [readable, count] = QuestionsOf(folder);
    report.lines.push_back(
        readable == nullptr
            ? Fill(Tr("Converter",
                      "a quiz whose data.txt the game cannot read went into the quiz "
                      "file %1"),
                   {quizFile})
            : Fill(Tr("Converter", "%n question(s) went into the quiz file %1", nullptr, count),
                   {quizFile}));
    return report;
}

// A quiz file's quiz into a quiz folder: its files as they are.
ConvertReport Unpack(const std::string& folder, const std::string& destination, bool force) {
    std::error_code error;
    // Kept, because the replace through ReplaceQuizIn and the AsItWas text on failure both depend
    // on it.
    const bool exists = fs::exists(fs::symlink_status(destination, error));
    if (exists && !force) {
        return Failed(Fill(Tr("Converter",
                              "%1 already exists: name a new folder for the quiz, or "
                              "add --force to replace the quiz in it"),
                           {destination}));
    }
    FolderSave save;
    save.folder = destination;
    for (const std::string& name : QuizFolder(folder).FileNames()) {
        // Each file is given by its path in the unpacked folder, under the same name in the
        // destination.
        save.files[name] = {nullptr, QuizFolder(folder).PathOf(name)};
    }
    if (exists) {
        // For an existing destination, its current bank, found ignoring case, goes to
        // ReplaceQuizIn; an empty path is passed when there is none.
        ReplaceQuizIn(save, FindFileIgnoringCase(QuizFolder(destination).BankPath()).value_or(""));
    }
    const FolderSaveResult saved = SaveFolder(save);
    if (saved.outcome != FolderSaveResult::Outcome::Saved) {
        return Failed(Fill(Tr("Converter", "the quiz could not be written: %1; %2"),
                           {saved.why, AsItWas(destination, exists)}));
    }
    ConvertReport report;
    // Notes from saving come first, then the line with the question count.
    report.lines = saved.notes;
    const auto [readable, count] = QuestionsOf(destination);
    report.lines.push_back(
        readable == nullptr
            ? Fill(Tr("Converter", "a quiz whose data.txt the game cannot read came over into %1"),
                   {QuizFolder(destination).BankPath()})
            : Fill(Tr("Converter", "%n question(s) came over into %1", nullptr, count),
                   {QuizFolder(destination).BankPath()}));
    return report;
}

}  // namespace

ConvertReport ConvertQuiz(const std::string& source, const std::string& destination,
                          const ImportOptions& options) {
    std::error_code error;
    // A quiz file by its name or its bytes, or a zip made of a quiz folder.
    const bool sourceFile = fs::is_regular_file(source, error) &&
                            (IsQuizFile(source) || KindOfFile(source).kind == FileKind::QuizFile);
    const bool toQuizFile = IsQuizFile(destination);
    const bool sourceFolder =
        fs::is_directory(source, error) ||
        (fs::path(source).filename() == kBankFile && (IsExportFormat(destination) || toQuizFile));
    // A quiz file is read from the folder it is unpacked in.
    std::optional<UnpackedQuiz> quiz;
    if (sourceFile) {
        try {
            quiz.emplace(source);
        } catch (const QuizError& failure) {
            return Failed(failure.what());
        }
    }
    if (sourceFile || sourceFolder) {
        // For a data.txt source, QuizFolderOf gives its folder, falling back to the source path
        // itself.
        const std::string folder = quiz ? quiz->Folder() : QuizFolderOf(source).value_or(source);
        if (toQuizFile) {
            return Pack(folder, destination, options.force);
        }
        if (IsExportFormat(destination)) {
            return ExportQuiz(QuizFolder(folder), destination, options.force);
        }
        // Only a quiz file can be unpacked to a folder; a quiz folder with any other destination
        // name is refused with the list of accepted endings.
        if (sourceFile) {
            return Unpack(folder, destination, options.force);
        }
        return Failed(Fill(Tr("Converter",
                              "%1: name the file .verakel (a quiz file), .xml "
                              "(Moodle XML), .gift, .aiken, .txt (Aiken), .csv or "
                              ".tsv"),
                           {destination}));
    }
    // Every other source goes to ImportQuiz, which writes a quiz folder.
    if (!toQuizFile) {
        return ImportQuiz(source, destination, options);
    }
    // Another format into a quiz file: through a quiz folder of its own.
    if (fs::exists(fs::symlink_status(destination, error)) && !options.force) {
        return Failed(Fill(Tr("Converter",
                              "%1 already exists: name a new file, or add --force to "
                              "replace it"),
                           {destination}));
    }
    std::optional<PrivateFolder> scratch;
    try {
        // The scratch folder is made from the destination, and a failure to create it is reported
        // as it stands.
        scratch.emplace(destination);
    } catch (const QuizError& failure) {
        return Failed(failure.what());
    }
    const std::string folder = scratch->Folder() + "/quiz";
    ConvertReport report = ImportQuiz(source, folder, options);
    // The lines name the quiz file, not the folder it is made in.
    for (std::string& line : report.lines) {
        // Every occurrence of the scratch path is replaced: folder "S/quiz" in "S/quiz/data.txt"
        // becomes "D/data.txt", where D is the destination.
        for (std::size_t at; (at = line.find(folder)) != std::string::npos;) {
            line.replace(at, folder.size(), destination);
        }
    }
    // A failed import stops here before packing. Any lower status still packs, and the worse of
    // the two statuses is kept at the end.
    if (report.status == 2) {
        return report;
    }
    // Pack's own line takes its place below.
    report.lines.pop_back();  // the line naming the scratch folder
    // Existence was already checked against options.force above, so Pack is told to write
    // regardless.
    ConvertReport packed = Pack(folder, destination, true);
    report.lines.insert(report.lines.end(), packed.lines.begin(), packed.lines.end());
    report.status = std::max(report.status, packed.status);
    return report;
}

}  // namespace verakel
