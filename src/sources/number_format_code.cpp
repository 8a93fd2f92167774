/*
 * Splits a spreadsheet number-format code into sections, and each section into tokens, so a caller
 * can tell digits, separators, date parts and plain text apart. Sections cuts at semicolons that
 * lie outside quotes and brackets. Tokens walks one section from left to right and joins
 * neighbouring pieces of plain text into a single Literal token. HasKind and Padded are small
 * helpers: one asks whether a token list holds a kind, the other writes a number with leading
 * zeros.
 */
#include <algorithm>
#include <cctype>

#include "number_format_code.h"

namespace verakel::number_format {

namespace {

// Compares the letters without case, so "GENERAL" at position 0 matches "general". The bounds
// check comes first, so a word that would run past the end gives false and the loop never reads
// beyond text.
bool StartsWithNoCase(std::string_view text, std::size_t at, std::string_view word) {
    if (at + word.size() > text.size()) {
        return false;
    }
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[at + i])) !=
            std::tolower(static_cast<unsigned char>(word[i]))) {
            return false;
        }
    }
    return true;
}

}  // namespace

// The sections of a code, apart at semicolons outside quotes and brackets.
std::vector<std::string_view> Sections(std::string_view code) {
    std::vector<std::string_view> sections;
    std::size_t start = 0;
    bool quoted = false;
    int bracket = 0;
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        if (quoted) {
            // Inside quotes everything up to the closing quote is text, so a ';' there does not
            // split the code.
            quoted = c != '"';
        } else if (c == '"') {
            quoted = true;
        } else if (c == '\\' || c == '_' || c == '*') {
            // The character after a backslash, underscore or asterisk is stepped over, so an
            // escaped "\;" or a spacing "_;" never counts as a separator.
            ++i;
        } else if (c == '[') {
            ++bracket;
        } else if (c == ']' && bracket > 0) {
            // An unmatched ']' is ignored, so bracket never goes below zero and later semicolons
            // still split.
            --bracket;
        } else if (c == ';' && bracket == 0) {
            sections.push_back(code.substr(start, i - start));
            start = i + 1;
        }
    }
    // The last section is pushed after the loop. A code without ';' gives one section, and a
    // trailing ';' gives an empty last one: "0;-0;" gives "0", "-0" and "".
    sections.push_back(code.substr(start));
    return sections;
}

std::vector<Token> Tokens(std::string_view section) {
    using Kind = Token::Kind;
    std::vector<Token> tokens;
    // Grows the last token when it is already a Literal and otherwise starts a new one, so "a",
    // "b", "c" written one by one end up as a single Literal "abc".
    auto literal = [&tokens](std::string text) {
        if (!tokens.empty() && tokens.back().kind == Kind::Literal) {
            tokens.back().text += text;
        } else {
            tokens.push_back({Kind::Literal, std::move(text)});
        }
    };
    for (std::size_t i = 0; i < section.size(); ++i) {
        const char c = section[i];
        const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (c == '"') {
            // An unclosed quote takes the rest of the section as text and ends the loop. A
            // backslash, underscore or asterisk in the last place has nothing to act on, so it
            // reaches the final branch and becomes text.
            const std::size_t end = section.find('"', i + 1);
            literal(std::string(section.substr(
                i + 1, end == std::string_view::npos ? std::string_view::npos : end - i - 1)));
            i = end == std::string_view::npos ? section.size() : end;
        } else if (c == '\\' && i + 1 < section.size()) {
            literal(std::string(1, section[++i]));
        } else if (c == '_' && i + 1 < section.size()) {
            literal(" ");  // the width of the next character
            ++i;
        } else if (c == '*' && i + 1 < section.size()) {
            ++i;  // a fill to the cell's width
        } else if (c == '[') {
            // Without a closing ']', inside is empty and i jumps to the end, so nothing after the
            // '[' is read.
            const std::size_t end = section.find(']', i);
            const std::string_view inside =
                section.substr(i + 1, end == std::string_view::npos ? 0 : end - i - 1);
            // In "$€-407" the '-' sits at byte 4, because € takes three bytes, so substr(1, 3)
            // keeps "€". Without any '-', everything after the '$' is kept.
            if (!inside.empty() && inside.front() == '$') {
                // [$€-407]: a currency symbol, and the language it is of.
                literal(std::string(inside.substr(1, inside.find('-') - 1)));
            } else if (!inside.empty() &&
                       std::all_of(inside.begin(), inside.end(),
                                   [&inside](char x) {
                                       // Only one letter repeated in any case, and only h, m or s,
                                       // makes an elapsed-time part such as [h] or [mm], kept with
                                       // its brackets. Mixed ones like [hm], and colours or
                                       // conditions like [>100], add no token.
                                       return std::tolower(static_cast<unsigned char>(x)) ==
                                              std::tolower(
                                                  static_cast<unsigned char>(inside.front()));
                                   }) &&
                       std::string_view("hHmMsS").find(inside.front()) != std::string_view::npos) {
                tokens.push_back({Kind::Date, "[" + std::string(inside) + "]"});
            }
            // Colours and conditions change no text.
            i = end == std::string_view::npos ? section.size() : end;
        } else if (c == '0' || c == '#' || c == '?') {
            // Each digit placeholder is its own token, so "#,##0" gives Digit, Comma, Digit,
            // Digit, Digit.
            tokens.push_back({Kind::Digit, std::string(1, c)});
        } else if (c == '.') {
            tokens.push_back({Kind::Point, "."});
        } else if (c == ',') {
            tokens.push_back({Kind::Comma, ","});
        } else if (c == '%') {
            tokens.push_back({Kind::Percent, "%"});
        } else if (lower == 'e' && i + 1 < section.size() &&
                   (section[i + 1] == '+' || section[i + 1] == '-')) {
            // An exponent keeps the letter as written together with its sign, as "E+" or "e-". An
            // 'e' without a sign falls through to literal text, because 'e' is not a date letter.
            tokens.push_back({Kind::Exponent, std::string(section.substr(i, 2))});
            ++i;
        } else if (c == '/') {
            tokens.push_back({Kind::Slash, "/"});
        } else if (c == '@') {
            tokens.push_back({Kind::Text, "@"});
        } else if (StartsWithNoCase(section, i, "general")) {
            tokens.push_back({Kind::General, "General"});
            i += 6;
        } else if (StartsWithNoCase(section, i, "am/pm")) {
            // AM/PM is written in upper case whatever its case in the code, while a/p keeps its
            // case as written.
            tokens.push_back({Kind::Date, "AM/PM"});
            i += 4;
        } else if (StartsWithNoCase(section, i, "a/p")) {
            tokens.push_back({Kind::Date, std::string(section.substr(i, 3))});
            i += 2;
        } else if (std::string_view("ymdhsg").find(lower) != std::string_view::npos) {
            std::size_t end = i;
            while (end < section.size() &&
                   std::tolower(static_cast<unsigned char>(section[end])) == lower) {
                ++end;
            }
            if (lower == 'g') {
                literal(std::string(section.substr(i, end - i)));  // an era: not shown
            } else {
                tokens.push_back({Kind::Date, std::string(end - i, lower)});
            }
            i = end - 1;
        } else {
            literal(std::string(1, c));
        }
    }
    return tokens;
}

// Gives false for an empty token list.
bool HasKind(const std::vector<Token>& tokens, Token::Kind kind) {
    return std::any_of(tokens.begin(), tokens.end(),
                       [kind](const Token& t) { return t.kind == kind; });
}

// Zeros go in front up to width, and longer numbers are never cut: Padded(7, 2) is "07" and
// Padded(123, 2) is "123".
std::string Padded(long long value, std::size_t width) {
    std::string digits = std::to_string(value);
    if (digits.size() < width) {
        digits.insert(0, width - digits.size(), '0');
    }
    return digits;
}

}  // namespace verakel::number_format
