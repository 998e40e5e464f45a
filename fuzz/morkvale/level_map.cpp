// morkvale's level map "data/maptest.map": rows of tile digits. Promise: the level's size lies
// inside the level arrays and every cell names a tile a map can use (0..9).
#include <memory>

#include "fuzz/fuzz_check.h"
#include "morkvale/data_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = fuzz::ScratchPath("morkvale_level_map") + "/data/maptest.map";
  FUZZ_CHECK(fuzz::WriteFile(path, data, size));
  const auto level = std::make_unique<morkvale::LevelMap>();
  // A map without a row is refused; the level is still the empty one the reader starts from.
  morkvale::ReadLevelMap(path.c_str(), *level);
  FUZZ_CHECK(level->largestX >= 0 && level->largestX < morkvale::kLevelWidth);
  FUZZ_CHECK(level->largestY >= 0 && level->largestY < morkvale::kLevelHeight);
  for (const auto& column : level->tile)
    for (uint8_t tile : column) FUZZ_CHECK(tile <= 9);
  return 0;
}
