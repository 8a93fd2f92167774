#pragma once

#include <cstdint>

namespace verakel {

// Scores, question numbers and counts are 16-bit signed integers whose
// arithmetic raises Overflow instead of wrapping.
using Int16 = std::int16_t;

// Stores a whole number as Int16, raising Overflow when it does not fit.
Int16 ToInt16(long long value);

// a + b as Int16, raising Overflow when the sum leaves the 16-bit range.
Int16 AddInt16(Int16 a, long long b);

// Rounds to the nearest whole number, ties to the even neighbour
// (12.5 -> 12, 2.5 -> 2, 0.5 -> 0, -2.5 -> -2), raising Overflow when the
// result is not a 16-bit integer (or is not a number at all).
Int16 RoundHalfEvenToInt16(double value);

}  // namespace verakel
