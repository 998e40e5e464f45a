// The shell's way into the duels and the deck viewer. Normally the launcher and the viewer on the
// game's deck; tests put recorders here so that the shell's screens can be checked without
// playing a duel.
#pragma once

#include "brenvik/duel/duel_launcher.h"

namespace brenvik {

class Game;

struct DuelEntry {
  void (*startDuel)(Game* game, int kind);
  void (*deckViewer)(Game* game);
};

// StartDuel and DeckViewer on the game's one deck.
DuelEntry PlayingDuelEntry();

}  // namespace brenvik
