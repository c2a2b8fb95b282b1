#pragma once
// The outline of a canvas: colour, width, style and mode.

#include "Color.h"

#include <functional>

enum TPenStyle : unsigned char { psSolid, psClear };
enum TPenMode : unsigned char { pmCopy };

class TPen {
public:
    TColor Color() const { return color_; }
    int Width() const { return width_; }
    TPenStyle Style() const { return style_; }
    TPenMode Mode() const { return mode_; }

    void SetColor(TColor color);
    void SetWidth(int width);
    void SetStyle(TPenStyle style);
    void SetMode(TPenMode mode);
    void Assign(const TPen& other);

    // Raised after every change; the canvas marks its pen for selection again.
    std::function<void()> OnChange;

private:
    void Changed();

    TColor color_ = clBlack;
    int width_ = 1;
    TPenStyle style_ = psSolid;
    TPenMode mode_ = pmCopy;
};
