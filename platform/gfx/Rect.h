#pragma once
// Pixel rectangles and points in signed 32-bit coordinates. Left and Top are the first
// pixels inside, Right and Bottom the first outside.

#include <cstdint>

struct TPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;

    friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TRect {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;

    std::int32_t Width() const { return Right - Left; }
    std::int32_t Height() const { return Bottom - Top; }
    bool IsEmpty() const { return Right <= Left || Bottom <= Top; }

    friend bool operator==(const TRect&, const TRect&) = default;
};

constexpr TRect Rect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom)
{
    return TRect{left, top, right, bottom};
}

constexpr TPoint Point(std::int32_t x, std::int32_t y) { return TPoint{x, y}; }

// Moves the rectangle by (dx, dy).
bool OffsetRect(TRect& rect, int dx, int dy);
// Grows the rectangle by dx on the left and the right and by dy at the top and the bottom
// (shrinks it for negative values).
bool InflateRect(TRect& rect, int dx, int dy);
// The common part of two rectangles; false, and an empty result, when they do not meet.
bool IntersectRect(TRect& result, const TRect& a, const TRect& b);
