// The duel launcher and the deck viewer.
#include "brenvik/duel/duel_launcher.h"

#include <cstdio>

#include "brenvik/duel/deck.h"
#include "brenvik/duel/duel_input.h"
#include "brenvik/kit/drawing.h"
#include "brenvik/kit/screen_runner.h"
#include "platform/platform.h"

namespace brenvik {

namespace {

// Starts a chosen duel and runs a screen for paging through the deck. The viewer's whole state is
// a card index and a menu cursor, both locals of one call, so each visit begins at the first card.
// The input handler changes them, the frame handler redraws the screen from them, and RunScreen
// drives both until a handler asks to leave.
enum ViewerItem { kFirst = 1, kNext, kPrev, kLast, kBack };
struct ViewerItemRow {
  ViewerItem item;
  const char* text;
  int y;
};
// Rows must stay in the enum's order: the cursor holds an item's value, counted from 1, and less
// one it is the row index, so kPrev, 3, finds row 2.
constexpr ViewerItemRow kViewerItems[] = {
    {kFirst, "First", 14},
    {kNext,  "Next",  34},
    {kPrev,  "Prev",  54},
    {kLast,  "Last",  74},
    {kBack,  "Back",  94},
};
constexpr int kItemCount = sizeof kViewerItems / sizeof kViewerItems[0];
constexpr int kItemX = 260, kCursorX = 240, kCursorAboveItem = 2;
constexpr int kViewerCardX = 38, kViewerCardY = 0;
constexpr int kLongNameX = 15, kBottomY = 220, kPositionX = 245;
constexpr int kAllValues = 0;

void DrawViewer(const DuelShell& shell, Deck& deck, int index, int cursor) {
  const PictureStore& pictures = *shell.pictures;
  SDL_Surface* font = pictures[Picture::Font];
  BlitAt(pictures[Picture::MenuBackground], shell.screen, 0, 0);
  deck.DrawCard(kViewerCardX, kViewerCardY, index, kAllValues);
  DrawFontText(shell.screen, font, kLongNameX, kBottomY, deck.cards[index].longName);
  for (const ViewerItemRow& row : kViewerItems) DrawFontText(shell.screen, font, kItemX, row.y, row.text);
  char position[32];
  // The index counts from 0 and the display from 1, so index 4 shows as "05 of 32".
  std::snprintf(position, sizeof position, "%02d of %d", index + 1, Deck::kCardCount);
  DrawFontText(shell.screen, font, kPositionX, kBottomY, position);
  DrawCursorHand(shell.screen, pictures[Picture::Cursor], kCursorX, kViewerItems[cursor - 1].y - kCursorAboveItem);
}

}  // namespace

void StartDuel(Deck& deck, int kind, bool ownsDeck) {
  if (!ownsDeck) return;
  if (kind == kDuelTenCardBattle) deck.PlayTenCardBattle();
  if (kind == kDuelTrumps) deck.PlayTrumps();
}

void DeckViewer(const DuelShell& shell, Deck& deck) {
  constexpr int kLastCard = Deck::kCardCount - 1;
  int index = 0;
  int cursor = kFirst;
  ModalScreen viewer;
  viewer.screenshot = shell.saveScreenshot;
  viewer.close = deck.CloseQuestion();
  // The handlers capture index and cursor by reference, so they must not be called after this
  // function returns.
  viewer.input = [&](const SDL_Event& e) {
    if (IsUp(e)) {
      cursor = CursorUp(cursor, kItemCount);
    } else if (IsDown(e)) {
      cursor = CursorDown(cursor, kItemCount);
    } else if (IsSelect(e)) {
      switch (cursor) {
        case kFirst: index = 0; break;
        // The card index stops at either end of the deck, while the cursor wraps round the menu.
        case kNext: if (index < kLastCard) ++index; break;
        case kPrev: if (index > 0) --index; break;
        case kLast: index = kLastCard; break;
        // Only kBack is left for this case, as the cursor stays within 1 to 5.
        default: return Go::Leave;
      }
    } else if (IsButtonDown(e, platform::kY) || IsKeyDown(e, SDLK_RETURN) || e.type == SDL_QUIT) {
      return Go::Leave;
    }
    return Go::On;
  };
  viewer.frame = [&] {
    DrawViewer(shell, deck, index, cursor);
    return Go::On;
  };
  RunScreen(shell.screen, kMenuFrameMs, viewer);
}

}  // namespace brenvik
