/*
 * Moves, grows and intersects rectangles in place, with edge arithmetic that wraps at 32 bits.
 */
#include "Rect.h"

#include <algorithm>

namespace {

// Coordinates add as signed 32-bit values do, wrapping instead of overflowing.
std::int32_t Add(std::int32_t a, std::int32_t b)
{
    // Unsigned arithmetic wraps by definition where signed overflow would be undefined: 2147483647
    // + 1 gives -2147483648.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

std::int32_t Sub(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

}  // namespace

bool OffsetRect(TRect& rect, int dx, int dy)
{
    rect.Left = Add(rect.Left, dx);
    rect.Right = Add(rect.Right, dx);
    rect.Top = Add(rect.Top, dy);
    rect.Bottom = Add(rect.Bottom, dy);
    return true;
}

bool InflateRect(TRect& rect, int dx, int dy)
{
    // Shrinking too far leaves crossed edges: 0..4 with dx -3 becomes 3..1, which IsEmpty reports.
    rect.Left = Sub(rect.Left, dx);
    rect.Right = Add(rect.Right, dx);
    rect.Top = Sub(rect.Top, dy);
    rect.Bottom = Add(rect.Bottom, dy);
    return true;
}

bool IntersectRect(TRect& result, const TRect& a, const TRect& b)
{
    result = TRect{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
                   std::min(a.Bottom, b.Bottom)};
    // Rectangles that merely touch, such as 0..10 and 10..20, count as apart.
    if (result.IsEmpty()) {
        result = TRect{};
        return false;
    }
    return true;
}
