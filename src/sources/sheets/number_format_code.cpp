/*
 * Splits a spreadsheet number format code into sections and each section into tokens, which the
 * number and date formatters then read. Sections cuts the code at semicolons that are outside
 * quotes and brackets. Tokens walks one section from left to right: quoted and escaped text
 * becomes literals, brackets become currency text or elapsed-time tokens, and the remaining
 * characters become digit, sign, exponent, date or General tokens. TokenList joins neighbouring
 * literals, so a run of plain text comes out as a single token. HasKind and Padded are small
 * helpers for the formatters.
 */
#include <algorithm>
#include <cctype>

#include "number_format_code.h"

namespace verakel::number_format {

namespace {

// Compares ASCII letters without regard to case, and gives false when the word would run past the
// end of the text. The cast to unsigned char keeps tolower defined for UTF-8 bytes above 127.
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
            // Inside quotes only a closing quote matters, so a semicolon in "a;b" does not split
            // the code.
            quoted = c != '"';
        } else if (c == '"') {
            quoted = true;
        } else if (c == '\\' || c == '_' || c == '*') {
            // The character after a backslash, a spacer underscore or a fill asterisk is taken as
            // it stands, so \; or _; never splits a section.
            ++i;
        } else if (c == '[') {
            ++bracket;
        } else if (c == ']' && bracket > 0) {
            // A stray ] outside any bracket is ignored, so the depth never goes below zero.
            --bracket;
        } else if (c == ';' && bracket == 0) {
            sections.push_back(code.substr(start, i - start));
            start = i + 1;
        }
    }
    // The last section is always pushed. An empty code therefore gives one empty section, and
    // "0;-0;" gives "0", "-0" and an empty third section.
    sections.push_back(code.substr(start));
    return sections;
}

namespace {

// A section's pieces as they are read, literals run together.
class TokenList {
  public:
    void Add(Token::Kind kind, std::string text) { tokens_.push_back({kind, std::move(text)}); }
    // Runs of literal characters, such as the pieces of "kg " read one by one, are joined into the
    // previous literal token instead of becoming separate tokens.
    void Literal(std::string text) {
        if (!tokens_.empty() && tokens_.back().kind == Token::Kind::Literal) {
            tokens_.back().text += text;
        } else {
            tokens_.push_back({Token::Kind::Literal, std::move(text)});
        }
    }
    // Moves the tokens out; the list is meant to be used once.
    std::vector<Token> Take() { return std::move(tokens_); }

  private:
    std::vector<Token> tokens_;
};

// What a bracket holds: a currency symbol ("[$€-407]", the language it is
// of after the dash), elapsed time ("[h]", "[mm]"); colours and
// conditions change no text.
void ReadBracket(std::string_view inside, TokenList& tokens) {
    if (!inside.empty() && inside.front() == '$') {
        // For "[$€-407]", find('-') is 5, so substr(1, 4) gives the bytes of "€". With no dash,
        // find gives npos, and npos minus one runs to the end, so "[$USD]" gives "USD".
        tokens.Literal(std::string(inside.substr(1, inside.find('-') - 1)));
        return;
    }
    const char first = static_cast<char>(
        std::tolower(static_cast<unsigned char>(inside.empty() ? ' ' : inside.front())));
    // The bracket counts as elapsed time only when every character is the same letter h, m or s,
    // in either case. "[hh]" qualifies, but "[hm]", "[Red]" and "[>100]" do not; those add no
    // token, which is how colours and conditions drop out.
    const bool elapsed = !inside.empty() &&
                         std::string_view("hms").find(first) != std::string_view::npos &&
                         std::all_of(inside.begin(), inside.end(), [first](char x) {
                             return std::tolower(static_cast<unsigned char>(x)) == first;
                         });
    if (elapsed) {
        tokens.Add(Token::Kind::Date, "[" + std::string(inside) + "]");
    }
}

// The one-character pieces: placeholders, the point, the comma, percent,
// slash and text; false for any other character.
bool ReadSign(char c, TokenList& tokens) {
    using Kind = Token::Kind;
    switch (c) {
        case '0':
        case '#':
        case '?':
            tokens.Add(Kind::Digit, std::string(1, c));
            return true;
        case '.':
            tokens.Add(Kind::Point, ".");
            return true;
        case ',':
            tokens.Add(Kind::Comma, ",");
            return true;
        case '%':
            tokens.Add(Kind::Percent, "%");
            return true;
        case '/':
            tokens.Add(Kind::Slash, "/");
            return true;
        case '@':
            tokens.Add(Kind::Text, "@");
            return true;
        default:
            return false;
    }
}

// A word of the code at its place, its length: General, AM/PM, A/P, a run
// of one date or time letter (an era's g is shown as written); 0 for none.
std::size_t ReadWord(std::string_view section, std::size_t i, TokenList& tokens) {
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(section[i])));
    // General is tested before the single letters; otherwise its leading G would be read as an era
    // letter and kept as a literal.
    if (StartsWithNoCase(section, i, "general")) {
        tokens.Add(Token::Kind::General, "General");
        return 7;
    }
    // AM/PM is tested before A/P, and both are tested before the letter check, because a is not
    // among the date letters.
    if (StartsWithNoCase(section, i, "am/pm")) {
        tokens.Add(Token::Kind::Date, "AM/PM");
        return 5;
    }
    if (StartsWithNoCase(section, i, "a/p")) {
        // A/P keeps the case it was written in, while AM/PM is always stored in upper case.
        tokens.Add(Token::Kind::Date, std::string(section.substr(i, 3)));
        return 3;
    }
    if (std::string_view("ymdhsg").find(lower) == std::string_view::npos) {
        return 0;
    }
    std::size_t end = i;
    // A run of one letter in either case counts as one token. For example, "Mmm" becomes a Date
    // token "mmm", so upper and lower case are not told apart here.
    while (end < section.size() &&
           std::tolower(static_cast<unsigned char>(section[end])) == lower) {
        ++end;
    }
    if (lower == 'g') {
        tokens.Literal(std::string(section.substr(i, end - i)));
    } else {
        tokens.Add(Token::Kind::Date, std::string(end - i, lower));
    }
    return end - i;
}

}  // namespace

std::vector<Token> Tokens(std::string_view section) {
    TokenList tokens;
    for (std::size_t i = 0; i < section.size(); ++i) {
        const char c = section[i];
        if (c == '"') {
            // An unterminated quote takes the rest of the section as a literal, and the loop then
            // ends.
            const std::size_t end = section.find('"', i + 1);
            tokens.Literal(std::string(section.substr(
                i + 1, end == std::string_view::npos ? std::string_view::npos : end - i - 1)));
            // i stops on the closing quote; the loop's ++i then steps past it.
            i = end == std::string_view::npos ? section.size() : end;
        } else if (c == '\\' && i + 1 < section.size()) {
            tokens.Literal(std::string(1, section[++i]));
        } else if (c == '_' && i + 1 < section.size()) {
            tokens.Literal(" ");  // the width of the next character
            ++i;
        } else if (c == '*' && i + 1 < section.size()) {
            // The fill character is skipped, so it adds no text.
            ++i;  // a fill to the cell's width
        } else if (c == '[') {
            const std::size_t end = section.find(']', i);
            // A bracket with no closing ] yields an empty inside, which adds nothing, and the rest
            // of the section is skipped.
            ReadBracket(section.substr(i + 1, end == std::string_view::npos ? 0 : end - i - 1),
                        tokens);
            i = end == std::string_view::npos ? section.size() : end;
        } else if (std::tolower(static_cast<unsigned char>(c)) == 'e' && i + 1 < section.size() &&
                   (section[i + 1] == '+' || section[i + 1] == '-')) {
            tokens.Add(Token::Kind::Exponent, std::string(section.substr(i, 2)));
            ++i;
        } else if (!ReadSign(c, tokens)) {
            const std::size_t length = ReadWord(section, i, tokens);
            if (length == 0) {
                tokens.Literal(std::string(1, c));
            }
            // The loop adds one itself, so a word of length 7 moves i on by six here. A length of
            // 0 moves it on by nothing.
            i += std::max<std::size_t>(length, 1) - 1;
        }
    }
    return tokens.Take();
}

bool HasKind(const std::vector<Token>& tokens, Token::Kind kind) {
    return std::any_of(tokens.begin(), tokens.end(),
                       [kind](const Token& t) { return t.kind == kind; });
}

std::string Padded(long long value, std::size_t width) {
    std::string digits = std::to_string(value);
    // Only pads and never truncates: Padded(7, 2) gives "07" and Padded(2024, 2) gives "2024".
    if (digits.size() < width) {
        digits.insert(0, width - digits.size(), '0');
    }
    return digits;
}

}  // namespace verakel::number_format
