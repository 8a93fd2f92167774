#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace verakel {

// How teachers write a question's right answer, read one way for the
// converter, the checker, its mends and the maker: the one rule of answers.
// A rule of the game's files, so it lives with the rules; apart from the
// game's own library (quiz_answers), since only the tools need Unicode's
// tables for it.

// Answers that name their choice by a key instead of writing its text, as
// spreadsheets, Aiken files and pasted rows often do.
enum class AnswerKeyKind {
    Letter,  // A to D, either case
    Number,  // 1 to 4
};

// A name as the words for a question's parts are compared: folded as
// answers are compared loosely (LooseAnswerText), without the punctuation
// names carry ("No.", "Answer:", "Bild (Datei)"). Empty for a long text.
std::string FoldedName(std::string_view name);

// Whether a folded name (FoldedName) names the right answer, in one of the
// teachers' languages: "answer", "right", "Lösung", "richtig", "bonne
// réponse", "respuesta correcta", "risposta esatta", "goede antwoord" ...
// (the table of teacher_words.h), for column headers and keys alike.
bool NamesTheAnswer(std::string_view folded);

// The choice (0 to 3) an answer written as such a key names: the key alone
// ("B", "2"), with a bracket or a dot ("c)", "(A)", "d.", "2)"), or after
// words that name the answer (NamesTheAnswer: "Antwort B", "Answer: b",
// "Réponse B", "Risposta esatta: C", "Lösung B"); blanks around it aside.
// Nothing for any other answer.
std::optional<int> AnswerKey(std::string_view answer, AnswerKeyKind kind);

// The choice a short sentence names by the one key that stands alone in
// it among words ("richtig ist C", "the answer is B", "c est la bonne",
// "die 3"): nothing when it holds no key, more than one, a number or
// sign besides, or more than a few words.
std::optional<int> SentenceKey(std::string_view answer);

// The choice an answer names as either kind of key.
inline std::optional<int> AnyAnswerKey(std::string_view answer) {
    const std::optional<int> letter = AnswerKey(answer, AnswerKeyKind::Letter);
    return letter ? letter : AnswerKey(answer, AnswerKeyKind::Number);
}

// A text as answers are compared when the teacher cannot see a difference:
// in Unicode's composed form (NFC), letter case folded, and blanks of every
// kind (no-break spaces among them) left out.
std::string LooseAnswerText(std::string_view text);

// The choices an answer equals loosely (LooseAnswerText), 0-based.
std::vector<int> LooseMatches(std::string_view answer, const std::vector<std::string>& choices);

// What an answer names among its choices, and how it was read.
struct AnswerReading {
    enum class How {
        Text,      // the very text of a choice (blanks at its ends aside)
        Key,       // a letter or a number
        Loose,     // the one choice it equals loosely
        Sentence,  // the one key in a short sentence (SentenceKey)
        None,      // none: no choice, or several loosely
    };
    How how = How::None;
    int choice = -1;         // with Text, Key and Loose
    std::vector<int> loose;  // with None: the choices it equals loosely, when several
};

// Reads an answer: a choice's text first, then a key (of the kind given
// first, for a column of such keys), then the one choice it equals
// loosely, then the one key of a short sentence.
AnswerReading ReadAnswer(std::string_view answer, const std::vector<std::string>& choices,
                         AnswerKeyKind preferred = AnswerKeyKind::Letter);

}  // namespace verakel
