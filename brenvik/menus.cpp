// The splash, the title menu, the free-game menu and the credits.
#include "brenvik/menus.h"

#include <string>

#include "brenvik/display.h"
#include "brenvik/duels.h"
#include "brenvik/kit/drawing.h"
#include "brenvik/kit/input_events.h"
#include "brenvik/kit/screen_runner.h"
#include "brenvik/kit/yes_no.h"
#include "brenvik/menu_kit.h"
#include "brenvik/save_file.h"
#include "brenvik/world.h"
#include "platform/platform.h"
#include "platform/version.h"

namespace brenvik {

namespace {

// Title-style menus: items in a column at the left under the game's name.
constexpr int kTitleItemX = 40;
constexpr int kTitleCursorX = 18;
constexpr int kTitleFirstY = 64, kTitleItemStep = 20, kCursorAbove = 2;

enum TitleItem { kTitleNew = 1, kTitleFree = 2, kTitleLoad = 3, kTitleCredits = 4, kTitleQuit = 5 };
constexpr const char* kTitleItems[] = {"New Game", "Free Game", "Load Game", "Credits", "Quit"};
constexpr int kTitleCount = 5;

enum FreeItem { kFreeTrumps = 1, kFreeTenCard = 2, kFreeBack = 3 };
constexpr const char* kFreeItems[] = {"Trumps", "10 Card Battle", "Back"};
constexpr int kFreeCount = 3;

constexpr int kCreditsX = 20;
constexpr const char* kCreditAuthor = "Code & Graphics: ilkan";
constexpr const char* kCreditThanks = "Thanks for playing!";

// Draws a title-style column of items with the cursor beside the chosen one.
void DrawTitleItems(Display& display, const char* const* items, int count, int cursor) {
  BlitAt(display.Pictures()[Picture::TitleBackground], display.Screen(), 0, 0);
  for (int i = 0; i < count; ++i) display.DrawText(kTitleItemX, kTitleFirstY + kTitleItemStep * i, items[i]);
  display.DrawMenuCursor(kTitleCursorX, kTitleFirstY + kTitleItemStep * (cursor - 1) - kCursorAbove);
}

}  // namespace

void Menus::ShowSplash() {
  int count = 1;
  ModalScreen splash;
  splash.screenshot = display_.ScreenshotKey();
  splash.close = display_.CloseQuestion();
  splash.input = [&count](const SDL_Event& e) {
    const bool confirm = IsButtonDown(e, platform::kStart) || IsButtonDown(e, platform::kB) ||
                         IsButtonDown(e, platform::kY) || IsKeyDown(e, SDLK_RETURN) || IsKeyDown(e, SDLK_SPACE);
    if (confirm && ++count >= 2) return Go::Leave;
    return e.type == SDL_QUIT ? Go::Leave : Go::On;
  };
  splash.frame = [&] {
    // kept on purpose: the frame after the confirming press is flipped without a redraw.
    if (count == 1) BlitAt(display_.Pictures()[Picture::Splash], display_.Screen(), 0, 0);
    return Go::On;
  };
  RunScreen(display_.Screen(), kMenuFrameMs, splash);
}

bool Menus::TitleMenu() {
  int cursor = kTitleNew;
  bool start = false;
  bool loadFailed = false;  // shown as in the option menu until the cursor moves
  ModalScreen title;
  title.screenshot = display_.ScreenshotKey();
  title.close = display_.CloseQuestion();
  title.input = [&](const SDL_Event& e) {
    // The handheld's close button and Quit leave the title at once, whatever was chosen before.
    if (e.type == SDL_QUIT) {
      start = false;
      return Go::LeaveNow;
    }
    if (IsUp(e) || IsDown(e)) loadFailed = false;
    if (IsUp(e)) cursor = CursorUp(cursor, kTitleCount);
    if (IsDown(e)) cursor = CursorDown(cursor, kTitleCount);
    // Here Return selects too.
    if (!IsSelect(e) && !IsKeyDown(e, SDLK_RETURN)) return Go::On;
    switch (cursor) {
      case kTitleNew:
        world_.NewGame();
        start = true;
        return Go::Leave;
      case kTitleFree: FreeGameMenu(); return start ? Go::Leave : Go::On;
      case kTitleLoad:
        if (saveFile_.Load(world_)) {
          start = true;
        } else {
          loadFailed = true;
        }
        return start ? Go::Leave : Go::On;
      case kTitleCredits: Credits(); return start ? Go::Leave : Go::On;
      default:
        start = false;
        return Go::LeaveNow;
    }
  };
  title.frame = [&] {
    DrawTitleItems(display_, kTitleItems, kTitleCount, cursor);
    // On the dialog's panel: the title picture has no quiet place for a status line.
    if (loadFailed) {
      BlitAt(display_.Pictures()[Picture::DialogBox], display_.Screen(), 0, kDialogY);
      display_.DrawText(kDialogTextX, kDialogTextY, "Could not load game.");
    }
    return Go::On;
  };
  RunScreen(display_.Screen(), kMenuFrameMs, title);
  return start;
}

void Menus::FreeGameMenu() {
  int cursor = kFreeTrumps;
  ModalScreen menu;
  menu.screenshot = display_.ScreenshotKey();
  menu.close = display_.CloseQuestion();
  menu.input = [&](const SDL_Event& e) {
    if (IsUp(e)) cursor = CursorUp(cursor, kFreeCount);
    if (IsDown(e)) cursor = CursorDown(cursor, kFreeCount);
    // The pad leaves only through Back.
    if (IsKeyDown(e, SDLK_RETURN) || e.type == SDL_QUIT) return Go::Leave;
    if (!IsSelect(e)) return Go::On;
    if (cursor == kFreeBack) return Go::Leave;
    // The free game lends the deck for one duel.
    saveFile_.Player().ownsDeck = 1;
    duels_.Start(cursor == kFreeTrumps ? kDuelTrumps : kDuelTenCardBattle, saveFile_.Player().ownsDeck != 0);
    saveFile_.Player().ownsDeck = 0;
    return Go::On;
  };
  menu.frame = [&] {
    DrawTitleItems(display_, kFreeItems, kFreeCount, cursor);
    return Go::On;
  };
  RunScreen(display_.Screen(), kMenuFrameMs, menu);
}

void Menus::Credits() {
  const std::string version = std::string("Version ") + platform::kVersion;
  const char* const lines[] = {kCreditAuthor, version.c_str(), kCreditThanks};
  RunInfoScreen(display_, [&] {
    BlitAt(display_.Pictures()[Picture::TitleBackground], display_.Screen(), 0, 0);
    for (int i = 0; i < 3; ++i) display_.DrawText(kCreditsX, kTitleFirstY + kTitleItemStep * i, lines[i]);
  });
}

}  // namespace brenvik
