// morkvale's "data/tiledata.cfg": a header of five words, then code and name words per tile.
// Promise: at most 256 tiles, colours 0..15, blocking values 0..9, terminated names, and tile 0
// drawn as a blank.
#include <memory>

#include "fuzz/fuzz_check.h"
#include "morkvale/data_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = fuzz::ScratchPath("morkvale_tiles") + "/data/tiledata.cfg";
  FUZZ_CHECK(fuzz::WriteFile(path, data, size));
  const auto tiles = std::make_unique<morkvale::TileTable>();
  // A table without a tile is refused, and the value is then not the reader's.
  if (!morkvale::ReadTiles(path.c_str(), *tiles)) return 0;
  FUZZ_CHECK(tiles->count >= 0 && tiles->count <= morkvale::kTileTypes);
  FUZZ_CHECK(tiles->glyph[0] == ' ');
  for (int t = 0; t < morkvale::kTileTypes; ++t) {
    FUZZ_CHECK(tiles->color[t] < 16 && tiles->blocking[t] <= 9);
    FUZZ_CHECK(fuzz::IsTerminated(tiles->name[t], morkvale::kTileNameSize));
  }
  return 0;
}
