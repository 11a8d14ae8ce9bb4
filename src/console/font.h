#pragma once
// Room console/: the platform services under the whole program; it includes no room above it.
// The 8x16 glyph of every PC character code: row r of code c is fontGlyphs[c][r],
// the most significant bit the leftmost pixel. Embedded at build time.
extern const unsigned char fontGlyphs[256][16];
