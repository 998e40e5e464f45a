// The level dump: what a seed generates, as text, for regression checks without a window.
#pragma once

#include <cstdio>

namespace quarn {

struct QuarnGame;

// Prints the current level: two summary lines, then its cells row by row.
void DumpLevel(QuarnGame& game, std::FILE* out);

// Seeds the game's random source with `seed`, starts a new game as the menu does and prints each of `levels`
// levels started one after the other. Uses the wall sets of the working directory.
void RunLevelDump(QuarnGame& game, int levels, unsigned seed, std::FILE* out);

}  // namespace quarn
