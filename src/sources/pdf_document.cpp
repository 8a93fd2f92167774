/*
 * Reads a PDF's text with poppler into document blocks, one block per visual line. Each page's
 * word boxes are grouped into lines by their vertical middles, then placed from left to right. A
 * space or a tab goes between words, and bold is judged from the font name. Across pages, lines
 * near the top or foot that recur on more than half the pages are left out with a note. A PDF
 * whose read pages hold no text at all is failed as a scan.
 */
#include <poppler-document.h>
#include <poppler-global.h>
#include <poppler-page.h>

#include <QString>
#include <algorithm>
#include <limits>
#include <map>
#include <memory>

#include "document_readers.h"
#include "translate.h"

namespace verakel {

namespace {

// A line is the vertical band from top to top + height; a word belongs to it when the word's
// middle falls inside the band.
struct PdfLine {
    double top = 0;
    double height = 0;
    DocumentBlock block;
    double right = 0;  // where its last word ends
};

// Judged from the font name alone, case-free: a name with bold, black or heavy counts as bold, and
// any other name counts as regular.
bool BoldFont(const std::string& name) {
    const QString font = QString::fromStdString(name).toLower();
    return font.contains(QLatin1String("bold")) || font.contains(QLatin1String("black")) ||
           font.contains(QLatin1String("heavy")) || font.contains(QLatin1String("semibold"));
}

// A page's words as lines, top to bottom, each line's words left to right.
std::vector<PdfLine> LinesOf(const poppler::page& page, int number) {
    std::vector<poppler::text_box> boxes = page.text_list(poppler::page::text_list_include_font);
    // After sorting by top, the first word of each line sets that line's band. A word at top 100
    // with height 12 makes the band 100 to 112. A later word at top 104 with height 12 has its
    // middle at 110, so it joins that line.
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
            // The height is at least 1, so a box with no height still makes a band that its own
            // middle falls into.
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
                style.bold = box.has_font_info() && BoldFont(box.get_font_name());
                const poppler::byte_array utf8 = box.text().to_utf8();
                std::string text(utf8.begin(), utf8.end());
                // A wide gap is a tab stop: choices set side by side.
                const char* gap = line.block.runs.empty()                        ? ""
                                  : area.left() - line.right > 1.5 * line.height ? "\t"
                                                                                 : " ";
                AddRun(line.block, gap + text, style);
                line.right = area.right();
                break;
            }
        }
    }
    return lines;
}

// A line's text with its digits left out, as a running header or footer
// repeats it from page to page ("Page 3 of 7").
std::string Repeating(const DocumentBlock& block) {
    // With the digits removed, "Page 3 of 7" and "Page 4 of 7" give the same text, so they count
    // as one repeating line.
    std::string text = block.Text();
    text.erase(
        std::remove_if(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }),
        text.end());
    return text;
}

// Leaves out the first and last lines that repeat on most pages.
void LeaveOutRunningLines(std::vector<std::vector<PdfLine>>& pages, Document& document) {
    // With a single page nothing can repeat, so every line is kept.
    if (pages.size() < 2) {
        return;
    }
    std::map<std::string, std::size_t> seen;
    for (const std::vector<PdfLine>& page : pages) {
        for (std::size_t i = 0; i < page.size(); ++i) {
            // Only the first two and last two lines of each page are counted; on a page of three
            // lines or fewer, every line counts.
            if (i < 2 || i + 2 >= page.size()) {
                ++seen[Repeating(page[i].block)];
            }
        }
    }
    std::size_t left = 0;
    for (std::vector<PdfLine>& page : pages) {
        const std::size_t before = page.size();
        const std::size_t count = page.size();
        std::vector<PdfLine> kept;
        for (std::size_t i = 0; i < count; ++i) {
            const bool edge = i < 2 || i + 2 >= count;
            // A line is dropped when its digit-free text was counted on more than half as many
            // page edges as there are pages. With 5 pages, a count of 3 drops it (6 > 5) and a
            // count of 2 keeps it.
            if (edge && seen[Repeating(page[i].block)] * 2 > pages.size()) {
                continue;
            }
            kept.push_back(std::move(page[i]));
        }
        page = std::move(kept);
        // left adds up the dropped lines of all pages for the single note below.
        left += before - page.size();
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
    // load_from_raw_data takes an int length, so larger inputs are refused before the cast.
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
    // Pages beyond kMostPdfPages are never opened; the note says how many were read.
    const int count = std::min(pdf->pages(), kMostPdfPages);
    if (pdf->pages() > kMostPdfPages) {
        document.notes.push_back(Fill(Tr("Documents", "only the first %1 pages are read"),
                                      {std::to_string(kMostPdfPages)}));
    }
    std::vector<std::vector<PdfLine>> pages;
    std::size_t letters = 0;
    for (int number = 0; number < count; ++number) {
        const std::unique_ptr<poppler::page> page(pdf->create_page(number));
        // A page poppler cannot create adds an empty list, so each later page keeps its own place
        // and number.
        pages.push_back(page ? LinesOf(*page, number + 1) : std::vector<PdfLine>{});
        for (const PdfLine& line : pages.back()) {
            letters += line.block.Text().size();
        }
    }
    // letters counts bytes of text on every read page, so zero means no page had any text at all.
    if (letters == 0) {
        document.failure = Tr("Documents",
                              "it is a scan: its pages are pictures without text. Use the document "
                              "the test was written in (.docx, .odt), or type it in the maker");
        return document;
    }
    // Running lines are removed while the pages are still apart; after that the lines are
    // flattened into blocks that keep their page numbers.
    LeaveOutRunningLines(pages, document);
    for (std::vector<PdfLine>& page : pages) {
        for (PdfLine& line : page) {
            document.blocks.push_back(std::move(line.block));
        }
    }
    return document;
}

}  // namespace verakel
