// The duel launcher and the deck viewer as the shell reaches them.
#include "duel_entry.h"

#include "duel_launcher.h"

DuelEntry duelEntry = {StartDuel, DeckViewer};
