// The duel launcher and the deck viewer as the shell reaches them.
#include "brenvik/duel_entry.h"

#include "brenvik/duel/duel_launcher.h"

DuelEntry duelEntry = {StartDuel, DeckViewer};
