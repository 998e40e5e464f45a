// A card picture "gfx/cards/<id>.png", loaded as the deck loads it. Promise: absent, or a
// picture of a real size in the display's pixel format.
#include "brenvik/duel/deck.h"
#include "fuzz/fuzz_check.h"

using namespace brenvik;  // the game under test

namespace {
constexpr int kScreenBpp = 16;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = fuzz::ScratchPath("brenvik_card_picture") + "/gfx/cards/c1.png";
  FUZZ_CHECK(fuzz::WriteFile(path, data, size));
  SDL_Surface* display = SDL_CreateRGBSurface(SDL_SWSURFACE, 1, 1, kScreenBpp, 0xF800, 0x07E0, 0x001F, 0);
  FUZZ_CHECK(display != nullptr);
  SDL_Surface* picture = LoadCardPicture(path.c_str(), display->format);
  if (picture != nullptr) {
    FUZZ_CHECK(picture->w > 0 && picture->h > 0);
    FUZZ_CHECK(picture->format->BitsPerPixel == kScreenBpp);
    SDL_FreeSurface(picture);
  }
  SDL_FreeSurface(display);
  return 0;
}
