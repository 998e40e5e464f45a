// The character console everything is drawn through: three planes of 256 x 256 cells (character,
// foreground and background palette index), the bitmap font and the blinking cursor, and the
// rasteriser that turns them into the frame buffer's palette indexes.
#pragma once

#include <cstdint>
#include <vector>

#include "morkvale/font.h"

namespace morkvale {

constexpr int kConsoleSize = 256;  // cells per side of a plane
constexpr int kConsoleLimit = 255; // at most this many columns and rows are shown

class Console {
 public:
  Console();

  Font& GetFont() { return font_; }
  const Font& GetFont() const { return font_; }
  // Cells shown on a screen of width x height pixels with the loaded font (0 without a font).
  int Columns(int screenWidth) const;
  int Rows(int screenHeight) const;

  uint8_t Glyph(int x, int y) const { return glyph_[Cell(x, y)]; }
  uint8_t Foreground(int x, int y) const { return foreground_[Cell(x, y)]; }
  uint8_t Background(int x, int y) const { return background_[Cell(x, y)]; }
  void SetGlyph(int x, int y, uint8_t code) { glyph_[Cell(x, y)] = code; }
  void SetForeground(int x, int y, uint8_t color) { foreground_[Cell(x, y)] = color; }
  void SetBackground(int x, int y, uint8_t color) { background_[Cell(x, y)] = color; }
  void Set(int x, int y, uint8_t code, uint8_t fg, uint8_t bg) {
    const int cell = Cell(x, y);
    glyph_[cell] = code;
    foreground_[cell] = fg;
    background_[cell] = bg;
  }
  // Every cell back to character 0 on colour 0.
  void Clear();
  // Writes text into row `row` from `column` on in foreground `color` (backgrounds stay); what
  // falls outside the planes is left out.
  void Write(int column, int row, const char* text, int color);

  void PlaceCursor(int x, int y) {
    cursorX_ = static_cast<uint8_t>(x);
    cursorY_ = static_cast<uint8_t>(y);
  }
  int CursorX() const { return cursorX_; }
  int CursorY() const { return cursorY_; }

  // Draws every shown cell into `frame` (width x height palette indexes, rows `width` apart),
  // clipped to it; then, when bit 8 of the clock `tick` is set, the cursor in its cell's
  // foreground colour (256 ms on, 256 ms off).
  void Render(uint8_t* frame, int width, int height, uint32_t tick) const;

 private:
  static int Cell(int x, int y) { return x * kConsoleSize + y; }
  void DrawCellClipped(uint8_t* frame, int width, int height, int x, int y, int cell) const;
  void DrawCursor(uint8_t* frame, int width, int height) const;

  std::vector<uint8_t> glyph_, foreground_, background_;
  uint8_t cursorX_ = 0, cursorY_ = 0;
  Font font_;
};

}  // namespace morkvale
