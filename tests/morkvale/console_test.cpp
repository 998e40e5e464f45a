// The console: the rasteriser against the font glyph by glyph, the blinking cursor, clipping of
// glyphs that do not fit the screen, and the text writer's bounds.
#include <gtest/gtest.h>

#include <vector>

#include "morkvale/console.h"
#include "morkvale/display.h"

namespace mv = morkvale;

namespace {

constexpr int kWidth = mv::kScreenWidth;
constexpr int kHeight = mv::kScreenHeight;

// A font picture of size x size pixels with a scattered pattern, so that every glyph differs.
std::vector<uint8_t> PatternFont(int size) {
  std::vector<uint8_t> pixels(size * size);
  for (int i = 0; i < size * size; ++i) pixels[i] = ((i * 2654435761u) >> 13) & 1;
  return pixels;
}

}  // namespace

TEST(MorkvaleConsole, RasterMatchesTheGlyphsAndBlinksTheCursor) {
  mv::Console console;
  const std::vector<uint8_t> font = PatternFont(128);
  ASSERT_TRUE(console.GetFont().Set(128, 128, font.data()));
  ASSERT_EQ(console.Columns(kWidth), 40);
  ASSERT_EQ(console.Rows(kHeight), 30);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x)
      console.Set(x, y, static_cast<uint8_t>(x * 7 + y * 13), static_cast<uint8_t>(x + 1), static_cast<uint8_t>(200 + y));
  console.PlaceCursor(5, 6);
  console.SetGlyph(5, 6, 0);
  std::vector<uint8_t> frame(kWidth * kHeight, 0);
  console.Render(frame.data(), kWidth, kHeight, 0);  // cursor off
  int mismatches = 0;
  for (int sy = 0; sy < kHeight; ++sy)
    for (int sx = 0; sx < kWidth; ++sx) {
      const int x = sx / 8, y = sy / 8, code = console.Glyph(x, y);
      const bool on = font[((code / 16) * 8 + sy % 8) * 128 + (code % 16) * 8 + sx % 8];
      mismatches += frame[sy * kWidth + sx] != (on ? console.Foreground(x, y) : console.Background(x, y));
    }
  EXPECT_EQ(mismatches, 0);
  // The cursor glyph's pixels over the cell, in the cell's foreground, for 256 ms of every 512.
  console.Render(frame.data(), kWidth, kHeight, 256);
  int cursorPixels = 0, wrong = 0;
  for (int l = 0; l < 8; ++l)
    for (int k = 0; k < 8; ++k) {
      const bool on = console.GetFont().Pixel(mv::kCursorGlyph, k, l);
      const uint8_t shown = frame[(6 * 8 + l) * kWidth + 5 * 8 + k];
      cursorPixels += on;
      wrong += shown != (on ? console.Foreground(5, 6) : (console.GetFont().Pixel(0, k, l) ? console.Foreground(5, 6)
                                                                                          : console.Background(5, 6)));
    }
  EXPECT_GT(cursorPixels, 0);
  EXPECT_EQ(wrong, 0);
  const std::vector<uint8_t> blinkOn = frame;
  console.Render(frame.data(), kWidth, kHeight, 512);
  EXPECT_NE(frame, blinkOn);
  console.Render(frame.data(), kWidth, kHeight, 256 + 512);
  EXPECT_EQ(frame, blinkOn);
}

TEST(MorkvaleConsole, ClipsGlyphsThatDoNotFitTheScreen) {
  // A 12 x 12 glyph size: 26 x 20 cells; the last column of cells is cut at the screen's edge.
  mv::Console console;
  const std::vector<uint8_t> solid(192 * 192, 1);
  ASSERT_TRUE(console.GetFont().Set(192, 192, solid.data()));
  EXPECT_EQ(console.Columns(kWidth), 26);
  EXPECT_EQ(console.Rows(kHeight), 20);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 26; ++x) console.SetForeground(x, y, 9);
  console.PlaceCursor(255, 255);  // the cursor far off the screen draws nothing
  std::vector<uint8_t> frame(kWidth * kHeight, 0);
  console.Render(frame.data(), kWidth, kHeight, 256);  // under the sanitizer: nothing outside
  EXPECT_EQ(frame[0], 9);
  EXPECT_EQ(frame[239 * kWidth + 311], 9);
  EXPECT_EQ(frame[239 * kWidth + 312], 0) << "columns past the last whole cell stay untouched";
}

TEST(MorkvaleConsole, WriteStaysInsideThePlanes) {
  mv::Console console;
  console.SetBackground(254, 3, 77);
  console.Write(-2, 3, "abcd", 5);
  EXPECT_EQ(console.Glyph(0, 3), 'c');
  EXPECT_EQ(console.Foreground(1, 3), 5);
  console.Write(254, 3, "xyz", 6);  // the 'z' would fall off the plane
  EXPECT_EQ(console.Glyph(255, 3), 'y');
  EXPECT_EQ(console.Background(254, 3), 77) << "backgrounds stay";
  console.Write(0, 256, "off", 1);
  console.Write(0, -1, "off", 1);
  EXPECT_EQ(console.Columns(kWidth), 0) << "no font, no cells";
}
