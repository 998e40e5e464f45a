// The title menu, the free-game menu, the credits, the in-game menu and the rules pages.
#include <cstdio>
#include <string>

#include "brenvik/game.h"
#include "brenvik/duel_entry.h"
#include "brenvik/kit/drawing.h"
#include "brenvik/kit/yes_no.h"
#include "brenvik/menu_kit.h"
#include "brenvik/kit/screen_runner.h"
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
constexpr const char* kCreditAuthor = "Code & Graphic: ilkan";
constexpr const char* kCreditThanks = "Thanks for playing!";

// In-game menu.
enum GameItem { kGameDeck = 1, kGameRules = 2, kGameSave = 3, kGameOption = 4, kGameBack = 5 };
constexpr const char* kGameItems[kColumnSlots] = {"Deck", "Rules", "Save", "Option", "Back"};
enum GameStatus { kGameQuiet = 0, kGameNoDeck = 1, kGameSaved = 2, kGameNotSaved = 3 };
constexpr const char* kGameStatusTexts[] = {"", "You don't own a card deck.", "Game saved.", "Could not save game."};
constexpr const char* kGameHints[] = {"View your card deck.", "View the game rules.", "Save your game.",
                                      "Option (Load, Save, Quit).", "Back to game."};
constexpr int kPortraitW = 55, kPortraitH = 50, kPortraitX = 18, kPortraitY = 16;
constexpr int kPlayerNameX = 84, kPlayerNameY = 34;
constexpr int kDeckPackX = 180, kDeckPackY = 14;
constexpr int kDeckLineX = 22, kDeckLineY = 80, kDeckNameY = 92;

// Rules pages.
enum RulesItem { kRulesNext = 1, kRulesPrev = 2, kRulesBack = 3 };
constexpr const char* kRulesItems[kColumnSlots] = {"Next", "Prev", nullptr, nullptr, "Back"};
constexpr int kRulesPages = 3;
constexpr int kCategoriesPage = 3;
constexpr int kRulesTextX = 12;
constexpr int kPageNumberX = 245, kPageNumberY = 220;

struct RulesLine {
  int page;
  int y;
  const char* text;
};
constexpr RulesLine kRulesLines[] = {
    {1,  12, "10 Card Battle Rules"},
    {1,  36, "This is a solo game. Draw"},
    {1,  48, "ten cards and choose a"},
    {1,  60, "category for each card."},
    {1,  84, "Now compare them to ten"},
    {1,  96, "other cards. For each card"},
    {1, 108, "battle you win, you'll"},
    {1, 120, "get a point."},
    {2,  12, "Trumps Rules"},
    {2,  36, "Every player gets 16 cards"},
    {2,  48, "from the deck. Who plays"},
    {2,  60, "first is decided at random"},
    {2,  72, "by a coin toss."},
    {2,  90, "The first player selects a"},
    {2, 102, "category from his top card"},
    {2, 114, "and compares his value"},
    {2, 126, "with the value on his"},
    {2, 138, "opponent's card. The"},
    {2, 150, "player with the best value"},
    {2, 162, "gets the card and chooses"},
    {2, 174, "the next category."},
    {2, 192, "A player loses if he has"},
    {2, 204, "only three cards left in"},
    {2, 216, "his hand."},
    {3,  12, "Categories"},
};

// Draws a title-style column of items with the cursor beside the chosen one.
void DrawTitleItems(Game& game, const char* const* items, int count, int cursor) {
  BlitAt(game.pictures[Picture::TitleBackground], game.screen, 0, 0);
  for (int i = 0; i < count; ++i) game.DrawText(kTitleItemX, kTitleFirstY + kTitleItemStep * i, items[i]);
  game.DrawMenuCursor(kTitleCursorX, kTitleFirstY + kTitleItemStep * (cursor - 1) - kCursorAbove);
}

}  // namespace

bool Game::TitleMenu() {
  int cursor = kTitleNew;
  bool start = false;
  bool loadFailed = false;  // shown as in the option menu until the cursor moves
  ModalScreen title;
  title.screenshot = [this] { SaveScreenshot(); };
  title.input = [&](const SDL_Event& e) {
    // The close button and Quit leave the title at once, whatever was chosen before.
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
        NewGame();
        start = true;
        return Go::Leave;
      case kTitleFree: FreeGameMenu(); return start ? Go::Leave : Go::On;
      case kTitleLoad:
        if (LoadGame()) {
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
    DrawTitleItems(*this, kTitleItems, kTitleCount, cursor);
    // On the dialog's panel: the title picture has no quiet place for a status line.
    if (loadFailed) {
      BlitAt(pictures[Picture::DialogBox], screen, 0, kDialogY);
      DrawText(kDialogTextX, kDialogTextY, "Could not load game.");
    }
    return Go::On;
  };
  RunScreen(screen, kMenuFrameMs, title);
  return start;
}

void Game::FreeGameMenu() {
  int cursor = kFreeTrumps;
  ModalScreen menu;
  menu.screenshot = [this] { SaveScreenshot(); };
  menu.input = [&](const SDL_Event& e) {
    if (IsUp(e)) cursor = CursorUp(cursor, kFreeCount);
    if (IsDown(e)) cursor = CursorDown(cursor, kFreeCount);
    // The pad leaves only through Back.
    if (IsKeyDown(e, SDLK_RETURN) || e.type == SDL_QUIT) return Go::Leave;
    if (!IsSelect(e)) return Go::On;
    if (cursor == kFreeBack) return Go::Leave;
    // The free game lends the deck for one duel.
    save.ownsDeck = 1;
    duelEntry.startDuel(this, cursor == kFreeTrumps ? kDuelTrumps : kDuelTenCardBattle);
    save.ownsDeck = 0;
    return Go::On;
  };
  menu.frame = [&] {
    DrawTitleItems(*this, kFreeItems, kFreeCount, cursor);
    return Go::On;
  };
  RunScreen(screen, kMenuFrameMs, menu);
}

void Game::Credits() {
  const std::string version = std::string("Version ") + platform::kVersion;
  const char* const lines[] = {kCreditAuthor, version.c_str(), kCreditThanks};
  RunInfoScreen(*this, [&] {
    BlitAt(pictures[Picture::TitleBackground], screen, 0, 0);
    for (int i = 0; i < 3; ++i) DrawText(kCreditsX, kTitleFirstY + kTitleItemStep * i, lines[i]);
  });
}

void Game::GameMenu() {
  const int count = ItemCount(kGameItems);
  ColumnCursor menu{kGameDeck, kGameQuiet, kGameDeck};
  ModalScreen screenOfMenu;
  screenOfMenu.screenshot = [this] { SaveScreenshot(); };
  screenOfMenu.input = [&](const SDL_Event& e) {
    menu.Move(e, count, kGameQuiet);
    Go go = IsMenuClose(e) || IsButtonDown(e, platform::kX) ? Go::Leave : Go::On;
    if (!IsSelect(e)) return go;
    bool saved = false;
    switch (menu.cursor) {
      case kGameDeck:
        if (save.ownsDeck != 0) {
          duelEntry.deckViewer(this);
        } else {
          menu.status = kGameNoDeck;
        }
        break;
      case kGameRules: RulesScreen(); break;
      case kGameSave:
        if (AskAndSave(&saved)) menu.status = saved ? kGameSaved : kGameNotSaved;
        break;
      case kGameOption: OptionMenu(); break;
      default: go = Go::Leave; break;
    }
    return go;
  };
  screenOfMenu.frame = [&] {
    // A Quit chosen in the option menu unwinds straight back to the world loop.
    if (quitRequested) return Go::LeaveNow;
    BlitAt(pictures[Picture::MenuBackground], screen, 0, 0);
    BlitPart(pictures[Picture::Portrait], 0, 0, kPortraitW, kPortraitH, screen, kPortraitX, kPortraitY);
    DrawText(kPlayerNameX, kPlayerNameY, "Player");
    if (save.ownsDeck != 0) {
      BlitPart(pictures[Picture::DeckPacks], 0, 0, kDeckPackW, kDeckPackH, screen, kDeckPackX, kDeckPackY);
      DrawText(kDeckLineX, kDeckLineY, "Your card deck:");
      DrawText(kDeckLineX, kDeckNameY, "Rally Deck (32 Cards)");
    }
    DrawItemColumn(*this, kGameItems, menu.cursor);
    DrawText(kStatusX, kStatusY, kGameStatusTexts[menu.status]);
    DrawText(kHintX, kHintY, kGameHints[menu.hint - 1]);
    DrawMoneyLine();
    return Go::On;
  };
  RunScreen(screen, kMenuFrameMs, screenOfMenu);
  DrawWorld();
}

void Game::RulesScreen() {
  const int count = ItemCount(kRulesItems);
  int page = 1;
  int cursor = kRulesNext;
  ModalScreen rules;
  rules.screenshot = [this] { SaveScreenshot(); };
  rules.input = [&](const SDL_Event& e) {
    if (IsUp(e)) cursor = CursorUp(cursor, count);
    if (IsDown(e)) cursor = CursorDown(cursor, count);
    if (IsMenuClose(e)) return Go::Leave;
    if (!IsSelect(e)) return Go::On;
    // Pages stop at both ends rather than wrapping.
    if (cursor == kRulesNext && page < kRulesPages) ++page;
    if (cursor == kRulesPrev && page > 1) --page;
    return cursor == kRulesBack ? Go::Leave : Go::On;
  };
  rules.frame = [&] {
    BlitAt(page == kCategoriesPage ? pictures[Picture::CategoriesBackground] : pictures[Picture::MenuBackground], screen, 0, 0);
    DrawItemColumn(*this, kRulesItems, cursor);
    for (const RulesLine& line : kRulesLines) {
      if (line.page == page) DrawText(kRulesTextX, line.y, line.text);
    }
    char pageLine[32];
    std::snprintf(pageLine, sizeof pageLine, "%02d of %02d", page, kRulesPages);
    DrawText(kPageNumberX, kPageNumberY, pageLine);
    return Go::On;
  };
  RunScreen(screen, kMenuFrameMs, rules);
}

}  // namespace brenvik
