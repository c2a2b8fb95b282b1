#pragma once
// How DrawText lays out a text in a font: the lines as they are shown (prefixes taken
// out, the underlined characters noted), their widths and the font's line metrics.
// Laying out shapes the text, which costs far more than drawing it, and the same caption
// is measured and drawn in the same font at every paint: so the layouts of the last few
// texts are kept, keyed by font, text and the flags that change the layout. Internal to
// the graphics layer, and used on the user-interface thread only, as all drawing is.

#include "TextStamp.h"

#include <QFont>
#include <QString>

#include <optional>
#include <string_view>
#include <vector>

struct TShownLine {
    QString text;
    int width = 0;
    // Left edge (from the line's left) and width of each underlined character.
    std::vector<std::pair<int, int>> underlines;
    // What the line paints, made at its first drawing.
    mutable std::optional<TTextStamp> stamp;
};

struct TTextLayout {
    QFont font;  // the context's font, drawn without anti-aliasing
    int lineHeight = 0;
    int ascent = 0;
    int underlinePos = 0;
    int underlineWidth = 1;
    std::vector<TShownLine> lines;
    // Whether the layout stays for the next calls, so that stamps made for it pay off.
    bool kept = false;

    int Height() const { return lineHeight * int(lines.size()); }
};

class QPainter;

// Draws the line's letters and underlines in the painter's pen colour, the line's left
// edge at x and its baseline at baseline.
void PaintShownLine(QPainter& painter, const TTextLayout& layout, const TShownLine& line, int x, int baseline);

// The layout of the UTF-8 text in the font with the format's DT_SINGLELINE and
// DT_NOPREFIX; valid until the next call.
const TTextLayout& TextLayoutFor(const QFont& font, std::string_view text, unsigned format);
