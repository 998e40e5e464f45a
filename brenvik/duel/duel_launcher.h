// The two ways the card game's shell reaches the duels: start one duel, or browse the deck.
#pragma once

class CCGGame;

// kind 1 plays "10 Card Battle", kind 2 "Trumps"; any other kind, or a game without the deck,
// returns at once. Nothing of the game is changed; the caller redraws its own screen.
void StartDuel(CCGGame* game, int kind);

// The modal deck viewer: the 32 cards one at a time with all their values.
void DeckViewer(CCGGame* game);
