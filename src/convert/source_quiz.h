#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "question_bank.h"

namespace verakel {

// A quiz as another format holds it, on its way into a quiz folder: the
// readers of every format fill this, and one admission decides which of
// its questions the game can ask.

struct SourceQuestion {
    int line = 0;  // where it begins in the source; 0 when the format has no lines
    std::string text;
    std::vector<std::string> choices;  // as many as the source has
    std::vector<int> right;            // the choices marked right, 0-based
    std::string answerGiven;           // the right answer as written, where it named none
    std::string pictureFile;           // a picture beside the source, by name
    std::string pictureData;           // or the picture's own bytes, embedded
};

// A question or row that did not come over, and why.
struct Skipped {
    int line = 0;    // in the source, when it has lines
    int number = 0;  // the question's place among the source's, 1-based
    std::string why;
};

struct SourceQuiz {
    std::vector<SourceQuestion> questions;
    std::vector<Skipped> skipped;    // what the reader itself could not read
    std::vector<std::string> notes;  // what the reader decided, for the report
};

// A question the game can ask, with its picture if the source had one.
struct AdmittedQuestion {
    QuestionRecord record;
    int line = 0;
    int number = 0;
    std::string pictureFile;
    std::string pictureData;
};

struct Admission {
    std::vector<AdmittedQuestion> questions;
    std::vector<Skipped> skipped;  // the reader's and admission's, in source order
};

// Keeps the questions with a text, exactly four non-empty choices and one
// right choice, up to the 500 a bank holds; names every other one with why.
// Texts are trimmed of blanks at both ends.
Admission Admit(const SourceQuiz& quiz);

// Any text file's bytes as UTF-8, decided as the game decides for data.txt:
// a UTF-16 file by its byte-order mark, else UTF-8 when the whole file is
// valid UTF-8 (a UTF-8 byte-order mark dropped), else Windows-1252.
std::string SourceText(std::string_view bytes);

// Blanks (spaces, tabs, no-break spaces) off both ends of a UTF-8 text.
std::string Trimmed(std::string_view text);

}  // namespace verakel
