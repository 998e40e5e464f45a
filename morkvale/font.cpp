// The console's bitmap font: a 16 x 16 grid of glyphs, read from an 8-bit BMP picture whose
// very first pixel gives the background colour.
#include "morkvale/font.h"

#include <SDL/SDL.h>

#include <cstring>

namespace morkvale {

namespace {
constexpr int kGlyphCount = kGlyphsPerSide * kGlyphsPerSide;

bool Fits(int width, int height) {
  return width >= kGlyphsPerSide && height >= kGlyphsPerSide &&
         static_cast<long>(width) * height <= kFontBytes;
}
}  // namespace

Font::Font() : pixels_(kFontBytes, 0), masks_(kGlyphCount * kMaxMaskRows, 0) {}

bool Font::Load(const char* path) {
  SDL_RWops* file = SDL_RWFromFile(path, "rb");
  if (!file) return false;
  SDL_Surface* picture = SDL_LoadBMP_RW(file, 1);
  if (!picture) return false;
  const int w = picture->w, h = picture->h;
  if (picture->format->BitsPerPixel != 8 || !Fits(w, h)) {
    SDL_FreeSurface(picture);
    return false;
  }
  std::vector<uint8_t> on(static_cast<size_t>(w) * h);
  SDL_LockSurface(picture);
  const Uint8* rows = static_cast<const Uint8*>(picture->pixels);
  const Uint8 background = rows[0];  // the very first pixel gives the background colour
  for (int y = 0; y < h; ++y) {
    const Uint8* row = rows + y * picture->pitch;
    for (int x = 0; x < w; ++x) on[y * w + x] = row[x] == background ? 0 : 1;
  }
  SDL_UnlockSurface(picture);
  SDL_FreeSurface(picture);
  return Set(w, h, on.data());
}

bool Font::Set(int width, int height, const uint8_t* pixels) {
  if (!Fits(width, height)) return false;
  std::memcpy(pixels_.data(), pixels, static_cast<size_t>(width) * height);
  width_ = width;
  height_ = height;
  glyphWidth_ = width / kGlyphsPerSide;
  glyphHeight_ = height / kGlyphsPerSide;
  PrepareRowMasks();
  return true;
}

void Font::PrepareRowMasks() {
  rowMasks_ = glyphWidth_ == kMaskWidth && glyphHeight_ <= kMaxMaskRows;
  if (!rowMasks_) return;
  for (int code = 0; code < kGlyphCount; ++code)
    for (int l = 0; l < glyphHeight_; ++l) {
      uint8_t bytes[kMaskWidth];
      for (int k = 0; k < kMaskWidth; ++k) bytes[k] = Pixel(code, k, l) ? 0xFF : 0x00;
      std::memcpy(&masks_[code * kMaxMaskRows + l], bytes, sizeof bytes);
    }
}

}  // namespace morkvale
