#include "text_formats.h"

#include <charconv>
#include <optional>

#include "ascii_case.h"
#include "bank_writer.h"
#include "question_bank.h"
#include "rich_text.h"
#include "translate.h"

namespace verakel {

namespace {

constexpr std::string_view kLetters = "ABCD";
constexpr std::string_view kGiftSpecial = "~=#{}:\\";

// "B. text", "B) text" or "B)text", as Moodle reads an Aiken choice: the
// letter's place and the text.
std::optional<std::pair<int, std::string>> AikenChoice(std::string_view line) {
    if (line.size() >= 2 && line[0] >= 'A' && line[0] <= 'Z' &&
        (line[1] == '.' || line[1] == ')')) {
        return std::pair(line[0] - 'A', Trimmed(line.substr(2)));
    }
    return std::nullopt;
}

// A GIFT text without its escapes, as the plain text it shows in its
// format.
std::string Unescaped(std::string_view text, TextFormat format) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            ++i;
            out += text[i] == 'n' ? ' ' : text[i];
        } else {
            out += text[i] == '\n' || text[i] == '\r' ? ' ' : text[i];
        }
    }
    return TextAsShown(out, format);
}

// A format tag at the start of a GIFT text ("[html]"), taken off it; else
// the format given.
TextFormat TakeFormat(std::string_view& text, TextFormat otherwise) {
    std::size_t start = 0;
    while (start < text.size() && (text[start] == ' ' || text[start] == '\t')) {
        ++start;
    }
    if (start < text.size() && text[start] == '[') {
        const std::size_t end = text.find(']', start);
        if (end != std::string_view::npos) {
            if (const auto format = TextFormatNamed(text.substr(start, end - start + 1))) {
                text.remove_prefix(end + 1);
                return *format;
            }
        }
    }
    return otherwise;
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

// The file's text, with a note naming its encoding when that was a guess
// among those of one byte a letter.
std::string TextOfSource(std::string_view bytes, SourceQuiz& quiz) {
    std::string encoding;
    std::string text = SourceText(bytes, &quiz.notes, &encoding);
    if (encoding.rfind("UTF-", 0) != 0) {
        quiz.notes.push_back(Fill(Tr("Converter", "its text is read as %1"), {encoding}));
    }
    return text;
}

// A question read, kept up to the most a reader keeps, else counted.
void Keep(SourceQuiz& quiz, SourceQuestion question) {
    if (quiz.questions.size() < static_cast<std::size_t>(kMostSourceQuestions)) {
        quiz.questions.push_back(std::move(question));
    } else {
        ++quiz.moreQuestions;
    }
}

// One GIFT answer as written after its "=" or "~": its text in its format,
// and its weight ("%50%"), full marks for "=" without one.
struct GiftAnswer {
    std::string text;
    double weight = 0;
};

GiftAnswer ReadGiftAnswer(std::string_view answer, bool equals, TextFormat format) {
    if (const std::size_t feedback = FindUnescaped(answer, "#");
        feedback != std::string_view::npos) {
        answer = answer.substr(0, feedback);
    }
    GiftAnswer read;
    read.weight = equals ? 100 : 0;
    std::size_t blank = 0;
    while (blank < answer.size() && (answer[blank] == ' ' || answer[blank] == '\t')) {
        ++blank;
    }
    if (blank < answer.size() && answer[blank] == '%') {
        const std::size_t end = answer.find('%', blank + 1);
        if (end != std::string_view::npos) {
            const std::string_view given = answer.substr(blank + 1, end - blank - 1);
            // Whatever the C locale: Moodle writes "%33.33333%".
            std::from_chars(given.data(), given.data() + given.size(), read.weight);
            answer.remove_prefix(end + 1);
        }
    }
    const TextFormat answerFormat = TakeFormat(answer, format);
    read.text = Unescaped(answer, answerFormat);
    return read;
}

// A question's answers between its braces: its choices, the one of full
// marks right; those of part marks named in partial. False when none is
// wrong (a short-answer question).
bool ReadGiftAnswers(std::string_view answers, TextFormat format, SourceQuestion& question,
                     std::vector<std::string>& partial) {
    bool anyWrong = false;
    for (std::size_t at = FindUnescaped(answers, "=~"); at != std::string_view::npos;) {
        const std::size_t next = FindUnescaped(answers, "=~", at + 1);
        const GiftAnswer answer = ReadGiftAnswer(
            answers.substr(at + 1,
                           next == std::string_view::npos ? std::string_view::npos : next - at - 1),
            answers[at] == '=', format);
        at = next;
        if (Trimmed(answer.text).empty()) {
            // Moodle drops a blank answer before it counts them, as in "~=right",
            // a tilde written before the right answer.
            continue;
        }
        // Full marks make the right answer; part marks stay a wrong one.
        const bool right = answer.weight >= 99.9;
        if (answer.weight > 0 && !right) {
            partial.push_back("\"" + answer.text + "\"");
        }
        anyWrong = anyWrong || !right;
        if (right) {
            question.right.push_back(static_cast<int>(question.choices.size()));
        }
        question.choices.push_back(answer.text);
    }
    return anyWrong;
}

// The note on answers of part marks; the reason to skip the question when
// none has full marks.
std::string NotePartialMarks(const std::vector<std::string>& partial, SourceQuestion& question) {
    std::string names;
    for (const std::string& name : partial) {
        names += (names.empty() ? "" : ", ") + name;
    }
    if (question.right.empty()) {
        return Fill(Tr("Converter",
                       "no choice earns full marks, and the game takes one right "
                       "answer (part marks for %1)"),
                    {names});
    }
    question.notes.push_back(Fill(Tr("Converter",
                                     "the part marks for %1 are dropped: the game counts one "
                                     "right answer, and the others as wrong"),
                                  {names}));
    return {};
}

// How many sets of answers in braces a block holds.
int AnswerSets(std::string_view block) {
    int sets = 0;
    for (std::size_t at = FindUnescaped(block, "{"); at != std::string_view::npos;
         at = FindUnescaped(block, "{", at + 1)) {
        ++sets;
        at = FindUnescaped(block, "}", at);
        if (at == std::string_view::npos) {
            break;
        }
    }
    return sets;
}

// One GIFT question, from its text with comments removed, as Moodle's
// reader of GIFT takes it.
void ReadGiftQuestion(std::string_view block, int line, SourceQuiz& quiz) {
    if (const int sets = AnswerSets(block); sets > 1) {
        // As Moodle, which reads one question up to the next blank line.
        SkipQuestion(quiz, line,
                     Tr("Converter",
                        "%n questions follow each other without a blank line "
                        "between them, as GIFT needs: put one after each question",
                        nullptr, sets));
        return;
    }
    std::string_view rest = block;
    while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) {
        rest.remove_prefix(1);
    }
    if (rest.substr(0, 2) == "::") {
        const std::size_t close = rest.find("::", 2);
        if (close != std::string_view::npos) {
            rest.remove_prefix(close + 2);
        }
    }
    // Untagged texts are in Moodle's auto-format, as Moodle reads them.
    const TextFormat format = TakeFormat(rest, TextFormat::MoodleAuto);
    const std::size_t open = FindUnescaped(rest, "{");
    const std::size_t close =
        open == std::string_view::npos ? open : FindUnescaped(rest, "}", open);
    if (open == std::string_view::npos || close == std::string_view::npos) {
        SkipQuestion(quiz, line,
                     Tr("Converter", "it has no answers in { }: a description, not a question"));
        return;
    }
    const std::string_view answers = rest.substr(open + 1, close - open - 1);
    // Moodle's order: a tilde makes it multiple choice, "=" with "->" a
    // matching question.
    const bool tilde = FindUnescaped(answers, "~") != std::string_view::npos;
    if (FindUnescaped(answers, "=~") == std::string_view::npos ||
        FindUnescaped(answers, "#") == 0 ||
        (!tilde && answers.find("->") != std::string_view::npos)) {
        SkipQuestion(quiz, line, Tr("Converter", "it is not a multiple-choice question"));
        return;
    }
    SourceQuestion question;
    question.line = line;
    const std::string before = Unescaped(rest.substr(0, open), format);
    const std::string after = Unescaped(rest.substr(close + 1), format);
    question.text = after.empty() ? before : before + " _____ " + after;
    std::vector<std::string> partial;
    if (!ReadGiftAnswers(answers, format, question, partial)) {
        SkipQuestion(quiz, line,
                     Tr("Converter", "it is a short-answer question, not multiple choice"));
        return;
    }
    if (!partial.empty()) {
        if (std::string why = NotePartialMarks(partial, question); !why.empty()) {
            SkipQuestion(quiz, line, std::move(why));
            return;
        }
    }
    Keep(quiz, std::move(question));
}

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

SourceQuiz ReadAiken(std::string_view bytes) {
    SourceQuiz quiz;
    const std::string text = TextOfSource(bytes, quiz);
    SourceQuestion question;
    bool open = false;    // a question has begun
    bool broken = false;  // and cannot be read: skip to the next blank line
    auto finish = [&](const std::string& why) {
        if (open && !broken) {
            SkipQuestion(quiz, question.line, why);
        }
        open = false;
        broken = false;
    };
    ForEachLine(text, [&](int number, std::string_view raw) {
        const std::string line = Trimmed(raw);
        if (line.empty()) {
            finish(Tr("Converter", "it ends without an ANSWER: line"));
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
            // As Moodle reads it: the first letter after the colon ("B",
            // "B)", "B) its text").
            const std::string given = Trimmed(line.substr(7));
            const int place = given.empty() ? -1 : AsciiLower(given[0]) - 'a';
            if (place >= 0 && place < static_cast<int>(question.choices.size())) {
                question.right.push_back(place);
            } else {
                question.answerGiven = given;
            }
            Keep(quiz, std::move(question));
            open = false;
        } else if (const auto choice = AikenChoice(line);
                   choice && choice->first == static_cast<int>(question.choices.size())) {
            question.choices.push_back(choice->second);
        } else if (question.choices.empty() && line.size() >= 2 && line[0] >= 'a' &&
                   line[0] <= 'z' && (line[1] == '.' || line[1] == ')')) {
            SkipQuestion(quiz, question.line,
                         Fill(Tr("Converter",
                                 "line %1 letters a choice in a small letter (\"%2\"): Aiken "
                                 "letters its choices in capitals (A. B. C. D.)"),
                              {std::to_string(number), line.substr(0, 2)}));
            broken = true;
        } else if (question.choices.empty()) {
            question.text += " " + line;  // a question over more than one line
        } else {
            SkipQuestion(quiz, question.line,
                         Fill(Tr("Converter",
                                 "line %1 is neither its next choice nor its ANSWER: "
                                 "line"),
                              {std::to_string(number)}));
            broken = true;
        }
    });
    finish(Tr("Converter", "it ends without an ANSWER: line"));
    return quiz;
}

SourceQuiz ReadGift(std::string_view bytes) {
    SourceQuiz quiz;
    const std::string text = TextOfSource(bytes, quiz);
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
        if (blockLine == 0) {
            blockLine = number;
        }
        block.append(raw);
        block += '\n';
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

bool AikenCannotHold(const ExportQuestion& question) {
    const std::string text = Trimmed(OneLine(question.text));
    return AikenChoice(text) || EqualIgnoringAsciiCase(text.substr(0, 7), "ANSWER:");
}

std::string WriteAiken(const std::vector<ExportQuestion>& questions) {
    std::string out;
    for (const ExportQuestion& question : questions) {
        if (AikenCannotHold(question)) {
            continue;
        }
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
        // Plain text, so that Moodle shows "<" and "&amp;" as written.
        out += "::Question " + std::to_string(question.number) + "::[plain] " +
               GiftEscaped(OneLine(question.text)) + " {\r\n";
        for (std::size_t i = 0; i < question.choices.size(); ++i) {
            out += (static_cast<int>(i) == question.right ? "=" : "~") +
                   GiftEscaped(OneLine(question.choices[i])) + "\r\n";
        }
        out += "}\r\n\r\n";
    }
    return out;
}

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
