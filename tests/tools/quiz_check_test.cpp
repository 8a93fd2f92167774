/*
 * Tests the quiz checker against banks parsed from literal bytes and against file states supplied
 * by a stub probe. Each problem is flattened into a line-numbered string, so whole lists of
 * expected messages, in their order, can be compared at once.
 */
#include "quiz_check.h"

#include <gtest/gtest.h>

#include <map>

namespace verakel {
namespace {

// Turns each problem into "line message", so the line the checker blames is compared along with
// the wording.
std::vector<std::string> Messages(const std::string& bankBytes) {
    QuestionBank bank;
    ParseQuestionBank(bankBytes, "data.txt", bank);
    std::vector<std::string> messages;
    // Parse problems are not looked at; only what CheckBankTexts reports on the parsed bank
    // counts.
    for (const QuizProblem& problem : CheckBankTexts(bank)) {
        messages.push_back(std::to_string(problem.line) + " " + problem.message);
    }
    return messages;
}

// Each row is a bank and the exact messages expected, in order; "clean" shows that a well-formed
// question yields no message at all.
TEST(CheckBankTexts, FindsEachKindOfMistake) {
    const struct {
        const char* name;
        std::string bank;
        std::vector<std::string> expected;
    } rows[] = {
        {"clean", "Q,a,b,c,d,c\n", {}},
        {"answer matches no choice",
         "\nQ,a,b,c,d,e\n",
         {"2 the right answer \"e\" matches no choice: this question can never be answered right"}},
        {"answer matches several",
         "Q,a,x,c,x,x\n",
         {"1 choices B and D are the same, \"x\"",
          "1 the right answer matches choices B and D: each of them counts as right"}},
        {"letter case slip",
         "Q,Paris,b,c,d,paris\n",
         {"1 the right answer \"paris\" differs from choice A \"Paris\" only in letter case or "
          "blanks, which is almost"
          " certainly a typing slip: as it stands, no answer is right"}},
        {"trailing blank slip",
         "\"Q\",\"a\",\"New York\",\"c\",\"d\",\"New York \"\n",
         {"1 the right answer \"New York \" differs from choice B \"New York\" only in letter case "
          "or blanks, which is"
          " almost certainly a typing slip: as it stands, no answer is right"}},
        {"empty question and choice",
         "\"\",a,,c,d,a\n",
         {"1 the question is empty", "1 choice B is empty"}},
        {"identical choices, one right",
         "Q,a,b,a,d,b\n",
         {"1 choices A and C are the same, \"a\""}},
        {"shown in the file's encoding",
         "Q,Caf\xE9,b,c,d,caf\xE9\n",
         {"1 the right answer \"caf\xC3\xA9\" differs from choice A \"Caf\xC3\xA9\" only in letter "
          "case or blanks,"
          " which is almost certainly a typing slip: as it stands, no answer is right"}},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(Messages(row.bank), row.expected) << row.name;
    }
}

TEST(CheckQuizFiles, SaysWhatTheGameWillDoForEachMissingOrBrokenFile) {
    QuestionBank bank;
    ParseQuestionBank("Q1,a,b,c,d,a\nQ2,a,b,c,d,a\nQ3,a,b,c,d,a\n", "data.txt", bank);
    // The stub probe is keyed by full paths under "/q"; any path not listed is reported as Fine.
    const std::map<std::string, FileState> states = {
        {"/q/102.gif", FileState::Missing},   {"/q/103.gif", FileState::Unreadable},
        {"/q/end.gif", FileState::Missing},   {"/q/beg.gif", FileState::Unreadable},
        {"/q/LASER.WAV", FileState::Missing}, {"/q/EXPLODE.WAV", FileState::Unreadable}};
    const FileProbe probe = [&states](const std::string& path) {
        const auto found = states.find(path);
        return found == states.end() ? FileState::Fine : found->second;
    };
    std::vector<std::string> messages;
    // The same probe is passed for both probe parameters, so each file's state comes from the one
    // map.
    for (const QuizProblem& problem : CheckQuizFiles(bank, "/q", probe, probe)) {
        messages.push_back(std::to_string(problem.line) + "/" + std::to_string(problem.question) +
                           " " + problem.message);
    }
    EXPECT_EQ(
        messages,
        (std::vector<std::string>{
            "2/2 no picture 102.gif: the fallback picture not.gif will show",
            "3/3 103.gif is not a readable picture: the picture shown before it stays on screen",
            "0/0 beg.gif is not a readable picture: the game stops with error 481 at start",
            "0/0 end.gif is missing: the game stops with error 53 after the last answer",
            "0/0 LASER.WAV is missing: the desktop's default sound plays instead on NEXT",
            "0/0 EXPLODE.WAV cannot be played: the desktop's default sound plays instead on a "
            "wrong answer",
        }));
}

}  // namespace
}  // namespace verakel
