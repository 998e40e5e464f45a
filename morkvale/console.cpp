// The character console: its planes, the text writer and the rasteriser.
#include "morkvale/console.h"

#include <algorithm>
#include <cstring>

namespace morkvale {

namespace {

// Multiplying a colour by this copies it into all eight bytes: 0x05 becomes 0x0505050505050505.
constexpr uint64_t kEveryByte = 0x0101010101010101ull;
constexpr uint32_t kCursorBlinkBit = 256;  // 256 ms on, 256 ms off
constexpr int kPlaneCells = kConsoleSize * kConsoleSize;

// Rounds down, so a partial cell at the edge is not counted: 100 pixels at 8 per glyph give 12
// cells and leave 4 pixels over. A glyph size of 0 gives no cells instead of a division by zero.
int ShownCells(int pixels, int glyph) {
  if (glyph == 0) return 0;
  const int cells = pixels / glyph;
  return cells < kConsoleLimit ? cells : kConsoleLimit;
}

// 8-pixel-wide glyphs of a cell that lies wholly on the frame: one 64-bit select per row
// (Rows is the glyph height when known at compile time, 0 otherwise).
template <int Rows>
void DrawCellFast(uint8_t* out, int pitch, int glyphHeight, const uint64_t* masks, uint8_t fg, uint8_t bg) {
  const int rows = Rows ? Rows : glyphHeight;
  const uint64_t f = fg * kEveryByte, b = bg * kEveryByte;
  for (int l = 0; l < rows; ++l, out += pitch) {
    // A mask byte of 0xFF picks the foreground and 0x00 the background. With f = 5 and b = 2, f ^
    // b is 7, and 2 ^ 7 gives 5 where the mask is set, while 2 ^ 0 leaves 2.
    const uint64_t pixels = b ^ ((f ^ b) & masks[l]);
    // memcpy because out need not be aligned to 8 bytes. All eight pixels are written at once,
    // which is why the cell must lie wholly on the frame.
    std::memcpy(out, &pixels, sizeof pixels);
  }
}

}  // namespace

// The planes have their full size from the start, so a change of screen size needs no new
// allocation.
Console::Console() : glyph_(kPlaneCells, 0), foreground_(kPlaneCells, 0), background_(kPlaneCells, 0) {}

int Console::Columns(int screenWidth) const { return ShownCells(screenWidth, font_.GlyphWidth()); }
int Console::Rows(int screenHeight) const { return ShownCells(screenHeight, font_.GlyphHeight()); }

void Console::Clear() {
  std::fill(glyph_.begin(), glyph_.end(), 0);
  std::fill(foreground_.begin(), foreground_.end(), 0);
  std::fill(background_.begin(), background_.end(), 0);
}

// Text is cut at the edge of the planes and does not wrap. The background stays as it was, so
// callers set it separately.
void Console::Write(int column, int row, const char* text, int color) {
  if (row < 0 || row >= kConsoleSize) return;
  for (int x = column; *text != '\0' && x < kConsoleSize; ++x, ++text) {
    // Characters left of column 0 are skipped but still use up their place: "abc" at column -2
    // puts only the c, in column 0.
    if (x < 0) continue;
    glyph_[Cell(x, row)] = static_cast<uint8_t>(*text);
    foreground_[Cell(x, row)] = static_cast<uint8_t>(color);
  }
}

// Any glyph size, pixel by pixel, clipped to the frame.
void Console::DrawCellClipped(uint8_t* frame, int width, int height, int x, int y, int cell) const {
  const int glyphWidth = font_.GlyphWidth(), glyphHeight = font_.GlyphHeight();
  const uint8_t code = glyph_[cell], fg = foreground_[cell], bg = background_[cell];
  for (int l = 0; l < glyphHeight; ++l) {
    const int sy = y * glyphHeight + l;
    if (sy >= height) break;
    uint8_t* row = frame + sy * width;
    for (int k = 0; k < glyphWidth; ++k) {
      const int sx = x * glyphWidth + k;
      if (sx >= width) break;
      // Writes both colours, so the cell's old pixels are fully replaced, unlike in DrawCursor.
      row[sx] = font_.Pixel(code, k, l) ? fg : bg;
    }
  }
}

void Console::DrawCursor(uint8_t* frame, int width, int height) const {
  const int glyphWidth = font_.GlyphWidth(), glyphHeight = font_.GlyphHeight();
  // The cursor takes the foreground colour of the cell it stands on.
  const uint8_t fg = foreground_[Cell(cursorX_, cursorY_)];
  for (int l = 0; l < glyphHeight; ++l) {
    const int sy = cursorY_ * glyphHeight + l;
    if (sy >= height) break;
    for (int k = 0; k < glyphWidth; ++k) {
      const int sx = cursorX_ * glyphWidth + k;
      if (sx >= width) break;
      // Only the set pixels of the cursor glyph are written, so the character below shows through
      // the rest.
      if (font_.Pixel(kCursorGlyph, k, l)) frame[sy * width + sx] = fg;
    }
  }
}

void Console::Render(uint8_t* frame, int width, int height, uint32_t tick) const {
  // Without a font the frame is left untouched.
  if (!font_.Loaded()) return;
  const int glyphWidth = font_.GlyphWidth(), glyphHeight = font_.GlyphHeight();
  const int cols = Columns(width), rows = Rows(height);
  const bool fast = font_.HasRowMasks();
  const uint8_t* glyphs = glyph_.data();
  const uint8_t* fgs = foreground_.data();
  const uint8_t* bgs = background_.data();
  for (int y = 0; y < rows; ++y) {
    const bool rowInside = (y + 1) * glyphHeight <= height;
    for (int x = 0; x < cols; ++x) {
      const int cell = Cell(x, y);
      // The fast path writes whole 8-pixel rows without clipping, so a cell that crosses the right
      // or bottom edge must go through DrawCellClipped.
      const bool inside = rowInside && (x + 1) * glyphWidth <= width;
      if (!fast || !inside) {
        DrawCellClipped(frame, width, height, x, y, cell);
        continue;
      }
      uint8_t* out = frame + (y * glyphHeight) * width + x * Font::kMaskWidth;
      const uint64_t* masks = font_.RowMasks(glyphs[cell]);
      // A height of 8 gets its own instance, whose row count is a constant the compiler can
      // unroll; other heights pass theirs at run time.
      if (glyphHeight == 8) DrawCellFast<8>(out, width, glyphHeight, masks, fgs[cell], bgs[cell]);
      else DrawCellFast<0>(out, width, glyphHeight, masks, fgs[cell], bgs[cell]);
    }
  }
  // Drawn last, or the cells would paint over it. Ticks 0 to 255 hide the cursor, 256 to 511 show
  // it, and so on.
  if (tick & kCursorBlinkBit) DrawCursor(frame, width, height);
}

}  // namespace morkvale
