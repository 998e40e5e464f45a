// The two ways the card game's shell reaches the duels: start one duel, or browse the deck.
#pragma once

#include "brenvik/duel/shell.h"

namespace brenvik {

class Deck;

constexpr int kDuelTenCardBattle = 1;
constexpr int kDuelTrumps = 2;

// kind 1 plays "10 Card Battle", kind 2 "Trumps"; any other kind, or a player without the deck,
// returns at once. Nothing of the game is changed; the caller redraws its own screen.
void StartDuel(Deck& deck, int kind, bool ownsDeck);

// The modal deck viewer: the 32 cards one at a time with all their values.
void DeckViewer(const DuelShell& shell, Deck& deck);

}  // namespace brenvik
