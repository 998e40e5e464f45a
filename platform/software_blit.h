// SDL 1.2's software drawing, pixel for pixel: copies with a colour key, per-surface alpha, per-pixel
// alpha, fills, colour mapping and format conversion. The browser's SDL draws through the page's
// canvas (no colour keys, smoothed blending), so there the games' surfaces are drawn by this
// instead; on a PC the tests hold it against SDL's own blitters.
#pragma once

#include <SDL/SDL.h>

#include <cstdint>

namespace platform::software {

// How a pixel is stored: 1 byte with a palette, or 2 to 4 bytes of masked channels.
struct PixelLayout {
  int bytes = 4;
  Uint32 mask[4] = {};  // red, green, blue, alpha
  Uint8 shift[4] = {};
  Uint8 loss[4] = {8, 8, 8, 8};
  const SDL_Color* palette = nullptr;  // for 1 byte a pixel
  int colours = 0;
};

// A layout from its depth and masks, the shifts and losses worked out as SDL does.
PixelLayout MakeLayout(int bits, Uint32 r, Uint32 g, Uint32 b, Uint32 a);

// Pixels and how they are drawn from: a colour key and a surface alpha (255 draws opaque).
struct Picture {
  Uint8* pixels = nullptr;
  int pitch = 0;
  int width = 0, height = 0;
  PixelLayout layout;
  bool keyed = false;
  Uint32 key = 0;
  bool blended = false;  // SDL_SRCALPHA
  Uint8 alpha = 255;
};

struct Area {
  int x = 0, y = 0, w = 0, h = 0;
};

Uint32 MapRgba(const PixelLayout& layout, Uint8 r, Uint8 g, Uint8 b, Uint8 a);
Uint32 MapRgb(const PixelLayout& layout, Uint8 r, Uint8 g, Uint8 b);  // alpha opaque, as SDL_MapRGB
void GetRgba(Uint32 pixel, const PixelLayout& layout, Uint8* r, Uint8* g, Uint8* b, Uint8* a);

Uint32 ReadPixel(const Picture& picture, int x, int y);
void WritePixel(Picture& picture, int x, int y, Uint32 value);

// Draws `from` of `source` at (`toX`, `toY`) of `target`; both areas lie inside their pictures.
// `converting` draws every pixel as it is (the colour key and alpha of a format conversion).
void Blit(const Picture& source, Area from, Picture& target, int toX, int toY, bool converting = false);

// Fills `area` (inside the picture) with the raw pixel value.
void Fill(Picture& target, Area area, Uint32 value);

// Clips a blit as SDL_UpperBlit does: the source area to the source, the target place to the
// clip area; `place` receives the drawn place and size. False when nothing is left to draw.
bool ClipBlit(const Picture& source, const SDL_Rect* sourceRect, const Area& clip, Area* from, SDL_Rect* place);

}  // namespace platform::software
