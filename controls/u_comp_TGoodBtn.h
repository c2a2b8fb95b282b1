#pragma once
// Unit u_comp_TGoodBtn: the owner-drawn glyph push button and what draws its face.
//
// - TGlyphState, TButtonLayout, TNumGlyphs: the kinds that the painter and the button share
// - TGlyphList (GlyphList.h): a shared image list whose slots are handed out and reused
// - TGlyphCache, SharedGlyphCache (GlyphCache.h): one glyph list per image size
// - TButtonGlyph (ButtonGlyph.h): a button's glyph picture, its state images and drawing

#include <cstdint>

// The drawing state of a glyph push button; the painter keeps at most one image per state.
enum TGlyphState : std::uint8_t { gsUp, gsDisabled, gsDown };

// Where the glyph stands against the caption.
enum TButtonLayout : std::uint8_t { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };

// The number of equally wide images side by side in a glyph picture, 1 to 4.
using TNumGlyphs = std::uint8_t;

#include "ButtonGlyph.h"
#include "GlyphCache.h"
#include "GlyphList.h"
#include "GoodBtn.h"
