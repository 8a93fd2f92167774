#include "import_export.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>

#include <QFile>
#include <QRegularExpression>

#include "ascii_case.h"
#include "bank_writer.h"
#include "document_readers.h"
#include "file_kind.h"
#include "folder_save.h"
#include "game_rules.h"
#include "moodle_xml.h"
#include "picture_gif.h"
#include "question_bank.h"
#include "quiz_error.h"
#include "quiz_formats.h"
#include "quiz_replacement.h"
#include "report_words.h"
#include "spreadsheet.h"
#include "table_source.h"
#include "text_formats.h"
#include "translate.h"

namespace verakel {

namespace fs = std::filesystem;

namespace {

// A Moodle XML file may embed pictures, so it may be larger than a text
// quiz; a workbook is a zip of XML parts, unpacked within the caps of
// spreadsheet.cpp.
constexpr std::size_t kMostXmlBytes = std::size_t{128} << 20;
constexpr std::size_t kMostWorkbookBytes = std::size_t{64} << 20;
// Skipped questions named one by one; the rest are counted in one line.
constexpr std::size_t kMostSkipsNamed = 100;

std::string Extension(const std::string& path) {
    return AsciiLowered(fs::path(path).extension().string());
}

// Lines of one kind, the first kMostSkipsNamed of them one by one and the
// rest counted in one line: more, a text with %n ("%n more question(s)
// skipped").
template <typename Line>
void AddLines(std::vector<std::string>& report, std::size_t count, Line line, const char* more) {
    for (std::size_t i = 0; i < count && i < kMostSkipsNamed; ++i) {
        report.push_back(line(i));
    }
    if (count > kMostSkipsNamed) {
        report.push_back(Tr("Converter", more, nullptr, Count(count - kMostSkipsNamed)));
    }
}

SheetOptions SheetOptionsOf(const ImportOptions& options) {
    SheetOptions sheetOptions;
    sheetOptions.sheet = options.sheet;
    sheetOptions.locale =
        options.locale.empty() ? DesktopNumberLocale() : NumberLocaleNamed(options.locale);
    return sheetOptions;
}

SourceQuiz Failed(std::string why) {
    SourceQuiz quiz;
    quiz.failure = std::move(why);
    return quiz;
}

SourceQuiz QuestionsOfSheet(const SheetResult& sheet, std::vector<std::string>& report) {
    if (!sheet.error.empty()) {
        return Failed(sheet.error);
    }
    report.push_back(Fill(Tr("Converter", "read as a table: %1"), {sheet.table.layout}));
    return QuestionsOfTable(sheet.table);
}

// A document's questions, its failure naming the file.
SourceQuiz QuestionsOfDocumentFile(const std::string& source, const Document& document,
                                   const ImportOptions& options) {
    SourceQuiz quiz = QuestionsOfDocument(document, MarkWayNamed(options.markedBy));
    if (!quiz.failure.empty()) {
        quiz.failure = source + ": " + quiz.failure;
    }
    return quiz;
}

// Whether a text is Aiken: an "ANSWER: B" line right under a lettered
// choice ("D. Mars"), not merely the word somewhere.
bool LooksLikeAiken(const std::string& text) {
    static const QRegularExpression kAiken(QStringLiteral(
        R"((?:^|\n)[A-Z][.)][ \t]+\S[^\n]*\r?\n[ \t]*ANSWER:[ \t]*[A-Z][ \t]*\r?(?:\n|$))"));
    return kAiken.match(QString::fromStdString(text)).hasMatch();
}

// Whether a text is GIFT: a brace that opens its answers ("{=Paris ~Rome}",
// "{T}", "{#3}"), not any brace (a program's "{ x = 1; }").
bool LooksLikeGift(const std::string& text) {
    static const QRegularExpression kGift(
        QStringLiteral(R"(\{\s*(?:[=~#]|(?:T|F|TRUE|FALSE)\s*\}))"));
    return kGift.match(QString::fromStdString(text)).hasMatch();
}

// A text file's questions: Aiken, GIFT, a written test (Markdown by its
// name) or a table, by its name, else by what it holds.
SourceQuiz ReadText(const std::string& path, const std::string& bytes, const ImportOptions& options,
                    std::vector<std::string>& report) {
    const std::string extension = Extension(path);
    if (IsMarkdownName(path)) {
        report.push_back(Tr("Converter", "read as a written test in Markdown"));
        return QuestionsOfDocumentFile(path, ReadTextDocument(bytes, true), options);
    }
    const bool named =
        extension == ".csv" || extension == ".tsv" || extension == ".aiken" || extension == ".gift";
    const std::string text = named ? std::string() : SourceText(bytes);
    const bool aikenText = LooksLikeAiken(text);
    const bool giftText = !aikenText && LooksLikeGift(text);
    if (extension == ".aiken" || (!named && aikenText)) {
        report.push_back(Tr("Converter", "read as Aiken"));
        return ReadAiken(bytes);
    }
    if (extension == ".gift" || (!named && giftText)) {
        report.push_back(Tr("Converter", "read as GIFT"));
        return ReadGift(bytes);
    }
    if (!named && LooksLikeWrittenTest(text)) {
        report.push_back(Tr("Converter", "read as a written test"));
        return QuestionsOfDocumentFile(path, ReadTextDocument(bytes, false), options);
    }
    const Table table = ReadDelimited(bytes);
    report.push_back(Fill(Tr("Converter", "read as a table: %1"), {table.layout}));
    return QuestionsOfTable(table);
}

// A word processor's document or a PDF, read from its bytes.
SourceQuiz ReadDocumentBytes(const std::string& source, FileKind kind, const std::string& bytes,
                             const ImportOptions& options, std::vector<std::string>& report) {
    if (kind == FileKind::Docx) {
        report.push_back(Tr("Converter", "read as a Word document"));
        return QuestionsOfDocumentFile(source, ReadDocx(bytes), options);
    }
    if (kind == FileKind::Odt) {
        report.push_back(Tr("Converter", "read as an OpenDocument text"));
        return QuestionsOfDocumentFile(source, ReadOdt(bytes), options);
    }
    report.push_back(Tr("Converter", "read as a PDF"));
    return QuestionsOfDocumentFile(source, ReadPdf(bytes), options);
}

bool IsDocument(FileKind kind) {
    return kind == FileKind::Docx || kind == FileKind::Odt || kind == FileKind::Pdf;
}

// The kinds that are zip archives of parts.
bool IsPackedKind(FileKind kind) {
    return kind == FileKind::Xlsx || kind == FileKind::Ods || kind == FileKind::Docx ||
           kind == FileKind::Odt;
}

// The kind a file's name says it is, where a reader takes it.
std::optional<FileKind> KindNamed(const std::string& path) {
    if (const QuizFormat* format = QuizFormatOf(path); format != nullptr && format->read) {
        return format->kind;
    }
    return std::nullopt;
}

// Reads a Moodle XML file as it streams, within its cap.
SourceQuiz ReadMoodleXmlFile(const std::string& source) {
    QFile file(QFile::decodeName(source.c_str()));
    if (file.size() > static_cast<qint64>(kMostXmlBytes)) {
        return Failed(Fill(Tr("Converter", "%1 is larger than %2 MB, more than any quiz file"),
                           {source, std::to_string(kMostXmlBytes >> 20)}));
    }
    if (!file.open(QIODevice::ReadOnly)) {
        return Failed(Fill(Tr("Converter", "%1 cannot be read: %2"),
                           {source, file.errorString().toStdString()}));
    }
    return ReadMoodleXml(file);
}

// Reads SOURCE by what its bytes are, whatever its name, within its kind's
// cap: Moodle XML as it streams, an Excel 97-2003 workbook from its file,
// any other as bytes (a text file's first kMostSourceBytes, with a note).
// A kind no reader takes is named, never read as a table.
SourceQuiz ReadSourceFile(const std::string& source, const ImportOptions& options,
                          std::string& readPath, bool& cut, std::vector<std::string>& report) {
    FileKindFound kind = KindOfFile(source);
    // Markdown and text may hold HTML (a test in an HTML list): they are
    // read as what their name says.
    const std::string extension = Extension(source);
    if ((kind.kind == FileKind::Html || kind.kind == FileKind::OtherXml) &&
        (IsMarkdownName(source) || extension == ".txt")) {
        kind = {FileKind::Text, {}};
    }
    const bool readable = kind.kind == FileKind::Text || kind.kind == FileKind::MoodleXml ||
                          kind.kind == FileKind::Xlsx || kind.kind == FileKind::Ods ||
                          kind.kind == FileKind::Xls || IsDocument(kind.kind);
    const std::optional<FileKind> named = KindNamed(source);
    if (kind.kind == FileKind::OtherZip && named && IsPackedKind(*named)) {
        return Failed(source + ": " +
                      Fill(Tr("Converter",
                              "it is %1 that is damaged or cut off: its parts cannot be found, "
                              "so nothing of it can be read. Open it in its program and save it "
                              "again, or take an earlier copy"),
                           {KindName({*named, {}})}));
    }
    if (!readable) {
        return Failed(source + ": " + NoReaderFor(kind));
    }
    std::error_code error;
    if (named && *named != kind.kind && fs::is_regular_file(source, error)) {
        report.push_back(Fill(Tr("Converter", "%1 is named %2, but it is %3: read as such"),
                              {source, Extension(source), KindName(kind)}));
    }
    if (kind.kind == FileKind::MoodleXml) {
        readPath = source;
        report.push_back(Tr("Converter", "read as Moodle XML"));
        return ReadMoodleXmlFile(source);
    }
    if (kind.kind == FileKind::Xls) {
        readPath = source;
        return QuestionsOfSheet(ReadOldExcelSpreadsheet(source, SheetOptionsOf(options)), report);
    }
    const bool workbook = kind.kind != FileKind::Text;
    QuizFile file;
    try {
        file = ReadQuizFile(source, workbook ? kMostWorkbookBytes : kMostSourceBytes, !workbook);
    } catch (const QuizError& failure) {
        return Failed(
            failure.Code() == ErrorCode::FileNotFound
                ? Fill(Tr("Converter", "%1 is not there"), {source})
                : Fill(Tr("Converter", "%1 cannot be read: %2"), {source, failure.Detail()}));
    }
    readPath = file.path;
    cut = file.cut;
    if (file.cut) {
        report.push_back(Fill(Tr("Converter",
                                 "only the first %1 MB of %2 are read: a quiz of 500 "
                                 "questions never needs more, and the rest is left "
                                 "out"),
                              {std::to_string(kMostSourceBytes >> 20), source}));
    }
    if (IsDocument(kind.kind)) {
        return ReadDocumentBytes(source, kind.kind, file.bytes, options, report);
    }
    if (workbook) {
        return QuestionsOfSheet(ReadSpreadsheet(file.bytes, SheetOptionsOf(options)), report);
    }
    return ReadText(file.path, file.bytes, options, report);
}

// Whether a picture named in a source lies in the source's folder or one
// below it: a relative name that never climbs above where it starts, and
// no link on its way that leads elsewhere.
bool LiesWithin(const std::string& folder, const std::string& name) {
    const fs::path path(name);
    if (path.empty() || path.is_absolute() || path.has_root_name() || name.front() == '~') {
        return false;
    }
    int depth = 0;
    for (const fs::path& part : path) {
        depth += part == ".." ? -1 : (part == "." || part.empty() ? 0 : 1);
        if (depth < 0) {
            return false;
        }
    }
    std::error_code error;
    const fs::path base = fs::weakly_canonical(folder, error);
    const fs::path target = fs::weakly_canonical(fs::path(folder) / path, error);
    const auto [end, inside] =
        std::mismatch(base.begin(), base.end(), target.begin(), target.end());
    return !error && end == base.end();
}

// A question's picture as the GIF a quiz shows; nothing, with a line, on
// failure.
std::optional<std::string> PictureOf(const AdmittedQuestion& question,
                                     const std::string& sourceFolder, PlaceKind places,
                                     std::vector<std::string>& report) {
    const std::string where = Where(question.line, question.number, question.label, places);
    std::string bytes = question.pictureData ? *question.pictureData : std::string();
    // A name as a teacher reads it in a line: no longer than a line.
    constexpr std::size_t kLongestName = 80;
    // A picture drawn in a document has no name of its own: "its picture".
    const std::string name =
        question.pictureFile.empty()
            ? Tr("Converter", "of the question")
            : (question.pictureFile.size() <= kLongestName
                   ? question.pictureFile
                   : DecodeForDisplay(question.pictureFile, TextEncoding::Utf8, 60));
    if (!question.pictureData && !LiesWithin(sourceFolder, question.pictureFile)) {
        report.push_back(where +
                         Fill(Tr("Converter",
                                 "the picture %1 lies outside the source's folder, so it is "
                                 "left out: put it in that folder or one below it"),
                              {name}));
        return std::nullopt;
    }
    if (!question.pictureData) {
        try {
            bytes = ReadQuizFile(QuizFolder(sourceFolder).PathOf(question.pictureFile),
                                 kMostWorkbookBytes)
                        .bytes;
        } catch (const QuizError& error) {
            report.push_back(where +
                             Fill(error.Code() == ErrorCode::FileNotFound
                                      ? Tr("Converter",
                                           "the picture %1 is not beside the source: the fallback "
                                           "picture shows instead")
                                      : Tr("Converter",
                                           "the picture %1 cannot be read: the fallback picture "
                                           "shows instead"),
                                  {name}));
            return std::nullopt;
        }
    }
    GifResult gif = PictureAsGif(bytes);
    if (gif.gif.empty()) {
        report.push_back(where + Fill(Tr("Converter",
                                         "the picture %1: %2: the fallback picture shows "
                                         "instead"),
                                      {name, gif.error}));
        return std::nullopt;
    }
    if (gif.partial) {
        report.push_back(where + Fill(Tr("Converter",
                                         "the end of %1 is missing (cut short in a copy?): "
                                         "only its top part shows"),
                                      {name}));
    }
    return std::move(gif.gif);
}

}  // namespace

std::string AsItWas(const std::string& destination, bool exists) {
    return Fill(exists ? Tr("Converter", "%1 is as it was") : Tr("Converter", "%1 was not made"),
                {destination});
}

std::string TemplateFolderBeside(const std::string& programFolder) {
    const fs::path program(programFolder);
    for (const fs::path& candidate :
         {program / "../share/games/verakel/template", program / "../template"}) {
        std::error_code error;
        if (fs::is_directory(candidate, error)) {
            return fs::weakly_canonical(candidate, error).string();
        }
    }
    return (program / "../share/games/verakel/template").string();
}

namespace {

ConvertReport& Fail(ConvertReport& report, std::string line) {
    report.lines.push_back(std::move(line));
    report.status = 2;
    return report;
}

// Why a new quiz cannot go into DEST; empty when it can.
std::string WhyNotInto(const std::string& destination, bool exists, bool force) {
    std::error_code error;
    if (exists && !fs::is_directory(destination, error)) {
        return Fill(Tr("Converter", "%1 is a file: name a new folder for the quiz"), {destination});
    }
    if (exists && !force) {
        return Fill(Tr("Converter",
                       "%1 already exists: name a new folder for the quiz, or "
                       "add --force to replace the quiz in it"),
                    {destination});
    }
    return {};
}

// What the source's reading and its admission say: the notes, the
// questions skipped and those past the 500 a quiz holds.
void ReportAdmission(const SourceQuiz& read, const Admission& admitted,
                     std::vector<std::string>& lines) {
    if (!read.markWay.empty()) {
        lines.push_back(Fill(Tr("Converter", "right answers are read as marked %1"),
                             {MarkWayWords(MarkWayNamed(read.markWay))}));
    }
    lines.insert(lines.end(), read.notes.begin(), read.notes.end());
    AddLines(
        lines, admitted.notes.size(), [&](std::size_t i) { return admitted.notes[i]; },
        TrNNoop("Converter", "%n more note(s) about questions"));
    AddLines(
        lines, admitted.skipped.size(),
        [&](std::size_t i) {
            const Skipped& skipped = admitted.skipped[i];
            const std::string where =
                Where(skipped.line, skipped.number, skipped.label, read.places);
            return skipped.text.empty()
                       ? where + Fill(Tr("Converter", "skipped: %1"), {skipped.why})
                       : where + Fill(Tr("Converter", "skipped: %1: “%2”"),
                                      {skipped.why, skipped.text});
        },
        TrNNoop("Converter", "%n more question(s) skipped"));
    AddLines(
        lines, read.unread.size(),
        [&](std::size_t i) {
            const NotRead& line = read.unread[i];
            return Where(line.line, 0, {}, read.places) +
                   Fill(Tr("Converter", "not read (%1): “%2”"), {line.what, line.text});
        },
        TrNNoop("Converter", "%n more line(s) not read"));
    if (admitted.leftOut > 0) {
        lines.push_back(
            Fill(Tr("Converter", "%n more question(s) left out: a quiz holds at most %1", nullptr,
                    admitted.leftOut),
                 {std::to_string(QuestionBank::kCapacity)}));
    }
}

// The new data.txt, with a line for what the bank file could not hold.
void PlanBank(const Admission& admitted, FolderSave& save, std::vector<std::string>& lines) {
    std::vector<QuestionRecord> records;
    for (const AdmittedQuestion& question : admitted.questions) {
        records.push_back(question.record);
    }
    const WrittenBank written = WriteQuestionBank(records);
    for (const BankMend& mend : written.mends) {
        const AdmittedQuestion& question =
            admitted.questions[static_cast<std::size_t>(mend.question - 1)];
        lines.push_back(Where(question.line, question.number, question.label, admitted.places) +
                        Fill(mend.kind == BankMend::Kind::StraightQuote
                                 ? Tr("Converter",
                                      "%1: its straight double quotes became typographic ones "
                                      "(“ ”), which data.txt can hold")
                                 : Tr("Converter",
                                      "%1: its line breaks became blanks, as a box shows one line"),
                             {FieldName(mend.field)}));
    }
    save.files[std::string(kBankFile)] = {std::make_shared<const std::string>(written.bytes), {}};
}

// Each question's picture as its numbered GIF, with a line for each that
// did not come over.
void PlanPictures(const Admission& admitted, const std::string& sourceFolder, FolderSave& save,
                  std::vector<std::string>& lines) {
    std::vector<std::string> pictureLines;
    int number = 0;
    for (const AdmittedQuestion& question : admitted.questions) {
        ++number;
        if (!question.pictureData && question.pictureFile.empty()) {
            continue;
        }
        if (std::optional<std::string> gif =
                PictureOf(question, sourceFolder.empty() ? "." : sourceFolder, admitted.places,
                          pictureLines)) {
            save.files[QuestionPictureName(static_cast<Int16>(number))] = {
                std::make_shared<const std::string>(std::move(*gif)), {}};
        }
    }
    AddLines(
        lines, pictureLines.size(), [&](std::size_t i) { return pictureLines[i]; },
        TrNNoop("Converter", "%n more picture(s) did not come over"));
}

// The teacher's own welcome, fallback and closing pictures and cues stay;
// the template's fill in what the folder lacks.
void PlanFixedFiles(const std::string& templateFolder, const QuizFolder& quiz, bool exists,
                    FolderSave& save) {
    std::error_code error;
    for (fs::directory_iterator it(templateFolder, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (RoleOf(name) == QuizFileRole::Fixed &&
            !(exists && FindFileIgnoringCase(quiz.PathOf(name)))) {
            save.files[name] = {nullptr, it->path().string()};
        }
    }
}

// The last line: how many questions came over, how many were skipped, and
// where the quiz replaced is kept.
std::string CameOver(const Admission& admitted, const QuizFolder& quiz, bool exists) {
    return Fill(Tr("Converter", "%n question(s) came over into %1", nullptr,
                   Count(admitted.questions.size())),
                {quiz.BankPath()}) +
           (admitted.skipped.empty()
                ? std::string()
                : Tr("Converter", "; %n skipped", nullptr, Count(admitted.skipped.size()))) +
           (exists ? Tr("Converter", "; the quiz it replaced is kept as data.txt.bak")
                   : std::string());
}

}  // namespace

ConvertReport ImportQuiz(const std::string& source, const std::string& destination,
                         const ImportOptions& options) {
    ConvertReport report;
    std::error_code error;
    const bool exists = fs::exists(fs::symlink_status(destination, error));
    if (std::string why = WhyNotInto(destination, exists, options.force); !why.empty()) {
        return Fail(report, std::move(why));
    }
    std::string readPath = source;
    bool cut = false;
    const SourceQuiz read = ReadSourceFile(source, options, readPath, cut, report.lines);
    if (!read.failure.empty()) {
        return Fail(report, read.failure + ": " + AsItWas(destination, exists));
    }
    const Admission admitted = Admit(read);
    ReportAdmission(read, admitted, report.lines);
    report.markWay = read.markWay;
    report.markWays = read.markWays;
    for (const AdmittedQuestion& question : admitted.questions) {
        report.numbers.push_back(question.label.empty() ? std::to_string(question.number)
                                                        : question.label);
    }
    if (admitted.questions.empty()) {
        return Fail(report, Fill(Tr("Converter", "no question came over: %1"),
                                 {AsItWas(destination, exists)}));
    }
    const QuizFolder quiz(destination);
    FolderSave save;
    save.folder = destination;
    PlanBank(admitted, save, report.lines);
    PlanPictures(admitted, fs::path(readPath).parent_path().string(), save, report.lines);
    PlanFixedFiles(options.templateFolder, quiz, exists, save);
    if (exists) {
        ReplaceQuizIn(save, FindFileIgnoringCase(quiz.BankPath()).value_or(""));
    }
    const FolderSaveResult saved = SaveFolder(save);
    report.lines.insert(report.lines.end(), saved.notes.begin(), saved.notes.end());
    if (saved.outcome != FolderSaveResult::Outcome::Saved) {
        return Fail(report, Fill(Tr("Converter", "the quiz could not be written: %1; %2"),
                                 {saved.why, AsItWas(destination, exists)}));
    }
    report.lines.push_back(CameOver(admitted, quiz, exists));
    // Complete when every question of the source came over, whatever the
    // notes say about them.
    const bool complete = admitted.leftOut == 0 && !cut;
    report.status = admitted.skipped.empty() && complete ? 0 : 1;
    return report;
}

}  // namespace verakel
