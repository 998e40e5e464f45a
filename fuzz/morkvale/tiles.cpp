// morkvale's "data/tiledata.cfg": a header of five words, then code and name words per tile.
// Promise: at most 256 tiles, colours 0..15, blocking values 0..9, terminated names, and tile 0
// drawn as a blank.
#include "fuzz/fuzz_check.h"
#include "morkvale/globalvar.h"
#include "morkvale/initall.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = fuzz::ScratchPath("morkvale_tiles") + "/data/tiledata.cfg";
  FUZZ_CHECK(fuzz::WriteFile(path, data, size));
  FUZZ_CHECK(morkvale::LoadTiles(path.c_str()));
  FUZZ_CHECK(morkvale::tiletypes <= morkvale::kTileTypes);
  FUZZ_CHECK(morkvale::tilechar[0] == ' ');
  for (int t = 0; t < morkvale::kTileTypes; ++t) {
    FUZZ_CHECK(morkvale::tilecolor[t] < 16 && morkvale::tileblock[t] <= 9);
    FUZZ_CHECK(fuzz::IsTerminated(morkvale::tilename[t], morkvale::kTileNameSize));
  }
  return 0;
}
