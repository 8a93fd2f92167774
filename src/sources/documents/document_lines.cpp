#include "document_lines.h"

#include <QRegularExpression>
#include <algorithm>
#include <map>

namespace verakel {

unsigned TextLine::LooksOver(qsizetype from, qsizetype to) const {
    unsigned all = ~0U;
    bool any = false;
    for (qsizetype i = std::max<qsizetype>(from, 0); i < to && i < text.size(); ++i) {
        if (text.at(i).isLetterOrNumber()) {
            all &= looks[static_cast<std::size_t>(i)];
            any = true;
        }
    }
    return any ? all : 0U;
}

int TextLine::ColourOver(qsizetype from, qsizetype to) const {
    int colour = kAutomaticColour;
    bool any = false;
    for (qsizetype i = std::max<qsizetype>(from, 0); i < to && i < text.size(); ++i) {
        if (!text.at(i).isLetterOrNumber()) {
            continue;
        }
        const int each = colours[static_cast<std::size_t>(i)];
        if (any && each != colour) {
            return kMixedColour;
        }
        colour = each;
        any = true;
    }
    return colour;
}

bool TextLine::HasLetters(qsizetype from, qsizetype to) const {
    for (qsizetype i = std::max<qsizetype>(from, 0); i < to && i < text.size(); ++i) {
        if (text.at(i).isLetterOrNumber()) {
            return true;
        }
    }
    return false;
}

bool AnswerLineShape(QStringView text) {
    static const QRegularExpression kShape(
        QStringLiteral(R"(^\s*(?:#+\s*)?[^\W\d_][^\W\d_'’ ]*(?:\s+[^\W\d_][^\W\d_'’]*){0,4}\s*)"
                       R"([:：=\-–—]+\s*(?:[^\W\d_]+\s*)?[\[(]?[^\W\d_]?[\])]?\s*\.?\s*$)"),
        QRegularExpression::UseUnicodePropertiesOption);
    return text.size() <= 60 && kShape.match(text).hasMatch();
}

bool LooksLikeCode(const TextLine& line) {
    if (line.code) {
        return true;
    }
    const QString text = line.text.trimmed();
    if (text.isEmpty()) {
        return false;
    }
    qsizetype typewriter = 0;
    qsizetype letters = 0;
    for (qsizetype i = 0; i < line.text.size(); ++i) {
        if (!line.text.at(i).isSpace()) {
            ++letters;
            typewriter += (line.looks[static_cast<std::size_t>(i)] & kCode) != 0 ? 1 : 0;
        }
    }
    if (letters > 0 && typewriter * 10 >= letters * 8) {
        return true;
    }
    static const QRegularExpression kProgram(
        QStringLiteral(R"(^(#include\b|#define\b|import\s+[\w.]+;|package\s+[\w.]+;|)"
                       R"(public\s+(static\s+)?(class|void|int)\b|[{}]\s*$|.*;\s*$|.*\)\s*\{\s*$|)"
                       R"(//|/\*|\*/|</?\w+[^>]*>\s*$))"));
    return kProgram.match(text).hasMatch();
}

namespace {

std::uint8_t LookOf(const DocumentRun& run) {
    return static_cast<std::uint8_t>(
        (run.bold ? kBold : 0) | (run.italic ? kItalic : 0) | (run.underline ? kUnderline : 0) |
        (run.highlight ? kHighlight : 0) | (run.strike ? kStrike : 0) | (run.code ? kCode : 0));
}

// The most of a line the recogniser reads: far more than a box of the
// game shows, or any program shown in a question.
constexpr qsizetype kLongestLine = 20'000;

// A block's runs as lines, cut at its line breaks.
std::vector<TextLine> Pieces(const DocumentBlock& block, std::size_t index) {
    std::vector<TextLine> pieces(1);
    for (const DocumentRun& run : block.runs) {
        const QString text = QString::fromStdString(run.text);
        const std::uint8_t look = LookOf(run);
        for (const QChar c : text) {
            if (c == u'\n' || c == QChar(0x2028) || c == u'\v') {
                pieces.emplace_back();
                continue;
            }
            TextLine& line = pieces.back();
            if (line.text.size() >= kLongestLine) {
                continue;
            }
            line.text += c == u'\t' || c == QChar(0x00A0) ? c : (c.isSpace() ? QChar(u' ') : c);
            line.looks.push_back(look);
            // Black set by hand looks as the automatic colour does.
            line.colours.push_back(run.colour == 0 ? kAutomaticColour : run.colour);
        }
    }
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        pieces[i].block = index;
        pieces[i].piece = static_cast<int>(i);
    }
    return pieces;
}

// Where the choices set side by side on one line begin ("a) x⇥b) y⇥c) z",
// or "C) 10   D) 12" on the second line of a table of two by two): each
// after a tab or a wide gap, lettered in order. Empty when the line holds
// fewer than two.
std::vector<qsizetype> SideBySide(const QString& text) {
    static const QRegularExpression kGap(QStringLiteral(R"(\t+|\s{2,})"));
    std::vector<qsizetype> starts;
    Label first;
    for (qsizetype at = 0; at >= 0 && at < text.size();) {
        const Label label = ParseLabel(QStringView(text).mid(at));
        const bool closed = label.IsEnumerated() && label.style != u" " && label.word.isEmpty();
        const bool next = starts.empty()
                              ? closed && label.family != Family::Number
                              : closed && label.family == first.family &&
                                    label.style == first.style && label.upper == first.upper &&
                                    label.value == first.value + static_cast<int>(starts.size());
        if (next) {
            if (starts.empty()) {
                first = label;
            }
            starts.push_back(at);
        } else if (starts.empty()) {
            return {};
        }
        const QRegularExpressionMatch gap = kGap.match(text, at + 1);
        at = gap.hasMatch() ? gap.capturedEnd() : -1;
    }
    return starts.size() >= 2 ? starts : std::vector<qsizetype>{};
}

TextLine Slice(const TextLine& line, qsizetype from, qsizetype to) {
    TextLine part = line;
    part.text = line.text.mid(from, to - from);
    part.looks.assign(line.looks.begin() + from, line.looks.begin() + to);
    part.colours.assign(line.colours.begin() + from, line.colours.begin() + to);
    return part;
}

// The lines of a table's cells: in their letters' order when the table is
// small and every cell that holds text is lettered in one family.
void OrderTableCells(std::vector<TextLine>& lines, std::size_t from, std::size_t to) {
    if (to - from < 2 || to - from > 8) {
        return;
    }
    Family family = Family::None;
    for (std::size_t i = from; i < to; ++i) {
        const Label& label = lines[i].typed;
        if (!label.IsEnumerated() || (family != Family::None && label.family != family)) {
            return;
        }
        family = label.family;
    }
    std::stable_sort(
        lines.begin() + static_cast<std::ptrdiff_t>(from),
        lines.begin() + static_cast<std::ptrdiff_t>(to),
        [](const TextLine& a, const TextLine& b) { return a.typed.value < b.typed.value; });
}

// A piece of a block as one line, or as several where it sets choices
// side by side, each with its label read.
void AddPiece(const TextLine& piece, std::vector<TextLine>& lines) {
    std::vector<qsizetype> starts = piece.code ? std::vector<qsizetype>{} : SideBySide(piece.text);
    if (starts.empty()) {
        starts = {0};
    }
    for (std::size_t s = 0; s < starts.size(); ++s) {
        const qsizetype end = s + 1 < starts.size() ? starts[s + 1] : piece.text.size();
        TextLine line = starts.size() > 1 ? Slice(piece, starts[s], end) : piece;
        if (s > 0) {
            line.numbering = Label{};
            line.picture = nullptr;
            line.piece = piece.piece + static_cast<int>(s);
        }
        line.typed = line.code ? Label{} : ParseLabel(line.text);
        // A program's line ("#include <stdio.h>", "- x;") has no bullet;
        // a lettered one ("a) x = 1;") is a choice still.
        const bool weak = !line.typed.IsEnumerated() || line.typed.style == u" ";
        if (line.code || (weak && LooksLikeCode(line))) {
            line.typed = Label{};
            line.typed.end = 0;
        }
        lines.push_back(std::move(line));
    }
}

// The lines of one block, its first holding its numbering and picture.
void AddBlock(const DocumentBlock& block, std::size_t index, std::vector<TextLine>& lines) {
    bool first = true;
    for (TextLine& piece : Pieces(block, index)) {
        piece.code = block.code;
        piece.heading = block.heading;
        piece.level = block.listLevel;
        piece.list = block.list;
        piece.indent = block.indent;
        piece.table = block.table;
        piece.row = block.row;
        piece.cell = block.cell;
        if (first) {
            piece.picture = block.picture;
            piece.numbering = ParseLabel(QString::fromStdString(block.label));
        }
        const bool keep = !piece.text.trimmed().isEmpty() || (first && block.picture);
        first = false;
        if (keep) {
            AddPiece(piece, lines);
        }
    }
}

// The colour most letters have.
int BodyColour(const std::vector<TextLine>& lines) {
    std::map<int, std::size_t> counts;
    for (const TextLine& line : lines) {
        for (qsizetype i = 0; i < line.text.size(); ++i) {
            if (line.text.at(i).isLetter()) {
                ++counts[line.colours[static_cast<std::size_t>(i)]];
            }
        }
    }
    const auto most =
        std::max_element(counts.begin(), counts.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
    return most == counts.end() ? kAutomaticColour : most->first;
}

}  // namespace

DocumentLines LinesOf(const Document& document) {
    DocumentLines out;
    std::size_t tableStart = 0;
    int table = -1;
    for (std::size_t index = 0; index < document.blocks.size(); ++index) {
        const DocumentBlock& block = document.blocks[index];
        if (block.table != table) {
            if (table >= 0) {
                OrderTableCells(out.lines, tableStart, out.lines.size());
            }
            table = block.table;
            tableStart = out.lines.size();
        }
        AddBlock(block, index, out.lines);
    }
    if (table >= 0) {
        OrderTableCells(out.lines, tableStart, out.lines.size());
    }
    out.bodyColour = BodyColour(out.lines);
    return out;
}

}  // namespace verakel
