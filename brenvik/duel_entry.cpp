// The duel launcher and the deck viewer as the shell reaches them.
#include "brenvik/duel_entry.h"

#include "brenvik/duel/deck.h"
#include "brenvik/game.h"

DuelEntry PlayingDuelEntry() {
  return DuelEntry{
      [](BrenvikGame* game, int kind) { StartDuel(game->TheDeck(), kind, game->save.ownsDeck != 0); },
      [](BrenvikGame* game) { DeckViewer(game->Shell(), game->TheDeck()); },
  };
}
