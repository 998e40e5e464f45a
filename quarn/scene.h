// The isometric game view: floor, walls, items and walkers in depth order, the treasure
// announcement, the status bar and the minimap overlay.
#pragma once

#include <SDL/SDL.h>

#include <cstdint>
#include <vector>

#include "platform/random_source.h"
#include "quarn/display.h"
#include "quarn/draw_kit.h"
#include "quarn/lang/language_catalog.h"
#include "quarn/level.h"
#include "quarn/particles.h"
#include "quarn/pictures.h"

namespace quarn {

// What the game view shows, read only: the level, its walkers and draw list, the pictures and the
// texts, and where they are drawn.
struct SceneView {
  const LevelState& level;
  const MazeGrid& maze;
  const DrawList& drawList;
  const Walker& player;
  const Walker& minotaur;
  const Pictures& pictures;
  const WallSet& walls;
  const LanguageCatalog& catalog;
  Canvas canvas;
};

// What the renderer keeps between frames.
struct RenderState {
  float glowPhase = 0.0f;
  int32_t announceY = kScreenHeight;  // the treasure announcement's line
  std::vector<Particle> particles;    // never emptied; at most kMaxParticles
};

// What drawing the game view reads, and what it moves on: the treasure's glow and the
// announcement (which ends the level's announcement when its time is over) of `render` and
// `level`, and the falling particles, which draw from the game's random source.
struct Scene {
  SceneView view;
  RenderState& render;
  LevelState& level;
  platform::RandomSource& random;
};

// Where a world point lands on the screen with the player's cell anchored at (160, 120).
struct Anchor {
  int x;
  int y;
};
Anchor Project(const Walker& player, int worldX, int worldY);
bool IsVisible(Anchor anchor);

constexpr int kWalkerLift = 33;  // walkers, walls and the door stand this far above their anchor
constexpr int kPlayerScreenX = 160;
constexpr int kPlayerScreenY = 120 - kWalkerLift;

// The picture of a walker (direction * 5 + frame) from its set of 20; null when absent.
SDL_Surface* WalkerPicture(SDL_Surface* const* pictures, const Walker& walker);

// The whole game view of the play, pause, caught and name-entry screens.
void DrawScene(const Scene& scene);
// A small bar at the top of the screen showing the sound volume (0..MIX_MAX_VOLUME) as a share.
void DrawVolumeBar(SDL_Surface* screen, int volume);
// The minimap centred on the screen, the player in green and (not on the bonus level) the
// Minotaur in red.
void DrawMinimap(const SceneView& view);

}  // namespace quarn
