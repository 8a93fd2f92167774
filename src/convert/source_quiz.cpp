/*
 * Turns the questions that the format readers gather into the ones the game can ask. SourceText
 * first makes a file's bytes into UTF-8 text, and Trimmed strips blanks from it. Admit then checks
 * each source question in order. A question that passes every check becomes a QuestionRecord with
 * its picture. Any other question adds one Skipped entry with the reason of the first check it
 * fails. Admission's entries are appended after the ones the reader already reported.
 */
#include "source_quiz.h"

#include <algorithm>

#include "text_encoding.h"

namespace verakel {

namespace {

constexpr std::size_t kChoices = 4;
// Matched as its two UTF-8 bytes, so Trimmed only recognises it in text that is already UTF-8.
constexpr std::string_view kNoBreakSpace = "\xC2\xA0";

}  // namespace

std::string Trimmed(std::string_view text) {
    // Repeats until a pass removes nothing, because blanks of both kinds can alternate. For
    // example, with "\t\xC2\xA0 a", pass one strips the tab and the no-break space, pass two
    // strips the space, and pass three changes nothing.
    for (bool changed = true; changed;) {
        changed = false;
        while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
            text.remove_prefix(1);
            changed = true;
        }
        while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
            text.remove_suffix(1);
            changed = true;
        }
        // Removes at most one no-break space per end per pass; the outer loop catches runs of
        // them.
        if (text.substr(0, kNoBreakSpace.size()) == kNoBreakSpace) {
            text.remove_prefix(kNoBreakSpace.size());
            changed = true;
        }
        // The size test comes first because taking substr from size() minus 2 on a shorter view
        // would throw out_of_range.
        if (text.size() >= kNoBreakSpace.size() &&
            text.substr(text.size() - kNoBreakSpace.size()) == kNoBreakSpace) {
            text.remove_suffix(kNoBreakSpace.size());
            changed = true;
        }
    }
    return std::string(text);
}

std::string SourceText(std::string_view bytes) {
    const BankEncoding decided = DecideBankEncoding(bytes);
    std::string_view text = decided.Text(bytes);
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // A UTF-8 byte-order mark left in place would become part of the first question's or cell's
    // text.
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        text.remove_prefix(kByteOrderMark.size());
    }
    // Only Windows-1252 text is re-coded; any other result is returned as the bytes Text gave.
    if (decided.encoding == TextEncoding::Windows1252) {
        return DecodeForDisplay(text, decided.encoding);
    }
    return std::string(text);
}

// Only the first failing check names the reason, so a question with no text and three choices is
// reported for its text alone.
Admission Admit(const SourceQuiz& quiz) {
    Admission admitted;
    admitted.skipped = quiz.skipped;
    int number = 0;
    for (const SourceQuestion& question : quiz.questions) {
        // Counts every source question, admitted or not, so the 1-based number in a report matches
        // its place in the source.
        ++number;
        auto skip = [&](std::string why) {
            admitted.skipped.push_back({question.line, number, std::move(why)});
        };
        // Choices are trimmed before the empty test, so a choice of blanks alone counts as empty.
        std::vector<std::string> choices;
        for (const std::string& choice : question.choices) {
            choices.push_back(Trimmed(choice));
        }
        const std::string text = Trimmed(question.text);
        if (text.empty()) {
            skip("the question has no text");
        } else if (choices.size() != kChoices) {
            // For example, three choices give "it has 3 choices, and the game asks exactly 4", and
            // one gives "1 choice".
            skip("it has " + std::to_string(choices.size()) + " choice" +
                 (choices.size() == 1 ? "" : "s") + ", and the game asks exactly 4");
        } else if (std::any_of(choices.begin(), choices.end(),
                               [](const std::string& c) { return c.empty(); })) {
            skip("one of its choices is empty");
        } else if (question.right.empty()) {
            // answerGiven tells a question with nothing marked apart from one whose written answer
            // matched no choice.
            skip(question.answerGiven.empty()
                     ? "no choice is marked right"
                     : "its right answer \"" + Trimmed(question.answerGiven) +
                           "\" matches none of its choices");
        } else if (question.right.size() > 1) {
            skip(std::to_string(question.right.size()) +
                 " choices are marked right, and the game takes one right answer");
        } else if (question.right.front() < 0 ||
                   question.right.front() >= static_cast<int>(kChoices)) {
            skip("the right answer matches no choice");
        } else if (admitted.questions.size() >= static_cast<std::size_t>(QuestionBank::kCapacity)) {
            skip("a quiz holds at most " + std::to_string(QuestionBank::kCapacity) + " questions");
        } else {
            // The answer is the trimmed text of the right choice, so it always equals one of the
            // four stored choices.
            const std::string& answer = choices[static_cast<std::size_t>(question.right.front())];
            admitted.questions.push_back(
                {{text, choices[0], choices[1], choices[2], choices[3], answer},
                 question.line,
                 number,
                 question.pictureFile,
                 question.pictureData});
        }
    }
    return admitted;
}

}  // namespace verakel
