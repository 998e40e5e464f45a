// morkvale's console font: code page 437 style, 256 glyphs of 8 x 8 in an 8-bit BMP.
#include <cstdint>
#include <vector>

#include "assets/common/image.h"
#include "assets/morkvale/morkvale_assets.h"

namespace assets {
namespace morkvale {

namespace {

constexpr int kGlyph = 8;
constexpr int kGrid = 16;
constexpr int kSide = kGlyph * kGrid;

// Symbols drawn for this game as pixel art ('#' a glyph pixel), one glyph per block of rows.
struct SymbolArt { unsigned char code; const char* rows[kGlyph]; };
const SymbolArt kSymbols[] = {
    {1,   {"..####..", ".#....#.", "#.#..#.#", "#......#", "#.#..#.#", "#..##..#", ".#....#.", "..####.."}},  // face
    {2,   {"..####..", ".######.", "##.##.##", "########", "##.##.##", "###..###", ".######.", "..####.."}},  // filled face
    {3,   {"........", ".##..##.", "########", "########", ".######.", "..####..", "...##...", "........"}},  // heart
    {4,   {"...#....", "..###...", ".#####..", "#######.", ".#####..", "..###...", "...#....", "........"}},  // diamond
    {5,   {"...#....", "..###...", ".#####..", "..###...", ".#####..", "#######.", "...#....", "..###..."}},  // club: a fir tree on the map
    {6,   {"...#....", "..###...", ".#####..", "#######.", "#######.", ".#.#.#..", "...#....", "..###..."}},  // spade
    {7,   {"........", "........", "..###...", "..###...", "..###...", "........", "........", "........"}},  // bullet
    {9,   {"........", "..###...", ".#...#..", ".#...#..", ".#...#..", "..###...", "........", "........"}},  // ring
    {15,  {"...#....", ".#.#.#..", "..###...", "###.###.", "..###...", ".#.#.#..", "...#....", "........"}},  // star
    {16,  {".#......", ".##.....", ".###....", ".####...", ".###....", ".##.....", ".#......", "........"}},  // right pointer
    {17,  {"......#.", ".....##.", "....###.", "...####.", "....###.", ".....##.", "......#.", "........"}},  // left pointer
    {24,  {"...#....", "..###...", ".#.#.#..", "...#....", "...#....", "...#....", "...#....", "........"}},  // up arrow
    {25,  {"...#....", "...#....", "...#....", "...#....", ".#.#.#..", "..###...", "...#....", "........"}},  // down arrow
    {26,  {"........", "....#...", ".....#..", "#######.", ".....#..", "....#...", "........", "........"}},  // right arrow
    {27,  {"........", "..#.....", ".#......", "#######.", ".#......", "..#.....", "........", "........"}},  // left arrow
    {30,  {"........", "...#....", "..###...", ".#####..", "#######.", "........", "........", "........"}},  // up triangle
    {31,  {"........", "#######.", ".#####..", "..###...", "...#....", "........", "........", "........"}},  // down triangle
    {95,  {"........", "........", "........", "........", "........", "........", "########", "########"}},  // underscore, also the cursor
    {247, {"........", ".##.....", "#..#..#.", "....##..", ".##.....", "#..#..#.", "....##..", "........"}},  // waves: deep water
    {248, {".###....", ".#.#....", ".###....", "........", "........", "........", "........", "........"}},  // degree
    {249, {"........", "........", "........", "...##...", "...##...", "........", "........", "........"}},  // middle dot
    {250, {"........", "........", "........", "........", "...#....", "........", "........", "........"}},  // small dot
    {254, {"........", "........", "..###...", "..###...", "..###...", "........", "........", "........"}},  // small square
};

// Shades 176..178 repeat a two-row pattern; blocks 219..223 fill part of the cell.
struct PatternGlyph { unsigned char code; uint8_t even, odd; };
const PatternGlyph kShades[] = {
    {176, 0x44, 0x11},  // light shade: one pixel in four
    {177, 0xAA, 0x55},  // medium shade: every other pixel
    {178, 0xBB, 0xEE},  // dark shade: three pixels in four
};
struct BlockGlyph { unsigned char code; int x0, y0, x1, y1; };  // filled pixels, inclusive
const BlockGlyph kBlocks[] = {
    {219, 0, 0, 7, 7},  // full block
    {220, 0, 4, 7, 7},  // lower half
    {221, 0, 0, 3, 7},  // left half
    {222, 4, 0, 7, 7},  // right half
    {223, 0, 0, 7, 3},  // upper half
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
  // Replaces whatever the cell held (the shared glyphs include an underscore of their own).
  auto put = [&](int code, const Glyph& g) {
    const int ox = (code % kGrid) * kGlyph, oy = (code / kGrid) * kGlyph;
    for (int y = 0; y < kGlyph; ++y)
      for (int x = 0; x < kGlyph; ++x) pixels[(oy + y) * kSide + ox + x] = g.Get(x, y) ? 1 : 0;
  };
  for (int c = 32; c <= 126; ++c) {
    Glyph g;
    const uint8_t* rows = Glyph8x8(static_cast<unsigned char>(c));
    for (int y = 0; y < kGlyph; ++y) g.rows_[y] = rows[y];
    put(c, g);
  }
  for (const SymbolArt& s : kSymbols) {
    Glyph g;
    for (int y = 0; y < kGlyph; ++y)
      for (int x = 0; x < kGlyph && s.rows[y][x] != '\0'; ++x)
        if (s.rows[y][x] == '#') g.Set(x, y);
    put(s.code, g);
  }
  for (const PatternGlyph& p : kShades) {
    Glyph g;
    for (int y = 0; y < kGlyph; ++y) g.rows_[y] = y % 2 ? p.odd : p.even;
    put(p.code, g);
  }
  for (const BlockGlyph& b : kBlocks) {
    Glyph g;
    for (int y = b.y0; y <= b.y1; ++y) g.HLine(y, b.x0, b.x1);
    put(b.code, g);
  }
  for (const BoxGlyph& b : kBoxes) put(b.code, BoxDrawing(b));
  // Index 0 is the background (the picture's first pixel, blank glyph 0), index 1 the glyphs.
  std::vector<Rgb> palette(256, Rgb{0, 0, 0, 255});
  palette[1] = Rgb{255, 255, 255, 255};
  return WriteBmp8(path, kSide, kSide, pixels, palette);
}

}  // namespace morkvale
}  // namespace assets
