// Starting and stopping SDL for the games.
#include "platform/internal.h"

namespace platform {

namespace {
constexpr Uint32 kWithSound = SDL_INIT_AUDIO | SDL_INIT_VIDEO | SDL_INIT_JOYSTICK;
constexpr Uint32 kWithoutSound = SDL_INIT_VIDEO | SDL_INIT_JOYSTICK;
}  // namespace

bool Start(Sound sound) {
  if (SDL_Init(kWithSound) == 0) return true;
  if (sound == Sound::Required) return false;
  return SDL_Init(kWithoutSound) == 0;
}

void Quit() {
  detail::CloseDisplay();
  detail::ClosePads();
  SDL_Quit();
}

}  // namespace platform
