// The mends as edits of the quiz: each finding's mend, on the smallest
// quiz that has it, and what a mend that cannot mend says.
#include "quiz_mends.h"

#include <gtest/gtest.h>

namespace verakel {
namespace {

// Makes a question with its four choices; right is the index of the right choice, 0 to 3. Rows
// that pass -1 give the answer as raw text for the mend to resolve.
MakerQuestion Question(std::string text, std::array<std::string, 4> choices, int right,
                       std::string answer = {}) {
    MakerQuestion question;
    question.text = std::move(text);
    question.choices = std::move(choices);
    question.right = right;
    question.answer = std::move(answer);
    return question;
}

TEST(MendFinding, EachMendMakesItsEditOrSaysWhyNot) {
    // Typographic quotes around a whole text can be taken off. One that opens in the question and
    // closes in a choice, as if a comma split the text, cannot.
    const std::string wrapped = "\xE2\x80\x9CParis\xE2\x80\x9D";
    const std::string split = "\xE2\x80\x9CParis";
    // Worked rows: " c " becomes index 2, "4" becomes 3 and "ROME" becomes 1. Letters count from A
    // and numbers from 1, with blanks and case ignored. "E", or row 5 of a one-question quiz,
    // mends nothing and says nothing.
    const struct {
        const char* name;
        FindingKind kind;
        int row;
        std::vector<MakerQuestion> questions;
        std::string photo;  // what the photo becomes; empty: it cannot
        // The quiz after it, as its questions' texts and right answers;
        // empty when it cannot mend.
        std::vector<std::pair<std::string, int>> after;
        bool says;  // says why it cannot
    } rows[] = {
        {"a header row goes",
         FindingKind::HeaderRow,
         0,
         {Question("Question", {"A", "B", "C", "D"}, -1, "Answer"),
          Question("Q1", {"x", "y", "z", "w"}, 0)},
         "",
         {{"Q1", 0}},
         false},
        {"a letter becomes its choice",
         FindingKind::AnswerAsLetter,
         0,
         {Question("Q1", {"x", "y", "z", "w"}, -1, " c ")},
         "",
         {{"Q1", 2}},
         false},
        {"a number becomes its choice",
         FindingKind::AnswerAsNumber,
         0,
         {Question("Q1", {"10", "20", "30", "40"}, -1, "4")},
         "",
         {{"Q1", 3}},
         false},
        {"no letter, no mend",
         FindingKind::AnswerAsLetter,
         0,
         {Question("Q1", {"x", "y", "z", "w"}, -1, "E")},
         "",
         {},
         false},
        {"a slip in letter case",
         FindingKind::AnswerSlip,
         0,
         {Question("Q1", {"Paris", "Rome", "Oslo", "Bern"}, -1, "ROME")},
         "",
         {{"Q1", 1}},
         false},
        {"an accent written another way",
         FindingKind::AnswerSlip,
         0,
         {Question("Q1", {"Tee", "Caf\xC3\xA9", "Saft", "Wasser"}, -1, "cafe\xCC\x81")},
         "",
         {{"Q1", 1}},
         false},
        {"texts wrapped whole are unwrapped",
         FindingKind::TypographicQuotes,
         kNoRow,
         {Question(wrapped, {wrapped, "b", "c", "d"}, -1, wrapped)},
         "",
         {{"Paris", 0}},
         false},
        {"a text split at a comma is said",
         FindingKind::TypographicQuotes,
         kNoRow,
         {Question(split, {"France\xE2\x80\x9D", "b", "c", "d"}, 1)},
         "",
         {},
         true},
        {"a photo becomes the picture",
         FindingKind::PictureNotGif,
         0,
         {Question("Q1", {"x", "y", "z", "w"}, 0)},
         "GIF89a",
         {{"Q1", 0}},
         false},
        {"a photo that cannot be read is said",
         FindingKind::PictureNotGif,
         0,
         {Question("Q1", {"x", "y", "z", "w"}, 0)},
         "",
         {},
         true},
        {"a question that is not there",
         FindingKind::AnswerSlip,
         5,
         {Question("Q1", {"x", "y", "z", "w"}, 0)},
         "",
         {},
         false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QuizState state;
        state.questions = row.questions;
        // The finding sits on question 1 and line row + 1, while the mend is given the zero-based
        // row.
        const QuizFinding finding = Finding(row.kind, 1, row.row + 1, "");
        // The photo callback ignores the row it is asked for. An empty photo in the row gives an
        // error text; anything else comes back as the GIF bytes.
        const MendResult result = MendFinding(finding, row.row, state, [&row](int) -> PhotoGif {
            return row.photo.empty() ? PhotoGif{{}, "101.jpg cannot be read"}
                                     : PhotoGif{row.photo, {}};
        });
        // A reason is expected exactly for the rows marked says.
        EXPECT_EQ(!result.why.empty(), row.says) << result.why;
        if (row.after.empty()) {
            // When the mend does not apply, the result carries no state.
            EXPECT_FALSE(result.state);
            continue;
        }
        ASSERT_TRUE(result.state);
        std::vector<std::pair<std::string, int>> after;
        for (const MakerQuestion& question : result.state->questions) {
            // Only each question's text and right index are compared here; the picture is checked
            // apart.
            after.emplace_back(question.text, question.right);
        }
        EXPECT_EQ(after, row.after);
        if (row.kind == FindingKind::PictureNotGif) {
            // The question's picture takes the converted bytes unchanged.
            EXPECT_EQ(*result.state->questions[0].picture.bytes, row.photo);
        }
    }
}

}  // namespace
}  // namespace verakel
