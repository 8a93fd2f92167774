/*
 * Tests the checked 16-bit helpers: RoundHalfEvenToInt16 rounds exact halves to the even neighbour
 * and raises Overflow for results outside Int16 or for NaN, and AddInt16 raises instead of
 * wrapping around.
 */
#include "checked_int.h"

#include <gtest/gtest.h>

#include <cmath>

#include "quiz_error.h"

namespace verakel {
namespace {

TEST(RoundHalfEven, TiesGoToTheEvenNeighbour) {
    const struct {
        double value;
        int expected;
    } rows[] = {{12.5, 12}, {13.5, 14}, {2.5, 2},        {0.5, 0},     {1.5, 2},
                {-2.5, -2}, {-0.5, 0},  {33.333, 33},    {16.667, 17}, {0.49, 0},
                {0.51, 1},  {-1.6, -2}, {32767.0, 32767}};
    for (const auto& row : rows) {
        EXPECT_EQ(RoundHalfEvenToInt16(row.value), row.expected) << row.value;
    }
}

TEST(RoundHalfEven, OutOfRangeOrNotANumberIsOverflow) {
    // 32767.5 is a tie whose even neighbour is 32768, one past the maximum, so it overflows even
    // though it is below 32768.0.
    for (double value : {32767.5, 32768.0, -32769.0, 1e300, std::nan("")}) {
        try {
            RoundHalfEvenToInt16(value);
            ADD_FAILURE() << value;
        } catch (const QuizError& error) {
            EXPECT_EQ(error.Code(), ErrorCode::Overflow) << value;
        }
    }
}

TEST(AddInt16, RaisesOverflowInsteadOfWrapping) {
    EXPECT_EQ(AddInt16(32766, 1), 32767);
    EXPECT_EQ(AddInt16(-32767, -1), -32768);
    EXPECT_THROW(AddInt16(32767, 1), QuizError);
    EXPECT_THROW(AddInt16(-32768, -1), QuizError);
    // An operand of 2^40 shows that the arguments are wider than Int16 and that the range check
    // covers them as well.
    EXPECT_THROW(AddInt16(0, 1LL << 40), QuizError);
}

}  // namespace
}  // namespace verakel
