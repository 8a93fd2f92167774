#pragma once

// One page of a PDF as poppler interprets it, read within bounds: its text
// as lines in reading order (poppler's own layout, columns one after the
// other), each word's look (its font's weight and slant, its colour, a
// line under it, a ground filled behind it), and where pictures and
// drawings stand. Nothing is drawn: pictures are only placed, their size
// known before any of their pixels is read.
#include <memory>
#include <string>
#include <vector>

#include "document.h"

class PDFDoc;

namespace verakel::pdf {

// A box on the page, in points from its top left corner.
struct Box {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    double Width() const { return right - left; }
    double Height() const { return bottom - top; }
};

struct PageLine {
    DocumentBlock block;  // its runs, page and indent
    Box box;
};

// Ink outside the text: a picture, or a drawing made of lines and shapes.
struct Figure {
    Box box;
    bool picture = false;  // holds an image
};

struct PageText {
    std::vector<PageLine> lines;
    std::vector<Figure> figures;
    double width = 0;
    double height = 0;
    // An image larger than a picture of the game ever needs: the page is
    // not drawn.
    bool hugeImage = false;
    bool cut = false;  // more text than a page of a test, or too slow: only its first part
};

// What a page may hold and cost before the rest of it is left out.
inline constexpr int kMostCharsOnAPage = 100'000;
inline constexpr double kMostSecondsOnAPage = 2.0;
inline constexpr double kMostImagePixels = 100e6;

// Reads page number (1-based) of a document that opened.
PageText ReadPage(PDFDoc& document, int number);

}  // namespace verakel::pdf
