// The scene the brenvik benchmarks draw: the game started headless in its data directory, on
// the home map, with the launcher's deck built.
#pragma once

#include "brenvik/game.h"
#include "brenvik/duel/deck.h"

namespace brenvik_bench {

struct Scene {
  Scene();
  ~Scene();
  brenvik::Game game;
  brenvik::Deck* deck = nullptr;
  bool ok = false;
};

// One duel frame: table, both cards, a highlight and the counts.
void DrawDuelFrame(Scene& scene);

}  // namespace brenvik_bench
