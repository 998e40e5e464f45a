// The console's bitmap font: a 16 x 16 grid of glyphs in an 8-bit BMP picture.
#pragma once

namespace morkvale {

constexpr const char* kFontFile = "font/font.bmp";
constexpr int kCursorGlyph = 95;

// Loads the font into fontdata and sets fontx, fonty, charx and chary. False (and the font left
// as it was) when the picture is missing, not 8 bits per pixel, larger than the font array or
// smaller than 16 x 16 pixels.
bool s_initfont(const char* path = kFontFile);

}  // namespace morkvale
