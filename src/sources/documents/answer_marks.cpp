/*
 * Builds the mark reading of a test layout: the text, looks, colour and signs of each choice, then
 * which choices each look, colour or sign sets apart in each question, then answer lines, letters
 * after questions and keys, and last the document's way. ReadMarks fixes that order, since
 * DecideWay counts only marks already recorded. A way marks a question only when it sets exactly
 * one choice apart; ways rank by the questions they mark, then by a fixed trust, and leaders that
 * tie and name different choices leave no way. ChoiceNamedBy turns a written answer into a choice
 * by its letter or its text.
 */
#include "answer_marks.h"

#include <QRegularExpression>
#include <algorithm>
#include <cstdlib>
#include <set>

#include "answer_rule.h"
#include "mark_readers.h"
#include "translate.h"
#include "utf8_text.h"

namespace verakel {

namespace {

// Only these three signs mark a choice; any other sign is ignored.
bool IsMarkSign(Sign sign) {
    return sign == Sign::Star || sign == Sign::Tick || sign == Sign::Checked;
}

// The letter a label shows ("b", "B", "2"); empty for a bullet.
QString LetterShown(const Label& label) {
    // Numbers show their value; roman labels give an empty letter, so a letter answer never
    // matches them by label.
    if (label.family == Family::Number) {
        return QString::number(label.value);
    }
    if (label.family == Family::Roman) {
        return {};
    }
    return LetterOf(label.family, label.value, label.upper);
}

ChoiceText ReadChoice(const DocumentLines& lines, const ChoiceLines& choice, int place) {
    ChoiceText out;
    out.place = place;
    const TextLine& line = lines.lines[choice.line];
    const Label& label = choice.label.label;
    qsizetype end = line.text.size();
    qsizetype signAt = 0;
    const Sign trailing = TrailingSign(line.text, signAt);
    const bool lastLine = choice.more.empty();
    // A trailing sign is cut only on a choice with no continuation lines; otherwise the last
    // continuation line's sign is the one read.
    if (trailing != Sign::None && lastLine) {
        end = signAt;
    }
    out.text = line.text.mid(choice.label.textStart, end - choice.label.textStart).trimmed();
    out.looks = line.LooksOver(choice.label.textStart, end);
    out.colour = line.ColourOver(choice.label.textStart, end);
    out.signed_ =
        IsMarkSign(label.before) || IsMarkSign(label.after) || (lastLine && IsMarkSign(trailing));
    for (std::size_t m = 0; m < choice.more.size(); ++m) {
        const TextLine& more = lines.lines[choice.more[m]];
        qsizetype moreEnd = more.text.size();
        // TrailingSign writes the sign's position into signAt, which the line's cut then uses.
        const Sign moreSign = TrailingSign(more.text, signAt);
        if (moreSign != Sign::None && m + 1 == choice.more.size()) {
            moreEnd = signAt;
            out.signed_ = out.signed_ || IsMarkSign(moreSign);
        }
        const QString text = more.text.left(moreEnd).trimmed();
        if (!text.isEmpty()) {
            out.text += (out.text.isEmpty() ? QString() : QStringLiteral(" ")) + text;
            // Lines with no letters leave looks and colour alone; a look must cover every lettered
            // line, and differing colours become kMixedColour, which never stands out.
            if (more.HasLetters(0, moreEnd)) {
                out.looks &= more.LooksOver(0, moreEnd);
                if (more.ColourOver(0, moreEnd) != out.colour) {
                    out.colour = kMixedColour;
                }
            }
        }
    }
    out.label = LetterShown(label);
    return out;
}

// The choices a way sets apart: those given, unless none or all are.
std::vector<int> Apart(const std::vector<int>& carrying, std::size_t choices) {
    // With four choices: none or all four bold gives nothing; two bold gives both, which later
    // counts as no mark since only one choice apart marks a question.
    if (carrying.empty() || carrying.size() >= choices) {
        return {};
    }
    return carrying;
}

// Whether a colour stands out from the body's: two blues of two link
// styles do not.
bool StandsOut(int colour, int body) {
    if (colour == kMixedColour || colour == body) {
        return false;
    }
    // Automatic colour is taken as black, the sum of the three channel differences must reach 96:
    // against black, 0x0000FF gives 255 and stands out, 0x1F1F1F gives 93 and does not.
    const auto rgb = [](int value) { return value == kAutomaticColour ? 0 : value; };
    const int a = rgb(colour);
    const int b = rgb(body);
    int distance = 0;
    for (const int shift : {16, 8, 0}) {
        distance += std::abs(((a >> shift) & 0xFF) - ((b >> shift) & 0xFF));
    }
    constexpr int kLeastDistance = 96;
    return distance >= kLeastDistance;
}

void MarkByLooks(MarkedQuestion& question, int bodyColour) {
    const std::size_t count = question.choices.size();
    const std::pair<MarkWay, unsigned> kLooks[] = {{MarkWay::Bold, kBold},
                                                   {MarkWay::Italic, kItalic},
                                                   {MarkWay::Underline, kUnderline},
                                                   {MarkWay::Highlight, kHighlight}};
    for (const auto& [way, look] : kLooks) {
        std::vector<int> carrying;
        for (std::size_t i = 0; i < count; ++i) {
            if ((question.choices[i].looks & look) != 0) {
                carrying.push_back(static_cast<int>(i));
            }
        }
        // Every look gets an entry, empty when it sets nothing apart.
        question.marked[way] = Apart(carrying, count);
    }
    std::vector<int> coloured;
    std::vector<int> signedOnes;
    for (std::size_t i = 0; i < count; ++i) {
        const int colour = question.choices[i].colour;
        if (StandsOut(colour, bodyColour)) {
            coloured.push_back(static_cast<int>(i));
        }
        if (question.choices[i].signed_) {
            signedOnes.push_back(static_cast<int>(i));
        }
    }
    question.marked[MarkWay::Colour] = Apart(coloured, count);
    question.marked[MarkWay::Sign] = Apart(signedOnes, count);
}

// The choice a letter names: the one lettered so, else the one in that
// place when the choices carry no letters.
std::optional<int> ChoiceLettered(const std::vector<ChoiceText>& choices, const QString& letter) {
    // Labels are compared first, ignoring case. Only when no choice carries a label and the letter
    // is one character is it read as a place: "c" among four unlabelled choices parses to 3 and
    // gives index 2; a number never does.
    bool lettered = false;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        lettered = lettered || !choices[i].label.isEmpty();
        if (!choices[i].label.isEmpty() &&
            choices[i].label.compare(letter, Qt::CaseInsensitive) == 0) {
            return static_cast<int>(i);
        }
    }
    if (lettered || letter.size() != 1) {
        return std::nullopt;
    }
    Label read = ParseLabel(letter + QStringLiteral(")"));
    if (!read.IsEnumerated() || read.family == Family::Number || read.value < 1 ||
        read.value > static_cast<int>(choices.size())) {
        return std::nullopt;
    }
    return read.value - 1;
}

}  // namespace

// The phrase a report uses for each way, translated; Unknown gives an empty string.
std::string MarkWayWords(MarkWay way) {
    switch (way) {
        case MarkWay::Bold:
            return Tr("Documents", "in bold");
        case MarkWay::Italic:
            return Tr("Documents", "in italics");
        case MarkWay::Underline:
            return Tr("Documents", "underlined");
        case MarkWay::Highlight:
            return Tr("Documents", "highlighted");
        case MarkWay::Colour:
            return Tr("Documents", "in colour");
        case MarkWay::Sign:
            return Tr("Documents", "by a star, tick or ticked box");
        case MarkWay::AnswerLine:
            return Tr("Documents", "by an answer line under the choices");
        case MarkWay::Key:
            return Tr("Documents", "by a key of answers");
        case MarkWay::Letter:
            return Tr("Documents", "by a letter after the question");
        case MarkWay::Unknown:
            break;
    }
    return {};
}

namespace {

// A look or a letter must mark most questions to be the document's way:
// a bold word here and there is emphasis, a word in italics a title.
bool Eligible(MarkWay way, int marks, int questions) {
    // With ten questions, bold marking five is eligible (10 >= 10) and four is not; italics also
    // need two marks, so one italic mark among two questions fails.
    if (marks < 1) {
        return false;
    }
    switch (way) {
        case MarkWay::Sign:
        case MarkWay::AnswerLine:
        case MarkWay::Key:
            return true;
        case MarkWay::Italic:
            return marks >= 2 && marks * 2 >= questions;
        default:
            return marks * 2 >= questions;
    }
}

// Whether two ways name another choice in some question both mark.
bool Disagree(const std::vector<MarkedQuestion>& questions, MarkWay a, MarkWay b) {
    // Only questions where both ways set exactly one choice apart are compared.
    for (const MarkedQuestion& question : questions) {
        const auto x = question.marked.find(a);
        const auto y = question.marked.find(b);
        if (x != question.marked.end() && y != question.marked.end() && x->second.size() == 1 &&
            y->second.size() == 1 && x->second != y->second) {
            return true;
        }
    }
    return false;
}

// Ways by the trust a tie leaves to them: what the teacher wrote first.
int Trust(MarkWay way) {
    // Used only to order ways that mark as many questions.
    switch (way) {
        case MarkWay::Sign:
            return 9;
        case MarkWay::AnswerLine:
            return 8;
        case MarkWay::Key:
            return 7;
        case MarkWay::Letter:
            return 6;
        case MarkWay::Bold:
            return 5;
        case MarkWay::Underline:
            return 4;
        case MarkWay::Highlight:
            return 3;
        case MarkWay::Colour:
            return 2;
        default:
            return 1;
    }
}

void DecideWay(MarkReading& reading, MarkWay named) {
    const MarkWay kWays[] = {MarkWay::Bold,       MarkWay::Italic, MarkWay::Underline,
                             MarkWay::Highlight,  MarkWay::Colour, MarkWay::Sign,
                             MarkWay::AnswerLine, MarkWay::Key,    MarkWay::Letter};
    int questions = 0;
    for (const MarkedQuestion& question : reading.questions) {
        // Only questions of three choices or more count toward the half a look must reach.
        questions += question.choices.size() >= 3 ? 1 : 0;
    }
    std::vector<std::pair<MarkWay, int>> eligible;
    for (const MarkWay way : kWays) {
        int marks = 0;
        for (const MarkedQuestion& question : reading.questions) {
            const auto found = question.marked.find(way);
            // A question counts for a way only when that way sets exactly one choice apart.
            marks += found != question.marked.end() && found->second.size() == 1 ? 1 : 0;
        }
        if (marks > 0) {
            // Every way that marks a question is listed, eligible or not, and also when the
            // teacher named the way.
            reading.ways.emplace_back(way, marks);
        }
        if (Eligible(way, marks, questions)) {
            eligible.emplace_back(way, marks);
        }
    }
    // A named way wins outright; tied stays empty.
    if (named != MarkWay::Unknown) {
        reading.way = named;
        return;
    }
    std::stable_sort(eligible.begin(), eligible.end(), [](const auto& a, const auto& b) {
        return a.second != b.second ? a.second > b.second : Trust(a.first) > Trust(b.first);
    });
    if (eligible.empty()) {
        return;
    }
    // Only ways with the leader's count are compared; the first that disagrees with it records the
    // tie and leaves the way Unknown, while agreeing ones leave the leader, the most trusted, as
    // the way.
    for (std::size_t i = 1; i < eligible.size() && eligible[i].second == eligible[0].second; ++i) {
        if (Disagree(reading.questions, eligible[0].first, eligible[i].first)) {
            reading.tied = {eligible[0].first, eligible[i].first};
            return;
        }
    }
    reading.way = eligible[0].first;
}

}  // namespace

MarkReading ReadMarks(const DocumentLines& lines, const TestLayout& layout, MarkWay named) {
    MarkReading reading;
    for (const QuestionLines& question : layout.questions) {
        MarkedQuestion marked;
        // Places count from 1.
        int place = 0;
        for (const ChoiceLines& choice : question.choices) {
            marked.choices.push_back(ReadChoice(lines, choice, ++place));
        }
        // A question with no choices gets no look entries.
        if (!marked.choices.empty()) {
            MarkByLooks(marked, lines.bodyColour);
        }
        reading.questions.push_back(std::move(marked));
    }
    // These readers need the choices read above; DecideWay must come after all of them.
    ReadAnswerLines(lines, layout, reading);
    ReadLettersAfterQuestions(lines, layout, reading);
    ReadKeys(lines, layout, reading);
    DecideWay(reading, named);
    return reading;
}

std::optional<int> ChoiceNamedBy(const std::vector<ChoiceText>& choices, const QString& value) {
    QString given = value.trimmed();
    // An optional word, then one letter or digit, optionally bracketed and followed by a period:
    // "(b)", "option B.", "2".
    static const QRegularExpression kBracketed(
        QStringLiteral(R"(^(?:[^\W\d_]+\s+)?[\[(]?([^\W\d_]|\d)[\])]?\.?$)"),
        QRegularExpression::UseUnicodePropertiesOption);
    if (const QRegularExpressionMatch letter = kBracketed.match(given); letter.hasMatch()) {
        if (const std::optional<int> choice = ChoiceLettered(choices, letter.captured(1))) {
            return choice;
        }
    }
    // When the letter names no choice, the value is matched as text, without trailing periods or
    // closing quotes and leading opening quotes.
    while (given.endsWith(u'.') || given.endsWith(u'"') || given.endsWith(u'»')) {
        given.chop(1);
    }
    while (given.startsWith(u'"') || given.startsWith(u'«')) {
        given.remove(0, 1);
    }
    given = given.trimmed();
    std::vector<std::string> texts;
    for (const ChoiceText& choice : choices) {
        texts.push_back(Utf8(choice.text));
    }
    const std::vector<int> loose = LooseMatches(Utf8(given), texts);
    // None or several loose matches name no choice.
    if (loose.size() == 1) {
        return loose.front();
    }
    return std::nullopt;
}

}  // namespace verakel
