/*
 * Holds the outline's attributes and raises OnChange only when a value really differs; Assign
 * raises it once for all four and leaves the handler itself alone.
 */
#include "Pen.h"

void TPen::Changed()
{
    if (OnChange)
        OnChange();
}

void TPen::SetColor(TColor color)
{
    if (color == color_)
        return;
    color_ = color;
    Changed();
}

void TPen::SetWidth(int width)
{
    // Raised to 1 before the comparison, so setting 0 on a pen of width 1 notifies nobody.
    if (width < 1)
        width = 1;
    if (width == width_)
        return;
    width_ = width;
    Changed();
}

void TPen::SetStyle(TPenStyle style)
{
    if (style == style_)
        return;
    style_ = style;
    Changed();
}

void TPen::SetMode(TPenMode mode)
{
    if (mode == mode_)
        return;
    mode_ = mode;
    Changed();
}

void TPen::Assign(const TPen& other)
{
    if (other.color_ == color_ && other.width_ == width_ && other.style_ == style_ && other.mode_ == mode_)
        return;
    color_ = other.color_;
    width_ = other.width_;
    style_ = other.style_;
    mode_ = other.mode_;
    Changed();
}
