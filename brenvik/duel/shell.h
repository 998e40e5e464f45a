// What the duels and the deck viewer need from the game around them: the screen they draw on,
// the pictures and the screenshot key. duel/ knows the game only through this.
#pragma once

#include <SDL/SDL.h>

#include <functional>

#include "brenvik/kit/picture_store.h"

namespace brenvik {

struct DuelShell {
  SDL_Surface* screen = nullptr;
  const PictureStore* pictures = nullptr;
  std::function<void()> saveScreenshot;
};

}  // namespace brenvik
