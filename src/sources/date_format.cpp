/*
 * Renders a spreadsheet serial number as a date or time, following a format code's tokens.
 * FormatDate first splits the value into whole days and ticks of the day, at the precision the
 * code's fractional seconds ask for. It then turns the days into a civil date with CivilFromDays,
 * from the sheet's 1900 or 1904 epoch. Finally it walks the tokens once, writing each date token
 * from those parts and from the locale's names and separators. A token starting with 'm' is read
 * as minutes or as the month, by its neighbours.
 */
#include <algorithm>
#include <cmath>

#include "number_format_code.h"

namespace verakel::number_format {

namespace {

// Days since 1970-01-01 as a civil date (proleptic Gregorian).
struct Civil {
    long long year;
    int month;  // 1 to 12
    int day;    // 1 to 31
};

// Months are counted from March, so January and February come last in the counted year, and the
// year is raised by one for them at the end. Negative counts are floored into the era below rather
// than cut toward zero. Day 0 gives 1970-01-01.
Civil CivilFromDays(long long z) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {yoe + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

}  // namespace

std::string FormatDate(double value, const std::vector<Token>& tokens, const NumberLocale& locale,
                       bool date1904) {
    // Fractions of a second: as many digits as the code shows after "ss.".
    int secondDigits = 0;
    // For "ss.000", the three zeros after the point make secondDigits 3.
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
        if (tokens[i].kind == Token::Kind::Date && tokens[i].text[0] == 's' &&
            tokens[i + 1].kind == Token::Kind::Point) {
            for (std::size_t j = i + 2; j < tokens.size() && tokens[j].text == "0"; ++j) {
                ++secondDigits;
            }
        }
    }
    // A code with more than three digits still rounds to milliseconds.
    const long long scale = secondDigits == 0   ? 1
                            : secondDigits == 1 ? 10
                            : secondDigits == 2 ? 100
                                                : 1000;
    const double whole = std::floor(value);
    // Rounding can reach a whole day: 0.9999999 at whole seconds gives 86400 ticks, which becomes
    // the next day at 0:00:00.
    long long ticks = std::llround((value - whole) * 86400.0 * static_cast<double>(scale));
    auto days = static_cast<long long>(whole);
    if (ticks >= 86400 * scale) {
        ++days;
        ticks -= 86400 * scale;
    }
    Civil date{1900, 2, 29};  // Excel's day 60, which never was
    long long since1970 = 0;
    if (date1904) {
        since1970 = days - 24107;  // 1904-01-01
        date = CivilFromDays(since1970);
    } else if (days != 60) {
        // Serials 1 to 59 move up one because the count holds day 60 as a day that never was:
        // serial 1 gives 1900-01-01, and serial 61 gives 1900-03-01.
        since1970 = (days > 0 && days < 60 ? days + 1 : days) - 25569;  // 1899-12-30
        date = CivilFromDays(since1970);
    } else {
        since1970 = -25509;  // a Wednesday, as Excel has it
    }
    // The remainder is made non-negative before the shift; 1970-01-01 (0) gives 4, a Thursday.
    const int weekday = static_cast<int>(((since1970 % 7) + 7 + 4) % 7);  // 0 Sunday
    const long long seconds = ticks / scale;
    const long long fraction = ticks % scale;
    const long long hours = seconds / 3600;
    const long long minutes = seconds / 60 % 60;
    // An AM/PM, or a one-letter pair such as A/P, anywhere in the code puts every hour on the
    // 1-to-12 clock.
    const bool twelve = std::any_of(tokens.begin(), tokens.end(), [](const Token& t) {
        return t.kind == Token::Kind::Date && (t.text == "AM/PM" || t.text.find('/') == 1);
    });
    std::string out;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Token& token = tokens[i];
        if (token.kind != Token::Kind::Date) {
            // A point right after seconds prints the fraction at the counted precision, then skips
            // the zero tokens it stood for.
            if (token.kind == Token::Kind::Point && i > 0 &&
                tokens[i - 1].kind == Token::Kind::Date && tokens[i - 1].text[0] == 's' &&
                secondDigits > 0) {
                out += locale.decimal + Padded(fraction, static_cast<std::size_t>(secondDigits));
                i += static_cast<std::size_t>(secondDigits);
                continue;
            }
            // "/" is the desktop's date separator, as the sheet shows it
            // there; "\/" and "/" in quotes are a slash.
            out += token.kind == Token::Kind::Slash ? locale.dateSeparator : token.text;
            continue;
        }
        const std::string& t = token.text;
        const std::size_t n = t.size();
        if (t == "AM/PM") {
            out += hours % 24 < 12 ? locale.am : locale.pm;
        } else if (n == 3 && t[1] == '/') {
            out += std::string(1, hours % 24 < 12 ? t[0] : t[2]);
        } else if (t.front() == '[') {
            // A bracketed token counts elapsed time, not the time of day, and is padded to the
            // number of letters inside the brackets: [h] of 1.5 gives 36.
            const long long total = t[1] == 'h' || t[1] == 'H' ? days * 24 + hours
                                    : t[1] == 'm' || t[1] == 'M'
                                        ? (days * 24 + hours) * 60 + minutes
                                        : days * 86400 + seconds;
            out += Padded(total, n - 2);
        } else if (t[0] == 'y') {
            // Two-digit years stay within 0 to 99, even for negative years.
            out += n <= 2 ? Padded(((date.year % 100) + 100) % 100, 2) : std::to_string(date.year);
        } else if (t[0] == 'd') {
            // d and dd give the day of the month, ddd the short weekday name, and anything longer
            // the full name.
            out += n <= 2   ? Padded(date.day, n)
                   : n == 3 ? locale.shortDays[static_cast<std::size_t>(weekday)]
                            : locale.days[static_cast<std::size_t>(weekday)];
        } else if (t[0] == 'h') {
            const long long hour = twelve ? (hours % 12 == 0 ? 12 : hours % 12) : hours % 24;
            out += Padded(hour, std::min<std::size_t>(n, 2));
        } else if (t[0] == 's') {
            out += Padded(seconds % 60, std::min<std::size_t>(n, 2));
        } else if (t[0] == 'm') {
            // Minutes after an hour or before a second, else the month.
            bool minute = false;
            // The code looks back only to the nearest date token, then forward only to the
            // nearest: in h:mm and in mm:ss the m is minutes, while in dd/mm/yy it is the month.
            for (std::size_t j = i; j-- > 0;) {
                if (tokens[j].kind == Token::Kind::Date) {
                    minute = tokens[j].text[0] == 'h' || tokens[j].text.rfind("[h", 0) == 0;
                    break;
                }
            }
            for (std::size_t j = i + 1; !minute && j < tokens.size(); ++j) {
                if (tokens[j].kind == Token::Kind::Date) {
                    minute = tokens[j].text[0] == 's';
                    break;
                }
            }
            const auto month = static_cast<std::size_t>(date.month - 1);
            if (minute && n <= 2) {
                out += Padded(minutes, n);
            } else {
                // Three or more m's always mean the month, even next to an hour: mmm gives the
                // short name, mmmm the full name, and five or more the full name's first byte.
                out += n <= 2   ? Padded(date.month, n)
                       : n == 3 ? locale.shortMonths[month]
                       : n == 4 ? locale.months[month]
                                : locale.months[month].substr(0, 1);
            }
        }
    }
    return out;
}

}  // namespace verakel::number_format
