#pragma once

#include <string>
#include <string_view>

#include "document.h"

namespace verakel {

// The readers of documents, each bounded by what it reads of its file
// (kMostSourceBytes of text, the workbook caps of a zip, kMostPdfPages of a
// PDF). A file none of them can read gives a document with its failure.

// A plain text file, in any encoding the CSV reader knows: each line a
// block. Markdown besides: **bold** and __bold__, "- [x]" task lists, and
// tables of | cells |.
Document ReadTextDocument(std::string_view bytes, bool markdown);

// Whether a text file reads as a written test rather than a table: a line
// that starts with a lettered choice ("a)", "B.", "(c)").
bool LooksLikeWrittenTest(std::string_view text);

// A Word document (.docx): paragraphs, runs with bold, underline,
// highlight, shading and colour, list numbering, tables and inline
// pictures; headers and footers are parts apart and are left out.
Document ReadDocx(std::string_view bytes);

// An OpenDocument text (.odt): the same, from content.xml with its
// automatic styles and styles.xml.
Document ReadOdt(std::string_view bytes);

// Pages of a PDF read at most: far more than a test of 500 questions has,
// enough to count those past the 500 of a long question bank. Pictures are
// drawn only as far as the first 500 questions.
inline constexpr int kMostPdfPages = 1000;

// A PDF's text, line by line in reading order (columns one after the
// other), each word's look as the page shows it; pictures drawn where
// they stand and given to the line they belong to; the lines that repeat
// at the top or foot of every page (a school's name, page numbers) left
// out. A PDF of pages without text is a scan and is named as such, never
// read.
Document ReadPdf(std::string_view bytes);

}  // namespace verakel
