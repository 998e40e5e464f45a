// A headless display with the game's pictures and font, and a level of the largest size, for
// measuring the frame's drawing.
#pragma once

#include <unistd.h>

#include <SDL/SDL_ttf.h>

#include <cstdlib>

#include "platform/platform.h"
#include "quarn/game.h"
#include "quarn/lang/language_catalog.h"
#include "quarn/level_setup.h"
#include "quarn/maze_generator.h"
#include "quarn/pictures.h"
#include "quarn/startup.h"

namespace quarn_bench {

constexpr int kLargestMaze = 99;

// Opens everything in the game's data directory; false when the display cannot be opened.
inline bool OpenLargestLevel(quarn::Game& g) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (chdir(QUARN_DATA_DIR) != 0) return false;
  platform::Options o;
  o.virtualClock = true;
  o.scale = 1;
  platform::Configure(o);
  if (!platform::Start(platform::Sound::Optional)) return false;
  g.GetDisplay().screen = platform::SetVideoMode(quarn::kScreenWidth, quarn::kScreenHeight, quarn::kScreenBpp, 0);
  if (!g.GetDisplay().screen) return false;
  g.GetDisplay().joystick = platform::OpenPad(0);
  TTF_Init();
  g.GetDisplay().font = TTF_OpenFont(quarn::kFontFile, quarn::kFontPoints);
  g.GetCatalog().ScanPacks();
  g.GetCatalog().LoadPack(0);
  quarn::LoadGraphics(g.GetPictures(), g.GetDisplay().screen);
  g.GetWalls().count = quarn::CountWallSets();
  g.GetRecords().table = quarn::DefaultRecordsTable();
  g.GetRandom().Seed(1);
  g.GetWorld().level.levelInCycle = 0;
  quarn::StartNextLevel(g.Levels(), kLargestMaze);
  // In the middle of the maze, where the view is fullest.
  g.GetWorld().player.x = 48 * quarn::kCellPixels;
  g.GetWorld().player.y = 48 * quarn::kCellPixels;
  return true;
}

// Puts the player on the open cell nearest the middle of the maze (a walk can start from there).
inline void StandNearMiddle(quarn::Game& g) {
  const int middle = g.GetWorld().level.mazeSize / 2;
  for (int radius = 0; radius < middle; ++radius) {
    for (int x = middle - radius; x <= middle + radius; ++x) {
      for (int y = middle - radius; y <= middle + radius; ++y) {
        if (g.GetWorld().maze.cell[x][y] != quarn::CellCode::Open) continue;
        g.GetWorld().player.x = x * quarn::kCellPixels;
        g.GetWorld().player.y = y * quarn::kCellPixels;
        return;
      }
    }
  }
}

inline void CloseLevel(quarn::Game& g) {
  quarn::FreeGraphics(g.GetPictures(), g.GetWalls());
  if (g.GetDisplay().font) TTF_CloseFont(g.GetDisplay().font);
  g.GetDisplay().font = nullptr;
  TTF_Quit();
  platform::Quit();
}

}  // namespace quarn_bench
