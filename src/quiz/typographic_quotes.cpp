/*
 * Recognises fields wrapped in typographic quotes, which the game's reader does not treat as
 * quoting. OpeningQuoteLength tests the start of a text for an opening mark. TypographicField
 * scans from that mark to a closing mark that ends the field. InsideTypographicQuotes applies the
 * scan to a whole text with its blanks trimmed.
 */
#include "typographic_quotes.h"

#include <array>

#include "question_bank.h"

namespace verakel {

namespace {

constexpr std::array<std::string_view, 3> kOpening = {"\xE2\x80\x9C", "\xE2\x80\x9E",
                                                      "\xE2\x80\x9D"};  // “ „ ”
constexpr std::array<std::string_view, 2> kClosing = {"\xE2\x80\x9D", "\xE2\x80\x9C"};  // ” “
constexpr std::array<char, 3> kOpening1252 = {'\x93', '\x84', '\x94'};

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

}  // namespace

std::size_t OpeningQuoteLength(std::string_view text, TextEncoding encoding) {
    if (encoding == TextEncoding::Windows1252) {
        // In Windows-1252 each mark is a single byte, so a match here has length 1.
        for (const char mark : kOpening1252) {
            if (!text.empty() && text.front() == mark) {
                return 1;
            }
        }
        return 0;
    }
    for (const std::string_view mark : kOpening) {
        if (text.substr(0, mark.size()) == mark) {
            return mark.size();
        }
    }
    return 0;
}

std::optional<std::pair<std::string, std::size_t>> TypographicField(std::string_view text,
                                                                    std::size_t pos,
                                                                    char delimiter) {
    // The default encoding is taken, so the text is read as UTF-8.
    const std::size_t opening = OpeningQuoteLength(text.substr(pos));
    if (opening == 0) {
        return std::nullopt;
    }
    const std::size_t start = pos + opening;
    // The scan stops at the first line end, so a field never spans lines. A closing mark followed
    // by other text belongs to the field, and the scan goes on: with a comma delimiter, “a” b”
    // gives the text a” b.
    for (std::size_t i = start; i < text.size() && LineEndLength(text, i) == 0; ++i) {
        for (const std::string_view closing : kClosing) {
            if (text.substr(i, closing.size()) != closing) {
                continue;
            }
            std::size_t after = i + closing.size();
            while (after < text.size() && IsBlank(text[after])) {
                ++after;
            }
            if (after == text.size() || text[after] == delimiter ||
                LineEndLength(text, after) > 0) {
                // The end returned lies past the trailing blanks, at the delimiter, a line end or
                // the text's end.
                return std::pair(std::string(text.substr(start, i - start)), after);
            }
        }
    }
    return std::nullopt;
}

std::optional<std::string> InsideTypographicQuotes(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    // With '\n' as the delimiter, only a line end or the text's end can close the field. The field
    // must also reach the trimmed end, so anything after a line end rules the text out.
    const auto quoted = TypographicField(text, 0, '\n');
    if (quoted && quoted->second == text.size()) {
        return quoted->first;
    }
    return std::nullopt;
}

}  // namespace verakel
