#pragma once
// What one shown line of text paints, as runs of pixels relative to the line's origin
// (its left edge on the baseline). Letters are drawn without anti-aliasing, so Qt's
// painter leaves each pixel either untouched or exactly the text colour; the runs it sets
// are recorded once, painting the line on a spare picture, and the line is then stamped
// on a 32-bit picture in any colour and at any place without opening a painter. Internal
// to the graphics layer.

#include <QFont>
#include <QImage>
#include <QRect>

#include <vector>

struct TTextLayout;
struct TShownLine;

struct TTextStamp {
    struct Run {
        int dy;
        int left;
        int right;  // first pixel after the run
    };

    // False when the painter blended a pixel or painted beyond the spare picture: the
    // line is then painted by the painter.
    bool exact = false;
    // The spare picture's extent around the origin, and the runs' own.
    QRect extent;
    QRect inked;
    std::vector<Run> runs;
    // What the painter's result depends on besides the layout.
    int dotsPerMeterX = 0;
    int dotsPerMeterY = 0;
    QFont applicationFont;

    // Whether it was made for a target of this resolution, under the current
    // application font (which fills in what the font leaves unset).
    bool MadeFor(const QImage& target) const;
    // Whether the runs hold for drawing on the target with the origin at (x, baseline):
    // exact, made for it, and the runs in non-negative coordinates, as on the spare
    // picture, so that the painter would have rounded the letters' places alike.
    bool Fits(const QImage& target, int x, int baseline) const;
};

TTextStamp MakeTextStamp(const TTextLayout& layout, const TShownLine& line, const QImage& target);

// Paints the runs in the colour, clipped to the clip rectangle and the target.
void ApplyTextStamp(QImage& target, const TTextStamp& stamp, int x, int baseline, const QRect& clip, QRgb color);

// Tests turn the stamps off to compare with the painter's own drawing.
void SetTextStampsEnabled(bool enabled);
bool TextStampsEnabled();
