// The console's bitmap font: a 16 x 16 grid of glyphs, read from an 8-bit BMP picture whose
// very first pixel gives the background colour.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace morkvale {

constexpr const char* kFontFile = "font/font.bmp";
constexpr int kFontBytes = 65536;  // one byte per pixel of the picture
constexpr size_t kMostFontFileBytes = 256 * 1024;  // those pixels with padding, palette and headers
constexpr int kGlyphsPerSide = 16;
constexpr int kCursorGlyph = 95;

class Font {
 public:
  Font();
  // Loads the picture. False (and the font left as it was) when it is missing, not a BMP, not 8
  // bits per pixel, larger than kFontBytes pixels or smaller than 16 x 16 pixels; the headers
  // are checked before the picture is decoded; only a regular file of at most kMostFontFileBytes
  // is read. `reason`, when given, says why it failed.
  bool Load(const char* path = kFontFile, std::string* reason = nullptr);
  // Takes a picture of width x height pixels given as 0 (background) or 1 (glyph) bytes; the
  // same limits as Load.
  bool Set(int width, int height, const uint8_t* pixels);

  bool Loaded() const { return glyphWidth_ > 0 && glyphHeight_ > 0; }
  int GlyphWidth() const { return glyphWidth_; }
  int GlyphHeight() const { return glyphHeight_; }
  // 1 where the glyph of `code` has a pixel at column k, row l of its cell.
  uint8_t Pixel(int code, int k, int l) const {
    return pixels_[((code / kGlyphsPerSide) * glyphHeight_ + l) * width_ + (code % kGlyphsPerSide) * glyphWidth_ + k];
  }
  // Glyphs 8 pixels wide and at most kMaxMaskRows high are also kept as one byte mask a row
  // (0xFF where the glyph has a pixel), so that a row is drawn in one step.
  static constexpr int kMaskWidth = 8;
  static constexpr int kMaxMaskRows = 32;
  bool HasRowMasks() const { return rowMasks_; }
  const uint64_t* RowMasks(int code) const { return &masks_[code * kMaxMaskRows]; }

 private:
  void PrepareRowMasks();

  std::vector<uint8_t> pixels_;
  std::vector<uint64_t> masks_;
  int width_ = 0, height_ = 0;
  int glyphWidth_ = 0, glyphHeight_ = 0;
  bool rowMasks_ = false;
};

}  // namespace morkvale
