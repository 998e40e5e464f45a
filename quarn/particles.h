// Falling particles: a light drizzle of sparks over the level or the intro.
#pragma once

namespace quarn {

struct QuarnGame;

constexpr int kMaxParticles = 100;

// Adds a particle now and then (until there are 100), moves them all and draws them.
void FallingParticles(QuarnGame& game);

}  // namespace quarn
