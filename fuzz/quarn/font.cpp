// quarn's font ("media/pixantiqua.ttf"), opened as the game opens it (tried out first in a process
// of its own) and used as it draws. Promise: a font is refused with a reason, or renders the game's
// texts as pictures of a sane size without a fault.
#include <SDL/SDL_ttf.h>

#include "fuzz/fuzz_check.h"
#include "quarn/display.h"
#include "quarn/startup.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ttf = TTF_Init() == 0;
  FUZZ_CHECK(ttf);
  fuzz::InScratchDir inScratch("quarn_font");
  FUZZ_CHECK(fuzz::WriteFile(quarn::kFontFile, data, size));
  quarn::Display display;
  std::string problem;
  if (!quarn::OpenFont(display, &problem)) {
    FUZZ_CHECK(display.font == nullptr && problem.rfind(quarn::kFontFile, 0) == 0);
    return 0;
  }
  for (const char* text : {"Level 3", "999 liv", "AZ09_"}) {
    SDL_Surface* drawn = TTF_RenderText_Blended(display.font, text, SDL_Color{255, 255, 0, 0});
    if (drawn == nullptr) continue;  // a font without these glyphs draws nothing, as DrawText does
    FUZZ_CHECK(drawn->w >= 0 && drawn->h >= 0 && drawn->w <= 65535 && drawn->h <= 65535);
    SDL_FreeSurface(drawn);
  }
  TTF_CloseFont(display.font);
  return 0;
}
