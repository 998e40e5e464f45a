// The generator's RGBA canvas and its drawing primitives.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "assets/common/image.h"

namespace assets {
namespace {

// A clipped drawing surface, the colour arithmetic under it and a repeatable random source. Shapes
// reduce to single-pixel writes through Set, which overwrites, or Blend, which honours alpha; both
// ignore positions off the canvas, so callers may draw partly outside it. Lines, outlines and
// circles overwrite, while filled shapes, text and Draw blend. Colour results pass through one
// rounding clamp to 0..255.
uint8_t Clamp8(float v) { return static_cast<uint8_t>(std::max(0.0f, std::min(255.0f, v + 0.5f))); }

}  // namespace

// Channels promote to int, so falling values work: from 200 to 100 at t = 0.25 gives 175. A t
// outside 0..1 extrapolates and is then clamped.
Rgb Mix(Rgb a, Rgb b, float t) {
  return {Clamp8(a.r + (b.r - a.r) * t), Clamp8(a.g + (b.g - a.g) * t), Clamp8(a.b + (b.b - a.b) * t),
          Clamp8(a.a + (b.a - a.a) * t)};
}

Rgb Shade(Rgb c, float f) { return {Clamp8(c.r * f), Clamp8(c.g * f), Clamp8(c.b * f), c.a}; }

// Negative sizes become 0. pixels_ is sized from width_ and height_, so those must stay declared
// before it in the class.
Image::Image(int width, int height, Rgb fill)
    : width_(std::max(0, width)), height_(std::max(0, height)),
      pixels_(static_cast<size_t>(width_) * height_, fill) {}

Rgb Image::Get(int x, int y) const { return Inside(x, y) ? pixels_[static_cast<size_t>(y) * width_ + x] : kTransparent; }

void Image::Set(int x, int y, Rgb c) {
  if (Inside(x, y)) pixels_[static_cast<size_t>(y) * width_ + x] = c;
}

void Image::Blend(int x, int y, Rgb c) {
  if (!Inside(x, y) || c.a == 0) return;
  if (c.a == 255) return Set(x, y, c);
  const Rgb under = Get(x, y);
  const float t = c.a / 255.0f;
  Rgb out = Mix(under, c, t);
  // Mix would pull alpha towards c.a, turning an opaque pixel under alpha 128 into 191. This
  // formula only adds coverage: 255 stays 255, and 128 over 128 gives 192.
  out.a = Clamp8(under.a + (255 - under.a) * t);
  Set(x, y, out);
}

void Image::Fill(Rgb c) { std::fill(pixels_.begin(), pixels_.end(), c); }

void Image::FillRect(int x, int y, int w, int h, Rgb c) {
  for (int j = std::max(0, y); j < std::min(height_, y + h); ++j)
    for (int i = std::max(0, x); i < std::min(width_, x + w); ++i) Blend(i, j, c);
}

void Image::Rect(int x, int y, int w, int h, Rgb c) {
  if (w <= 0 || h <= 0) return;
  // The sides share their corners, which is harmless because Line overwrites; blending would apply
  // a translucent colour there twice.
  Line(x, y, x + w - 1, y, c);
  Line(x, y + h - 1, x + w - 1, y + h - 1, c);
  Line(x, y, x, y + h - 1, c);
  Line(x + w - 1, y, x + w - 1, y + h - 1, c);
}

// Bresenham's algorithm with dy held negative, so one error term serves all directions. From (0,0)
// to (3,1) it sets (0,0), (1,0), (2,1) and (3,1). The pixel is set before the end test, so equal
// end points still draw one pixel.
void Image::Line(int x0, int y0, int x1, int y1, Rgb c) {
  const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    Set(x0, y0, c);
    if (x0 == x1 && y0 == y1) return;
    const int e2 = 2 * err;
    if (e2 >= dy) err += dy, x0 += sx;
    if (e2 <= dx) err += dx, y0 += sy;
  }
}

void Image::FillCircle(int cx, int cy, int r, Rgb c) { FillEllipse(cx, cy, r, r, c); }

// Walks one eighth of the circle and mirrors each point eight ways; err decides when x steps
// inwards. Radius 2 visits (2,0) and (2,1). A negative radius draws nothing.
void Image::Circle(int cx, int cy, int r, Rgb c) {
  int x = r, y = 0, err = 1 - r;
  while (x >= y) {
    const int pts[8][2] = {{x, y}, {y, x}, {-y, x}, {-x, y}, {-x, -y}, {-y, -x}, {y, -x}, {x, -y}};
    for (const auto& p : pts) Set(cx + p[0], cy + p[1], c);
    ++y;
    if (err < 0) {
      err += 2 * y + 1;
    } else {
      --x;
      err += 2 * (y - x) + 1;
    }
  }
}

void Image::FillEllipse(int cx, int cy, int rx, int ry, Rgb c) {
  if (rx < 0 || ry < 0) return;
  // The extra half pixel rounds out the shape and keeps a zero radius from dividing by zero. For
  // radius 2 the limit is 6.25, so (2,1) with 5 is inside and (2,2) with 8 is not.
  const float rx2 = (rx + 0.5f) * (rx + 0.5f), ry2 = (ry + 0.5f) * (ry + 0.5f);
  for (int y = -ry; y <= ry; ++y)
    for (int x = -rx; x <= rx; ++x)
      if (x * x / rx2 + y * y / ry2 <= 1.0f) Blend(cx + x, cy + y, c);
}

void Image::FillPolygon(const std::vector<std::pair<int, int>>& pts, Rgb c) {
  if (pts.size() < 3) return;
  int top = pts[0].second, bottom = pts[0].second;
  for (const auto& p : pts) top = std::min(top, p.second), bottom = std::max(bottom, p.second);
  for (int y = std::max(0, top); y <= std::min(height_ - 1, bottom); ++y) {
    std::vector<float> xs;
    // Sampling at the row's centre means integer vertices never lie on the scan line, so crossings
    // come in pairs. Horizontal edges fail the test below and never reach the division.
    const float sy = y + 0.5f;
    for (size_t i = 0; i < pts.size(); ++i) {
      const auto& a = pts[i];
      const auto& b = pts[(i + 1) % pts.size()];
      if ((a.second <= sy) == (b.second <= sy)) continue;
      xs.push_back(a.first + (sy - a.second) * (b.first - a.first) / static_cast<float>(b.second - a.second));
    }
    std::sort(xs.begin(), xs.end());
    // Fills between crossing pairs, taking pixels whose centres lie inside: crossings at 13.67 and
    // 19.33 fill 14 to 18.
    for (size_t i = 0; i + 1 < xs.size(); i += 2)
      for (int x = static_cast<int>(std::ceil(xs[i] - 0.5f)); x <= static_cast<int>(std::floor(xs[i + 1] - 0.5f)); ++x)
        Blend(x, y, c);
  }
}

void Image::GradientV(int x, int y, int w, int h, Rgb top, Rgb bottom) {
  for (int j = 0; j < h; ++j) FillRect(x, y + j, w, 1, Mix(top, bottom, h > 1 ? j / static_cast<float>(h - 1) : 0));
}

void Image::Outline(Rgb c) {
  // Neighbours are read from a copy; otherwise fresh outline pixels would count as touching and
  // the outline would spread.
  const Image before = *this;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (before.Get(x, y).a != 0) continue;
      const bool touches = before.Get(x - 1, y).a || before.Get(x + 1, y).a || before.Get(x, y - 1).a ||
                           before.Get(x, y + 1).a;
      if (touches) Set(x, y, c);
    }
  }
}

void Image::Flatten(Rgb c) {
  for (auto& p : pixels_) {
    if (p.a == 255) continue;
    const float t = p.a / 255.0f;
    // Alpha 0 yields exactly c, which a colour key depends on; partial alpha yields a tint between
    // the two.
    p = Mix(c, Rgb{p.r, p.g, p.b, 255}, t);
    p.a = 255;
  }
}

void Image::Draw(const Image& src, int x, int y) {
  for (int j = 0; j < src.height(); ++j)
    for (int i = 0; i < src.width(); ++i) Blend(x + i, y + j, src.Get(i, j));
}

Image Image::Crop(int x, int y, int w, int h) const {
  Image out(w, h);
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) out.Set(i, j, Get(x + i, y + j));
  return out;
}

Image Image::ScaledNearest(int factor) const {
  Image out(width_ * factor, height_ * factor);
  for (int y = 0; y < out.height(); ++y)
    for (int x = 0; x < out.width(); ++x) out.Set(x, y, Get(x / factor, y / factor));
  return out;
}

void Image::Text(int x, int y, const std::string& text, Rgb c, int scale) {
  for (size_t i = 0; i < text.size(); ++i) {
    // The unsigned cast keeps characters above 127 from becoming negative.
    const uint8_t* rows = Glyph8x8(static_cast<unsigned char>(text[i]));
    const int gx = x + static_cast<int>(i) * 8 * scale;
    for (int row = 0; row < 8; ++row)
      for (int col = 0; col < 8; ++col)
        if (rows[row] & (0x80 >> col)) FillRect(gx + col * scale, y + row * scale, scale, scale, c);
  }
}

uint32_t Rng::Next() {
  // xorshift32: small, fast and the same on every machine.
  state_ ^= state_ << 13;
  // The shifts and their order fix the sequence, so changing them changes everything generated
  // from a seed. A zero state would stay zero, hence the constructor's substitute seed.
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return state_;
}

int Rng::Range(int lo, int hi) {
  // An empty or single-value range returns without drawing a number, so the sequence does not
  // advance.
  if (hi <= lo) return lo;
  return lo + static_cast<int>(Next() % static_cast<uint32_t>(hi - lo + 1));
}

// Keeps the top 24 bits, which a float holds exactly, so the largest result is 16777215 / 16777216
// and never rounds up to 1.
float Rng::Unit() { return (Next() >> 8) / 16777216.0f; }

}  // namespace assets
