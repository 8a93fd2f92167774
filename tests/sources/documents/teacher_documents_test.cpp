// Written tests as teachers' programs save them (made by
// make-documents.py with python-docx and the word processor): each file
// must give exactly the questions and answers expected.tsv lists for it,
// with the others named and left out.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "document_readers.h"

namespace verakel {
namespace {

// Folder of the corpus, set at build time through VERAKEL_DOCUMENTS; every file name from
// expected.tsv is joined to it with "/".
const std::string kDocuments = VERAKEL_DOCUMENTS;

// One row of expected.tsv. questions is empty when no question comes over, and skipped counts the
// questions named as left out.
struct Expected {
    std::string file;
    std::string questions;  // "text=answer | ..."
    int skipped = 0;
};

// gtest prints a parameter with this, so a failing case is named by its file alone.
void PrintTo(const Expected& expected, std::ostream* out) {
    *out << expected.file;
}

// Each line must hold three tab-separated fields with a number in the third, because std::stoi
// throws otherwise. If expected.tsv cannot be opened, no rows are read and no cases are made.
std::vector<Expected> ExpectedFiles() {
    std::ifstream in(kDocuments + "/expected.tsv");
    std::vector<Expected> all;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        Expected each;
        std::string skipped;
        std::getline(fields, each.file, '\t');
        std::getline(fields, each.questions, '\t');
        std::getline(fields, skipped, '\t');
        each.skipped = std::stoi(skipped);
        all.push_back(each);
    }
    return all;
}

// Binary mode keeps every byte as stored; a path that cannot be opened gives an empty string.
std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The extension runs from the last '.' on, so "bold-en-writer.docx" gives ".docx". Anything that
// is not .docx, .odt or .pdf is read as text, and as Markdown only for ".md"; a name with no '.'
// makes substr throw.
Document Read(const std::string& file) {
    const std::string bytes = Bytes(kDocuments + "/" + file);
    const std::string extension = file.substr(file.rfind('.'));
    if (extension == ".docx") {
        return ReadDocx(bytes);
    }
    if (extension == ".odt") {
        return ReadOdt(bytes);
    }
    if (extension == ".pdf") {
        return ReadPdf(bytes);
    }
    return ReadTextDocument(bytes, extension == ".md");
}

class TeacherDocuments : public testing::TestWithParam<Expected> {};

// The failure must be empty before anything else is compared. Each skipped question's number and
// reason is printed beside a mismatch to show why it was left out.
TEST_P(TeacherDocuments, ComeOverAsTheTeacherMarkedThem) {
    const Expected& expected = GetParam();
    const SourceQuiz quiz = QuestionsOfDocument(Read(expected.file));
    ASSERT_EQ(quiz.failure, "");
    const Admission admitted = Admit(quiz);
    std::string questions;
    for (const AdmittedQuestion& question : admitted.questions) {
        questions += (questions.empty() ? "" : " | ") + question.record.Question + "=" +
                     question.record.CorrectAnswer;
    }
    std::string why;
    for (const Skipped& skipped : admitted.skipped) {
        why += std::to_string(skipped.number) + ": " + skipped.why + "\n";
    }
    EXPECT_EQ(questions, expected.questions) << why;
    EXPECT_EQ(static_cast<int>(admitted.skipped.size()), expected.skipped) << why;
}

// Characters that are neither letters nor digits become '_', so "bold-en.docx" names the case
// "bold_en_docx"; the unsigned char cast keeps std::isalnum defined for bytes above 127.
INSTANTIATE_TEST_SUITE_P(Corpus, TeacherDocuments, testing::ValuesIn(ExpectedFiles()),
                         [](const testing::TestParamInfo<Expected>& info) {
                             std::string name = info.param.file;
                             for (char& c : name) {
                                 c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });

// Written tests typed as text: what the recogniser takes, and what it
// names and leaves out rather than guess.
TEST(WrittenTests, AreReadAsMarkedAndNeverGuessed) {
    const struct {
        const char* text;
        const char* questions;
        int skipped;
    } cases[] = {
        {"Answers must be circled.\n1. Q?\na) x\nb) *y\nc) z\nd) w\n", "Q?=y", 0},
        {"1. Q?\na) x\nb) y\nc) z\nd) w\n2. R?\na) 1\nb) 2\nc) 3\nd) 4\nKey: 1-c, 2-d\n",
         "Q?=z | R?=4", 0},
        {"1. Q?\na) x\nb) y\nc) z\nd) w\nAnswer: D\n", "Q?=w", 0},
        {"1. Q?\na) **x**\nb) **y**\nc) z\nd) w\n", "", 1},              // two marked
        {"1. **Q?**\na) **x**\nb) **y**\nc) **z**\nd) **w**\n", "", 1},  // all bold: none
        {"1. Q?\na) x\nb) *y\nc) z\nd) w\nAnswer: A\n", "", 1},          // mark and line differ
        {"1. Q?\na) x\nb) *y\nc) z\n", "", 1},                           // three choices
        {"1. The sun is a star.\na) *True\nb) False\n", "", 1},
        {"1. Describe the water cycle.\n2. Q?\na) x\nb) y\nc) z\nd) *w\n", "Q?=w", 1},
        {"1. Q?\na) x\tb) y\tc) ✓ z\td) w\n", "Q?=z", 0},
    };
    for (const auto& each : cases) {
        // The second argument true reads the text as Markdown, so "**x**" is bold. The failure is
        // not checked here; a text that does not read shows up as wrong questions.
        const Admission admitted = Admit(QuestionsOfDocument(ReadTextDocument(each.text, true)));
        std::string questions;
        for (const AdmittedQuestion& question : admitted.questions) {
            questions += (questions.empty() ? "" : " | ") + question.record.Question + "=" +
                         question.record.CorrectAnswer;
        }
        EXPECT_EQ(questions, each.questions) << each.text;
        EXPECT_EQ(static_cast<int>(admitted.skipped.size()), each.skipped) << each.text;
    }
}

// The first question of these has a picture under its text; no other has.
TEST(WrittenTests, APictureInAQuestionIsItsPicture) {
    for (const char* file :
         {"bold-en.docx", "bold-en-writer.odt", "bold-en-writer.docx", "bold-en.pdf"}) {
        const Admission admitted = Admit(QuestionsOfDocument(Read(file)));
        // The size is asserted first because indexing [1] and [2] needs three questions.
        ASSERT_EQ(admitted.questions.size(), 3u) << file;
        EXPECT_TRUE(admitted.questions[0].pictureData) << file;
        EXPECT_FALSE(admitted.questions[1].pictureData) << file;
        EXPECT_FALSE(admitted.questions[2].pictureData) << file;
    }
}

TEST(WrittenTests, AFileOfAnotherKindIsNamedNotRead) {
    // Each input is cut short or not of its kind, and every reader must report a failure with no
    // blocks rather than give part of a document.
    for (const Document& document :
         {ReadDocx("not a zip"), ReadOdt("PK\x03\x04 cut"), ReadPdf("%PDF-1.4 cut off")}) {
        EXPECT_NE(document.failure, "");
        EXPECT_TRUE(document.blocks.empty());
    }
}

}  // namespace
}  // namespace verakel
