#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "answer_rule.h"
#include "plain_text.h"
#include "question_bank.h"
#include "source_text.h"
#include "text_encoding.h"

namespace verakel {

// A quiz as another format holds it, on its way into a quiz folder: the
// readers of every format fill this, and one admission decides which of
// its questions the game can ask.

// What a reader takes in, whatever the size of its file: a quiz never
// needs more. Past these, a reader counts what it leaves out.
inline constexpr std::size_t kMostSourceBytes = std::size_t{32} << 20;  // of a text file
// Of one text: enough for the characters a box can show and one more, so
// that a longer text is seen to be longer and cut with a note.
inline constexpr std::size_t kMostTextBytes = 4 * (QuestionBank::kMostShownCharacters + 1);
// Questions (or rows) a reader keeps; the rest are counted only.
inline constexpr int kMostSourceQuestions = 2000;

// A picture's bytes as a source holds it: shared, never changed, so that a
// question carries it without copies.
using PictureBytes = std::shared_ptr<const std::string>;
inline PictureBytes SharedBytes(std::string bytes) {
    return std::make_shared<const std::string>(std::move(bytes));
}

// What a source's line numbers count: lines of a text, paragraphs of a
// word processor's document, pages of a PDF.
enum class PlaceKind { Line, Paragraph, Page };

struct SourceQuestion {
    int line = 0;  // where it begins in the source; 0 when the format has no lines
    // Its number as the source writes it ("7", "Frage 3"), when it has one.
    std::string label;
    std::string text;
    std::vector<std::string> choices;  // as many as the source has
    std::vector<int> right;            // the choices marked right, 0-based
    // Else the right answer as written, read by the one rule of answers
    // (answer_rule.h): a key of this kind first, for a column of such keys.
    std::string answerGiven;
    std::optional<AnswerKeyKind> keysFirst;
    std::string pictureFile;         // a picture beside the source, by name
    PictureBytes pictureData;        // or the picture's own bytes, embedded
    std::string skip;                // why the reader could not read it as a question
    std::vector<std::string> notes;  // what the reader decided about it, for the report
};

// A question or row that did not come over, and why.
struct Skipped {
    int line = 0;    // in the source, when it has lines
    int number = 0;  // the question's place among the source's, 1-based
    std::string why;
    std::string label;  // its number as the source writes it, when it has one
    std::string text;   // the beginning of its text, to know it by
};

// A line of a written test that is no part of any question, and why: a
// title, instructions, a heading, an explanation after a question.
struct NotRead {
    int line = 0;
    std::string what;
    std::string text;  // its beginning
};

struct SourceQuiz {
    // Every question of the source in its order, those the reader could not
    // read among them (with skip set), so that each has its number.
    std::vector<SourceQuestion> questions;
    std::vector<std::string> notes;  // what the reader decided, for the report
    int moreQuestions = 0;           // questions past kMostSourceQuestions, counted only
    std::string failure;             // why nothing of the file can be taken, when so
    PlaceKind places = PlaceKind::Line;
    std::vector<NotRead> unread;  // lines of a written test no question holds
    // How a written test's right answers are marked, by the name
    // --marked-by takes ("bold"; empty when undecided), and every way the
    // source has, each with the questions it marks.
    std::string markWay;
    std::vector<std::pair<std::string, int>> markWays;
};

// A question the game can ask, with its picture if the source had one.
struct AdmittedQuestion {
    QuestionRecord record;
    int line = 0;
    int number = 0;     // its place among the source's questions, as the report names it
    std::string label;  // its number as the source writes it, when it has one
    std::string pictureFile;
    PictureBytes pictureData;
};

struct Admission {
    std::vector<AdmittedQuestion> questions;
    std::vector<Skipped> skipped;    // in source order
    int leftOut = 0;                 // questions past the 500 a quiz holds
    std::vector<std::string> notes;  // the questions' notes, and texts cut to what the game shows
    PlaceKind places = PlaceKind::Line;
};

// Keeps the questions with a text, exactly four non-empty choices and one
// right choice, up to the 500 a bank holds; names every other one with
// why, and counts those past the 500. An answer written out is read by the
// one rule of answers, a near miss named. Texts are trimmed of blanks at
// both ends, and cut (with a note) to the characters a box of the game
// shows. Every line names the question by its number in the source.
Admission Admit(const SourceQuiz& quiz);

// Adds a question the reader could not read, with why, in its place.
void SkipQuestion(SourceQuiz& quiz, int line, std::string why);

// "line 3, question 2: " for a report line; empty when neither is known.
// With a label, the question is named by it ("question 7"); a place of
// another kind is named so ("paragraph 3", "page 2").
std::string Where(int line, int number, const std::string& label = {},
                  PlaceKind places = PlaceKind::Line);

// A text's beginning as a report line quotes it: its first words, cut
// with "…".
std::string Beginning(std::string_view text);

}  // namespace verakel
