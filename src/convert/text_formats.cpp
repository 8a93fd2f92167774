/*
 * Reads Aiken and GIFT quiz text into questions and writes questions out as Aiken, GIFT or
 * delimited text. Each reader decodes the bytes with SourceText and walks the lines with
 * ForEachLine, keeping state between lines. Aiken is a line-by-line state machine. GIFT gathers
 * blocks separated by blank lines outside braces and hands each block to ReadGiftQuestion. Both
 * readers store questions through Keep, which counts the ones past the limit instead of storing
 * them. The writers escape text for their format and end every line with CRLF.
 */
#include "text_formats.h"

#include <cstdlib>
#include <optional>

#include "answer_keys.h"
#include "ascii_case.h"
#include "bank_writer.h"
#include "html_text.h"
#include "question_bank.h"

namespace verakel {

namespace {

// WriteAiken labels each choice with the letter at its position.
constexpr std::string_view kLetters = "ABCD";
// Characters GiftEscaped prefixes with a backslash.
constexpr std::string_view kGiftSpecial = "~=#{}:\\";

// "B. text" or "B) text": the letter's place and the text.
std::optional<std::pair<int, std::string>> AikenChoice(std::string_view line) {
    if (line.size() >= 2 && line[0] >= 'A' && line[0] <= 'Z' &&
        (line[1] == '.' || line[1] == ')') &&
        (line.size() == 2 || line[2] == ' ' || line[2] == '\t')) {
        return std::pair(line[0] - 'A', Trimmed(line.substr(2)));
    }
    return std::nullopt;
}

// A GIFT text without its escapes (and its HTML, in an [html] question).
std::string Unescaped(std::string_view text, bool html = false) {
    if (html) {
        return HtmlToText(Unescaped(text));
    }
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            ++i;
            out += text[i] == 'n' ? ' ' : text[i];
        } else {
            out += text[i] == '\n' || text[i] == '\r' ? ' ' : text[i];
        }
    }
    return Trimmed(out);
}

// The place of the first c in text that no backslash escapes, from `from`.
std::size_t FindUnescaped(std::string_view text, std::string_view any, std::size_t from = 0) {
    for (std::size_t i = from; i < text.size(); ++i) {
        if (text[i] == '\\') {
            ++i;
        } else if (any.find(text[i]) != std::string_view::npos) {
            return i;
        }
    }
    return std::string_view::npos;
}

// A question read, kept up to the most a reader keeps, else counted.
void Keep(SourceQuiz& quiz, SourceQuestion question) {
    // The limit is checked per question, so the questions kept are the first ones read.
    if (quiz.questions.size() < static_cast<std::size_t>(kMostSourceQuestions)) {
        quiz.questions.push_back(std::move(question));
    } else {
        ++quiz.moreQuestions;
    }
}

// One GIFT question, from its text with comments removed.
void ReadGiftQuestion(std::string_view block, int line, SourceQuiz& quiz) {
    std::string_view rest = block;
    while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) {
        rest.remove_prefix(1);
    }
    // A title without its closing :: is left in place as question text.
    if (rest.substr(0, 2) == "::") {
        const std::size_t close = rest.find("::", 2);
        if (close != std::string_view::npos) {
            rest.remove_prefix(close + 2);
        }
    }
    bool html = false;
    for (const std::string_view format : {"[html]", "[moodle]", "[plain]", "[markdown]"}) {
        if (Trimmed(rest).rfind(format, 0) == 0) {
            rest = rest.substr(rest.find(format) + format.size());
            // Only [html] text goes through HTML conversion; the other tags are just removed.
            html = format == "[html]";
        }
    }
    const std::size_t open = FindUnescaped(rest, "{");
    const std::size_t close =
        open == std::string_view::npos ? open : FindUnescaped(rest, "}", open);
    if (open == std::string_view::npos || close == std::string_view::npos) {
        quiz.skipped.push_back(
            {line, 0, "it has no answers in { }: a description, not a question"});
        return;
    }
    SourceQuestion question;
    question.line = line;
    const std::string before = Unescaped(rest.substr(0, open), html);
    const std::string after = Unescaped(rest.substr(close + 1), html);
    // Text after the braces means the answers filled a blank: "The sky is {=blue ~green} today."
    // gives "The sky is _____ today."
    question.text = after.empty() ? before : before + " _____ " + after;
    const std::string_view answers = rest.substr(open + 1, close - open - 1);
    std::size_t at = FindUnescaped(answers, "=~");
    // No = or ~ means the question has no choices, a leading # marks a numeric question, and "->"
    // marks a matching one.
    if (at == std::string_view::npos || FindUnescaped(answers, "#") == 0 ||
        answers.find("->") != std::string_view::npos) {
        quiz.skipped.push_back({line, 0, "it is not a multiple-choice question"});
        return;
    }
    bool anyWrong = false;
    while (at != std::string_view::npos) {
        const std::size_t next = FindUnescaped(answers, "=~", at + 1);
        // Each answer runs from its marker up to the next unescaped = or ~, or to the end.
        std::string_view answer = answers.substr(
            at + 1, next == std::string_view::npos ? std::string_view::npos : next - at - 1);
        bool right = answers[at] == '=';
        anyWrong = anyWrong || !right;
        if (const std::size_t feedback = FindUnescaped(answer, "#");
            feedback != std::string_view::npos) {
            answer = answer.substr(0, feedback);
        }
        // For example "~%50%Paris" becomes a right choice, and "~%-25%Rome" a wrong one. A weight
        // strtod cannot read counts as 0, so that choice is wrong.
        if (!answer.empty() && answer.front() == '%') {
            const std::size_t end = answer.find('%', 1);
            if (end != std::string_view::npos) {
                // Any credit makes a choice right: credit split among
                // several is several right answers.
                const std::string weight(answer.substr(1, end - 1));
                right = std::strtod(weight.c_str(), nullptr) > 0;
                answer.remove_prefix(end + 1);
            }
        }
        if (right) {
            question.right.push_back(static_cast<int>(question.choices.size()));
        }
        question.choices.push_back(Unescaped(answer, html));
        at = next;
    }
    // Decided by the = and ~ marks alone, so "~%50%a ~%50%b" is kept, with two right choices.
    if (!anyWrong) {
        quiz.skipped.push_back({line, 0, "it is a short-answer question, not multiple choice"});
        return;
    }
    Keep(quiz, std::move(question));
}

// Only a leading % is escaped, since a % elsewhere has no meaning; "%x {y}" gives "\%x \{y\}".
std::string GiftEscaped(std::string_view text) {
    // A % at the start of an answer would give it a weight.
    std::string out = text.substr(0, 1) == "%" ? "\\" : "";
    for (const char c : text) {
        if (kGiftSpecial.find(c) != std::string_view::npos) {
            out += '\\';
        }
        out += c;
    }
    return out;
}

// Every field is quoted, and inner quotes are doubled: say "hi" becomes "say ""hi""".
std::string CsvField(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        out += c;
        if (c == '"') {
            out += '"';
        }
    }
    return out + "\"";
}

}  // namespace

// The first line after a blank line, or after an ANSWER: line, starts a question, and further
// lines join its text until a choice appears. Choices must come in letter order, and ANSWER:
// closes the question. Any other line skips the question up to the next blank line.
SourceQuiz ReadAiken(std::string_view bytes) {
    SourceQuiz quiz;
    const std::string text = SourceText(bytes, &quiz.notes);
    SourceQuestion question;
    bool open = false;    // a question has begun
    bool broken = false;  // and cannot be read: skip to the next blank line
    auto finish = [&](const char* why) {
        // A question already reported as broken is not reported a second time.
        if (open && !broken) {
            quiz.skipped.push_back({question.line, 0, why});
        }
        open = false;
        broken = false;
    };
    ForEachLine(text, [&](int number, std::string_view raw) {
        const std::string line = Trimmed(raw);
        if (line.empty()) {
            finish("it ends without an ANSWER: line");
            return;
        }
        if (broken) {
            return;
        }
        if (!open) {
            question = SourceQuestion{};
            question.line = number;
            question.text = line;
            open = true;
            return;
        }
        if (EqualIgnoringAsciiCase(std::string_view(line).substr(0, 7), "ANSWER:")) {
            const std::string letter = Trimmed(line.substr(7));
            const std::optional<int> place = AnswerKey(letter, AnswerKeyKind::Letter);
            // An answer letter beyond the choices read is kept verbatim: with three choices,
            // "ANSWER: D" leaves answerGiven "D".
            if (place && *place < static_cast<int>(question.choices.size())) {
                question.right.push_back(*place);
            } else {
                question.answerGiven = letter;
            }
            Keep(quiz, std::move(question));
            // No blank line is needed after a question, because the next non-blank line starts a
            // new one.
            open = false;
        } else if (const auto choice = AikenChoice(line);
                   choice && choice->first == static_cast<int>(question.choices.size())) {
            question.choices.push_back(choice->second);
        } else if (question.choices.empty()) {
            question.text += " " + line;  // a question over more than one line
        } else {
            quiz.skipped.push_back({question.line, 0,
                                    "line " + std::to_string(number) +
                                        " is neither its next choice nor its ANSWER: line"});
            broken = true;
        }
    });
    finish("it ends without an ANSWER: line");
    return quiz;
}

// Comment and $CATEGORY lines are dropped even inside braces. A blank line ends a block only when
// depth is zero, so answers may span blank lines.
SourceQuiz ReadGift(std::string_view bytes) {
    SourceQuiz quiz;
    const std::string text = SourceText(bytes, &quiz.notes);
    std::string block;
    int blockLine = 0;
    int depth = 0;  // inside { } a blank line does not end the question
    auto finish = [&] {
        if (!Trimmed(block).empty()) {
            ReadGiftQuestion(block, blockLine, quiz);
        }
        block.clear();
        blockLine = 0;
    };
    ForEachLine(text, [&](int number, std::string_view raw) {
        const std::string line = Trimmed(raw);
        if (line.rfind("//", 0) == 0 || line.rfind("$CATEGORY", 0) == 0) {
            return;
        }
        if (line.empty() && depth == 0) {
            finish();
            return;
        }
        // Records the block's first line for its notes.
        if (blockLine == 0) {
            blockLine = number;
        }
        block.append(raw);
        block += '\n';
        // Braces are counted on the raw line, skipping escaped characters, and depth never goes
        // below zero, so a stray } does no harm.
        for (std::size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] == '\\') {
                ++i;
            } else if (raw[i] == '{') {
                ++depth;
            } else if (raw[i] == '}' && depth > 0) {
                --depth;
            }
        }
    });
    finish();
    return quiz;
}

// Each question is written as one text line, then lettered choices, then "ANSWER:" with the right
// choice's letter (right 2 gives C) and a blank line.
std::string WriteAiken(const std::vector<ExportQuestion>& questions) {
    std::string out;
    for (const ExportQuestion& question : questions) {
        out += OneLine(question.text) + "\r\n";
        for (std::size_t i = 0; i < question.choices.size(); ++i) {
            out += std::string(1, kLetters[i]) + ". " + OneLine(question.choices[i]) + "\r\n";
        }
        out += "ANSWER: " + std::string(1, kLetters[static_cast<std::size_t>(question.right)]) +
               "\r\n\r\n";
    }
    return out;
}

std::string WriteGift(const std::vector<ExportQuestion>& questions) {
    std::string out;
    for (const ExportQuestion& question : questions) {
        // Questions are titled by their number, and the right choice is marked with = and the
        // others with ~.
        out += "::Question " + std::to_string(question.number) +
               ":: " + GiftEscaped(OneLine(question.text)) + " {\r\n";
        for (std::size_t i = 0; i < question.choices.size(); ++i) {
            out += (static_cast<int>(i) == question.right ? "=" : "~") +
                   GiftEscaped(OneLine(question.choices[i])) + "\r\n";
        }
        out += "}\r\n\r\n";
    }
    return out;
}

// Writes a header row, then one row per question, with every field quoted. The last column repeats
// the right choice's text, which the Text reading in QuestionsOfTable matches back to its choice.
std::string WriteDelimited(const std::vector<ExportQuestion>& questions, char delimiter) {
    const std::string separator(1, delimiter);
    std::string out = "\xEF\xBB\xBF\"Question\"" + separator + "\"A\"" + separator + "\"B\"" +
                      separator + "\"C\"" + separator + "\"D\"" + separator + "\"Answer\"\r\n";
    for (const ExportQuestion& question : questions) {
        out += CsvField(OneLine(question.text));
        for (const std::string& choice : question.choices) {
            out += separator + CsvField(OneLine(choice));
        }
        out += separator +
               CsvField(OneLine(question.choices[static_cast<std::size_t>(question.right)])) +
               "\r\n";
    }
    return out;
}

}  // namespace verakel
