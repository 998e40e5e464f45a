// The shell's way into the duels and the deck viewer. Normally the launcher and the viewer on the
// game's deck; tests put recorders here so that the shell's screens can be checked without
// playing a duel.
#pragma once

#include "brenvik/duel/duel_launcher.h"

class BrenvikGame;

struct DuelEntry {
  void (*startDuel)(BrenvikGame* game, int kind);
  void (*deckViewer)(BrenvikGame* game);
};

// StartDuel and DeckViewer on the game's one deck.
DuelEntry PlayingDuelEntry();
