// The frame loop of the dungeon game: as many frames as the machine allows, no waits.
#include "morkvale/gameloop.h"

#include "morkvale/gameproc.h"
#include "morkvale/globalvar.h"
#include "morkvale/platform.h"

namespace morkvale {

void GameLoop() {
  if (!GameLoopEnabled) return;
  do {
    Gameprocess();
    Render();
    ++count;
    Platform_FpsCounter();
  } while (GameLoopEnabled);
}

}  // namespace morkvale
