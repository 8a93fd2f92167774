#include "number_format.h"

#include "number_format_code.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

namespace verakel {

namespace {

using number_format::FormatDate;
using number_format::HasKind;
using number_format::Padded;
using number_format::Sections;
using number_format::Token;
using number_format::Tokens;

// A number in C's way ("%.*f", "%.*E", "%.*g"), whatever the C locale of
// the program: a desktop's decimal comma is the locale's to put in, once.
std::string Printed(double value, std::chars_format format, int precision) {
    std::array<char, 512> buffer{};
    const auto [end, failed] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                             format, std::clamp(precision, 0, 30));
    if (failed != std::errc()) {
        return "#NUM!";
    }
    std::string text(buffer.data(), end);
    if (format == std::chars_format::scientific) {
        std::replace(text.begin(), text.end(), 'e', 'E');
    }
    return text;
}

double ParsedNumber(std::string_view text) {
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Digits placed into placeholders from the right, as a code's integer part
// has them; digits left over go before the first.
std::string PlaceDigits(std::string digits, const std::vector<Token>& part, bool grouped,
                        const std::string& group) {
    std::string out;
    for (std::size_t i = part.size(); i-- > 0;) {
        const Token& token = part[i];
        if (token.kind != Token::Kind::Digit) {
            out.insert(0, token.text);
            continue;
        }
        bool first = true;
        for (std::size_t j = 0; j < i; ++j) {
            first = first && part[j].kind != Token::Kind::Digit;
        }
        if (!digits.empty()) {
            const std::size_t take = first ? digits.size() : 1;
            out.insert(0, digits.substr(digits.size() - take));
            digits.resize(digits.size() - take);
        } else if (token.text == "0") {
            out.insert(0, "0");
        } else if (token.text == "?") {
            out.insert(0, " ");
        }
    }
    if (grouped) {
        // Only digits here: the code has nothing between its placeholders.
        std::string groupedDigits;
        std::size_t counted = 0;
        for (std::size_t i = out.size(); i-- > 0;) {
            const bool digit = out[i] >= '0' && out[i] <= '9';
            if (digit && counted > 0 && counted % 3 == 0) {
                groupedDigits.insert(0, group);
            }
            groupedDigits.insert(groupedDigits.begin(), out[i]);
            counted += digit ? 1 : 0;
        }
        out = groupedDigits;
    }
    return out;
}

// A fraction: "# ?/?", "# ??/??", "?/8".
std::string FormatFraction(double value, const std::vector<Token>& tokens) {
    std::size_t slash = 0;
    while (tokens[slash].kind != Token::Kind::Slash) {
        ++slash;
    }
    // The denominator: placeholders (its most digits), or digits written out.
    std::string below;
    for (std::size_t i = slash + 1; i < tokens.size(); ++i) {
        if (tokens[i].kind == Token::Kind::Digit ||
            (tokens[i].kind == Token::Kind::Literal &&
             std::all_of(tokens[i].text.begin(), tokens[i].text.end(),
                         [](char c) { return c >= '0' && c <= '9'; }))) {
            below += tokens[i].text;
        } else {
            break;
        }
    }
    const bool fixed = below.find_first_of("123456789") != std::string::npos;
    // A whole part when placeholders stand apart before the numerator.
    std::size_t numeratorStart = slash;
    while (numeratorStart > 0 && tokens[numeratorStart - 1].kind == Token::Kind::Digit) {
        --numeratorStart;
    }
    const bool whole =
        std::any_of(tokens.begin(), tokens.begin() + static_cast<std::ptrdiff_t>(numeratorStart),
                    [](const Token& t) { return t.kind == Token::Kind::Digit; });
    const double integer = whole ? std::floor(value) : 0;
    const double rest = value - integer;
    long long best = 1;
    long long bestNumerator = std::llround(rest);
    if (fixed) {
        best = std::stoll(below);
        bestNumerator = std::llround(rest * static_cast<double>(best));
    } else {
        long long most = 1;
        for (std::size_t i = 0; i < std::min<std::size_t>(below.size(), 4); ++i) {
            most *= 10;
        }
        double error = 2;
        for (long long d = 1; d < most; ++d) {
            const long long n = std::llround(rest * static_cast<double>(d));
            const double e = std::fabs(rest - static_cast<double>(n) / static_cast<double>(d));
            if (e < error - 1e-12) {
                error = e;
                best = d;
                bestNumerator = n;
            }
        }
    }
    long long integral = static_cast<long long>(integer);
    if (bestNumerator == best && whole) {
        ++integral;
        bestNumerator = 0;
    }
    std::string out;
    if (whole && integral != 0) {
        out = std::to_string(integral);
    }
    if (bestNumerator != 0 || !whole || integral == 0) {
        out +=
            (out.empty() ? "" : " ") + std::to_string(bestNumerator) + "/" + std::to_string(best);
    }
    return out.empty() ? "0" : out;
}

std::string FormatScientific(double value, const std::vector<Token>& tokens,
                             const NumberLocale& locale) {
    std::size_t integerDigits = 0;
    std::size_t decimals = 0;
    std::size_t exponentDigits = 0;
    bool point = false;
    bool exponent = false;
    bool plus = false;
    for (const Token& token : tokens) {
        if (token.kind == Token::Kind::Exponent) {
            exponent = true;
            plus = token.text[1] == '+';
        } else if (token.kind == Token::Kind::Point && !exponent) {
            point = true;
        } else if (token.kind == Token::Kind::Digit) {
            (exponent ? exponentDigits : point ? decimals : integerDigits) += 1;
        }
    }
    // Engineering notation ("##0.0E+0"): exponents in steps of the
    // integer placeholders.
    const int step = integerDigits > 1 ? static_cast<int>(integerDigits) : 1;
    int power = value == 0 ? 0 : static_cast<int>(std::floor(std::log10(std::fabs(value))));
    power -= ((power % step) + step) % step;
    double mantissa = value / std::pow(10.0, power);
    std::string text = Printed(mantissa, std::chars_format::fixed, static_cast<int>(decimals));
    if (std::fabs(ParsedNumber(text)) >= std::pow(10.0, step)) {
        power += step;
        mantissa = value / std::pow(10.0, power);
        text = Printed(mantissa, std::chars_format::fixed, static_cast<int>(decimals));
    }
    if (const std::size_t dot = text.find('.'); dot != std::string::npos) {
        text.replace(dot, 1, locale.decimal);
    }
    std::string exponentText = Padded(std::abs(power), std::max<std::size_t>(exponentDigits, 1));
    return text + "E" + (power < 0 ? "-" : plus ? "+" : "") + exponentText;
}

// A plain number code's parts: the text before and after the number, its
// integer and decimal placeholders, and how it groups and scales.
struct NumberShape {
    std::string prefix;
    std::string suffix;
    std::vector<Token> integerPart;
    std::vector<Token> decimalPart;
    bool point = false;
    bool grouped = false;
    int scaling = 0;  // thousands divided away
};

NumberShape ShapeOf(const std::vector<Token>& tokens, std::size_t first, std::size_t last) {
    using Kind = Token::Kind;
    NumberShape shape;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (i < first && tokens[i].kind == Kind::Literal) {
            shape.prefix += tokens[i].text;
        } else if (i > last &&
                   (tokens[i].kind == Kind::Literal || tokens[i].kind == Kind::Percent)) {
            shape.suffix += tokens[i].text;
        } else if (i < first && tokens[i].kind == Kind::Percent) {
            shape.prefix += "%";
        }
    }
    for (std::size_t i = first; i <= last || (i < tokens.size() && tokens[i].kind == Kind::Comma);
         ++i) {
        const Token& token = tokens[i];
        if (token.kind == Kind::Point) {
            shape.point = true;
        } else if (token.kind == Kind::Comma) {
            // A comma after the last integer placeholder scales by a thousand;
            // one between placeholders groups them.
            bool digitAfter = false;
            for (std::size_t j = i + 1; j < tokens.size() && tokens[j].kind != Kind::Point; ++j) {
                digitAfter = digitAfter || tokens[j].kind == Kind::Digit;
            }
            if (shape.point || !digitAfter) {
                ++shape.scaling;
            } else {
                shape.grouped = true;
            }
        } else if (token.kind == Kind::Digit || token.kind == Kind::Literal) {
            (shape.point ? shape.decimalPart : shape.integerPart).push_back(token);
        }
    }
    if (!shape.point && first > 0 && tokens[first - 1].kind == Kind::Point) {
        shape.point = true;  // ".00"
    }
    return shape;
}

// Decimal places: "0" always shown, "#" only when not a trailing zero, "?"
// as a blank then.
std::string DecimalPlaces(const std::vector<Token>& decimalPart, const std::string& fraction) {
    std::string shown;
    std::size_t digit = 0;
    for (const Token& token : decimalPart) {
        if (token.kind == Token::Kind::Literal) {
            shown += token.text;
        } else {
            shown += digit < fraction.size() ? fraction[digit] : '0';
            ++digit;
        }
    }
    std::size_t end = shown.size();
    for (std::size_t i = decimalPart.size(); i-- > 0;) {
        const Token& token = decimalPart[i];
        if (token.kind != Token::Kind::Digit || token.text == "0" || end == 0 ||
            shown[end - 1] != '0') {
            break;
        }
        if (token.text == "?") {
            shown[end - 1] = ' ';
        } else {
            shown.erase(end - 1, 1);
        }
        --end;
    }
    return shown;
}

std::string FormatPlainNumber(double value, const std::vector<Token>& tokens,
                              const NumberLocale& locale) {
    using Kind = Token::Kind;
    // The number's body: from its first placeholder to its last.
    std::size_t first = tokens.size();
    std::size_t last = 0;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind == Kind::Digit) {
            first = std::min(first, i);
            last = i;
        }
    }
    const NumberShape shape = ShapeOf(tokens, first, last);
    if (first == tokens.size()) {
        return shape.prefix + shape.suffix;  // a code of text only
    }
    for (int i = 0; i < shape.scaling; ++i) {
        value /= 1000;
    }
    const auto decimals = static_cast<std::size_t>(
        std::count_if(shape.decimalPart.begin(), shape.decimalPart.end(),
                      [](const Token& t) { return t.kind == Kind::Digit; }));
    std::string digits = Printed(value, std::chars_format::fixed,
                                 static_cast<int>(std::min<std::size_t>(decimals, 30)));
    std::string fraction;
    if (const std::size_t dot = digits.find('.'); dot != std::string::npos) {
        fraction = digits.substr(dot + 1);
        digits.resize(dot);
    }
    if (digits == "0") {
        digits.clear();
    }
    const bool grouped = shape.grouped && !shape.integerPart.empty() &&
                         std::none_of(shape.integerPart.begin(), shape.integerPart.end(),
                                      [](const Token& t) { return t.kind == Kind::Literal; });
    std::string out = PlaceDigits(digits, shape.integerPart, grouped, locale.group);
    if (shape.point) {
        out += locale.decimal + DecimalPlaces(shape.decimalPart, fraction);
    }
    return shape.prefix + out + shape.suffix;
}

std::string FormatSection(double value, const std::vector<Token>& tokens,
                          const NumberLocale& locale, bool date1904) {
    using Kind = Token::Kind;
    if (HasKind(tokens, Kind::Date)) {
        return FormatDate(value, tokens, locale, date1904);
    }
    if (HasKind(tokens, Kind::General) || HasKind(tokens, Kind::Text)) {
        std::string out;
        for (const Token& token : tokens) {
            out += token.kind == Kind::General || token.kind == Kind::Text
                       ? GeneralNumber(value, locale)
                   : token.kind == Kind::Literal ? token.text
                                                 : "";
        }
        return out;
    }
    for (const Token& token : tokens) {
        value *= token.kind == Kind::Percent ? 100 : 1;
    }
    if (HasKind(tokens, Kind::Exponent)) {
        return FormatScientific(value, tokens, locale);
    }
    if (HasKind(tokens, Kind::Slash) && HasKind(tokens, Kind::Digit)) {
        std::string prefix;
        for (const Token& token : tokens) {
            if (token.kind == Kind::Digit) {
                break;
            }
            prefix += token.kind == Kind::Literal ? token.text : "";
        }
        return prefix + FormatFraction(value, tokens);
    }
    return FormatPlainNumber(value, tokens, locale);
}

}  // namespace

std::string GeneralNumber(double value, const NumberLocale& locale) {
    if (!std::isfinite(value)) {
        return "#NUM!";
    }
    constexpr std::size_t kWidth = 11;  // a standard column
    std::string text;
    if (value == std::floor(value) && std::fabs(value) < 1e11) {
        text = Printed(value, std::chars_format::fixed, 0);
    } else if (value != 0 && (std::fabs(value) >= 1e11 || std::fabs(value) < 1e-9)) {
        text = Printed(value, std::chars_format::scientific, 5);
        // Trailing zeros of the mantissa go: 1.20000E+11 is 1.2E+11.
        const std::size_t e = text.find('E');
        std::size_t end = e;
        while (end > 0 && text[end - 1] == '0') {
            --end;
        }
        if (end > 0 && text[end - 1] == '.') {
            --end;
        }
        text = text.substr(0, end) + text.substr(e);
    } else {
        for (int precision = 15; precision > 0; --precision) {
            text = Printed(value, std::chars_format::general, precision);
            const std::size_t width = text.size() - (value < 0 ? 1 : 0);
            if (width <= kWidth && text.find('e') == std::string::npos) {
                break;
            }
        }
    }
    if (const std::size_t dot = text.find('.'); dot != std::string::npos) {
        text.replace(dot, 1, locale.decimal);
    }
    return text;
}

std::string BuiltInNumberFormat(int id, const NumberLocale& locale) {
    switch (id) {
        case 0:
            return "General";
        case 1:
            return "0";
        case 2:
            return "0.00";
        case 3:
            return "#,##0";
        case 4:
            return "#,##0.00";
        case 9:
            return "0%";
        case 10:
            return "0.00%";
        case 11:
            return "0.00E+00";
        case 12:
            return "# ?/?";
        case 13:
            return "# ?\?/??";
        case 14:
            return locale.shortDate;
        case 15:
            return "d-mmm-yy";
        case 16:
            return "d-mmm";
        case 17:
            return "mmm-yy";
        case 18:
            return "h:mm AM/PM";
        case 19:
            return "h:mm:ss AM/PM";
        case 20:
            return "h:mm";
        case 21:
            return "h:mm:ss";
        case 22:
            return locale.shortDate + " h:mm";
        case 37:
            return "#,##0 ;(#,##0)";
        case 38:
            return "#,##0 ;[Red](#,##0)";
        case 39:
            return "#,##0.00;(#,##0.00)";
        case 40:
            return "#,##0.00;[Red](#,##0.00)";
        case 45:
            return "mm:ss";
        case 46:
            return "[h]:mm:ss";
        case 47:
            return "mm:ss.0";
        case 48:
            return "##0.0E+0";
        case 49:
            return "@";
        default:
            return {};
    }
}

std::string FormatNumber(double value, std::string_view code, const NumberLocale& locale,
                         bool date1904) {
    if (!std::isfinite(value)) {
        return "#NUM!";
    }
    const std::vector<std::string_view> sections = Sections(code);
    std::string_view section = sections.front();
    bool sign = value < 0;
    if (value < 0 && sections.size() >= 2 && !sections[1].empty()) {
        section = sections[1];  // the negative section shows its own sign
        sign = false;
        value = -value;
    } else if (value == 0 && sections.size() >= 3) {
        section = sections[2];
    }
    const std::vector<Token> tokens = Tokens(section);
    if (HasKind(tokens, Token::Kind::Date)) {
        return FormatDate(value, tokens, locale, date1904);
    }
    std::string text = FormatSection(std::fabs(value), tokens, locale, date1904);
    // A minus sign only where the number shows as other than nought.
    if (sign && text.find_first_of("123456789") != std::string::npos) {
        text.insert(0, "-");
    }
    return text;
}

}  // namespace verakel
