/*
 * Turns colour values into RGB, QColor and back through one mutable table of system colours.
 * ColorToRGB reads that table at every call, so a change made by SetSystemColor or by loading the
 * palette shows in the next lookup. Loading overwrites the entries that have a Qt role, including
 * any pinned before it, and leaves the rest as they were; a pin on one of those roles therefore
 * has to come after the load.
 */
#include "Color.h"

#include <QGuiApplication>
#include <QPalette>

#include <array>
#include <cstring>

namespace {

// The classic desktop's colours, used until the palette is read and for the colours
// that Qt has no role for.
std::array<TColor, SYSTEM_COLOR_COUNT> systemColors = {
    0xC8C8C8, 0xA56E3A, 0x6A240A, 0x808080, 0xC0C0C0, 0xFFFFFF, 0x000000, 0x000000, 0x000000,
    0xFFFFFF, 0xC0C0C0, 0xC0C0C0, 0x808080, 0x6A240A, 0xFFFFFF, 0xC0C0C0, 0x808080, 0x808080,
    0x000000, 0xC0C0C0, 0xFFFFFF, 0x404040, 0xC0C0C0, 0x000000, 0xE1FFFF,
};

}  // namespace

TColor ColorToRGB(TColor color)
{
    const auto value = static_cast<std::uint32_t>(color);
    // A top byte of 0xFF marks a table lookup: clBtnFace is 0xFF00000F, so entry 15 is returned.
    // CLR_NONE gives index 255, beyond the 25 entries, and so black. clNone has top byte 0x1F, is
    // taken as RGB and comes out white.
    if ((value & 0xFF000000u) == 0xFF000000u) {
        const auto index = value & 0xFFu;
        return index < systemColors.size() ? systemColors[index] : 0;
    }
    return static_cast<TColor>(value & 0x00FFFFFFu);
}

void SetSystemColor(int index, TColor rgb)
{
    // A number outside the table is ignored. The mask keeps an entry from being a system colour
    // itself, so the caller must pass a resolved value: clBtnFace would be stored as 0x00000F.
    if (index >= 0 && index < SYSTEM_COLOR_COUNT)
        systemColors[std::size_t(index)] = rgb & 0x00FFFFFF;
}

void LoadSystemColorsFromPalette()
{
    const QPalette palette = QGuiApplication::palette();
    auto set = [&](int index, QPalette::ColorRole role) { SetSystemColor(index, FromQColor(palette.color(role))); };
    set(COLOR_WINDOW, QPalette::Base);
    set(COLOR_WINDOWTEXT, QPalette::Text);
    set(COLOR_BTNFACE, QPalette::Button);
    set(COLOR_BTNTEXT, QPalette::ButtonText);
    set(COLOR_BTNSHADOW, QPalette::Dark);
    set(COLOR_BTNHIGHLIGHT, QPalette::Light);
    set(COLOR_3DDKSHADOW, QPalette::Shadow);
    set(COLOR_3DLIGHT, QPalette::Midlight);
    set(COLOR_HIGHLIGHT, QPalette::Highlight);
    set(COLOR_HIGHLIGHTTEXT, QPalette::HighlightedText);
    set(COLOR_INFOBK, QPalette::ToolTipBase);
    set(COLOR_INFOTEXT, QPalette::ToolTipText);
    set(COLOR_MENU, QPalette::Window);
    set(COLOR_MENUTEXT, QPalette::WindowText);
    SetSystemColor(COLOR_GRAYTEXT, FromQColor(palette.color(QPalette::Disabled, QPalette::Text)));
}

QColor ToQColor(TColor color)
{
    const TColor rgb = ColorToRGB(color);
    // Red sits in the low byte: 0x6A240A gives red 10, green 36, blue 106.
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

TColor FromQColor(const QColor& color)
{
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}

bool ColorFromName(const char* name, TColor& color)
{
    struct Named { const char* name; TColor color; };
    static constexpr Named names[] = {
        {"clBlack", clBlack}, {"clMaroon", clMaroon}, {"clGreen", clGreen}, {"clOlive", clOlive},
        {"clNavy", clNavy}, {"clPurple", clPurple}, {"clTeal", clTeal}, {"clGray", clGray},
        {"clSilver", clSilver}, {"clRed", clRed}, {"clLime", clLime}, {"clYellow", clYellow},
        {"clBlue", clBlue}, {"clFuchsia", clFuchsia}, {"clAqua", clAqua}, {"clWhite", clWhite},
        {"clNone", clNone}, {"clDefault", clDefault}, {"clScrollBar", clScrollBar},
        {"clBackground", clBackground}, {"clWindow", clWindow}, {"clWindowText", clWindowText},
        {"clHighlight", clHighlight}, {"clHighlightText", clHighlightText}, {"clBtnFace", clBtnFace},
        {"clBtnShadow", clBtnShadow}, {"clGrayText", clGrayText}, {"clBtnText", clBtnText},
        {"clBtnHighlight", clBtnHighlight}, {"cl3DDkShadow", cl3DDkShadow}, {"cl3DLight", cl3DLight},
        {"clInfoText", clInfoText}, {"clInfoBk", clInfoBk},
    };
    for (const auto& entry : names) {
        // The match is exact and case-sensitive; without one, the caller's colour stays untouched.
        if (std::strcmp(entry.name, name) == 0) {
            color = entry.color;
            return true;
        }
    }
    return false;
}
