// PaintCaption, DrawStateImage and DrawContent as pixels on an offscreen image.
#include "GlyphTestSupport.h"

#include "gfx/DrawText.h"

using namespace glyphtest;

namespace {

// Each test paints through canvas into target, a 110 x 30 image filled with Face, then compares it
// pixel by pixel with text drawn separately by Alone. The comparisons are exact, so a blended edge
// pixel would fail them.
class CaptionPaintTest : public GlyphTest {
protected:
    CaptionPaintTest() : target(FilledImage(110, 30, Face)), dc(&target)
    {
        canvas.SetHandle(&dc);
        canvas.Font().SetColor(clBlue);
    }
    // Detaches the canvas before the members go, so it holds no handle to dc while they are
    // destroyed.
    ~CaptionPaintTest() override { canvas.SetHandle(nullptr); }

    // The text drawn alone in one colour, format 0, on a blank image.
    QImage Alone(const std::string& text, TRect r, TColor color, unsigned format = 0)
    {
        // Fuchsia differs from the blue, white and grey used for text, so a pixel equal to the
        // text colour can only belong to a letter.
        QImage image = FilledImage(target.width(), target.height(), clFuchsia);
        TDeviceContext alone(&image);
        // The letters match those of the painter only when both sides use the same font, so it is
        // taken from the canvas at the time of the call.
        alone.Font = canvas.Font().ToQFont();
        alone.TextColor = color;
        alone.BkMode = TRANSPARENT;
        DrawText(&alone, text, -1, &r, format);
        return image;
    }

    TRect MeasuredAt(const std::string& text, int left, int top)
    {
        // The rectangle starts empty at the given corner. DT_CALCRECT draws nothing and moves the
        // right and bottom edges to fit the text, so the result has exactly the size of the
        // caption.
        TRect r = Rect(left, top, left, top);
        DrawText(canvas.Handle(), text, -1, &r, DT_CALCRECT);
        return r;
    }

    // The order of declaration matters: dc is constructed from the address of target, and members
    // are destroyed in reverse, so the image outlives the context drawing on it.
    QImage target;
    TDeviceContext dc;
    TCanvas canvas;
};

TEST_F(CaptionPaintTest, DisabledCaptionIsWhiteOnePixelRightAndDownThenGrey)
{
    for (const std::string caption : {"Fermer", "Two\nlines"}) {
        // Both captions share the image, so letters of the first would otherwise be compared with
        // the second.
        target.fill(Q(Face));
        const TRect r = MeasuredAt(caption, 20, 5);
        TButtonGlyph::PaintCaption(canvas, caption, r, gsDisabled);
        TRect shifted = r;
        OffsetRect(shifted, 1, 1);
        const QImage white = Alone(caption, shifted, clWhite);
        const QImage grey = Alone(caption, r, clGray);
        int greyPixels = 0, whitePixels = 0;
        for (int y = 0; y < target.height(); ++y) {
            for (int x = 0; x < target.width(); ++x) {
                TColor expected = Face;
                // Grey is tested first because it is painted last: where the two copies overlap,
                // the grey one at r hides the white one at (1, 1) further on.
                if (At(grey, x, y) == clGray)
                    expected = clGray;
                else if (At(white, x, y) == clWhite)
                    expected = clWhite;
                ASSERT_EQ(At(target, x, y), expected) << caption << " " << x << "," << y;
                greyPixels += expected == clGray;
                whitePixels += expected == clWhite;
            }
        }
        // These minimums keep the test from passing on a blank image. White has the lower one
        // since only its uncovered pixels are counted.
        EXPECT_GT(greyPixels, 10);
        EXPECT_GT(whitePixels, 5);
    }
    // PaintCaption leaves its settings on the canvas: a disabled caption changes the font colour
    // to grey, and a caller that draws on must set its own.
    EXPECT_EQ(canvas.Brush().Style(), bsClear);
    EXPECT_EQ(canvas.Font().Color(), clGray);
}

TEST_F(CaptionPaintTest, EnabledCaptionIsOneCentredLineInTheFontColour)
{
    const TRect r = MeasuredAt("Fermer", 20, 5);
    TButtonGlyph::PaintCaption(canvas, "Fermer", r, gsUp);
    // Format 0 starts at the top left, yet it matches a centred caption here because r has exactly
    // the measured size and centring shifts nothing.
    const QImage alone = Alone("Fermer", r, clBlue);
    int letters = 0;
    for (int y = 0; y < target.height(); ++y) {
        for (int x = 0; x < target.width(); ++x) {
            ASSERT_EQ(At(target, x, y), At(alone, x, y) == clBlue ? clBlue : Face) << x << "," << y;
            letters += At(target, x, y) == clBlue;
        }
    }
    EXPECT_GT(letters, 10);
    EXPECT_EQ(canvas.Font().Color(), clBlue);
    EXPECT_EQ(canvas.Brush().Style(), bsClear);
}

TEST_F(CaptionPaintTest, ACaptionWithALineBreakIsDrawnOnOneLineCentredInItsMeasuredRectangle)
{
    // The rectangle is as wide as the longer of the two lines and two lines high, while the
    // enabled caption is painted as the single line OuvrirBase.
    const TRect r = MeasuredAt("Ouvrir\nBase", 10, 1);
    const TRect oneLine = MeasuredAt("OuvrirBase", 0, 0);
    ASSERT_EQ(r.Height(), 2 * oneLine.Height());
    TButtonGlyph::PaintCaption(canvas, "Ouvrir\nBase", r, gsDown);
    TRect centred = Rect(0, 0, oneLine.Width(), oneLine.Height());
    // The width difference is negative, so the text begins left of r and overhangs it on both
    // sides.
    OffsetRect(centred, r.Left + (r.Width() - oneLine.Width()) / 2, r.Top + (r.Height() - oneLine.Height()) / 2);
    // The one line is wider than the measured rectangle, and clipped to it.
    ASSERT_GT(oneLine.Width(), r.Width());
    // DT_NOCLIP leaves this reference whole; the cut at the edges of r is applied by the inside
    // test below.
    const QImage expected = Alone("OuvrirBase", centred, clBlue, DT_NOCLIP);
    for (int y = 0; y < target.height(); ++y) {
        for (int x = 0; x < target.width(); ++x) {
            const bool inside = x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
            ASSERT_EQ(At(target, x, y), inside && At(expected, x, y) == clBlue ? clBlue : Face) << x << "," << y;
        }
    }
}

TEST_F(CaptionPaintTest, DrawContentDrawsTheStateImageThenTheCaptionOverIt)
{
    TButtonGlyph painter;
    auto picture = Picture(2, 92, 24);
    painter.AssignGlyph(picture.get());
    painter.SetImageCount(2);
    const TRect content = Rect(1, 1, 91, 24);
    // Margin 0 puts the glyph at x = 1, and spacing -64 pulls the caption back over it: 1 + 92 -
    // 64 = 29.
    const TRect captionRect = painter.DrawContent(canvas, content, "Fermer", blGlyphLeft, 0, -64, gsUp, clBtnFace);
    // The slot is read after DrawContent, which builds the image for the state on first use.
    const QImage glyph = SlotImage(painter.SharedList(), painter.StateSlots()[gsUp]);
    const QImage letters = Alone("Fermer", captionRect, clBlue, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    int letterPixels = 0;
    for (int y = 0; y < target.height(); ++y) {
        for (int x = 0; x < target.width(); ++x) {
            TColor expected = Face;
            // The glyph covers x 1 to 92 and y 1 to 24, past the content's exclusive edges 91 and
            // 24, so it must not be clipped to content.
            if (x >= 1 && x < 93 && y >= 1 && y < 25)
                expected = At(glyph, x - 1, y - 1);
            if (At(letters, x, y) == clBlue) {
                expected = clBlue;
                ++letterPixels;
            }
            ASSERT_EQ(At(target, x, y), expected) << x << "," << y;
        }
    }
    EXPECT_GT(letterPixels, 10);
    // With a caption 13 high this gives 1 + (23 - 13 + 1) / 2 = 6.
    EXPECT_EQ(captionRect.Top, 1 + (23 - captionRect.Height() + 1) / 2);
}

TEST_F(CaptionPaintTest, DrawStateImageBuildsOnFirstUseAndDrawsNothingWithoutAGlyph)
{
    TButtonGlyph painter;
    painter.DrawStateImage(canvas, 0, 0, gsUp, clBtnFace);
    EXPECT_EQ(painter.SharedList(), nullptr);
    EXPECT_EQ(At(target, 0, 0), Face);

    auto picture = Picture(1, 18, 18);
    painter.AssignGlyph(picture.get());
    painter.GlyphBitmap()->SetHeight(0);
    painter.DrawStateImage(canvas, 0, 0, gsUp, clBtnFace);
    EXPECT_EQ(painter.SharedList(), nullptr) << "no image is asked for a side of 0";

    // Assigning again gives the painter an 18 x 18 glyph in place of the one whose height was set
    // to 0.
    painter.AssignGlyph(picture.get());
    painter.DrawStateImage(canvas, 5, 3, gsDisabled, clRed);
    // A slot of -1 means no image was built for that state, and it could not be used as an index
    // below.
    ASSERT_NE(painter.StateSlots()[gsDisabled], -1);
    const QImage image = SlotImage(painter.SharedList(), painter.StateSlots()[gsDisabled]);
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 18; ++x)
            ASSERT_EQ(At(target, 5 + x, 3 + y), At(image, x, y));
    EXPECT_EQ(At(target, 4, 3), Face);
}

}  // namespace
