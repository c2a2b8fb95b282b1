// TGlyphList: slots handed out, released and reused without moving any image.
#include "GlyphTestSupport.h"

#include "rtl/Exceptions.h"

using namespace glyphtest;

namespace {

// Lowers the program-wide pixel limit for one scope. The old value is read in the initialiser,
// before the body changes it, and the destructor puts it back even when a failed ASSERT or FAIL
// leaves the test early, so later tests get the usual limit.
struct StorageLimit {
    explicit StorageLimit(qint64 pixels) : saved(ImageListStorageLimit()) { SetImageListStorageLimit(pixels); }
    ~StorageLimit() { SetImageListStorageLimit(saved); }
    qint64 saved;
};

// Copies the slot bits, true for a taken slot, so that one comparison checks both their number and
// their pattern.
std::vector<bool> Marks(const TGlyphList& list)
{
    std::vector<bool> marks;
    for (int i = 0; i < list.UsedSlots().Size(); ++i)
        marks.push_back(list.UsedSlots().Get(i));
    return marks;
}

class GlyphListTest : public GlyphTest {
protected:
    // Made while the fixture is constructed, so before SetUp counts the bitmaps, and destroyed
    // after TearDown counts them again. It is therefore in both counts and does not upset the leak
    // check.
    std::unique_ptr<TBitmap> image = BitmapOf(FilledImage(92, 24, clRed));
};

TEST_F(GlyphListTest, StartsWithNoSlot)
{
    TGlyphList list(92, 24);
    EXPECT_EQ(list.Width(), 92);
    EXPECT_EQ(list.Height(), 24);
    EXPECT_EQ(list.UsedSlots().Size(), 0);
    EXPECT_EQ(list.UsedCount(), 0);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_TRUE(list.Masked());
    EXPECT_EQ(list.AllocBy(), 4);
}

TEST_F(GlyphListTest, RefusesBadSizesAsTheImageListDoes)
{
    EXPECT_THROW(TGlyphList(0, 24), EInvalidOperation);
    EXPECT_THROW(TGlyphList(24, 32769), EInvalidOperation);
}

TEST_F(GlyphListTest, FirstAddsReturnSlotsZeroAndOne)
{
    TGlyphList list(92, 24);
    EXPECT_EQ(list.AddImage(image.get(), nullptr), 0);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.UsedCount(), 1);
    EXPECT_EQ(list.Handle()->Flags, ILC_COLORDDB | ILC_MASK);
    EXPECT_EQ(list.Handle()->Capacity, 4);
    EXPECT_EQ(list.AddImage(image.get(), nullptr), 1);
}

TEST_F(GlyphListTest, ReleasedSlotsAreReusedLowestFirstBeforeTheListGrows)
{
    TGlyphList list(92, 24);
    for (int i = 0; i < 3; ++i)
        list.AddImage(image.get(), nullptr);
    // Slot 1 is released first, yet slot 0 comes back first: reuse goes by slot number, not by the
    // order of release. The third add finds no free slot and appends slot 3.
    list.ReleaseSlot(1);
    list.ReleaseSlot(0);
    EXPECT_EQ(list.AddImage(image.get(), nullptr), 0);
    EXPECT_EQ(list.AddImage(image.get(), nullptr), 1);
    EXPECT_EQ(list.AddImage(image.get(), nullptr), 3);
    EXPECT_EQ(list.Count(), 4);
    EXPECT_EQ(list.UsedCount(), 4);
}

TEST_F(GlyphListTest, ReleasingTwiceChangesNothing)
{
    TGlyphList list(92, 24);
    list.AddImage(image.get(), nullptr);
    list.AddImage(image.get(), nullptr);
    list.ReleaseSlot(0);
    // The second release finds the mark already cleared and must not lower the count again: two
    // adds less one release leave 1.
    list.ReleaseSlot(0);
    EXPECT_EQ(list.UsedCount(), 1);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(Marks(list), std::vector<bool>({false, true}));
}

TEST_F(GlyphListTest, ReleasingKeepsTheImageAndAddingIntoTheSlotReplacesIt)
{
    TGlyphList list(92, 24);
    const int slot = list.AddImage(image.get(), nullptr);
    list.ReleaseSlot(slot);
    EXPECT_EQ(list.Count(), 1);
    // A release clears only the mark. Count stays 1 and the old pixels can still be drawn until
    // the next add overwrites them.
    EXPECT_EQ(At(SlotImage(&list, slot), 5, 5), clRed);
    auto blue = BitmapOf(FilledImage(92, 24, clBlue));
    EXPECT_EQ(list.AddImage(blue.get(), nullptr), slot);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(At(SlotImage(&list, slot), 5, 5), clBlue);
}

TEST_F(GlyphListTest, TheCallerKeepsItsBitmap)
{
    TGlyphList list(92, 24);
    const int slot = list.AddImage(image.get(), nullptr);
    // Painting over the source after the add must not show in the slot, which proves that the list
    // holds its own copy of the pixels.
    image->Canvas().Brush().SetColor(clGreen);
    image->Canvas().FillRect(Rect(0, 0, 92, 24));
    EXPECT_EQ(At(SlotImage(&list, slot), 0, 0), clRed);
}

TEST_F(GlyphListTest, ReleasingASlotOutsideTheListFails)
{
    TGlyphList list(92, 24);
    list.AddImage(image.get(), nullptr);
    // With one slot in the list, 1 is the first index past its end. The error has to come before
    // the used count is lowered, so the count is still 1 after three failures.
    for (int slot : {-1, 1, 50}) {
        try {
            list.ReleaseSlot(slot);
            FAIL() << slot;
        } catch (const EBitsError& error) {
            EXPECT_EQ(error.Message(), "Indice de bits hors limites");
        }
    }
    EXPECT_EQ(list.UsedCount(), 1);
    EXPECT_EQ(Marks(list), std::vector<bool>({true}));
}

TEST_F(GlyphListTest, TakeSlotMarksWithoutCounting)
{
    TGlyphList list(92, 24);
    // Taking a slot grows the list and sets the mark but leaves UsedCount alone; the mark is what
    // makes the second call return 1.
    EXPECT_EQ(list.TakeSlot(), 0);
    EXPECT_EQ(list.UsedCount(), 0);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(Marks(list), std::vector<bool>({true}));
    EXPECT_EQ(list.TakeSlot(), 1);
}

TEST_F(GlyphListTest, AFailedReplaceLeavesItsSlotTakenAndUncounted)
{
    TGlyphList list(92, 24);
    // One pixel narrower than the list's 92. AddImage has already taken slot 0 when the size is
    // refused, so the mark stays while the count is never raised, and the next add gets slot 1.
    auto small = BitmapOf(FilledImage(91, 24, clRed));
    try {
        list.AddImage(small.get(), nullptr);
        FAIL();
    } catch (const EInvalidOperation& error) {
        EXPECT_EQ(error.Message(), "Taille d'image incorrecte");
    }
    EXPECT_EQ(list.UsedCount(), 0);
    EXPECT_EQ(Marks(list), std::vector<bool>({true}));
    // Not handed out again while the list exists.
    EXPECT_EQ(list.AddImage(image.get(), nullptr), 1);
    list.ReleaseSlot(1);
    EXPECT_EQ(list.AddImage(image.get(), nullptr), 1);
}

TEST_F(GlyphListTest, ASystemListThatCannotBeMadeMarksNoSlot)
{
    // A single image needs 92 * 24 = 2208 pixels, far above 100. The constructor still succeeds;
    // the error appears at the first add, before a slot is marked.
    StorageLimit limit(100);
    TGlyphList list(92, 24);
    try {
        list.AddImage(image.get(), nullptr);
        FAIL();
    } catch (const EInvalidOperation& error) {
        EXPECT_EQ(error.Message(), "ImageList incorrecte");
    }
    EXPECT_EQ(list.UsedSlots().Size(), 0);
    EXPECT_EQ(list.UsedCount(), 0);
}

TEST_F(GlyphListTest, AnAppendThatFailsMarksNoSlotAndKeepsTheOthers)
{
    // Room for exactly the first four images, 8832 pixels. Reusing slot 2 needs no new storage and
    // works at the limit, while a fifth image would have to grow the list and fails.
    StorageLimit limit(4 * 92 * 24);
    TGlyphList list(92, 24);
    for (int i = 0; i < 4; ++i)
        list.AddImage(image.get(), nullptr);
    list.ReleaseSlot(2);
    EXPECT_EQ(list.AddImage(image.get(), nullptr), 2);
    EXPECT_THROW(list.AddImage(image.get(), nullptr), EOutOfResources);
    EXPECT_EQ(list.UsedSlots().Size(), 4);
    EXPECT_EQ(Marks(list), std::vector<bool>({true, true, true, true}));
    EXPECT_EQ(list.UsedCount(), 4);
    EXPECT_EQ(list.Count(), 4);
}

TEST_F(GlyphListTest, StorageGrowsByFourImages)
{
    TGlyphList list(92, 24);
    for (int i = 0; i < 5; ++i)
        list.AddImage(image.get(), nullptr);
    // The fifth image exceeds the first capacity of 4, which then grows by AllocBy, also 4, to 8.
    EXPECT_EQ(list.Handle()->Capacity, 8);
    EXPECT_EQ(list.Count(), 5);
}

}  // namespace
