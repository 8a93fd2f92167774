/*
 * Drives conversion between question files and quiz folders. ImportQuiz reads a source, and
 * ReadSource picks a reader by extension (and, for .txt, by content). It then admits the
 * questions, copies the template without its questions, writes the bank and one GIF per picture
 * question, and reports each step. ExportQuiz loads a folder's bank, turns each question into an
 * ExportQuestion, picks a writer by the destination's extension and writes the file through a
 * temporary. Both return report lines and a status: 0 when everything came over, 1 when something
 * was skipped or left out, and 2 when nothing was written.
 */
#include "quiz_convert.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>

#include "ascii_case.h"
#include "bank_writer.h"
#include "game_rules.h"
#include "moodle_xml.h"
#include "picture_gif.h"
#include "question_bank.h"
#include "quiz_error.h"
#include "spreadsheet.h"
#include "table_source.h"
#include "text_formats.h"

namespace verakel {

namespace fs = std::filesystem;

namespace {

// Lowered, so "Quiz.XML" matches ".xml".
std::string Extension(const std::string& path) {
    return AsciiLowered(fs::path(path).extension().string());
}

// Count(1, "question", "questions") gives "1 question"; a count of 3 gives "3 questions".
std::string Count(std::size_t count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

// Writes a file whole, or not at all: a temporary file beside it, synced,
// then renamed into place.
void WriteFile(const std::string& path, const std::string& bytes) {
    // The temporary sits in the same folder, so rename replaces the target in one step, and a
    // reader sees either the old file or the new one.
    const std::string temporary = path + ".new";
    WriteSyncedFile(temporary, bytes);
    // On failure the temporary is removed and the system's reason is carried in the QuizError.
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const std::string why = std::strerror(errno);
        ::unlink(temporary.c_str());
        throw QuizError(ErrorCode::PathFileAccessError, path, 0, why);
    }
}

std::string Where(int line, int number) {
    std::string where;
    if (line > 0) {
        where = "line " + std::to_string(line);
    }
    if (number > 0) {
        where += (where.empty() ? "question " : ", question ") + std::to_string(number);
    }
    return where.empty() ? "" : where + ": ";
}

// The source's questions, by its format.
SourceQuiz ReadSource(const std::string& path, const std::string& bytes,
                      std::vector<std::string>& report) {
    const std::string extension = Extension(path);
    // Records which table layout was recognised, then turns the table into questions.
    auto table = [&](const Table& read) {
        report.push_back("read as a table: " + read.layout);
        return QuestionsOfTable(read);
    };
    if (extension == ".ods" || extension == ".xlsx") {
        const SheetResult sheet = ReadSpreadsheet(bytes);
        // A spreadsheet that cannot be read yields no questions and one skipped entry with no line
        // or number.
        if (!sheet.error.empty()) {
            SourceQuiz quiz;
            quiz.skipped.push_back({0, 0, sheet.error});
            return quiz;
        }
        return table(sheet.table);
    }
    if (extension == ".xml") {
        report.push_back("read as Moodle XML");
        return ReadMoodleXml(bytes);
    }
    // Content is sniffed only for .txt; for other extensions text stays empty and both flags are
    // false.
    const std::string text = extension == ".txt" ? SourceText(bytes) : std::string();
    // "ANSWER:" marks Aiken. Braces mark GIFT only when no "ANSWER:" is present, so a .txt holding
    // "{=Paris ~London}" is read as GIFT.
    const bool aikenText = text.find("ANSWER:") != std::string::npos;
    const bool giftText =
        !aikenText && text.find('{') != std::string::npos && text.find('}') != std::string::npos;
    if (extension == ".aiken" || (extension == ".txt" && aikenText)) {
        report.push_back("read as Aiken");
        return ReadAiken(bytes);
    }
    if (extension == ".gift" || (extension == ".txt" && giftText)) {
        report.push_back("read as GIFT");
        return ReadGift(bytes);
    }
    // Everything else, including .csv, .tsv and a .txt with neither marker, is read as a delimited
    // table.
    return table(ReadDelimited(bytes));
}

// A question's picture as a GIF in the quiz; false, with a line, on failure.
bool WritePicture(const AdmittedQuestion& question, int number, const std::string& sourceFolder,
                  const QuizFolder& quiz, const ImportOptions& options,
                  std::vector<std::string>& report) {
    // A picture embedded in the source is preferred. Otherwise the named file is read from the
    // source's folder.
    std::string bytes = question.pictureData;
    const std::string name = question.pictureFile;
    if (bytes.empty()) {
        try {
            bytes = ReadQuizFile(QuizFolder(sourceFolder).PathOf(name)).bytes;
        } catch (const QuizError& error) {
            // The line tells a missing file apart from an unreadable one.
            report.push_back(Where(question.line, number) + "the picture " + name +
                             (error.Code() == ErrorCode::FileNotFound ? " is not beside the source"
                                                                      : " cannot be read") +
                             ": the fallback picture shows instead");
            return false;
        }
    }
    const GifResult gif = PictureAsGif(bytes, options.panelWidth, options.panelHeight);
    // An empty GIF marks failure, and gif.error says why.
    if (gif.gif.empty()) {
        report.push_back(Where(question.line, number) + "the picture " + name + ": " + gif.error +
                         ": the fallback picture shows instead");
        return false;
    }
    // The GIF is named by the question's number, so numbers must follow the order in which the
    // bank holds the questions.
    WriteFile(quiz.PathOf(QuestionPictureName(static_cast<Int16>(number))), gif.gif);
    return true;
}

// Field 0 is the question, fields 1–4 are choices A–D and field 5 is the right answer.
const char* FieldName(int field) {
    constexpr const char* kNames[] = {"the question", "choice A", "choice B",
                                      "choice C",     "choice D", "the right answer"};
    return kNames[field];
}

}  // namespace

void CopyQuizTemplate(const std::string& from, const std::string& to, bool withQuestions) {
    std::error_code error;
    // The iterator and each copy share one error_code, so the loop stops at the first failure of
    // either.
    for (fs::directory_iterator it(from, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        // Without withQuestions the bank file (matched ignoring case) and every question picture
        // are left behind, so an import starts from a template without questions.
        if (it->is_regular_file() && (withQuestions || (!EqualIgnoringAsciiCase(name, kBankFile) &&
                                                        !PictureQuestion(name)))) {
            fs::copy_file(it->path(), fs::path(to) / name, fs::copy_options::overwrite_existing,
                          error);
            if (error) {
                break;
            }
        }
    }
    // Thrown once after the loop, with the failure's message.
    if (error) {
        throw QuizError(ErrorCode::PathFileAccessError, from, 0,
                        "the quiz template cannot be copied: " + error.message());
    }
}

std::string TemplateFolderBeside(const std::string& programFolder) {
    const fs::path program(programFolder);
    // The installed share layout is tried first, then a template folder beside the program. The
    // first existing one is returned in canonical form. If neither exists, the share path is
    // returned unchecked, and the copy reports the failure.
    for (const fs::path& candidate :
         {program / "../share/games/verakel/template", program / "../template"}) {
        std::error_code error;
        if (fs::is_directory(candidate, error)) {
            return fs::weakly_canonical(candidate, error).string();
        }
    }
    return (program / "../share/games/verakel/template").string();
}

bool IsExportFormat(const std::string& path) {
    const std::string extension = Extension(path);
    // Matches the extensions ExportQuiz has a writer for.
    for (const char* known : {".xml", ".gift", ".aiken", ".txt", ".csv", ".tsv"}) {
        if (extension == known) {
            return true;
        }
    }
    return false;
}

ConvertReport ImportQuiz(const std::string& source, const std::string& destination,
                         const ImportOptions& options) {
    ConvertReport report;
    std::error_code error;
    // symlink_status makes even a dangling link count as existing. Only force lets the import
    // write into it.
    if (fs::exists(fs::symlink_status(destination, error)) && !options.force) {
        report.lines.push_back(destination +
                               " already exists: name a new folder for the quiz, or add --force "
                               "to write into this one");
        report.status = 2;
        return report;
    }
    QuizFile file;
    try {
        file = ReadQuizFile(source);
    } catch (const QuizError& failure) {
        report.lines.push_back(source + (failure.Code() == ErrorCode::FileNotFound
                                             ? " is not there"
                                             : " cannot be read: " + failure.Detail()));
        report.status = 2;
        return report;
    }
    // ReadSource adds its "read as" line before the notes and skipped lines below.
    const SourceQuiz read = ReadSource(file.path, file.bytes, report.lines);
    const Admission admitted = Admit(read);
    for (const std::string& note : read.notes) {
        report.lines.push_back(note);
    }
    for (const Skipped& skipped : admitted.skipped) {
        report.lines.push_back(Where(skipped.line, skipped.number) + "skipped: " + skipped.why);
    }
    // With nothing admitted, the destination is never created.
    if (admitted.questions.empty()) {
        report.lines.push_back("no question came over: " + destination + " was not made");
        report.status = 2;
        return report;
    }
    const QuizFolder quiz(destination);
    bool allPictures = true;
    try {
        fs::create_directories(destination);
        // The template goes in first, without questions; the bank and pictures written next
        // complete the quiz.
        CopyQuizTemplate(options.templateFolder, destination, false);
        std::vector<QuestionRecord> records;
        for (const AdmittedQuestion& question : admitted.questions) {
            records.push_back(question.record);
        }
        const WrittenBank written = WriteQuestionBank(records);
        for (const BankMend& mend : written.mends) {
            // mend.question is 1-based, hence the −1 when indexing.
            const AdmittedQuestion& question =
                admitted.questions[static_cast<std::size_t>(mend.question - 1)];
            report.lines.push_back(
                Where(question.line, mend.question) + FieldName(mend.field) +
                (mend.kind == BankMend::Kind::StraightQuote
                     ? ": its straight double quotes became typographic ones (“ ”), which the "
                       "quiz file can hold"
                     : ": its line breaks became blanks, as a box shows one line"));
        }
        // The bank is written before any picture, so a picture failure leaves the bank in place
        // and only lowers the status.
        WriteFile(quiz.BankPath(), written.bytes);
        // A source path with no folder gives an empty parent, and "." is used instead.
        const std::string sourceFolder = fs::path(file.path).parent_path().string();
        int number = 0;
        for (const AdmittedQuestion& question : admitted.questions) {
            ++number;
            if (!question.pictureData.empty() || !question.pictureFile.empty()) {
                // WritePicture is evaluated first, so every picture is attempted even after an
                // earlier one failed.
                allPictures =
                    WritePicture(question, number, sourceFolder.empty() ? "." : sourceFolder, quiz,
                                 options, report.lines) &&
                    allPictures;
            }
        }
    } catch (const QuizError& failure) {
        report.lines.push_back(std::string("the quiz could not be written: ") + failure.what());
        report.status = 2;
        return report;
    } catch (const fs::filesystem_error& failure) {
        // create_directories and copy_file can throw filesystem_error; it ends the import the same
        // way as a QuizError.
        report.lines.push_back(std::string("the quiz could not be written: ") + failure.what());
        report.status = 2;
        return report;
    }
    report.lines.push_back(
        Count(admitted.questions.size(), "question", "questions") + " came over into " +
        quiz.BankPath() +
        (admitted.skipped.empty()
             ? ""
             : "; " + Count(admitted.skipped.size(), "was", "were") + " skipped"));
    // Skipped questions or a missing picture make status 1 even though the quiz was written.
    report.status = admitted.skipped.empty() && allPictures ? 0 : 1;
    return report;
}

ConvertReport ExportQuiz(const QuizFolder& folder, const std::string& destination) {
    ConvertReport report;
    QuestionBank bank;
    try {
        LoadQuestionBank(folder, bank);
    } catch (const QuizError& failure) {
        report.lines.push_back(std::string("the quiz cannot be read: ") + failure.what());
        report.status = 2;
        return report;
    }
    const std::string extension = Extension(destination);
    const bool embedsPictures = extension == ".xml";
    std::vector<ExportQuestion> questions;
    int skipped = 0;
    int pictures = 0;
    // Bank questions are numbered from 1.
    for (int n = 1; n <= bank.QuestionCount; ++n) {
        // Bank text is decoded from the bank's own encoding.
        auto text = [&bank](const std::string& bytes) {
            return DecodeForDisplay(bytes, bank.Encoding);
        };
        ExportQuestion question;
        question.number = n;
        question.text = text(bank.Question(n));
        // −1 means no match yet. When several choices match, the first one wins.
        question.right = -1;
        int place = 0;
        for (const std::string* choice :
             {&bank.ChoiceA(n), &bank.ChoiceB(n), &bank.ChoiceC(n), &bank.ChoiceD(n)}) {
            if (question.right < 0 && IsRightAnswer(*choice, bank.CorrectAnswer(n))) {
                question.right = place;
            }
            question.choices.push_back(text(*choice));
            ++place;
        }
        // A question whose right answer matches no choice is counted and left out of the export.
        if (question.right < 0) {
            report.lines.push_back(Where(bank.RecordLine(n), n) +
                                   "skipped: its right answer matches none of its choices");
            ++skipped;
            continue;
        }
        // The picture is looked up by question number, ignoring case. It is counted even for
        // formats that cannot embed it, for the notice below.
        if (const std::optional<std::string> picture =
                FindFileIgnoringCase(folder.PathOf(QuestionPictureName(static_cast<Int16>(n))))) {
            ++pictures;
            if (embedsPictures) {
                // A picture that cannot be read leaves its question in the export without a
                // picture.
                try {
                    question.pictureData = ReadQuizFile(*picture).bytes;
                    question.pictureName = fs::path(*picture).filename().string();
                } catch (const QuizError& failure) {
                    report.lines.push_back(Where(bank.RecordLine(n), n) +
                                           "its picture is left out: " + failure.what());
                }
            }
        }
        questions.push_back(std::move(question));
    }
    // The writer is chosen only after all questions are collected, so an unknown extension is
    // reported after the bank has loaded.
    std::string bytes;
    if (extension == ".xml") {
        bytes = WriteMoodleXml(questions);
    } else if (extension == ".gift") {
        bytes = WriteGift(questions);
    } else if (extension == ".aiken" || extension == ".txt") {
        bytes = WriteAiken(questions);
    } else if (extension == ".csv" || extension == ".tsv") {
        bytes = WriteDelimited(questions, extension == ".csv" ? ',' : '\t');
    } else {
        report.lines.push_back(destination +
                               ": name the file .xml (Moodle XML), .gift, .aiken, .txt (Aiken), "
                               ".csv or .tsv");
        report.status = 2;
        return report;
    }
    if (pictures > 0 && !embedsPictures) {
        report.lines.push_back(
            Count(static_cast<std::size_t>(pictures), "picture is", "pictures are") +
            " left out: this format cannot hold pictures (Moodle XML can)");
    }
    // Checked after the writer ran, so an empty result leaves any existing destination untouched.
    if (questions.empty()) {
        report.lines.push_back("no question could go out: " + destination + " was not written");
        report.status = 2;
        return report;
    }
    try {
        // WriteFile replaces the destination whole, through a temporary beside it.
        WriteFile(destination, bytes);
    } catch (const QuizError& failure) {
        report.lines.push_back(std::string("the file could not be written: ") + failure.what());
        report.status = 2;
        return report;
    }
    report.lines.push_back(Count(questions.size(), "question", "questions") + " went out to " +
                           destination);
    // Skipped questions or pictures the format cannot hold make status 1.
    report.status = skipped > 0 || (pictures > 0 && !embedsPictures) ? 1 : 0;
    return report;
}

}  // namespace verakel
