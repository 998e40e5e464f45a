// The frame loop of the dungeon game: as many frames as the machine allows, no waits.
#pragma once

namespace morkvale {

void GameLoop();

}  // namespace morkvale
