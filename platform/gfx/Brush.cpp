/*
 * Stores a fill colour and style and raises OnChange only when a call really alters one of them.
 */
#include "Brush.h"

void TBrush::Changed()
{
    if (OnChange)
        OnChange();
}

void TBrush::SetColor(TColor color)
{
    // On a clear brush even the same colour is a change: it turns solid.
    if (color == color_ && style_ != bsClear)
        return;
    color_ = color;
    if (style_ == bsClear)
        style_ = bsSolid;
    Changed();
}

void TBrush::SetStyle(TBrushStyle style)
{
    if (style == style_)
        return;
    style_ = style;
    Changed();
}

void TBrush::Assign(const TBrush& other)
{
    if (other.color_ == color_ && other.style_ == style_)
        return;
    color_ = other.color_;
    style_ = other.style_;
    Changed();
}
