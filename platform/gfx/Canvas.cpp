/*
 * Draws rectangles, bitmaps and single pixels into the image of a device context. Each operation
 * starts with RequireHandle, which creates a context if none is bound and lets SelectObjects copy
 * in the brush, pen and font whose flags are clear. A change to one of those objects clears its
 * flag through OnChange. Fills and rectangle copies go through PatBlt and StretchBlt; the others
 * work on pixels directly and skip those outside the target. The drawing operations end with
 * Changed, even when nothing was painted.
 */
#include "Canvas.h"

#include "BitBlt.h"
#include "Bitmap.h"
#include "PixelAccess.h"

#include "rtl/Exceptions.h"

#include <QImage>

#include <algorithm>

TCanvas::TCanvas()
{
    brush_.OnChange = [this] { brushSelected_ = false; };
    pen_.OnChange = [this] { penSelected_ = false; };
    font_.OnChange = [this] { fontSelected_ = false; };
}

TCanvas::~TCanvas()
{
    SetHandle(nullptr);
}

void TCanvas::Changed()
{
    if (OnChange)
        OnChange();
}

// Binding the same context again selects nothing anew, so colours set directly on it stay. A
// different one has received none of the objects yet, hence the cleared flags.
void TCanvas::SetHandle(HDC dc)
{
    // The previous context is not touched: it holds values, not objects of the canvas,
    // and it may be gone already (a paint that failed before it unbound the canvas).
    if (dc == handle_)
        return;
    handle_ = dc;
    brushSelected_ = penSelected_ = fontSelected_ = false;
}

void TCanvas::SelectObjects()
{
    if (!brushSelected_) {
        handle_->BrushColor = ColorToRGB(brush_.Color());
        handle_->BrushStyle = brush_.Style();
        handle_->BkColor = handle_->BrushColor;
        handle_->BkMode = brush_.Style() == bsClear ? TRANSPARENT : OPAQUE;
        brushSelected_ = true;
    }
    if (!penSelected_) {
        handle_->PenColor = ColorToRGB(pen_.Color());
        handle_->PenWidth = pen_.Width();
        handle_->PenStyle = pen_.Style();
        penSelected_ = true;
    }
    if (!fontSelected_) {
        handle_->Font = font_.ToQFont();
        handle_->TextColor = ColorToRGB(font_.Color());
        fontSelected_ = true;
    }
}

HDC TCanvas::RequireHandle()
{
    if (!handle_)
        CreateHandle();
    // The base CreateHandle does nothing, so an unbound plain canvas ends here.
    if (!handle_)
        throw EInvalidOperation("Le canevas ne permet pas de dessiner");
    SelectObjects();
    return handle_;
}

HDC TCanvas::Handle()
{
    return RequireHandle();
}

void TCanvas::FillRect(const TRect& rect)
{
    HDC dc = RequireHandle();
    if (brush_.Style() != bsClear)
        PatBlt(dc, rect.Left, rect.Top, rect.Width(), rect.Height(), PATCOPY);
    Changed();
}

void TCanvas::Rectangle(int left, int top, int right, int bottom)
{
    HDC dc = RequireHandle();
    if (brush_.Style() != bsClear)
        PatBlt(dc, left, top, right - left, bottom - top, PATCOPY);
    if (pen_.Style() != psClear) {
        // The pen is centred on the outermost pixel ring; wider pens grow both ways.
        const int width = pen_.Width();
        // For width 3, outer is 1: a rectangle from 10 to 20 gives a ring from 9 to 21, and the
        // top strip covers rows 9 to 11, centred on row 10. Width 1 gives 0 and stays on the
        // outermost pixels. An even width has its extra pixel outside.
        const int outer = width / 2;
        TRect ring = Rect(left, top, right, bottom);
        InflateRect(ring, outer, outer);
        const TColor brushColor = dc->BrushColor;
        // PATCOPY paints with the brush colour, so the pen colour takes its place for the four
        // strips. Without the restore later fills would use the pen colour, since brushSelected_
        // stays true and nothing selects the brush again.
        dc->BrushColor = dc->PenColor;
        PatBlt(dc, ring.Left, ring.Top, ring.Width(), width, PATCOPY);
        PatBlt(dc, ring.Left, ring.Bottom - width, ring.Width(), width, PATCOPY);
        PatBlt(dc, ring.Left, ring.Top, width, ring.Height(), PATCOPY);
        PatBlt(dc, ring.Right - width, ring.Top, width, ring.Height(), PATCOPY);
        dc->BrushColor = brushColor;
    }
    Changed();
}

void TCanvas::CopyRect(const TRect& dest, TCanvas& source, const TRect& sourceRect)
{
    HDC dc = RequireHandle();
    // Selecting the source's objects sets its background colour from its brush, and that is the
    // colour that becomes set in a one-bit target.
    HDC sourceDc = source.RequireHandle();
    StretchBlt(dc, dest.Left, dest.Top, dest.Width(), dest.Height(), sourceDc, sourceRect.Left, sourceRect.Top,
               sourceRect.Width(), sourceRect.Height(), SRCCOPY);
    Changed();
}

void TCanvas::BrushCopy(const TRect& dest, const TBitmap* bitmap, const TRect& sourceRect, TColor color)
{
    HDC dc = RequireHandle();
    if (dc->Target && bitmap && !bitmap->Empty() && dest.Width() > 0 && dest.Height() > 0 && sourceRect.Width() > 0 &&
        sourceRect.Height() > 0) {
        const pixels::Reader source(bitmap->Image());
        const TColor key = ColorToRGB(color);
        const bool sameSize = dest.Width() == sourceRect.Width() && dest.Height() == sourceRect.Height();
        QImage& target = *dc->Target;
        pixels::Writer writer(target);
        for (int row = 0; row < dest.Height(); ++row) {
            const int ty = dest.Top + row;
            // Nearest sampling rounds down: 10 source rows into 4 give rows 0, 2, 5 and 7. The
            // product is made in 64 bits so that large rectangles do not overflow.
            const int sy = sourceRect.Top + (sameSize ? row : int(qint64(row) * sourceRect.Height() / dest.Height()));
            for (int column = 0; column < dest.Width(); ++column) {
                const int tx = dest.Left + column;
                const int sx = sourceRect.Left + (sameSize ? column : int(qint64(column) * sourceRect.Width() / dest.Width()));
                if (!pixels::Contains(target, tx, ty) || !source.Contains(sx, sy))
                    continue;
                const TColor pixel = source.Read(sx, sy);
                writer.Put(tx, ty, pixel == key ? dc->BrushColor : pixel);
            }
        }
    }
    Changed();
}

void TCanvas::Draw(int x, int y, const TBitmap* bitmap)
{
    HDC dc = RequireHandle();
    if (dc->Target && bitmap && !bitmap->Empty()) {
        const pixels::Reader source(bitmap->Image());
        const bool transparent = bitmap->Transparent();
        const TColor key = ColorToRGB(bitmap->TransparentColor());
        QImage& target = *dc->Target;
        pixels::Writer writer(target);
        for (int row = 0; row < source.Height(); ++row) {
            for (int column = 0; column < source.Width(); ++column) {
                if (!pixels::Contains(target, x + column, y + row))
                    continue;
                const TColor own = source.Read(column, row);
                // The key is compared with the picture's own colour, before a one-bit pixel is
                // turned into the text or background colour.
                if (transparent && own == key)
                    continue;
                // A one-bit picture is drawn as the classic blit draws it: in the text
                // colour where clear, in the background colour where set.
                const TColor pixel = !source.OneBit() ? own : source.ReadBit(column, row) ? dc->BkColor : dc->TextColor;
                writer.Put(x + column, y + row, pixel);
            }
        }
    }
    Changed();
}

TColor TCanvas::Pixel(int x, int y)
{
    // Even reading takes the handle, so a dormant bitmap gets a context again here.
    HDC dc = RequireHandle();
    if (!dc->Target || !pixels::Contains(*dc->Target, x, y))
        return CLR_INVALID;
    return pixels::Read(*dc->Target, x, y);
}

void TCanvas::SetPixel(int x, int y, TColor color)
{
    HDC dc = RequireHandle();
    if (dc->Target && pixels::Contains(*dc->Target, x, y))
        pixels::Writer(*dc->Target).Put(x, y, ColorToRGB(color));
    Changed();
}
