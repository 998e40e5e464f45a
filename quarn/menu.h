// The main menu with the records panel, and the credits page.
#pragma once

#include <SDL/SDL.h>

namespace quarn {

struct QuarnGame;

constexpr Uint32 kMenuIdleMs = 19999;  // longer than this without a press: back to the intro
constexpr int kMenuItems = 4;

}  // namespace quarn
