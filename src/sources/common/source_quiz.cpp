/*
 * Turns a quiz as a reader found it into what the game can ask. Admit numbers each source question
 * from 1 and hands it to AdmitOne, which passes on a reader's own skip, counts questions past
 * QuestionBank::kCapacity, trims and cuts the texts, reads a written-out right answer when no
 * choice is marked, and then either records the question with its notes or skips it with the first
 * reason found. One SentenceKeys value is shared through the whole run, so that answers read from
 * sentences are reported in a single note at the end. Readers record skips through SkipQuestion,
 * and Where gives each note and skip its place.
 */
#include "source_quiz.h"

#include <algorithm>

#include "html_text.h"
#include "question_bank.h"
#include "report_words.h"
#include "text_encoding.h"
#include "translate.h"

namespace verakel {

namespace {

constexpr std::size_t kChoices = 4;

}  // namespace

std::string Where(int line, int number, const std::string& label, PlaceKind places) {
    const std::string question = label.empty() ? std::to_string(number) : label;
    const bool named = number > 0 || !label.empty();
    // Without a line only the question is named, and with neither a number nor a label the prefix
    // is empty.
    if (line > 0) {
        const std::string place = std::to_string(line);
        switch (places) {
            case PlaceKind::Line:
                return named ? Fill(Tr("Converter", "line %1, question %2: "), {place, question})
                             : Fill(Tr("Converter", "line %1: "), {place});
            case PlaceKind::Paragraph:
                return named
                           ? Fill(Tr("Converter", "paragraph %1, question %2: "), {place, question})
                           : Fill(Tr("Converter", "paragraph %1: "), {place});
            case PlaceKind::Page:
                return named ? Fill(Tr("Converter", "page %1, question %2: "), {place, question})
                             : Fill(Tr("Converter", "page %1: "), {place});
        }
    }
    if (named) {
        return Fill(Tr("Converter", "question %1: "), {question});
    }
    return {};
}

std::string Beginning(std::string_view text) {
    // Simplified comes first, so line ends and runs of blanks do not use up the 48 shown.
    constexpr std::size_t kShown = 48;
    const std::string line = Simplified(std::string(text));
    const std::string cut = DecodeCut(line, TextEncoding::Utf8, kShown);
    // An ellipsis is added only when DecodeCut shortened the line.
    return cut.size() < line.size() ? cut + "…" : cut;
}

void SkipQuestion(SourceQuiz& quiz, int line, std::string why) {
    // Past kMostSourceQuestions a skipped question is only counted, and Admit starts its leftOut
    // from that count.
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

// choice indexes both kChoiceLetters and choices, so it must be 0 to 3 and choices must hold it;
// AdmitOne calls RightChoice only when there are four choices.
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
    // A key kind set by the reader is tried first; when the answer is no such key, ReadAnswer
    // still reads it, with that kind in place of Letter.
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
            // A key longer than one character is noted only when the reader set no key kind, so an
            // expected key is taken without a note.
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
            // Sentence answers are not noted one by one: the first is kept for Admit's single
            // note, and the count grows with each.
            if (sentences.count++ == 0) {
                sentences.first = given;
            }
            return reading.choice;
        case AnswerReading::How::None:
            break;
    }
    // With two or more loosely matching choices, the first two are named to show why none was
    // picked.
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

// A question's texts as the game shows them: trimmed, and cut to the
// characters a box shows; cut lists the fields cut (0 the question, 1 to 4
// the choices).
struct ShownTexts {
    std::string text;
    std::vector<std::string> choices;
    std::vector<int> cut;
};

ShownTexts TextsAsShown(const SourceQuestion& question) {
    ShownTexts shown;
    // Each field is trimmed and cut to kMostShownCharacters; a field that was longer adds its
    // number to cut, 0 for the question and 1 onward for the choices in order.
    auto keep = [&shown](std::string_view text, int field) {
        bool longer = false;
        std::string kept = DecodeCut(Trimmed(text), TextEncoding::Utf8,
                                     QuestionBank::kMostShownCharacters, &longer);
        if (longer) {
            shown.cut.push_back(field);
        }
        return kept;
    };
    for (std::size_t i = 0; i < question.choices.size(); ++i) {
        shown.choices.push_back(keep(question.choices[i], static_cast<int>(i) + 1));
    }
    shown.text = keep(question.text, 0);
    return shown;
}

// Why the game cannot ask a question as read; empty when it can.
std::string WhyNotAsked(const ShownTexts& shown, const std::vector<int>& right,
                        const std::string& unread) {
    const std::vector<std::string>& choices = shown.choices;
    // The reasons are tested in this order and only the first is given: a question with 3 choices
    // and none marked right is reported for its number of choices.
    if (shown.text.empty()) {
        return Tr("Converter", "the question has no text");
    }
    if (choices.size() != kChoices) {
        return Tr("Converter", "it has %n choice(s), and the game asks exactly 4", nullptr,
                  Count(choices.size()));
    }
    if (std::any_of(choices.begin(), choices.end(),
                    [](const std::string& c) { return c.empty(); })) {
        return Tr("Converter", "one of its choices is empty");
    }
    // A right answer that could not be read is reported only once the texts are fit to ask.
    if (!unread.empty()) {
        return unread;
    }
    if (right.empty()) {
        return Tr("Converter", "no choice is marked right");
    }
    if (right.size() > 1) {
        return Tr("Converter", "%n choices are marked right, and the game takes one right answer",
                  nullptr, Count(right.size()));
    }
    // An index from the reader outside 0 to 3 names no choice to copy as the answer.
    if (right.front() < 0 || right.front() >= static_cast<int>(kChoices)) {
        return Tr("Converter", "the right answer matches no choice");
    }
    return {};
}

// Admits one question of the source, its number there given: asked,
// skipped with why, or left out past what a quiz holds.
void AdmitOne(const SourceQuestion& question, int number, Admission& admitted,
              SentenceKeys& sentences) {
    // A question the reader already skipped keeps its reason and its number, and does not count
    // toward capacity.
    if (!question.skip.empty()) {
        admitted.skipped.push_back(
            {question.line, number, question.skip, question.label, Beginning(question.text)});
        return;
    }
    // Past capacity a question is counted in leftOut before its texts are checked, so it is
    // neither asked nor given a reason.
    if (admitted.questions.size() >= static_cast<std::size_t>(QuestionBank::kCapacity)) {
        ++admitted.leftOut;
        return;
    }
    const ShownTexts shown = TextsAsShown(question);
    std::vector<std::string> notes = question.notes;
    std::string unread;
    std::vector<int> right = question.right;
    // A written answer is read only when the reader marked no choice and there are exactly four
    // choices for it to name.
    if (right.empty() && !question.answerGiven.empty() && shown.choices.size() == kChoices) {
        if (const std::optional<int> choice =
                RightChoice(question, shown.choices, unread, notes, sentences)) {
            right.push_back(*choice);
        }
    }
    if (std::string why = WhyNotAsked(shown, right, unread); !why.empty()) {
        admitted.skipped.push_back(
            {question.line, number, std::move(why), question.label, Beginning(question.text)});
        return;
    }
    // Notes on cut fields follow the reader's notes; fields 0 to 4 are named by FieldName.
    for (const int field : shown.cut) {
        notes.push_back(Fill(Tr("Converter",
                                "%1 is longer than the %2 characters the game "
                                "shows: it is cut there"),
                             {field <= 4 ? FieldName(field) : Tr("Converter", "a choice"),
                              std::to_string(QuestionBank::kMostShownCharacters)}));
    }
    // Each note gets the question's place as its prefix, such as "paragraph 4, question 2: ", in
    // the place kind the quiz uses.
    for (const std::string& note : notes) {
        admitted.notes.push_back(Where(question.line, number, question.label, admitted.places) +
                                 note);
    }
    const std::vector<std::string>& c = shown.choices;
    // The question's text and its four choices, then the right choice's own text as the stored
    // answer.
    admitted.questions.push_back(
        {{shown.text, c[0], c[1], c[2], c[3], c[static_cast<std::size_t>(right.front())]},
         question.line,
         number,
         question.label,
         question.pictureFile,
         question.pictureData});
}

}  // namespace

Admission Admit(const SourceQuiz& quiz) {
    Admission admitted;
    admitted.leftOut = quiz.moreQuestions;
    admitted.places = quiz.places;
    SentenceKeys sentences;
    // Every source question takes a number, skipped ones too, so numbers match positions in the
    // source.
    int number = 0;
    for (const SourceQuestion& question : quiz.questions) {
        AdmitOne(question, ++number, admitted, sentences);
    }
    // One note covers all answers read from sentences, quoting the first of them.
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
