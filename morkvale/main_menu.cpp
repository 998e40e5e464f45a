// The main menu: background, title, author line, items, fade.
#include "morkvale/main_menu.h"

#include <cstring>

#include "morkvale/fixed_math.h"

namespace morkvale {

namespace {

// Draws a five-item menu into the console and turns the pad's input into an outcome. Frame paints
// from back to front, with background, title, author line and items each written over the one
// before. It takes input only after drawing, so a moved selection shows from the next frame.
// Choosing an item starts the fadeLeft_ countdown, which darkens the background and blocks input
// until the outcome is returned.
constexpr int kShadeGlyph = 176;  // 176 or 177, two shade glyphs
constexpr int kBandColor = 8;
constexpr int kTextColor = 1;
constexpr int kHighlightColor = 3;
constexpr int kAuthorColor = 9;
constexpr int kItemColor = 2;
constexpr int kLevelStep = 16;  // one palette level darker
// 239 + 16 is 255, the most a colour byte holds; a cell above 239 is left alone, since 240 + 16
// would wrap round to 0.
constexpr int kDarkestFadeable = 239;
constexpr int kTitleRow = 1;
constexpr int kTitleColumn = 2;
constexpr int kItemsFromBottom = 9;
constexpr int kPlayItem = 0;
constexpr int kMultiplayerItem = 1;  // opens the MULTIPLAYER GAME page
constexpr int kReplaysItem = 2;      // opens the REPLAY DIRECTORY page
constexpr int kConfigItem = 3;       // opens the SYSTEM CONFIG page
constexpr int kExitItem = 4;

int Shade(int level, int color) { return level * kLevelStep + color; }

// Writes text so that its last character stands in the last column; returns its first column.
int WriteRightAligned(Console& console, int cols, int row, const char* text, int color) {
  const int first = cols - static_cast<int>(std::strlen(text));
  console.Write(first, row, text, color);
  return first;
}

void DrawTitle(Console& console, uint32_t frameCount) {
  const int length = static_cast<int>(std::strlen(kMenuTitle));
  console.Write(kTitleColumn, kTitleRow, kMenuTitle, kTextColor);
  // The highlight moves one character every two frames, so the 23-character title takes 46 frames
  // for a pass.
  const int lit = static_cast<int>((frameCount / 2) % length);
  if (kTitleColumn + lit < kConsoleSize) console.SetForeground(kTitleColumn + lit, kTitleRow, kHighlightColor);
}

}  // namespace

MainMenu::MainMenu(const StringTable& strings) : strings_(strings) {}

const char* MainMenu::ItemText(int item) const { return strings_.text[item]; }

void MainMenu::DrawBackground(Console& console, int cols, int rows, RandomTable& random,
                              uint32_t frameCount) const {
  // The fade works on the cells the last frame left, one level darker each frame. Title and items
  // keep their colours because they are written again afterwards.
  if (fadeLeft_ != 0) {
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < cols; ++c) {
        const int fg = console.Foreground(c, r);
        if (fg <= kDarkestFadeable) console.SetForeground(c, r, static_cast<uint8_t>(fg + kLevelStep));
      }
    return;
  }
  // Each cell takes one draw from the caller's table, 2000 for an 80 by 25 page, while a fading
  // page takes none.
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c)
      console.Set(c, r, static_cast<uint8_t>(kShadeGlyph + random.Draw(2)),
                  static_cast<uint8_t>(Shade((frameCount / 2 + c / 2 + r / 4) % 16, kBandColor)), 0);
}

void MainMenu::DrawItems(Console& console, int cols, int rows, uint32_t frameCount) const {
  for (int k = 0; k < kMenuItems; ++k) {
    const int row = rows - kItemsFromBottom + k;
    if (row < 0) continue;
    const bool selected = k == selected_;
    // Items darken by three levels per step from the selection: four steps away is level 12,
    // colour 12 * 16 + 2 = 194.
    const int color = selected ? kTextColor : Shade(3 * AbsoluteValue(selected_ - k), kItemColor);
    int background = 0;
    // While fading, the bar flips between 0 and 1 every two frames; otherwise it runs through 16
    // levels in 64 frames.
    if (selected) background = fadeLeft_ != 0 ? static_cast<int>((frameCount / 2) % 2)
                                              : Shade((frameCount / 4) % 16, kBandColor);
    const int first = WriteRightAligned(console, cols, row, ItemText(k), color);
    for (int x = first < 0 ? 0 : first; x < cols; ++x) console.SetBackground(x, row, static_cast<uint8_t>(background));
  }
}

// Kept on purpose: a countdown that ends below zero gives one more darkening frame, since the
// background fades while the countdown is non-zero but input returns once it is zero or less.
MainMenu::Outcome MainMenu::TakeInputOrCountDown(const PadRecord& pad, uint32_t now) {
  if (fadeLeft_ <= 0) {
    const uint8_t change = pad.directionChange;
    // The move comes before the button test, so a direction and A in the same frame choose the
    // newly selected item.
    if (change == kDirectionUp) selected_ = selected_ == 0 ? kMenuItems - 1 : selected_ - 1;
    if (change == kDirectionDown) selected_ = selected_ == kMenuItems - 1 ? 0 : selected_ + 1;
    fadeLeft_ = pad.pressed[kSlotA] ? kMenuFadeMs : 0;
    return Outcome::Stay;
  }
  // Unsigned subtraction keeps the elapsed time right even when the millisecond clock wraps
  // between two frames.
  fadeLeft_ -= static_cast<int32_t>(now - lastTick_);
  if (fadeLeft_ > 0) return Outcome::Stay;
  if (selected_ == kPlayItem) return Outcome::Play;
  if (selected_ == kMultiplayerItem) return Outcome::Multiplayer;
  if (selected_ == kReplaysItem) return Outcome::Replays;
  if (selected_ == kConfigItem) return Outcome::Config;
  if (selected_ == kExitItem) return Outcome::Exit;
  return Outcome::Stay;
}

MainMenu::Outcome MainMenu::Frame(Console& console, int cols, int rows, const PadRecord& pad,
                                  RandomTable& random, uint32_t frameCount, uint32_t now) {
  if (cols <= 0 || rows <= 0) return Outcome::Stay;
  DrawBackground(console, cols, rows, random, frameCount);
  DrawTitle(console, frameCount);
  WriteRightAligned(console, cols, rows - 1, kMenuAuthor, kAuthorColor);
  DrawItems(console, cols, rows, frameCount);
  const Outcome outcome = TakeInputOrCountDown(pad, now);
  lastTick_ = now;
  console.PlaceCursor(cols - 1, rows - 1);
  return outcome;
}

}  // namespace morkvale
