// Numbers as a spreadsheet shows them under a cell's number format, on an
// English and on a German desktop.
#include "number_format.h"

#include <gtest/gtest.h>

namespace verakel {
namespace {

NumberLocale German() {
    NumberLocale german;
    german.name = "de_DE";
    german.decimal = ",";
    german.group = ".";
    german.shortDate = "dd.mm.yyyy";
    german.months[10] = "November";
    german.shortDays[0] = "So";
    german.trueWord = "WAHR";
    return german;
}

TEST(NumberFormat, ShowsWhatTheSheetShows) {
    const NumberLocale english;
    const NumberLocale german = German();
    const struct {
        double value;
        const char* code;
        const NumberLocale& locale;
        const char* shown;
        bool date1904 = false;
    } rows[] = {
        // General: at most eleven characters, the desktop's decimal sign.
        {3.5, "General", german, "3,5"},
        {0.333333333333333, "General", english, "0.333333333"},
        {1989, "General", english, "1989"},
        {0.1 + 0.2, "General", english, "0.3"},
        {123456789012, "General", english, "1.23457E+11"},
        {-2.5, "General", german, "-2,5"},
        // Digits, decimals, groups, scaling, percent, text.
        {1.0 / 3, "0.00", german, "0,33"},
        {1234567.891, "#,##0.00", german, "1.234.567,89"},
        {1234567.891, "#,##0.00", english, "1,234,567.89"},
        {12, "000", english, "012"},
        {3.14159, "#.##", english, "3.14"},
        {0.5, "#.##", english, ".5"},
        {2.5, "0.0?", english, "2.5 "},
        {1234567, "0,", english, "1235"},
        {0.5, "0%", german, "50%"},
        {0.05, "0.0%", english, "5.0%"},
        {5, "\"Note \"0", english, "Note 5"},
        {-0.001, "0.00", english, "0.00"},
        // Sections: positive; negative; zero.
        {-5, "#,##0;(#,##0)", english, "(5)"},
        {0, "0.00;-0.00;\"none\"", english, "none"},
        {-5, "0.00", english, "-5.00"},
        // Currency, colours, scientific, fractions.
        {1234.5, "#,##0.00 [$€-407]", german, "1.234,50 €"},
        {-3, "[Red]0;[Blue]-0", english, "-3"},
        {12345, "0.00E+00", english, "1.23E+04"},
        {12345, "##0.0E+0", english, "12.3E+3"},
        {0.75, "# ?/?", english, "3/4"},
        {1.25, "# ?/?", english, "1 1/4"},
        {0.3, "?/8", english, "2/8"},
        {3.14159, "# ?\?/??", english, "3 14/99"},
        // Dates and times, before 1900 as LibreOffice stores them.
        {-40345, "DD.MM.YYYY", german, "14.07.1789"},
        {32821, "d mmmm yyyy", german, "9 November 1989"},
        {44927, "dddd, mmm d", english, "Sunday, Jan 1"},
        {44927, "ddd", german, "So"},
        {1, "yyyy-mm-dd", english, "1900-01-01"},
        {60, "yyyy-mm-dd", english, "1900-02-29"},
        {61, "yyyy-mm-dd", english, "1900-03-01"},
        {0, "yyyy-mm-dd", english, "1904-01-01", true},
        {0.427083333333333, "hh:mm", german, "10:15"},
        {0.5, "h:mm AM/PM", english, "12:00 PM"},
        {0.75, "h AM/PM", english, "6 PM"},
        {1.5, "[h]:mm", english, "36:00"},
        {0.000694444, "mm:ss", english, "01:00"},
        {0.0000115741, "ss.00", english, "01.00"},
        {44927.5, "m/d/yy h:mm", english, "1/1/23 12:00"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(FormatNumber(row.value, row.code, row.locale, row.date1904), row.shown)
            << row.value << " as " << row.code;
    }
    // The built-in formats an .xlsx names by number.
    EXPECT_EQ(FormatNumber(32821, BuiltInNumberFormat(14, german), german), "09.11.1989");
    EXPECT_EQ(FormatNumber(0.5, BuiltInNumberFormat(9, english), english), "50%");
    EXPECT_EQ(FormatNumber(1234.5, BuiltInNumberFormat(4, german), german), "1.234,50");
    EXPECT_EQ(BuiltInNumberFormat(7, english), "");  // a currency of the desktop: General then
}

}  // namespace
}  // namespace verakel
