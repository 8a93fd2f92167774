#pragma once

#include <string>
#include <string_view>

namespace verakel {

// HTML as the plain text it shows, the one conversion for every format
// that holds HTML (Moodle XML's format="html", GIFT's [html]). Only real
// tags are tags: a "<" followed by a letter, "/", "!" or "?" that a ">"
// closes; any other "<" is a character ("x < y"). Line and block tags (br,
// p, div, li, td, h1 ...) are blanks, comments and the content of script
// and style go, every named entity of HTML 4 and every numeric one is
// decoded, and runs of blanks become one. UTF-8 in and out.
std::string HtmlToText(std::string_view html);

// Runs of blanks, tabs, line ends and no-break spaces as one blank, none
// at either end.
std::string Simplified(std::string_view text);

}  // namespace verakel
