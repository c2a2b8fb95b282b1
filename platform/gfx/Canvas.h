#pragma once
// A drawing surface with its brush, pen and font. Its device context (Handle) is either
// one that the owner binds (SetHandle: an image that a widget shows) or, for a bitmap's
// canvas, one that the canvas makes over the bitmap's picture when first needed.
//
// Taking Handle selects into the context what changed since the last selection, as the
// classic canvas does: the brush (its colour becomes the background colour, bsClear the
// TRANSPARENT background mode) and the font (its colour becomes the text colour). So a
// SetTextColor or SetBkColor made on the handle holds until the font or brush changes.
//
// The drawing operations raise OnChange after drawing; reading, taking the handle,
// setting brush, pen or font, and serving as the source of a copy do not.

#include "Brush.h"
#include "DeviceContext.h"
#include "Font.h"
#include "Pen.h"
#include "Rect.h"

#include <functional>

class TBitmap;

class TCanvas {
public:
    TCanvas();
    virtual ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TBrush& Brush() { return brush_; }
    TPen& Pen() { return pen_; }
    TFont& Font() { return font_; }

    // The device context with the current objects selected; a canvas that has none and
    // cannot make one fails with EInvalidOperation "Le canevas ne permet pas de dessiner".
    HDC Handle();
    // Binds the canvas to a context, or with nullptr unbinds it; the next Handle selects
    // brush, pen and font anew. The context stays the caller's and may die while bound.
    void SetHandle(HDC dc);
    bool HandleAllocated() const { return handle_ != nullptr; }

    // Fills the rectangle with the brush colour; a bsClear brush fills nothing.
    void FillRect(const TRect& rect);
    // Outlines the rectangle with the pen and fills its inside with the brush (unless
    // bsClear). A pen of width 1 paints the outermost pixel ring of the rectangle.
    void Rectangle(int left, int top, int right, int bottom);
    void Rectangle(const TRect& rect) { Rectangle(rect.Left, rect.Top, rect.Right, rect.Bottom); }
    // Copies a rectangle of another canvas into one of this canvas (SRCCOPY, sampled to
    // the nearest pixel when the sizes differ). Into a one-bit canvas, the source pixels
    // equal to the source canvas's brush colour become set.
    void CopyRect(const TRect& dest, TCanvas& source, const TRect& sourceRect);
    // Copies a rectangle of a bitmap, painting its pixels of the given colour in this
    // canvas's brush colour.
    void BrushCopy(const TRect& dest, const TBitmap* bitmap, const TRect& sourceRect, TColor color);
    // Draws the whole bitmap with its top-left corner at (x, y); a transparent bitmap
    // leaves the pixels of its transparent colour out.
    void Draw(int x, int y, const TBitmap* bitmap);

    // The RGB colour of a pixel; CLR_INVALID outside the target.
    TColor Pixel(int x, int y);
    void SetPixel(int x, int y, TColor color);

    std::function<void()> OnChange;

protected:
    // Makes a context when the canvas has none; the base canvas cannot.
    virtual void CreateHandle() {}
    void Changed();

private:
    void SelectObjects();
    HDC RequireHandle();

    HDC handle_ = nullptr;
    TBrush brush_;
    TPen pen_;
    TFont font_;
    bool brushSelected_ = false;
    bool penSelected_ = false;
    bool fontSelected_ = false;
};
