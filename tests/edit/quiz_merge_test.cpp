// The teacher's edits on top of the quiz another program saved. Each state
// is its questions' texts: in ours, a base text is that very question, a
// text with a ' is that question changed, any other a new one; theirs is
// read anew from disk, so only its texts count.
#include "quiz_merge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace verakel {
namespace {

MakerQuestion Question(const std::string& text) {
    MakerQuestion made;
    made.text = text;
    made.choices = {"a", "b", "c", "d"};
    return made;
}

std::vector<std::string> Texts(const std::string& texts) {
    std::istringstream in(texts);
    std::vector<std::string> out;
    for (std::string text; in >> text;) {
        out.push_back(text);
    }
    return out;
}

// Ours: the base's questions by identity, changed where a ' follows.
QuizState Ours(const QuizState& base, const std::string& texts) {
    QuizState ours;
    for (const std::string& text : Texts(texts)) {
        const std::string stem = text.substr(0, text.find('\''));
        const auto from = std::find_if(base.questions.begin(), base.questions.end(),
                                       [&stem](const MakerQuestion& q) { return q.text == stem; });
        MakerQuestion made = from != base.questions.end() ? *from : Question(text);
        made.text = text;
        ours.questions.push_back(made);
    }
    return ours;
}

QuizState Read(const std::string& texts) {
    QuizState state;
    for (const std::string& text : Texts(texts)) {
        state.questions.push_back(Question(text));
    }
    return state;
}

TEST(QuizMerge, EditsGoOnTopOfTheQuizOnDisk) {
    const struct {
        const char* name;
        const char* base;
        const char* ours;
        const char* theirs;
        const char* merged;
        std::vector<int> clashes;
    } rows[] = {
        {"theirs changed one", "A B C", "A B C", "A B' C", "A B' C", {}},
        {"ours changed one", "A B C", "A B' C", "A B C", "A B' C", {}},
        {"each changed another", "A B C", "A' B C", "A B C'", "A' B C'", {}},
        {"both changed one", "A B C", "A B' C", "A B'' C", "A B' C", {2}},
        {"theirs added one", "A B C", "A B C", "A B X C", "A B X C", {}},
        {"both added", "A B C", "A N B C", "A B C X", "A N B C X", {}},
        {"theirs removed one", "A B C", "A B C", "A C", "A C", {}},
        {"theirs removed what ours changed", "A B C", "A B' C", "A C", "A B' C", {2}},
        {"ours removed what theirs added after", "A B C", "A C", "A B X C", "A X C", {}},
        {"ours moved, theirs changed", "A B C", "C A B", "A' B C", "C A' B", {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QuizState base = Read(row.base);
        const ReloadResult result = MergeQuizStates(base, Ours(base, row.ours), Read(row.theirs));
        std::string merged;
        for (const MakerQuestion& q : result.merged.questions) {
            merged += (merged.empty() ? "" : " ") + q.text;
        }
        EXPECT_EQ(merged, row.merged);
        EXPECT_EQ(result.clashes, row.clashes);
    }
}

}  // namespace
}  // namespace verakel
