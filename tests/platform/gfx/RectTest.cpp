/*
 * Checks that OffsetRect and InflateRect change their argument in place, and that IntersectRect
 * reports an overlap by its result and clears the output when there is none.
 */
#include "gfx/Rect.h"

#include <gtest/gtest.h>

#include <limits>

TEST(Rect, OffsetAndInflate)
{
    TRect r = Rect(1, 2, 5, 7);
    EXPECT_EQ(r.Width(), 4);
    EXPECT_EQ(r.Height(), 5);
    OffsetRect(r, 3, -2);
    EXPECT_EQ(r, Rect(4, 0, 8, 5));
    // Left goes from 4 to 5 and Right from 8 to 7, while Top and Bottom move outwards by 2.
    InflateRect(r, -1, 2);
    EXPECT_EQ(r, Rect(5, -2, 7, 7));
}

TEST(Rect, OffsetWrapsAsSigned32BitValues)
{
    TRect r = Rect(std::numeric_limits<std::int32_t>::max(), 0, 0, 0);
    OffsetRect(r, 1, 0);
    EXPECT_EQ(r.Left, std::numeric_limits<std::int32_t>::min());
}

TEST(Rect, Intersect)
{
    TRect out;
    EXPECT_TRUE(IntersectRect(out, Rect(0, 0, 4, 4), Rect(2, 1, 6, 3)));
    EXPECT_EQ(out, Rect(2, 1, 4, 3));
    EXPECT_FALSE(IntersectRect(out, Rect(0, 0, 1, 1), Rect(2, 2, 3, 3)));
    EXPECT_EQ(out, TRect{});
}
