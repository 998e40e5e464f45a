// morkvale's "font/font.bmp": an 8-bit picture of 16 x 16 glyphs. Promise: a font that loads
// fits the font array, its glyph size is a sixteenth of the picture, and every font pixel is
// 0 or 1; a font that does not load leaves the old one as it was.
#include <cstring>

#include "fuzz/fuzz_check.h"
#include "morkvale/globalvar.h"
#include "morkvale/sfont.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = fuzz::ScratchPath("morkvale_font") + "/font/font.bmp";
  FUZZ_CHECK(fuzz::WriteFile(path, data, size));
  using namespace morkvale;
  fontx = 0, fonty = 0, charx = 0, chary = 0;
  std::memset(fontdata, 2, sizeof fontdata);  // a value no loaded font holds
  if (!s_initfont(path.c_str())) {
    FUZZ_CHECK(fontx == 0 && fonty == 0 && charx == 0 && chary == 0 && fontdata[0] == 2);
    return 0;
  }
  FUZZ_CHECK(fontx >= 16 && fonty >= 16 && static_cast<long>(fontx) * fonty <= kFontBytes);
  FUZZ_CHECK(charx == fontx / 16 && chary == fonty / 16);
  for (long i = 0; i < static_cast<long>(fontx) * fonty; ++i) FUZZ_CHECK(fontdata[i] <= 1);
  return 0;
}
