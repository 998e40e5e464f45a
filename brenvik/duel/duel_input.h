// What the duels share: the inputs they read and the table's green.
#pragma once

#include <SDL/SDL.h>

#include "brenvik/input_events.h"
#include "platform/platform.h"

namespace duel {

// The felt of the table picture, the colour the animations clear behind the cards.
constexpr Uint8 kTableRed = 67, kTableGreen = 152, kTableBlue = 87;

inline bool IsUp(const SDL_Event& e) { return IsButtonDown(e, platform::kUp) || IsKeyDown(e, SDLK_UP); }
inline bool IsDown(const SDL_Event& e) { return IsButtonDown(e, platform::kDown) || IsKeyDown(e, SDLK_DOWN); }
inline bool IsSelect(const SDL_Event& e) { return IsButtonDown(e, platform::kB) || IsKeyDown(e, SDLK_SPACE); }

// Steps a category 1..6 one up or down, wrapping at the ends.
inline int PreviousCategory(int category) { return category <= 1 ? 6 : category - 1; }
inline int NextCategory(int category) { return category >= 6 ? 1 : category + 1; }

// Animations throw away what was pressed during them.
inline void DropPendingEvents() {
  SDL_Event e;
  while (platform::PollEvent(&e)) {
  }
}

}  // namespace duel
