/*
 * Renders a spreadsheet serial number as text in the shape of a date or time code that has already
 * been split into tokens. FormatDate counts the fraction-of-second digits the code asks for and
 * hands them to MomentOf. MomentOf rounds the value once into a day count, a civil date, a weekday
 * and the time of day. Each date token is then turned into text by DatePiece, which uses IsMinute
 * to tell minutes from months. Non-date tokens are copied through, except that a slash becomes the
 * locale's date separator.
 */
#include <algorithm>
#include <cctype>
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

// The count is moved to start on 0000-03-01 so that leap days fall at a year's end. For example, z
// = 0 gives era 4, doe 135080, yoe 369, doy 306 and mp 10, which is 1970-01-01.
Civil CivilFromDays(long long z) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // Because mp counts months from March, January and February belong to the following calendar
    // year.
    return {yoe + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

// A serial day number's parts, as a code's pieces show them.
struct Moment {
    Civil date{1900, 2, 29};  // Excel's day 60, which never was
    int weekday = 0;          // 0 Sunday
    long long days = 0;       // whole days, for elapsed time
    long long hours = 0;      // of the day
    long long minutes = 0;    // of the hour
    long long seconds = 0;    // of the day
    long long fraction = 0;   // of a second, in the code's digits
};

// Fractions of a second: as many digits as the code shows after "ss.".
int SecondDigits(const std::vector<Token>& tokens) {
    // Every seconds token followed by a point adds the run of "0" tokens after the point; "ss.00"
    // gives 2.
    int digits = 0;
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
        if (tokens[i].kind == Token::Kind::Date && tokens[i].text[0] == 's' &&
            tokens[i + 1].kind == Token::Kind::Point) {
            for (std::size_t j = i + 2; j < tokens.size() && tokens[j].text == "0"; ++j) {
                ++digits;
            }
        }
    }
    return digits;
}

Moment MomentOf(double value, bool date1904, int secondDigits) {
    // The time is counted in ticks of 1, 1/10, 1/100 or 1/1000 second, and a wider code still uses
    // thousandths.
    const long long scale = secondDigits == 0   ? 1
                            : secondDigits == 1 ? 10
                            : secondDigits == 2 ? 100
                                                : 1000;
    const double whole = std::floor(value);
    // The time of day is rounded only once, in ticks, so "ss" and "ss.0" of the same value cannot
    // disagree.
    long long ticks = std::llround((value - whole) * 86400.0 * static_cast<double>(scale));
    Moment moment;
    moment.days = static_cast<long long>(whole);
    // When rounding reaches a full day, as with 0.9999999 at whole seconds, the tick count rolls
    // over into the next day.
    if (ticks >= 86400 * scale) {
        ++moment.days;
        ticks -= 86400 * scale;
    }
    long long since1970 = 0;
    if (date1904) {
        since1970 = moment.days - 24107;  // 1904-01-01
        moment.date = CivilFromDays(since1970);
    } else if (moment.days != 60) {
        // The 1900 system counts a day 60 that did not exist. Serials 1 to 59 are therefore moved
        // up by one, so serial 1 is 1900-01-01 and serial 61 is 1900-03-01.
        since1970 = (moment.days > 0 && moment.days < 60 ? moment.days + 1 : moment.days) -
                    25569;  // 1899-12-30
        moment.date = CivilFromDays(since1970);
    } else {
        since1970 = -25509;  // a Wednesday, as Excel has it
    }
    // Day 0 since 1970 maps to 4, a Thursday. The added 7 keeps C++'s negative remainder in range,
    // so -1 gives 3, a Wednesday.
    moment.weekday = static_cast<int>(((since1970 % 7) + 7 + 4) % 7);
    moment.seconds = ticks / scale;
    moment.fraction = ticks % scale;
    moment.hours = moment.seconds / 3600;
    moment.minutes = moment.seconds / 60 % 60;
    return moment;
}

// Whether the m at place i is minutes (after an hour, or before a second)
// rather than the month.
bool IsMinute(const std::vector<Token>& tokens, std::size_t i) {
    // The search looks back only to the nearest date token. Any token other than an hour ends that
    // search and the code then looks forward, so in "d/m/y" the m is a month.
    for (std::size_t j = i; j-- > 0;) {
        if (tokens[j].kind == Token::Kind::Date) {
            if (tokens[j].text[0] == 'h' || tokens[j].text.rfind("[h", 0) == 0) {
                return true;
            }
            break;
        }
    }
    for (std::size_t j = i + 1; j < tokens.size(); ++j) {
        if (tokens[j].kind == Token::Kind::Date) {
            return tokens[j].text[0] == 's';
        }
    }
    return false;
}

// One date or time piece of the code at place i.
std::string DatePiece(const std::vector<Token>& tokens, std::size_t i, const Moment& m,
                      const NumberLocale& locale, bool twelve) {
    const std::string& t = tokens[i].text;
    const std::size_t n = t.size();
    const auto month = static_cast<std::size_t>(m.date.month - 1);
    const auto weekday = static_cast<std::size_t>(m.weekday);
    if (t == "AM/PM") {
        return m.hours % 24 < 12 ? locale.am : locale.pm;
    }
    // An "A/P" token shows its first letter before noon and its third letter after.
    if (n == 3 && t[1] == '/') {
        return std::string(1, m.hours % 24 < 12 ? t[0] : t[2]);
    }
    switch (t.front()) {
        case '[': {
            const char unit = static_cast<char>(std::tolower(static_cast<unsigned char>(t[1])));
            // Elapsed codes are not wrapped at a day: 1.5 days shown as "[h]" gives 36. The width
            // is the token's length less its brackets.
            const long long total = unit == 'h'   ? m.days * 24 + m.hours
                                    : unit == 'm' ? (m.days * 24 + m.hours) * 60 + m.minutes
                                                  : m.days * 86400 + m.seconds;
            return Padded(total, n - 2);
        }
        case 'y':
            return n <= 2 ? Padded(((m.date.year % 100) + 100) % 100, 2)
                          : std::to_string(m.date.year);
        case 'd':
            return n <= 2   ? Padded(m.date.day, n)
                   : n == 3 ? locale.shortDays[weekday]
                            : locale.days[weekday];
        case 'h': {
            // On a twelve-hour clock, hours 0 and 12 both show as 12, and 13 shows as 1.
            const long long hour = twelve ? (m.hours % 12 == 0 ? 12 : m.hours % 12) : m.hours % 24;
            return Padded(hour, std::min<std::size_t>(n, 2));
        }
        case 's':
            return Padded(m.seconds % 60, std::min<std::size_t>(n, 2));
        case 'm':
            if (n <= 2 && IsMinute(tokens, i)) {
                return Padded(m.minutes, n);
            }
            // "mmmmm" and longer show only the first letter of the month's name.
            return n <= 2   ? Padded(m.date.month, n)
                   : n == 3 ? locale.shortMonths[month]
                   : n == 4 ? locale.months[month]
                            : locale.months[month].substr(0, 1);
        default:
            return {};
    }
}

}  // namespace

std::string FormatDate(double value, const std::vector<Token>& tokens, const NumberLocale& locale,
                       bool date1904) {
    const int secondDigits = SecondDigits(tokens);
    const Moment moment = MomentOf(value, date1904, secondDigits);
    // Every hour in the code becomes twelve-hour as soon as any AM/PM or "A/P" token appears
    // anywhere in it.
    const bool twelve = std::any_of(tokens.begin(), tokens.end(), [](const Token& t) {
        return t.kind == Token::Kind::Date && (t.text == "AM/PM" || t.text.find('/') == 1);
    });
    std::string out;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Token& token = tokens[i];
        if (token.kind == Token::Kind::Date) {
            out += DatePiece(tokens, i, moment, locale, twelve);
        } else if (token.kind == Token::Kind::Point && i > 0 &&
                   tokens[i - 1].kind == Token::Kind::Date && tokens[i - 1].text[0] == 's' &&
                   secondDigits > 0) {
            // The point after the seconds becomes the locale's decimal mark followed by the padded
            // fraction. The loop then skips the "0" tokens that the fraction has just filled.
            out += locale.decimal + Padded(moment.fraction, static_cast<std::size_t>(secondDigits));
            i += static_cast<std::size_t>(secondDigits);
        } else {
            // "/" is the desktop's date separator, as the sheet shows it
            // there; "\/" and "/" in quotes are a slash.
            out += token.kind == Token::Kind::Slash ? locale.dateSeparator : token.text;
        }
    }
    return out;
}

}  // namespace verakel::number_format
