// TButtonGlyph: the glyph picture, its image count and the state images.
#include "u_comp_TGoodBtn.h"

#include "gfx/BitBlt.h"
#include "gfx/DeviceContext.h"

namespace {

// Paints the pixels of the one-bit mask's set bits in the device context's brush colour.
void PaintThroughMask(TCanvas& canvas, int x, int y, int width, int height, TBitmap& mask)
{
    // With black text and white background, a one-bit source expands to all zeros for clear bits
    // and all ones for set bits. The raster operation then keeps the destination under zeros and
    // takes the brush under ones; other text or background colours would mix the two.
    HDC dc = canvas.Handle();
    SetTextColor(dc, clBlack);
    SetBkColor(dc, clWhite);
    BitBlt(dc, x, y, width, height, mask.Canvas().Handle(), 0, 0, ROP_DSPDxax);
}

}  // namespace

TButtonGlyph::TButtonGlyph() : glyphBitmap_(std::make_unique<TBitmap>())
{
    glyphBitmap_->OnChange = [this](TBitmap* sender) { GlyphBitmapChanged(sender); };
    if (!SharedGlyphCache)
        SharedGlyphCache = new TGlyphCache;
}

// The bitmap goes first: its pointer is already null while it is being deleted, so
// GlyphBitmapChanged ignores a change event raised then. The images must be dropped before the
// cache is tested, because giving back the list is what can leave the cache empty.
TButtonGlyph::~TButtonGlyph()
{
    glyphBitmap_.reset();
    DropImages();
    if (SharedGlyphCache && SharedGlyphCache->IsEmpty()) {
        delete SharedGlyphCache;
        SharedGlyphCache = nullptr;
    }
}

void TButtonGlyph::AssignGlyph(const TBitmap* value)
{
    DropImages();
    glyphBitmap_->Assign(value);
    if (!value || value->Height() <= 0)
        return;
    keyColor_ = value->TransparentColor();
    // A width that is no multiple of the height leaves the image count as it was. A 64 by 16
    // picture gives 4 and an 80 by 16 one gives 5, which becomes 1. The limit is applied before
    // narrowing to TNumGlyphs, and a zero-width picture gives 0, which SetImageCount ignores.
    if (value->Width() % value->Height() != 0)
        return;
    const int count = value->Width() / value->Height();
    SetImageCount(TNumGlyphs(count > 4 ? 1 : count));
}

void TButtonGlyph::SetImageCount(TNumGlyphs value)
{
    // Zero must never be stored, since StateImage and PlaceContent divide by the count.
    if (value == 0 || value == imageCount_)
        return;
    DropImages();
    imageCount_ = value;
}

void TButtonGlyph::DropImages()
{
    // All slots are released before the list is given back, because GiveBack frees only a list
    // with no slot in use. The pointer is cleared even if the list lives on, as another painter
    // may free it later.
    for (int& slot : stateSlots_) {
        if (slot != -1)
            sharedList_->ReleaseSlot(slot);
        slot = -1;
    }
    if (SharedGlyphCache)
        SharedGlyphCache->GiveBack(sharedList_);
    sharedList_ = nullptr;
}

void TButtonGlyph::GlyphBitmapChanged(TBitmap* sender)
{
    if (!glyphBitmap_ || sender != glyphBitmap_.get())
        return;
    keyColor_ = glyphBitmap_->TransparentColor();
    DropImages();
    if (OnGlyphChanged)
        OnGlyphChanged(this);
}

int TButtonGlyph::StateImage(TGlyphState state, TColor faceColor)
{
    // This mapping precedes the slot lookup, so both states share one slot and one image when the
    // picture has no separate image for gsDown.
    if (state == gsDown && imageCount_ < 3)
        state = gsUp;
    if (stateSlots_[state] != -1)
        return stateSlots_[state];
    if (glyphBitmap_->Width() == 0 && glyphBitmap_->Height() == 0)
        return -1;
    // The division drops a remainder: a picture 33 pixels wide with 2 images gives 16 each, and
    // the last column is not used.
    const int width = glyphBitmap_->Width() / imageCount_;
    const int height = glyphBitmap_->Height();
    if (!sharedList_) {
        // The constructor's cache may be gone by now: another painter's destructor deletes it when
        // it is empty, even while this painter still exists without a list.
        if (!SharedGlyphCache)
            SharedGlyphCache = new TGlyphCache;
        sharedList_ = SharedGlyphCache->ListFor(width, height);
    }
    try {
        BuildImage(state, faceColor, width, height);
    } catch (...) {
        GiveBackListWithoutSlots();
        throw;
    }
    const int result = stateSlots_[state];
    glyphBitmap_->Dormant();
    return result;
}

void TButtonGlyph::GiveBackListWithoutSlots()
{
    // One remaining slot means that another state's image still lives in the list, so the list has
    // to stay.
    for (int slot : stateSlots_) {
        if (slot != -1)
            return;
    }
    if (SharedGlyphCache)
        SharedGlyphCache->GiveBack(sharedList_);
    sharedList_ = nullptr;
}

void TButtonGlyph::BuildImage(TGlyphState state, TColor faceColor, int width, int height)
{
    auto image = std::make_unique<TBitmap>();
    image->SetWidth(width);
    image->SetHeight(height);
    const TRect destRect = Rect(0, 0, width, height);
    image->Canvas().Brush().SetColor(faceColor);
    // A state without an image of its own in the picture uses image 0. With images 16 pixels wide,
    // source 1 covers the columns from 16 up to 32.
    const int source = int(state) < imageCount_ ? int(state) : 0;
    const TRect sourceRect = Rect(source * width, 0, (source + 1) * width, height);
    if (state == gsDisabled) {
        auto mask = std::make_unique<TBitmap>();
        if (imageCount_ > 1)
            PaintDisabledFromImage(*image, *mask, sourceRect, faceColor);
        else
            EmbossGlyph(*image, *mask, faceColor, width, height);
    } else {
        // BrushCopy replaces the key-colour pixels with the brush, here the face colour set above.
        image->Canvas().BrushCopy(destRect, glyphBitmap_.get(), sourceRect, keyColor_);
    }
    // No mask is stored, so the face colour is baked into the image and a new face colour needs
    // new images. The slot is recorded only once AddImage has succeeded; after a failure the state
    // still counts as not built.
    stateSlots_[state] = sharedList_->AddImage(image.get(), nullptr);
}

// Image 1 of the picture, its white, grey and key-colour pixels painted in the
// highlight, shadow and face colours. Each mask is taken from the unchanged picture, so
// the maps do not feed each other; where two keys are one colour, the later map wins.
void TButtonGlyph::PaintDisabledFromImage(TBitmap& image, TBitmap& mask, const TRect& sourceRect, TColor faceColor)
{
    const int width = sourceRect.Width();
    const int height = sourceRect.Height();
    const TRect destRect = Rect(0, 0, width, height);
    TCanvas& glyph = glyphBitmap_->Canvas();
    image.Canvas().CopyRect(destRect, glyph, sourceRect);
    mask.SetWidth(width);
    mask.SetHeight(height);
    mask.SetMonochrome(true);
    struct ColorMap {
        TColor key;
        TColor replacement;
    };
    const ColorMap maps[] = {{clWhite, clBtnHighlight}, {clGray, clBtnShadow}, {ColorToRGB(keyColor_), faceColor}};
    for (const ColorMap& map : maps) {
        // Copying from colour to one bit sets the bits of pixels that match the source canvas's
        // background colour, so the key goes into the glyph canvas's brush and not the mask's.
        glyph.Brush().SetColor(map.key);
        mask.Canvas().CopyRect(destRect, glyph, sourceRect);
        image.Canvas().Brush().SetColor(map.replacement);
        PaintThroughMask(image.Canvas(), 0, 0, width, height, mask);
    }
}

// The glyph's black pixels in the shadow colour on the face colour, each with the
// highlight colour one pixel right and down where no shadow pixel lies.
void TButtonGlyph::EmbossGlyph(TBitmap& image, TBitmap& mask, TColor faceColor, int width, int height)
{
    mask.Assign(glyphBitmap_.get());
    mask.Canvas().Brush().SetColor(clBlack);
    mask.SetWidth(width);
    // A glyph that is already one-bit would not be converted by the last step. It is therefore
    // first expanded to colour with white for clear bits and black for set ones, which swaps its
    // colours, and then converted with white as the key. Either way the glyph's black pixels end
    // up as set bits.
    if (mask.Monochrome()) {
        mask.Canvas().Font().SetColor(clWhite);
        mask.SetMonochrome(false);
        mask.Canvas().Brush().SetColor(clWhite);
    }
    mask.SetMonochrome(true);

    TCanvas& canvas = image.Canvas();
    canvas.Brush().SetColor(faceColor);
    canvas.FillRect(Rect(0, 0, width, height));
    // The highlight goes first so that the shadow covers it where they meet. A black pixel at (3,
    // 3) puts a highlight at (4, 4), which stays visible only if the glyph is not black there too.
    canvas.Brush().SetColor(clBtnHighlight);
    PaintThroughMask(canvas, 1, 1, width, height, mask);
    canvas.Brush().SetColor(clBtnShadow);
    PaintThroughMask(canvas, 0, 0, width, height, mask);
}
