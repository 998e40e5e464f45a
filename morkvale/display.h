// The screen: SDL started, the 320 x 240 8-bit video mode, the frame buffer of palette indexes
// the console is drawn into, and the palette installed on the display.
#pragma once

#include <SDL/SDL.h>

#include <cstdint>
#include <vector>

#include "morkvale/data_files.h"

namespace morkvale {

constexpr int kScreenWidth = 320;
constexpr int kScreenHeight = 240;

class Display {
 public:
  Display();
  // Starts SDL (sound optional: the game plays none) and sets the video mode, full screen on a PC
  // when asked (the window's scale stays the platform's). False, with a message on stderr, when
  // either fails.
  bool Open(bool fullScreen = false);
  uint8_t* Frame() { return frame_.data(); }
  const uint8_t* Frame() const { return frame_.data(); }
  // Copies the frame buffer to the display and flips it.
  void Show();
  void SetPalette(const Palette& palette);

 private:
  SDL_Surface* screen_ = nullptr;  // owned by SDL; freed by platform::Quit
  std::vector<uint8_t> frame_;
};

}  // namespace morkvale
