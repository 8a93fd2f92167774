#include <ErrorCodes.h>
#include <GlobalParams.h>
#include <PDFDoc.h>
#include <SplashOutputDev.h>
#include <Stream.h>
#include <splash/SplashBitmap.h>

#include <QBuffer>
#include <QImage>
#include <QRegularExpression>
#include <QString>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <map>
#include <memory>

#include "document_readers.h"
#include "enumerators.h"
#include "pdf_page.h"
#include "translate.h"

namespace verakel {

namespace {

using pdf::Box;
using pdf::Figure;
using pdf::PageLine;
using pdf::PageText;

// What poppler says of a damaged file is ours to say, once, in words.
void Quietly(ErrorCategory, Goffset, const char*) {}

void ReadyPoppler() {
    static const GlobalParamsIniter ready(Quietly);
}

// How long drawing one picture may take.
constexpr double kMostSecondsToDraw = 1.0;

bool Late(void* data) {
    return std::chrono::steady_clock::now() >
           *static_cast<std::chrono::steady_clock::time_point*>(data);
}

// A picture or drawing as drawn at twice the page's resolution (less for
// a large one), handed on as a bitmap that needs no decompression.
PictureBytes Drawn(PDFDoc& document, int page, const Box& box) {
    constexpr double kDotsPerInch = 144;
    constexpr double kMostSide = 1600;  // pixels
    const double largest = std::max(box.Width(), box.Height());
    const double dpi = std::min(kDotsPerInch, kMostSide * 72 / std::max(largest, 1.0));
    const double scale = dpi / 72;
    SplashColor paper = {255, 255, 255, 0};
    SplashOutputDev out(splashModeRGB8, 4, false, paper);
    out.startDoc(&document);
    auto deadline = std::chrono::steady_clock::now() +
                    std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                        std::chrono::duration<double>(kMostSecondsToDraw));
    document.displayPageSlice(
        &out, page, dpi, dpi, 0, true, false, false, static_cast<int>(box.left * scale),
        static_cast<int>(box.top * scale), static_cast<int>(std::ceil(box.Width() * scale)) + 1,
        static_cast<int>(std::ceil(box.Height() * scale)) + 1, Late, &deadline);
    SplashBitmap* bitmap = out.getBitmap();
    if (bitmap == nullptr || bitmap->getWidth() < 2 || bitmap->getHeight() < 2 || Late(&deadline)) {
        return nullptr;
    }
    const QImage image(bitmap->getDataPtr(), bitmap->getWidth(), bitmap->getHeight(),
                       bitmap->getRowSize(), QImage::Format_RGB888);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "BMP")) {
        return nullptr;
    }
    return SharedBytes(bytes.toStdString());
}

// Lines that begin with a typed number ("1.", "2)") at the page's margin
// are of the first level, those set in further of the second: a list of
// numbered choices under a numbered question.
void SetNumberedLevels(std::vector<PageLine>& lines) {
    static const QRegularExpression kNumbered(QStringLiteral(R"(^\s*\d{1,3}[.)]\s)"));
    double margin = std::numeric_limits<double>::max();
    for (const PageLine& line : lines) {
        margin = std::min(margin, line.box.left);
    }
    constexpr double kIndent = 12;  // points
    for (PageLine& line : lines) {
        if (kNumbered.match(QString::fromStdString(line.block.Text())).hasMatch()) {
            line.block.listLevel = line.box.left - margin > kIndent ? 1 : 0;
        }
    }
}

// Whether a line numbers a question: a number at the margin.
bool NumbersAQuestion(const PageLine& line) {
    const Label label = ParseLabel(QString::fromStdString(line.block.Text()));
    return label.family == Family::Number && label.style != u" " && line.block.listLevel <= 0;
}

// What a running header or footer repeats from page to page: its text
// and where it stands, its page number ("Page 3 of 7") aside. A line with
// any other number is itself: no two choices of a test count as one line.
std::string Repeating(const PageLine& line, int page, int pages) {
    static const QRegularExpression kNumber(QStringLiteral("\\d+"));
    QString text = QString::fromStdString(line.block.Text());
    const std::string place = '@' + std::to_string(std::lround(line.box.top / 4));
    for (QRegularExpressionMatchIterator number = kNumber.globalMatch(text); number.hasNext();) {
        const int value = number.next().captured().toInt();
        if (value != page && value != pages) {
            return line.block.Text() + place;
        }
    }
    text.remove(kNumber);
    return text.toStdString() + place;
}

// Whether a line stands at the top or foot of its page, where a running
// header or footer stands, and is no labelled line of a test.
bool AtAnEdge(const PageLine& line, const PageText& page) {
    const bool edge = line.box.bottom < page.height * 0.1 || line.box.top > page.height * 0.9;
    const Label label = ParseLabel(QString::fromStdString(line.block.Text()));
    return edge && !(label.IsEnumerated() && label.word.isEmpty());
}

// Leaves out the lines at the edge of the pages that stand in the same
// place, with the same words, on most pages.
void LeaveOutRunningLines(std::vector<PageText>& pages, Document& document) {
    if (pages.size() < 2) {
        return;
    }
    const auto count = static_cast<int>(pages.size());
    std::map<std::string, int> seen;
    for (int page = 0; page < count; ++page) {
        for (const PageLine& line : pages[static_cast<std::size_t>(page)].lines) {
            if (AtAnEdge(line, pages[static_cast<std::size_t>(page)])) {
                ++seen[Repeating(line, page + 1, count)];
            }
        }
    }
    std::size_t left = 0;
    for (int page = 0; page < count; ++page) {
        PageText& text = pages[static_cast<std::size_t>(page)];
        std::erase_if(text.lines, [&](const PageLine& line) {
            const bool running =
                AtAnEdge(line, text) && seen[Repeating(line, page + 1, count)] * 2 > count;
            left += running ? 1 : 0;
            return running;
        });
    }
    if (left > 0) {
        document.notes.push_back(Fill(
            Tr("Documents", "%1 lines that repeat at the top or foot of the pages are left out"),
            {std::to_string(left)}));
    }
}

// The line a figure belongs to: the one beside it, else the nearest above
// it in its column; nothing when it stands above all of the page's text.
PageLine* LineOfFigure(std::vector<PageLine>& lines, const Box& figure) {
    PageLine* above = nullptr;
    for (PageLine& line : lines) {
        const bool beside = line.box.top < figure.bottom && line.box.bottom > figure.top &&
                            line.box.right <= figure.left + 4;
        if (beside) {
            return &line;
        }
        const bool sameColumn = line.box.left < figure.right && line.box.right > figure.left;
        if (line.box.bottom <= figure.top + 2 && sameColumn &&
            (above == nullptr || line.box.bottom > above->box.bottom)) {
            above = &line;
        }
    }
    return above;
}

// Draws each page's figures and gives each to its line: the question's
// text above or beside it; a figure that begins a page goes with the last
// line of the page before. Pages past a test's 500 questions are not
// drawn, nor a page holding an image too large to draw.
void PlaceFigures(PDFDoc& pdf, std::vector<PageText>& pages, Document& document) {
    int questions = 0;
    PageLine* last = nullptr;
    int hugePages = 0;
    constexpr int kEnoughQuestions = QuestionBank::kCapacity + 20;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        PageText& page = pages[p];
        hugePages += page.hugeImage && !page.figures.empty() ? 1 : 0;
        const bool draw = questions <= kEnoughQuestions && !page.hugeImage;
        for (const Figure& figure : draw ? page.figures : std::vector<Figure>{}) {
            PageLine* line = LineOfFigure(page.lines, figure.box);
            if (line == nullptr) {
                line = last;
            }
            if (line != nullptr && !line->block.picture) {
                line->block.picture = Drawn(pdf, static_cast<int>(p) + 1, figure.box);
            }
        }
        for (PageLine& line : page.lines) {
            questions += NumbersAQuestion(line) ? 1 : 0;
        }
        if (!page.lines.empty()) {
            last = &page.lines.back();
        }
    }
    if (hugePages > 0) {
        document.notes.push_back(Fill(Tr("Documents",
                                         "the pictures of %1 page(s) are left out: an image on "
                                         "them is larger than any picture needs to be"),
                                      {std::to_string(hugePages)}));
    }
}

}  // namespace

Document ReadPdf(std::string_view bytes) {
    ReadyPoppler();
    Document document;
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        document.failure = Tr("Documents", "the PDF is too large to read");
        return document;
    }
    PDFDoc pdf(new MemStream(bytes.data(), 0, static_cast<Goffset>(bytes.size()), Object(objNull)));
    if (!pdf.isOk()) {
        document.failure = pdf.getErrorCode() == errEncrypted
                               ? Tr("Documents",
                                    "the PDF is protected with a password: save it without one, "
                                    "or use the document it was made from")
                               : Tr("Documents", "the PDF is damaged and cannot be read");
        return document;
    }
    const int count = std::min(pdf.getNumPages(), kMostPdfPages);
    if (pdf.getNumPages() > kMostPdfPages) {
        document.notes.push_back(Fill(Tr("Documents", "only the first %1 pages are read"),
                                      {std::to_string(kMostPdfPages)}));
    }
    std::vector<PageText> pages;
    std::size_t letters = 0;
    int cut = 0;
    for (int number = 1; number <= count; ++number) {
        pages.push_back(pdf::ReadPage(pdf, number));
        SetNumberedLevels(pages.back().lines);
        cut += pages.back().cut ? 1 : 0;
        for (const PageLine& line : pages.back().lines) {
            letters += line.block.Text().size();
        }
    }
    if (letters == 0) {
        document.failure = Tr("Documents",
                              "it is a scan: its pages are pictures without text. Use the document "
                              "the test was written in (.docx, .odt), or type it in the maker");
        return document;
    }
    if (cut > 0) {
        document.notes.push_back(Fill(Tr("Documents",
                                         "%1 page(s) hold more text than a test's page, or took "
                                         "too long to read: only their first part is read"),
                                      {std::to_string(cut)}));
    }
    LeaveOutRunningLines(pages, document);
    PlaceFigures(pdf, pages, document);
    document.places = PlaceKind::Page;
    for (PageText& page : pages) {
        for (PageLine& line : page.lines) {
            document.blocks.push_back(std::move(line.block));
        }
    }
    return document;
}

}  // namespace verakel
