// The console's bitmap font: a 16 x 16 grid of glyphs in an 8-bit BMP picture.
#include "morkvale/sfont.h"

#include <SDL/SDL.h>

#include "morkvale/globalvar.h"
#include "morkvale/render.h"

namespace morkvale {

namespace {
// Turns a picture into one byte per pixel, 0 for background and 1 for the rest, packed row after
// row, and derives the glyph size from the picture's size.
constexpr int kGlyphsPerSide = 16;
}

bool s_initfont(const char* path) {
  SDL_RWops* file = SDL_RWFromFile(path, "rb");
  if (!file) return false;
  // The 1 makes SDL close the file, also when loading fails, so no path here closes it.
  SDL_Surface* picture = SDL_LoadBMP_RW(file, 1);
  if (!picture) return false;
  const int w = picture->w, h = picture->h;
  const bool fits = picture->format->BitsPerPixel == 8 && w >= kGlyphsPerSide &&
                    h >= kGlyphsPerSide && static_cast<long>(w) * h <= kFontBytes;
  if (!fits) {
    SDL_FreeSurface(picture);
    return false;
  }
  SDL_LockSurface(picture);
  const Uint8* pixels = static_cast<const Uint8*>(picture->pixels);
  const Uint8 background = pixels[0];  // the very first pixel gives the background colour
  for (int y = 0; y < h; ++y) {
    // SDL may pad its rows, so the source steps by pitch while fontdata steps by w.
    const Uint8* row = pixels + y * picture->pitch;
    for (int x = 0; x < w; ++x) fontdata[y * w + x] = row[x] == background ? 0 : 1;
  }
  SDL_UnlockSurface(picture);
  SDL_FreeSurface(picture);
  fontx = static_cast<uint16_t>(w);
  fonty = static_cast<uint16_t>(h);
  // A 128 x 128 picture gives glyphs of 8 x 8 pixels.
  charx = static_cast<uint16_t>(w / kGlyphsPerSide);
  chary = static_cast<uint16_t>(h / kGlyphsPerSide);
  PrepareFontMasks();
  return true;
}

}  // namespace morkvale
