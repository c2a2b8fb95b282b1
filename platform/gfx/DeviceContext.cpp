/*
 * Setters store one drawing attribute and hand back the value they replace, which a caller can
 * pass in again to restore it.
 */
#include "DeviceContext.h"

TColor SetTextColor(HDC dc, TColor color)
{
    if (!dc)
        return CLR_INVALID;
    const TColor previous = dc->TextColor;
    // Resolved once, here: a later change to the system colour table does not reach a colour
    // already held.
    dc->TextColor = ColorToRGB(color);
    return previous;
}

TColor SetBkColor(HDC dc, TColor color)
{
    if (!dc)
        return CLR_INVALID;
    const TColor previous = dc->BkColor;
    dc->BkColor = ColorToRGB(color);
    return previous;
}

int SetBkMode(HDC dc, int mode)
{
    if (!dc || (mode != TRANSPARENT && mode != OPAQUE))
        return 0;
    const int previous = dc->BkMode;
    dc->BkMode = mode;
    return previous;
}

TColor GetTextColor(HDC dc) { return dc ? dc->TextColor : CLR_INVALID; }
TColor GetBkColor(HDC dc) { return dc ? dc->BkColor : CLR_INVALID; }
