// TButtonGlyph: the glyph picture, its image count, the state images built from it
// (pixels read back from the shared list), and the life of the shared cache.
#include "GlyphTestSupport.h"

#include "rtl/Exceptions.h"

using namespace glyphtest;

namespace {

// Builds button state images through TButtonGlyph and compares their pixels with colours computed
// here. A painter takes a picture of one to four images side by side; StateImage builds the image
// for a state on first request, puts it in a slot of a list and returns the slot number, which is
// reused until a change of glyph or image count drops the images. Painters with images of one size
// share a list, and a cache that goes with the last painter knows the lists. StorageLimit lowers
// the image storage for one scope, to make builds fail, and then restores it.
struct StorageLimit {
    explicit StorageLimit(qint64 pixels) : saved(ImageListStorageLimit()) { SetImageListStorageLimit(pixels); }
    ~StorageLimit() { SetImageListStorageLimit(saved); }
    // Read in the initializer list, so it is the old limit and not the one that the constructor
    // body sets.
    qint64 saved;
};

class ButtonGlyphTest : public GlyphTest {
protected:
    // The painter with a picture of `count` images of width x height, its count set.
    static void Give(TButtonGlyph& painter, int count, int width, int height)
    {
        // The picture is destroyed when Give returns, yet the tests go on using the glyph, so the
        // painter must hold its own copy.
        auto picture = Picture(count, width, height);
        painter.AssignGlyph(picture.get());
        // This comes after AssignGlyph, which may choose a count from the shape: 96 by 24 gives
        // four. In the other order the shape could override the wanted count.
        painter.SetImageCount(TNumGlyphs(count));
    }

    // What a colour-mapped copy of image `index` of the test picture looks like.
    static void ExpectMapped(const QImage& built, int index, int width, int height,
                             const std::function<TColor(TColor)>& map)
    {
        ASSERT_EQ(built.width(), width);
        ASSERT_EQ(built.height(), height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                ASSERT_EQ(At(built, x, y), map(PicturePixel(index * width + x, y, width, height))) << x << "," << y;
    }

    static TColor UpMap(TColor c, TColor face) { return c == Key ? face : c; }
    // White and grey are replaced before the key colour is looked at. The map therefore does not
    // fit a picture whose key is white, where the painter gives the face colour.
    static TColor DisabledMap(TColor c, TColor face)
    {
        if (c == clWhite)
            return Highlight;
        if (c == clGray)
            return Shadow;
        return c == Key ? face : c;
    }
};

TEST_F(ButtonGlyphTest, Construction)
{
    TButtonGlyph painter;
    EXPECT_NE(SharedGlyphCache, nullptr);
    EXPECT_TRUE(SharedGlyphCache->IsEmpty());
    ASSERT_NE(painter.GlyphBitmap(), nullptr);
    EXPECT_TRUE(painter.GlyphBitmap()->Empty());
    EXPECT_EQ(painter.SharedList(), nullptr);
    // -1 marks a state with no image built yet.
    EXPECT_EQ(painter.StateSlots(), (std::array<int, 3>{-1, -1, -1}));
    EXPECT_EQ(painter.KeyColor(), 0x008080);
    EXPECT_EQ(painter.ImageCount(), 1);
    EXPECT_FALSE(painter.OnGlyphChanged);
}

TEST_F(ButtonGlyphTest, MainWindowPictureWithTwoImages)
{
    TButtonGlyph painter;
    Give(painter, 2, 92, 24);
    ASSERT_EQ(painter.GlyphBitmap()->Width(), 184);
    ASSERT_EQ(painter.ImageCount(), 2);
    // With a picture the key colour carries 0x02000000 on top of the colour itself; at
    // construction it was plain 0x008080.
    EXPECT_EQ(painter.KeyColor(), Key | 0x02000000);

    const int up = painter.StateImage(gsUp, clBtnFace);
    EXPECT_EQ(up, 0);
    ASSERT_NE(painter.SharedList(), nullptr);
    EXPECT_EQ(painter.SharedList()->Width(), 92);
    EXPECT_EQ(painter.SharedList()->Height(), 24);
    ExpectMapped(SlotImage(painter.SharedList(), up), 0, 92, 24, [](TColor c) { return UpMap(c, Face); });

    // With fewer than three images the pressed state borrows the up image, and its own slot stays
    // at -1. Only two slots are in use at the end, one for up and one for disabled.
    EXPECT_EQ(painter.StateImage(gsDown, clBtnFace), up);
    EXPECT_EQ(painter.StateSlots()[gsDown], -1);

    const int disabled = painter.StateImage(gsDisabled, clBtnFace);
    EXPECT_EQ(disabled, 1);
    ExpectMapped(SlotImage(painter.SharedList(), disabled), 1, 92, 24, [](TColor c) { return DisabledMap(c, Face); });
    EXPECT_EQ(painter.SharedList()->UsedCount(), 2);
}

class ButtonGlyphPressed : public ButtonGlyphTest, public ::testing::WithParamInterface<int> {};

TEST_P(ButtonGlyphPressed, ThreeOrFourImagesGiveThePressedStateItsOwnImage)
{
    TButtonGlyph painter;
    Give(painter, GetParam(), 18, 18);
    const int up = painter.StateImage(gsUp, clRed);
    const int down = painter.StateImage(gsDown, clRed);
    EXPECT_NE(down, up);
    EXPECT_EQ(painter.StateSlots()[gsDown], down);
    // The pressed state takes the third image, index 2, mapped like the up image, while disabled
    // uses index 1. With four images, the last is not used by these three states.
    ExpectMapped(SlotImage(painter.SharedList(), down), 2, 18, 18, [](TColor c) { return UpMap(c, clRed); });
    const int disabled = painter.StateImage(gsDisabled, clRed);
    ExpectMapped(SlotImage(painter.SharedList(), disabled), 1, 18, 18, [](TColor c) { return DisabledMap(c, clRed); });
}

INSTANTIATE_TEST_SUITE_P(Counts, ButtonGlyphPressed, ::testing::Values(3, 4));

TEST_F(ButtonGlyphTest, BelowThreeImagesThePressedStateIsTheUpImage)
{
    TButtonGlyph painter;
    Give(painter, 1, 18, 18);
    // Whichever call runs first builds the one image: C++ does not fix the order of the two
    // arguments, and the test holds either way.
    EXPECT_EQ(painter.StateImage(gsDown, clRed), painter.StateImage(gsUp, clBlue));
    EXPECT_EQ(painter.StateSlots()[gsDown], -1);
    EXPECT_EQ(painter.SharedList()->UsedCount(), 1);
}

// The one-image disabled look: black pixels embossed on the face colour.
struct EmbossCase {
    const char* name;
    int blackX;
    int blackY;
};

void PrintTo(const EmbossCase& c, std::ostream* out) { *out << c.name; }


class ButtonGlyphEmboss : public ButtonGlyphTest, public ::testing::WithParamInterface<EmbossCase> {};

TEST_P(ButtonGlyphEmboss, ASingleBlackPixelBecomesShadowWithHighlightBelowRight)
{
    constexpr int W = 10, H = 8;
    const auto [name, bx, by] = GetParam();
    auto picture = BitmapOf(ColorImage(W, H, [&](int x, int y) {
        // The other colours are picked so that none is black: key, white and grey must all end up
        // as plain face colour.
        if (x == bx && y == by)
            return clBlack;
        return (x + y) % 3 == 0 ? Key : (x % 2 ? clWhite : clGray);
    }));
    TButtonGlyph painter;
    painter.AssignGlyph(picture.get());
    painter.SetImageCount(1);
    const int slot = painter.StateImage(gsDisabled, clBtnFace);
    const QImage image = SlotImage(painter.SharedList(), slot);
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            // A black pixel at (3, 2) gives shadow there and highlight at (4, 3); the rest is face
            // colour.
            TColor expected = Face;
            if (x == bx && y == by)
                expected = Shadow;
            else if (x == bx + 1 && y == by + 1)
                expected = Highlight;
            EXPECT_EQ(At(image, x, y), expected) << name << " " << x << "," << y;
        }
    }
}

// On the last column or row the highlight falls outside: for (9, 4) it would be at x = 10 in an
// image 10 wide. It must vanish and not wrap round into the next row.
INSTANTIATE_TEST_SUITE_P(Positions, ButtonGlyphEmboss,
                         ::testing::Values(EmbossCase{"inside", 3, 2}, EmbossCase{"last_column", 9, 4},
                                           EmbossCase{"last_row", 5, 7}, EmbossCase{"corner", 9, 7}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ButtonGlyphTest, EmbossOfAOneBitPictureTakesItsClearPixelsAsBlack)
{
    auto picture = BitmapOf(MonoImage(6, 6, [](int x, int y) { return !(x == 2 && y == 3); }));
    TButtonGlyph painter;
    painter.AssignGlyph(picture.get());
    ASSERT_EQ(painter.ImageCount(), 1);
    // The build must run before SharedList is read, because the painter has no list until then. As
    // two arguments of one call, they could be evaluated in the other order.
    const QImage built = [&] {
        const int slot = painter.StateImage(gsDisabled, clRed);
        return SlotImage(painter.SharedList(), slot);
    }();
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(At(built, x, y), x == 2 && y == 3 ? Shadow : (x == 3 && y == 4 ? Highlight : clRed)) << x << "," << y;
}

TEST_F(ButtonGlyphTest, AWhiteKeyColourTurnsWhitePixelsIntoTheFaceColour)
{
    // The bottom row is all white, and white becomes the key colour. In image 1, column 1 is
    // picture column 5, which is odd and white; column 0 is picture column 4, which is grey.
    auto picture = BitmapOf(ColorImage(8, 4, [](int x, int y) { return y == 3 || x % 2 ? clWhite : clGray; }));
    TButtonGlyph painter;
    painter.AssignGlyph(picture.get());
    painter.SetImageCount(2);
    ASSERT_EQ(painter.KeyColor(), clWhite | 0x02000000);
    const int slot = painter.StateImage(gsDisabled, clRed);
    const QImage built = SlotImage(painter.SharedList(), slot);
    // As the key, white turns into the face colour and not into the highlight it would otherwise
    // give when disabled.
    EXPECT_EQ(At(built, 1, 0), clRed);
    EXPECT_EQ(At(built, 0, 0), Shadow);
}

TEST_F(ButtonGlyphTest, EachStateIsBuiltOnceWhateverTheFaceColour)
{
    TButtonGlyph painter;
    Give(painter, 2, 92, 24);
    const int first = painter.StateImage(gsUp, clRed);
    const int second = painter.StateImage(gsUp, clBlue);
    EXPECT_EQ(first, second);
    EXPECT_EQ(painter.SharedList()->UsedCount(), 1);
    EXPECT_EQ(painter.SharedList()->Count(), 1);
    EXPECT_EQ(At(SlotImage(painter.SharedList(), first), 0, 0), clRed);

    // The Color writer hands the glyph over again; the next request builds anew.
    painter.AssignGlyph(painter.GlyphBitmap());
    // Handing the painter its own bitmap must drop the images without emptying the picture, hence
    // the width check at the end.
    EXPECT_EQ(painter.StateSlots(), (std::array<int, 3>{-1, -1, -1}));
    const int rebuilt = painter.StateImage(gsUp, clBlue);
    EXPECT_EQ(At(SlotImage(painter.SharedList(), rebuilt), 0, 0), clBlue);
    EXPECT_EQ(painter.GlyphBitmap()->Width(), 184);
}

// A picture shape and the count expected after it is assigned; a negative width stands for no
// picture.
struct CountCase {
    const char* name;
    int width;
    int height;
    int expected;
};

void PrintTo(const CountCase& c, std::ostream* out) { *out << c.name; }


class ButtonGlyphAssignCount : public ButtonGlyphTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(ButtonGlyphAssignCount, SetsTheCountFromSquareImages)
{
    TButtonGlyph painter;
    // Starting from 3 makes an untouched count visible. 96 / 24 = 4 is taken as it is; 120 / 24 =
    // 5 is over four and gives 1; 184 is no multiple of 24, so 3 stays, as it does for null.
    painter.SetImageCount(3);
    const auto [name, width, height, expected] = GetParam();
    if (width < 0) {
        painter.AssignGlyph(nullptr);
    } else {
        auto picture = BitmapOf(FilledImage(width, height, Key));
        painter.AssignGlyph(picture.get());
    }
    EXPECT_EQ(painter.ImageCount(), expected) << name;
}

INSTANTIATE_TEST_SUITE_P(Shapes, ButtonGlyphAssignCount,
                         ::testing::Values(CountCase{"four_squares", 96, 24, 4}, CountCase{"five_squares", 120, 24, 1},
                                           CountCase{"one_square", 24, 24, 1}, CountCase{"two_wide_images", 184, 24, 3},
                                           CountCase{"null", -1, 0, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ButtonGlyphTest, SetImageCountKeepsImagesForTheSameCountAndDropsThemForAnother)
{
    TButtonGlyph painter;
    Give(painter, 2, 92, 24);
    painter.StateImage(gsUp, clRed);
    painter.StateImage(gsDisabled, clRed);
    const auto built = painter.StateSlots();
    painter.SetImageCount(2);
    // Zero is ignored: neither the count nor the images change.
    painter.SetImageCount(0);
    EXPECT_EQ(painter.StateSlots(), built);
    EXPECT_EQ(painter.ImageCount(), 2);
    painter.SetImageCount(1);
    EXPECT_EQ(painter.StateSlots(), (std::array<int, 3>{-1, -1, -1}));
    EXPECT_EQ(painter.SharedList(), nullptr);
    // The list goes with its last slot, but the cache stays while the painter lives.
    EXPECT_TRUE(SharedGlyphCache->IsEmpty());
    EXPECT_EQ(painter.ImageCount(), 1);
}

TEST_F(ButtonGlyphTest, AnEmptyPictureGivesMinusOneTakesNoListAndMakesNoCache)
{
    auto first = std::make_unique<TButtonGlyph>();
    TButtonGlyph painter;
    first.reset();  // finds the cache empty and frees it while `painter` lives
    ASSERT_EQ(SharedGlyphCache, nullptr);
    EXPECT_EQ(painter.StateImage(gsUp, clBtnFace), -1);
    EXPECT_EQ(painter.StateImage(gsDisabled, clBtnFace), -1);
    EXPECT_EQ(painter.SharedList(), nullptr);
    EXPECT_EQ(SharedGlyphCache, nullptr);
    // With a picture, the build makes the cache it needs.
    Give(painter, 2, 92, 24);
    EXPECT_EQ(painter.StateImage(gsUp, clBtnFace), 0);
    ASSERT_NE(SharedGlyphCache, nullptr);
    EXPECT_EQ(SharedGlyphCache->KnownLists().size(), 1u);
}

TEST_F(ButtonGlyphTest, TwoPaintersOfOneImageSizeShareOneListAndTheCacheDiesWithTheLast)
{
    auto first = std::make_unique<TButtonGlyph>();
    auto second = std::make_unique<TButtonGlyph>();
    Give(*first, 2, 92, 24);
    Give(*second, 2, 92, 24);
    first->StateImage(gsUp, clBtnFace);
    second->StateImage(gsUp, clBtnFace);
    second->StateImage(gsDisabled, clBtnFace);
    ASSERT_EQ(first->SharedList(), second->SharedList());
    TGlyphList* list = first->SharedList();
    // One slot for the first painter and two for the second: equal pictures share the list, not
    // the images in it.
    EXPECT_EQ(list->UsedCount(), 3);
    EXPECT_EQ(SharedGlyphCache->KnownLists().size(), 1u);

    first.reset();
    ASSERT_NE(SharedGlyphCache, nullptr);
    EXPECT_EQ(SharedGlyphCache->KnownLists(), std::vector<TGlyphList*>({list}));
    EXPECT_EQ(list->UsedCount(), 2);

    second.reset();
    // The list went too, so `list` must not be used from here on.
    EXPECT_EQ(SharedGlyphCache, nullptr);

    TButtonGlyph next;
    EXPECT_NE(SharedGlyphCache, nullptr);
    EXPECT_TRUE(SharedGlyphCache->IsEmpty());
}

TEST_F(ButtonGlyphTest, ANewPictureFreesTheListOfTheOnlyPainterAndKeepsTheCache)
{
    TButtonGlyph painter;
    Give(painter, 2, 92, 24);
    painter.StateImage(gsUp, clBtnFace);
    // Kept to show that the cache object outlives its last list as long as a painter remains.
    TGlyphCache* cache = SharedGlyphCache;
    Give(painter, 2, 18, 18);
    EXPECT_EQ(SharedGlyphCache, cache);
    EXPECT_TRUE(cache->IsEmpty());
    painter.StateImage(gsUp, clBtnFace);
    ASSERT_NE(painter.SharedList(), nullptr);
    EXPECT_EQ(painter.SharedList()->Width(), 18);
    EXPECT_EQ(cache->KnownLists().size(), 1u);
    painter.SetImageCount(1);
    EXPECT_EQ(SharedGlyphCache, cache);
    EXPECT_TRUE(cache->IsEmpty());
}

TEST_F(ButtonGlyphTest, StreamingAPictureIntoTheGlyphRaisesTheChangeEvent)
{
    TButtonGlyph painter;
    Give(painter, 2, 18, 18);
    painter.StateImage(gsUp, clBtnFace);
    int changes = 0;
    painter.OnGlyphChanged = [&](TButtonGlyph* sender) {
        ++changes;
        EXPECT_EQ(sender, &painter);
    };
    // The data goes straight to the bitmap and not through AssignGlyph, so the painter learns of
    // it by the bitmap's change event. Row 17, the last, is lime, which becomes the new key
    // colour.
    painter.GlyphBitmap()->LoadFromBmpData(MakeBmp(
        {.width = 36, .height = 18, .bits = 24, .palette = {},
         .value = [](int x, int y) { return y == 17 ? 0x00FF00u : std::uint32_t(x); }}));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(painter.StateSlots(), (std::array<int, 3>{-1, -1, -1}));
    EXPECT_EQ(painter.SharedList(), nullptr);
    EXPECT_EQ(painter.KeyColor(), clLime | 0x02000000);
    EXPECT_EQ(painter.ImageCount(), 2);
}

TEST_F(ButtonGlyphTest, DrawingOnTheGlyphRaisesTheChangeEvent)
{
    TButtonGlyph painter;
    Give(painter, 2, 18, 18);
    int changes = 0;
    painter.OnGlyphChanged = [&](TButtonGlyph*) { ++changes; };
    painter.GlyphBitmap()->Canvas().FillRect(Rect(0, 0, 2, 2));
    painter.GlyphBitmap()->SetWidth(40);
    EXPECT_EQ(changes, 2);
}

TEST_F(ButtonGlyphTest, NoChangeEventDuringAnyBuild)
{
    for (int count = 1; count <= 4; ++count) {
        TButtonGlyph painter;
        Give(painter, count, 18, 18);
        int glyphChanges = 0;
        int bitmapChanges = 0;
        painter.OnGlyphChanged = [&](TButtonGlyph*) { ++glyphChanges; };
        // The painter's own handler is kept and called from the counting one, so that the painter
        // would still react if a build touched its bitmap. It is captured by value, since OnChange
        // itself is replaced.
        auto handler = painter.GlyphBitmap()->OnChange;
        painter.GlyphBitmap()->OnChange = [&, handler](TBitmap* sender) {
            ++bitmapChanges;
            handler(sender);
        };
        for (TGlyphState state : {gsUp, gsDisabled, gsDown})
            EXPECT_NE(painter.StateImage(state, clBtnFace), -1);
        EXPECT_EQ(glyphChanges, 0) << count;
        EXPECT_EQ(bitmapChanges, 0) << count;
        EXPECT_EQ(painter.StateSlots()[gsUp], painter.StateImage(gsUp, clBtnFace));
    }
}

TEST_F(ButtonGlyphTest, TheChangeHandlerIgnoresOtherSenders)
{
    TButtonGlyph painter;
    Give(painter, 2, 18, 18);
    painter.StateImage(gsUp, clBtnFace);
    int changes = 0;
    painter.OnGlyphChanged = [&](TButtonGlyph*) { ++changes; };
    TBitmap other;
    // The handler compares the sender with the painter's bitmap; a foreign one neither drops
    // images nor raises the event.
    painter.GlyphBitmapChanged(&other);
    EXPECT_EQ(changes, 0);
    EXPECT_NE(painter.StateSlots()[gsUp], -1);
}

TEST_F(ButtonGlyphTest, AssignNullEmptiesDropsAndRaises)
{
    TButtonGlyph painter;
    Give(painter, 2, 18, 18);
    painter.StateImage(gsUp, clBtnFace);
    int changes = 0;
    painter.OnGlyphChanged = [&](TButtonGlyph*) { ++changes; };
    painter.AssignGlyph(nullptr);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(painter.GlyphBitmap()->Empty());
    EXPECT_EQ(painter.StateSlots(), (std::array<int, 3>{-1, -1, -1}));
    EXPECT_EQ(painter.KeyColor(), CLR_INVALID);
    EXPECT_EQ(painter.ImageCount(), 2);
}

TEST_F(ButtonGlyphTest, TheGlyphIsMadeDormantAfterEveryBuildAndOnlyThen)
{
    TButtonGlyph painter;
    Give(painter, 2, 18, 18);
    // Asking for the handle is what allocates it; a build then releases it again.
    painter.GlyphBitmap()->Canvas().Handle();
    ASSERT_TRUE(painter.GlyphBitmap()->HandleAllocated());
    painter.StateImage(gsDisabled, clBtnFace);
    EXPECT_FALSE(painter.GlyphBitmap()->HandleAllocated());

    painter.GlyphBitmap()->Canvas().Handle();
    painter.StateImage(gsDisabled, clBtnFace);  // cached: left alone
    EXPECT_TRUE(painter.GlyphBitmap()->HandleAllocated());
    painter.StateImage(gsUp, clBtnFace);
    EXPECT_FALSE(painter.GlyphBitmap()->HandleAllocated());
}

TEST_F(ButtonGlyphTest, AnImageNarrowerThanOnePixelFailsAndBuildsNothing)
{
    TButtonGlyph painter;
    // Four images in 3 pixels give 3 / 4 = 0 as the image width.
    auto picture = BitmapOf(FilledImage(3, 24, Key));
    painter.AssignGlyph(picture.get());
    painter.SetImageCount(4);
    try {
        painter.StateImage(gsUp, clBtnFace);
        FAIL();
    } catch (const EInvalidOperation& error) {
        EXPECT_EQ(error.Message(), "Taille d'image incorrecte");
    }
    EXPECT_EQ(painter.SharedList(), nullptr);
    EXPECT_EQ(painter.StateSlots()[gsUp], -1);
    EXPECT_TRUE(SharedGlyphCache->IsEmpty());

    painter.GlyphBitmap()->SetHeight(0);  // width 3, height 0: one side only
    // Unlike an empty picture, which quietly gives -1, this one is an error.
    EXPECT_THROW(painter.StateImage(gsUp, clBtnFace), EInvalidOperation);
}

TEST_F(ButtonGlyphTest, AFailedBuildGivesTheListBackFreesItsBitmapsAndTriesAgainNextTime)
{
    TButtonGlyph painter;
    Give(painter, 2, 18, 18);
    const int bitmaps = TBitmap::InstanceCount();
    {
        // One image needs 18 * 18 = 324 pixels, so with a limit of 10 the list cannot be made. The
        // braces end the limit before the retry below.
        StorageLimit limit(10);
        try {
            painter.StateImage(gsDisabled, clBtnFace);
            FAIL();
        } catch (const EInvalidOperation& error) {
            EXPECT_EQ(error.Message(), "ImageList incorrecte");
        }
    }
    // Bitmaps made during the build must be freed on the way out of the exception.
    EXPECT_EQ(TBitmap::InstanceCount(), bitmaps);
    EXPECT_EQ(painter.StateSlots()[gsDisabled], -1);
    EXPECT_EQ(painter.SharedList(), nullptr);
    EXPECT_TRUE(SharedGlyphCache->IsEmpty()) << "the list taken for the build was freed";
    EXPECT_TRUE(painter.GlyphBitmap()->HandleAllocated()) << "not made dormant";
    EXPECT_EQ(painter.StateImage(gsDisabled, clBtnFace), 0);
}

TEST_F(ButtonGlyphTest, AFailedBuildBesideAnotherPaintersSlotsLeavesThemAlone)
{
    TButtonGlyph other;
    Give(other, 2, 18, 18);
    other.StateImage(gsUp, clBtnFace);
    other.StateImage(gsDisabled, clBtnFace);
    // With two images this returns the up slot, so `other` holds two slots and not three.
    other.StateImage(gsDown, clBtnFace);
    TGlyphList* list = other.SharedList();
    TButtonGlyph painter;
    Give(painter, 4, 18, 18);
    {
        StorageLimit limit(2 * 18 * 18);  // the list is full at four images
        painter.StateImage(gsUp, clBtnFace);
        painter.StateImage(gsDisabled, clBtnFace);
        // The list already holds 2 + 2 = 4 images, and a fifth would need it to grow. Failed
        // growth gives EOutOfResources, whereas a list that cannot be made at all gives
        // EInvalidOperation.
        EXPECT_THROW(painter.StateImage(gsDown, clBtnFace), EOutOfResources);
    }
    EXPECT_EQ(painter.SharedList(), list) << "it still holds two slots in it";
    EXPECT_EQ(painter.StateSlots()[gsDown], -1);
    EXPECT_EQ(list->UsedCount(), 4);
    painter.DropImages();
    EXPECT_EQ(SharedGlyphCache->KnownLists(), std::vector<TGlyphList*>({list}));
    // The slots of `other` keep their pixels through the failure and the drop.
    EXPECT_EQ(At(SlotImage(list, other.StateSlots()[gsUp]), 1, 0), clWhite);
}

TEST_F(ButtonGlyphTest, AFailedFirstBuildInAListOthersUseDropsOnlyTheReference)
{
    TButtonGlyph four;
    Give(four, 4, 18, 18);
    for (TGlyphState state : {gsUp, gsDisabled, gsDown})
        four.StateImage(state, clBtnFace);
    TButtonGlyph one;
    Give(one, 1, 18, 18);
    one.StateImage(gsUp, clBtnFace);
    TGlyphList* list = four.SharedList();
    ASSERT_EQ(list->UsedCount(), 4);

    TButtonGlyph painter;
    Give(painter, 1, 18, 18);
    {
        StorageLimit limit(4 * 18 * 18);  // the full list cannot grow
        EXPECT_THROW(painter.StateImage(gsUp, clBtnFace), EOutOfResources);
    }
    EXPECT_EQ(painter.SharedList(), nullptr) << "holds no slot, so keeps no list";
    EXPECT_EQ(SharedGlyphCache->KnownLists(), std::vector<TGlyphList*>({list}));
    EXPECT_EQ(list->UsedCount(), 4);
    // With the limit lifted the list grows, and the new image takes the fifth slot, number 4.
    EXPECT_EQ(painter.StateImage(gsUp, clBtnFace), 4);
    EXPECT_EQ(painter.SharedList(), list);
}

TEST_F(ButtonGlyphTest, DestructionRaisesNoEvent)
{
    // Declared outside the braces, since the handler refers to it and the painter dies inside
    // them.
    int changes = 0;
    {
        TButtonGlyph painter;
        Give(painter, 2, 18, 18);
        painter.StateImage(gsUp, clBtnFace);
        painter.OnGlyphChanged = [&](TButtonGlyph*) { ++changes; };
    }
    EXPECT_EQ(changes, 0);
}

}  // namespace
