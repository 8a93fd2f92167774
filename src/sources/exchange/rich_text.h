#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace verakel {

// How a learning platform says a text is written.
enum class TextFormat {
    Html,        // Moodle's own, and GIFT's [html]
    Plain,       // taken as written
    MoodleAuto,  // Moodle's auto-format: text that may hold tags and entities
    Markdown,
};

// The format a Moodle XML format attribute or a GIFT tag names ("html",
// "plain_text", "moodle_auto_format", "markdown"; "[html]", "[plain]",
// "[moodle]", "[markdown]"); nothing for any other name.
std::optional<TextFormat> TextFormatNamed(std::string_view name);

// A text as the plain one line it shows: HTML and Moodle's auto-format by
// HtmlToText, Markdown by Qt's reader of it (runs of blanks as one), plain
// text as written (line ends as blanks). Needs the Qt Gui application for
// Markdown.
std::string TextAsShown(std::string_view text, TextFormat format);

}  // namespace verakel
