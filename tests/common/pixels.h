// Reading a surface's pixels as colours, at any depth.
#pragma once

#include <SDL/SDL.h>

#include <ostream>

namespace test_kit {

struct Rgb {
  Uint8 r, g, b;
  bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
  bool operator!=(const Rgb& o) const { return !(*this == o); }
};

inline std::ostream& operator<<(std::ostream& out, const Rgb& c) {
  return out << "(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << ")";
}

// The raw pixel value at (x, y); 0 outside the surface.
Uint32 PixelValue(SDL_Surface* surface, int x, int y);
// The colour at (x, y); black outside the surface.
Rgb PixelAt(SDL_Surface* surface, int x, int y);

}  // namespace test_kit
