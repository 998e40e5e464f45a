/*
 * Reads a pixel as the integer its surface format describes, then has SDL turn that into a colour
 * through the format's masks or palette.
 */
#include "tests/common/pixels.h"

#include <cstring>

namespace test_kit {

Uint32 PixelValue(SDL_Surface* surface, int x, int y) {
  if (x < 0 || y < 0 || x >= surface->w || y >= surface->h) return 0;
  // Some surfaces have valid `pixels` only while locked, so the address is worked out after this.
  SDL_LockSurface(surface);
  const int bpp = surface->format->BytesPerPixel;
  const Uint8* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * bpp;
  Uint32 value = 0;
  switch (bpp) {
    case 1:
      value = *p;
      break;
    case 2: {
      Uint16 v;
      std::memcpy(&v, p, sizeof v);
      value = v;
      break;
    }
    case 3:
      // Bytes 11 22 33 (hex) give 0x332211 on a little-endian machine and 0x112233 on a big-endian
      // one.
      value = SDL_BYTEORDER == SDL_LIL_ENDIAN ? (p[0] | p[1] << 8 | p[2] << 16) : (p[2] | p[1] << 8 | p[0] << 16);
      break;
    default:
      std::memcpy(&value, p, sizeof value);
      break;
  }
  SDL_UnlockSurface(surface);
  return value;
}

Rgb PixelAt(SDL_Surface* surface, int x, int y) {
  Rgb c{0, 0, 0};
  // Checked here too because PixelValue's 0 need not be black: with a palette it means entry 0.
  if (x < 0 || y < 0 || x >= surface->w || y >= surface->h) return c;
  SDL_GetRGB(PixelValue(surface, x, y), surface->format, &c.r, &c.g, &c.b);
  return c;
}

}  // namespace test_kit
