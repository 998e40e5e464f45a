// Level sequence and per-level assets: wall sets, step sounds and the start of the next level.
#pragma once

#include <string>

namespace quarn {

struct QuarnGame;

constexpr int kStepSoundSet = 8;  // the wall set whose floor sounds different ("_02" steps)

std::string WallSetFile(int number);
// "media/<base>_01.wav", or "_02" with the wall set that sounds different.
std::string StepSoundFile(const char* base, int wallSetNumber);
// Counts "media/wall_1.bmp", "media/wall_2.bmp", ... up to the first that is not there.
int CountWallSets();
// Frees the current wall pieces, picks a set at random and cuts it. A set that fails to load is
// named on standard error and the next set that loads is used; with no set at all, or none that
// loads, the level has no wall pictures (null pieces draw nothing).
void LoadWallSet(QuarnGame& game);
// Frees the current wall pieces and cuts set `number`; false (no pieces, the reason when asked)
// when it cannot be read or does not hold its 18 pieces.
bool UseWallSet(QuarnGame& game, int number, std::string* reason = nullptr);
// The four step sounds of the current wall set.
void LoadStepSounds(QuarnGame& game);
// A new game from level 1, as the menu's start item begins it: counters and result reset, then
// the first level.
void StartNewGame(QuarnGame& game);
// Advances the level counters, loads the level's wall set and step sounds, grows the maze.
// `forcedMazeSize` > 0 makes every maze that large (the benchmarks measure the largest).
void StartNextLevel(QuarnGame& game, int forcedMazeSize = 0);
// Grows the current level's maze and makes its minimap; the bonus level's clock starts.
void GenerateLevel(QuarnGame& game, int forcedMazeSize = 0);

}  // namespace quarn
