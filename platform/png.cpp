// Writes any SDL surface (8, 16 or 32 bits) as a 24-bit PNG: captured frames and test pictures.
#include <png.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/platform.h"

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

// Kept apart from the fopen so that nothing the longjmp of a libpng error could clobber lives here.
bool WriteRows(FILE* file, int width, int height, const std::vector<png_byte>& rgb) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, info ? &info : nullptr);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) png_write_row(png, const_cast<png_byte*>(&rgb[static_cast<size_t>(y) * width * 3]));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool WritePng(SDL_Surface* surface, const std::string& path) {
  if (!surface) return false;
  std::vector<png_byte> rgb(static_cast<size_t>(surface->w) * surface->h * 3);
  if (SDL_LockSurface(surface) != 0) return false;
  for (int y = 0; y < surface->h; ++y) {
    for (int x = 0; x < surface->w; ++x) {
      Uint8* out = &rgb[(static_cast<size_t>(y) * surface->w + x) * 3];
      SDL_GetRGB(ReadPixel(surface, x, y), surface->format, &out[0], &out[1], &out[2]);
      if (!surface->format->palette) Widen(surface->format, out);
    }
  }
  SDL_UnlockSurface(surface);

  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  const bool written = WriteRows(file, surface->w, surface->h, rgb);
  return std::fclose(file) == 0 && written;
}

}  // namespace platform
