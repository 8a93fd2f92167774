/*
 * Reads two written ways of marking answers into a reading whose questions already hold their
 * choices, indexed as the layout's questions. ReadAnswerLines splits each line after a question's
 * choices into words and a value, first learning which words name a choice anywhere in the
 * document, then keeping for each question the first line whose words are answer words.
 * ReadLettersAfterQuestions looks for a lone letter ending a question's text and keeps it when its
 * look, its colour or a question mark before it sets it off from that text.
 */
#include <QRegularExpression>
#include <set>

#include "answer_rule.h"
#include "mark_readers.h"
#include "utf8_text.h"

namespace verakel {

namespace {

struct AnswerLine {
    QString words;  // folded
    QString value;
};

// A line's words and what follows their mark: "Correct answer : A".
std::optional<AnswerLine> SplitAnswerLine(const QString& text) {
    // Up to six words of letters, after optional "#" marks, then a colon (also the full-width
    // one), an equals sign, dashes after a space, or one hyphen; the rest is the value. "Correct
    // answer : A" gives "Correct answer" and "A"; "ans-a" gives "ans" and "a".
    static const QRegularExpression kLine(
        QStringLiteral(R"(^\s*(?:#+\s*)?([^\W\d_][^\W\d_'’]*(?:\s+[^\W\d_][^\W\d_'’]*){0,5}))"
                       R"(\s*(?:[:：=]|\s[-–—]+|-)\s*(.*)$)"),
        QRegularExpression::UseUnicodePropertiesOption);
    // Lines over 300 characters are taken as prose and never reach the pattern.
    if (text.size() > 300) {
        return std::nullopt;
    }
    const QRegularExpressionMatch found = kLine.match(text);
    if (!found.hasMatch()) {
        return std::nullopt;
    }
    // The words are kept folded, so the set in ReadAnswerLines compares folded forms; the value
    // keeps its case and is only trimmed.
    return AnswerLine{Q(FoldedName(Utf8(found.captured(1)))), found.captured(2).trimmed()};
}

// One split line after a question's choices, with the choice its value names, when it names one.
struct Candidate {
    std::size_t line = 0;
    AnswerLine parts;
    std::optional<int> choice;
};

}  // namespace

void ReadAnswerLines(const DocumentLines& lines, const TestLayout& layout, MarkReading& reading) {
    // First the lines that name a choice: their words are this document's
    // words for an answer.
    std::vector<std::vector<Candidate>> candidates(layout.questions.size());
    // Shared by all questions: words that named a choice once make the same words an answer line
    // in every question, even where their value names nothing.
    std::set<QString> words;
    for (std::size_t q = 0; q < layout.questions.size(); ++q) {
        const std::vector<ChoiceText>& choices = reading.questions[q].choices;
        // A question with no choices keeps an empty list of candidates.
        if (choices.empty()) {
            continue;
        }
        for (const std::size_t line : layout.questions[q].after) {
            const std::optional<AnswerLine> parts = SplitAnswerLine(lines.lines[line].text);
            if (!parts || parts->words.isEmpty()) {
                continue;
            }
            Candidate candidate{line, *parts, std::nullopt};
            // An empty value names nothing, so the choice stays unset.
            if (!parts->value.isEmpty()) {
                candidate.choice = ChoiceNamedBy(choices, parts->value);
            }
            if (candidate.choice) {
                words.insert(parts->words);
            }
            candidates[q].push_back(std::move(candidate));
        }
    }
    // A second pass, because the set of answer words must be complete before any question's line
    // is judged.
    for (std::size_t q = 0; q < layout.questions.size(); ++q) {
        MarkedQuestion& marked = reading.questions[q];
        for (const Candidate& candidate : candidates[q]) {
            const bool answerWords = words.count(candidate.parts.words) > 0 ||
                                     NamesTheAnswer(Utf8(candidate.parts.words));
            if (!answerWords) {
                continue;
            }
            marked.answerLine = candidate.line;
            if (candidate.choice) {
                marked.marked[MarkWay::AnswerLine] = {*candidate.choice};
            } else if (candidate.parts.value.isEmpty()) {
                marked.emptyAnswerLine = true;
            } else {
                marked.unmatchedAnswer = candidate.parts.value;
            }
            // Only the first qualifying line of a question counts; later ones are ignored.
            break;
        }
    }
}

void ReadLettersAfterQuestions(const DocumentLines& lines, const TestLayout& layout,
                               MarkReading& reading) {
    // One letter, at the line's start or after a space, with nothing but spaces after it.
    static const QRegularExpression kLastLetter(QStringLiteral(R"((?:^|\s)([^\W\d_])\s*$)"),
                                                QRegularExpression::UseUnicodePropertiesOption);
    for (std::size_t q = 0; q < layout.questions.size(); ++q) {
        const QuestionLines& question = layout.questions[q];
        MarkedQuestion& marked = reading.questions[q];
        if (marked.choices.empty() || question.text.empty()) {
            continue;
        }
        // The letter ends the question's own line, or another of its text.
        std::size_t index = question.start;
        QRegularExpressionMatch found;
        qsizetype from = 0;
        // The first of the question's text lines whose end matches wins.
        for (const std::size_t candidate : question.text) {
            index = candidate;
            // On the question's own line the search starts after its label, so the label's letter
            // is never read as the answer.
            from = index == question.start ? layout.labels[index].textStart : 0;
            found = kLastLetter.match(lines.lines[index].text, from);
            if (found.hasMatch()) {
                break;
            }
        }
        if (!found.hasMatch()) {
            continue;
        }
        const TextLine& line = lines.lines[index];
        const qsizetype at = found.capturedStart(1);
        const QString before = line.text.mid(from, at - from).trimmed();
        // The letter stands apart only with letters before it, and a look unlike theirs, or a
        // colour unlike theirs that is not the body's.
        const bool apart = line.HasLetters(from, at) &&
                           (line.LooksOver(at, at + 1) != line.LooksOver(from, at) ||
                            (line.ColourOver(at, at + 1) != line.ColourOver(from, at) &&
                             line.ColourOver(at, at + 1) != lines.bodyColour));
        // "Which is correct? A" is accepted by the question mark alone, whatever its look.
        const bool afterAsking = before.endsWith(u'?') || before.endsWith(u'？');
        if (!apart && !afterAsking) {
            continue;
        }
        // A letter that names no choice records nothing for this question.
        if (const std::optional<int> choice = ChoiceNamedBy(marked.choices, found.captured(1))) {
            marked.marked[MarkWay::Letter] = {*choice};
            // The whole match's start, which may include the space before the letter.
            marked.letterAt = found.capturedStart();
            marked.letterLine = index;
        }
    }
}

}  // namespace verakel
