// morkvale's "font/font.bmp": an 8-bit picture of 16 x 16 glyphs. Promise: a font that does not
// load stays unloaded; one that loads has glyphs of at least 1 x 1 pixel, each pixel 0 or 1, all
// of them inside the font.
#include "fuzz/fuzz_check.h"
#include "morkvale/font.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = fuzz::ScratchPath("morkvale_font") + "/font/font.bmp";
  FUZZ_CHECK(fuzz::WriteFile(path, data, size));
  morkvale::Font font;
  if (!font.Load(path.c_str())) {
    FUZZ_CHECK(!font.Loaded());
    return 0;
  }
  const int w = font.GlyphWidth(), h = font.GlyphHeight();
  FUZZ_CHECK(w >= 1 && h >= 1 && w * h * 256 <= morkvale::kFontBytes);
  for (int code = 0; code < 256; ++code)
    for (int l = 0; l < h; ++l)
      for (int k = 0; k < w; ++k) FUZZ_CHECK(font.Pixel(code, k, l) <= 1);
  return 0;
}
