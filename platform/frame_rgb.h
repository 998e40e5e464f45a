// A surface's pixels as 8-bit red, green and blue, row after row: what a captured frame holds.
#pragma once

#include <SDL/SDL.h>

#include <cstdint>
#include <vector>

namespace platform {

// False when the surface cannot be read.
bool FrameRgb(SDL_Surface* surface, std::vector<uint8_t>* rgb);

}  // namespace platform
