#pragma once

#include <array>
#include <string>
#include <string_view>

namespace verakel {

// How numbers, dates and truth values read on the teacher's desktop: what a
// spreadsheet program there shows.
struct NumberLocale {
    std::string name = "en_US";  // for the report
    std::string decimal = ".";
    std::string group = ",";
    std::string shortDate = "m/d/yyyy";  // as a number format code
    std::string dateSeparator = "/";     // what "/" in a date's code shows
    std::array<std::string, 12> months = {"January",   "February", "March",    "April",
                                          "May",       "June",     "July",     "August",
                                          "September", "October",  "November", "December"};
    std::array<std::string, 12> shortMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::array<std::string, 7> days = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                       "Thursday", "Friday", "Saturday"};
    std::array<std::string, 7> shortDays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    std::string am = "AM";
    std::string pm = "PM";
    std::string trueWord = "TRUE";
    std::string falseWord = "FALSE";
};

// The code of one of Excel's built-in number formats (0 to 49) as a
// format code; empty for an id that has none. Id 14 (and the date of 22)
// is the desktop's short date.
std::string BuiltInNumberFormat(int id, const NumberLocale& locale);

// A cell's number as it shows under a number format code (Excel's codes,
// as .xlsx files hold them): General; digits with 0 # ?, decimals, groups
// of thousands and scaling by them, percent, scientific notation,
// fractions (# ?/?, # ??/??, ?/8 ...), sections for positive, negative and
// zero numbers, quoted and escaped text, currency symbols ([$€-407]),
// colours and conditions (left out); dates and times (y m d h s, month and
// day names, AM/PM, elapsed [h] [m] [s], fractions of a second) from the
// serial day number of the 1900 date system (or 1904's), before 1900 as
// LibreOffice writes them. What a code holds beyond these shows as
// General would.
std::string FormatNumber(double value, std::string_view code, const NumberLocale& locale,
                         bool date1904 = false);

// A number as the General format shows it: up to 11 characters, as a
// spreadsheet's standard column does, scientific beyond.
std::string GeneralNumber(double value, const NumberLocale& locale);

}  // namespace verakel
