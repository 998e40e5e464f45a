// The level dump: what a seed generates, as text, for regression checks without a window.
#pragma once

#include <cstdio>

#include "quarn/labyrinth.h"
#include "quarn/level_setup.h"

namespace quarn {

// Prints the level of `world`, grown with wall set `wallSetNumber`: two summary lines, then its
// cells row by row.
void DumpLevel(const Labyrinth& world, int wallSetNumber, std::FILE* out);

// Seeds the random source with `seed`, starts a new game as the menu does and prints each of
// `levels` levels started one after the other. Uses the wall sets of the working directory, and
// frees the pictures and sounds the levels loaded.
void RunLevelDump(const LevelSetup& setup, int levels, unsigned seed, std::FILE* out);

}  // namespace quarn
