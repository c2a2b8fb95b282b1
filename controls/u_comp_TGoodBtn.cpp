// The glyph push button unit.
