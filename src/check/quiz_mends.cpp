/*
 * Turns one checker finding into an edited copy of the quiz, or into a reason it cannot be edited.
 * MendFinding copies the state it is given and sends typographic-quote findings to UnwrapQuotes,
 * which works on every question. Every other kind is handled on the one question at row: dropping
 * a header row, turning a letter or number key into a choice index, matching a slipped answer
 * loosely, or putting in the GIF that the caller's photo converter makes. The state passed in is
 * never changed. A MendResult with no state and an empty why means there was nothing to mend.
 */
#include "quiz_mends.h"

#include "answer_rule.h"
#include "ascii_case.h"
#include "translate.h"
#include "typographic_quotes.h"

namespace verakel {

namespace {

// A text without the typographic quotes a word processor wrapped it in.
std::string Unwrapped(const std::string& text) {
    // When InsideTypographicQuotes finds no whole wrapping, the text comes back as it was, so
    // texts without quotes pass through untouched.
    return InsideTypographicQuotes(text).value_or(text);
}

// The right answer as the choice it names, when one does.
bool AnswerAs(MakerQuestion& question, std::optional<int> choice) {
    // An answer that names no choice leaves the question alone and returns false, which
    // MendFinding reports as no mend.
    if (!choice) {
        return false;
    }
    // right takes the index and the written answer is emptied, so the question no longer holds a
    // written answer beside the index.
    question.right = *choice;
    question.answer.clear();
    return true;
}

// Unwraps every text wrapped whole; refuses (why) when a text only opens
// with a mark, split at a comma inside the quotes: its pieces lie in other
// fields now, which no edit of one text can put back.
MendResult UnwrapQuotes(QuizState state) {
    std::string split;
    for (std::size_t n = 0; n < state.questions.size(); ++n) {
        const MakerQuestion& q = state.questions[n];
        // A text is broken when it starts with an opening mark but is not wrapped whole, as
        // happens when a comma split it and its closing mark ended up in another field.
        bool broken = OpeningQuoteLength(q.text) > 0 && !InsideTypographicQuotes(q.text);
        for (const std::string* text :
             {&q.choices[0], &q.choices[1], &q.choices[2], &q.choices[3], &q.answer}) {
            broken = broken || (OpeningQuoteLength(*text) > 0 && !InsideTypographicQuotes(*text));
        }
        if (broken) {
            // Question numbers are 1-based and joined with ", ": broken questions at indexes 0 and
            // 2 give "1, 3".
            split += (split.empty() ? "" : ", ") + std::to_string(n + 1);
        }
    }
    // One split text anywhere refuses the whole mend, before any question has been edited.
    if (!split.empty()) {
        return {std::nullopt, Fill(Tr("Checker",
                                      "This cannot be mended here: in question %1 a comma inside "
                                      "typographic quotes has split a text in two. Import the quiz "
                                      "file instead (Quiz > Import), which reads such quotes as "
                                      "quotes."),
                                   {split})};
    }
    for (MakerQuestion& q : state.questions) {
        q.text = Unwrapped(q.text);
        for (std::string& choice : q.choices) {
            choice = Unwrapped(choice);
        }
        // Only a question that still holds a written answer (right below 0) gets that answer
        // unwrapped and compared exactly with the unwrapped choices. The first equal choice wins,
        // and the loop stops once right is set.
        if (q.right < 0) {
            q.answer = Unwrapped(q.answer);
            for (int i = 0; i < 4 && q.right < 0; ++i) {
                if (q.choices[static_cast<std::size_t>(i)] == q.answer) {
                    AnswerAs(q, i);
                }
            }
        }
    }
    return {std::move(state), {}};
}

}  // namespace

MendResult MendFinding(const QuizFinding& finding, int row, const QuizState& before,
                       const PhotoAsGif& photo) {
    QuizState state = before;
    // Quote mends ignore row because they act on every question, which is why callers pass kNoRow
    // for them.
    if (finding.kind == FindingKind::TypographicQuotes) {
        return UnwrapQuotes(std::move(state));
    }
    // Every other kind needs a valid row. An out-of-range row gives an empty result, the "nothing
    // to mend" case.
    if (row < 0 || row >= static_cast<int>(state.questions.size())) {
        return {};
    }
    MakerQuestion& q = state.questions[static_cast<std::size_t>(row)];
    bool mended = false;
    switch (finding.kind) {
        case FindingKind::HeaderRow:
            state.questions.erase(state.questions.begin() + row);
            mended = true;
            break;
        case FindingKind::AnswerAsLetter:
        case FindingKind::AnswerAsNumber:
            mended = AnswerAs(
                q, AnswerKey(q.right < 0 ? q.answer : q.Answer(),
                             finding.kind == FindingKind::AnswerAsLetter ? AnswerKeyKind::Letter
                                                                         : AnswerKeyKind::Number));
            break;
        case FindingKind::AnswerSlip:
            // The first choice whose loose form (case folded, blanks removed) equals the answer's
            // wins, so "Paris " matches "paris".
            for (int i = 0; i < 4 && q.right < 0 && !mended; ++i) {
                if (LooseAnswerText(q.choices[static_cast<std::size_t>(i)]) ==
                    LooseAnswerText(q.answer)) {
                    mended = AnswerAs(q, i);
                }
            }
            break;
        case FindingKind::PictureNotGif: {
            // With no photo converter, the empty PhotoGif takes the refusal path with an empty
            // why, which reads as nothing to mend.
            PhotoGif gif = photo ? photo(finding.question) : PhotoGif{};
            if (gif.gif.empty()) {
                return {std::nullopt, gif.why};
            }
            // The picture becomes the converted GIF bytes, held in a shared string; the second
            // member is left null.
            q.picture = {std::make_shared<const std::string>(std::move(gif.gif)), nullptr};
            mended = true;
            break;
        }
        default:
            break;
    }
    return mended ? MendResult{std::move(state), {}} : MendResult{};
}

}  // namespace verakel
