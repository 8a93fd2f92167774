#include "pdf_page.h"

#include <GfxState.h>
#include <PDFDoc.h>
#include <Stream.h>
#include <TextOutputDev.h>

#include <QString>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <iterator>
#include <optional>

namespace verakel::pdf {

namespace {

using Clock = std::chrono::steady_clock;

// A ground filled behind text: a highlight, a shaded cell.
struct Filled {
    Box box;
    int colour = 0;
};

int Rgb(const GfxRGB& rgb) {
    return (colToByte(rgb.r) << 16) | (colToByte(rgb.g) << 8) | colToByte(rgb.b);
}

bool NearlyWhite(int colour) {
    return ((colour >> 16) & 0xFF) > 235 && ((colour >> 8) & 0xFF) > 235 && (colour & 0xFF) > 235;
}

// What poppler shows of a page, kept as the text device reads it, with
// the fills, strokes and images it meets placed on the page; never more
// characters or time than a page of a test needs.
class PageReader : public TextOutputDev {
  public:
    PageReader() : TextOutputDev(nullptr, nullptr, false, 0, false, false) {
        enableHTMLExtras(true);  // words with a line under them are told
    }

    // Images and paths are wanted, to be placed; none is drawn. Patterns
    // and shadings are taken as drawn at once: tiled or shaded, a hostile
    // page would otherwise be filled a billion times.
    bool needNonText() override { return true; }
    bool useTilingPatternFill() override { return true; }
    bool useShadedFills(int) override { return true; }
    bool tilingPatternFill(GfxState*, Gfx*, Catalog*, GfxTilingPattern*, const double*, int, int,
                           int, int, double, double) override {
        return true;
    }
    bool functionShadedFill(GfxState*, GfxFunctionShading*) override { return true; }
    bool axialShadedFill(GfxState*, GfxAxialShading*, double, double) override { return true; }
    bool radialShadedFill(GfxState*, GfxRadialShading*, double, double) override { return true; }
    bool gouraudTriangleShadedFill(GfxState*, GfxGouraudTriangleShading*) override { return true; }
    bool patchMeshShadedFill(GfxState*, GfxPatchMeshShading*) override { return true; }

    void startPage(int number, GfxState* state, XRef* xref) override {
        start_ = Clock::now();
        TextOutputDev::startPage(number, state, xref);
    }

    void drawChar(GfxState* state, double x, double y, double dx, double dy, double originX,
                  double originY, CharCode code, int bytes, const Unicode* u, int length) override {
        if (++chars_ > kMostCharsOnAPage) {
            cut_ = true;
            return;
        }
        TextOutputDev::drawChar(state, x, y, dx, dy, originX, originY, code, bytes, u, length);
    }

    void fill(GfxState* state) override {
        Place(state, true);
        TextOutputDev::fill(state);
    }
    void eoFill(GfxState* state) override {
        Place(state, true);
        TextOutputDev::eoFill(state);
    }
    void stroke(GfxState* state) override {
        Place(state, false);
        TextOutputDev::stroke(state);
    }

    void drawImage(GfxState* state, Object* ref, Stream* stream, int width, int height,
                   GfxImageColorMap* colours, bool interpolate, const int* masks,
                   bool inlineImage) override {
        if (AddImage(state, width, height) && inlineImage) {
            // An image within the page's text must be read past.
            OutputDev::drawImage(state, ref, stream, width, height, colours, interpolate, masks,
                                 inlineImage);
        }
    }
    void drawImageMask(GfxState* state, Object* ref, Stream* stream, int width, int height,
                       bool invert, bool interpolate, bool inlineImage) override {
        if (AddImage(state, width, height) && inlineImage) {
            OutputDev::drawImageMask(state, ref, stream, width, height, invert, interpolate,
                                     inlineImage);
        }
    }
    void drawMaskedImage(GfxState* state, Object*, Stream*, int width, int height,
                         GfxImageColorMap*, bool, Stream*, int, int, bool, bool) override {
        AddImage(state, width, height);
    }
    void drawSoftMaskedImage(GfxState* state, Object*, Stream*, int width, int height,
                             GfxImageColorMap*, bool, Stream*, int, int, GfxImageColorMap*,
                             bool) override {
        AddImage(state, width, height);
    }

    // Stops the page once it holds too many characters or took too long.
    static bool Enough(void* data) {
        auto* reader = static_cast<PageReader*>(data);
        const double seconds = std::chrono::duration<double>(Clock::now() - reader->start_).count();
        reader->cut_ = reader->cut_ || seconds > kMostSecondsOnAPage;
        return reader->cut_;
    }

    std::vector<Filled> filled;
    std::vector<Box> drawn;
    std::vector<Box> images;
    bool hugeImage = false;
    bool Cut() const { return cut_; }

  private:
    static Box Bounds(GfxState* state, const double (&points)[8]) {
        Box box{1e30, 1e30, -1e30, -1e30};
        for (int i = 0; i < 8; i += 2) {
            double x = 0;
            double y = 0;
            state->transform(points[i], points[i + 1], &x, &y);
            box.left = std::min(box.left, x);
            box.right = std::max(box.right, x);
            box.top = std::min(box.top, y);
            box.bottom = std::max(box.bottom, y);
        }
        return box;
    }

    // Shapes and images a page may hold before more of them are not placed.
    static constexpr std::size_t kMostPlaced = 5000;

    // Places an image; whether it is small enough to be read.
    bool AddImage(GfxState* state, int width, int height) {
        const Box box = Bounds(state, {0, 0, 1, 0, 0, 1, 1, 1});
        if (images.size() < kMostPlaced) {
            images.push_back(box);
        }
        const bool huge = static_cast<double>(width) * height > kMostImagePixels;
        hugeImage = hugeImage || huge;
        return !huge;
    }

    // Places a path: a filled rectangle is a ground; any other shape ink.
    void Place(GfxState* state, bool filling) {
        const GfxPath* path = state->getPath();
        if (path == nullptr || path->getNumSubpaths() == 0 || filled.size() >= kMostPlaced ||
            drawn.size() >= kMostPlaced) {
            return;
        }
        Box box{1e30, 1e30, -1e30, -1e30};
        int points = 0;
        for (int s = 0; s < path->getNumSubpaths() && points < 10'000; ++s) {
            const GfxSubpath* subpath = path->getSubpath(s);
            for (int p = 0; p < subpath->getNumPoints() && points < 10'000; ++p, ++points) {
                double x = 0;
                double y = 0;
                state->transform(subpath->getX(p), subpath->getY(p), &x, &y);
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
            }
        }
        const bool rectangle = path->getNumSubpaths() == 1 && points >= 4 && points <= 5;
        if (filling && rectangle) {
            GfxRGB rgb;
            state->getFillRGB(&rgb);
            if (!NearlyWhite(Rgb(rgb))) {
                filled.push_back({box, Rgb(rgb)});
            }
            return;
        }
        drawn.push_back(box);
    }

    Clock::time_point start_;
    int chars_ = 0;
    bool cut_ = false;
};

int ColourOf(const TextWord& word) {
    double r = 0;
    double g = 0;
    double b = 0;
    word.getColor(&r, &g, &b);
    const auto byte = [](double value) {
        return std::clamp(static_cast<int>(value * 255 + 0.5), 0, 255);
    };
    const int colour = (byte(r) << 16) | (byte(g) << 8) | byte(b);
    return colour == 0 ? kAutomaticColour : colour;
}

// A word's look from its font's name and flags ("Arial-BoldItalicMT").
DocumentRun LookOf(const TextWord& word, const std::vector<Filled>& filled) {
    DocumentRun look;
    if (const TextFontInfo* font = word.getFontInfo(0)) {
        const QString name = font->getFontName()
                                 ? QString::fromLatin1(font->getFontName()->c_str()).toLower()
                                 : QString();
        look.bold = font->isBold() || name.contains(QLatin1String("bold")) ||
                    name.contains(QLatin1String("black")) || name.contains(QLatin1String("heavy"));
        look.italic = font->isItalic() || name.contains(QLatin1String("italic")) ||
                      name.contains(QLatin1String("oblique"));
        look.code = font->isFixedWidth() || name.contains(QLatin1String("courier")) ||
                    name.contains(QLatin1String("mono"));
    }
    look.underline = word.isUnderlined();
    look.colour = ColourOf(word);
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    word.getBBox(&left, &top, &right, &bottom);
    const double x = (left + right) / 2;
    const double y = (top + bottom) / 2;
    look.highlight = std::any_of(filled.begin(), filled.end(), [&](const Filled& ground) {
        return x >= ground.box.left && x <= ground.box.right && y >= ground.box.top &&
               y <= ground.box.bottom && ground.box.Width() < 2000;
    });
    return look;
}

std::string TextOf(const TextWord& word) {
    QString text;
    for (int i = 0; i < word.getLength(); ++i) {
        const Unicode code = *word.getChar(i);
        if (code > 0 && code < 0x110000) {
            text += QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
        }
    }
    return text.toStdString();
}

// One line of text, its words with their looks and the gaps between them:
// a wide gap is a tab stop, as between choices set side by side.
PageLine LineOf(const TextLine& line, const std::vector<Filled>& filled, int page) {
    PageLine out;
    out.block.page = page;
    out.box = {1e30, 1e30, -1e30, -1e30};
    double previousRight = 0;
    bool previousSpace = false;
    for (const TextWord* word = line.getWords(); word != nullptr; word = word->getNext()) {
        Box box;
        word->getBBox(&box.left, &box.top, &box.right, &box.bottom);
        const double height = std::max(box.Height(), 1.0);
        std::string gap;
        if (!out.block.runs.empty()) {
            const double apart = box.left - previousRight;
            gap = apart > 0.8 * height ? "\t" : (previousSpace || apart > 0.1 * height ? " " : "");
        }
        AddRun(out.block, gap + TextOf(*word), LookOf(*word, filled));
        previousRight = box.right;
        previousSpace = word->getSpaceAfter();
        out.box.left = std::min(out.box.left, box.left);
        out.box.top = std::min(out.box.top, box.top);
        out.box.right = std::max(out.box.right, box.right);
        out.box.bottom = std::max(out.box.bottom, box.bottom);
    }
    out.block.indent = out.box.left;
    return out;
}

bool Overlap(const Box& a, const Box& b, double margin) {
    return a.left - margin <= b.right && b.left - margin <= a.right && a.top - margin <= b.bottom &&
           b.top - margin <= a.bottom;
}

Box Union(const Box& a, const Box& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

// The pictures and drawings of a page: images, and shapes away from the
// text (not a rule under a line, not the frame of a table), the parts of
// one drawing joined.
std::vector<Figure> FiguresOf(const PageReader& reader, const std::vector<PageLine>& lines,
                              double pageWidth, double pageHeight) {
    std::vector<Figure> parts;
    for (const Box& image : reader.images) {
        parts.push_back({image, true});
    }
    const auto holdsText = [&lines](const Box& box) {
        return std::any_of(lines.begin(), lines.end(),
                           [&box](const PageLine& line) { return Overlap(box, line.box, -1); });
    };
    for (const Box& shape : reader.drawn) {
        constexpr double kThinnest = 3;  // points: thinner is a rule or an underline
        const bool page = shape.Width() > pageWidth * 0.9 && shape.Height() > pageHeight * 0.9;
        if (shape.Width() > kThinnest && shape.Height() > kThinnest && !page && !holdsText(shape)) {
            parts.push_back({shape, false});
        }
    }
    constexpr std::size_t kMostParts = 2000;
    parts.resize(std::min(parts.size(), kMostParts));
    std::vector<Figure> figures;
    for (const Figure& part : parts) {
        Figure joined = part;
        for (auto other = figures.begin(); other != figures.end();) {
            if (Overlap(joined.box, other->box, 4)) {
                joined.box = Union(joined.box, other->box);
                joined.picture = joined.picture || other->picture;
                other = figures.erase(other);
            } else {
                ++other;
            }
        }
        figures.push_back(joined);
    }
    // Points: a smaller drawing is a bullet or a sign; a smaller image a dot.
    constexpr double kSmallestDrawing = 16;
    constexpr double kSmallestPicture = 4;
    std::erase_if(figures, [](const Figure& figure) {
        const double least = figure.picture ? kSmallestPicture : kSmallestDrawing;
        return figure.box.Width() < least || figure.box.Height() < least;
    });
    return figures;
}

// The gutter between two columns of text: a band down the middle of the
// page that no line crosses, with a good share of the page's lines on
// each side; nothing when the page has one column (choices set side by
// side are a few short lines beside many).
std::optional<double> Gutter(const std::vector<PageLine>& lines, double pageWidth) {
    const int kFewestBeside = std::max(3, static_cast<int>(lines.size()) / 4);
    std::optional<double> best;
    double widest = 0;
    for (double x = pageWidth * 0.3; x <= pageWidth * 0.7; x += 2) {
        double leftEdge = 0;
        double rightEdge = pageWidth;
        int left = 0;
        int right = 0;
        bool crossed = false;
        for (const PageLine& line : lines) {
            if (line.box.left < x && line.box.right > x) {
                crossed = true;
                break;
            }
            if (line.box.right <= x) {
                ++left;
                leftEdge = std::max(leftEdge, line.box.right);
            } else {
                ++right;
                rightEdge = std::min(rightEdge, line.box.left);
            }
        }
        if (!crossed && left >= kFewestBeside && right >= kFewestBeside &&
            rightEdge - leftEdge > widest) {
            widest = rightEdge - leftEdge;
            best = (leftEdge + rightEdge) / 2;
        }
    }
    constexpr double kNarrowest = 12;  // points between the columns
    return widest >= kNarrowest ? best : std::nullopt;
}

// The lines in the order a reader reads them: from the top, and with two
// columns the left one down before the right one, between the lines that
// span both (a title).
void ReadingOrder(std::vector<PageLine>& lines, double pageWidth) {
    const std::optional<double> gutter = Gutter(lines, pageWidth);
    const auto byPlace = [](const PageLine& a, const PageLine& b) {
        return std::abs(a.box.top - b.box.top) > 2 ? a.box.top < b.box.top
                                                   : a.box.left < b.box.left;
    };
    std::stable_sort(lines.begin(), lines.end(), byPlace);
    if (!gutter) {
        return;
    }
    std::vector<PageLine> ordered;
    std::vector<PageLine> right;
    for (PageLine& line : lines) {
        const bool spans = line.box.left < *gutter && line.box.right > *gutter;
        if (spans) {
            std::move(right.begin(), right.end(), std::back_inserter(ordered));
            right.clear();
            ordered.push_back(std::move(line));
        } else if (line.box.left >= *gutter) {
            right.push_back(std::move(line));
        } else {
            ordered.push_back(std::move(line));
        }
    }
    std::move(right.begin(), right.end(), std::back_inserter(ordered));
    lines = std::move(ordered);
}

}  // namespace

PageText ReadPage(PDFDoc& document, int number) {
    PageReader reader;
    PageText page;
    if (!reader.isOk()) {
        return page;
    }
    document.displayPage(&reader, number, 72, 72, 0, true, false, false, &PageReader::Enough,
                         &reader);
    page.width = document.getPageMediaWidth(number);
    page.height = document.getPageMediaHeight(number);
    const auto release = [](TextPage* page) {
        if (page != nullptr) {
            page->decRefCnt();
        }
    };
    const std::unique_ptr<TextPage, decltype(release)> text(reader.takeText(), release);
    for (const TextFlow* flow = text ? text->getFlows() : nullptr; flow; flow = flow->getNext()) {
        for (const TextBlock* block = flow->getBlocks(); block; block = block->getNext()) {
            for (const TextLine* line = block->getLines(); line; line = line->getNext()) {
                page.lines.push_back(LineOf(*line, reader.filled, number));
            }
        }
    }
    ReadingOrder(page.lines, page.width);
    page.figures = FiguresOf(reader, page.lines, page.width, page.height);
    page.hugeImage = reader.hugeImage;
    page.cut = reader.Cut();
    return page;
}

}  // namespace verakel::pdf
