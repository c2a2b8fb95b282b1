/*
 * Measures or paints a text from a layout that TextLayoutFor supplies. DrawText cuts the text to
 * the count, then either resizes the caller's rectangle or paints. Painting first tries stamps,
 * which write straight into a 32-bit RGB picture, and falls back to a QPainter, on a converted
 * copy where the picture's format needs one. Both ways take line positions and clip from the same
 * helpers, so a change to placement belongs there.
 */
#include "DrawText.h"

#include "PixelAccess.h"
#include "TextLayout.h"
#include "TextStamp.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

namespace {

// Where a box of the size starts in the span from start to end: centred, at the far
// end, or at the start.
int Align(int start, int end, int size, bool centre, bool far)
{
    // Centring wins when both flags are set. A box larger than the span sticks out at both ends:
    // size 14 in 10 to 20 starts at 10 + (-4) / 2 = 8.
    if (centre)
        return start + (end - start - size) / 2;
    if (far)
        return end - size;
    return start;
}

int FirstLineTop(const TTextLayout& layout, const TRect& rect, unsigned format)
{
    // Several lines always start at the top; the vertical flags count for a single line only.
    if (!(format & DT_SINGLELINE))
        return rect.Top;
    return Align(rect.Top, rect.Bottom, layout.lineHeight, format & DT_VCENTER, format & DT_BOTTOM);
}

int LineLeft(const TShownLine& line, const TRect& rect, unsigned format)
{
    return Align(rect.Left, rect.Right, line.width, format & DT_CENTER, format & DT_RIGHT);
}

QRect ClipOf(const QImage& target, const TRect& rect, unsigned format)
{
    if (format & DT_NOCLIP)
        return target.rect();
    // A rectangle with Right before Left, or Bottom before Top, becomes an empty clip instead of
    // one with a negative size.
    return QRect(rect.Left, rect.Top, std::max(0, rect.Width()), std::max(0, rect.Height()));
}

void PaintLines(QPainter& painter, const TDeviceContext& dc, const TTextLayout& layout, const TRect& rect,
                unsigned format)
{
    int y = FirstLineTop(layout, rect, format);
    for (const TShownLine& line : layout.lines) {
        const int x = LineLeft(line, rect, format);
        // The box is as wide as the line, not the rectangle, and must be filled before the letters
        // or it would cover them.
        if (dc.BkMode == OPAQUE)
            painter.fillRect(QRect(x, y, line.width, layout.lineHeight), QColor(pixels::ToQRgb(dc.BkColor)));
        PaintShownLine(painter, layout, line, x, y + layout.ascent);
        y += layout.lineHeight;
    }
}

void PaintWithPainter(QImage& target, const TDeviceContext& dc, const TTextLayout& layout, const TRect& rect,
                      unsigned format)
{
    // Qt paints on 32-bit pictures only: others are drawn through a copy.
    const bool direct = target.format() == QImage::Format_RGB32 || target.format() == QImage::Format_ARGB32;
    QImage canvas = direct ? QImage() : target.convertToFormat(QImage::Format_RGB32);
    QImage& surface = direct ? target : canvas;
    {
        // The inner block ends the painter before the surface is converted back below.
        QPainter painter(&surface);
        painter.setFont(layout.font);
        painter.setPen(QColor(pixels::ToQRgb(dc.TextColor)));
        if (!(format & DT_NOCLIP))
            painter.setClipRect(ClipOf(target, rect, format));
        PaintLines(painter, dc, layout, rect, format);
    }
    // The copy returns in the target's own format and colour table, with threshold dithering so
    // that flat colours are not scattered into patterns.
    if (!direct)
        target = canvas.convertToFormat(target.format(), target.colorTable(), Qt::ThresholdDither);
}

// Makes the stamps the lines lack; false when a line cannot be stamped where it goes.
bool StampsFit(const QImage& target, const TTextLayout& layout, const TRect& rect, unsigned format)
{
    int y = FirstLineTop(layout, rect, format);
    for (const TShownLine& line : layout.lines) {
        // The stamp stays on the line, so later paints of the same kept layout reuse it while it
        // suits the target.
        if (!line.stamp || !line.stamp->MadeFor(target))
            line.stamp = MakeTextStamp(layout, line, target);
        // Every line is checked before any pixel is written; a refusal leaves the picture
        // untouched for the painter to draw whole.
        if (!line.stamp->Fits(target, LineLeft(line, rect, format), y + layout.ascent))
            return false;
        y += layout.lineHeight;
    }
    return true;
}

void FillClipped(QImage& target, const QRect& box, const QRect& clip, QRgb color)
{
    const QRect area = box & clip & target.rect();
    if (area.isEmpty())
        return;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(target.scanLine(y));
        // right() is the last column inside the area, hence the + 1 for the end of the fill. The
        // cast to QRgb holds only for 32-bit pictures, which PaintWithStamps checks.
        std::fill(line + area.left(), line + area.right() + 1, color);
    }
}

// What the painter would paint on a 32-bit RGB picture, without opening one: the line
// boxes in the background colour, then the letters from their stamps.
bool PaintWithStamps(QImage& target, const TDeviceContext& dc, const TTextLayout& layout, const TRect& rect,
                     unsigned format)
{
    // StampsFit comes last because it may have to make stamps; the cheaper tests rule out other
    // pictures first.
    if (!TextStampsEnabled() || !layout.kept || target.format() != QImage::Format_RGB32 ||
        !StampsFit(target, layout, rect, format))
        return false;
    const QRect clip = ClipOf(target, rect, format);
    const QRgb textColor = pixels::ToQRgb(dc.TextColor);
    int y = FirstLineTop(layout, rect, format);
    for (const TShownLine& line : layout.lines) {
        const int x = LineLeft(line, rect, format);
        if (dc.BkMode == OPAQUE)
            FillClipped(target, QRect(x, y, line.width, layout.lineHeight), clip, pixels::ToQRgb(dc.BkColor));
        ApplyTextStamp(target, *line.stamp, x, y + layout.ascent, clip, textColor);
        y += layout.lineHeight;
    }
    return true;
}

}  // namespace

int DrawText(HDC dc, const std::string& text, int count, TRect* rect, unsigned format)
{
    if (!dc || !rect)
        return 0;
    // The count is in bytes, not characters, and is capped at the text's size: 10 on a 4-byte text
    // takes 4, and -1 takes all.
    const qsizetype length = count < 0 ? qsizetype(text.size()) : std::min<qsizetype>(count, text.size());
    if (length == 0) {
        if (format & DT_CALCRECT) {
            rect->Right = rect->Left;
            rect->Bottom = rect->Top;
        }
        return 0;
    }
    const TTextLayout& layout = TextLayoutFor(dc->Font, std::string_view(text.data(), size_t(length)), format);
    if (format & DT_CALCRECT) {
        int width = 0;
        for (const TShownLine& line : layout.lines)
            width = std::max(width, line.width);
        rect->Right = rect->Left + width;
        rect->Bottom = rect->Top + layout.Height();
        return layout.Height();
    }
    QImage* target = dc->Target;
    // With no usable target nothing is drawn, but the height is still returned.
    if (target && !target->isNull() && !PaintWithStamps(*target, *dc, layout, *rect, format))
        PaintWithPainter(*target, *dc, layout, *rect, format);
    return layout.Height();
}
