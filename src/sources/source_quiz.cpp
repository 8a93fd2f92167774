/*
 * Turns a quiz file's raw bytes into UTF-8 text and then sorts its read questions into those the
 * game can take and those it skips, each with a reason. SourceText picks the encoding and notes
 * doubtful bytes. SkipQuestion records a question that failed while reading. Admit then checks
 * each remaining question's text, four choices and single right answer, and works out that answer
 * from written text through RightChoice when no choice was marked. Notes and skips carry a prefix
 * from Where, built from the source line and the question's position among all read questions.
 */
#include "source_quiz.h"

#include <algorithm>

#include "eight_bit_text.h"
#include "question_bank.h"
#include "report_words.h"
#include "text_encoding.h"
#include "translate.h"

namespace verakel {

namespace {

// The game asks exactly this many choices per question; Admit skips any other count, and
// RightChoice is only tried at this count.
constexpr std::size_t kChoices = 4;

}  // namespace

std::string Where(int line, int number) {
    if (line > 0 && number > 0) {
        return Fill(Tr("Converter", "line %1, question %2: "),
                    {std::to_string(line), std::to_string(number)});
    }
    if (line > 0) {
        return Fill(Tr("Converter", "line %1: "), {std::to_string(line)});
    }
    if (number > 0) {
        return Fill(Tr("Converter", "question %1: "), {std::to_string(number)});
    }
    return {};
}

// Either out-parameter may be null. When encoding is given, it is set once from the first decision
// and overwritten later if an eight-bit guess refines it.
std::string SourceText(std::string_view bytes, std::vector<std::string>* notes,
                       std::string* encoding) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
    if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        // The mark says UTF-8: a stray byte is that byte's mistake, not a
        // reason to read every other line as Windows-1252.
        const std::string_view text = bytes.substr(kByteOrderMark.size());
        if (encoding != nullptr) {
            *encoding = EncodingName(TextEncoding::Utf8);
        }
        const std::vector<std::size_t> invalid = InvalidUtf8Offsets(text);
        if (invalid.empty()) {
            return std::string(text);
        }
        std::string out;
        // Each replacement is three bytes standing for one invalid byte, so the output grows by
        // two bytes per offset; 30 bytes with 3 invalid offsets reserve 36.
        out.reserve(text.size() + 2 * invalid.size());
        std::size_t from = 0;
        for (const std::size_t at : invalid) {
            out.append(text.substr(from, at - from));
            out.append(kReplacement);
            // Skips exactly the one offending byte, so the next invalid offset, if adjacent, gets
            // its own replacement.
            from = at + 1;
        }
        out.append(text.substr(from));
        if (notes != nullptr) {
            std::vector<int> lines;
            std::size_t next = 0;
            ForEachLine(text, [&](int line, std::string_view content) {
                const auto end =
                    static_cast<std::size_t>(content.data() - text.data()) + content.size();
                bool hit = false;
                while (next < invalid.size() && invalid[next] < end) {
                    hit = true;
                    ++next;
                }
                // At most ten line numbers are listed, so a badly damaged file gives a note of
                // bounded length.
                if (hit && lines.size() < 10) {
                    lines.push_back(line);
                }
            });
            std::string list;
            for (const int line : lines) {
                list += (list.empty() ? "" : ", ") + std::to_string(line);
            }
            notes->push_back(Fill(invalid.size() > lines.size()
                                      ? Tr("Converter",
                                           "line(s) %1 and more: the file is marked as UTF-8, but "
                                           "a byte there is not UTF-8; it shows as \uFFFD: type "
                                           "that letter again",
                                           nullptr, Count(lines.size()))
                                      : Tr("Converter",
                                           "line(s) %1: the file is marked as UTF-8, but a byte "
                                           "there is not UTF-8; it shows as \uFFFD: type that "
                                           "letter again",
                                           nullptr, Count(lines.size())),
                                  {list}));
        }
        return out;
    }
    // Without a UTF-8 mark the encoding is decided from the bytes themselves, and the text is
    // converted by that decision.
    const BankEncoding bank = DecideBankEncoding(bytes);
    if (encoding != nullptr) {
        *encoding = EncodingName(bank.encoding);
    }
    std::string_view text = bank.Text(bytes);
    // A byte order mark can still lead the converted text, so it is dropped here rather than kept
    // as a visible character.
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        text.remove_prefix(kByteOrderMark.size());
    }
    // Only text read as Windows-1252 goes on to a closer choice among eight-bit encodings; any
    // other decision is returned as converted.
    if (bank.encoding != TextEncoding::Windows1252) {
        return std::string(text);
    }
    const EightBitGuess guess = GuessEightBit(text);
    if (encoding != nullptr) {
        *encoding = EightBitName(guess.encoding);
    }
    // A close runner-up means the chosen reading may be wrong, so the user is told how to avoid
    // the doubt.
    if (guess.close && notes != nullptr) {
        notes->push_back(Fill(Tr("Converter",
                                 "the file's letters are read as %1, though read as %2 they "
                                 "look almost as right: if letters such as \u00E4, \u00E9 or "
                                 "\u00F1 look wrong, save the file as UTF-8 and convert it again"),
                              {EightBitName(guess.encoding), EightBitName(guess.runnerUp)}));
    }
    return DecodeEightBit(text, guess.encoding);
}

// Once kMostSourceQuestions entries are held, further questions, skipped ones included, are only
// counted in moreQuestions, which Admit reports as left out.
void SkipQuestion(SourceQuiz& quiz, int line, std::string why) {
    if (quiz.questions.size() >= static_cast<std::size_t>(kMostSourceQuestions)) {
        ++quiz.moreQuestions;
        return;
    }
    SourceQuestion question;
    question.line = line;
    question.skip = std::move(why);
    quiz.questions.push_back(std::move(question));
}

namespace {

constexpr std::string_view kChoiceLetters = "ABCD";

// choice must be 0 to 3 and within choices, since it indexes both the letters and the list.
std::string ChoiceNamed(int choice, const std::vector<std::string>& choices) {
    return Fill(Tr("Converter", "choice %1, \"%2\""),
                {std::string(1, kChoiceLetters[static_cast<std::size_t>(choice)]),
                 choices[static_cast<std::size_t>(choice)]});
}

// Right answers read as the key in a sentence: how many, and the first.
struct SentenceKeys {
    int count = 0;
    std::string first;
};

// The right choice of a question whose answer is written out, by the one
// rule of answers; nothing, with why, when none can be told. An answer
// read as the key in a sentence is told once for the quiz, by sentence.
std::optional<int> RightChoice(const SourceQuestion& question,
                               const std::vector<std::string>& choices, std::string& why,
                               std::vector<std::string>& notes, SentenceKeys& sentences) {
    // Cut as its choice would be, to be compared with it.
    const std::string given = DecodeCut(Trimmed(question.answerGiven), TextEncoding::Utf8,
                                        QuestionBank::kMostShownCharacters);
    // When the source says its answers are keys, a plain key is tried first and a match is
    // returned before any text reading.
    if (question.keysFirst) {
        if (const std::optional<int> key = AnswerKey(given, *question.keysFirst)) {
            return key;
        }
    }
    const AnswerReading reading =
        ReadAnswer(given, choices, question.keysFirst.value_or(AnswerKeyKind::Letter));
    switch (reading.how) {
        case AnswerReading::How::Text:
            return reading.choice;
        case AnswerReading::How::Key:
            // A single character such as "B" is plainly a key, so only longer answers taken as a
            // key, such as "B)", get a note.
            if (!question.keysFirst && given.size() > 1) {
                notes.push_back(Fill(Tr("Converter", "the right answer \"%1\" is taken as %2"),
                                     {given, ChoiceNamed(reading.choice, choices)}));
            }
            return reading.choice;
        case AnswerReading::How::Loose:
            notes.push_back(Fill(Tr("Converter",
                                    "the right answer \"%1\" is taken as %2: they differ only in "
                                    "letter case, blanks or how an accent is written"),
                                 {given, ChoiceNamed(reading.choice, choices)}));
            return reading.choice;
        case AnswerReading::How::Sentence:
            // Only the first sentence answer is kept as the example; the count lets Admit write
            // one note for the whole quiz.
            if (sentences.count++ == 0) {
                sentences.first = given;
            }
            return reading.choice;
        case AnswerReading::How::None:
            break;
    }
    // When the loose reading found two or more near matches, the first two are named so the user
    // sees why none was chosen.
    why =
        reading.loose.size() > 1
            ? Fill(Tr("Converter",
                      "its right answer \"%1\" matches none of its choices, and "
                      "differs only in letter case or blanks from %2 and from %3"),
                   {given, ChoiceNamed(reading.loose[0], choices),
                    ChoiceNamed(reading.loose[1], choices)})
            : Fill(Tr("Converter", "its right answer \"%1\" matches none of its choices"), {given});
    return std::nullopt;
}

}  // namespace

Admission Admit(const SourceQuiz& quiz) {
    Admission admitted;
    admitted.leftOut = quiz.moreQuestions;
    SentenceKeys sentences;
    // number counts every question in source order, skipped ones too, so "question 5" always means
    // the fifth read.
    int number = 0;
    for (const SourceQuestion& question : quiz.questions) {
        ++number;
        auto skip = [&](std::string why) {
            admitted.skipped.push_back({question.line, number, std::move(why)});
        };
        // A question skipped while reading is reported before the capacity check, so skip reasons
        // are never lost to the cap.
        if (!question.skip.empty()) {
            skip(question.skip);
            continue;
        }
        if (admitted.questions.size() >= static_cast<std::size_t>(QuestionBank::kCapacity)) {
            ++admitted.leftOut;
            continue;
        }
        // Field 0 is the question text and fields 1 to 4 are the choices, as given to shown below.
        std::vector<int> cut;  // the fields cut
        auto shown = [&cut](std::string_view text, int what) {
            bool longer = false;
            std::string kept = DecodeCut(Trimmed(text), TextEncoding::Utf8,
                                         QuestionBank::kMostShownCharacters, &longer);
            if (longer) {
                cut.push_back(what);
            }
            return kept;
        };
        std::vector<std::string> choices;
        for (std::size_t i = 0; i < question.choices.size(); ++i) {
            choices.push_back(shown(question.choices[i], static_cast<int>(i) + 1));
        }
        const std::string text = shown(question.text, 0);
        std::vector<std::string> notes = question.notes;
        std::string why;
        std::vector<int> right = question.right;
        // A right choice from the answer text is sought only when none was marked, an answer was
        // written and there are exactly four choices. Otherwise a missing answer is caught by the
        // checks below.
        if (right.empty() && !question.answerGiven.empty() && choices.size() == kChoices) {
            if (const std::optional<int> choice =
                    RightChoice(question, choices, why, notes, sentences)) {
                right.push_back(*choice);
            }
        }
        // The checks run in a fixed order and only the first failing one is reported, so a
        // question with no text is never also reported for its choices.
        if (text.empty()) {
            skip(Tr("Converter", "the question has no text"));
        } else if (choices.size() != kChoices) {
            skip(Tr("Converter", "it has %n choice(s), and the game asks exactly 4", nullptr,
                    Count(choices.size())));
        } else if (std::any_of(choices.begin(), choices.end(),
                               [](const std::string& c) { return c.empty(); })) {
            skip(Tr("Converter", "one of its choices is empty"));
        } else if (!why.empty()) {
            skip(why);
        } else if (right.empty()) {
            skip(Tr("Converter", "no choice is marked right"));
        } else if (right.size() > 1) {
            skip(Tr("Converter", "%n choices are marked right, and the game takes one right answer",
                    nullptr, Count(right.size())));
        } else if (right.front() < 0 || right.front() >= static_cast<int>(kChoices)) {
            skip(Tr("Converter", "the right answer matches no choice"));
        } else {
            // The answer stored is the cut choice text itself, so it matches the choice the game
            // shows.
            const std::string& answer = choices[static_cast<std::size_t>(right.front())];
            for (const int what : cut) {
                notes.push_back(Fill(Tr("Converter",
                                        "%1 is longer than the %2 characters the game "
                                        "shows: it is cut there"),
                                     {what <= 4 ? FieldName(what) : Tr("Converter", "a choice"),
                                      std::to_string(QuestionBank::kMostShownCharacters)}));
            }
            // Notes are only kept for admitted questions; those of a skipped question are dropped
            // with it.
            for (const std::string& note : notes) {
                admitted.notes.push_back(Where(question.line, number) + note);
            }
            admitted.questions.push_back(
                {{text, choices[0], choices[1], choices[2], choices[3], answer},
                 question.line,
                 number,
                 question.pictureFile,
                 question.pictureData});
        }
    }
    // Sentence answers are told once for the quiz rather than per question, with the first one as
    // the example.
    if (sentences.count > 0) {
        admitted.notes.push_back(Fill(Tr("Converter",
                                         "%n right answer(s) written as a sentence, such as "
                                         "\"%1\", are read as the one letter or number in them",
                                         nullptr, sentences.count),
                                      {sentences.first}));
    }
    return admitted;
}

}  // namespace verakel
