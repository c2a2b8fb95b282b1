// TImageList and the system image list under it.
#include "GfxTestSupport.h"

#include "gfx/ImageList.h"
#include "rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <string>

using namespace gfxtest;

namespace {

// Runs the action and gives back the message of an EInvalidOperation. An empty result means that
// nothing was thrown, so a test can compare with "" to demand success. An exception of another
// type passes through and fails the test.
std::string ErrorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const EInvalidOperation& error) {
        return error.Message();
    }
    return "";
}

// Restores the storage limit that a test lowers.
struct StorageLimit {
    // The member initialiser reads the current limit before the body replaces it. The limit
    // outlives the test, so the destructor has to put it back, and it does so even when a failed
    // ASSERT leaves the test early.
    explicit StorageLimit(qint64 pixels) : saved(ImageListStorageLimit()) { SetImageListStorageLimit(pixels); }
    ~StorageLimit() { SetImageListStorageLimit(saved); }
    qint64 saved;
};

TEST(ImageList, RefusesBadSizes)
{
    // Each pair breaks one bound in one direction: zero, negative, or one more than the largest
    // side, 32768, which is accepted below.
    for (auto [w, h] : {std::pair{0, 24}, {-1, 24}, {24, 0}, {24, -5}, {24, 32769}})
        EXPECT_EQ(ErrorOf([&] { TImageList list(w, h); }), "Taille d'image incorrecte") << w << "x" << h;
    EXPECT_NO_THROW(TImageList(1, 32768));
}

TEST(ImageList, HasTheDefaultSettingsAndNoSystemListUntilTheFirstAppend)
{
    TImageList list(92, 24);
    EXPECT_EQ(list.Width(), 92);
    EXPECT_EQ(list.Height(), 24);
    EXPECT_TRUE(list.Masked());
    EXPECT_EQ(list.AllocBy(), 4);
    EXPECT_EQ(list.DrawingStyle(), dsNormal);
    EXPECT_EQ(list.ImageType(), itImage);
    EXPECT_EQ(list.BkColor(), clNone);
    EXPECT_EQ(list.BlendColor(), clNone);
    EXPECT_FALSE(list.ShareImages());
    // Reading the settings above has not created the system list, and Count must give 0 without
    // one.
    EXPECT_FALSE(list.HandleAllocated());
    EXPECT_EQ(list.Count(), 0);
}

TEST(ImageList, AppendCreatesTheSystemListWithRoomForFourAndGrowsByFour)
{
    TImageList list(3, 2);
    EXPECT_EQ(list.Add(nullptr, nullptr), 0);
    // The handle is fetched once and read again after later appends, so growing must enlarge the
    // same system list and not replace it by another.
    HIMAGELIST handle = list.Handle();
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(handle->Flags, ILC_COLORDDB | ILC_MASK);
    EXPECT_EQ(handle->Capacity, 4);
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(list.Add(nullptr, nullptr), i);
    EXPECT_EQ(handle->Capacity, 4);
    // Four images fill the first allocation. The fifth needs room, and AllocBy, 4 by default,
    // takes the capacity from 4 to 8 while the count becomes 5.
    EXPECT_EQ(list.Add(nullptr, nullptr), 4);
    EXPECT_EQ(handle->Capacity, 8);
    EXPECT_EQ(list.Count(), 5);
    EXPECT_EQ(handle->StorageBytes(), handle->Images.sizeInBytes() + handle->Masks.sizeInBytes());
}

TEST(ImageList, ABlankImageIsBlackAndDrawnEverywhere)
{
    TImageList list(2, 2);
    list.Add(nullptr, nullptr);
    QImage target = FilledImage(3, 3, clYellow);
    TDeviceContext dc(&target);
    // A width and height of 0 draw the image at its own size. Placed at (1, 1), the 2x2 image
    // covers (1, 1) to (2, 2) and leaves row 0 and column 0 yellow.
    EXPECT_TRUE(ImageList_DrawEx(list.Handle(), 0, &dc, 1, 1, 0, 0, clNone, clNone, ILD_NORMAL));
    EXPECT_EQ(At(target, 0, 0), clYellow);
    EXPECT_EQ(At(target, 1, 1), clBlack);
    EXPECT_EQ(At(target, 2, 2), clBlack);
}

TEST(ImageList, ReplaceStoresThePictureAndDrawExDrawsEveryPixelUnderTheBlackMask)
{
    TImageList list(4, 3);
    list.Add(nullptr, nullptr);
    list.Add(nullptr, nullptr);
    // The term x + 8 * y runs from 0 to 19 without repeating, as x stays below 8. A shifted or
    // swapped pixel therefore shows up as a wrong colour.
    auto picture = BitmapOf(ColorImage(4, 3, [](int x, int y) { return TColor(0x203040 + x + 8 * y); }));
    list.Replace(1, picture.get(), nullptr);
    QImage target = FilledImage(8, 6, clYellow);
    TDeviceContext dc(&target);
    // The red background would appear wherever a mask bit was set. Replacing without a mask must
    // leave none set, so red may not show anywhere.
    ImageList_DrawEx(list.Handle(), 1, &dc, 2, 1, 0, 0, clRed, clNone, ILD_NORMAL);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 8; ++x) {
            // Drawn at (2, 1), the 4x3 image covers columns 2 to 5 and rows 1 to 3. Target pixel
            // (5, 3), for example, must hold picture pixel (3, 2), which is 0x203040 + 3 + 16.
            const bool inside = x >= 2 && x < 6 && y >= 1 && y < 4;
            EXPECT_EQ(At(target, x, y), inside ? TColor(0x203040 + (x - 2) + 8 * (y - 1)) : clYellow);
        }
    }
    // Image 0 keeps its blank picture.
    ImageList_DrawEx(list.Handle(), 0, &dc, 0, 0, 0, 0, clRed, clNone, ILD_NORMAL);
    EXPECT_EQ(At(target, 0, 0), clBlack);
}

TEST(ImageList, DrawExIsClippedToTheTarget)
{
    TImageList list(4, 4);
    auto picture = BitmapOf(FilledImage(4, 4, clGreen));
    list.Add(picture.get(), nullptr);
    QImage target = FilledImage(3, 3, clYellow);
    TDeviceContext dc(&target);
    // With the left edge at -2, picture columns 2 and 3 land on target columns 0 and 1, and column
    // 2 stays yellow. Starting at row 1, only the first two picture rows fit. A draw that is
    // partly cut off still reports success.
    EXPECT_TRUE(ImageList_DrawEx(list.Handle(), 0, &dc, -2, 1, 0, 0, clNone, clNone, ILD_NORMAL));
    EXPECT_EQ(At(target, 0, 0), clYellow);
    EXPECT_EQ(At(target, 0, 1), clGreen);
    EXPECT_EQ(At(target, 1, 2), clGreen);
    EXPECT_EQ(At(target, 2, 1), clYellow);
    // The list holds one image, so index 5 is refused by the return value and not by an exception.
    EXPECT_FALSE(ImageList_DrawEx(list.Handle(), 5, &dc, 0, 0, 0, 0, clNone, clNone, ILD_NORMAL));
}

TEST(ImageList, AMaskLeavesItsSetPixelsToTheBackgroundColour)
{
    TImageList list(2, 1);
    auto picture = BitmapOf(FilledImage(2, 1, clGreen));
    // Only the pixel at x == 1 has its mask bit set. It is the one where the picture's green must
    // not appear.
    auto mask = BitmapOf(MonoImage(2, 1, [](int x, int) { return x == 1; }));
    list.Add(picture.get(), mask.get());
    QImage target = FilledImage(2, 1, clYellow);
    TDeviceContext dc(&target);
    // CLR_NONE keeps what the target already shows under set mask bits, here yellow. A real
    // background colour, as in the second draw, is painted there instead.
    ImageList_DrawEx(list.Handle(), 0, &dc, 0, 0, 0, 0, CLR_NONE, clNone, ILD_NORMAL);
    EXPECT_EQ(At(target, 0, 0), clGreen);
    EXPECT_EQ(At(target, 1, 0), clYellow);
    ImageList_DrawEx(list.Handle(), 0, &dc, 0, 0, 0, 0, clBlue, clNone, ILD_NORMAL);
    EXPECT_EQ(At(target, 1, 0), clBlue);
}

// Images 5 pixels wide lie at every bit offset of the masks' bytes; each image masks
// other columns in each row, and is drawn partly beyond either edge of the target.
TEST(ImageList, DrawExDrawsEachPixelByItsMaskBitAtAnyPlace)
{
    constexpr int W = 5, H = 3;
    // Row 0 is drawn whole, row 1 masks the one column that depends on the image, and row 2 shows
    // column 2 alone. Image 3, for example, masks only column 3 in row 1.
    const auto masked = [](int image, int x, int y) { return (y == 1 && x == image % W) || (y == 2 && x != 2); };
    // Within an image x * 8 + y reaches at most 34, less than the step of 0x40 between images, so
    // no two pixels of the whole list share a colour.
    const auto colour = [](int image, int x, int y) { return TColor(0x102030 + image * 0x40 + x * 8 + y); };
    TImageList list(W, H);
    for (int image = 0; image < 4; ++image) {
        auto picture = BitmapOf(ColorImage(W, H, [&](int x, int y) { return colour(image, x, y); }));
        auto mask = BitmapOf(MonoImage(W, H, [&](int x, int y) { return masked(image, x, y); }));
        list.Add(picture.get(), mask.get());
    }
    for (int image = 0; image < 4; ++image) {
        // At -3 only image columns 3 and 4 are visible, at 0 and 2 the image fits, and at 6 only
        // columns 0 to 2 fall inside the 9 pixels of the target.
        for (int left : {-3, 0, 2, 6}) {
            for (TColor background : {CLR_NONE, clBlue}) {
                QImage target = FilledImage(9, H + 1, clYellow);
                TDeviceContext dc(&target);
                ImageList_DrawEx(list.Handle(), image, &dc, left, 1, 0, 0, background, clNone, ILD_NORMAL);
                for (int y = 0; y < H + 1; ++y) {
                    for (int x = 0; x < 9; ++x) {
                        const int ix = x - left, iy = y - 1;
                        TColor expected = clYellow;
                        // iy needs no upper check: the target has H + 1 rows and the image starts
                        // at row 1, so iy is at most H - 1.
                        if (ix >= 0 && ix < W && iy >= 0)
                            expected = !masked(image, ix, iy) ? colour(image, ix, iy)
                                       : background == CLR_NONE ? clYellow : background;
                        EXPECT_EQ(At(target, x, y), expected) << image << " at " << left << ": " << x << "," << y;
                    }
                }
            }
        }
    }
}

TEST(ImageList, ReplaceRefusesSmallPicturesAndUnknownIndices)
{
    TImageList list(4, 4);
    auto small = BitmapOf(FilledImage(3, 4, clGreen));
    auto right = BitmapOf(FilledImage(4, 4, clGreen));
    // Nothing has been appended yet, so even index 0 names no image.
    EXPECT_EQ(ErrorOf([&] { list.Replace(0, right.get(), nullptr); }), "Impossible de remplacer l'image");
    list.Add(nullptr, nullptr);
    EXPECT_EQ(ErrorOf([&] { list.Replace(0, small.get(), nullptr); }), "Taille d'image incorrecte");
    // Index 1 is one past the only image. The same bitmap is accepted at index 0 below, which
    // shows that the index alone is the reason for the refusal.
    EXPECT_EQ(ErrorOf([&] { list.Replace(1, right.get(), nullptr); }), "Impossible de remplacer l'image");
    EXPECT_EQ(ErrorOf([&] { list.Replace(-1, right.get(), nullptr); }), "Impossible de remplacer l'image");
    EXPECT_EQ(ErrorOf([&] { list.Replace(0, right.get(), nullptr); }), "");
}

TEST(ImageList, ASystemListThatCannotBeCreatedFailsWithImageListIncorrecte)
{
    // The first allocation has room for four images of 10x10, which is 400 pixels. A limit of 399
    // makes the creation itself fail, and that raises an error where a failed growth returns -1.
    StorageLimit limit(4 * 10 * 10 - 1);
    TImageList list(10, 10);
    EXPECT_EQ(ErrorOf([&] { list.Add(nullptr, nullptr); }), "ImageList incorrecte");
    EXPECT_FALSE(list.HandleAllocated());
    EXPECT_EQ(list.Count(), 0);
}

TEST(ImageList, AnAppendBeyondTheStorageLimitReturnsMinusOne)
{
    // The limit is inclusive: 400 pixels hold the first four images exactly. The fifth would need
    // a larger allocation, so Add gives -1 and the four images stay.
    StorageLimit limit(4 * 10 * 10);
    TImageList list(10, 10);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(list.Add(nullptr, nullptr), i);
    EXPECT_EQ(list.Add(nullptr, nullptr), -1);
    EXPECT_EQ(list.Count(), 4);
}

TEST(ImageList, AWidePictureAppendsOneImagePerWidth)
{
    HIMAGELIST list = ImageList_Create(2, 2, ILC_COLORDDB, 1, 1);
    ASSERT_NE(list, nullptr);
    // A picture 6 pixels wide is cut into three images of width 2, and the result is the index of
    // the first of them. The list was created without ILC_MASK, so an empty mask is passed.
    EXPECT_EQ(ImageList_Add(list, FilledImage(6, 2, clRed), QImage()), 0);
    EXPECT_EQ(ImageList_GetImageCount(list), 3);
    // One pixel is narrower than a single image, so there is nothing to append.
    EXPECT_EQ(ImageList_Add(list, FilledImage(1, 2, clRed), QImage()), -1);
    EXPECT_TRUE(ImageList_Destroy(list));
    EXPECT_EQ(ImageList_Create(0, 2, ILC_COLORDDB, 4, 4), nullptr);
}

}  // namespace
