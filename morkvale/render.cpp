// The console rasteriser: turns the character planes into palette indexes in the frame buffer.
#include "morkvale/render.h"

#include <cstdint>
#include <cstring>

#include "morkvale/globalvar.h"
#include "morkvale/sfont.h"

namespace morkvale {

namespace {

constexpr int kMaskWidth = 8;    // glyphs this wide are drawn a whole row at a time
constexpr int kMaxMaskRows = 32;
constexpr uint64_t kEveryByte = 0x0101010101010101ull;
constexpr uint32_t kCursorBlinkBit = 256;  // 256 ms on, 256 ms off

// One 8-pixel row of each glyph as a byte mask (0xFF where the glyph has a pixel).
uint64_t glyphRows[256][kMaxMaskRows];
bool masksReady = false;

uint8_t GlyphPixel(int code, int k, int l) {
  const int gx = (code % 16) * charx + k;
  const int gy = (code / 16) * chary + l;
  return fontdata[gy * fontx + gx];
}

// Any glyph size, pixel by pixel, clipped to the screen.
void DrawCellSlow(int x, int y, uint8_t code, uint8_t fg, uint8_t bg) {
  for (int l = 0; l < chary; ++l) {
    const int sy = y * chary + l;
    if (sy >= Screen_Height) break;
    uint8_t* row = scrbuf + sy * Screen_Width;
    for (int k = 0; k < charx; ++k) {
      const int sx = x * charx + k;
      if (sx >= Screen_Width) break;
      row[sx] = GlyphPixel(code, k, l) ? fg : bg;
    }
  }
}

// 8-pixel-wide glyphs of a cell that lies wholly on the screen: one 64-bit select per row
// (Rows is the glyph height when known at compile time, 0 otherwise).
template <int Rows>
void DrawCellFast(int x, int y, uint8_t code, uint8_t fg, uint8_t bg) {
  const int rows = Rows ? Rows : chary;
  const int pitch = Screen_Width;
  const uint64_t f = fg * kEveryByte, b = bg * kEveryByte;
  const uint64_t* masks = glyphRows[code];
  uint8_t* out = scrbuf + (y * rows) * pitch + x * kMaskWidth;
  for (int l = 0; l < rows; ++l, out += pitch) {
    const uint64_t pixels = b ^ ((f ^ b) & masks[l]);
    std::memcpy(out, &pixels, sizeof pixels);
  }
}

void DrawCursor() {
  const uint8_t fg = sccl[Cell(cursor_x, cursor_y)];
  for (int l = 0; l < chary; ++l) {
    const int sy = cursor_y * chary + l;
    if (sy >= Screen_Height) break;
    for (int k = 0; k < charx; ++k) {
      const int sx = cursor_x * charx + k;
      if (sx >= Screen_Width) break;
      if (GlyphPixel(kCursorGlyph, k, l)) scrbuf[sy * Screen_Width + sx] = fg;
    }
  }
}

}  // namespace

void PrepareFontMasks() {
  masksReady = charx == kMaskWidth && chary <= kMaxMaskRows;
  if (!masksReady) return;
  for (int code = 0; code < 256; ++code)
    for (int l = 0; l < chary; ++l) {
      uint8_t bytes[kMaskWidth];
      for (int k = 0; k < kMaskWidth; ++k) bytes[k] = GlyphPixel(code, k, l) ? 0xFF : 0x00;
      std::memcpy(&glyphRows[code][l], bytes, sizeof bytes);
    }
}

void RenderConsole() {
  if (charx == 0 || chary == 0) return;  // no font loaded
  const int cols = ConsoleCols(), rows = ConsoleRows();
  const bool eightHigh = chary == 8;
  for (int y = 0; y < rows; ++y) {
    const bool rowInside = (y + 1) * chary <= Screen_Height;
    for (int x = 0; x < cols; ++x) {
      const int cell = Cell(x, y);
      const uint8_t code = scch[cell], fg = sccl[cell], bg = sccb[cell];
      const bool inside = rowInside && (x + 1) * charx <= Screen_Width;
      if (!masksReady || !inside) DrawCellSlow(x, y, code, fg, bg);
      else if (eightHigh) DrawCellFast<8>(x, y, code, fg, bg);
      else DrawCellFast<0>(x, y, code, fg, bg);
    }
  }
  if (curgametick & kCursorBlinkBit) DrawCursor();
}

}  // namespace morkvale
