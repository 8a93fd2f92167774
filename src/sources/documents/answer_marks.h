#pragma once

#include <QString>
#include <map>
#include <optional>
#include <vector>

#include "document.h"
#include "document_lines.h"
#include "test_layout.h"

namespace verakel {

// How a written test marks its right answers, decided once for the whole
// document. Each question offers the ways that set exactly one of its
// choices apart:
// - a look only one choice has: bold, italic, underline, highlight, a
//   colour unlike the body's;
// - a sign before or after one choice: a star, a tick, a ticked box, an
//   arrow;
// - an answer line after the choices, whatever its words ("Answer: B",
//   "Đáp án: B", "ans-a", "CORRECT ANSWER - Vim"), naming a choice by its
//   letter or its text;
// - a key of answers by number after the questions, the key of a section
//   that numbers its questions from 1 again applying to that section;
// - a letter after the question's text, set apart by its look or after
//   its question mark ("… correct? A").
// The way that marks the most questions is the document's; a look must
// mark at least half the questions of three choices or more (italics, as
// for Latin names and titles, two questions besides), a sign, a line or a
// key one. Two ways that mark as many questions, each another choice
// somewhere, tie: none is taken unless the teacher says which.

// A choice's text, and its look and signs.
struct ChoiceText {
    QString text;
    unsigned looks = 0;
    int colour = kAutomaticColour;
    bool signed_ = false;  // a star, tick or ticked box marks it
    QString label;         // its letter as the document shows it ("b"), if lettered
    int place = 0;         // its place in its question, from 1
};

struct MarkedQuestion {
    std::vector<ChoiceText> choices;
    std::map<MarkWay, std::vector<int>> marked;  // the choices each way sets apart (0-based)
    bool emptyAnswerLine = false;                // an answer line naming nothing
    std::optional<std::size_t> answerLine;       // the line it stands on
    QString unmatchedAnswer;                     // an answer line's value naming no choice
    std::optional<qsizetype> letterAt;           // where a letter after the text begins
    std::size_t letterLine = 0;
};

struct MarkReading {
    std::vector<MarkedQuestion> questions;      // as the layout's
    MarkWay way = MarkWay::Unknown;             // the document's way, when one is
    std::vector<std::pair<MarkWay, int>> ways;  // every way found, with the questions it marks
    std::vector<MarkWay> tied;                  // when ways tie: those
    std::vector<std::size_t> keyLines;          // lines read as the key
    std::vector<std::string> notes;             // about the key, for the report
};

// Reads the marks of every question of a layout, and the document's way
// (or the one the teacher named, when not Unknown).
MarkReading ReadMarks(const DocumentLines& lines, const TestLayout& layout, MarkWay named);

}  // namespace verakel
