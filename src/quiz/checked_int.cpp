/*
 * Converts whole numbers to the 16-bit score type and adds to it, raising Overflow rather than
 * wrapping. RoundHalfEvenToInt16 rounds first and then leaves the final range check to ToInt16.
 */
#include "checked_int.h"

#include <cmath>
#include <limits>

#include "quiz_error.h"

namespace verakel {

Int16 ToInt16(long long value) {
    if (value < std::numeric_limits<Int16>::min() || value > std::numeric_limits<Int16>::max()) {
        throw QuizError(ErrorCode::Overflow);
    }
    return static_cast<Int16>(value);
}

Int16 AddInt16(Int16 a, long long b) {
    // b outside int's range is refused first, so the sum in long long
    // cannot itself overflow.
    if (b > std::numeric_limits<int>::max() || b < std::numeric_limits<int>::min()) {
        throw QuizError(ErrorCode::Overflow);
    }
    return ToInt16(static_cast<long long>(a) + b);
}

Int16 RoundHalfEvenToInt16(double value) {
    // The ±40000 bound keeps the later cast to long long defined. Values inside it but beyond 16
    // bits still fail in ToInt16.
    if (!std::isfinite(value) || value < -40000.0 || value > 40000.0) {
        throw QuizError(ErrorCode::Overflow);
    }
    const double below = std::floor(value);
    const double fraction = value - below;
    double rounded = below;
    if (fraction > 0.5) {
        rounded = below + 1.0;
    } else if (fraction == 0.5) {
        // For -2.5, below is -3 and fmod gives -1, so the result is -2. For 3.5, below is the odd
        // 3, so the result is 4.
        rounded = std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
    }
    return ToInt16(static_cast<long long>(rounded));
}

}  // namespace verakel
