/*
 * Turns a list item's counter into the text a word processor shows for it, for both Word's and
 * OpenDocument's format names. Letter formats repeat one letter, roman formats build the numeral
 * from the largest parts down, and decimal formats write digits. Any format not named here yields
 * a bullet, and a value a letter or roman format cannot show falls back to plain digits.
 */
#include "list_numbers.h"

namespace verakel {

namespace {

QString Roman(int value) {
    static constexpr struct {
        int value;
        const char* letters;
    } kNumerals[] = {{1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"}, {100, "c"},
                     {90, "xc"},  {50, "l"},   {40, "xl"}, {10, "x"},   {9, "ix"},
                     {5, "v"},    {4, "iv"},   {1, "i"}};
    QString roman;
    for (const auto& numeral : kNumerals) {
        // Subtracts each numeral as often as it fits, largest first: 1994 takes "m", then "cm" (94
        // left), "xc" (4 left) and "iv", giving "mcmxciv".
        for (; value >= numeral.value; value -= numeral.value) {
            roman += QLatin1String(numeral.letters);
        }
    }
    return roman;
}

}  // namespace

QString ListNumber(int value, QStringView format) {
    const bool upper =
        format == u"upperLetter" || format == u"upperRoman" || format == u"A" || format == u"I";
    if (format == u"lowerLetter" || format == u"upperLetter" || format == u"a" || format == u"A") {
        if (value < 1) {
            return QString::number(value);
        }
        // The letter cycles every 26 and its count grows by one per cycle: value 28 gives (27 %
        // 26) = 1, so 'b', written 1 + 27 / 26 = 2 times, "bb".
        const QChar letter(u'a' + (value - 1) % 26);
        const QString letters(1 + (value - 1) / 26, letter);
        return upper ? letters.toUpper() : letters;
    }
    if (format == u"lowerRoman" || format == u"upperRoman" || format == u"i" || format == u"I") {
        // Roman numerals here run from 1 to 3999; past that, or at zero or below, digits are
        // shown.
        if (value < 1 || value > 3999) {
            return QString::number(value);
        }
        return upper ? Roman(value).toUpper() : Roman(value);
    }
    if (format == u"decimal" || format == u"1" || format == u"decimalZero") {
        return format == u"decimalZero" && value < 10 ? QStringLiteral("0%1").arg(value)
                                                      : QString::number(value);
    }
    return QStringLiteral("•");
}

}  // namespace verakel
