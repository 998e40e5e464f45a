// Falling particles: a light drizzle of sparks over the level or the intro.
#pragma once

#include <SDL/SDL.h>

#include <vector>

#include "platform/random_source.h"

namespace quarn {

constexpr int kMaxParticles = 100;

// One falling particle, in screen pixels.
struct Particle {
  double x = 0.0;
  double y = 0.0;
  int32_t swayDirection = 1;
  double swayPhase = 0.0;
};

// Adds a particle now and then (until there are 100), moves them all and draws them on `screen`.
// The draws that start a particle are part of the game's one random sequence.
void FallingParticles(SDL_Surface* screen, std::vector<Particle>& particles, platform::RandomSource& random);

}  // namespace quarn
