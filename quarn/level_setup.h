// Level sequence and per-level assets: wall sets, step sounds and the start of the next level.
#pragma once

#include <SDL/SDL.h>

#include <string>

#include "platform/random_source.h"
#include "quarn/labyrinth.h"
#include "quarn/maze_generator.h"
#include "quarn/pictures.h"
#include "quarn/scene.h"
#include "quarn/score_record.h"

namespace quarn {

constexpr int kStepSoundSet = 8;  // the wall set whose floor sounds different ("_02" steps)

// The bonus level's clock stamps (milliseconds).
struct BonusClock {
  Uint32 start = 0;
  Uint32 current = 0;
  Uint32 elapsedAtPause = 0;
};

// What starting a level writes: the labyrinth, the level's wall set and step sounds, the player's
// picture and the minimap, the announcement's line, the bonus clock; and what it reads: the
// display's format for cutting pieces, the result (which treasures are still to find), the random
// source.
struct LevelSetup {
  Labyrinth& world;
  WallSet& walls;
  Pictures& pictures;
  Sounds& sounds;
  const SDL_Surface* screen;
  ScoreRecord& record;
  RenderState& render;
  BonusClock& bonus;
  platform::RandomSource& random;

  // The parts a level is grown into.
  MazeParts Maze() const {
    Labyrinth& w = world;
    return {
        w.level, w.maze, w.trail, w.frontier, w.wallBlocks, w.drawList, w.player, w.minotaur, pictures.minimapPixels,
        random};
  }
};

std::string WallSetFile(int number);
// "media/<base>_01.wav", or "_02" with the wall set that sounds different.
std::string StepSoundFile(const char* base, int wallSetNumber);
// Counts "media/wall_1.bmp", "media/wall_2.bmp", ... up to the first that is not there.
int CountWallSets();
// Frees the current wall pieces, picks a set at random and cuts it. A set that fails to load is
// named on standard error and the next set that loads is used; with no set at all, or none that
// loads, the level has no wall pictures (null pieces draw nothing).
void LoadWallSet(WallSet& walls, const SDL_Surface* screen, platform::RandomSource& random);
// Frees the current wall pieces and cuts set `number`; false (no pieces, the reason when asked)
// when it cannot be read or does not hold its 18 pieces.
bool UseWallSet(WallSet& walls, const SDL_Surface* screen, int number, std::string* reason = nullptr);
// The four step sounds of wall set `wallSetNumber`. With the mixer open, one that cannot be read
// is named on standard error and the plain ("_01") one is played in its place.
void LoadStepSounds(Sounds& sounds, int wallSetNumber);
// A new game from level 1, as the menu's start item begins it: counters and result reset, then
// the first level.
void StartNewGame(const LevelSetup& setup);
// Advances the level counters, loads the level's wall set and step sounds, grows the maze.
// `forcedMazeSize` > 0 makes every maze that large (the benchmarks measure the largest).
void StartNextLevel(const LevelSetup& setup, int forcedMazeSize = 0);
// Grows the current level's maze and makes its minimap; the bonus level's clock starts.
void GenerateLevel(const LevelSetup& setup, int forcedMazeSize = 0);

}  // namespace quarn
