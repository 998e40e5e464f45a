// The duel launcher and the deck viewer, each with a deck of its own built on first use.
#include "brenvik/duel/duel_launcher.h"

#include <cstdio>

#include "brenvik/ccg_game.h"
#include "brenvik/duel/ccg_trumps.h"
#include "brenvik/duel_entry.h"
#include "brenvik/duel/duel_input.h"
#include "brenvik/frame.h"
#include "platform/platform.h"

namespace {

enum ViewerItem { kFirst = 1, kNext, kPrev, kLast, kBack };
struct ViewerItemRow {
  ViewerItem item;
  const char* text;
  int y;
};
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

// The launcher's deck lives to the end of the run and is built by the first call, played or not.
CCGTrumps& LauncherDeck(CCGGame* game) {
  static CCGTrumps deck(game->screen);
  return deck;
}

CCGTrumps& ViewerDeck(CCGGame* game) {
  static CCGTrumps deck(game->screen);
  return deck;
}

void DrawViewer(CCGGame* game, CCGTrumps& deck, int index, int cursor) {
  BlitAt(game->menuBackground, game->screen, 0, 0);
  // The deck draws the card with its font, the same picture as the game's.
  deck.DrawCard(kViewerCardX, kViewerCardY, index, kAllValues);
  game->DrawText(kLongNameX, kBottomY, deck.cards[index].longName);
  for (const ViewerItemRow& row : kViewerItems) game->DrawText(kItemX, row.y, row.text);
  char position[32];
  std::snprintf(position, sizeof position, "%02d of %d", index + 1, CCGTrumps::kCardCount);
  game->DrawText(kPositionX, kBottomY, position);
  game->DrawMenuCursor(kCursorX, kViewerItems[cursor - 1].y - kCursorAboveItem);
}

}  // namespace

void StartDuel(CCGGame* game, int kind) {
  CCGTrumps& deck = LauncherDeck(game);
  if (game->save.ownsDeck == 0) return;
  if (kind == kDuelTenCardBattle) deck.PlayTenCardBattle();
  if (kind == kDuelTrumps) deck.PlayTrumps();
}

void DeckViewer(CCGGame* game) {
  CCGTrumps& deck = ViewerDeck(game);
  constexpr int kLastCard = CCGTrumps::kCardCount - 1;
  Uint32 last = platform::Ticks();
  int index = 0;
  int cursor = kFirst;
  bool close = false;
  for (;;) {
    SDL_Event e;
    while (platform::PollEvent(&e)) {
      if (duel::IsUp(e)) {
        cursor = cursor <= 1 ? kItemCount : cursor - 1;
      } else if (duel::IsDown(e)) {
        cursor = cursor >= kItemCount ? 1 : cursor + 1;
      } else if (duel::IsSelect(e)) {
        switch (cursor) {
          case kFirst: index = 0; break;
          case kNext: if (index < kLastCard) ++index; break;
          case kPrev: if (index > 0) --index; break;
          case kLast: index = kLastCard; break;
          default: close = true; break;
        }
      } else if (IsButtonDown(e, platform::kY) || IsKeyDown(e, SDLK_RETURN) || e.type == SDL_QUIT) {
        close = true;
      } else if (IsKeyDown(e, SDLK_s)) {
        game->SaveScreenshot();
      }
    }
    DrawViewer(game, deck, index, cursor);
    FlipAndPace(game->screen, &last, kMenuFrameMs);
    if (close) return;
  }
}
