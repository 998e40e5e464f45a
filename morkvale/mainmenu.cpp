// The main menu: shimmering background, title with a travelling highlight, five items, fades.
#include "morkvale/mainmenu.h"

#include <cstring>

#include "morkvale/gameclient.h"
#include "morkvale/globalvar.h"
#include "morkvale/platform.h"
#include "morkvale/zmath.h"

namespace morkvale {

const char menuitem[kMenuItems][32] = {
    " SINGLEPLAYER      ",
    " MULTIPLAYER GAME  ",
    " REPLAY DIRECTORY  ",
    " SYSTEM CONFIG     ",
    " EXIT GAME         ",
};
const char kMenuTitle[] = "MORKVALE ONLINE (alpha)";
const char kMenuAuthor[] = "a dungeon by the morkvale team";

namespace {

constexpr int kShadeGlyph = 176;    // 176 or 177, two shade glyphs
constexpr int kBandColor = 8;
constexpr int kTextColor = 1;
constexpr int kHighlightColor = 3;
constexpr int kAuthorColor = 9;
constexpr int kItemColor = 2;
constexpr int kLevelStep = 16;      // one palette level darker
constexpr int kDarkestFadeable = 239;
constexpr int kTitleRow = 1;
constexpr int kTitleColumn = 2;
constexpr int kItemsFromBottom = 9;
constexpr int kPlayItem = 0;
constexpr int kExitItem = 4;
constexpr uint8_t kUp = 0;
constexpr uint8_t kDown = 4;
constexpr int kSlotA = 0;

int Shade(int level, int color) { return level * kLevelStep + color; }

// The item's text from the string table, or the program's own when the table has none.
const char* ItemText(int k) { return str_item[k][0] != '\0' ? str_item[k] : menuitem[k]; }

void DrawBackground(int cols, int rows) {
  if (ms_menudelay != 0) {
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < cols; ++c)
        if (sccl[Cell(c, r)] <= kDarkestFadeable) sccl[Cell(c, r)] += kLevelStep;
    return;
  }
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      const int cell = Cell(c, r);
      scch[cell] = static_cast<uint8_t>(kShadeGlyph + random2());
      sccl[cell] = static_cast<uint8_t>(Shade((count / 2 + c / 2 + r / 4) % 16, kBandColor));
      sccb[cell] = 0;
    }
}

void DrawTitle() {
  const int length = static_cast<int>(std::strlen(kMenuTitle));
  ConsoleWrite(kTitleColumn, kTitleRow, kMenuTitle, kTextColor);
  const int lit = static_cast<int>((count / 2) % length);
  if (kTitleColumn + lit < kConsoleSize) sccl[Cell(kTitleColumn + lit, kTitleRow)] = kHighlightColor;
}

// Writes text so that its last character stands in the last column; returns its first column.
int WriteRightAligned(int cols, int row, const char* text, int color) {
  const int first = cols - static_cast<int>(std::strlen(text));
  ConsoleWrite(first, row, text, color);
  return first;
}

void DrawItems(int cols, int rows) {
  for (int k = 0; k < kMenuItems; ++k) {
    const int row = rows - kItemsFromBottom + k;
    if (row < 0) continue;
    const bool selected = k == menucursor;
    const int color = selected ? kTextColor : Shade(3 * zabs(menucursor - k), kItemColor);
    int background = 0;
    if (selected) background = ms_menudelay != 0 ? static_cast<int>((count / 2) % 2)
                                                 : Shade((count / 4) % 16, kBandColor);
    const char* text = ItemText(k);
    const int first = WriteRightAligned(cols, row, text, color);
    for (int x = first < 0 ? 0 : first; x < cols; ++x) sccb[Cell(x, row)] = static_cast<uint8_t>(background);
  }
}

// Kept on purpose: a countdown that ends below zero gives one more darkening frame, since the
// background fades while the countdown is non-zero but input returns once it is zero or less.
void TakeInputOrCountDown() {
  if (ms_menudelay <= 0) {
    const uint8_t change = controlpad[0].directionchange;
    if (change == kUp) menucursor = static_cast<int8_t>(menucursor == 0 ? kMenuItems - 1 : menucursor - 1);
    if (change == kDown) menucursor = static_cast<int8_t>(menucursor == kMenuItems - 1 ? 0 : menucursor + 1);
    ms_menudelay = controlpad[0].pressed[kSlotA] ? kMenuFadeMs : 0;
    return;
  }
  ms_menudelay -= static_cast<int32_t>(curtick - lasttick);
  if (ms_menudelay > 0) return;
  if (menucursor == kPlayItem) MainMenuEnabled = 0;
  if (menucursor == kExitItem) GameLoopEnabled = 0;
}

}  // namespace

void RenderMainMenu() {
  const int cols = ConsoleCols(), rows = ConsoleRows();
  if (cols <= 0 || rows <= 0) return;
  DrawBackground(cols, rows);
  DrawTitle();
  WriteRightAligned(cols, rows - 1, kMenuAuthor, kAuthorColor);
  DrawItems(cols, rows);
  curtick = Platform_Tick();
  TakeInputOrCountDown();
  lasttick = curtick;
  cursor_x = static_cast<uint8_t>(cols - 1);
  cursor_y = static_cast<uint8_t>(rows - 1);
}

void ProcMainMenu() { RenderMainMenu(); }

}  // namespace morkvale
