#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "source_quiz.h"

namespace verakel {

// A word processor's document, a PDF or a text file as its reader gives
// it, whatever its format: blocks of text in reading order (paragraphs,
// list items, a table's cells, a PDF's lines), each with how its runs are
// formatted. One recogniser (QuestionsOfDocument) finds the questions in
// it, so that every format follows the same rules.

// A colour as 0xRRGGBB; the automatic one (black on white) as this.
inline constexpr int kAutomaticColour = -1;

struct DocumentRun {
    // UTF-8; "\n" where the writer broke the line within its paragraph.
    std::string text;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool highlight = false;  // highlighted, or shaded behind the text
    bool code = false;       // in a typewriter font, or written as code
    int colour = kAutomaticColour;

    bool SameLook(const DocumentRun& other) const {
        return bold == other.bold && italic == other.italic && underline == other.underline &&
               strike == other.strike && highlight == other.highlight && code == other.code &&
               colour == other.colour;
    }
};

struct DocumentBlock {
    std::vector<DocumentRun> runs;
    // Automatic numbering as the word processor shows it ("1.", "a)", "•"),
    // which is not part of the text.
    std::string label;
    int listLevel = -1;  // -1 when it is no list item
    std::string list;    // which list it is an item of, as the document names it
    // How far it is set in from the margin: points in a PDF, blanks in a
    // text file, the word processor's indent; -1 when not known.
    double indent = -1;
    bool heading = false;  // a heading (by its style, or a Markdown "#")
    bool code = false;     // a block of code (a Markdown fence, a typewriter paragraph)
    // A table cell's place: the table's number in the document (from 0),
    // the row and the cell; -1 outside tables.
    int table = -1;
    int row = -1;
    int cell = -1;
    int page = 0;          // 1-based where the format has pages
    int line = 0;          // where it begins: its line in a text file, else its paragraph
    PictureBytes picture;  // a picture inline in it, if any

    // The runs' texts joined.
    std::string Text() const;
};

struct Document {
    std::vector<DocumentBlock> blocks;
    std::vector<std::string> notes;  // what the reader decided, for the report
    std::string failure;             // why nothing of the file can be read, when so
    // What a block's line counts: lines of a text file, paragraphs of a
    // word processor's document, pages of a PDF (its block's page).
    PlaceKind places = PlaceKind::Line;
};

// Adds a run to the last block, or starts a block with it.
void AddRun(DocumentBlock& block, std::string text, const DocumentRun& style);

// How the right answers of a document are marked: one way for the whole
// document, read from its own repetition.
enum class MarkWay {
    Unknown,     // not decided: the recogniser chooses
    Bold,        // the right choice in bold, the others not
    Italic,      //
    Underline,   //
    Highlight,   // highlighted or shaded
    Colour,      // in a colour unlike the body's
    Sign,        // a star, tick, ticked box or arrow before or after it
    AnswerLine,  // a line after the choices that names the right one
    Key,         // a key of answers by number, after the questions
    Letter,      // its letter after the question's text ("… correct? A")
};

// The name of a way of marking, as --marked-by takes it ("bold", "line"),
// and the way a name gives (Unknown for none).
std::string_view MarkWayName(MarkWay way);
MarkWay MarkWayNamed(std::string_view name);
// The words for a way, as the report and the review show them ("in
// bold", "by an answer line under the choices").
std::string MarkWayWords(MarkWay way);

// Where a line of a written test ended up: every line ends in exactly one
// place.
enum class LineRole {
    None,        // not accounted for (never, once read)
    Question,    // a question's number or text
    Choice,      // a choice, or a line that continues one
    AnswerLine,  // an answer line under a question's choices
    Key,         // a key of answers, or its heading
    NotRead,     // named as not read: a title, instructions, a heading, an explanation
    Table,       // a table of questions under a header row
};

// The lines of a document as the recogniser reads them, each with where
// it ended up.
struct AccountedLine {
    std::string text;
    LineRole role = LineRole::None;
};

// The questions of a document, found as teachers write tests, from the
// document's own conventions (test_layout.h and answer_marks.h say how).
// marked, when not Unknown, is how the teacher says right answers are
// marked. lines, when given, receives every line with where it ended up.
SourceQuiz QuestionsOfDocument(const Document& document, MarkWay marked = MarkWay::Unknown,
                               std::vector<AccountedLine>* lines = nullptr);

}  // namespace verakel
