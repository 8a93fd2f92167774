#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "source_quiz.h"

namespace verakel {

// A word processor's document, a PDF or a text file as its reader gives
// it, whatever its format: blocks of text in reading order (paragraphs,
// list items, a table's cells), each with how its runs are marked. One
// recogniser (QuestionsOfDocument) finds the questions in it, so that
// every format follows the same rules.

struct DocumentRun {
    std::string text;  // UTF-8
    bool bold = false;
    bool underline = false;
    bool highlight = false;  // highlighted, or shaded behind the text
    bool coloured = false;   // in a colour other than the automatic one or black
};

struct DocumentBlock {
    std::vector<DocumentRun> runs;
    // Automatic numbering as the word processor shows it ("1.", "a)", "•"),
    // which is not part of the text.
    std::string label;
    int listLevel = -1;  // -1 when it is no list item
    // A table cell's place: the table's number in the document (from 0),
    // the row and the cell; -1 outside tables.
    int table = -1;
    int row = -1;
    int cell = -1;
    int page = 0;          // 1-based where the format has pages
    int line = 0;          // where it begins, in a text file
    PictureBytes picture;  // a picture inline in it, if any

    // The runs' texts joined.
    std::string Text() const;
};

struct Document {
    std::vector<DocumentBlock> blocks;
    std::vector<std::string> notes;  // what the reader decided, for the report
    std::string failure;             // why nothing of the file can be read, when so
};

// Adds a run to the last block, or starts a block with it.
void AddRun(DocumentBlock& block, std::string text, const DocumentRun& style);

// The questions of a document, found as teachers write tests:
// - a question is a numbered block ("1.", "1)", "Frage 1:", "Pregunta 1.",
//   or automatic numbering), with any blocks after it before its choices;
// - its choices follow: lettered ("a)", "A.", "(a)"), bulleted or checked
//   ("☐", "☒", "[x]"), listed one level down, all four on one line split
//   by tabs, or in a table of two by two cells;
// - the right choice is the one formatted unlike its siblings (bold,
//   underlined, highlighted, coloured), or starred, ticked or checked, or
//   named on an answer line below ("Answer: B", "Lösung: C") or in an
//   answer key at the end ("Lösungen: 1c 2a 3d"), matched by number;
// - a table with a header row (Question, A to D, Answer) is read as a
//   spreadsheet's rows are.
// Marks and letters are removed from the texts. A question with no mark,
// two marks, or not four choices comes over with what it has, so that the
// admission names it and leaves it out; nothing is guessed. Text before
// the first question (a title, instructions, "Name: ____") is left out.
SourceQuiz QuestionsOfDocument(const Document& document);

}  // namespace verakel
