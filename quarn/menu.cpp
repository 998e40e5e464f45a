// The main menu with the records panel, and the credits page.
#include "quarn/menu.h"

#include <string>

#include "platform/version.h"
#include "quarn/blink.h"
#include "quarn/draw_kit.h"
#include "quarn/intro.h"
#include "quarn/lang/language_catalog.h"
#include "quarn/level_setup.h"
#include "quarn/quarn_game.h"
#include "quarn/records_screen.h"
#include "quarn/screens.h"

namespace quarn {

namespace {

enum MenuItem : int { StartItem = 0, LanguageItem = 1, CreditsItem = 2, ExitItem = 3 };

constexpr int kItemX = 5;
constexpr int kPackNameX = 80;
constexpr int kItemY[kMenuItems] = {180, 195, 210, 225};
constexpr int kCreditsX = 150;
constexpr int kCreditsFirstText = 51;
constexpr int kCreditsLines = 5;
constexpr const char* kProgramName = "quarn";

void PreviousPack(QuarnGame& game) {
  int n = game.catalog.CurrentPack() - 1;
  if (n < 0) n = game.catalog.PackCount() - 1;
  game.catalog.LoadPack(n);
  PrintPackProblems(game.catalog);
}

void NextPack(QuarnGame& game) {
  const int n = game.catalog.CurrentPack() + 1;
  game.catalog.LoadPack(n < game.catalog.PackCount() ? n : 0);
  PrintPackProblems(game.catalog);
}

void Confirm(QuarnGame& game, int item) {
  switch (item) {
    case StartItem:
      StartNewGame(game);
      // A START that chose the item pauses the new game only once it has been let go.
      game.play.playStartLatch = 0;
      game.screenState = Play;
      break;
    case LanguageItem:
      NextPack(game);
      break;
    case CreditsItem:
      game.screenState = Credits;
      break;
    case ExitItem:
      game.exitRequested = 1;
      break;
    default:
      break;
  }
}

const char* ItemText(QuarnGame& game, int item) {
  constexpr int kItemTexts[kMenuItems] = {12, 15, 56, 13};
  return game.catalog.Text(kItemTexts[item]);
}

// White items, then the chosen one again in red, one pixel up and left, over its white shadow.
void DrawItems(QuarnGame& game) {
  const char* packName = game.catalog.PackName(game.catalog.CurrentPack());
  for (int item = 0; item < kMenuItems; ++item)
    DrawText(game.Drawing(), ItemText(game, item), kItemX, kItemY[item], 255, 255, 255);
  DrawText(game.Drawing(), packName, kPackNameX, kItemY[LanguageItem], 255, 255, 255);
  const int chosen = game.menu.cursor;
  if (chosen < 0 || chosen >= kMenuItems) return;
  DrawText(game.Drawing(), ItemText(game, chosen), kItemX - 1, kItemY[chosen] - 1, 255, 0, 0);
  if (chosen == LanguageItem) DrawText(game.Drawing(), packName, kPackNameX - 1, kItemY[chosen] - 1, 255, 0, 0);
}

}  // namespace

void MenuHandler(QuarnGame& game) {
  int& cursor = game.menu.cursor;
  SDL_Event event;
  while (platform::PollEvent(&event)) {
    if (event.type != SDL_JOYBUTTONDOWN) continue;
    game.idleStamp = platform::Ticks();
    const int button = event.jbutton.button;
    if (button == platform::kUp) cursor = cursor - 1 < 0 ? kMenuItems - 1 : cursor - 1;
    if (button == platform::kDown) cursor = cursor + 1 >= kMenuItems ? 0 : cursor + 1;
    if (button == platform::kLeft && cursor == LanguageItem) PreviousPack(game);
    if (button == platform::kRight && cursor == LanguageItem) NextPack(game);
    if (IsConfirmButton(button)) Confirm(game, cursor);
  }
  DrawPiece(game.Drawing(), game.pictures.menuBack, 0, 0);
  DrawRecordsPanel(game);
  DrawItems(game);
  if (platform::Ticks() - game.idleStamp > kMenuIdleMs) {
    game.screenState = Intro;
    ResetIntro(game);
  }
}

void CreditsHandler(QuarnGame& game) {
  if (ConfirmPressed()) {
    game.screenState = Menu;
    game.idleStamp = platform::Ticks();
  }
  DrawPiece(game.Drawing(), game.pictures.menuBack, 0, 0);
  for (int i = 0; i < kCreditsLines; ++i) {
    DrawText(game.Drawing(), game.catalog.Text(kCreditsFirstText + i), kCreditsX, 20 + 20 * i, 255, 255, 255);
  }
  // The program and the project's version, the same in every language.
  const std::string version = std::string(kProgramName) + " " + platform::kVersion;
  DrawText(game.Drawing(), version.c_str(), kCreditsX, 180, 0, 255, 255);
  if (AdvanceBlink(game.menu.creditsBlink))
    DrawOutlinedText(game.Drawing(), game.catalog.Text(14), 80, 220, 255, 255, 0);
}

}  // namespace quarn
