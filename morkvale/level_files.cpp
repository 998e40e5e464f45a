// The two files a dungeon is played from, read and checked together.
#include "morkvale/level_files.h"

#include <cstdio>

#include "morkvale/server.h"

namespace morkvale {

void SayUnreadable(const char* file, const std::string& reason) {
  std::fprintf(stderr, "morkvale: cannot read %s%s%s\n", file, reason.empty() ? "" : ": ", reason.c_str());
}

bool ReadLevelFiles(TileTable& tiles, LevelMap& level) {
  std::string reason;
  const bool tilesRead = ReadTiles(kTilesFile, tiles, &reason);
  if (!tilesRead) SayUnreadable(kTilesFile, reason);
  bool mapRead = ReadLevelMap(kMapFile, level, &reason);
  // A level checked against a table that could not be read would only repeat that table's fault.
  if (mapRead && tilesRead) {
    reason = LevelProblem(level, tiles, StartX(0), StartY(0));
    mapRead = reason.empty();
  }
  if (!mapRead) SayUnreadable(kMapFile, reason);
  return tilesRead && mapRead;
}

}  // namespace morkvale
