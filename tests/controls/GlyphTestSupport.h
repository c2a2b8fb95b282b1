#pragma once
// Helpers of the glyph tests: pictures with known key, white and grey pixels, reading
// back a slot's image from a glyph list, and a check that every test leaves the
// program-wide cache as it found it (null).

#include "platform/gfx/GfxTestSupport.h"

#include "u_comp_TGoodBtn.h"

#include "gfx/DeviceContext.h"
#include "gfx/SystemImageList.h"

#include <gtest/gtest.h>

namespace glyphtest {

using namespace gfxtest;

constexpr TColor Key = clOlive;  // the lower-left pixel of every test picture
constexpr TColor Other = 0x00336699;

// Image i of a picture of `count` images, each width x height: a frame of key colour
// (the lower-left pixel is always key) around bands of white, grey, another colour and
// the image's own colour, so that each colour map shows in each image.
inline TColor PicturePixel(int x, int y, int width, int height)
{
    const int image = x / width;
    const int local = x % width;
    if (local == 0 || y == height - 1)
        return Key;
    switch (local % 5) {
    case 1: return clWhite;
    case 2: return clGray;
    case 3: return Other;
    case 4: return Key;
    default: return TColor(0x00102030 + image * 0x10);
    }
}

inline std::unique_ptr<TBitmap> Picture(int count, int width, int height)
{
    return BitmapOf(ColorImage(count * width, height, [=](int x, int y) { return PicturePixel(x, y, width, height); }));
}

// The image stored in a slot, drawn on its own.
inline QImage SlotImage(TGlyphList* list, int slot)
{
    QImage image = FilledImage(list->Width(), list->Height(), clFuchsia);
    TDeviceContext dc(&image);
    ImageList_DrawEx(list->Handle(), slot, &dc, 0, 0, 0, 0, CLR_NONE, clNone, ILD_NORMAL);
    return image;
}

class GlyphTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PinSystemColors();
        ASSERT_EQ(SharedGlyphCache, nullptr) << "an earlier test left the cache alive";
        bitmapsAtStart = TBitmap::InstanceCount();
    }
    void TearDown() override
    {
        EXPECT_EQ(SharedGlyphCache, nullptr) << "the last painter frees the cache";
        EXPECT_EQ(TBitmap::InstanceCount(), bitmapsAtStart) << "every bitmap made is freed";
    }
    int bitmapsAtStart = 0;
};

}  // namespace glyphtest
