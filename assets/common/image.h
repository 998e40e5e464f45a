// Pixel-art kit of the asset generator: an RGBA canvas with drawing primitives and writers for
// the file formats the games read (PNG, BMP 24/8-bit, WAV), plus a deterministic random source.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assets {

struct Rgb {
  uint8_t r = 0, g = 0, b = 0, a = 255;
  bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
  bool operator!=(const Rgb& o) const { return !(*this == o); }
};
constexpr Rgb kTransparent{0, 0, 0, 0};

// Mixes two colours: t = 0 gives a, t = 1 gives b.
Rgb Mix(Rgb a, Rgb b, float t);
Rgb Shade(Rgb c, float factor);  // factor < 1 darkens, > 1 lightens (clamped)

class Image {
 public:
  Image() = default;
  Image(int width, int height, Rgb fill = kTransparent);

  int width() const { return width_; }
  int height() const { return height_; }
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  Rgb Get(int x, int y) const;              // kTransparent outside
  void Set(int x, int y, Rgb c);            // ignored outside
  void Blend(int x, int y, Rgb c);          // alpha-blends c over the pixel

  void Fill(Rgb c);
  void FillRect(int x, int y, int w, int h, Rgb c);
  void Rect(int x, int y, int w, int h, Rgb c);            // 1-pixel outline
  void Line(int x0, int y0, int x1, int y1, Rgb c);
  void FillCircle(int cx, int cy, int r, Rgb c);
  void Circle(int cx, int cy, int r, Rgb c);
  void FillEllipse(int cx, int cy, int rx, int ry, Rgb c);
  void FillPolygon(const std::vector<std::pair<int, int>>& points, Rgb c);
  void GradientV(int x, int y, int w, int h, Rgb top, Rgb bottom);
  // Draws a 1-pixel outline of colour c around every opaque region (into transparent pixels).
  void Outline(Rgb c);
  // Replaces every transparent pixel by c (to flatten onto a colour key).
  void Flatten(Rgb c);
  // Copies src at (x, y); transparent source pixels are skipped, partial alpha is blended.
  void Draw(const Image& src, int x, int y);
  Image Crop(int x, int y, int w, int h) const;
  Image ScaledNearest(int factor) const;
  // Text with the 8x8 font (characters 32..126); scale multiplies the glyph size.
  void Text(int x, int y, const std::string& text, Rgb c, int scale = 1);
  static int TextWidth(const std::string& text, int scale = 1) { return static_cast<int>(text.size()) * 8 * scale; }

  const std::vector<Rgb>& pixels() const { return pixels_; }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Rgb> pixels_;
};

// The 8x8 font: 8 rows for character c, bit 7 of each row is the leftmost pixel. Characters
// outside 32..126 give a blank glyph.
const uint8_t* Glyph8x8(unsigned char c);

// Writers. Each returns false when the file cannot be written.
bool WritePng(const std::string& path, const Image& image, bool withAlpha = false);
std::vector<uint8_t> EncodePng(const Image& image, bool withAlpha = false);
bool WriteBmp24(const std::string& path, const Image& image);
// 8-bit BMP with a 256-colour palette; indices are width x height, top row first.
bool WriteBmp8(const std::string& path, int width, int height, const std::vector<uint8_t>& indices,
               const std::vector<Rgb>& palette);
// 16-bit signed PCM, interleaved when channels is 2.
bool WriteWav(const std::string& path, const std::vector<int16_t>& samples, int rate, int channels);
bool WriteText(const std::string& path, const std::string& text);
bool CopyFile(const std::string& from, const std::string& to);
bool MakeDirs(const std::string& path);  // like mkdir -p

// Deterministic random source for the generator (never the games' rand()).
class Rng {
 public:
  explicit Rng(uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
  uint32_t Next();
  int Range(int lo, int hi);  // inclusive
  float Unit();               // 0 <= x < 1
 private:
  uint32_t state_;
};

}  // namespace assets
