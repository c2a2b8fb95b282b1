// TGlyphCache: one list per image size, created on demand and freed once unused.
#include "GlyphTestSupport.h"

#include "rtl/Exceptions.h"

using namespace glyphtest;

namespace {

class GlyphCacheTest : public GlyphTest {
protected:
    std::unique_ptr<TBitmap> image = BitmapOf(FilledImage(92, 24, clRed));
};

TEST_F(GlyphCacheTest, StartsEmpty)
{
    TGlyphCache cache;
    EXPECT_TRUE(cache.IsEmpty());
    EXPECT_TRUE(cache.KnownLists().empty());
}

TEST_F(GlyphCacheTest, OneListPerSizeInTheOrderOfCreation)
{
    TGlyphCache cache;
    TGlyphList* first = cache.ListFor(92, 24);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(cache.ListFor(92, 24), first);
    // Swapping width and height must give a different list, so a key such as the area or an
    // unordered pair would fail here.
    TGlyphList* second = cache.ListFor(24, 92);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->Width(), 24);
    EXPECT_EQ(second->Height(), 92);
    EXPECT_EQ(cache.KnownLists(), std::vector<TGlyphList*>({first, second}));
    EXPECT_EQ(cache.ListFor(92, 24), first);
    EXPECT_EQ(cache.ListFor(24, 92), second);
    EXPECT_FALSE(cache.IsEmpty());
    // Neither list has an image, so giving it back frees it, and the pointer must not be used
    // afterwards.
    cache.GiveBack(first);
    cache.GiveBack(second);
    EXPECT_TRUE(cache.IsEmpty());
}

TEST_F(GlyphCacheTest, GiveBackKeepsAListInUseAndFreesItOnceItsLastSlotIsReleased)
{
    TGlyphCache cache;
    TGlyphList* list = cache.ListFor(92, 24);
    const int slot = list->AddImage(image.get(), nullptr);
    // AddImage made the slot count as in use, so this call has to leave the list registered and
    // its pointer valid.
    cache.GiveBack(list);
    EXPECT_EQ(cache.KnownLists(), std::vector<TGlyphList*>({list}));
    // The release comes first, since GiveBack decides by the slots in use at the moment it is
    // called.
    list->ReleaseSlot(slot);
    cache.GiveBack(list);
    EXPECT_TRUE(cache.IsEmpty());
}

TEST_F(GlyphCacheTest, GiveBackFreesAListWhoseOnlySlotIsTakenButUncounted)
{
    TGlyphCache cache;
    TGlyphList* list = cache.ListFor(92, 24);
    // TakeSlot reserves a slot without counting it as in use, unlike AddImage, so it does not keep
    // the list alive.
    list->TakeSlot();
    cache.GiveBack(list);
    EXPECT_TRUE(cache.IsEmpty());
}

TEST_F(GlyphCacheTest, GiveBackOfOneListLeavesTheOthers)
{
    TGlyphCache cache;
    TGlyphList* a = cache.ListFor(92, 24);
    TGlyphList* b = cache.ListFor(18, 18);
    TGlyphList* c = cache.ListFor(24, 92);
    // Removing the middle list shows that the remaining ones keep their order.
    cache.GiveBack(b);
    EXPECT_EQ(cache.KnownLists(), std::vector<TGlyphList*>({a, c}));
    cache.GiveBack(a);
    cache.GiveBack(c);
}

TEST_F(GlyphCacheTest, GiveBackOfNullDoesNothing)
{
    TGlyphCache cache;
    TGlyphList* list = cache.ListFor(92, 24);
    cache.GiveBack(nullptr);
    EXPECT_EQ(cache.KnownLists(), std::vector<TGlyphList*>({list}));
    cache.GiveBack(list);
}

TEST_F(GlyphCacheTest, GiveBackOfNullAlsoWithoutTheSharedCache)
{
    // The test relies on starting without a shared cache, so no painter from an earlier test may
    // have left one behind.
    ASSERT_EQ(SharedGlyphCache, nullptr);
    TButtonGlyph first;
    {
        // The inner scope destroys the second painter while the first is still alive.
        TButtonGlyph second;
    }
    // The cache that the first painter made went with the second one, which found it
    // empty; the first one's DropImages gives back its null list without a cache.
    EXPECT_EQ(SharedGlyphCache, nullptr);
    first.DropImages();
    EXPECT_EQ(SharedGlyphCache, nullptr);
}

TEST_F(GlyphCacheTest, ABadSizeRegistersNothingAndFailsAgain)
{
    TGlyphCache cache;
    TGlyphList* list = cache.ListFor(92, 24);
    // The second attempt shows that the failed one left no entry behind: a half-registered list
    // would be found and returned instead of throwing.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            cache.ListFor(0, 24);
            FAIL();
        } catch (const EInvalidOperation& error) {
            EXPECT_EQ(error.Message(), "Taille d'image incorrecte");
        }
        EXPECT_EQ(cache.KnownLists(), std::vector<TGlyphList*>({list}));
    }
    EXPECT_THROW(cache.ListFor(24, 0), EInvalidOperation);
    // A side that is too large is refused in the same way as a side of 0.
    EXPECT_THROW(cache.ListFor(24, 40000), EInvalidOperation);
    cache.GiveBack(list);
}

}  // namespace
