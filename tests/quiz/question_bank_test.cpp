/*
 * Tests how a quiz bank is read. ParseQuestionBank splits bytes into six-field records (question,
 * four choices, correct answer) stored in a QuestionBank, and the tests cover its field rules,
 * failures that carry code, line and file name, the 500-entry capacity, stale entries left by a
 * shorter reload, encoding detection and the optional trace. LoadQuestionBank finds data.txt in a
 * QuizFolder. Records and Parse flatten a bank into plain field lists so that whole results
 * compare in one assertion.
 */
#include "question_bank.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <tuple>
#include <vector>

#include "quiz_error.h"
#include "test_support.h"

namespace verakel {
namespace {

using testing::TempDir;
using Fields = std::vector<std::string>;

// Entries are numbered from 1, and only those up to QuestionCount are collected; entries above the
// count may still hold old text.
std::vector<Fields> Records(const QuestionBank& bank) {
    std::vector<Fields> out;
    for (int n = 1; n <= bank.QuestionCount; ++n) {
        const QuestionRecord& r = bank.Record(n);
        out.push_back({r.Question, r.ChoiceA, r.ChoiceB, r.ChoiceC, r.ChoiceD, r.CorrectAnswer});
    }
    return out;
}

std::vector<Fields> Parse(std::string_view bytes) {
    QuestionBank bank;
    ParseQuestionBank(bytes, "data.txt", bank);
    return Records(bank);
}

// Record("7") gives one quoted record ending in CR LF whose correct answer equals choice A, e.g.
// "Q7","A7",…,"A7".
std::string Record(const std::string& tag) {
    return "\"Q" + tag + "\",\"A" + tag + "\",\"B" + tag + "\",\"C" + tag + "\",\"D" + tag +
           "\",\"A" + tag + "\"\r\n";
}

const Fields kOne = {"Q1", "A1", "B1", "C1", "D1", "A1"};

// UTF-8 text as UTF-16 LE with its byte-order mark (two-byte characters only).
std::string Utf16Le(const std::string& text) {
    std::string out = "\xFF\xFE";
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto code = static_cast<unsigned char>(text[i]);
        if (code >= 0xC0) {
            code = static_cast<unsigned char>((code & 0x1F) << 6 | (text[++i] & 0x3F));
        }
        out += static_cast<char>(code);
        out += '\0';
    }
    return out;
}

// The rows show the field rules: a line end separates fields just as a comma does; blank lines are
// skipped; only quoted fields keep blanks, commas and line breaks; a doubled quote is no escape,
// because everything after a closing quote up to the next separator is dropped; and a byte-order
// mark is skipped only at the start.
TEST(ParseQuestionBank, FieldRules) {
    const struct {
        const char* name;
        std::string bytes;
        std::vector<Fields> expected;
    } rows[] = {
        {"usual layout", Record("1"), {kOne}},
        {"no line end after the last record", "\"Q1\",\"A1\",\"B1\",\"C1\",\"D1\",\"A1\"", {kOne}},
        {"unquoted fields", "Q1,A1,B1,C1,D1,A1\n", {kOne}},
        {"one field a line", "\"Q1\"\n\"A1\"\n\"B1\"\n\"C1\"\n\"D1\"\n\"A1\"\n", {kOne}},
        {"broken after commas", "\"Q1\",\n\"A1\",\"B1\",\n  \"C1\",\"D1\",\n\"A1\"\n", {kOne}},
        {"LF, CR and CR LF line ends", "Q1\nA1\rB1\r\nC1\n\rD1\r\rA1", {kOne}},
        {"blank lines between and after records",
         "\r\n\n" + Record("1") + "\n \t\n\r\n" + Record("2") + "\n\n   \n",
         {kOne, {"Q2", "A2", "B2", "C2", "D2", "A2"}}},
        {"byte-order mark skipped", "\xEF\xBB\xBF" + Record("1"), {kOne}},
        {"byte-order mark only at the start",
         "Q1,A1,B1,C1,D1,\xEF\xBB\xBF"
         "A1",
         {{"Q1", "A1", "B1", "C1", "D1",
           "\xEF\xBB\xBF"
           "A1"}}},
        {"quoted commas, blanks and line ends kept",
         "\" a, b \",\"x\r\ny\",\"\",C,D,\" a, b \"",
         {{" a, b ", "x\r\ny", "", "C", "D", " a, b "}}},
        {"blanks and tabs before fields skipped, after unquoted trimmed",
         " \tQ1 \t, A1,\tB1  ,C1,D1 ,A1\t\n",
         {kOne}},
        {"inner blanks of unquoted fields kept",
         "What is it?,a b,c,d,e,a b",
         {{"What is it?", "a b", "c", "d", "e", "a b"}}},
        {"numbers stay text",
         "\"007\",1.50,-0,1E3,&H10,1.50",
         {{"007", "1.50", "-0", "1E3", "&H10", "1.50"}}},
        {"text after a closing quote ignored",
         "\"Q1\" junk,\"A1\"x,\"B1\" ,C1,D1,\"A1\"\"\"\n",
         {kOne}},
        {"quote inside an unquoted field",
         "Q\"1,A1,B1,C1,D1,A1",
         {{"Q\"1", "A1", "B1", "C1", "D1", "A1"}}},
        {"empty fields between commas", "Q1,,  ,\"\",D1,x", {{"Q1", "", "", "", "D1", "x"}}},
        {"empty file", "", {}},
        {"only blanks and line ends", " \r\n\t\n\r  ", {}},
        {"NUL bytes are text",
         std::string("Q\0,A,B,C,D,A", 12),
         {{std::string("Q\0", 2), "A", "B", "C", "D", "A"}}},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(Parse(row.bytes), row.expected) << row.name;
    }
}

TEST(ParseQuestionBank, FailuresNameTheCodeAndLine) {
    const struct {
        const char* name;
        std::string bytes;
        ErrorCode code;
        int line;
    } rows[] = {
        {"record cut short", Record("1") + "\n\"Q2\",\"A2\",\n\"B2\"\n",
         ErrorCode::InputPastEndOfFile, 3},
        {"quote never closed", Record("1") + "\"Q2\",\"A2\r\n,B2,C2,D2,A2\n",
         ErrorCode::InputPastEndOfFile, 2},
        {"quote never closed after CR-only lines", "Q1\rA1\rB1\rC1\rD1\r\"A1\r",
         ErrorCode::InputPastEndOfFile, 6},
        {"trailing comma pulls in a missing field", "Q1,A1,B1,C1,D1,",
         ErrorCode::InputPastEndOfFile, 1},
        {"only commas", ",,,,,,,,", ErrorCode::InputPastEndOfFile, 1},
        {"UTF-16 counts its own lines", Utf16Le(Record("1") + "\"Q2\",\"A2\r\n"),
         ErrorCode::InputPastEndOfFile, 2},
    };
    // Each row must throw; the check also requires that the error reports the file name handed to
    // the parser.
    for (const auto& row : rows) {
        try {
            Parse(row.bytes);
            ADD_FAILURE() << row.name;
        } catch (const QuizError& error) {
            EXPECT_EQ(error.Code(), row.code) << row.name;
            EXPECT_EQ(error.Line(), row.line) << row.name;
            EXPECT_EQ(error.File(), "data.txt") << row.name;
        }
    }
}

TEST(ParseQuestionBank, RecordsRememberTheLineTheyBeginOn) {
    QuestionBank bank;
    ParseQuestionBank("\n" + Record("1") + "\"a\nb\",\n" + Record("3").substr(5), "data.txt", bank);
    ASSERT_EQ(bank.QuestionCount, 2);
    EXPECT_EQ(bank.RecordLine(1), 2);
    EXPECT_EQ(bank.RecordLine(2), 3);
}

// Builds count records tagged 1 to count, one per line, so record n begins on line n.
std::string Records(int count) {
    std::string bytes;
    for (int i = 1; i <= count; ++i) {
        bytes += Record(std::to_string(i));
    }
    return bytes;
}

TEST(ParseQuestionBank, FiveHundredRecordsLoadAndTheFiveHundredFirstFails) {
    QuestionBank bank;
    ParseQuestionBank(Records(500), "data.txt", bank);
    EXPECT_EQ(bank.QuestionCount, 500);
    EXPECT_EQ(bank.Question(500), "Q500");

    QuestionBank tooMany;
    ParseQuestionBank(Records(2), "data.txt", tooMany);
    try {
        ParseQuestionBank(Records(501), "data.txt", tooMany);
        FAIL();
    } catch (const QuizError& error) {
        EXPECT_EQ(error.Code(), ErrorCode::SubscriptOutOfRange);
        EXPECT_EQ(error.Line(), 501);
    }
    // A failed load still writes the entries before the failure, but QuestionCount keeps the value
    // from the last successful load.
    EXPECT_EQ(tooMany.Question(500), "Q500");  // the 500 before it are stored
    EXPECT_EQ(tooMany.QuestionCount, 2);       // but the load did not finish
}

// Reloading 3 records over 5 sets the count to 3 but leaves entries 4 and 5 as they were, and
// entry 6, never written, is empty, so readers must stay within QuestionCount.
TEST(ParseQuestionBank, AShorterReloadKeepsStaleEntriesAboveTheCount) {
    QuestionBank bank;
    ParseQuestionBank(Records(5), "data.txt", bank);
    ParseQuestionBank("\"x\",\"y\",\"z\",\"w\",\"v\",\"y\"\n" + Record("2") + Record("3"),
                      "data.txt", bank);
    EXPECT_EQ(bank.QuestionCount, 3);
    EXPECT_EQ(bank.Question(1), "x");
    EXPECT_EQ(bank.Question(4), "Q4");
    EXPECT_EQ(bank.Question(5), "Q5");
    EXPECT_EQ(bank.Question(6), "");
}

// Valid indexes are 1 to 500 whatever the count: 500 on a fresh bank returns an empty text, while
// 0, negatives and anything above 500 raise SubscriptOutOfRange.
TEST(QuestionBank, EntriesOutsideOneToFiveHundredAreSubscriptErrors) {
    QuestionBank bank;
    for (int n : {0, -1, 501, 32767}) {
        try {
            bank.ChoiceC(n);
            ADD_FAILURE() << n;
        } catch (const QuizError& error) {
            EXPECT_EQ(error.Code(), ErrorCode::SubscriptOutOfRange) << n;
        }
    }
    EXPECT_EQ(bank.CorrectAnswer(500), "");
}

TEST(ParseQuestionBank, AFiveMegabyteFieldIsReadWhole) {
    // 5 << 20 is 5,242,880 bytes, read once as a quoted field and once as an unquoted one.
    const std::string big(5 << 20, 'x');
    const auto records = Parse("\"" + big + "\",A,B,C,D,A\n" + big + ",A,B,C,D,A");
    ASSERT_EQ(records.size(), 2U);
    EXPECT_EQ(records[0][0].size(), big.size());
    EXPECT_EQ(records[1][0].size(), big.size());
}

// The encoding is chosen for the whole file. Valid UTF-8 is kept as it is. A lone 0xE9 makes the
// file Windows-1252: its bytes are stored unchanged and converted only by Display. UTF-16 is
// converted to UTF-8 while reading, so Question already returns UTF-8.
TEST(ParseQuestionBank, DetectsTheEncodingOfTheWholeFile) {
    QuestionBank bank;
    ParseQuestionBank("Caf\xC3\xA9,A,B,C,D,A", "data.txt", bank);
    EXPECT_EQ(bank.Encoding, TextEncoding::Utf8);
    EXPECT_EQ(bank.Display(bank.Question(1)), "Caf\xC3\xA9");
    ParseQuestionBank("Caf\xE9,A,B,C,D,A", "data.txt", bank);
    EXPECT_EQ(bank.Encoding, TextEncoding::Windows1252);
    EXPECT_EQ(bank.Question(1), "Caf\xE9");  // kept as bytes
    EXPECT_EQ(bank.Display(bank.Question(1)), "Caf\xC3\xA9");
    // UTF-16 is read as text: judged and shown as UTF-8.
    ParseQuestionBank(Utf16Le("Caf\xC3\xA9,A,B,C,D,Caf\xC3\xA9"), "data.txt", bank);
    EXPECT_EQ(bank.Encoding, TextEncoding::Utf16Le);
    EXPECT_EQ(bank.Question(1), "Caf\xC3\xA9");
    EXPECT_EQ(bank.Display(bank.CorrectAnswer(1)), "Caf\xC3\xA9");
    using namespace std::string_view_literals;
    ParseQuestionBank("\xFE\xFF\0Q\0,\0A\0,\0B\0,\0C\0,\0D\0,\0A"sv, "data.txt", bank);
    EXPECT_EQ(bank.Encoding, TextEncoding::Utf16Be);
    EXPECT_EQ(bank.Question(1), "Q");
}

TEST(ParseQuestionBank, TraceTellsHowEachFieldWasRead) {
    QuestionBank bank;
    ParseTrace trace;
    ParseQuestionBank("\"The \"\"word\"\"\",\"a\" x ,b,\n c,\"d\nd\",a\n", "data.txt", bank,
                      &trace);
    using End = FieldTrace::End;
    const std::vector<std::tuple<int, int, End>> expected = {
        {1, 1, End::Comma}, {1, 1, End::Comma}, {1, 1, End::Comma},
        {2, 2, End::Comma}, {2, 3, End::Comma}, {3, 3, End::LineEnd}};
    std::vector<std::tuple<int, int, End>> fields;
    for (const FieldTrace& field : trace.fields) {
        fields.emplace_back(field.line, field.endLine, field.end);
    }
    EXPECT_EQ(fields, expected);
    ASSERT_EQ(trace.ignored.size(), 2U);
    EXPECT_EQ(trace.ignored[0].text, "\"word\"\"\"");
    EXPECT_EQ(trace.ignored[0].field, 0);
    EXPECT_EQ(trace.ignored[1].text, "x");
    EXPECT_EQ(trace.ignored[1].field, 1);
    EXPECT_EQ(trace.ignored[1].question, 1);
}

// Returns the error number, or 0 on success, and checks that every error message contains the
// folder path.
int LoadCode(const std::string& directory, QuestionBank& bank) {
    try {
        LoadQuestionBank(QuizFolder(directory), bank);
    } catch (const QuizError& error) {
        EXPECT_NE(std::string(error.what()).find(directory), std::string::npos) << error.what();
        return error.Number();
    }
    return 0;
}

// A missing bank gives 53, DATA.TXT is found under another letter case, and once a folder carries
// the exact name data.txt it is chosen and fails with 75.
TEST(LoadQuestionBank, ReadsDataTxtFromTheQuizFolder) {
    TempDir dir;
    QuestionBank bank;
    EXPECT_EQ(LoadCode(dir.Path(), bank), 53);
    dir.Write("DATA.TXT", Record("1"));
    EXPECT_EQ(LoadCode(dir.Path(), bank), 0);
    EXPECT_EQ(bank.QuestionCount, 1);
    std::filesystem::create_directory(dir.File("data.txt"));  // the exact name wins
    EXPECT_EQ(LoadCode(dir.Path(), bank), 75);
}

TEST(LoadQuestionBank, ErrorsNameTheFullPathAndLine) {
    TempDir dir;
    dir.Write("data.txt", Record("1") + "\"Q2\",\"A2");
    QuestionBank bank;
    try {
        LoadQuestionBank(QuizFolder(dir.Path()), bank);
        FAIL();
    } catch (const QuizError& error) {
        EXPECT_EQ(error.File(), dir.File("data.txt"));
        EXPECT_EQ(error.Line(), 2);
        EXPECT_NE(std::string(error.what())
                      .find("Input past end of file: " + dir.File("data.txt") + ", line 2"),
                  std::string::npos)
            << error.what();
    }
}

}  // namespace
}  // namespace verakel
