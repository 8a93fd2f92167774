#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "text_encoding.h"

namespace verakel {

// Quotes in a quiz's texts, one description for every tool. The game's
// reader knows one kind of quoting (question_bank.h): a field whose first
// character is a straight double quote runs to the next straight double
// quote. Nothing else quotes a field, and the bank writer never leaves a
// straight quote inside a text (bank_writer.h).
//
// Word processors turn straight quotes into typographic ones. A field they
// wrapped in typographic quotes is not quoted for the game: the marks are
// part of its text, and a comma inside splits it. Every tool knows such a
// field by the same marks:
//   - it opens with “ (U+201C), „ (U+201E), or ” (U+201D, as Swedish and
//     Finnish write it); in Windows-1252 the bytes 0x93, 0x84 and 0x94;
//   - it closes with ” or “ (German closes „ with “); in Windows-1252 0x94
//     or 0x93.
// The checker names such fields as the reader meets them (unquoted, and
// opening with one of these marks); the converter reads a field wrapped
// whole as its text; the maker's mend unwraps texts wrapped whole, and
// says so when a field was split.

// The length of the opening mark at the start of text, or 0 for none.
std::size_t OpeningQuoteLength(std::string_view text, TextEncoding encoding = TextEncoding::Utf8);

// A field wrapped whole in typographic quotes, from its opening mark at
// pos in UTF-8 text: its text, and where the field ends, when a closing
// mark followed only by blanks ends it before the delimiter, a line end
// or the text's end.
std::optional<std::pair<std::string, std::size_t>> TypographicField(std::string_view text,
                                                                    std::size_t pos,
                                                                    char delimiter);

// The text inside a UTF-8 text wrapped whole in typographic quotes (blanks
// around it aside); nothing for any other text.
std::optional<std::string> InsideTypographicQuotes(std::string_view text);

}  // namespace verakel
