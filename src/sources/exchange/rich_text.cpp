/*
 * Maps the format names used by Moodle XML attributes and GIFT tags to TextFormat, and reduces a
 * text in a given format to the single plain line it shows.
 */
#include "rich_text.h"

#include <QString>
#include <QTextDocument>

#include "html_text.h"
#include "source_quiz.h"
#include "utf8_text.h"

namespace verakel {

std::optional<TextFormat> TextFormatNamed(std::string_view name) {
    // Names compare exactly and case-sensitively, so "HTML" or "[HTML]" gives nothing.
    if (name == "html" || name == "[html]") {
        return TextFormat::Html;
    }
    if (name == "plain_text" || name == "[plain]") {
        return TextFormat::Plain;
    }
    if (name == "moodle_auto_format" || name == "[moodle]") {
        return TextFormat::MoodleAuto;
    }
    if (name == "markdown" || name == "[markdown]") {
        return TextFormat::Markdown;
    }
    return std::nullopt;
}

std::string TextAsShown(std::string_view text, TextFormat format) {
    switch (format) {
        case TextFormat::Plain: {
            // As written: a box shows one line, so line ends are blanks.
            std::string line(text);
            for (char& c : line) {
                // Tabs become blanks as well. Trimmed cuts only the ends, so "a\n\nb" becomes "a
                // b" with two blanks.
                c = c == '\n' || c == '\r' || c == '\t' ? ' ' : c;
            }
            return Trimmed(line);
        }
        case TextFormat::Markdown: {
            QTextDocument document;
            document.setMarkdown(Q(std::string(text)));
            return Simplified(Utf8(document.toPlainText()));
        }
        // HTML and Moodle's auto-format both fall through to HtmlToText after the switch.
        case TextFormat::Html:
        case TextFormat::MoodleAuto:
            break;
    }
    return HtmlToText(text);
}

}  // namespace verakel
