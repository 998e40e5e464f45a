// A surface's pixels as 8-bit red, green and blue (see frame_rgb.h).
#include "platform/frame_rgb.h"

#include <cstring>

namespace platform {
namespace {

Uint32 ReadPixel(const SDL_Surface* surface, int x, int y) {
  const int bytes = surface->format->BytesPerPixel;
  const auto* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * bytes;
  switch (bytes) {
    case 1: return *p;
    case 2: { Uint16 v; std::memcpy(&v, p, 2); return v; }
    case 3: return p[0] | (p[1] << 8) | (p[2] << 16);
    default: { Uint32 v; std::memcpy(&v, p, 4); return v; }
  }
}

// SDL leaves the low bits of a 16-bit colour empty (white reads 248, 252, 248); repeat the high
// bits into them so that captured frames show full white.
void Widen(const SDL_PixelFormat* f, Uint8* rgb) {
  const Uint8 loss[3] = {f->Rloss, f->Gloss, f->Bloss};
  for (int i = 0; i < 3; ++i)
    if (loss[i] > 0 && loss[i] < 8) rgb[i] = static_cast<Uint8>(rgb[i] | (rgb[i] >> (8 - loss[i])));
}

}  // namespace

bool FrameRgb(SDL_Surface* surface, std::vector<uint8_t>* rgb) {
  if (!surface) return false;
  rgb->assign(static_cast<size_t>(surface->w) * surface->h * 3, 0);
  if (SDL_LockSurface(surface) != 0) return false;
  for (int y = 0; y < surface->h; ++y) {
    for (int x = 0; x < surface->w; ++x) {
      Uint8* out = &(*rgb)[(static_cast<size_t>(y) * surface->w + x) * 3];
      SDL_GetRGB(ReadPixel(surface, x, y), surface->format, &out[0], &out[1], &out[2]);
      if (!surface->format->palette) Widen(surface->format, out);
    }
  }
  SDL_UnlockSurface(surface);
  return true;
}

}  // namespace platform
