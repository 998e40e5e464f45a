// The scene the frame benchmarks measure: the game started from its data, a few turns played.
#pragma once

#include "morkvale/main_loop.h"

namespace morkvale_bench {

class FrameScene {
 public:
  // Starts the game headless from the data directory `dataDir` and plays a few turns so that
  // monsters are spread and the client remembers cells. False when the data cannot be read.
  bool Start(const char* dataDir);
  // One game frame without a server turn: input, client, console drawn and shown.
  void FrameWithoutTurn();
  // One game frame that runs a server turn.
  void FrameWithTurn();
  // The console drawn and shown, without the frame's logic.
  void Show();

 private:
  morkvale::Game game_;
};

}  // namespace morkvale_bench
