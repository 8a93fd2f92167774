/*
 * Reads a plain text or Markdown file into a Document with one block per line, or one per cell of
 * a Markdown table. ReadTextDocument walks the lines once and tracks two states: whether it is
 * inside a fenced code block and whether it is inside a table. Each Markdown line outside a fence
 * is first rewritten by MarkdownLine and then split into styled runs by AddMarkdownRuns. Fence
 * lines, rules and the divider row under a table's header give no block. LooksLikeWrittenTest is a
 * separate check on raw text.
 */
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include "document_readers.h"
#include "source_text.h"

namespace verakel {

namespace {

// A Markdown line's runs: **bold**, *italics*, `code`, the signs gone;
// a sign after a backslash as written.
void AddMarkdownRuns(DocumentBlock& block, const QString& line, int depth = 0) {
    // The alternatives are tried in order: an escaped sign (group 1), a code span (2), triple
    // stars (3), double stars or underscores (4, 5), then single stars or underscores (6, 7).
    // Triple stars must come before double and single ones. The single forms refuse a neighbouring
    // word character, so "a*b*c" and snake_case stay plain.
    static const QRegularExpression kMarks(QStringLiteral(
        R"(\\([\\`*_{}\[\]()#+\-.!|~])|`([^`]+)`|\*\*\*(\S(?:.*?\S)?)\*\*\*|\*\*(\S(?:.*?\S)?)\*\*|)"
        R"(__(\S(?:.*?\S)?)__|(?<![\w*])\*(\S(?:[^*]*?\S)?)\*(?![\w*])|(?<!\w)_(\S(?:[^_]*?\S)?)_(?!\w))"));
    qsizetype at = 0;
    const DocumentRun plain;
    for (QRegularExpressionMatchIterator found = kMarks.globalMatch(line); found.hasNext();) {
        const QRegularExpressionMatch match = found.next();
        AddRun(block, line.mid(at, match.capturedStart() - at).toStdString(), plain);
        DocumentRun look;
        QString inner;
        if (match.capturedLength(1) > 0) {
            inner = match.captured(1);
        } else if (match.capturedLength(2) > 0) {
            inner = match.captured(2);
            look.code = true;
        } else if (match.capturedLength(3) > 0) {
            inner = match.captured(3);
            look.bold = look.italic = true;
        } else if (match.capturedLength(4) > 0 || match.capturedLength(5) > 0) {
            // Only one of the two groups matched, so joining them yields that group's text.
            inner = match.captured(4) + match.captured(5);
            look.bold = true;
        } else {
            inner = match.captured(6) + match.captured(7);
            look.italic = true;
        }
        // Marks within bold or italics ("**b) `x`**") are read once more.
        DocumentBlock nested;
        // Bounds the recursion. At the fourth level the inner text is added as one plain run that
        // takes only the outer look. For example, "**b) `x`**" gives "b) " in bold and "x" in bold
        // code.
        constexpr int kMostNesting = 3;
        if (depth < kMostNesting) {
            AddMarkdownRuns(nested, inner, depth + 1);
        } else {
            AddRun(nested, inner.toStdString(), plain);
        }
        for (DocumentRun& run : nested.runs) {
            run.bold = run.bold || look.bold;
            run.italic = run.italic || look.italic;
            run.code = run.code || look.code;
            AddRun(block, run.text, run);
        }
        // Keeps a code span's text when reading it again added no run.
        if (nested.runs.empty() && look.code) {
            AddRun(block, inner.toStdString(), look);
        }
        // Text between matches, and after the last one, is added with no look.
        at = match.capturedEnd();
    }
    AddRun(block, line.mid(at).toStdString(), plain);
}

// How far a line is set in, tabs as four blanks.
int Indent(const QString& line) {
    // For example, "\t  x" counts 4 + 2 = 6 columns.
    int columns = 0;
    for (const QChar c : line) {
        if (c == u' ') {
            ++columns;
        } else if (c == u'\t') {
            columns += 4;
        } else {
            break;
        }
    }
    return columns;
}

// A Markdown line as the recogniser reads it: a heading's signs gone, the
// tags of HTML lists and folds gone, a task list item as a checked or
// empty box, "*" and "+" list items as bullets.
QString MarkdownLine(QString line, bool& heading) {
    static const QRegularExpression kHeading(QStringLiteral(R"(^\s{0,3}#{1,6}\s+)"));
    static const QRegularExpression kTask(QStringLiteral(R"(^(\s*)[-*+]\s+\[([ xX])\]\s+)"));
    static const QRegularExpression kStarItem(QStringLiteral(R"(^(\s*)[*+]\s+)"));
    static const QRegularExpression kTags(
        QStringLiteral(
            R"(</?(?:ol|ul|li|details|summary|div|p|br|b|strong|em|i|span|hr|center|sup|sub|img|h[1-6])\b[^>]*>)"),
        QRegularExpression::CaseInsensitiveOption);
    // Tags are removed first, so a heading or list item wrapped in a tag is still recognised.
    line.remove(kTags);
    heading = kHeading.match(line).hasMatch();
    line.remove(kHeading);
    // The task pattern also accepts "*" and "+", so it must be tried before the star item. "- [x]
    // done" becomes "☒ done", and "  + item" becomes "  - item" with its indent kept.
    if (const QRegularExpressionMatch task = kTask.match(line); task.hasMatch()) {
        const QString box =
            task.captured(2) == QStringLiteral(" ") ? QStringLiteral("☐ ") : QStringLiteral("☒ ");
        line.replace(0, task.capturedLength(), task.captured(1) + box);
    } else if (const QRegularExpressionMatch item = kStarItem.match(line); item.hasMatch()) {
        line.replace(0, item.capturedLength(), item.captured(1) + QStringLiteral("- "));
    }
    return line;
}

bool IsRule(const QString& line) {
    // Three or more of one sign, with blanks allowed between them, as in "- - -" or "***".
    static const QRegularExpression kRule(QStringLiteral(R"(^\s{0,3}([-*_])(\s*\1){2,}\s*$)"));
    return kRule.match(line).hasMatch();
}

bool IsFence(const QString& line) {
    const QString trimmed = line.trimmed();
    return trimmed.startsWith(QLatin1String("```")) || trimmed.startsWith(QLatin1String("~~~"));
}

// The cells of a Markdown table's row, each a block.
void AddTableRow(const QString& line, int number, int table, int row, Document& document) {
    // Callers pass only lines that begin with "|", so the first piece is always empty. For
    // example, "| a | b |" splits to "", " a ", " b ", "", which leaves cells a and b.
    QStringList cells = line.trimmed().split(u'|');
    cells.removeFirst();
    if (!cells.isEmpty() && cells.last().trimmed().isEmpty()) {
        cells.removeLast();
    }
    for (qsizetype cell = 0; cell < cells.size(); ++cell) {
        DocumentBlock block;
        block.line = number;
        block.table = table;
        block.row = row;
        block.cell = static_cast<int>(cell);
        AddMarkdownRuns(block, cells[cell].trimmed());
        document.blocks.push_back(std::move(block));
    }
}

}  // namespace

bool LooksLikeWrittenTest(std::string_view text) {
    // Matches a line that starts with a to d (either case), then "." or ")", then text, as in "(b)
    // Paris" or "C. 42".
    static const QRegularExpression kLetteredLine(
        QStringLiteral(R"((?:^|\n)[ \t]*\(?[a-dA-D][.)][ \t]+\S)"));
    return kLetteredLine.match(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())))
        .hasMatch();
}

Document ReadTextDocument(std::string_view bytes, bool markdown) {
    Document document;
    const std::string text = SourceText(bytes);
    const QStringList lines = QString::fromStdString(text).split(u'\n');
    static const QRegularExpression kTableRule(QStringLiteral(R"(^\s*\|?[\s:|-]+\|?\s*$)"));
    // Starts at -1 so the first table is numbered 0.
    int table = -1;
    int row = 0;
    bool inTable = false;
    bool inCode = false;
    for (qsizetype number = 0; number < lines.size(); ++number) {
        QString line = lines[number];
        // Lines from CRLF files keep a "\r" after splitting on "\n".
        line.remove(u'\r');
        const int lineNumber = static_cast<int>(number + 1);
        if (markdown && IsFence(line)) {
            // A fence opens or closes the code block and is not itself a block.
            inCode = !inCode;
            continue;
        }
        const bool tableLine = markdown && !inCode && line.trimmed().startsWith(u'|');
        // The "-" check keeps a row made only of pipes and blanks as a table row.
        if (tableLine && kTableRule.match(line).hasMatch() && line.contains(u'-')) {
            continue;  // the rule under a table's header
        }
        if (tableLine) {
            if (!inTable) {
                ++table;
                row = 0;
            }
            inTable = true;
            AddTableRow(line, lineNumber, table, row++, document);
            continue;
        }
        // Any line that is not a table row ends the table, so the next table gets a new number.
        inTable = false;
        if (markdown && !inCode && IsRule(line)) {
            continue;
        }
        DocumentBlock block;
        block.line = lineNumber;
        // The indent is measured on the raw line, before any Markdown signs are removed.
        block.indent = Indent(line);
        if (markdown && inCode) {
            block.code = true;
            DocumentRun code;
            code.code = true;
            AddRun(block, line.toStdString(), code);
        } else if (markdown) {
            AddMarkdownRuns(block, MarkdownLine(line, block.heading));
        } else {
            AddRun(block, line.toStdString(), DocumentRun{});
        }
        document.blocks.push_back(std::move(block));
    }
    return document;
}

}  // namespace verakel
