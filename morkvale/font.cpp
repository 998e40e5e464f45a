// The console's bitmap font: a 16 x 16 grid of glyphs, read from an 8-bit BMP picture whose
// very first pixel gives the background colour.
#include "morkvale/font.h"

#include <SDL/SDL.h>

#include <cstring>
#include <string>

#include "platform/bmp_header.h"
#include "platform/byte_order.h"
#include "platform/file_read.h"
#include "platform/picture_decode.h"

namespace morkvale {

namespace {
constexpr int kGlyphCount = kGlyphsPerSide * kGlyphsPerSide;

bool Fits(long width, long height) {
  return width >= kGlyphsPerSide && height >= kGlyphsPerSide && width * height <= kFontBytes;
}

// BMP headers: the file header, then the picture's own header, whose first field is its size.
constexpr int kFileHeaderSize = 14;
constexpr int kCoreHeaderSize = 12;  // the oldest form: 16-bit width and height
constexpr int kHeadersRead = kFileHeaderSize + 16;

// Whether the picture's headers describe an 8-bit picture that fits the font, read before the
// picture is decoded: a header claiming a huge picture would have the decoder ask for that much.
bool HeaderFits(const std::string& bytes) {
  if (bytes.size() < kHeadersRead) return false;
  const uint8_t* header = reinterpret_cast<const uint8_t*>(bytes.data());
  if (header[0] != 'B' || header[1] != 'M') return false;
  const uint8_t* info = header + kFileHeaderSize;
  long width, height, bits;
  if (platform::ReadLe32(info) == kCoreHeaderSize) {
    width = platform::ReadLe16(info + 4);
    height = platform::ReadLe16(info + 6);
    bits = platform::ReadLe16(info + 10);
  } else {
    width = static_cast<int32_t>(platform::ReadLe32(info + 4));
    height = static_cast<int32_t>(platform::ReadLe32(info + 8));
    bits = platform::ReadLe16(info + 14);
  }
  if (height < 0) height = -height;  // a picture stored top row first
  return bits == 8 && Fits(width, height);
}

}  // namespace

Font::Font() : pixels_(kFontBytes, 0), masks_(kGlyphCount * kMaxMaskRows, 0) {}

bool Font::Load(const char* path, std::string* reason) {
  std::string ignored;
  std::string& why = reason ? *reason : ignored;
  std::string bytes;
  if (!platform::ReadSmallFile(path, kMostFontFileBytes, &bytes, &why)) return false;
  const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
  why = platform::BmpHeaderProblem(data, bytes.size());
  if (!why.empty()) return false;
  if (!HeaderFits(bytes)) {
    why = "not an 8-bit picture of 16 x 16 glyphs within " + std::to_string(kFontBytes) + " pixels";
    return false;
  }
  SDL_Surface* picture = platform::DecodeBmp(data, bytes.size(), &why);
  if (!picture) return false;
  const int w = picture->w, h = picture->h;
  if (picture->format->BitsPerPixel != 8 || !Fits(w, h)) {
    SDL_FreeSurface(picture);
    why = "not an 8-bit picture of 16 x 16 glyphs within " + std::to_string(kFontBytes) + " pixels";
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
