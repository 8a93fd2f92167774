// The converter on real exports (made by the programs that write them: see
// tests/sources/sheets/make-exports.py), and the round trip out and back in.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "bank_writer.h"
#include "html_text.h"
#include "moodle_xml.h"
#include "picture_gif.h"
#include "import_export.h"
#include "spreadsheet.h"
#include "table_source.h"
#include "temp_dir.h"
#include "text_formats.h"

namespace verakel {
namespace {

// Reads a whole file of the given folder, by default the folder of real exports, as raw bytes. A
// file that cannot be opened gives an empty string.
std::string Bytes(const std::string& name, const char* folder = VERAKEL_EXPORTS) {
    std::ifstream in(std::string(folder) + "/" + name, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Picks the reader by name, in this order: .ods and .xlsx as spreadsheets, .xml as Moodle XML,
// .gift as GIFT, any name containing the lower-case word aiken as Aiken, and all else as delimited
// text. So aiken.txt and many.aiken read as Aiken, and rows.csv as delimited.
SourceQuiz ReadAs(const std::string& name, const std::string& bytes) {
    if (name.ends_with(".ods") || name.ends_with(".xlsx")) {
        const SheetResult sheet = ReadSpreadsheet(bytes);
        SourceQuiz quiz = QuestionsOfTable(sheet.table);
        // The sheet's error is kept as the quiz's failure while its table is still turned into
        // questions, so a sheet that failed can carry both.
        quiz.failure = sheet.error;
        return quiz;
    }
    if (name.ends_with(".xml")) {
        return ReadMoodleXml(bytes);
    }
    if (name.ends_with(".gift")) {
        return ReadGift(bytes);
    }
    if (name.find("aiken") != std::string::npos) {
        return ReadAiken(bytes);
    }
    return QuestionsOfTable(ReadDelimited(bytes));
}

SourceQuiz ReadByName(const std::string& name) {
    return ReadAs(name, Bytes(name));
}

std::string Repeated(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) {
        out += piece;
    }
    return out;
}

// True when some line holds the part; an empty list holds none.
bool AnyContains(const std::vector<std::string>& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(), [&part](const std::string& line) {
        return line.find(part) != std::string::npos;
    });
}

// Writes the image in the given format through a buffer in memory. If Qt cannot write that format,
// the bytes stay empty, which the picture test asserts against.
std::string Encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// Any picture a teacher has becomes the game's GIF, fitted to the panel; a
// file cut short is said to be.
TEST(PictureAsGif, EveryFormatBecomesAGifThatFitsAndACutFileIsNamed) {
    // 800 by 600, with a pattern in every pixel so that the JPEG has detail. Fitted to the 241 by
    // 185 panel, the width binds: 600 × 241 / 800 = 180.75, so the result is 241 by 180.
    QImage photo(800, 600, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y) {
        for (int x = 0; x < photo.width(); ++x) {
            photo.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
        }
    }
    const std::string jpeg = Encoded(photo, "JPG");
    // A fully transparent picture, so that an alpha channel goes into the GIF conversion.
    QImage clear(100, 50, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    // The 100 by 50 PNG already fits and keeps its size. The JPEG cut to two thirds still converts
    // to 241 by 180 but is marked partial. Bytes that are no picture give no GIF.
    const struct {
        const char* name;
        std::string bytes;
        bool converts;
        QSize size;
        bool partial;
    } rows[] = {
        {"a photo", jpeg, true, {241, 180}, false},
        {"a photo cut short", jpeg.substr(0, jpeg.size() * 2 / 3), true, {241, 180}, true},
        {"a WebP", Encoded(photo, "WEBP"), true, {241, 180}, false},
        {"a PNG with transparency", Encoded(clear, "PNG"), true, {100, 50}, false},
        {"no picture at all", "not a picture", false, {}, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Empty bytes from an encoder Qt lacks fail here, instead of later as a conversion that
        // failed.
        ASSERT_FALSE(row.bytes.empty());
        const GifResult gif = PictureAsGif(row.bytes);
        // A GIF was made exactly when its bytes are not empty; otherwise the error is shown.
        EXPECT_EQ(!gif.gif.empty(), row.converts) << gif.error;
        if (row.converts) {
            // GIF8 begins both GIF87a and GIF89a files.
            EXPECT_EQ(gif.gif.substr(0, 4), "GIF8");
            EXPECT_EQ(QSize(gif.width, gif.height), row.size);
            EXPECT_EQ(gif.partial, row.partial);
        }
    }
}

// HTML as the text it shows, for every format that holds HTML.
TEST(HtmlToText, OnlyRealTagsAreTagsAndEveryEntityIsDecoded) {
    // The rows show the rules. A < or > followed by a blank stays text. A comment, and a script
    // with its content, go whole. An unknown entity, a bare & and an &amp with no semicolon stay
    // as written. A <br>, a <p>, list items and any run of blanks become one blank.
    const struct {
        const char* html;
        const char* text;
    } rows[] = {
        {"If x < y and y > z, then x < z?", "If x < y and y > z, then x < z?"},
        {"<p>Caf&eacute; &#8364; &#x20AC; &copy;</p>",
         "Caf\xC3\xA9 \xE2\x82\xAC \xE2\x82\xAC \xC2\xA9"},
        {"greeting:<br>What language?<p>Which?</p>", "greeting: What language? Which?"},
        {"5 &gt; 3 <b>really</b>", "5 > 3 really"},
        {"<!-- a note -->Text<script>x = 1 < 2;</script>", "Text"},
        {"&unknown; & &amp", "&unknown; & &amp"},
        {"<ul><li>one</li><li>two</li></ul>", "one two"},
        {"a&nbsp;&nbsp;b\n\n c", "a b c"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(HtmlToText(row.html), row.text) << row.html;
    }
}

// Hostile and damaged files, each from the smallest file that shows it:
// every one gets its verdict, and none is read in part where that would be
// read wrong. (Their times and memory at full size: bench/convert_bench.)
TEST(ImportReaders, HostileAndDamagedFilesGetTheirVerdict) {
    // Folder of crafted files, read through Bytes.
    const char* hostile = VERAKEL_HOSTILE;
    const struct {
        const char* name;
        std::string file;
        std::string bytes;
        std::string failure;  // part of why nothing is taken; empty when something is
        std::size_t admitted;
        int leftOut;
        std::string note;  // part of a note of the reader's or the admission's
    } rows[] = {
        {"2,600 rows", "rows.csv", Repeated("Q,a,b,c,d,a\r\n", 2600), "", 500, 2100, ""},
        {"2,600 GIFT questions", "many.gift", Repeated("Q? {=a ~b ~c ~d}\n\n", 2600), "", 500, 2100,
         ""},
        {"2,600 Aiken questions", "many.aiken",
         Repeated("Q?\nA. a\nB. b\nC. c\nD. d\nANSWER: A\n\n", 2600), "", 500, 2100, ""},
        {"an unquoted cell of 1 MB", "cell.csv", "Q," + std::string(1 << 20, 'y') + ",b,c,d,b\r\n",
         "", 1, 0, "cut there"},
        {"a line of 4 MB in Aiken", "line.aiken",
         std::string(4 << 20, 'x') + "\nA. a\nB. b\nC. c\nD. d\nANSWER: B\n", "", 1, 0,
         "the question is longer"},
        {"a UTF-8 mark and one bad byte", "mark.csv",
         "\xEF\xBB\xBF"
         "Caf\xC3\xA9 \xE2\x9C\x93?,a,b,c,d,a\r\nBad \xE9 byte,a,b,c,d,a\r\n",
         "", 2, 0, "line 2:"},
        {"a repeat bomb", "repeat-bomb.ods", Bytes("repeat-bomb.ods", hostile), "", 0, 0, ""},
        {"a shared text used by every cell", "shared-bomb.xlsx", Bytes("shared-bomb.xlsx", hostile),
         "", 500, 100, "cut there"},
        {"a sheet cut off", "cut-off.ods", Bytes("cut-off.ods", hostile), "content.xml, line 1", 0,
         0, ""},
        {"a shared text missing", "missing-shared.xlsx", Bytes("missing-shared.xlsx", hostile), "",
         1, 0, ""},
        {"Moodle XML cut off", "cut-off.xml", Bytes("cut-off.xml", hostile), "line 6", 0, 0, ""},
        {"an empty picture in Moodle XML", "empty-picture.xml", Bytes("empty-picture.xml", hostile),
         "", 1, 0, "sun.png is empty"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const SourceQuiz read = ReadAs(row.file, row.bytes);
        // A row that expects a failure checks only that its text holds the expected part, and goes
        // no further.
        if (!row.failure.empty()) {
            EXPECT_NE(read.failure.find(row.failure), std::string::npos) << read.failure;
            continue;
        }
        // Every other row must read without failure, however damaged.
        EXPECT_EQ(read.failure, "");
        const Admission admitted = Admit(read);
        // 2,600 questions admit 500 and leave out 2,100 in each of CSV, GIFT and Aiken, so
        // admission stops at 500.
        EXPECT_EQ(admitted.questions.size(), row.admitted);
        // leftOut is checked only where the row gives a positive count.
        if (row.leftOut > 0) {
            EXPECT_EQ(admitted.leftOut, row.leftOut);
        }
        for (const AdmittedQuestion& question : admitted.questions) {
            // No admitted question is longer than four bytes, the most a UTF-8 character takes,
            // for each shown character, so the 1 MB cell and the 4 MB line come through cut.
            EXPECT_LE(question.record.Question.size(), 4 * QuestionBank::kMostShownCharacters);
        }
        if (!row.note.empty()) {
            // The notes of the reader and of the admission are searched together, since either may
            // hold the expected text.
            std::vector<std::string> notes = read.notes;
            notes.insert(notes.end(), admitted.notes.begin(), admitted.notes.end());
            EXPECT_TRUE(AnyContains(notes, row.note)) << row.note;
        }
    }
    // The text beside the bad byte is read as UTF-8, not as Windows-1252.
    const Admission marked = Admit(ReadAs("mark.csv",
                                          "\xEF\xBB\xBF"
                                          "Caf\xC3\xA9?,a,b,c,d,a\r\nB\xE9,a,b,c,d,a\r\n"));
    ASSERT_EQ(marked.questions.size(), 2u);
    EXPECT_EQ(marked.questions[0].record.Question, "Caf\xC3\xA9?");
    // The lone byte after B becomes the three bytes of U+FFFD, while the mark keeps the first line
    // read as UTF-8.
    EXPECT_EQ(marked.questions[1].record.Question, "B\xEF\xBF\xBD");
    // The row whose shared text is missing is named with why.
    const Admission missing =
        Admit(ReadAs("missing-shared.xlsx", Bytes("missing-shared.xlsx", hostile)));
    ASSERT_EQ(missing.skipped.size(), 1u);
    EXPECT_EQ(missing.skipped[0].line, 2);
    EXPECT_NE(missing.skipped[0].why.find("E2"), std::string::npos) << missing.skipped[0].why;
}

// The four questions that every spreadsheet export holds, with quotes and an accent. One answer is
// 16, a number that could be taken for an answer key.
const std::vector<std::string> kSpreadsheetQuestions = {
    "Who was the first president of the USA?", "Who said \"Eureka\"?",
    "Which drink is a caf\xC3\xA9 au lait?", "How many legs has a spider, counted twice?"};
const std::vector<std::string> kSpreadsheetAnswers = {"George Washington", "Archimedes",
                                                      "Coffee with milk", "16"};

// Each export comes over with its questions, right answers, pictures and
// the lines of what was skipped.
TEST(ImportReaders, ReadEachRealExport) {
    const struct {
        const char* file;
        std::vector<std::string> questions;
        std::vector<std::string> answers;
        std::vector<int> skippedLines;
        std::string note;  // one of the reader's notes
    } rows[] = {
        {"excel-utf8.csv", kSpreadsheetQuestions, kSpreadsheetAnswers, {}, "names the columns"},
        {"excel-semicolon-1252.csv", kSpreadsheetQuestions, kSpreadsheetAnswers, {}, "text"},
        {"libreoffice.csv", kSpreadsheetQuestions, kSpreadsheetAnswers, {}, "letters A to D"},
        {"numbers.tsv", kSpreadsheetQuestions, kSpreadsheetAnswers, {}, "numbers 1 to 4"},
        {"letters.xlsx", kSpreadsheetQuestions, kSpreadsheetAnswers, {}, "letters A to D"},
        {"letters.ods", kSpreadsheetQuestions, kSpreadsheetAnswers, {}, "letters A to D"},
        {"word-processor.txt",
         {"Who wrote Hamlet?", "Wie hei\xC3\x9Ft die Hauptstadt?"},
         {"Shakespeare", "Berlin"},
         {},
         "text"},
        {"aiken.txt",
         {"Who was the first president of the USA?", "Which planet is known as the Red Planet?"},
         {"George Washington", "Mars"},
         {15},
         ""},
        {"gift.gift",
         {"Who said \"Eureka\"?", "What is 2 + 2 = ?", "Which of these is a mammal?"},
         {"Archimedes", "4", "Whale"},
         {20, 22},
         ""},
        {"moodle.xml", {"What shines in this picture?"}, {"The sun"}, {54}, ""},
    };
    // Each export is read by its name and admitted; questions, answers and skipped lines are
    // compared in order.
    for (const auto& row : rows) {
        const SourceQuiz read = ReadByName(row.file);
        const Admission admitted = Admit(read);
        std::vector<std::string> questions;
        std::vector<std::string> answers;
        for (const AdmittedQuestion& question : admitted.questions) {
            questions.push_back(question.record.Question);
            answers.push_back(question.record.CorrectAnswer);
        }
        std::vector<int> skipped;
        for (const Skipped& skip : admitted.skipped) {
            skipped.push_back(skip.line);
        }
        EXPECT_EQ(questions, row.questions) << row.file;
        EXPECT_EQ(answers, row.answers) << row.file;
        EXPECT_EQ(skipped, row.skippedLines) << row.file;
        if (!row.note.empty()) {
            // Only the reader's notes are searched here, not the admission's.
            bool noted = false;
            for (const std::string& note : read.notes) {
                noted = noted || note.find(row.note) != std::string::npos;
            }
            EXPECT_TRUE(noted) << row.file;
        }
    }
    // Moodle's embedded picture comes along.
    const Admission moodle = Admit(ReadByName("moodle.xml"));
    ASSERT_EQ(moodle.questions.size(), 1u);
    EXPECT_EQ(moodle.questions[0].pictureFile, "sun.png");
    // A PNG file begins with one byte and then PNG, so bytes 1 to 3 show that the embedded data
    // came along.
    EXPECT_EQ(moodle.questions[0].pictureData->substr(1, 3), "PNG");
}

// Texts that the formats must carry: their special characters, quotes,
// accents, and letters and numbers that could pass for answer keys.
std::string RandomText(std::mt19937& random) {
    // Pieces that mean something in one format or another: quotes, commas and semicolons, GIFT's ~
    // = # { } : and backslash, Aiken's A. and ANSWER, HTML's < > and entities, line breaks, and
    // the B and 2 that look like keys.
    static const std::vector<std::string> kPieces = {"Paris",
                                                     "2",
                                                     "B",
                                                     "\"",
                                                     "'",
                                                     ",",
                                                     ";",
                                                     "~",
                                                     "=",
                                                     "#",
                                                     "{",
                                                     "}",
                                                     ":",
                                                     "\\",
                                                     "<",
                                                     "&amp;",
                                                     "&",
                                                     ">",
                                                     "caf\xC3\xA9",
                                                     "\xE2\x80\x9C",
                                                     "%",
                                                     "100%",
                                                     "x",
                                                     "A.",
                                                     "ANSWER",
                                                     "//",
                                                     "\xE2\x82\xAC",
                                                     " ",
                                                     "\n",
                                                     ", \""};
    std::uniform_int_distribution<std::size_t> piece(0, kPieces.size() - 1);
    std::uniform_int_distribution<int> words(1, 4);
    std::string text;
    const int count = words(random);
    for (int i = 0; i < count; ++i) {
        // One to four pieces, joined by blanks.
        text += (i == 0 ? "" : " ") + kPieces[piece(random)];
    }
    // Never only blanks: a text that shows nothing is no question.
    return Trimmed(OneLine(text)).empty() ? text + "x" : text;
}

// Any quiz written out in any format reads back as the same questions.
TEST(ExportFormats, ReadBackAsTheSameQuestions) {
    using Writer = std::function<std::string(const std::vector<ExportQuestion>&)>;
    using Reader = std::function<SourceQuiz(const std::string&)>;
    // What a format keeps of a text: a line break is a blank in each, and
    // HTML (Moodle XML) also takes a run of blanks as one.
    using Kept = std::function<std::string(const std::string&)>;
    // line keeps a text as one trimmed line; html keeps it Simplified, with each run of blanks as
    // one.
    const Kept line = [](const std::string& text) { return Trimmed(OneLine(text)); };
    const Kept html = [](const std::string& text) { return Simplified(text); };
    const struct {
        const char* name;
        Writer write;
        Reader read;
        Kept kept;
    } formats[] = {
        {"Aiken", WriteAiken, [](const std::string& bytes) { return ReadAiken(bytes); }, line},
        {"GIFT", WriteGift, [](const std::string& bytes) { return ReadGift(bytes); }, line},
        {"Moodle XML", WriteMoodleXml,
         [](const std::string& bytes) { return ReadMoodleXml(bytes); }, html},
        {"CSV", [](const auto& q) { return WriteDelimited(q, ','); },
         [](const std::string& bytes) { return QuestionsOfTable(ReadDelimited(bytes)); }, line},
        {"TSV", [](const auto& q) { return WriteDelimited(q, '\t'); },
         [](const std::string& bytes) { return QuestionsOfTable(ReadDelimited(bytes)); }, line},
    };
    // A fixed seed, so that a failing round repeats exactly.
    std::mt19937 random(20261208);
    for (int round = 0; round < 200; ++round) {
        std::vector<ExportQuestion> quiz;
        std::vector<QuestionRecord> expected;
        // 1 to 7 questions a round, from 1 + round % 7.
        const int count = 1 + round % 7;
        for (int n = 1; n <= count; ++n) {
            ExportQuestion question{n, RandomText(random), {}, static_cast<int>(random() % 4), {},
                                    {}};
            for (int i = 0; i < 4; ++i) {
                question.choices.push_back(RandomText(random));
            }
            // The expected right answer is the text of the right choice, whose index is drawn at
            // random from 0 to 3.
            const std::string& answer = question.choices[static_cast<std::size_t>(question.right)];
            expected.push_back({question.text, question.choices[0], question.choices[1],
                                question.choices[2], question.choices[3], answer});
            quiz.push_back(question);
        }
        for (const auto& format : formats) {
            // Each quiz goes out in the format, comes back through its reader, and passes through
            // admission.
            const Admission back = Admit(format.read(format.write(quiz)));
            std::vector<QuestionRecord> records;
            for (const AdmittedQuestion& question : back.questions) {
                records.push_back(question.record);
            }
            std::vector<QuestionRecord> kept;
            for (std::size_t i = 0; i < quiz.size(); ++i) {
                // Aiken leaves out what Moodle would read as a choice.
                if (std::string_view(format.name) != "Aiken" || !AikenCannotHold(quiz[i])) {
                    // Each other format must keep every question.
                    kept.push_back(expected[i]);
                }
            }
            // Expected texts pass through what the format keeps before the comparison.
            for (QuestionRecord& record : kept) {
                for (std::string* text :
                     {&record.Question, &record.ChoiceA, &record.ChoiceB, &record.ChoiceC,
                      &record.ChoiceD, &record.CorrectAnswer}) {
                    *text = format.kept(*text);
                }
            }
            // On a mismatch, the written file is printed to show the case.
            ASSERT_EQ(records, kept) << format.name << ", round " << round << ":\n"
                                     << format.write(quiz);
        }
    }
}

// Maps each name at the folder's top level to its bytes, for byte-for-byte comparisons.
std::map<std::string, std::string> Files(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        files[entry.path().filename().string()] =
            Bytes(entry.path().filename().string(), folder.c_str());
    }
    return files;
}

// A quiz is replaced as a whole or not at all; an export never overwrites
// without being asked, and never the quiz's own files.
TEST(ConvertQuiz, ReplacesAQuizOnlyAsAWholeAndNeverWhatItWasNotAskedTo) {
    // The source CSV with two questions lies beside the quiz folder in a temporary root.
    testing::TempDir root;
    const std::string source = root.File("quiz.csv");
    root.Write("quiz.csv", "Q1?,a,b,c,d,a\r\nQ2?,a,b,c,d,b\r\n");
    ImportOptions options;
    options.templateFolder = VERAKEL_TEMPLATE;
    const std::string quiz = root.File("quiz");
    std::filesystem::create_directory(quiz);
    // An existing quiz: an old bank, the teacher's own welcome picture, two question pictures and
    // a file of the teacher's notes.
    for (const auto& [name, bytes] : std::map<std::string, std::string>{
             {"data.txt", "\"Old?\",\"a\",\"b\",\"c\",\"d\",\"a\"\r\n"},
             {"beg.gif", "the teacher's own welcome"},
             {"101.gif", "old picture"},
             {"105.gif", "stale picture"},
             {"notes.txt", "the teacher's notes"}}) {
        std::ofstream(quiz + "/" + name, std::ios::binary) << bytes;
    }
    const auto before = Files(quiz);
    // Not without --force.
    EXPECT_EQ(ImportQuiz(source, quiz, options).status, 2);
    // The refusal leaves every file as it was, byte for byte.
    EXPECT_EQ(Files(quiz), before);
    // A full disk with --force: the old quiz stays whole, and so does a new one.
    options.force = true;
    // Writing past the file-size limit raises SIGXFSZ, whose default action ends the process. With
    // the signal ignored, the write fails with an error instead, as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // A soft limit of 16 bytes with the hard limit unchanged, so that the old limit can be
    // restored after the two imports.
    const rlimit full{16, limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    const ConvertReport onFullDisk = ImportQuiz(source, quiz, options);
    const ConvertReport newOnFullDisk = ImportQuiz(source, root.File("new"), options);
    setrlimit(RLIMIT_FSIZE, &limit);
    EXPECT_EQ(onFullDisk.status, 2);
    EXPECT_EQ(Files(quiz), before);
    EXPECT_EQ(newOnFullDisk.status, 2);
    // The failed import into a new folder leaves no folder named new behind.
    EXPECT_EQ(Files(root.Path()).count("new"), 0u);
    EXPECT_EQ(Files(root.Path()).size(), 2u);  // the source and the quiz, nothing beside
    // With --force: the new quiz as a whole, the old bank kept, the stale
    // pictures gone, the teacher's own files kept, the template filling in.
    EXPECT_EQ(ImportQuiz(source, quiz, options).status, 0);
    const auto after = Files(quiz);
    // The old bank is kept beside the new one as data.txt.bak.
    EXPECT_EQ(after.at("data.txt.bak"), before.at("data.txt"));
    EXPECT_NE(after.at("data.txt").find("Q2?"), std::string::npos);
    EXPECT_EQ(after.at("beg.gif"), before.at("beg.gif"));
    EXPECT_EQ(after.at("notes.txt"), before.at("notes.txt"));
    // Both old question pictures are removed.
    EXPECT_EQ(after.count("101.gif") + after.count("105.gif"), 0u);
    // not.gif and LASER.WAV are filled in from the template folder.
    EXPECT_EQ(after.count("not.gif") + after.count("LASER.WAV"), 2u);
    // An export never replaces a file unasked, nor a file of the quiz itself.
    const std::string exported = root.File("out.gift");
    root.Write("out.gift", "mine");
    // Without the overwrite argument, an existing target is refused and keeps its bytes.
    EXPECT_EQ(ExportQuiz(QuizFolder(quiz), exported).status, 2);
    EXPECT_EQ(Bytes("out.gift", root.Path().c_str()), "mine");
    // Even with that argument, a target inside the quiz folder is refused, and the quiz stays as
    // it was.
    EXPECT_EQ(ExportQuiz(QuizFolder(quiz), quiz + "/data.txt", true).status, 2);
    EXPECT_EQ(Files(quiz), after);
    EXPECT_EQ(ExportQuiz(QuizFolder(quiz), exported, true).status, 0);
    // The allowed export holds the imported questions.
    EXPECT_NE(Bytes("out.gift", root.Path().c_str()).find("Q2?"), std::string::npos);
}

}  // namespace
}  // namespace verakel
