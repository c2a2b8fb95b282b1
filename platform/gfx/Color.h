#pragma once
// Colours as 32-bit values: 0x00BBGGRR for an RGB colour, 0xFF000000 plus a system
// colour number for the current value of that system colour. ColorToRGB resolves them
// through one table, filled from the Qt palette at start-up; tests may pin it.

#include <cstdint>

#include <QColor>

using TColor = std::int32_t;

constexpr TColor MakeSystemColor(int index) { return static_cast<TColor>(0xFF000000u | unsigned(index)); }

// System colour numbers, as the classic desktop numbers them.
enum SystemColorIndex : int {
    COLOR_SCROLLBAR = 0, COLOR_BACKGROUND = 1, COLOR_ACTIVECAPTION = 2, COLOR_INACTIVECAPTION = 3,
    COLOR_MENU = 4, COLOR_WINDOW = 5, COLOR_WINDOWFRAME = 6, COLOR_MENUTEXT = 7, COLOR_WINDOWTEXT = 8,
    COLOR_CAPTIONTEXT = 9, COLOR_ACTIVEBORDER = 10, COLOR_INACTIVEBORDER = 11, COLOR_APPWORKSPACE = 12,
    COLOR_HIGHLIGHT = 13, COLOR_HIGHLIGHTTEXT = 14, COLOR_BTNFACE = 15, COLOR_BTNSHADOW = 16,
    COLOR_GRAYTEXT = 17, COLOR_BTNTEXT = 18, COLOR_INACTIVECAPTIONTEXT = 19, COLOR_BTNHIGHLIGHT = 20,
    COLOR_3DDKSHADOW = 21, COLOR_3DLIGHT = 22, COLOR_INFOTEXT = 23, COLOR_INFOBK = 24,
    SYSTEM_COLOR_COUNT = 25
};

constexpr TColor clBlack = 0x000000, clMaroon = 0x000080, clGreen = 0x008000, clOlive = 0x008080,
                 clNavy = 0x800000, clPurple = 0x800080, clTeal = 0x808000, clGray = 0x808080,
                 clSilver = 0xC0C0C0, clRed = 0x0000FF, clLime = 0x00FF00, clYellow = 0x00FFFF,
                 clBlue = 0xFF0000, clFuchsia = 0xFF00FF, clAqua = 0xFFFF00, clWhite = 0xFFFFFF;
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;

// The drawing services' own colour words: no colour, the default colour, and what a
// pixel read outside a picture gives.
constexpr TColor CLR_NONE = static_cast<TColor>(0xFFFFFFFFu);
constexpr TColor CLR_DEFAULT = static_cast<TColor>(0xFF000000u);
constexpr TColor CLR_INVALID = static_cast<TColor>(0xFFFFFFFFu);
// Added by a bitmap to the transparent colour that it reports; drawing treats the
// marked value as the same RGB colour.
constexpr TColor PALETTE_RELATIVE_MARK = 0x02000000;

constexpr TColor clScrollBar = MakeSystemColor(COLOR_SCROLLBAR);
constexpr TColor clBackground = MakeSystemColor(COLOR_BACKGROUND);
constexpr TColor clWindow = MakeSystemColor(COLOR_WINDOW);
constexpr TColor clWindowText = MakeSystemColor(COLOR_WINDOWTEXT);
constexpr TColor clHighlight = MakeSystemColor(COLOR_HIGHLIGHT);
constexpr TColor clHighlightText = MakeSystemColor(COLOR_HIGHLIGHTTEXT);
constexpr TColor clBtnFace = MakeSystemColor(COLOR_BTNFACE);
constexpr TColor clBtnShadow = MakeSystemColor(COLOR_BTNSHADOW);
constexpr TColor clGrayText = MakeSystemColor(COLOR_GRAYTEXT);
constexpr TColor clBtnText = MakeSystemColor(COLOR_BTNTEXT);
constexpr TColor clBtnHighlight = MakeSystemColor(COLOR_BTNHIGHLIGHT);
constexpr TColor cl3DDkShadow = MakeSystemColor(COLOR_3DDKSHADOW);
constexpr TColor cl3DLight = MakeSystemColor(COLOR_3DLIGHT);
constexpr TColor clInfoText = MakeSystemColor(COLOR_INFOTEXT);
constexpr TColor clInfoBk = MakeSystemColor(COLOR_INFOBK);

// The RGB value (0x00BBGGRR) of a colour; system colours are looked up, the palette
// mark 0x02000000 and the other high bits of an RGB colour are dropped.
TColor ColorToRGB(TColor color);

// Fills the system colour table from the application's Qt palette.
void LoadSystemColorsFromPalette();
// Pins one system colour (tests, and the desktop colour, which Qt does not know).
void SetSystemColor(int index, TColor rgb);

QColor ToQColor(TColor color);        // resolved, opaque
TColor FromQColor(const QColor& color);  // 0x00BBGGRR

// Colour names as form data writes them ("clWhite", "clBtnShadow"); false when unknown.
bool ColorFromName(const char* name, TColor& color);
