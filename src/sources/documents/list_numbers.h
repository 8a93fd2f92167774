#pragma once

#include <QString>

namespace verakel {

// How a word processor's automatic list shows an item's number, one rule
// for Word's formats ("decimal", "lowerLetter", "upperRoman" ...) and
// OpenDocument's ("1", "a", "I" ...): letters past "z" doubled ("aa",
// "bb"), as Word shows them; roman numerals; a bullet for anything else.
QString ListNumber(int value, QStringView format);

}  // namespace verakel
