#pragma once
// The fill of a canvas: a colour and a style. Setting the colour also makes a clear
// brush solid again, as the classic brush does.

#include "Color.h"

#include <functional>

enum TBrushStyle : unsigned char { bsSolid, bsClear };

class TBrush {
public:
    TColor Color() const { return color_; }
    TBrushStyle Style() const { return style_; }

    void SetColor(TColor color);
    void SetStyle(TBrushStyle style);
    void Assign(const TBrush& other);

    // Raised after every change; the canvas marks its brush for selection again.
    std::function<void()> OnChange;

private:
    void Changed();

    TColor color_ = clWhite;
    TBrushStyle style_ = bsSolid;
};
