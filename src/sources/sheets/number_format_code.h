#pragma once

// The pieces of a number format code, as the readers of numbers and of
// dates and times share them (number_format.cpp, date_format.cpp).
#include <string>
#include <string_view>
#include <vector>

#include "number_format.h"

namespace verakel::number_format {

// A piece of a format code's section.
struct Token {
    enum class Kind {
        Literal,   // text shown as it is
        Digit,     // 0 # ?
        Point,     // the decimal point
        Comma,     // groups of thousands, or scaling by them
        Percent,   //
        Exponent,  // E+ E-
        Slash,     // a fraction's
        Date,      // y m d h s, AM/PM, A/P, elapsed [h] [m] [s]
        General,   // the word General
        Text,      // @
    };
    Kind kind;
    std::string text;  // the literal, the placeholder, or the date token as written
};

// The sections of a code, apart at semicolons outside quotes and brackets.
std::vector<std::string_view> Sections(std::string_view code);
// A section's pieces.
std::vector<Token> Tokens(std::string_view section);
bool HasKind(const std::vector<Token>& tokens, Token::Kind kind);
// A number in at least width digits, zeros before.
std::string Padded(long long value, std::size_t width);

// A serial day number (its fraction the time of day) under a section of
// date and time pieces.
std::string FormatDate(double value, const std::vector<Token>& tokens, const NumberLocale& locale,
                       bool date1904);

}  // namespace verakel::number_format
