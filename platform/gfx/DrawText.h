#pragma once
// Text drawing on a device context, as the classic DrawText call does it, in the
// context's font and text colour. Text is drawn without anti-aliasing, so that every
// pixel of a letter is exactly the text colour, as with the classic bitmap fonts; in
// OPAQUE background mode each line's box is first filled with the background colour,
// in TRANSPARENT mode nothing is filled.
//
// Lines are broken only at the text's own line breaks (CR LF, CR or LF). Unless
// DT_NOPREFIX is given, "&" is not drawn and underlines the character after it, and
// "&&" draws one "&"; measuring follows the same rule.
//
// Each call measures and draws anew, but what is pure in it is kept: the layouts of
// recent texts (TextLayout.h) and, on 32-bit RGB pictures, the pixels their letters set
// (TextStamp.h), so that a repaint of the same caption neither shapes it nor opens a
// painter.

#include "DeviceContext.h"
#include "Rect.h"

#include <string>

constexpr unsigned DT_TOP = 0x0000;
constexpr unsigned DT_LEFT = 0x0000;
constexpr unsigned DT_CENTER = 0x0001;
constexpr unsigned DT_RIGHT = 0x0002;
constexpr unsigned DT_VCENTER = 0x0004;     // with DT_SINGLELINE only
constexpr unsigned DT_BOTTOM = 0x0008;      // with DT_SINGLELINE only
constexpr unsigned DT_SINGLELINE = 0x0020;  // line breaks do not break the line
constexpr unsigned DT_NOCLIP = 0x0100;
constexpr unsigned DT_CALCRECT = 0x0400;    // measure only: moves Right and Bottom
constexpr unsigned DT_NOPREFIX = 0x0800;

// Draws (or with DT_CALCRECT measures) the first count bytes of the UTF-8 text (all of
// it for a negative count) in rect. Measuring keeps Left and Top and sets Right and
// Bottom to bound the text: the widest line and all lines' height. Drawing is clipped to
// rect unless DT_NOCLIP is given. Returns the height of the text; 0 without a context.
int DrawText(HDC dc, const std::string& text, int count, TRect* rect, unsigned format);
