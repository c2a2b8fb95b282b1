#pragma once
// The glyph painter of a glyph push button. It keeps the button's glyph picture
// (GlyphBitmap: ImageCount images of equal width side by side), turns it into one image
// per button state, rendered against the face colour, and keeps each in the glyph list
// that all painters with images of that size share (SharedList, from SharedGlyphCache),
// until the picture, the image count or the bitmap itself changes. It also places and
// draws the glyph and the caption on the button (ButtonGlyphDrawing.cpp).
//
// | event                                           | operation          | images  |
// |-------------------------------------------------|--------------------|---------|
// | a bitmap is handed over (Glyph, Color, Kind)    | AssignGlyph        | dropped |
// | GlyphBitmap changes (assigned, streamed, drawn) | GlyphBitmapChanged | dropped, OnGlyphChanged raised |
// | another non-zero image count                    | SetImageCount      | dropped |
// | the painter is destroyed                        | destructor         | dropped |
//
// A build that fails after it took a glyph list gives the list back when the painter
// holds no slot in it, so the painter never keeps a list that another painter's
// GiveBack could free: SharedList is either null or holds one of this painter's slots.

#include "gfx/Bitmap.h"
#include "gfx/Canvas.h"
#include "gfx/Rect.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// Defined with their values in u_comp_TGoodBtn.h.
enum TGlyphState : std::uint8_t;
enum TButtonLayout : std::uint8_t;
using TNumGlyphs = std::uint8_t;

class TGlyphList;

class TButtonGlyph {
public:
    TButtonGlyph();
    virtual ~TButtonGlyph();
    TButtonGlyph(const TButtonGlyph&) = delete;
    TButtonGlyph& operator=(const TButtonGlyph&) = delete;

    // Owned; the button's Glyph property hands it out to be changed in place.
    TBitmap* GlyphBitmap() const { return glyphBitmap_.get(); }
    TGlyphList* SharedList() const { return sharedList_; }
    // Index in SharedList of each state's image, in TGlyphState order; -1: none built.
    const std::array<int, 3>& StateSlots() const { return stateSlots_; }
    TColor KeyColor() const { return keyColor_; }
    TNumGlyphs ImageCount() const { return imageCount_; }

    // Raised when GlyphBitmap has changed, with the painter as sender.
    std::function<void(TButtonGlyph*)> OnGlyphChanged;

    // Drops the images, copies the bitmap (nullptr empties; GlyphBitmap itself keeps its
    // picture), takes its transparent colour and, for a picture of 1 to 4 square images
    // side by side, their number as the count (5 or more square images: 1).
    void AssignGlyph(const TBitmap* value);
    // A count of 0 or the current one does nothing; another drops the images first.
    void SetImageCount(TNumGlyphs value);
    // Releases every built state's slot and gives the list back.
    void DropImages();
    // The handler of GlyphBitmap's change event; any other sender is ignored.
    void GlyphBitmapChanged(TBitmap* sender);

    // The index in SharedList of the state's image (gsDown stands for gsUp below 3
    // images), built in faceColor on the first request and served from StateSlots
    // afterwards, whatever face colour is named; -1 for an empty GlyphBitmap.
    int StateImage(TGlyphState state, TColor faceColor);

    // Places glyph and caption in contentRect, draws the state's image and
    // the caption, and gives back the caption's rectangle.
    TRect DrawContent(TCanvas& canvas, const TRect& contentRect, const std::string& caption,
                      TButtonLayout layout, int margin, int spacing, TGlyphState state, TColor faceColor);
    // Measures the caption in the canvas's font and places both (see ArrangeContent).
    void PlaceContent(TCanvas& canvas, const TRect& contentRect, const std::string& caption,
                      TButtonLayout layout, int margin, int spacing, TPoint& imageOrigin,
                      TRect& captionRect);
    // Draws the state's image with its top-left corner at (x, y); nothing without a glyph.
    void DrawStateImage(TCanvas& canvas, int x, int y, TGlyphState state, TColor faceColor);
    // The caption in captionRect without background: disabled, white one pixel right and
    // down, then grey; otherwise on one line, centred, in the canvas's font colour.
    static void PaintCaption(TCanvas& canvas, const std::string& caption, const TRect& captionRect,
                             TGlyphState state);
    // The placement itself, from the measured sizes: centred on the layout's cross axis,
    // Margin and Spacing settled on its axis (-1: automatic), moved by contentRect's
    // top-left corner. Signed 32-bit arithmetic, division truncating toward zero.
    static void ArrangeContent(const TRect& contentRect, TPoint imageSize, TPoint captionSize,
                               TButtonLayout layout, int margin, int spacing, TPoint& imageOrigin,
                               TRect& captionRect);

private:
    void BuildImage(TGlyphState state, TColor faceColor, int width, int height);
    void PaintDisabledFromImage(TBitmap& image, TBitmap& mask, const TRect& sourceRect, TColor faceColor);
    void EmbossGlyph(TBitmap& image, TBitmap& mask, TColor faceColor, int width, int height);
    void GiveBackListWithoutSlots();

    std::unique_ptr<TBitmap> glyphBitmap_;
    TGlyphList* sharedList_ = nullptr;
    std::array<int, 3> stateSlots_{-1, -1, -1};
    TColor keyColor_ = 0x008080;
    TNumGlyphs imageCount_ = 1;
};
