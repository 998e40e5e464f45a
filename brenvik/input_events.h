// Reading the events the screens react to: pad buttons pressed and keys pressed.
#pragma once

#include <SDL/SDL.h>

inline bool IsButtonDown(const SDL_Event& e, int button) {
  return e.type == SDL_JOYBUTTONDOWN && e.jbutton.button == button;
}

inline bool IsKeyDown(const SDL_Event& e, SDLKey key) { return e.type == SDL_KEYDOWN && e.key.keysym.sym == key; }
