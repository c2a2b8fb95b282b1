// TCanvas: its device context and the drawing operations, on bitmaps and on an image
// bound through SetHandle.
#include "GfxTestSupport.h"

#include "gfx/BitBlt.h"
#include "gfx/Canvas.h"
#include "rtl/Exceptions.h"

#include <gtest/gtest.h>

using namespace gfxtest;

namespace {

// Exercises the canvas both on a context bound by hand and on the canvas that a bitmap owns.
// Brush, pen and font are set first, a drawing call follows, and single pixels or palette indexes
// are read back. The early tests cover binding: drawing without a context, unbinding, rebinding,
// and when changed tools are passed on to the context. The later ones cover filling, outlines,
// copies between colour and one-bit pictures, and drawing with transparency. System colours are
// pinned before each test so that clBtnFace has a known value.
class CanvasTest : public ::testing::Test {
protected:
    void SetUp() override { PinSystemColors(); }
};

TEST_F(CanvasTest, ACanvasWithoutContextCannotDraw)
{
    TCanvas canvas;
    EXPECT_FALSE(canvas.HandleAllocated());
    try {
        canvas.FillRect(Rect(0, 0, 1, 1));
        // Reached only if FillRect returned without an exception, so silence counts as a failure
        // too.
        FAIL() << "no error";
    } catch (const EInvalidOperation& error) {
        EXPECT_EQ(error.Message(), "Le canevas ne permet pas de dessiner");
    }
}

TEST_F(CanvasTest, DrawsOnAnImageBoundThroughItsHandle)
{
    QImage image = FilledImage(6, 4, clBlack);
    TDeviceContext dc(&image);
    TCanvas canvas;
    canvas.SetHandle(&dc);
    canvas.Brush().SetColor(clBtnFace);
    // Right and bottom are exclusive: the fill covers 1 and 2 on both axes, and (3,3) stays black.
    canvas.FillRect(Rect(1, 1, 3, 3));
    EXPECT_EQ(At(image, 0, 0), clBlack);
    EXPECT_EQ(At(image, 1, 1), Face);
    EXPECT_EQ(At(image, 2, 2), Face);
    EXPECT_EQ(At(image, 3, 3), clBlack);
    canvas.SetHandle(nullptr);
    EXPECT_FALSE(canvas.HandleAllocated());
}

TEST_F(CanvasTest, RebindingAfterTheOldContextIsGoneIsSafe)
{
    QImage image = FilledImage(2, 2, clBlack);
    TCanvas canvas;
    {
        // The context dies at the end of this block while the canvas still holds its address. The
        // next SetHandle must therefore replace the pointer without touching the old context.
        auto gone = std::make_unique<TDeviceContext>(&image);
        canvas.SetHandle(gone.get());
        canvas.FillRect(Rect(0, 0, 1, 1));
    }  // a paint that failed before it unbound the canvas
    TDeviceContext next(&image);
    canvas.SetHandle(&next);
    canvas.Brush().SetColor(clRed);
    canvas.FillRect(Rect(1, 1, 2, 2));
    EXPECT_EQ(At(image, 1, 1), clRed);
    // The context next was declared after the canvas and is destroyed before it, so the canvas is
    // unbound here and does not outlive what it points to.
    canvas.SetHandle(nullptr);
}

TEST_F(CanvasTest, TheHandleSelectsBrushAndFontOnlyWhenTheyChanged)
{
    QImage image = FilledImage(2, 2, clBlack);
    TDeviceContext dc(&image);
    TCanvas canvas;
    canvas.SetHandle(&dc);
    canvas.Brush().SetColor(clRed);
    canvas.Font().SetColor(clBlue);
    // Handle passes the pending brush and font on to the context: a solid brush gives its colour
    // as background and the opaque mode.
    HDC handle = canvas.Handle();
    EXPECT_EQ(handle->BrushColor, clRed);
    EXPECT_EQ(GetBkColor(handle), clRed);
    EXPECT_EQ(GetTextColor(handle), clBlue);
    EXPECT_EQ(handle->BkMode, OPAQUE);
    // These colours are set behind the canvas's back. As brush and font have not changed since,
    // the next Handle calls must leave them alone.
    SetBkColor(handle, clWhite);
    SetTextColor(handle, clBlack);
    EXPECT_EQ(GetBkColor(canvas.Handle()), clWhite);
    EXPECT_EQ(GetTextColor(canvas.Handle()), clBlack);
    // Changing the style makes the brush due for selection again, so the next Handle also
    // overwrites the white background with the brush's red.
    canvas.Brush().SetStyle(bsClear);
    EXPECT_EQ(canvas.Handle()->BkMode, TRANSPARENT);
    EXPECT_EQ(GetBkColor(canvas.Handle()), clRed);
}

TEST_F(CanvasTest, SettingTheBrushColourMakesAClearBrushSolid)
{
    TCanvas canvas;
    canvas.Brush().SetStyle(bsClear);
    // The colour is the one the brush already has. An early return for equal colours would leave
    // the brush clear, so the style must be reset in that case too.
    canvas.Brush().SetColor(canvas.Brush().Color());
    EXPECT_EQ(canvas.Brush().Style(), bsSolid);
}

TEST_F(CanvasTest, RectanglePaintsTheOutlineWithThePenAndTheInsideWithTheBrush)
{
    TBitmap bitmap;
    bitmap.SetSize(6, 5);
    TCanvas& canvas = bitmap.Canvas();
    canvas.Brush().SetColor(clYellow);
    // The yellow ground tells untouched pixels apart from those Rectangle paints.
    canvas.FillRect(Rect(0, 0, 6, 5));
    canvas.Pen().SetColor(clRed);
    canvas.Brush().SetColor(clBlue);
    // The far edges are exclusive here as well: the outline runs through columns 1 and 4 and rows
    // 1 and 3, which leaves (2,2) and (3,2) for the brush.
    canvas.Rectangle(1, 1, 5, 4);
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 6; ++x) {
            const bool outside = x == 0 || y == 0 || x == 5 || y == 4;
            const bool ring = !outside && (x == 1 || y == 1 || x == 4 || y == 3);
            EXPECT_EQ(At(bitmap, x, y), outside ? clYellow : ring ? clRed : clBlue) << x << "," << y;
        }
    }
}

TEST_F(CanvasTest, RectangleWithAClearBrushPaintsOnlyTheOutline)
{
    TBitmap bitmap;
    bitmap.SetSize(4, 4);
    TCanvas& canvas = bitmap.Canvas();
    canvas.Brush().SetColor(clYellow);
    canvas.FillRect(Rect(0, 0, 4, 4));
    canvas.Pen().SetColor(clGreen);
    // The style is set after the last colour change, since SetColor would make the brush solid
    // again.
    canvas.Brush().SetStyle(bsClear);
    canvas.Rectangle(Rect(0, 0, 4, 4));
    EXPECT_EQ(At(bitmap, 0, 0), clGreen);
    EXPECT_EQ(At(bitmap, 3, 3), clGreen);
    EXPECT_EQ(At(bitmap, 1, 1), clYellow);
    EXPECT_EQ(At(bitmap, 2, 2), clYellow);
}

TEST_F(CanvasTest, FillWithAClearBrushFillsNothing)
{
    auto bitmap = BitmapOf(FilledImage(2, 2, clBlue));
    bitmap->Canvas().Brush().SetStyle(bsClear);
    bitmap->Canvas().FillRect(Rect(0, 0, 2, 2));
    EXPECT_EQ(At(*bitmap, 0, 0), clBlue);
}

TEST_F(CanvasTest, CopyRectCopiesPixels)
{
    auto source = BitmapOf(ColorImage(6, 2, [](int x, int y) { return TColor(x * 0x10 + y); }));
    TBitmap target;
    target.SetSize(3, 2);
    // Source columns 3 to 5 land in target columns 0 to 2, so target (0,1) must read 3 * 0x10 + 1
    // = 0x31.
    target.Canvas().CopyRect(Rect(0, 0, 3, 2), source->Canvas(), Rect(3, 0, 6, 2));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(At(target, x, y), TColor((x + 3) * 0x10 + y));
}

TEST_F(CanvasTest, CopyRectToOneBitSetsThePixelsOfTheSourceBrushColour)
{
    auto source = BitmapOf(ColorImage(4, 1, [](int x, int) { return x % 2 ? clOlive : clGray; }));
    TBitmap mask;
    mask.SetSize(4, 1);
    mask.SetMonochrome(true);
    // The brush of the source canvas decides which pixels become 1, not that of the mask. Olive
    // stands at odd x, so the mask reads 0, 1, 0, 1.
    source->Canvas().Brush().SetColor(clOlive);
    mask.Canvas().CopyRect(Rect(0, 0, 4, 1), source->Canvas(), Rect(0, 0, 4, 1));
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(mask.Image().pixelIndex(x, 0), x % 2) << x;
}

TEST_F(CanvasTest, CopyRectFromOneBitUsesTheTargetsFontAndBrushColours)
{
    auto mask = BitmapOf(MonoImage(2, 1, [](int x, int) { return x == 1; }));
    TBitmap target;
    target.SetSize(2, 1);
    // In this direction the target's tools count: a clear bit takes its font colour, a set bit its
    // brush colour. Both must be set before the copy.
    target.Canvas().Font().SetColor(clRed);
    target.Canvas().Brush().SetColor(clBlue);
    target.Canvas().CopyRect(Rect(0, 0, 2, 1), mask->Canvas(), Rect(0, 0, 2, 1));
    EXPECT_EQ(At(target, 0, 0), clRed);
    EXPECT_EQ(At(target, 1, 0), clBlue);
}

TEST_F(CanvasTest, BrushCopyPaintsThePixelsOfTheColourInTheBrushColour)
{
    auto source = BitmapOf(ColorImage(4, 2, [](int x, int y) { return (x + y) % 2 ? clOlive : TColor(0x112233 + x); }));
    TBitmap target;
    target.SetSize(4, 2);
    target.Canvas().Brush().SetColor(clBtnFace);
    // The colour carries the marker bit that TransparentColor adds. It must still match the plain
    // olive pixels, which are painted in Face, while the others keep their own colour, such as
    // 0x112235 at (2,0).
    target.Canvas().BrushCopy(Rect(0, 0, 4, 2), source.get(), Rect(0, 0, 4, 2), clOlive | 0x02000000);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(At(target, x, y), (x + y) % 2 ? Face : TColor(0x112233 + x));
}

TEST_F(CanvasTest, DrawLeavesTheTransparentColourOutOfATransparentBitmap)
{
    auto picture = BitmapOf(ColorImage(2, 2, [](int x, int y) { return x == 0 && y == 1 ? clOlive : clRed; }));
    TBitmap target;
    // Set before SetSize, so the new 4 x 4 picture starts out blue.
    target.Canvas().Brush().SetColor(clBlue);
    target.SetSize(4, 4);
    target.Canvas().Draw(1, 1, picture.get());
    EXPECT_EQ(At(target, 1, 2), clOlive);
    picture->SetTransparent(true);
    // Wipes the first drawing; otherwise its olive pixel at (1,2) would still be there and hide
    // whether the second draw skipped it.
    target.Canvas().FillRect(Rect(0, 0, 4, 4));
    target.Canvas().Draw(1, 1, picture.get());
    EXPECT_EQ(At(target, 1, 2), clBlue);
    EXPECT_EQ(At(target, 1, 1), clRed);
    EXPECT_EQ(At(target, 2, 2), clRed);
    EXPECT_EQ(At(target, 0, 0), clBlue);
}

TEST_F(CanvasTest, PixelsOutsideTheTargetReadAsInvalid)
{
    auto bitmap = BitmapOf(FilledImage(2, 2, clBlue));
    EXPECT_EQ(bitmap->Canvas().Pixel(1, 1), clBlue);
    // Valid x runs from 0 to 1, so 2 is the first position outside on the right and -1 the first
    // on the left.
    EXPECT_EQ(bitmap->Canvas().Pixel(2, 0), CLR_INVALID);
    EXPECT_EQ(bitmap->Canvas().Pixel(-1, 0), CLR_INVALID);
}

}  // namespace
