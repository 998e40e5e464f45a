// The game's whole state, owned by the program's start-up: display, pad, font, texts, the level and
// its walkers, pictures and sounds, the random source. Each part is handed to what needs it (the
// generator the level's parts, the drawing helpers a canvas), so two games never share state.
#pragma once

#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>
#include <SDL/SDL_ttf.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/random_source.h"
#include "quarn/draw_kit.h"
#include "quarn/lang/language_catalog.h"
#include "quarn/labyrinth.h"
#include "quarn/maze_generator.h"
#include "quarn/particles.h"
#include "quarn/pictures.h"
#include "quarn/scene.h"
#include "quarn/score_record.h"
#include "platform/platform.h"

namespace quarn {

constexpr int kScreenWidth = 320;
constexpr int kScreenHeight = 240;
constexpr int kScreenBpp = 16;
static_assert(kScreenBpp == kPieceBpp, "pictures are cut in the display's depth");
constexpr int kStartVolume = 120;

enum ScreenState : int32_t {
  Intro = 0,
  Menu = 1,
  Pause = 2,
  Play = 3,
  Caught = 4,
  NameEntry = 5,
  Credits = 6,
};
constexpr int kScreenStateCount = 7;

// What the renderer keeps between frames.
struct RenderState {
  float glowPhase = 0.0f;
  int32_t announceY = kScreenHeight;  // the treasure announcement's line
  std::vector<Particle> particles;    // never emptied; at most kMaxParticles
};

// The bonus level's clock stamps (milliseconds).
struct BonusClock {
  Uint32 start = 0;
  Uint32 current = 0;
  Uint32 elapsedAtPause = 0;
};

// Play, pause, caught and name-entry variables.
struct PlayState {
  int32_t playStartLatch = 0;
  int32_t pauseStartLatch = 0;
  Uint32 lastHeartbeat = 0;
  int32_t caughtBlink = 0;
  int32_t nameCursor = 0;
  int32_t volumeBarFrames = 0;  // play frames the volume bar stays on the screen
};

constexpr int kLogoRows = 7;
constexpr int kLogoColumns = 9;

// The intro's variables.
struct IntroState {
  int32_t phase = 0;  // 0 fade-in, 1 growth, 2 show
  int32_t fadeAlpha = 0;
  int32_t nameAlpha = 255;
  Uint32 growthStamp = 0;
  Uint32 textStamp = 0;
  int32_t blink = 0;
  int32_t growth[kLogoRows][kLogoColumns] = {};  // the logo's shape with its seed (StartIntro)
};

// The menu's and the credits page's variables.
struct MenuState {
  int32_t cursor = 0;
  int32_t creditsBlink = 0;
};

// What the game shows and reads: the display, the pad and the font.
struct Display {
  SDL_Surface* screen = nullptr;
  platform::Pad* joystick = nullptr;
  TTF_Font* font = nullptr;
  std::string fontBytes;  // the font file, read whole; the open font reads from it
  Uint32 videoFlags = 0;
};

struct QuarnGame {
  Display display;
  ScreenState screenState = Intro;
  int32_t exitRequested = 0;
  int32_t volume = kStartVolume;
  Uint32 idleStamp = 0;
  LanguageCatalog catalog;

  Records records;

  Labyrinth world;

  BonusClock bonus;

  WallSet walls;
  Pictures pictures;
  Sounds sounds;
  RenderState render;
  PlayState play;
  IntroState intro;
  MenuState menu;
  platform::RandomSource random;  // every draw of the game, in the order the recipes give

  // What the game view shows.
  SceneView View() const {
    return {world.level, world.maze, world.drawList, world.player, world.minotaur, pictures, walls, catalog, Drawing()};
  }

  // Where the screens draw.
  Canvas Drawing() const { return {display.screen, display.font, pictures.frame}; }

  // The parts a level is grown into.
  MazeParts LevelParts() {
    Labyrinth& w = world;
    return {
        w.level, w.maze, w.trail, w.frontier, w.wallBlocks, w.drawList, w.player, w.minotaur, pictures.minimapPixels,
        random};
  }
};

}  // namespace quarn
