// A TrueType font made from nothing by our own code: one glyph, a filled box, drawn for every
// character, with the line metrics asked for. The fuzz seeds and the font tests use it to hold
// the text renderer to fonts whose every byte we chose, a damaged one among them, without
// copying anyone's font.
#pragma once

#include <cstdint>
#include <string>

namespace fuzz {

// Line metrics and glyph box of a made font, in font units of a 1000-unit em.
struct FontShape {
  int16_t ascender = 800;    // above the baseline (hhea)
  int16_t descender = -200;  // below it, negative (hhea)
  uint16_t advance = 600;    // of the one glyph
  int16_t boxLeft = 50, boxBottom = 0, boxRight = 550, boxTop = 700;
};

// The bytes of a TrueType file (tables head, hhea, maxp, cmap, hmtx, loca, glyf, name, post, each
// with its check sum) for `shape`.
std::string MadeTrueTypeFont(const FontShape& shape = FontShape());

// A font whose lines have no height: its ascender lies below the baseline and its descender above
// it, as a fuzzer's change to a font's horizontal header made them. SDL_ttf then asks for a text
// picture of negative height, which a sanitized build ends the process for.
FontShape UpsideDownLines();

}  // namespace fuzz
