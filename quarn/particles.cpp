// Falling particles: a light drizzle of sparks over the level or the intro.
#include "quarn/particles.h"

#include <cmath>

#include "quarn/display.h"
#include "quarn/draw_kit.h"

namespace quarn {

namespace {

constexpr int kSpawnSpan = 380;  // new particles start at x 20..399, so many drift in from the right
constexpr int kSpawnLeft = 20;
constexpr double kFall = 2.0;
constexpr double kDrift = 0.5;
constexpr double kSwayStep = 0.2;
constexpr double kSwayWidth = 3.0;

double SpawnX(platform::RandomSource& random) { return random.Next() % kSpawnSpan + kSpawnLeft; }

}  // namespace

void FallingParticles(SDL_Surface* screen, std::vector<Particle>& particles, platform::RandomSource& random) {
  if (particles.size() < kMaxParticles && random.Next() % 10 > 8) {
    Particle p;
    p.x = SpawnX(random);
    p.y = 0.0;
    p.swayDirection = 1;
    p.swayPhase = (random.Next() % 100) / 100.0;
    particles.push_back(p);
  }
  if (SDL_LockSurface(screen) != 0) return;
  for (Particle& p : particles) {
    p.y += kFall;
    p.x -= kDrift;
    if (p.y >= kScreenHeight) {
      p.y = 0.0;
      p.x = SpawnX(random);
    }
    p.swayPhase += p.swayDirection * kSwayStep;
    if (p.swayPhase >= 1.0) p.swayDirection = -1;
    if (p.swayPhase <= -1.0) p.swayDirection = 1;
    const double screenX = p.x + kSwayWidth * std::sin(p.swayPhase);
    if (screenX >= 0 && screenX < kScreenWidth && p.y >= 0 && p.y < kScreenHeight) {
      PutPixel(screen, static_cast<int>(screenX), static_cast<int>(p.y), 255, 255, 100);
    }
  }
  SDL_UnlockSurface(screen);
}

}  // namespace quarn
