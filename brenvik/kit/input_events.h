// Reading the events the screens react to: pad buttons pressed and keys pressed.
#pragma once

#include <SDL/SDL.h>

#include "platform/platform.h"

namespace brenvik {

inline bool IsButtonDown(const SDL_Event& e, int button) {
  return e.type == SDL_JOYBUTTONDOWN && e.jbutton.button == button;
}

inline bool IsKeyDown(const SDL_Event& e, SDLKey key) { return e.type == SDL_KEYDOWN && e.key.keysym.sym == key; }

// The stick (or the arrow keys) up or down, and B or Space: how every screen moves and picks.
inline bool IsUp(const SDL_Event& e) { return IsButtonDown(e, platform::kUp) || IsKeyDown(e, SDLK_UP); }
inline bool IsDown(const SDL_Event& e) { return IsButtonDown(e, platform::kDown) || IsKeyDown(e, SDLK_DOWN); }
inline bool IsSelect(const SDL_Event& e) { return IsButtonDown(e, platform::kB) || IsKeyDown(e, SDLK_SPACE); }

// A cursor over 1..count one step up or down, wrapping at the ends.
inline int CursorUp(int cursor, int count) { return cursor <= 1 ? count : cursor - 1; }
inline int CursorDown(int cursor, int count) { return cursor >= count ? 1 : cursor + 1; }

}  // namespace brenvik
