// BitBlt and its raster operations, among them 0x00E20746 with a one-bit source.
#include "GfxTestSupport.h"

#include "gfx/BitBlt.h"
#include "gfx/DeviceContext.h"

#include <gtest/gtest.h>

using namespace gfxtest;

namespace {

TEST(ApplyRop3, FollowsTheTruthTables)
{
    // In each byte these three values run through all eight combinations of a pattern, source and
    // destination bit. The result byte therefore equals the operation's own code: 0xE2 gives 0xE2
    // in each of the three colour bytes.
    const std::uint32_t p = 0xF0F0F0, s = 0xCCCCCC, d = 0xAAAAAA;
    EXPECT_EQ(ApplyRop3(0xCC, p, s, d), s);
    EXPECT_EQ(ApplyRop3(0xF0, p, s, d), p);
    EXPECT_EQ(ApplyRop3(0xAA, p, s, d), d);
    EXPECT_EQ(ApplyRop3(0x88, p, s, d), s & d);
    EXPECT_EQ(ApplyRop3(0xEE, p, s, d), s | d);
    EXPECT_EQ(ApplyRop3(0x66, p, s, d), s ^ d);
    EXPECT_EQ(ApplyRop3(0xE2, p, s, d) & 0xFFFFFF, 0xE2E2E2u);
    // DSPDxax: the pattern where the source is set, the destination where it is clear.
    EXPECT_EQ(ApplyRop3(0xE2, 0x123456, 0xFFFFFF, 0xABCDEF) & 0xFFFFFF, 0x123456u);
    EXPECT_EQ(ApplyRop3(0xE2, 0x123456, 0x000000, 0xABCDEF) & 0xFFFFFF, 0xABCDEFu);
}

TEST(BitBlt, E20746PaintsThePatternThroughTheSetBitsOfAOneBitSource)
{
    // The starting colours are greys, which differ from the brush colour set below, so a painted
    // pixel cannot be mistaken for an untouched one.
    QImage dest = ColorImage(5, 4, [](int x, int y) { return TColor(0x010101 * (x + 4 * y)); });
    // QImage shares its pixels until one side is written to, so this copy keeps the picture as it
    // was before the blit.
    const QImage original = dest;
    // The bits set are those at (1,1), (4,1) and (2,2), so only three of the twenty pixels may
    // change.
    QImage mask = MonoImage(5, 4, [](int x, int y) { return (x * y) % 3 == 1; });
    TDeviceContext destDc(&dest);
    TDeviceContext maskDc(&mask);
    destDc.BrushColor = 0x00336699;
    // A clear bit is read as the text colour and a set bit as the background colour. Black and
    // white turn them into all zeros and all ones, which the operation needs to keep or replace a
    // whole pixel.
    SetTextColor(&destDc, clBlack);
    SetBkColor(&destDc, clWhite);
    // The operation's code is the third byte, 0xE2, the same one that the ApplyRop3 test works
    // through.
    EXPECT_TRUE(BitBlt(&destDc, 0, 0, 5, 4, &maskDc, 0, 0, 0x00E20746));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(At(dest, x, y), (x * y) % 3 == 1 ? TColor(0x00336699) : At(original, x, y)) << x << "," << y;
}

TEST(BitBlt, IsClippedToTheDestination)
{
    QImage dest = FilledImage(3, 3, clBlack);
    QImage mask = MonoImage(3, 3, [](int, int) { return true; });
    TDeviceContext destDc(&dest);
    TDeviceContext maskDc(&mask);
    destDc.BrushColor = clRed;
    SetTextColor(&destDc, clBlack);
    SetBkColor(&destDc, clWhite);
    // Placed at (1,1), the 3 by 3 block would reach column and row 3, which the picture does not
    // have. Only the four pixels from (1,1) to (2,2) are painted.
    BitBlt(&destDc, 1, 1, 3, 3, &maskDc, 0, 0, ROP_DSPDxax);
    EXPECT_EQ(At(dest, 0, 0), clBlack);
    EXPECT_EQ(At(dest, 0, 2), clBlack);
    EXPECT_EQ(At(dest, 1, 1), clRed);
    EXPECT_EQ(At(dest, 2, 2), clRed);
}

TEST(BitBlt, SrcCopyMapsAOneBitSourceThroughTextAndBackgroundColours)
{
    QImage dest = FilledImage(2, 1, clBlack);
    QImage mask = MonoImage(2, 1, [](int x, int) { return x == 1; });
    TDeviceContext destDc(&dest);
    TDeviceContext maskDc(&mask);
    // These are colours other than black and white, so the result shows which one each bit takes:
    // the clear bit gives lime and the set bit fuchsia.
    SetTextColor(&destDc, clLime);
    SetBkColor(&destDc, clFuchsia);
    BitBlt(&destDc, 0, 0, 2, 1, &maskDc, 0, 0, SRCCOPY);
    EXPECT_EQ(At(dest, 0, 0), clLime);
    EXPECT_EQ(At(dest, 1, 0), clFuchsia);
}

TEST(BitBlt, SrcCopyToOneBitSetsThePixelsOfTheSourceBackgroundColour)
{
    QImage source = ColorImage(3, 1, [](int x, int) { return x == 2 ? clTeal : clBlack; });
    QImage mask = MonoImage(3, 1, [](int, int) { return false; });
    TDeviceContext sourceDc(&source);
    TDeviceContext maskDc(&mask);
    // The background colour that decides is the one of the colour source, not that of the one-bit
    // target. Pixels equal to it become 1, the others 0.
    SetBkColor(&sourceDc, clTeal);
    BitBlt(&maskDc, 0, 0, 3, 1, &sourceDc, 0, 0, SRCCOPY);
    EXPECT_EQ(mask.pixelIndex(0, 0), 0);
    EXPECT_EQ(mask.pixelIndex(1, 0), 0);
    EXPECT_EQ(mask.pixelIndex(2, 0), 1);
}

TEST(BitBlt, SrcCopyBetweenColourPicturesCopiesAndOverlapsSafely)
{
    QImage image = ColorImage(4, 1, [](int x, int) { return TColor(x + 1); });
    TDeviceContext dc(&image);
    // Source and target are the same row, shifted by one. Copying in place from left to right
    // would read pixels already overwritten and give 1, 1, 1, 1; the right result is 1, 1, 2, 3.
    BitBlt(&dc, 1, 0, 3, 1, &dc, 0, 0, SRCCOPY);
    EXPECT_EQ(At(image, 0, 0), TColor(1));
    EXPECT_EQ(At(image, 1, 0), TColor(1));
    EXPECT_EQ(At(image, 2, 0), TColor(2));
    EXPECT_EQ(At(image, 3, 0), TColor(3));
}

TEST(PatBlt, FillsWithTheBrush)
{
    QImage image = FilledImage(2, 2, clBlack);
    TDeviceContext dc(&image);
    dc.BrushColor = clAqua;
    // The rectangle is one pixel wide and two high, so column 0 is filled and column 1 keeps its
    // black.
    EXPECT_TRUE(PatBlt(&dc, 0, 0, 1, 2, PATCOPY));
    EXPECT_EQ(At(image, 0, 1), clAqua);
    EXPECT_EQ(At(image, 1, 1), clBlack);
    // PatBlt has no source picture, so an operation that needs one is refused.
    EXPECT_FALSE(PatBlt(&dc, 0, 0, 1, 1, SRCCOPY));
}

// The right and bottom edges do not belong to the rectangle, so a Rect(0, 0, 5, 4) covers the 5 by
// 4 picture exactly.
bool Inside(const TRect& r, int x, int y) { return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom; }

TEST(PatBlt, FillsTheRectangleClippedToTheTargetOnColourPictures)
{
    // In order: over the top left corner, over the bottom right one, taller than the picture,
    // wholly outside, and the whole picture. The first paints only columns 0 to 1 and rows 0 to 2.
    const TRect rects[] = {Rect(-2, -1, 2, 3), Rect(3, 2, 13, 12), Rect(1, 0, 2, 5), Rect(6, 5, 8, 7),
                           Rect(0, 0, 5, 4)};
    for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32}) {
        for (const TRect& r : rects) {
            QImage image = FilledImage(5, 4, clBlack).convertToFormat(format);
            TDeviceContext dc(&image);
            dc.BrushColor = clAqua;
            // A rectangle that lies wholly outside paints nothing but still counts as success.
            EXPECT_TRUE(PatBlt(&dc, r.Left, r.Top, r.Width(), r.Height(), PATCOPY));
            // Every pixel is compared, so painting too much is caught as well as painting too
            // little.
            for (int y = 0; y < 4; ++y)
                for (int x = 0; x < 5; ++x)
                    EXPECT_EQ(image.pixel(x, y), Q(Inside(r, x, y) ? clAqua : clBlack))
                        << format << " (" << r.Left << "," << r.Top << ") at " << x << "," << y;
        }
    }
}

TEST(BitBlt, WithoutContextOrSourceDoesNothing)
{
    QImage image = FilledImage(1, 1, clBlack);
    TDeviceContext dc(&image);
    EXPECT_FALSE(BitBlt(nullptr, 0, 0, 1, 1, &dc, 0, 0, SRCCOPY));
    EXPECT_FALSE(BitBlt(&dc, 0, 0, 1, 1, nullptr, 0, 0, SRCCOPY));
    // The setter normally returns a colour, so without a context it answers with this marker.
    EXPECT_EQ(SetTextColor(nullptr, clRed), CLR_INVALID);
}

}  // namespace
