// DrawText: measuring, the line breaks, the "&" rule, alignment, clipping, background.
#include "GfxTestSupport.h"

#include "gfx/DrawText.h"
#include "gfx/Font.h"

#include <gtest/gtest.h>

#include <QFontMetrics>

using namespace gfxtest;

namespace {

// Measures and draws text on a small white image and compares the results with each other, so few
// checks depend on the size of a particular font. The fixture ties a device context to the image
// and sets font, red text and transparent background. Measure asks for the text's box without
// drawing, and Render clears the image, draws and returns the picture. The tests then compare
// boxes, whole pictures or pixels visited by AllPixels. Tests that alter the context do so before
// the calls that depend on it.
class DrawTextTest : public ::testing::Test {
protected:
    DrawTextTest() : image(FilledImage(120, 50, clWhite)), dc(&image)
    {
        dc.Font = TFont().ToQFont();
        dc.TextColor = clRed;
        dc.BkMode = TRANSPARENT;
    }

    TRect Measure(const std::string& text, unsigned flags = 0)
    {
        // Starts narrow and without height, so the size that comes back is the text's own and not
        // the rectangle's.
        TRect r = Rect(0, 0, 10, 0);
        DrawText(&dc, text, -1, &r, DT_CALCRECT | flags);
        return r;
    }

    QImage Render(const std::string& text, TRect r, unsigned format)
    {
        // Clearing first keeps earlier text out of the picture, which lets two renders be compared
        // as whole images.
        image.fill(Q(clWhite));
        DrawText(&dc, text, -1, &r, format);
        return image;
    }

    // Reads the context's present font, so it follows a font change made by a test.
    int LineHeight() { return QFontMetrics(dc.Font).height(); }

    // Must stay declared before dc: members are built in this order, and dc is given the image's
    // address.
    QImage image;
    TDeviceContext dc;
};

// Stops at the first pixel the check refuses. A check that merely counts or reports must return
// true to see the whole image.
bool AllPixels(const QImage& image, const std::function<bool(int, int, TColor)>& check)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!check(x, y, At(image, x, y)))
                return false;
    return true;
}

int CountPixels(const QImage& image, TColor color)
{
    int count = 0;
    AllPixels(image, [&](int, int, TColor c) {
        count += c == color;
        return true;
    });
    return count;
}

TEST_F(DrawTextTest, MeasuringKeepsLeftAndTopAndBoundsTheText)
{
    TRect r = Rect(5, 7, 6, 7);
    // The result is the height of the text, not the bottom edge, which lies 7 lower because the
    // rectangle starts at Top = 7.
    const int height = DrawText(&dc, "Fermer", -1, &r, DT_CALCRECT);
    EXPECT_EQ(r.Left, 5);
    EXPECT_EQ(r.Top, 7);
    EXPECT_GT(r.Width(), 20);  // wider than the rectangle it was given
    EXPECT_EQ(r.Height(), LineHeight());
    EXPECT_EQ(height, LineHeight());
}

TEST_F(DrawTextTest, MeasuresSeveralLinesBrokenOnlyAtTheTextsOwnBreaks)
{
    const TRect a = Measure("Ab");
    const TRect wide = Measure("Wide line");
    // All three kinds of line break count, and CR LF is one break: reading it as two would give
    // three lines.
    for (const char* text : {"Ab\nWide line", "Ab\r\nWide line", "Ab\rWide line"}) {
        const TRect both = Measure(text);
        EXPECT_EQ(both.Width(), std::max(a.Width(), wide.Width())) << text;
        EXPECT_EQ(both.Height(), 2 * LineHeight()) << text;
    }
    // The empty line between the two breaks takes a full line height.
    EXPECT_EQ(Measure("a\n\nb").Height(), 3 * LineHeight());
    // No word breaks: a long line stays one line, however narrow the rectangle.
    EXPECT_EQ(Measure("one two three four").Height(), LineHeight());
    EXPECT_EQ(Measure("Ab\nWide line", DT_SINGLELINE).Height(), LineHeight());
}

TEST_F(DrawTextTest, CountLimitsTheText)
{
    TRect r = Rect(0, 0, 0, 0);
    // The count of 3 ends the text after "Fer", so the width must equal that of the short string
    // measured in full.
    DrawText(&dc, "Fermer", 3, &r, DT_CALCRECT);
    EXPECT_EQ(r.Width(), Measure("Fer").Width());
}

TEST_F(DrawTextTest, AmpersandsAreNotMeasured)
{
    EXPECT_EQ(Measure("&Fermer").Width(), Measure("Fermer").Width());
    // A doubled ampersand stands for one visible character, which is why it is as wide as a single
    // one under DT_NOPREFIX, where each ampersand is ordinary text.
    EXPECT_EQ(Measure("a&&b").Width(), Measure("a&b", DT_NOPREFIX).Width());
    EXPECT_GT(Measure("a&&b", DT_NOPREFIX).Width(), Measure("a&b", DT_NOPREFIX).Width());
}

TEST_F(DrawTextTest, AnAmpersandUnderlinesTheNextCharacter)
{
    const TRect r = Rect(2, 2, 100, 40);
    // The two renders have the same letters at the same place, so the pixels that differ are
    // exactly the underline.
    const QImage plain = Render("Fermer", r, 0);
    const QImage underlined = Render("&Fermer", r, 0);
    const int fWidth = Measure("F").Width();
    int differences = 0;
    AllPixels(underlined, [&](int x, int y, TColor c) {
        if (c == At(plain, x, y))
            return true;
        ++differences;
        EXPECT_EQ(c, clRed);
        EXPECT_GE(x, r.Left);
        EXPECT_LT(x, r.Left + fWidth) << "the underline stays under the F";
        // Text starts at r.Top, so the baseline is the font's ascent further down; the underline
        // has to lie at that row or lower.
        EXPECT_GT(y, r.Top + QFontMetrics(dc.Font).ascent() - 1) << "below the baseline";
        return true;
    });
    // Without this check the test would also pass if no underline were drawn at all.
    EXPECT_GT(differences, 0);
}

TEST_F(DrawTextTest, TwoAmpersandsDrawOne)
{
    const TRect r = Rect(0, 0, 100, 40);
    EXPECT_EQ(Render("a&&b", r, 0), Render("a&b", r, DT_NOPREFIX));
}

TEST_F(DrawTextTest, LettersAreExactlyTheTextColour)
{
    const QImage drawn = Render("Ouvrir  Base", Rect(0, 0, 120, 50), 0);
    // Just two colours may occur, which rules out smoothed letter edges with mixed shades.
    EXPECT_TRUE(AllPixels(drawn, [](int, int, TColor c) { return c == clWhite || c == clRed; }));
    EXPECT_GT(CountPixels(drawn, clRed), 20);
}

TEST_F(DrawTextTest, DrawingIsClippedToTheRectangle)
{
    // At 15 by 7 pixels the rectangle is too small for the text, so there is something to cut off.
    // The count below makes sure that part of it was still drawn.
    const TRect r = Rect(10, 5, 25, 12);
    const QImage drawn = Render("Wide text here", r, 0);
    EXPECT_GT(CountPixels(drawn, clRed), 0);
    EXPECT_TRUE(AllPixels(drawn, [&](int x, int y, TColor c) {
        return c == clWhite || (x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom);
    }));
}

TEST_F(DrawTextTest, NoClipDrawsBeyondTheRectangle)
{
    const QImage drawn = Render("Wide text here", Rect(10, 5, 12, 7), DT_NOCLIP);
    // The check fails, as wanted, once a pixel that is not white lies at x = 12 or beyond, right
    // of the two-pixel-wide rectangle.
    EXPECT_FALSE(AllPixels(drawn, [](int x, int, TColor c) { return c == clWhite || x < 12; }));
}

TEST_F(DrawTextTest, OpaqueModeFillsTheLineBoxTransparentModeNothing)
{
    const TRect r = Rect(3, 4, 110, 45);
    const QImage clear = Render("Ab", r, 0);
    EXPECT_EQ(CountPixels(clear, clBlue), 0);
    dc.BkMode = OPAQUE;
    dc.BkColor = clBlue;
    const QImage opaque = Render("Ab", r, 0);
    const TRect box = Measure("Ab");
    // Blue and red together must fill exactly the measured box: fewer pixels would mean gaps, more
    // would mean background painted over the rest of the rectangle.
    EXPECT_EQ(CountPixels(opaque, clBlue) + CountPixels(opaque, clRed), box.Width() * box.Height());
    EXPECT_EQ(At(opaque, 3, 4), clBlue);
    // The first column right of the box, still inside the rectangle, stays white.
    EXPECT_EQ(At(opaque, 3 + box.Width(), 4), clWhite);
}

TEST_F(DrawTextTest, CentredSingleLineStandsInTheMiddleOfTheRectangle)
{
    const TRect r = Rect(4, 3, 84, 40);
    const TRect size = Measure("Ab");
    TRect expected = Rect(0, 0, size.Width(), size.Height());
    // Halves the free space in whole pixels. For a box 15 wide in the 80 of the rectangle, 65 / 2
    // = 32, so the text would start at x = 36.
    OffsetRect(expected, r.Left + (r.Width() - size.Width()) / 2, r.Top + (r.Height() - size.Height()) / 2);
    EXPECT_EQ(Render("Ab", r, DT_CENTER | DT_VCENTER | DT_SINGLELINE), Render("Ab", expected, 0));
}

TEST_F(DrawTextTest, SingleLineIgnoresLineBreaks)
{
    const TRect r = Rect(0, 0, 100, 40);
    // The break disappears without leaving a gap, so the result equals "AB" and not "A B".
    EXPECT_EQ(Render("A\nB", r, DT_SINGLELINE), Render("AB", r, DT_SINGLELINE));
}

TEST_F(DrawTextTest, TheTextComesInTheContextsFont)
{
    TFont big;
    // A negative height gives the size of the characters in pixels, here 20.
    big.SetHeight(-20);
    // Measured before the context gets the big font, as Measure uses whatever font the context
    // holds at the time.
    const int small = Measure("Ab").Height();
    dc.Font = big.ToQFont();
    EXPECT_GT(Measure("Ab").Height(), small);
}

}  // namespace
