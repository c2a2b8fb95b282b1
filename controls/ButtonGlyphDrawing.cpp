// TButtonGlyph: placing and drawing the glyph and the caption.
#include "u_comp_TGoodBtn.h"

#include "gfx/DrawText.h"
#include "gfx/SystemImageList.h"

namespace {

// Signed 32-bit results of wider sums, wrapping as 32-bit integers do. Each division
// below divides a wrapped value, so it truncates exactly as 32-bit arithmetic would.
std::int32_t Wrap(std::int64_t value)
{
    // Going through the unsigned types keeps the low 32 bits: 2147483648 becomes -2147483648.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
}

bool OnXAxis(TButtonLayout layout)
{
    return layout == blGlyphLeft || layout == blGlyphRight;
}

}  // namespace

// Works in coordinates relative to the content area: first the cross axis, then margin and spacing
// on the layout's axis, then the two origins, and only at the end the shift by contentRect's
// corner. Nothing is clipped, so content larger than the area can get negative offsets.
void TButtonGlyph::ArrangeContent(const TRect& contentRect, TPoint imageSize, TPoint captionSize,
                                  TButtonLayout layout, int margin, int spacing, TPoint& imageOrigin,
                                  TRect& captionRect)
{
    using I = std::int64_t;
    const TPoint area{Wrap(I(contentRect.Right) - contentRect.Left), Wrap(I(contentRect.Bottom) - contentRect.Top)};
    TPoint captionOrigin;
    imageOrigin = TPoint{};

    if (OnXAxis(layout)) {
        // Adding 1 rounds an odd remainder up: an area 25 high with an image 16 high gives (25 -
        // 16 + 1) / 2 = 5.
        imageOrigin.Y = Wrap(I(area.Y) - imageSize.Y + 1) / 2;
        captionOrigin.Y = Wrap(I(area.Y) - captionSize.Y + 1) / 2;
    } else {
        imageOrigin.X = Wrap(I(area.X) - imageSize.X + 1) / 2;
        captionOrigin.X = Wrap(I(area.X) - captionSize.X + 1) / 2;
    }

    // With only one of the two present there is no gap to keep. This also replaces an automatic
    // spacing, so an automatic margin then centres the single item instead of taking a third of
    // the room.
    if (captionSize.X == 0 || imageSize.X == 0)
        spacing = 0;

    // a, g and t are the lengths of the area, the image and the caption along the layout's axis.
    const I a = OnXAxis(layout) ? area.X : area.Y;
    const I g = OnXAxis(layout) ? imageSize.X : imageSize.Y;
    const I t = OnXAxis(layout) ? captionSize.X : captionSize.Y;
    // Both automatic: the free room is split into three equal parts. An area of 100 with an image
    // of 16 and a caption of 42 leaves 42, so margin and spacing are 14 each.
    if (margin == -1 && spacing == -1) {
        margin = Wrap(a - (g + t)) / 3;
        spacing = margin;
    } else if (margin == -1) {
        // Only the margin is automatic: image, gap and caption are centred as one block. With the
        // same sizes and a spacing of 4, (100 - 62 + 1) / 2 gives 19.
        margin = Wrap(a - (g + spacing + t) + 1) / 2;
    } else if (spacing == -1) {
        // Only the spacing is automatic: the caption is centred in the room beyond the image. With
        // a margin of 10, (100 - 26 - 42) / 2 gives 16.
        spacing = Wrap(a - (margin + g) - t) / 2;
    }

    switch (layout) {
    case blGlyphLeft:
        imageOrigin.X = margin;
        captionOrigin.X = Wrap(I(imageOrigin.X) + imageSize.X + spacing);
        break;
    case blGlyphRight:
        // The right and bottom layouts count the margin back from the far edge. With an area of
        // 100, a margin of 19 and a spacing of 4, the image of 16 starts at 65 and the caption of
        // 42 at 19.
        imageOrigin.X = Wrap(I(area.X) - margin - imageSize.X);
        captionOrigin.X = Wrap(I(imageOrigin.X) - spacing - captionSize.X);
        break;
    case blGlyphTop:
        imageOrigin.Y = margin;
        captionOrigin.Y = Wrap(I(imageOrigin.Y) + imageSize.Y + spacing);
        break;
    case blGlyphBottom:
        imageOrigin.Y = Wrap(I(area.Y) - margin - imageSize.Y);
        captionOrigin.Y = Wrap(I(imageOrigin.Y) - spacing - captionSize.Y);
        break;
    }

    imageOrigin.X = Wrap(I(imageOrigin.X) + contentRect.Left);
    imageOrigin.Y = Wrap(I(imageOrigin.Y) + contentRect.Top);
    captionRect = Rect(0, 0, captionSize.X, captionSize.Y);
    OffsetRect(captionRect, Wrap(I(captionOrigin.X) + contentRect.Left), Wrap(I(captionOrigin.Y) + contentRect.Top));
}

void TButtonGlyph::PlaceContent(TCanvas& canvas, const TRect& contentRect, const std::string& caption,
                                TButtonLayout layout, int margin, int spacing, TPoint& imageOrigin,
                                TRect& captionRect)
{
    TPoint imageSize;
    // The size of one image, not of the whole picture, divided as in StateImage so that placement
    // and drawing agree.
    if (glyphBitmap_)
        imageSize = TPoint{glyphBitmap_->Width() / imageCount_, glyphBitmap_->Height()};
    TRect measured;
    if (!caption.empty()) {
        measured = Rect(0, 0, contentRect.Width(), 0);
        // DT_CALCRECT draws nothing; it only fits the rectangle to the text.
        DrawText(canvas.Handle(), caption, int(caption.size()), &measured, DT_CALCRECT);
    }
    ArrangeContent(contentRect, imageSize, TPoint{measured.Width(), measured.Height()}, layout, margin, spacing,
                   imageOrigin, captionRect);
}

void TButtonGlyph::DrawStateImage(TCanvas& canvas, int x, int y, TGlyphState state, TColor faceColor)
{
    if (!glyphBitmap_ || glyphBitmap_->Width() == 0 || glyphBitmap_->Height() == 0)
        return;
    // This call has to come before sharedList_ is read, since it may be what fetches the list. The
    // test above rules out its -1 result for an empty picture. The zero extents in the draw call
    // mean the full image size.
    const int index = StateImage(state, faceColor);
    ImageList_DrawEx(sharedList_->Handle(), index, canvas.Handle(), x, y, 0, 0, ColorToRGB(faceColor), clNone,
                     ILD_NORMAL);
}

void TButtonGlyph::PaintCaption(TCanvas& canvas, const std::string& caption, const TRect& captionRect,
                                TGlyphState state)
{
    TRect bounds = captionRect;
    canvas.Brush().SetStyle(bsClear);
    const int length = int(caption.size());
    // The white copy is drawn first so that the grey one, back at the original position, lies over
    // it. The canvas keeps the grey font colour and the clear brush afterwards.
    if (state == gsDisabled) {
        OffsetRect(bounds, 1, 1);
        canvas.Font().SetColor(clWhite);
        DrawText(canvas.Handle(), caption, length, &bounds, 0);
        OffsetRect(bounds, -1, -1);
        canvas.Font().SetColor(clGray);
        DrawText(canvas.Handle(), caption, length, &bounds, 0);
        return;
    }
    DrawText(canvas.Handle(), caption, length, &bounds, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

TRect TButtonGlyph::DrawContent(TCanvas& canvas, const TRect& contentRect, const std::string& caption,
                                TButtonLayout layout, int margin, int spacing, TGlyphState state,
                                TColor faceColor)
{
    TPoint imageOrigin;
    TRect captionRect;
    // Placement must come first, as it supplies the origins for both drawing steps; the caption is
    // painted last, over the image where they overlap.
    PlaceContent(canvas, contentRect, caption, layout, margin, spacing, imageOrigin, captionRect);
    DrawStateImage(canvas, imageOrigin.X, imageOrigin.Y, state, faceColor);
    PaintCaption(canvas, caption, captionRect, state);
    return captionRect;
}
