// morkvale's "client/palette.cfg": 16 base colours as BBGGRR words. Promise: all 256 entries
// follow the layout, level l of colour c being the base colour times (16 - l) / 16.
#include "fuzz/fuzz_check.h"
#include "morkvale/globalvar.h"
#include "morkvale/initall.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = fuzz::ScratchPath("morkvale_palette") + "/client/palette.cfg";
  FUZZ_CHECK(fuzz::WriteFile(path, data, size));
  FUZZ_CHECK(morkvale::LoadPalette(path.c_str()));
  using morkvale::palette;
  for (int level = 0; level < 16; ++level)
    for (int colour = 0; colour < 16; ++colour)
      for (int k = 0; k < 3; ++k)
        FUZZ_CHECK(palette[3 * (level * 16 + colour) + k] == palette[3 * colour + k] * (16 - level) / 16);
  return 0;
}
