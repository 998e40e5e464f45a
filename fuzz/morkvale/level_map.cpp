// morkvale's level map "data/maptest.map": rows of tile digits. Promise: the level's size lies
// inside the world arrays and every cell names a tile a map can use (0..9).
#include "fuzz/fuzz_check.h"
#include "morkvale/gameserver.h"
#include "morkvale/globalvar.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = fuzz::ScratchPath("morkvale_level_map") + "/data/maptest.map";
  FUZZ_CHECK(fuzz::WriteFile(path, data, size));
  FUZZ_CHECK(morkvale::LoadDemoMap(path.c_str()));
  FUZZ_CHECK(morkvale::mapsizex[0] < morkvale::kMapW && morkvale::mapsizey[0] < morkvale::kMapH);
  for (int x = 0; x < morkvale::kMapW; ++x)
    for (int y = 0; y < morkvale::kMapH; ++y) FUZZ_CHECK(morkvale::map[x][y][0] <= 9);
  return 0;
}
