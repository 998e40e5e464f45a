// morkvale's console font: code page 437 style, 256 glyphs of 8 x 8 in an 8-bit BMP.
#include <cstdint>
#include <vector>

#include "common/image.h"
#include "morkvale/morkvale_assets.h"

namespace assets {
namespace morkvale {

namespace {

constexpr int kGlyph = 8;
constexpr int kGrid = 16;
constexpr int kSide = kGlyph * kGrid;

struct GlyphRows { unsigned char code; uint8_t rows[8]; };

// Symbols, shades and blocks drawn for this game; bit 7 is the leftmost pixel.
const GlyphRows kSymbols[] = {
    {1,   {0x7E, 0x81, 0xA5, 0x81, 0xBD, 0x99, 0x81, 0x7E}},  // face
    {2,   {0x7E, 0xFF, 0xDB, 0xFF, 0xC3, 0xE7, 0xFF, 0x7E}},  // filled face
    {3,   {0x6C, 0xFE, 0xFE, 0xFE, 0x7C, 0x38, 0x10, 0x00}},  // heart
    {4,   {0x10, 0x38, 0x7C, 0xFE, 0x7C, 0x38, 0x10, 0x00}},  // diamond
    {5,   {0x18, 0x3C, 0x7E, 0x3C, 0x7E, 0xFF, 0x18, 0x3C}},  // club: a fir tree on the map
    {6,   {0x10, 0x38, 0x7C, 0xFE, 0xFE, 0x54, 0x10, 0x38}},  // spade
    {7,   {0x00, 0x00, 0x18, 0x3C, 0x3C, 0x18, 0x00, 0x00}},  // bullet
    {8,   {0xFF, 0xFF, 0xE7, 0xC3, 0xC3, 0xE7, 0xFF, 0xFF}},  // inverse bullet
    {9,   {0x00, 0x3C, 0x66, 0x42, 0x42, 0x66, 0x3C, 0x00}},  // ring
    {10,  {0xFF, 0xC3, 0x99, 0xBD, 0xBD, 0x99, 0xC3, 0xFF}},  // inverse ring
    {11,  {0x0F, 0x03, 0x05, 0x7D, 0xCC, 0xCC, 0xCC, 0x78}},  // male
    {12,  {0x3C, 0x66, 0x66, 0x66, 0x3C, 0x18, 0x7E, 0x18}},  // female
    {13,  {0x3F, 0x33, 0x3F, 0x30, 0x30, 0x70, 0xF0, 0xE0}},  // note
    {14,  {0x7F, 0x63, 0x7F, 0x63, 0x63, 0x67, 0xE6, 0xC0}},  // two notes
    {15,  {0x99, 0x5A, 0x3C, 0xE7, 0xE7, 0x3C, 0x5A, 0x99}},  // sun
    {16,  {0x80, 0xE0, 0xF8, 0xFE, 0xF8, 0xE0, 0x80, 0x00}},  // right pointer
    {17,  {0x02, 0x0E, 0x3E, 0xFE, 0x3E, 0x0E, 0x02, 0x00}},  // left pointer
    {18,  {0x18, 0x3C, 0x7E, 0x18, 0x18, 0x7E, 0x3C, 0x18}},  // up-down arrow
    {19,  {0x66, 0x66, 0x66, 0x66, 0x66, 0x00, 0x66, 0x00}},  // double exclamation
    {20,  {0x7F, 0xDB, 0xDB, 0x7B, 0x1B, 0x1B, 0x1B, 0x00}},  // pilcrow
    {21,  {0x3E, 0x63, 0x38, 0x6C, 0x6C, 0x38, 0xCC, 0x78}},  // section
    {22,  {0x00, 0x00, 0x00, 0x00, 0x7E, 0x7E, 0x7E, 0x00}},  // thick bar
    {23,  {0x18, 0x3C, 0x7E, 0x18, 0x7E, 0x3C, 0x18, 0xFF}},  // up-down arrow on a base
    {24,  {0x18, 0x3C, 0x7E, 0x18, 0x18, 0x18, 0x18, 0x00}},  // up arrow
    {25,  {0x18, 0x18, 0x18, 0x18, 0x7E, 0x3C, 0x18, 0x00}},  // down arrow
    {26,  {0x00, 0x18, 0x0C, 0xFE, 0x0C, 0x18, 0x00, 0x00}},  // right arrow
    {27,  {0x00, 0x30, 0x60, 0xFE, 0x60, 0x30, 0x00, 0x00}},  // left arrow
    {28,  {0x00, 0x00, 0xC0, 0xC0, 0xC0, 0xFE, 0x00, 0x00}},  // right angle
    {29,  {0x00, 0x24, 0x66, 0xFF, 0x66, 0x24, 0x00, 0x00}},  // left-right arrow
    {30,  {0x00, 0x18, 0x3C, 0x7E, 0xFF, 0xFF, 0x00, 0x00}},  // up triangle
    {31,  {0x00, 0xFF, 0xFF, 0x7E, 0x3C, 0x18, 0x00, 0x00}},  // down triangle
    {95,  {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF}},  // underscore, also the cursor
    {176, {0x22, 0x88, 0x22, 0x88, 0x22, 0x88, 0x22, 0x88}},  // light shade
    {177, {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA}},  // medium shade
    {178, {0xDD, 0x77, 0xDD, 0x77, 0xDD, 0x77, 0xDD, 0x77}},  // dark shade
    {219, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},  // full block
    {220, {0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF}},  // lower half
    {221, {0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0}},  // left half
    {222, {0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F}},  // right half
    {223, {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00}},  // upper half
    {240, {0x00, 0x7E, 0x00, 0x7E, 0x00, 0x7E, 0x00, 0x00}},  // triple bar
    {241, {0x18, 0x18, 0x7E, 0x18, 0x18, 0x00, 0x7E, 0x00}},  // plus-minus
    {247, {0x00, 0x76, 0xDC, 0x00, 0x76, 0xDC, 0x00, 0x00}},  // almost equal: deep water
    {248, {0x38, 0x6C, 0x6C, 0x38, 0x00, 0x00, 0x00, 0x00}},  // degree
    {249, {0x00, 0x00, 0x00, 0x18, 0x18, 0x00, 0x00, 0x00}},  // middle dot
    {250, {0x00, 0x00, 0x00, 0x00, 0x18, 0x00, 0x00, 0x00}},  // small dot
    {254, {0x00, 0x00, 0x3C, 0x3C, 0x3C, 0x3C, 0x00, 0x00}},  // small square
};

// Box drawing 179..218: the line leaving each side (0 none, 1 single, 2 double).
struct BoxGlyph { unsigned char code; uint8_t up, down, left, right; };
const BoxGlyph kBoxes[] = {
    {179, 1, 1, 0, 0}, {180, 1, 1, 1, 0}, {181, 1, 1, 2, 0}, {182, 2, 2, 1, 0},
    {183, 0, 2, 1, 0}, {184, 0, 1, 2, 0}, {185, 2, 2, 2, 0}, {186, 2, 2, 0, 0},
    {187, 0, 2, 2, 0}, {188, 2, 0, 2, 0}, {189, 2, 0, 1, 0}, {190, 1, 0, 2, 0},
    {191, 0, 1, 1, 0}, {192, 1, 0, 0, 1}, {193, 1, 0, 1, 1}, {194, 0, 1, 1, 1},
    {195, 1, 1, 0, 1}, {196, 0, 0, 1, 1}, {197, 1, 1, 1, 1}, {198, 1, 1, 0, 2},
    {199, 2, 2, 0, 1}, {200, 2, 0, 0, 2}, {201, 0, 2, 0, 2}, {202, 2, 0, 2, 2},
    {203, 0, 2, 2, 2}, {204, 2, 2, 0, 2}, {205, 0, 0, 2, 2}, {206, 2, 2, 2, 2},
    {207, 1, 0, 2, 2}, {208, 2, 0, 1, 1}, {209, 0, 1, 2, 2}, {210, 0, 2, 1, 1},
    {211, 2, 0, 0, 1}, {212, 1, 0, 0, 2}, {213, 0, 1, 0, 2}, {214, 0, 2, 0, 1},
    {215, 2, 2, 1, 1}, {216, 1, 1, 2, 2}, {217, 1, 0, 1, 0}, {218, 0, 1, 0, 1},
};

// Single lines run through pixel 3; double lines through pixels 1 and 5 around it.
constexpr int kSingle = 3;
constexpr int kDoubleNear = 1;
constexpr int kDoubleFar = 5;

class Glyph {
 public:
  void Set(int x, int y) { if (x >= 0 && y >= 0 && x < kGlyph && y < kGlyph) rows_[y] |= 0x80 >> x; }
  void VLine(int x, int y0, int y1) { for (int y = y0; y <= y1; ++y) Set(x, y); }
  void HLine(int y, int x0, int x1) { for (int x = x0; x <= x1; ++x) Set(x, y); }
  bool Get(int x, int y) const { return rows_[y] & (0x80 >> x); }
  uint8_t rows_[kGlyph] = {};
};

// Each line of an arm runs from the cell's edge into the junction. A line on the outside of a
// corner (no arm across on its side) reaches the far line across, so the corner closes; a line
// on the inside stops at the near line across, so the inner corners stay open.
Glyph BoxDrawing(const BoxGlyph& b) {
  Glyph g;
  const bool hDouble = b.left == 2 || b.right == 2, vDouble = b.up == 2 || b.down == 2;
  const int hFirst = hDouble ? kDoubleNear : kSingle, hLast = hDouble ? kDoubleFar : kSingle;
  const int vFirst = vDouble ? kDoubleNear : kSingle, vLast = vDouble ? kDoubleFar : kSingle;
  const bool anyH = b.left || b.right, anyV = b.up || b.down;
  auto lines = [](int style, int* out) {
    if (style == 2) { out[0] = kDoubleNear; out[1] = kDoubleFar; return 2; }
    out[0] = kSingle;
    return 1;
  };
  // Whether the line at offset o lies on the outside, given the arms across on the low and high side.
  auto outside = [](int o, bool low, bool high) {
    if (o < kSingle) return !low;
    if (o > kSingle) return !high;
    return !(low && high);
  };
  const int centre = kGlyph / 2 - 1;
  int at[2];
  for (int i = 0, n = lines(b.up, at); b.up && i < n; ++i) {
    const int end = !anyH ? centre + 1 : (outside(at[i], b.left, b.right) ? hLast : hFirst);
    g.VLine(at[i], 0, end);
  }
  for (int i = 0, n = lines(b.down, at); b.down && i < n; ++i) {
    const int start = !anyH ? centre : (outside(at[i], b.left, b.right) ? hFirst : hLast);
    g.VLine(at[i], start, kGlyph - 1);
  }
  for (int i = 0, n = lines(b.left, at); b.left && i < n; ++i) {
    const int end = !anyV ? centre + 1 : (outside(at[i], b.up, b.down) ? vLast : vFirst);
    g.HLine(at[i], 0, end);
  }
  for (int i = 0, n = lines(b.right, at); b.right && i < n; ++i) {
    const int start = !anyV ? centre : (outside(at[i], b.up, b.down) ? vFirst : vLast);
    g.HLine(at[i], start, kGlyph - 1);
  }
  return g;
}

}  // namespace

bool WriteFont(const std::string& path) {
  std::vector<uint8_t> pixels(kSide * kSide, 0);
  auto put = [&](int code, const uint8_t* rows) {
    const int ox = (code % kGrid) * kGlyph, oy = (code / kGrid) * kGlyph;
    for (int y = 0; y < kGlyph; ++y)
      for (int x = 0; x < kGlyph; ++x)
        if (rows[y] & (0x80 >> x)) pixels[(oy + y) * kSide + ox + x] = 1;
  };
  for (int c = 32; c <= 126; ++c) put(c, Glyph8x8(static_cast<unsigned char>(c)));
  for (const GlyphRows& g : kSymbols) {
    // Replaces the shared glyph where this game wants its own (the heavier cursor bar).
    const int ox = (g.code % kGrid) * kGlyph, oy = (g.code / kGrid) * kGlyph;
    for (int y = 0; y < kGlyph; ++y)
      for (int x = 0; x < kGlyph; ++x) pixels[(oy + y) * kSide + ox + x] = 0;
    put(g.code, g.rows);
  }
  for (const BoxGlyph& b : kBoxes) put(b.code, BoxDrawing(b).rows_);
  // Index 0 is the background (the picture's first pixel, blank glyph 0), index 1 the glyphs.
  std::vector<Rgb> palette(256, Rgb{0, 0, 0, 255});
  palette[1] = Rgb{255, 255, 255, 255};
  return WriteBmp8(path, kSide, kSide, pixels, palette);
}

}  // namespace morkvale
}  // namespace assets
