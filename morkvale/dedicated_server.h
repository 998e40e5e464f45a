// "morkvale -server": the dungeon without a window, for four remote players. It removes what
// killed writes left (see leftovers.h), reads and checks the level as the windowed game does,
// keeps the turn clock (a turn whenever more than 500 ms have passed), writes one line for each
// join, leave and refusal on standard output and ends cleanly when `stop` becomes non-zero, saying
// how many turns it ran, how far apart they came and the messages it dropped; then, when `record`
// is set, it writes the game's recording among the replays as a host's game does.
#pragma once

#include <csignal>
#include <cstdio>

#include "morkvale/net_options.h"

namespace morkvale {

// The status to end with: 0 after a stop, 1 when the data or the port cannot be used.
int RunDedicatedServer(const NetPlay& play, bool record, const volatile std::sig_atomic_t& stop, std::FILE* log);

}  // namespace morkvale
