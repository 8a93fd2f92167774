// A quiz folder out to another format: Moodle XML (pictures embedded),
// GIFT, Aiken, CSV or TSV, written whole or not at all.
#include <algorithm>
#include <filesystem>
#include <optional>

#include "ascii_case.h"
#include "bank_writer.h"
#include "game_rules.h"
#include "import_export.h"
#include "moodle_xml.h"
#include "question_bank.h"
#include "quiz_error.h"
#include "quiz_formats.h"
#include "report_words.h"
#include "source_quiz.h"
#include "text_formats.h"
#include "translate.h"

namespace verakel {

namespace fs = std::filesystem;

namespace {

// Whether a path is one of a quiz folder's own files (data.txt, a picture
// or cue), which an export must never replace.
bool IsQuizOwnFile(const QuizFolder& folder, const std::string& path) {
    // With an error code, fs::equivalent returns false instead of throwing when the destination's
    // folder or the quiz folder cannot be found, so such a path is not taken for one of the quiz's
    // own files.
    std::error_code error;
    // Both tests must hold: a data.txt in another folder may be written, and so may a file of
    // another role inside the quiz folder. The folders are compared by fs::equivalent, not as
    // strings, so another spelling of the quiz folder still matches.
    return RoleOf(fs::path(path).filename().string()) != QuizFileRole::Other &&
           fs::equivalent(fs::path(path).parent_path(), folder.Path(), error);
}

// What goes out of a quiz, and what the export says about it.
struct Outgoing {
    std::vector<ExportQuestion> questions;
    int skipped = 0;   // questions that cannot go out
    int pictures = 0;  // questions with a picture
};

// Question n of the bank, its texts as UTF-8 and its right choice; nothing,
// with a line, when its answer matches no choice.
std::optional<ExportQuestion> QuestionOf(const QuestionBank& bank, int n,
                                         std::vector<std::string>& lines) {
    // The bank holds bytes in its own encoding, and every text of the question goes out decoded
    // from that encoding.
    auto text = [&bank](const std::string& bytes) {
        return DecodeForDisplay(bytes, bank.Encoding);
    };
    ExportQuestion question;
    question.number = n;
    question.text = text(bank.Question(n));
    // -1 stands for no match yet. Only the first matching choice is taken, so if B and D both
    // match the answer, right stays 1 (A is 0, D is 3).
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
    // A question without a right choice is dropped whole rather than written with no right answer.
    if (question.right < 0) {
        lines.push_back(Where(bank.RecordLine(n), n) +
                        Tr("Converter", "skipped: its right answer matches none of its choices"));
        return std::nullopt;
    }
    return question;
}

Outgoing QuestionsOut(const QuizFolder& folder, const QuestionBank& bank, bool embedsPictures,
                      std::vector<std::string>& lines) {
    Outgoing out;
    // Questions are numbered from 1, the same numbers their pictures are named by.
    for (int n = 1; n <= bank.QuestionCount; ++n) {
        std::optional<ExportQuestion> question = QuestionOf(bank, n, lines);
        if (!question) {
            ++out.skipped;
            continue;
        }
        // A picture is counted whether or not the format embeds it, so ExportQuiz can report how
        // many were left out.
        const std::optional<std::string> picture =
            folder.Find(QuestionPictureName(static_cast<Int16>(n)));
        if (picture) {
            ++out.pictures;
        }
        if (picture && embedsPictures) {
            // A picture that cannot be read costs only the picture: the question still goes out,
            // with a line saying so.
            try {
                question->pictureData = folder.ReadPath(*picture).bytes;
                question->pictureName = fs::path(*picture).filename().string();
            } catch (const QuizError& failure) {
                lines.push_back(
                    Where(bank.RecordLine(n), n) +
                    Fill(Tr("Converter", "its picture is left out: %1"), {failure.what()}));
            }
        }
        out.questions.push_back(std::move(*question));
    }
    return out;
}

// Aiken leaves out what Moodle would read as a choice or an answer line.
void LeaveOutWhatAikenCannotHold(const QuestionBank& bank, Outgoing& out,
                                 std::vector<std::string>& lines) {
    // The predicate also writes a line and counts the skip. This relies on std::remove_if testing
    // each question exactly once.
    const auto left =
        std::remove_if(out.questions.begin(), out.questions.end(), [&](const auto& q) {
            if (!AikenCannotHold(q)) {
                return false;
            }
            lines.push_back(
                Where(bank.RecordLine(q.number), q.number) +
                Fill(Tr("Converter",
                        "not written: its text starts like a choice or an answer "
                        "line (\"%1…\"), which Moodle would read as one"),
                     {DecodeForDisplay(Trimmed(OneLine(q.text)), TextEncoding::Utf8, 16)}));
            ++out.skipped;
            return true;
        });
    // remove_if only moves the kept questions to the front, so the leftover tail must be erased.
    out.questions.erase(left, out.questions.end());
}

// The file's bytes in the format its extension names; nothing for another
// extension.
std::optional<std::string> Written(const std::string& extension, const QuestionBank& bank,
                                   Outgoing& out, std::vector<std::string>& lines) {
    if (extension == ".xml") {
        return WriteMoodleXml(out.questions);
    }
    if (extension == ".gift") {
        return WriteGift(out.questions);
    }
    if (extension == ".aiken" || extension == ".txt") {
        std::string bytes = WriteAiken(out.questions);
        // The removal runs after the bytes are made. It changes only out's questions and its
        // skipped count, which the final count, the empty check and the status read.
        LeaveOutWhatAikenCannotHold(bank, out, lines);
        return bytes;
    }
    if (extension == ".csv" || extension == ".tsv") {
        // .csv is separated by commas and .tsv by tabs.
        return WriteDelimited(out.questions, extension == ".csv" ? ',' : '\t');
    }
    // Any other extension gives nothing, which ExportQuiz turns into a failure naming the formats
    // it writes.
    return std::nullopt;
}

// Status 2 means nothing went out. The same report is returned, so a caller can fail in a single
// return statement.
ConvertReport& Fail(ConvertReport& report, std::string line) {
    report.lines.push_back(std::move(line));
    report.status = 2;
    return report;
}

}  // namespace

// This is true only for a known format that is marked as written. An unknown extension gives null
// and so false.
bool IsExportFormat(const std::string& path) {
    const QuizFormat* format = QuizFormatOf(path);
    return format != nullptr && format->written;
}

ConvertReport ExportQuiz(const QuizFolder& folder, const std::string& destination, bool force) {
    ConvertReport report;
    std::error_code error;
    // This is checked before force, so even --force can never replace data.txt or a picture of the
    // quiz.
    if (IsQuizOwnFile(folder, destination)) {
        return Fail(report, Fill(Tr("Converter",
                                    "%1 is one of the quiz's own files: name a file "
                                    "outside the quiz"),
                                 {destination}));
    }
    // symlink_status does not follow a link, so a link to a missing file still counts as existing
    // and needs force.
    if (fs::exists(fs::symlink_status(destination, error)) && !force) {
        return Fail(report, Fill(Tr("Converter",
                                    "%1 already exists: name a new file, or add "
                                    "--force to replace it"),
                                 {destination}));
    }
    QuestionBank bank;
    try {
        LoadQuestionBank(folder, bank);
    } catch (const QuizError& failure) {
        return Fail(report, Fill(Tr("Converter", "the quiz cannot be read: %1"), {failure.what()}));
    }
    // The extension is lowered, so "Quiz.CSV" is read as .csv.
    const std::string extension = AsciiLowered(fs::path(destination).extension().string());
    // Only Moodle XML can hold pictures, so no other format reads them.
    const bool embedsPictures = extension == ".xml";
    Outgoing out = QuestionsOut(folder, bank, embedsPictures, report.lines);
    const std::optional<std::string> bytes = Written(extension, bank, out, report.lines);
    if (!bytes) {
        return Fail(report, Fill(Tr("Converter",
                                    "%1: name the file .xml (Moodle XML), .gift, "
                                    ".aiken, .txt (Aiken), .csv or .tsv"),
                                 {destination}));
    }
    const bool picturesLeft = out.pictures > 0 && !embedsPictures;
    if (picturesLeft) {
        report.lines.push_back(
            Tr("Converter",
               "left out, as this format cannot hold pictures (Moodle XML can): %n picture(s)",
               nullptr, out.pictures));
    }
    // An export with no questions left fails before writing, so the destination stays as it was.
    if (out.questions.empty()) {
        return Fail(report, Fill(Tr("Converter", "no question could go out: %1 was not written"),
                                 {destination}));
    }
    try {
        ReplaceFileWhole(destination, *bytes);
    } catch (const QuizError& failure) {
        return Fail(report,
                    Fill(Tr("Converter", "the file could not be written: %1"), {failure.what()}));
    }
    report.lines.push_back(
        Fill(Tr("Converter", "%n question(s) went out to %1", nullptr, Count(out.questions.size())),
             {destination}));
    // The || binds first: status 1 if any question was skipped or any picture left out, else 0.
    report.status = out.skipped > 0 || picturesLeft ? 1 : 0;
    return report;
}

}  // namespace verakel
