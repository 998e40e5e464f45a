// The screen: SDL started, the 8-bit video mode, the frame buffer and the palette.
#include "morkvale/display.h"

#include <cstdio>
#include <cstring>

#include "platform/platform.h"

namespace morkvale {

namespace {
constexpr int kBitsPerPixel = 8;
constexpr int kColours = 256;
}

Display::Display() : frame_(static_cast<size_t>(kScreenWidth) * kScreenHeight, 0) {}

bool Display::Open(bool fullScreen) {
  if (!platform::Start(platform::Sound::Optional)) {
    std::fprintf(stderr, "morkvale: cannot start SDL: %s\n", SDL_GetError());
    return false;
  }
  SDL_ShowCursor(SDL_DISABLE);
  // The handheld's screen is always whole: the flag is a PC's.
  const Uint32 flags = SDL_HWSURFACE | (fullScreen && !platform::IsHandheld() ? SDL_FULLSCREEN : 0);
  screen_ = platform::SetVideoMode(kScreenWidth, kScreenHeight, kBitsPerPixel, flags);
  if (!screen_) {
    std::fprintf(stderr, "morkvale: cannot set the %dx%d 8-bit video mode: %s\n", kScreenWidth,
                 kScreenHeight, SDL_GetError());
    return false;
  }
  return true;
}

void Display::Show() {
  if (!screen_) return;
  if (SDL_MUSTLOCK(screen_)) SDL_LockSurface(screen_);
  uint8_t* pixels = static_cast<uint8_t*>(screen_->pixels);
  if (screen_->pitch == kScreenWidth) {
    std::memcpy(pixels, frame_.data(), frame_.size());
  } else {
    // A surface with padded rows gets the frame row by row instead of as one block.
    for (int y = 0; y < kScreenHeight; ++y)
      std::memcpy(pixels + y * screen_->pitch, frame_.data() + y * kScreenWidth, kScreenWidth);
  }
  if (SDL_MUSTLOCK(screen_)) SDL_UnlockSurface(screen_);
  platform::Flip(screen_);
}

void Display::SetPalette(const Palette& palette) {
  if (!screen_) return;
  SDL_Color colors[kColours];
  for (int i = 0; i < kColours; ++i) {
    colors[i].r = palette.rgb[3 * i];
    colors[i].g = palette.rgb[3 * i + 1];
    colors[i].b = palette.rgb[3 * i + 2];
    colors[i].unused = 0;
  }
  platform::SetColors(screen_, colors, 0, kColours);
}

}  // namespace morkvale
