#pragma once

#include <string_view>

namespace verakel {

// The one table of the words teachers write for the parts of a question,
// in English, German, French, Spanish, Italian, Dutch, Portuguese,
// Polish, Turkish, Vietnamese and Indonesian: for a spreadsheet's column
// headers, an answer written with its words ("Lösung: C"), and what a
// written test says of a question. Structure never needs a word: the
// readers use these only to name what they see, or where a header must
// be told from a question. Every word is compared folded, as FoldedName
// folds it (letter case, accents' form, blanks and punctuation aside).

enum class TeacherWord {
    Question,  // "Question", "Frage", "Câu hỏi": a column of questions
    Answer,    // "Answer", "Lösung", "bonne réponse", "Đáp án": the right answer
    Choice,    // "Choice", "Antwortmöglichkeit", "Opción" (before a letter: "Option B")
    Picture,   // "Picture", "Bild", "Imagen"
    True,      // "True", "wahr", "vrai", "đúng"
    False,     // "False", "falsch", "faux", "sai"
};

// Whether a folded word or phrase is one of the kind's.
bool IsTeacherWord(TeacherWord kind, std::string_view folded);

// Whether a question's text asks for more than one answer: "(choose 2)",
// "select all that apply", "zwei Antworten sind richtig", "plusieurs
// réponses", "elija dos" ...
bool AsksForSeveralAnswers(std::string_view text);

}  // namespace verakel
