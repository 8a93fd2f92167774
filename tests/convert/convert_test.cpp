// The converter's readers on real exports (made by the programs that write
// them: see make-exports.py), and the round trip out and back in.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>

#include "moodle_xml.h"
#include "spreadsheet.h"
#include "table_source.h"
#include "text_formats.h"

namespace verakel {
namespace {

std::string Bytes(const std::string& name) {
    std::ifstream in(std::string(VERAKEL_EXPORTS) + "/" + name, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

SourceQuiz ReadByName(const std::string& name) {
    const std::string bytes = Bytes(name);
    if (name.ends_with(".ods") || name.ends_with(".xlsx")) {
        return QuestionsOfTable(ReadSpreadsheet(bytes).table);
    }
    if (name.ends_with(".xml")) {
        return ReadMoodleXml(bytes);
    }
    if (name.ends_with(".gift")) {
        return ReadGift(bytes);
    }
    if (name.starts_with("aiken")) {
        return ReadAiken(bytes);
    }
    return QuestionsOfTable(ReadDelimited(bytes));
}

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
    EXPECT_EQ(moodle.questions[0].pictureData.substr(1, 3), "PNG");
}

// Texts that the formats must carry: their special characters, quotes,
// accents, and letters and numbers that could pass for answer keys.
std::string RandomText(std::mt19937& random) {
    static const std::vector<std::string> kPieces = {
        "Paris", "2",           "B", "\"",          "'",
        ",",     ";",           "~", "=",           "#",
        "{",     "}",           ":", "\\",          "<",
        "&amp;", "&",           ">", "caf\xC3\xA9", "\xE2\x80\x9C",
        "%",     "100%",        "x", "A.",          "ANSWER",
        "//",    "\xE2\x82\xAC"};
    std::uniform_int_distribution<std::size_t> piece(0, kPieces.size() - 1);
    std::uniform_int_distribution<int> words(1, 4);
    std::string text;
    const int count = words(random);
    for (int i = 0; i < count; ++i) {
        text += (i == 0 ? "" : " ") + kPieces[piece(random)];
    }
    return text;
}

// Any quiz written out in any format reads back as the same questions.
TEST(ExportFormats, ReadBackAsTheSameQuestions) {
    using Writer = std::function<std::string(const std::vector<ExportQuestion>&)>;
    using Reader = std::function<SourceQuiz(const std::string&)>;
    const struct {
        const char* name;
        Writer write;
        Reader read;
    } formats[] = {
        {"Aiken", WriteAiken, [](const std::string& bytes) { return ReadAiken(bytes); }},
        {"GIFT", WriteGift, [](const std::string& bytes) { return ReadGift(bytes); }},
        {"Moodle XML", WriteMoodleXml,
         [](const std::string& bytes) { return ReadMoodleXml(bytes); }},
        {"CSV", [](const auto& q) { return WriteDelimited(q, ','); },
         [](const std::string& bytes) { return QuestionsOfTable(ReadDelimited(bytes)); }},
        {"TSV", [](const auto& q) { return WriteDelimited(q, '\t'); },
         [](const std::string& bytes) { return QuestionsOfTable(ReadDelimited(bytes)); }},
    };
    std::mt19937 random(20261208);
    for (int round = 0; round < 200; ++round) {
        std::vector<ExportQuestion> quiz;
        std::vector<QuestionRecord> expected;
        const int count = 1 + round % 7;
        for (int n = 1; n <= count; ++n) {
            ExportQuestion question{n, RandomText(random), {}, static_cast<int>(random() % 4), {},
                                    {}};
            for (int i = 0; i < 4; ++i) {
                question.choices.push_back(RandomText(random));
            }
            const std::string& answer = question.choices[static_cast<std::size_t>(question.right)];
            expected.push_back({question.text, question.choices[0], question.choices[1],
                                question.choices[2], question.choices[3], answer});
            quiz.push_back(question);
        }
        for (const auto& format : formats) {
            const Admission back = Admit(format.read(format.write(quiz)));
            std::vector<QuestionRecord> records;
            for (const AdmittedQuestion& question : back.questions) {
                records.push_back(question.record);
            }
            ASSERT_EQ(records, expected) << format.name << ", round " << round << ":\n"
                                         << format.write(quiz);
        }
    }
}

}  // namespace
}  // namespace verakel

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
