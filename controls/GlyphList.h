#pragma once
// An image list for glyph images of one size whose positions ("slots") are handed out,
// given back and reused. No image is ever removed, so the index that a painter holds
// stays valid while other painters add and release theirs.
//
// | slot state | bit in UsedSlots | counted in UsedCount | image                          |
// |------------|------------------|----------------------|--------------------------------|
// | taken      | set              | no                   | blank, or its previous image   |
// | in use     | set              | yes                  | the image stored by AddImage   |
// | released   | clear            | no                   | its last image, unchanged      |
//
// A slot stays taken only inside AddImage, and after a replace that failed: it is then
// not handed out again, and does not keep the list from being freed.

#include "gfx/ImageList.h"
#include "rtl/Bits.h"

class TGlyphList : public TImageList {
public:
    // Fails as the image list does ("Taille d'image incorrecte").
    TGlyphList(int width, int height);
    ~TGlyphList() override;

    const TBits& UsedSlots() const { return usedSlots_; }
    int UsedCount() const { return usedCount_; }

    // The lowest slot that is not taken, appending a blank image when there is none;
    // marked as taken, not counted. Fails without marking anything when the image list
    // cannot append ("ImageList incorrecte", or EOutOfResources).
    int TakeSlot();
    // Copies the image (and mask; nullptr: every pixel drawn) into a taken slot and
    // counts it. The caller keeps its bitmaps.
    int AddImage(const TBitmap* image, const TBitmap* mask);
    // Gives a slot back; a released slot again changes nothing. A slot outside the list
    // fails with EBitsError "Indice de bits hors limites".
    void ReleaseSlot(int slot);

private:
    TBits usedSlots_;
    int usedCount_ = 0;
};
