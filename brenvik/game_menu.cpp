// The in-game menu, the rules pages and the option menu.
#include "brenvik/menus.h"

#include <cstdio>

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

namespace brenvik {

namespace {

// In-game menu.
enum GameItem { kGameDeck = 1, kGameRules = 2, kGameSave = 3, kGameOption = 4, kGameBack = 5 };
// Kept in GameItem order, with item n at entry n - 1: kGameSave is 3 and its text is entry 2. A
// new item needs its place here, in the enum and in kGameHints.
constexpr const char* kGameItems[kColumnSlots] = {"Deck", "Rules", "Save", "Option", "Back"};
enum GameStatus { kGameQuiet = 0, kGameNoDeck = 1, kGameSaved = 2, kGameNotSaved = 3 };
// Indexed directly by GameStatus, so the order must follow that enum; the quiet status draws an
// empty text.
constexpr const char* kGameStatusTexts[] = {"", "You don't own a card deck.", "Game saved.", "Could not save game."};
constexpr const char* kGameHints[] = {"View your card deck.", "View the game rules.", "Save your game.",
                                      "Option (Load, Save, Quit).", "Back to game."};
constexpr int kPortraitW = 55, kPortraitH = 50, kPortraitX = 18, kPortraitY = 16;
constexpr int kPlayerNameX = 84, kPlayerNameY = 34;
constexpr int kDeckPackX = 180, kDeckPackY = 14;
constexpr int kDeckLineX = 22, kDeckLineY = 80, kDeckNameY = 92;

// Rules pages.
enum RulesItem { kRulesNext = 1, kRulesPrev = 2, kRulesBack = 3 };
// Item numbers skip the null slots: "Back" stands in the fifth slot, yet its number is kRulesBack
// = 3. The cursor is compared with these numbers, not with slots.
constexpr const char* kRulesItems[kColumnSlots] = {"Next", "Prev", nullptr, nullptr, "Back"};
// Upper limit of the Next item; lines given a higher page in kRulesLines would never be reached.
constexpr int kRulesPages = 3;
constexpr int kCategoriesPage = 3;
constexpr int kRulesTextX = 12;
constexpr int kPageNumberX = 245, kPageNumberY = 220;

// One line of rules text. Pages count from 1, y is the row on the screen, and the column is
// kRulesTextX for all lines.
struct RulesLine {
  int page;
  int y;
  const char* text;
};
// The numbers in these texts are typed in, while the duels take theirs from kTenCardHand,
// Deck::kCardCount / 2 and the deck's minCards; a change there has to be repeated here. Page 3 has
// just a heading, because it gets its own background picture.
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

// Option menu.
enum OptionItem { kOptionLoad = 1, kOptionSave = 2, kOptionQuit = 3, kOptionBack = 4 };
constexpr const char* kOptionItems[kColumnSlots] = {"Load", "Save", "Quit", nullptr, "Back"};

// Value 1 is not used, so the texts are picked by a switch instead of an array index.
enum OptionStatus { kOptionQuiet = 0, kOptionSaved = 2, kOptionNotSaved = 3, kOptionLoaded = 4, kOptionNotLoaded = 5 };

const char* OptionStatusText(int status) {
  switch (status) {
    case kOptionSaved: return "Game saved.";
    case kOptionNotSaved: return "Could not save game.";
    case kOptionLoaded: return "Game loaded.";
    case kOptionNotLoaded: return "Could not load game.";
    default: return "";
  }
}

// One hint per item number, not per slot: Back is item 4 and takes entry 3, although it is the
// fifth entry of kOptionItems.
constexpr const char* kOptionHints[] = {"Load a game.", "Save your game.", "Quit to main menu.", "Back to game."};

// The in-game menu's page: the player's portrait and deck, the items, status, hint and money.
void DrawGameMenu(Display& display, const SaveState& player, const ColumnCursor& menu) {
  const PictureStore& pictures = display.Pictures();
  BlitAt(pictures[Picture::MenuBackground], display.Screen(), 0, 0);
  BlitPart(pictures[Picture::Portrait], 0, 0, kPortraitW, kPortraitH, display.Screen(), kPortraitX, kPortraitY);
  display.DrawText(kPlayerNameX, kPlayerNameY, "Player");
  // The pack and its two lines appear under the same condition that lets the Deck item open the
  // viewer.
  if (player.ownsDeck != 0) {
    BlitPart(pictures[Picture::DeckPacks], 0, 0, kDeckPackW, kDeckPackH, display.Screen(), kDeckPackX, kDeckPackY);
    display.DrawText(kDeckLineX, kDeckLineY, "Your card deck:");
    display.DrawText(kDeckLineX, kDeckNameY, "Rally Deck (32 Cards)");
  }
  DrawItemColumn(display, kGameItems, menu.cursor);
  display.DrawText(kStatusX, kStatusY, kGameStatusTexts[menu.status]);
  // The hint is an item number from 1 to 5, hence the - 1; a hint of 0 would read before the
  // array.
  display.DrawText(kHintX, kHintY, kGameHints[menu.hint - 1]);
  display.DrawMoneyLine(player.money);
}

}  // namespace

// Runs as a nested loop: RunScreen feeds events to the input lambda and draws through the frame
// lambda until one of them asks to leave. Both capture the local menu state by reference, which
// works because RunScreen is called while those locals are still alive.
void Menus::GameMenu() {
  const int count = ItemCount(kGameItems);
  ColumnCursor menu{kGameDeck, kGameQuiet, kGameDeck};
  ModalScreen screenOfMenu;
  screenOfMenu.screenshot = display_.ScreenshotKey();
  screenOfMenu.close = display_.CloseQuestion();
  screenOfMenu.input = [&](const SDL_Event& e) {
    // Moves first, so the switch below acts on the cursor as this event left it.
    menu.Move(e, count, kGameQuiet);
    // X closes the menu as well, being the button that opens it from the world.
    Go go = IsMenuClose(e) || IsButtonDown(e, platform::kX) ? Go::Leave : Go::On;
    if (!IsSelect(e)) return go;
    bool saved = false;
    switch (menu.cursor) {
      case kGameDeck:
        if (saveFile_.Player().ownsDeck != 0) {
          duels_.ViewDeck();
        } else {
          menu.status = kGameNoDeck;
        }
        break;
      case kGameRules: RulesScreen(); break;
      case kGameSave:
        // The return value decides whether the status changes at all, and `saved` picks the text;
        // on false the previous status stays.
        if (saveFile_.AskAndSave(&saved)) menu.status = saved ? kGameSaved : kGameNotSaved;
        break;
      // After a Quit in there, go is still On; this menu leaves when its next frame sees the
      // world's quit request.
      case kGameOption: OptionMenu(); break;
      default: go = Go::Leave; break;
    }
    return go;
  };
  screenOfMenu.frame = [&] {
    // A Quit chosen in the option menu unwinds straight back to the world loop.
    if (world_.QuitRequested()) return Go::LeaveNow;
    // The player record is fetched anew each frame, so a game loaded in the option menu shows its
    // deck and money here at once.
    DrawGameMenu(display_, saveFile_.Player(), menu);
    return Go::On;
  };
  RunScreen(display_.Screen(), kMenuFrameMs, screenOfMenu);
  // Covers the menu's picture. With a quit pending, the world loop leaves without drawing, so the
  // repaint cannot be left to it.
  world_.Draw();
}

void Menus::RulesScreen() {
  const int count = ItemCount(kRulesItems);
  int page = 1;
  int cursor = kRulesNext;
  ModalScreen rules;
  rules.screenshot = display_.ScreenshotKey();
  rules.close = display_.CloseQuestion();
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
    const Picture background = page == kCategoriesPage ? Picture::CategoriesBackground : Picture::MenuBackground;
    BlitAt(display_.Pictures()[background], display_.Screen(), 0, 0);
    DrawItemColumn(display_, kRulesItems, cursor);
    // Goes through the whole table each frame and draws the lines of the current page, so adding a
    // line takes only a new entry.
    for (const RulesLine& line : kRulesLines) {
      if (line.page == page) display_.DrawText(kRulesTextX, line.y, line.text);
    }
    char pageLine[32];
    // Two digits each, as in "01 of 03".
    std::snprintf(pageLine, sizeof pageLine, "%02d of %02d", page, kRulesPages);
    display_.DrawText(kPageNumberX, kPageNumberY, pageLine);
    return Go::On;
  };
  RunScreen(display_.Screen(), kMenuFrameMs, rules);
}

void Menus::OptionMenu() {
  const int count = ItemCount(kOptionItems);
  ColumnCursor menu{kOptionLoad, kOptionQuiet, kOptionLoad};
  ModalScreen options;
  options.screenshot = display_.ScreenshotKey();
  options.close = display_.CloseQuestion();
  options.input = [&](const SDL_Event& e) {
    menu.Move(e, count, kOptionQuiet);
    Go go = IsMenuClose(e) ? Go::Leave : Go::On;
    if (!IsSelect(e)) return go;
    bool saved = false;
    switch (menu.cursor) {
      case kOptionLoad:
        // A No leaves both the game and the status line as they were. After a load the menu stays
        // open to show the outcome.
        if (display_.AskYesNo("Do you really want to load?")) {
          menu.status = saveFile_.Load(world_) ? kOptionLoaded : kOptionNotLoaded;
        }
        break;
      case kOptionSave:
        if (saveFile_.AskAndSave(&saved)) menu.status = saved ? kOptionSaved : kOptionNotSaved;
        break;
      case kOptionQuit:
        if (display_.AskYesNo(kQuitQuestion)) {
          // Leaving alone would only return to the in-game menu; the request makes that menu and
          // the world loop end too.
          world_.RequestQuit();
          go = Go::Leave;
        }
        break;
      // Back, the one item without a case of its own.
      default: go = Go::Leave; break;
    }
    return go;
  };
  options.frame = [&] {
    BlitAt(display_.Pictures()[Picture::OptionBackground], display_.Screen(), 0, 0);
    DrawItemColumn(display_, kOptionItems, menu.cursor);
    display_.DrawText(kStatusX, kStatusY, OptionStatusText(menu.status));
    display_.DrawText(kHintX, kHintY, kOptionHints[menu.hint - 1]);
    display_.DrawMoneyLine(saveFile_.Player().money);
    return Go::On;
  };
  RunScreen(display_.Screen(), kMenuFrameMs, options);
}

}  // namespace brenvik
