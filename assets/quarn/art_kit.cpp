// Shared kit of quarn's pictures: pen, mirroring, shadows and the checked sheet writer.
#include "assets/quarn/art_kit.h"

#include <cmath>
#include <cstdio>

namespace assets {
namespace quarn {

// Maps design units to whole pixels for the Pen's shapes, which are drawn into transparent images
// that can then be greyed, mirrored, shadowed and finally checked and written as a sheet.
// Positions round down, also below zero: at scale 0.5, x = -1 lands on pixel -1 before the offset
// is added.
int Pen::X(float x) const { return ox + static_cast<int>(std::floor(x * scale)); }
int Pen::Y(float y) const { return oy + static_cast<int>(std::floor(y * scale)); }
// Keeps thin strokes visible in small icons: a length of 0.5 at scale 0.5 rounds to 0 and is
// raised to 1.
int Pen::L(float len) const { return len <= 0 ? 0 : std::max(1, static_cast<int>(std::lround(len * scale))); }

// Position and size round separately, so touching shapes can overlap: at scale 0.5, x 0 with w 3
// covers pixels 0 and 1, while a neighbour at x 3 starts at 1.
void Pen::Rect(float x, float y, float w, float h, Rgb c) const { img.FillRect(X(x), Y(y), L(w), L(h), c); }

void Pen::Ellipse(float cx, float cy, float rx, float ry, Rgb c) const {
  img.FillEllipse(X(cx), Y(cy), static_cast<int>(std::lround(rx * scale)), static_cast<int>(std::lround(ry * scale)), c);
}

void Pen::Line(float x0, float y0, float x1, float y1, Rgb c) const { img.Line(X(x0), Y(y0), X(x1), Y(y1), c); }

void Pen::Poly(const std::vector<std::pair<float, float>>& pts, Rgb c) const {
  std::vector<std::pair<int, int>> scaled;
  scaled.reserve(pts.size());
  for (const auto& p : pts) scaled.emplace_back(X(p.first), Y(p.second));
  img.FillPolygon(scaled, c);
}

void Pen::Dot(float x, float y, Rgb c) const { img.Set(X(x), Y(y), c); }

void Pen::Erase(float cx, float cy, float rx, float ry) const {
  const int x0 = X(cx), y0 = Y(cy);
  const int erx = static_cast<int>(std::lround(rx * scale)), ery = static_cast<int>(std::lround(ry * scale));
  // The extra half pixel rounds out the rim and avoids dividing by zero; with both radii 0 the
  // centre pixel is still cleared.
  const float rx2 = (erx + 0.5f) * (erx + 0.5f), ry2 = (ery + 0.5f) * (ery + 0.5f);
  for (int y = -ery; y <= ery; ++y)
    for (int x = -erx; x <= erx; ++x)
      if (x * x / rx2 + y * y / ry2 <= 1.0f) img.Set(x0 + x, y0 + y, kTransparent);
}

Image Greyed(const Image& src) {
  Image out = src;
  for (int y = 0; y < src.height(); ++y) {
    for (int x = 0; x < src.width(); ++x) {
      const Rgb c = src.Get(x, y);
      if (c.a == 0) continue;
      // Brightness is squeezed into 60 to 162, so adding 12 to blue cannot overflow: black gives
      // 60, white 60 + 255 * 2 / 5 = 162.
      const uint8_t v = static_cast<uint8_t>(60 + (c.r * 30 + c.g * 59 + c.b * 11) / 100 * 2 / 5);
      out.Set(x, y, Rgb{v, v, static_cast<uint8_t>(v + 12), 255});
    }
  }
  return out;
}

Image Mirrored(const Image& src) {
  Image out(src.width(), src.height());
  for (int y = 0; y < src.height(); ++y)
    for (int x = 0; x < src.width(); ++x) out.Set(src.width() - 1 - x, y, src.Get(x, y));
  return out;
}

void DitherEllipse(Image& img, int cx, int cy, int rx, int ry, Rgb c) {
  const float rx2 = (rx + 0.5f) * (rx + 0.5f), ry2 = (ry + 0.5f) * (ry + 0.5f);
  for (int y = -ry; y <= ry; ++y)
    for (int x = -rx; x <= rx; ++x)
      if (x * x / rx2 + y * y / ry2 <= 1.0f && ((cx + x + cy + y) & 1) == 0 && img.Get(cx + x, cy + y).a == 0)
        img.Set(cx + x, cy + y, c);
}

namespace {
// The colour as the game's 16-bit (5-6-5) surfaces hold it.
uint16_t To565(Rgb c) { return static_cast<uint16_t>(((c.r >> 3) << 11) | ((c.g >> 2) << 5) | (c.b >> 3)); }
}  // namespace

bool WriteSheet(const std::string& path, Image sheet, int width, int height, Rgb key) {
  if (sheet.width() != width || sheet.height() != height) {
    std::fprintf(stderr, "assetgen: %s is %dx%d, must be %dx%d\n", path.c_str(), sheet.width(), sheet.height(), width,
                 height);
    return false;
  }
  const uint16_t key565 = To565(key);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Rgb c = sheet.Get(x, y);
      if (c.a == 0) continue;
      if (c.a != 255) {
        std::fprintf(stderr, "assetgen: %s has a half-transparent pixel at (%d, %d)\n", path.c_str(), x, y);
        return false;
      }
      // With key (255, 0, 255), a pixel of (248, 3, 250) packs to the same 16-bit value and is
      // refused; an exact key colour passes and becomes transparent too.
      if (To565(c) == key565 && c != key) {
        std::fprintf(stderr, "assetgen: %s pixel (%d, %d) would turn transparent at 16 bits\n", path.c_str(), x, y);
        return false;
      }
    }
  }
  // Must follow the checks, since afterwards empty pixels look like drawn ones; the sheet is a
  // by-value copy, so the caller's stays unflattened.
  sheet.Flatten(key);
  if (WriteBmp24(path, sheet)) return true;
  std::fprintf(stderr, "assetgen: cannot write %s\n", path.c_str());
  return false;
}

}  // namespace quarn
}  // namespace assets
