// A headless display with the game's pictures and font, and a level of the largest size, for
// measuring the frame's drawing.
#pragma once

#include <unistd.h>

#include <SDL/SDL_ttf.h>

#include <cstdlib>

#include "quarn/lang/language_catalog.h"
#include "quarn/level_setup.h"
#include "quarn/maze_generator.h"
#include "quarn/pictures.h"
#include "platform/platform.h"
#include "quarn/quarn_game.h"
#include "quarn/startup.h"

namespace quarn_bench {

constexpr int kLargestMaze = 99;

// Opens everything in the game's data directory; false when the display cannot be opened.
inline bool OpenLargestLevel(quarn::QuarnGame& g) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (chdir(QUARN_DATA_DIR) != 0) return false;
  platform::Options o;
  o.virtualClock = true;
  o.scale = 1;
  platform::Configure(o);
  if (!platform::Start(platform::Sound::Optional)) return false;
  g.display.screen = platform::SetVideoMode(quarn::kScreenWidth, quarn::kScreenHeight, quarn::kScreenBpp, 0);
  if (!g.display.screen) return false;
  g.display.joystick = platform::OpenPad(0);
  TTF_Init();
  g.display.font = TTF_OpenFont(quarn::kFontFile, quarn::kFontPoints);
  g.catalog.ScanPacks();
  g.catalog.LoadPack(0);
  quarn::LoadGraphics(g.pictures, g.display.screen);
  g.walls.count = quarn::CountWallSets();
  g.records.table = quarn::DefaultRecordsTable();
  g.random.Seed(1);
  g.world.level.levelInCycle = 0;
  quarn::StartNextLevel(g, kLargestMaze);
  // In the middle of the maze, where the view is fullest.
  g.world.player.x = 48 * quarn::kCellPixels;
  g.world.player.y = 48 * quarn::kCellPixels;
  return true;
}

// Puts the player on the open cell nearest the middle of the maze (a walk can start from there).
inline void StandNearMiddle(quarn::QuarnGame& g) {
  const int middle = g.world.level.mazeSize / 2;
  for (int radius = 0; radius < middle; ++radius) {
    for (int x = middle - radius; x <= middle + radius; ++x) {
      for (int y = middle - radius; y <= middle + radius; ++y) {
        if (g.world.maze.cell[x][y] != quarn::CellCode::Open) continue;
        g.world.player.x = x * quarn::kCellPixels;
        g.world.player.y = y * quarn::kCellPixels;
        return;
      }
    }
  }
}

inline void CloseLevel(quarn::QuarnGame& g) {
  quarn::FreeGraphics(g.pictures, g.walls);
  if (g.display.font) TTF_CloseFont(g.display.font);
  g.display.font = nullptr;
  TTF_Quit();
  platform::Quit();
}

}  // namespace quarn_bench
