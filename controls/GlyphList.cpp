/*
 * Hands out image positions by pairing a bit set of taken slots with a separate count of stored
 * images.
 */
#include "GlyphList.h"

#include "rtl/Exceptions.h"

TGlyphList::TGlyphList(int width, int height) : TImageList(width, height) {}

TGlyphList::~TGlyphList() = default;

int TGlyphList::TakeSlot()
{
    // OpenBit gives the lowest clear bit, or Size() when there is none: with slots 0 to 2 taken,
    // an image is appended as slot 3 and the set grows to 4 bits.
    int slot = usedSlots_.OpenBit();
    if (slot >= usedSlots_.Size()) {
        slot = Add(nullptr, nullptr);
        if (slot < 0)
            throw EOutOfResources("Ressources système insuffisantes");
        usedSlots_.SetSize(slot + 1);
    }
    usedSlots_.Set(slot, true);
    return slot;
}

int TGlyphList::AddImage(const TBitmap* image, const TBitmap* mask)
{
    const int slot = TakeSlot();
    Replace(slot, image, mask);
    ++usedCount_;
    return slot;
}

void TGlyphList::ReleaseSlot(int slot)
{
    if (!usedSlots_.Get(slot))
        return;
    --usedCount_;
    usedSlots_.Set(slot, false);
}
