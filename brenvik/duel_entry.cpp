// The duel launcher and the deck viewer as the shell reaches them.
#include "brenvik/duel_entry.h"

#include "brenvik/duel/deck.h"
#include "brenvik/game.h"

namespace brenvik {

DuelEntry PlayingDuelEntry() {
  return DuelEntry{
      [](Game* game, int kind) { StartDuel(game->TheDeck(), kind, game->save.ownsDeck != 0); },
      [](Game* game) { DeckViewer(game->Shell(), game->TheDeck()); },
  };
}

}  // namespace brenvik
