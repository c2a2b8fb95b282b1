#pragma once
// A device context: the image that drawing goes to, with what is selected into it, as
// the classic drawing calls expect: a brush (the pattern of raster operations and the
// fill), a pen, a font, the text colour, the background colour and the background mode.
// A canvas selects its objects into the context it draws on; the drawing calls read
// them from here. Colours held here are RGB values.

#include "Brush.h"
#include "Color.h"
#include "Handles.h"
#include "Pen.h"

#include <QFont>

class QImage;

enum TBackgroundMode : int { TRANSPARENT = 1, OPAQUE = 2 };

struct TDeviceContext {
    // The target stays the caller's: a bitmap's picture or an image that a widget shows.
    explicit TDeviceContext(QImage* target) : Target(target) {}

    QImage* Target;
    TColor BrushColor = clWhite;
    TBrushStyle BrushStyle = bsSolid;
    TColor PenColor = clBlack;
    int PenWidth = 1;
    TPenStyle PenStyle = psSolid;
    QFont Font;
    TColor TextColor = clBlack;
    TColor BkColor = clWhite;
    int BkMode = OPAQUE;
};

// Each returns the previous value, or CLR_INVALID (0 for the mode) without a context.
// Colours are resolved to RGB (system colours looked up, the palette mark dropped).
TColor SetTextColor(HDC dc, TColor color);
TColor SetBkColor(HDC dc, TColor color);
int SetBkMode(HDC dc, int mode);
TColor GetTextColor(HDC dc);
TColor GetBkColor(HDC dc);
