#include <poppler-document.h>
#include <poppler-global.h>
#include <poppler-image.h>
#include <poppler-page-renderer.h>
#include <poppler-page.h>

#include <QBuffer>
#include <QImage>
#include <QRegularExpression>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <memory>

#include "document_readers.h"
#include "translate.h"

namespace verakel {

namespace {

struct PdfLine {
    double top = 0;
    double height = 0;
    DocumentBlock block;
    double right = 0;                                  // where its last word ends
    double left = std::numeric_limits<double>::max();  // where its first word begins
};

// A run's look as its font's name says it ("Arial-BoldItalicMT").
void FontLook(const std::string& name, DocumentRun& style) {
    const QString font = QString::fromStdString(name).toLower();
    style.bold = font.contains(QLatin1String("bold")) || font.contains(QLatin1String("black")) ||
                 font.contains(QLatin1String("heavy")) || font.contains(QLatin1String("semibold"));
    style.italic =
        font.contains(QLatin1String("italic")) || font.contains(QLatin1String("oblique"));
    style.code = font.contains(QLatin1String("courier")) || font.contains(QLatin1String("mono")) ||
                 font.contains(QLatin1String("consolas"));
}

// A page as drawn, to read the marks its text boxes do not hold: the
// colour of a word's ink, a highlight under it, a line beneath it.
class PagePixels {
  public:
    explicit PagePixels(const poppler::page& page) : page_(page) {
        renderer_.set_image_format(poppler::image::format_argb32);
        image_ = renderer_.render_page(&page, kDotsPerInch, kDotsPerInch);
    }

    // What is drawn between two lines of text, from top to bottom (in
    // points), cut to its ink and drawn again at twice the resolution: a
    // picture set between a question's lines. Nothing when the space is
    // blank or holds no more than a rule.
    PictureBytes Between(double top, double bottom) const {
        if (!image_.is_valid()) {
            return nullptr;
        }
        const int from = std::max(0, static_cast<int>(top) + 1);
        const int to = std::min(image_.height() - 1, static_cast<int>(bottom) - 1);
        int left = image_.width();
        int right = -1;
        int first = -1;
        int last = -1;
        for (int y = from; y <= to; ++y) {
            for (int x = 0; x < image_.width(); ++x) {
                if (Distance(Pixel(x, y), 0xFFFFFFU) > 30) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    first = first < 0 ? y : first;
                    last = y;
                }
            }
        }
        constexpr int kLeastSide = 5;  // pixels at 72 dpi: thinner is a rule or a dot
        if (right - left < kLeastSide || last - first < kLeastSide) {
            return nullptr;
        }
        constexpr double kZoom = 2;
        const poppler::image drawn = renderer_.render_page(
            &page_, kDotsPerInch * kZoom, kDotsPerInch * kZoom, static_cast<int>(left * kZoom),
            static_cast<int>(first * kZoom), static_cast<int>((right - left + 1) * kZoom),
            static_cast<int>((last - first + 1) * kZoom));
        if (!drawn.is_valid()) {
            return nullptr;
        }
        const QImage picture(reinterpret_cast<const uchar*>(drawn.const_data()), drawn.width(),
                             drawn.height(), drawn.bytes_per_row(), QImage::Format_ARGB32);
        QByteArray png;
        QBuffer out(&png);
        out.open(QIODevice::WriteOnly);
        if (!picture.save(&out, "PNG")) {
            return nullptr;
        }
        return SharedBytes(png.toStdString());
    }

    // The marks of the word in this box, in points.
    void Mark(const poppler::rectf& box, DocumentRun& style) const {
        if (!image_.is_valid()) {
            return;
        }
        const double scale = kDotsPerInch / 72.0;
        const int left = std::max(0, static_cast<int>(box.left() * scale));
        const int right = std::min(image_.width() - 1, static_cast<int>(box.right() * scale));
        const int top = std::max(0, static_cast<int>(box.top() * scale));
        const int bottom = std::min(image_.height() - 1, static_cast<int>(box.bottom() * scale));
        if (right <= left || bottom <= top) {
            return;
        }
        // The ground is the colour most of the box shows; the ink, what
        // lies farthest from it.
        std::map<unsigned, int> counts;
        for (int y = top; y <= bottom; ++y) {
            for (int x = left; x <= right; ++x) {
                ++counts[Pixel(x, y) & 0xF0F0F0U];
            }
        }
        const unsigned ground =
            std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                return a.second < b.second;
            })->first;
        unsigned ink = ground;
        for (int y = top; y <= bottom; ++y) {
            for (int x = left; x <= right; ++x) {
                if (Distance(Pixel(x, y), ground) > Distance(ink, ground)) {
                    ink = Pixel(x, y);
                }
            }
        }
        style.highlight = Distance(ground, 0xFFFFFFU) > 60;
        // Ink of a clear colour, in steps coarse enough that the letters of
        // one word in one colour agree.
        style.colour = Saturation(ink) > 80 ? static_cast<int>(ink & 0xC0C0C0U) : kAutomaticColour;
        style.underline = Underlined(left, right, top, bottom, ground);
    }

  private:
    static constexpr double kDotsPerInch = 72;

    unsigned Pixel(int x, int y) const {
        const char* row =
            image_.const_data() + static_cast<std::ptrdiff_t>(y) * image_.bytes_per_row();
        unsigned value = 0;
        std::memcpy(&value, row + static_cast<std::ptrdiff_t>(x) * 4, 4);
        return value & 0xFFFFFFU;
    }
    static int Channel(unsigned colour, int shift) {
        return static_cast<int>((colour >> shift) & 0xFFU);
    }
    static int Distance(unsigned a, unsigned b) {
        return std::abs(Channel(a, 16) - Channel(b, 16)) + std::abs(Channel(a, 8) - Channel(b, 8)) +
               std::abs(Channel(a, 0) - Channel(b, 0));
    }
    static int Saturation(unsigned colour) {
        const int r = Channel(colour, 16);
        const int g = Channel(colour, 8);
        const int b = Channel(colour, 0);
        return std::max({r, g, b}) - std::min({r, g, b});
    }
    // Whether an unbroken row of ink spans the word's width in its lower
    // part (the box reaches below the line, to the descenders). Serifs on
    // the baseline leave gaps between the letters; a line leaves none.
    bool Underlined(int left, int right, int top, int bottom, unsigned ground) const {
        const int from = top + (bottom - top) * 3 / 5;
        const int width = right - left - 1;  // the edges' pixels aside
        if (width < 3) {
            return false;
        }
        for (int y = from; y <= std::min(image_.height() - 1, bottom + 2); ++y) {
            int inked = 0;
            for (int x = left + 1; x < right; ++x) {
                inked += Distance(Pixel(x, y), ground) > 150 ? 1 : 0;
            }
            if (inked * 20 >= width * 19) {
                return true;
            }
        }
        return false;
    }

    const poppler::page& page_;
    poppler::page_renderer renderer_;
    poppler::image image_;
};

// Lines that begin with a typed number ("1.", "2)") at the page's margin
// are of the first level, those set in further of the second: a list of
// numbered choices under a numbered question.
void SetNumberedLevels(std::vector<PdfLine>& lines) {
    static const QRegularExpression kNumbered(QStringLiteral(R"(^\s*\d{1,3}[.)]\s)"));
    double margin = std::numeric_limits<double>::max();
    for (const PdfLine& line : lines) {
        margin = std::min(margin, line.left);
    }
    constexpr double kIndent = 12;  // points
    for (PdfLine& line : lines) {
        if (kNumbered.match(QString::fromStdString(line.block.Text())).hasMatch()) {
            line.block.listLevel = line.left - margin > kIndent ? 1 : 0;
        }
    }
}

// A page's words as lines, top to bottom, each line's words left to right.
std::vector<PdfLine> LinesOf(const poppler::page& page, int number) {
    const PagePixels pixels(page);
    std::vector<poppler::text_box> boxes = page.text_list(poppler::page::text_list_include_font);
    std::stable_sort(boxes.begin(), boxes.end(),
                     [](const poppler::text_box& a, const poppler::text_box& b) {
                         return a.bbox().top() < b.bbox().top();
                     });
    std::vector<PdfLine> lines;
    for (const poppler::text_box& box : boxes) {
        const poppler::rectf area = box.bbox();
        // Of one line: a word whose middle lies within the line's height.
        const double middle = area.top() + area.height() / 2;
        auto line = std::find_if(lines.begin(), lines.end(), [&](const PdfLine& each) {
            return middle >= each.top && middle <= each.top + each.height;
        });
        if (line == lines.end()) {
            PdfLine fresh{area.top(), std::max(area.height(), 1.0), {}};
            fresh.block.page = number;
            lines.push_back(std::move(fresh));
        }
    }
    // The words again, now placed, left to right within their line.
    std::stable_sort(boxes.begin(), boxes.end(),
                     [](const poppler::text_box& a, const poppler::text_box& b) {
                         return a.bbox().left() < b.bbox().left();
                     });
    for (const poppler::text_box& box : boxes) {
        const poppler::rectf area = box.bbox();
        const double middle = area.top() + area.height() / 2;
        for (PdfLine& line : lines) {
            if (middle >= line.top && middle <= line.top + line.height) {
                DocumentRun style;
                if (box.has_font_info()) {
                    FontLook(box.get_font_name(), style);
                }
                pixels.Mark(area, style);
                const poppler::byte_array utf8 = box.text().to_utf8();
                std::string text(utf8.begin(), utf8.end());
                // A wide gap is a tab stop: choices set side by side.
                const char* gap = line.block.runs.empty()                        ? ""
                                  : area.left() - line.right > 0.8 * line.height ? "\t"
                                                                                 : " ";
                AddRun(line.block, gap + text, style);
                line.right = area.right();
                line.left = std::min(line.left, area.left());
                break;
            }
        }
    }
    SetNumberedLevels(lines);
    for (PdfLine& line : lines) {
        line.block.indent = line.left;
    }
    // A picture between two lines goes with the line above it: a
    // question's text, as teachers set a picture under it.
    constexpr double kLeastGap = 24;  // points: a third of an inch
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const double end = lines[i].top + lines[i].height;
        if (lines[i + 1].top - end > kLeastGap) {
            lines[i].block.picture = pixels.Between(end, lines[i + 1].top);
        }
    }
    return lines;
}

// What a running header or footer repeats from page to page: its text
// and where it stands, its page number ("Page 3 of 7") aside. A line with
// any other number is itself: no two choices of a test count as one line.
std::string Repeating(const PdfLine& line, int page, int pages) {
    static const QRegularExpression kNumber(QStringLiteral("\\d+"));
    QString text = QString::fromStdString(line.block.Text());
    for (QRegularExpressionMatchIterator number = kNumber.globalMatch(text); number.hasNext();) {
        const int value = number.next().captured().toInt();
        if (value != page && value != pages) {
            return line.block.Text() + '@' + std::to_string(std::lround(line.top));
        }
    }
    text.remove(kNumber);
    return text.toStdString() + '@' + std::to_string(std::lround(line.top));
}

// Leaves out the first and last lines of the pages that stand in the same
// place, with the same words, on most pages.
void LeaveOutRunningLines(std::vector<std::vector<PdfLine>>& pages, Document& document) {
    if (pages.size() < 2) {
        return;
    }
    const auto count = static_cast<int>(pages.size());
    auto edge = [](std::size_t i, std::size_t lines) { return i < 2 || i + 2 >= lines; };
    std::map<std::string, int> seen;
    for (int page = 0; page < count; ++page) {
        const std::vector<PdfLine>& lines = pages[static_cast<std::size_t>(page)];
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (edge(i, lines.size())) {
                ++seen[Repeating(lines[i], page + 1, count)];
            }
        }
    }
    std::size_t left = 0;
    for (int page = 0; page < count; ++page) {
        std::vector<PdfLine>& lines = pages[static_cast<std::size_t>(page)];
        std::vector<PdfLine> kept;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (edge(i, lines.size()) && seen[Repeating(lines[i], page + 1, count)] * 2 > count) {
                ++left;
            } else {
                kept.push_back(std::move(lines[i]));
            }
        }
        lines = std::move(kept);
    }
    if (left > 0) {
        document.notes.push_back(Fill(
            Tr("Documents", "%1 lines that repeat at the top or foot of the pages are left out"),
            {std::to_string(left)}));
    }
}

}  // namespace

Document ReadPdf(std::string_view bytes) {
    // What poppler says of a damaged file is ours to say, once, in words.
    static const bool quiet = [] {
        poppler::set_debug_error_function([](const std::string&, void*) {}, nullptr);
        return true;
    }();
    (void)quiet;
    Document document;
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        document.failure = Tr("Documents", "the PDF is too large to read");
        return document;
    }
    const std::unique_ptr<poppler::document> pdf(
        poppler::document::load_from_raw_data(bytes.data(), static_cast<int>(bytes.size())));
    if (!pdf) {
        document.failure = Tr("Documents", "the PDF is damaged and cannot be read");
        return document;
    }
    if (pdf->is_locked()) {
        document.failure = Tr("Documents",
                              "the PDF is protected with a password: save it without one, or use "
                              "the document it was made from");
        return document;
    }
    const int count = std::min(pdf->pages(), kMostPdfPages);
    if (pdf->pages() > kMostPdfPages) {
        document.notes.push_back(Fill(Tr("Documents", "only the first %1 pages are read"),
                                      {std::to_string(kMostPdfPages)}));
    }
    std::vector<std::vector<PdfLine>> pages;
    std::size_t letters = 0;
    for (int number = 0; number < count; ++number) {
        const std::unique_ptr<poppler::page> page(pdf->create_page(number));
        pages.push_back(page ? LinesOf(*page, number + 1) : std::vector<PdfLine>{});
        for (const PdfLine& line : pages.back()) {
            letters += line.block.Text().size();
        }
    }
    if (letters == 0) {
        document.failure = Tr("Documents",
                              "it is a scan: its pages are pictures without text. Use the document "
                              "the test was written in (.docx, .odt), or type it in the maker");
        return document;
    }
    LeaveOutRunningLines(pages, document);
    document.places = PlaceKind::Page;
    for (std::vector<PdfLine>& page : pages) {
        for (PdfLine& line : page) {
            document.blocks.push_back(std::move(line.block));
        }
    }
    return document;
}

}  // namespace verakel
