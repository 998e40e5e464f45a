// The main menu with the records panel, and the credits page.
#include "quarn/menu.h"

#include <string>

#include "platform/version.h"
#include "quarn/blink.h"
#include "quarn/draw_kit.h"
#include "quarn/lang/language_catalog.h"
#include "quarn/level_setup.h"
#include "quarn/records_screen.h"
#include "quarn/screens.h"

namespace quarn {

namespace {

// Runs the main menu and the credits page one frame at a time: each frame function handles the
// frame's presses, draws its picture and returns the screen to show next, its own screen meaning
// stay. The item numbers tie the menu together: the cursor holds one, Confirm switches on it, and
// it indexes both the row positions and the text ids, so those tables must keep this order.
// Presses are handled before drawing, so a language switch or cursor move shows in the same frame.
enum MenuItem : int { StartItem = 0, LanguageItem = 1, CreditsItem = 2, ExitItem = 3 };

constexpr int kItemX = 5;
constexpr int kPackNameX = 80;
constexpr int kItemY[kMenuItems] = {180, 195, 210, 225};
constexpr int kCreditsX = 150;
constexpr int kCreditsFirstText = 51;
constexpr int kCreditsLines = 5;
constexpr const char* kProgramName = "quarn";

void PreviousPack(LanguageCatalog& catalog) {
  int n = catalog.CurrentPack() - 1;
  // Wraps backwards: with three packs, going back from pack 0 gives -1 and so loads pack 2.
  if (n < 0) n = catalog.PackCount() - 1;
  catalog.LoadPack(n);
  PrintPackProblems(catalog);
}

void NextPack(LanguageCatalog& catalog) {
  const int n = catalog.CurrentPack() + 1;
  catalog.LoadPack(n < catalog.PackCount() ? n : 0);
  PrintPackProblems(catalog);
}

// The item's work; `next` becomes the screen it leads to.
void Confirm(const MenuParts& parts, int item, ScreenState& next) {
  switch (item) {
    case StartItem:
      // The new game is begun before the screen changes, so the first Play frame already has its
      // level.
      StartNewGame(parts.levels);
      next = Play;
      break;
    case LanguageItem:
      NextPack(parts.catalog);
      break;
    case CreditsItem:
      next = Credits;
      break;
    case ExitItem:
      // Only a flag is set; `next` stays as it was, so the current frame is still drawn to its
      // end.
      parts.exitRequested = true;
      break;
    default:
      break;
  }
}

const char* ItemText(const LanguageCatalog& catalog, int item) {
  // Text ids in MenuItem order; the item number is the index.
  constexpr int kItemTexts[kMenuItems] = {12, 15, 56, 13};
  return catalog.Text(kItemTexts[item]);
}

// White items, then the chosen one again in red, one pixel up and left, over its white shadow.
void DrawItems(const MenuParts& parts) {
  const LanguageCatalog& catalog = parts.catalog;
  const Canvas& canvas = parts.canvas;
  const char* packName = catalog.PackName(catalog.CurrentPack());
  for (int item = 0; item < kMenuItems; ++item)
    DrawText(canvas, ItemText(catalog, item), kItemX, kItemY[item], 255, 255, 255);
  DrawText(canvas, packName, kPackNameX, kItemY[LanguageItem], 255, 255, 255);
  const int chosen = parts.menu.cursor;
  // With a cursor off the list the white items stay and nothing is highlighted; this also keeps
  // the table lookups below in range.
  if (chosen < 0 || chosen >= kMenuItems) return;
  DrawText(canvas, ItemText(catalog, chosen), kItemX - 1, kItemY[chosen] - 1, 255, 0, 0);
  if (chosen == LanguageItem) DrawText(canvas, packName, kPackNameX - 1, kItemY[chosen] - 1, 255, 0, 0);
}

}  // namespace

ScreenState MenuFrame(const MenuParts& parts, const FrameInput& input) {
  ScreenState next = Menu;
  int& cursor = parts.menu.cursor;
  // The cursor carries over from press to press, so Down followed by a confirm within one frame
  // acts on the newly chosen item.
  for (const int button : input.presses) {
    parts.menu.idleStamp = platform::Ticks();
    // Both ends wrap: up from item 0 goes to 3, down from 3 to 0.
    if (button == platform::kUp) cursor = cursor - 1 < 0 ? kMenuItems - 1 : cursor - 1;
    if (button == platform::kDown) cursor = cursor + 1 >= kMenuItems ? 0 : cursor + 1;
    if (button == platform::kLeft && cursor == LanguageItem) PreviousPack(parts.catalog);
    if (button == platform::kRight && cursor == LanguageItem) NextPack(parts.catalog);
    if (IsConfirmButton(button)) Confirm(parts, cursor, next);
  }
  DrawPiece(parts.canvas, parts.pictures.menuBack, 0, 0);
  DrawRecordsPanel(parts.canvas, parts.records, parts.pictures, parts.catalog);
  DrawItems(parts);
  // Tested after the presses, which renew the stamp, so a press in this frame restarts the idle
  // time before it is measured.
  if (platform::Ticks() - parts.menu.idleStamp > kMenuIdleMs) next = Intro;
  return next;
}

ScreenState CreditsFrame(int32_t& blink, const LanguageCatalog& catalog, const Pictures& pictures, const Canvas& canvas,
                         const FrameInput& input) {
  // The page is still drawn once more on the frame that confirms.
  const ScreenState next = ConfirmPressed(input) ? Menu : Credits;
  DrawPiece(canvas, pictures.menuBack, 0, 0);
  for (int i = 0; i < kCreditsLines; ++i) {
    // Text ids 51 to 55, at y 20, 40 and so on to 100.
    DrawText(canvas, catalog.Text(kCreditsFirstText + i), kCreditsX, 20 + 20 * i, 255, 255, 255);
  }
  // The program and the project's version, the same in every language.
  const std::string version = std::string(kProgramName) + " " + platform::kVersion;
  DrawText(canvas, version.c_str(), kCreditsX, 180, 0, 255, 255);
  if (AdvanceBlink(blink)) DrawOutlinedText(canvas, catalog.Text(14), 80, 220, 255, 255, 0);
  return next;
}

}  // namespace quarn
