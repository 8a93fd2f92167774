#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "document.h"
#include "enumerators.h"

namespace verakel {

// A document's text as the recogniser reads it: each block, and each
// piece of a block that the writer cut with a line break, is a line; each
// letter of it keeps its look.

// How a letter looks, as bits.
enum Look : std::uint8_t {
    kBold = 1,
    kItalic = 2,
    kUnderline = 4,
    kHighlight = 8,
    kStrike = 16,
    kCode = 32,
};

// A colour no single one: the letters differ.
inline constexpr int kMixedColour = -2;

struct TextLine {
    QString text;
    std::vector<std::uint8_t> looks;  // one a UTF-16 unit of text
    std::vector<int> colours;         // likewise
    std::size_t block = 0;            // its block's index in the document
    int piece = 0;                    // 0 for a block's first line, 1 for the next ...
    Label typed;                      // the label typed at its start
    Label numbering;                  // the word processor's numbering, read as a label
    bool code = false;                // a line of code, never a label or a mark
    bool heading = false;             // of a heading block
    int level = -1;                   // its block's list level
    std::string list;                 // its block's list
    double indent = -1;               // its block's indent
    int table = -1;                   // its block's table, row and cell
    int row = -1;
    int cell = -1;
    PictureBytes picture;  // a picture in its block (on the block's first line)

    // The looks every letter (or digit) from..to carries; 0 when there is
    // none.
    unsigned LooksOver(qsizetype from, qsizetype to) const;
    // The colour every letter from..to has; kMixedColour when they differ,
    // kAutomaticColour when there is no letter.
    int ColourOver(qsizetype from, qsizetype to) const;
    bool HasLetters(qsizetype from, qsizetype to) const;
};

struct DocumentLines {
    std::vector<TextLine> lines;
    // The colour most letters of the document have: the body's.
    int bodyColour = kAutomaticColour;
};

// The lines of a document's blocks, labels read; empty lines left out
// (but for one that holds a picture). The cells of a small table whose
// every cell is lettered are taken in their letters' order, as a teacher
// reads a table of choices filled down its columns.
DocumentLines LinesOf(const Document& document);

// Whether a text has the shape of an answer line: a few words, a mark
// (":", "-", "=") and a letter, a bracketed letter, "Option C", or
// nothing ("Answer: C", "ans-a", "Answer: Option [C]", "Đáp án:").
bool AnswerLineShape(QStringView text);

// Whether a line reads as code (a typewriter font over most of it, or
// the marks of a program: "{", ";" at its end, "#include").
bool LooksLikeCode(const TextLine& line);

}  // namespace verakel
