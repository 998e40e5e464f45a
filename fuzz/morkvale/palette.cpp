// morkvale's "client/palette.cfg": 16 base colours as BBGGRR words. Promise: all 256 entries
// follow the layout, level l of colour c being the base colour times (16 - l) / 16.
#include <memory>

#include "fuzz/fuzz_check.h"
#include "morkvale/data_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = fuzz::ScratchPath("morkvale_palette") + "/client/palette.cfg";
  FUZZ_CHECK(fuzz::WriteFile(path, data, size));
  const auto palette = std::make_unique<morkvale::Palette>();
  // A palette without a colour word is refused and the value left as it was: all black, which
  // keeps the layout too.
  morkvale::ReadPalette(path.c_str(), *palette);
  const uint8_t* rgb = palette->rgb;
  for (int level = 0; level < morkvale::kPaletteLevels; ++level)
    for (int colour = 0; colour < morkvale::kBaseColours; ++colour)
      for (int k = 0; k < 3; ++k)
        FUZZ_CHECK(rgb[3 * (level * 16 + colour) + k] == rgb[3 * colour + k] * (16 - level) / 16);
  return 0;
}
