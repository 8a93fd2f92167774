/*
 * Tests for CheckQuiz that run against a quiz folder held in memory. Folder holds the bank's bytes
 * and the states of its pictures and cues, and its Check wires them into the QuizProbes callbacks
 * that CheckQuiz calls in place of the file system. Each table row builds the smallest folder that
 * shows one kind of finding, then compares the exit status and the kind and line of every finding
 * that is not a note. Further tests pin the text a finding quotes and that kFindingKinds has one
 * row for each kind. The last test checks that random banks from the bank writer read back as the
 * writer mended them and raise no quote, field or load findings.
 */
#include "quiz_check.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

#include <utility>
#include "bank_writer.h"

#include "quiz_error.h"

namespace verakel {

// Lets Google Test print a FindingKind by its name in failure messages rather than as a number. It
// sits in verakel, outside the unnamed namespace, so that argument-dependent lookup finds it
// beside FindingKind.
void PrintTo(FindingKind kind, std::ostream* out) {
    *out << FindingKindName(kind);
}

namespace {

using Fact = std::pair<FindingKind, int>;  // a finding's kind and line

// A quiz folder in memory: data.txt, pictures by name with their size (or a
// state), cue states and the folder's file names. A box shows 20 bytes.
struct Folder {
    Folder(std::string bankBytes) : bank(std::move(bankBytes)) {}  // NOLINT: rows read better

    std::string bank;
    // Every folder starts with the welcome, fallback and closing pictures in a fine state: beg.gif
    // and end.gif exactly at the 241 by 185 panel size, not.gif at 100 by 100. WithPictures adds
    // to these or overrides them.
    std::map<std::string, PictureInfo> pictures = {
        {"beg.gif", {FileState::Fine, 241, 185}},
        {"not.gif", {FileState::Fine, 100, 100}},
        {"end.gif", {FileState::Fine, 241, 185}},
    };
    // Empty by default, so every cue reads as fine.
    std::map<std::string, CueInfo> cues;

    // Builds the probes from the folder's maps with the panel set to 241 by 185, then checks the
    // quiz as if it lay at /q.
    QuizReport Check() const {
        QuizProbes folder;
        folder.panelWidth = 241;
        folder.panelHeight = 185;
        folder.readFile = [this](const std::string& path) {
            if (bank == "<missing>") {
                throw QuizError(ErrorCode::FileNotFound, path);
            }
            return QuizFile{path, bank};
        };
        folder.picture = [this](const std::string& path) {
            // The checker asks for paths under /q/, so dropping three characters leaves the bare
            // file name. A name not in the map gets a default PictureInfo, which the text-only row
            // shows counts as no picture, so the fallback is used.
            const auto found = pictures.find(path.substr(3));
            return found == pictures.end() ? PictureInfo{} : found->second;
        };
        folder.cue = [this](std::string_view name) {
            const auto found = cues.find(std::string(name));
            // Only cues listed in the map differ from fine.
            return found == cues.end() ? CueInfo{FileState::Fine} : found->second;
        };
        // The folder's file names are exactly the picture map's keys, in sorted order. This is how
        // stray files such as 103.GIF, 101.JPG, quiz.ods or Quiz.AIKEN reach the checker.
        folder.fileNames = [this] {
            std::vector<std::string> names;
            for (const auto& [name, info] : pictures) {
                names.push_back(name);
            }
            return names;
        };
        // Text2 shows 40 bytes and every other box 20. For example, "The duck-billed platypus" is
        // 24 bytes and shows as its first 20, "The duck-billed plat".
        folder.visibleBytes = [](TextBox box, std::string_view text) {
            return std::min<std::size_t>(text.size(), box == TextBox::Text2 ? 40 : 20);
        };
        return CheckQuiz(QuizFolder("/q"), folder);
    }
};

// Ends every line with LF, where Quiz uses CRLF, so the rows cover both line endings.
std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    return text;
}

// The default record is a well-formed question whose answer is its first choice.
std::string Quiz(int questions, const std::string& record = "Q,a,b,c,d,a") {
    std::string text;
    for (int i = 0; i < questions; ++i) {
        text += record + "\r\n";
    }
    return text;
}

// Writes the byte-order mark, then each ASCII byte with a zero byte after it (little-endian) or
// before it (big-endian). Rows drop the mark with substr(2).
std::string Utf16(const std::string& ascii, bool littleEndian) {
    std::string out = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
    for (const char c : ascii) {
        out += littleEndian ? std::string{c, '\0'} : std::string{'\0', c};
    }
    return out;
}

// Adds the extra pictures over the three defaults, replacing any of the same name, so a row can
// mark beg.gif or not.gif as Missing.
Folder WithPictures(std::string bank, std::map<std::string, PictureInfo> extra) {
    Folder folder{std::move(bank)};
    for (auto& [name, info] : extra) {
        folder.pictures[name] = info;
    }
    return folder;
}

// Every kind of finding, each from the smallest folder that shows it: the
// exit status it leads to, and the kind and line of each finding that is
// not information.
TEST(CheckQuiz, FindsEachKindOfMistakeWithItsLineAndStatus) {
    // Quoted fields split by semicolons. Five such lines fail to load, while twelve load and keep
    // only the Separator finding.
    const std::string semicolons = R"("Q1";"a";"b";"c";"d";"a")";
    // Exactly the panel's size, so these pictures raise neither too-large nor tiny.
    const PictureInfo fine{FileState::Fine, 241, 185};
    const struct {
        const char* name;
        Folder folder;
        int status;
        std::vector<Fact> facts;
    } rows[] = {
        {"clean, a picture for each question",
         WithPictures(Quiz(2), {{"101.gif", fine}, {"102.gif", fine}}),
         0,
         {}},
        {"text only, with the fallback picture", {Quiz(2)}, 0, {}},
        {"a record spread over lines on purpose",
         {"Q1,a,b,c,d,a\nQ2,\"Paris, Seine\",b,\n  c,d,\"Paris, Seine\"\nQ3,a,b,c,d,a\n"},
         0,
         {}},
        {"data.txt missing", {"<missing>"}, 2, {{FindingKind::CannotLoad, 0}}},
        {"an empty data.txt", {""}, 2, {{FindingKind::NoQuestions, 0}}},
        {"an unclosed quote", {"Q,a,b,c,d,a\n\"Q2,a\n"}, 2, {{FindingKind::CannotLoad, 2}}},
        {"501 questions", {Quiz(501)}, 2, {{FindingKind::CannotLoad, 501}}},
        {"200 questions cost nothing", {Quiz(200)}, 1, {{FindingKind::NoPenalty, 0}}},
        {"199 questions cost something", {Quiz(199)}, 0, {}},
        {"a semicolon export of 5 lines",
         {Lines({semicolons, semicolons, semicolons, semicolons, semicolons})},
         2,
         {{FindingKind::Separator, 1}, {FindingKind::CannotLoad, 1}}},
        {"a semicolon export of 12 lines",
         {Quiz(12, semicolons)},
         1,
         {{FindingKind::Separator, 1}}},
        {"a tab export", {"\n" + Quiz(6, "Q\ta\tb\tc\td\ta")}, 1, {{FindingKind::Separator, 2}}},
        {"doubled quotes from a spreadsheet",
         {"Q1,a,b,c,d,a\n\"The word "
          "\"\"Hamlet\"\"?\",\"\"\"Hamlet\"\"\",b,c,d,\"\"\"Hamlet\"\"\"\n"},
         1,
         {{FindingKind::TextAfterQuote, 2},
          {FindingKind::TextAfterQuote, 2},
          {FindingKind::TextAfterQuote, 2},
          {FindingKind::EmptyText, 2}}},
        {"UTF-16 LE with its mark", {Utf16(Quiz(2), true)}, 0, {}},
        {"UTF-16 BE with its mark", {Utf16(Quiz(2), false)}, 0, {}},
        {"UTF-16 LE without its mark",
         {Utf16(Quiz(3), true).substr(2)},
         2,
         {{FindingKind::Utf16WithoutMark, 1}, {FindingKind::CannotLoad, 5}}},
        {"UTF-16 BE without its mark",
         {Utf16(Quiz(3), false).substr(2)},
         2,
         {{FindingKind::Utf16WithoutMark, 1}, {FindingKind::CannotLoad, 5}}},
        {"one Windows-1252 line in a UTF-8 file",
         {Lines({"Caf\xC3\xA9,a,b,c,d,a", "Th\xC3\xA9,a,b,c,d,a", "Cr\xE8me,a,b,c,d,a",
                 "No\xC3\xABl,a,b,c,d,a"})},
         1,
         {{FindingKind::MixedEncoding, 3}}},
        {"a Windows-1252 file through and through",
         {Lines({"Caf\xE9,a,b,c,d,a", "Cr\xE8me,a,b,c,d,a"})},
         0,
         {}},
        {"a stray comma on line 2 of 5",
         {Lines(
             {"Q1,a,b,c,d,a", "Q2,a,b,c,d,a,x", "Q3,a,b,c,d,a", "Q4,a,b,c,d,a", "Q5,a,b,c,d,a"})},
         2,
         {{FindingKind::FieldCount, 2}, {FindingKind::CannotLoad, 5}}},
        {"a line ending in a comma",
         {Lines({"Q1,a,b,c,d,a", "Q2,a,b,c,d,", "Q3,a,b,c,d,a", "Q4,a,b,c,d,a", "Q5,a,b,c,d,a",
                 "Q6,a,b,c,d,a", "Q7,a,b,c,d,a"})},
         2,
         {{FindingKind::TrailingComma, 2}, {FindingKind::CannotLoad, 7}}},
        {"texts too long for their boxes",
         {"Q1,a,b,c,d,a\n\"A question of more than twenty bytes\",a,\"a choice far too "
          "long\",c,d,a\n"},
         0,
         {{FindingKind::TooLong, 2}, {FindingKind::TooLong, 2}}},
        {"a long answer overflows the result line",
         {"Q1,\"a fine long choice\",b,c,d,\"a fine long choice\"\n"},
         0,
         {{FindingKind::TooLong, 1}}},
        {"answer slips, matches and empties",
         {Lines({"Q1,Paris,b,c,d,paris", "Q2,a,x,c,x,x", "Q3,a,b,c,d,e", "\"\",a,,c,d,a",
                 "Q5,Caf\xC3\xA9,b,c,d,Cafe\xCC\x81",
                 "Q6,100 000 m,b,c,d,100\xC2\xA0"
                 "000 m"})},
         1,
         {{FindingKind::AnswerSlip, 1},
          {FindingKind::SameChoices, 2},
          {FindingKind::AnswerMatchesSeveral, 2},
          {FindingKind::AnswerMatchesNone, 3},
          {FindingKind::EmptyText, 4},
          {FindingKind::EmptyText, 4},
          {FindingKind::AnswerSlip, 5},
          {FindingKind::AnswerSlip, 6}}},
        {"a phone photo",
         WithPictures("\n" + Quiz(1), {{"101.gif", {FileState::Fine, 1600, 1200}}}),
         0,
         {{FindingKind::PictureTooLarge, 2}}},
        {"a picture of one pixel",
         WithPictures(Quiz(1), {{"101.gif", {FileState::Fine, 1, 1}}}),
         0,
         {{FindingKind::PictureTiny, 1}}},
        {"a picture cut short",
         WithPictures(Quiz(1), {{"101.gif", {FileState::Fine, 241, 185, true}}}),
         1,
         {{FindingKind::PictureTruncated, 1}}},
        {"a question picture that is no picture",
         WithPictures(Quiz(1), {{"101.gif", {FileState::Unreadable}}}),
         1,
         {{FindingKind::PictureUnreadable, 1}}},
        {"pictures left from another quiz",
         WithPictures(Quiz(2),
                      {{"101.gif", fine}, {"102.gif", fine}, {"103.GIF", fine}, {"120.gif", fine}}),
         0,
         {{FindingKind::PictureUnused, 0}}},
        {"no welcome picture",
         WithPictures(Quiz(1), {{"beg.gif", {FileState::Missing}}}),
         2,
         {{FindingKind::PictureMissing, 0}}},
        {"an unreadable closing picture",
         WithPictures(Quiz(1), {{"end.gif", {FileState::Unreadable}}}),
         2,
         {{FindingKind::PictureUnreadable, 0}}},
        {"no fallback picture where one is needed",
         WithPictures(Quiz(2), {{"101.gif", fine}, {"not.gif", {FileState::Missing}}}),
         2,
         {{FindingKind::PictureMissing, 2}}},
        {"no fallback picture, none needed",
         WithPictures(Quiz(1), {{"101.gif", fine}, {"not.gif", {FileState::Missing}}}),
         0,
         {}},
        {"a header row from a spreadsheet",
         {Lines({"Question,A,B,C,D,Answer", "Q1,a,b,c,d,a"})},
         1,
         {{FindingKind::HeaderRow, 1}}},
        {"answers as letters, one also another choice's text",
         {Lines({"Q1,x,y,z,w,B", "Q2,x,y,z,w,c", "Q3,x,y,B,z,B", "Q4,x,y,z,w,x"})},
         1,
         {{FindingKind::AnswerAsLetter, 1},
          {FindingKind::AnswerAsLetter, 2},
          {FindingKind::AnswerAsLetter, 3}}},
        {"answers as numbers, one also another choice's text",
         {Lines({"Q1,10,20,30,40,2", "Q2,5,6,7,8,4", "Q3,3,4,2,8,2"})},
         1,
         {{FindingKind::AnswerAsNumber, 1},
          {FindingKind::AnswerAsNumber, 2},
          {FindingKind::AnswerAsNumber, 3}}},
        {"a letter that names its own choice is no mistake",
         {Lines({"Q1,A,B,C,D,B", "Q2,x,y,z,w,y"})},
         0,
         {}},
        {"typographic quotes from a word processor",
         {Lines({"Q1,a,b,c,d,a",
                 "\xE2\x80\x9CQ2\xE2\x80\x9D,\xE2\x80\x9E"
                 "a\xE2\x80\x9D,b,c,d,a",
                 "\xE2\x80\x9CQ3\xE2\x80\x9D,a,b,c,d,a"})},
         1,
         {{FindingKind::TypographicQuotes, 2}, {FindingKind::AnswerMatchesNone, 2}}},
        {"typographic quotes in Windows-1252",
         {Lines({"\x93Q1\x94, \x93"
                 "a\x94,b,c,d,\x93"
                 "a\x94"})},
         1,
         {{FindingKind::TypographicQuotes, 1}}},
        {"the bank writer's own quotes inside a quoted text",
         {Lines({"\"Who said, \xE2\x80\x9Chi\xE2\x80\x9D?\",a,b,c,d,a",
                 "\"\xE2\x80\x9CQuoted\xE2\x80\x9D, whole\",a,b,c,d,a"})},
         0,
         {}},
        {"a field opened by the Swedish mark",
         {Lines({"\xE2\x80\x9DQ1\xE2\x80\x9D,a,b,c,d,a"})},
         1,
         {{FindingKind::TypographicQuotes, 1}}},
        {"a phone photo beside no GIF",
         WithPictures(Quiz(1), {{"101.JPG", fine}}),
         1,
         {{FindingKind::PictureNotGif, 1}}},
        {"a workbook saved as data.txt",
         {std::string("PK\x03\x04\x14\0\0\0\x08\0", 10) + std::string(200, 'x')},
         2,
         {{FindingKind::BankNotText, 0}}},
        {"a PDF saved as data.txt",
         {std::string("%PDF-1.5\n%\xE2\xE3\xCF\xD3\n")},
         2,
         {{FindingKind::BankNotText, 0}}},
        {"a spreadsheet beside no data.txt",
         WithPictures("<missing>", {{"quiz.ods", fine}}),
         2,
         {{FindingKind::BankInOtherFormat, 0}}},
        {"an Aiken file beside no data.txt",
         WithPictures("<missing>", {{"Quiz.AIKEN", fine}}),
         2,
         {{FindingKind::BankInOtherFormat, 0}}},
        {"a missing, a broken, a too long and a cut-short cue",
         [] {
             // Built by a lambda called in place, because Folder's constructor takes only the
             // bank. The rows show that the second flag marks a cue too long and the third a cue
             // cut short.
             Folder folder{Quiz(1)};
             folder.cues = {{"LASER.WAV", {FileState::Missing}},
                            {"HORN1.WAV", {FileState::Fine, true, false}},
                            {"CHIMES.WAV", {FileState::Unreadable}},
                            {"EXPLODE.WAV", {FileState::Fine, false, true}}};
             return folder;
         }(),
         0,
         {{FindingKind::CueMissing, 0},
          {FindingKind::CueTooLong, 0},
          {FindingKind::CueUnplayable, 0},
          {FindingKind::CueCutShort, 0}}},
    };
    // Every finding must carry a message. Notes are dropped before the comparison, so a row lists
    // only the other findings, in the order CheckQuiz reports them.
    for (const auto& row : rows) {
        const QuizReport report = row.folder.Check();
        std::vector<Fact> facts;
        for (const QuizFinding& finding : report.findings) {
            EXPECT_FALSE(finding.message.empty()) << row.name;
            if (finding.severity != Severity::Note) {
                facts.emplace_back(finding.kind, finding.line);
            }
        }
        // The row's name follows each failure so that the failing row is named.
        EXPECT_EQ(report.Status(), row.status) << row.name;
        EXPECT_EQ(facts, row.facts) << row.name;
    }
}

TEST(CheckQuiz, FindingsNameTheQuestionAndQuoteWhatShows) {
    const QuizReport report =
        Folder{"Q1,a,b,c,d,a\nQ2,\"The duck-billed platypus\",b,c,d,b\n"}.Check();
    // Exactly two findings: the 24-byte choice of question 2, then a note that the fallback
    // picture is used, since no question picture exists.
    ASSERT_EQ(report.findings.size(), 2U);  // the long choice, then the folder's fallback note
    const QuizFinding& finding = report.findings.front();
    EXPECT_EQ(finding.kind, FindingKind::TooLong);
    EXPECT_EQ(finding.question, 2);
    // The message quotes only the 20 bytes the box shows.
    EXPECT_NE(finding.message.find("\"The duck-billed plat\""), std::string::npos)
        << finding.message;
    EXPECT_EQ(report.findings.back().kind, FindingKind::PictureFallback);
}

// Every kind has its own row of kFindingKinds, with an id of its own.
TEST(FindingKinds, EveryKindHasOneRowAndAnIdOfItsOwn) {
    // insert returns false for an id seen before, which fails the check and names the duplicate.
    std::set<std::string> ids;
    for (std::size_t i = 0; i < kFindingKinds.size(); ++i) {
        // Every index cast to a kind must find a row for that same kind, so kFindingKinds follows
        // the enum's order.
        const auto kind = static_cast<FindingKind>(i);
        EXPECT_EQ(RowOf(kind).kind, kind) << i;
        EXPECT_TRUE(ids.insert(RowOf(kind).id).second) << RowOf(kind).id;
    }
    // BankNotText is the last kind, so its value plus one is the number of kinds. A kind added
    // after it without a row fails here.
    EXPECT_EQ(static_cast<std::size_t>(FindingKind::BankNotText) + 1, kFindingKinds.size());
}

// What the bank writer writes, the game reads back as the writer mended
// it, and the checker finds nothing wrong with its quotes or fields.
TEST(QuoteGrammar, WhatTheWriterWritesTheReaderReadsAndTheCheckerPasses) {
    // Pieces that test the quote grammar: plain and doubled quotes, typographic quotes,
    // separators, blanks, tabs, both line endings and a multi-byte letter.
    const std::vector<std::string> pieces = {
        "Paris", ",",    "\"", "\"hi\"",   "\xE2\x80\x9C", "\xE2\x80\x9D", "\xE2\x80\x9E", " ",
        "\t",    "\r\n", "\n", "x, \"y\"", "(\"",          "\"\"",         "caf\xC3\xA9"};
    // A fixed seed, so that the 300 rounds repeat exactly and a failure can be replayed.
    std::mt19937 random(18);
    std::uniform_int_distribution<std::size_t> piece(0, pieces.size() - 1);
    for (int round = 0; round < 300; ++round) {
        std::vector<QuestionRecord> records;
        // 1 to 5 records a round, from 1 + round % 5.
        for (int n = 0; n < 1 + round % 5; ++n) {
            QuestionRecord record;
            for (std::string* text : {&record.Question, &record.ChoiceA, &record.ChoiceB,
                                      &record.ChoiceC, &record.ChoiceD}) {
                // Each text gets 1 to 4 random pieces, then the record's number.
                const int count = 1 + static_cast<int>(random() % 4);
                for (int i = 0; i < count; ++i) {
                    *text += pieces[piece(random)];
                }
                *text += std::to_string(n);
            }
            record.ChoiceB += "b";  // choices differ, so that one answer is right
            record.ChoiceC += "c";
            record.ChoiceD += "d";
            // A ends in the record's digit while B, C and D end in a letter, so the answer matches
            // A alone.
            record.CorrectAnswer = record.ChoiceA;
            records.push_back(record);
        }
        // The writer's bytes are parsed back as data.txt, exactly as the game would read them.
        const std::string written = WriteQuestionBank(records).bytes;
        QuestionBank bank;
        ParseQuestionBank(written, "data.txt", bank);
        ASSERT_EQ(bank.QuestionCount, static_cast<Int16>(records.size())) << written;
        for (std::size_t n = 0; n < records.size(); ++n) {
            // The record to expect is each field, the answer included, passed through MendForBank:
            // what the writer changes, the reader must return as changed.
            QuestionRecord mended = records[n];
            for (std::string* text : {&mended.Question, &mended.ChoiceA, &mended.ChoiceB,
                                      &mended.ChoiceC, &mended.ChoiceD, &mended.CorrectAnswer}) {
                *text = MendForBank(*text);
            }
            // Records in the bank are numbered from 1.
            ASSERT_EQ(bank.Record(static_cast<int>(n) + 1), mended) << written;
        }
        // The written bytes are checked as a whole folder. Findings such as TooLong may appear;
        // only quote, field-count and load findings must not.
        for (const QuizFinding& finding : Folder(written).Check().findings) {
            EXPECT_TRUE(finding.kind != FindingKind::TypographicQuotes &&
                        finding.kind != FindingKind::TextAfterQuote &&
                        finding.kind != FindingKind::FieldCount &&
                        finding.kind != FindingKind::CannotLoad)
                << FindingKindName(finding.kind) << ": " << finding.message << "\n"
                << written;
        }
    }
}

}  // namespace
}  // namespace verakel
