// The two files a dungeon is played from, the tile table and the level map, read and checked
// together as the windowed game and the dedicated server both play them.
#pragma once

#include <string>

#include "morkvale/data_files.h"

namespace morkvale {

// Says on standard error that `file` cannot be used: "morkvale: cannot read FILE: REASON".
void SayUnreadable(const char* file, const std::string& reason);

// Reads kTilesFile into `tiles` and kMapFile into `level` (which always starts empty) and checks
// that the level can be played with those tiles: the cell where the first player starts exists
// and every tile is in the table. Each file that cannot be used is named (SayUnreadable); false then.
bool ReadLevelFiles(TileTable& tiles, LevelMap& level);

}  // namespace morkvale
