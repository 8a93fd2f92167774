#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "document_lines.h"

namespace verakel {

// The runs of sibling choices of a written test: lines lettered in order
// (a, b, c ...), bulleted or boxed alike, or items of one automatic list.
// A line with no label that the writer broke off a choice, that stands
// between two of a run's choices, or that goes on with a choice's look or
// sentence, continues the choice before it.

// A label as the structure reads it: typed or made by the word processor.
struct LineLabel {
    Label label;
    bool automatic = false;   // the word processor's numbering
    int level = -1;           // its list level, or how far a typed line is set in
    std::string list;         // its list, for automatic numbering
    qsizetype textStart = 0;  // where the line's own text begins
};

// A line's label: the word processor's numbering, or the label typed at
// the line's start where that says more (letters typed in a bulleted or
// numbered list).
LineLabel Effective(const TextLine& line);

struct ChoiceLines {
    std::size_t line = 0;           // the line its label stands on
    std::vector<std::size_t> more;  // lines that continue it
    LineLabel label;
};

struct Run {
    std::vector<ChoiceLines> items;
    bool roman = false;            // begun with "i" and read on as roman numerals
    Family family = Family::None;  // of its labels, as read on
};

std::size_t LastLine(const Run& run);

// The runs of a document's lines, two items or more (three for letters
// with no mark after them), and the run each line is of (-1 for none).
std::vector<Run> FindRuns(const DocumentLines& lines, const std::vector<LineLabel>& labels,
                          std::vector<int>& runOf);

// Whether two runs letter their choices alike.
bool SameChoiceScheme(const Run& a, const Run& b);

bool IsLetterFamily(Family family);

}  // namespace verakel
