// The glyph push button unit. Its classes live in files named after them: GlyphList,
// GlyphCache, ButtonGlyph (state images) and ButtonGlyphDrawing (glyph and caption).
#include "u_comp_TGoodBtn.h"
