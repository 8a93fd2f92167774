#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include "document_readers.h"
#include "source_text.h"

namespace verakel {

namespace {

// A Markdown line's runs: **bold** and __bold__ marked, the signs gone.
void AddMarkdownRuns(DocumentBlock& block, const QString& line) {
    static const QRegularExpression kBold(QStringLiteral(R"(\*\*(.+?)\*\*|__(.+?)__)"));
    qsizetype at = 0;
    DocumentRun plain;
    DocumentRun bold;
    bold.bold = true;
    for (QRegularExpressionMatchIterator found = kBold.globalMatch(line); found.hasNext();) {
        const QRegularExpressionMatch match = found.next();
        AddRun(block, line.mid(at, match.capturedStart() - at).toStdString(), plain);
        const QString inner = match.captured(1).isEmpty() ? match.captured(2) : match.captured(1);
        AddRun(block, inner.toStdString(), bold);
        at = match.capturedEnd();
    }
    AddRun(block, line.mid(at).toStdString(), plain);
}

// A Markdown line as the recogniser reads it: headings' signs gone, task
// list items as checked or empty boxes.
QString MarkdownLine(QString line) {
    static const QRegularExpression kHeading(QStringLiteral(R"(^\s{0,3}#{1,6}\s+)"));
    static const QRegularExpression kTask(QStringLiteral(R"(^(\s*)[-*+]\s+\[([ xX])\]\s+)"));
    line.remove(kHeading);
    if (const QRegularExpressionMatch task = kTask.match(line); task.hasMatch()) {
        const QString box =
            task.captured(2) == QStringLiteral(" ") ? QStringLiteral("☐ ") : QStringLiteral("☒ ");
        line.replace(0, task.capturedLength(), task.captured(1) + box);
    }
    return line;
}

}  // namespace

bool LooksLikeWrittenTest(std::string_view text) {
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
    int table = -1;
    int row = 0;
    bool inTable = false;
    for (qsizetype number = 0; number < lines.size(); ++number) {
        QString line = lines[number];
        line.remove(u'\r');
        const bool tableLine = markdown && line.trimmed().startsWith(u'|');
        if (tableLine && kTableRule.match(line).hasMatch() && line.contains(u'-')) {
            continue;  // the rule under a table's header
        }
        if (tableLine) {
            if (!inTable) {
                ++table;
                row = 0;
            }
            inTable = true;
            QStringList cells = line.trimmed().split(u'|');
            cells.removeFirst();
            if (!cells.isEmpty() && cells.last().trimmed().isEmpty()) {
                cells.removeLast();
            }
            for (qsizetype cell = 0; cell < cells.size(); ++cell) {
                DocumentBlock block;
                block.line = static_cast<int>(number + 1);
                block.table = table;
                block.row = row;
                block.cell = static_cast<int>(cell);
                AddMarkdownRuns(block, cells[cell].trimmed());
                document.blocks.push_back(std::move(block));
            }
            ++row;
            continue;
        }
        inTable = false;
        DocumentBlock block;
        block.line = static_cast<int>(number + 1);
        if (markdown) {
            AddMarkdownRuns(block, MarkdownLine(line));
        } else {
            AddRun(block, line.toStdString(), DocumentRun{});
        }
        document.blocks.push_back(std::move(block));
    }
    return document;
}

}  // namespace verakel
