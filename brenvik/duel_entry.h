// The shell's way into the duels and the deck viewer. Normally StartDuel and DeckViewer; tests
// put recorders here so that the shell's screens can be checked without playing a duel.
#pragma once

class CCGGame;

struct DuelEntry {
  void (*startDuel)(CCGGame* game, int kind);
  void (*deckViewer)(CCGGame* game);
};

extern DuelEntry duelEntry;

constexpr int kDuelTenCardBattle = 1;
constexpr int kDuelTrumps = 2;
