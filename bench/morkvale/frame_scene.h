// The scene the frame benchmarks measure: the game started from its data, a few turns played.
#pragma once

namespace morkvale_bench {

// Starts the game headless from the data directory `dataDir` and plays a few turns so that
// monsters are spread and the client remembers cells. False when the data cannot be read.
bool StartScene(const char* dataDir);
// One game frame without a server turn: Gameprocess (input, client) and Render.
void FrameWithoutTurn();
// One game frame whose Gameprocess runs a server turn, then Render.
void FrameWithTurn();

}  // namespace morkvale_bench
