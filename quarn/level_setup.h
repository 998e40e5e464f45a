// Level sequence and per-level assets: wall sets, step sounds and the start of the next level.
#pragma once

#include <string>

namespace quarn {

struct QuarnGame;

constexpr int kStepSoundSet = 8;  // the wall set whose floor sounds different ("_02" steps)

std::string WallSetFile(int number);
// "media/<base>_01.wav", or "_02" with the wall set that sounds different.
std::string StepSoundFile(const char* base, int wallSetNumber);
// Counts "media/wall_1.bmp", "media/wall_2.bmp", ... up to the first that cannot be opened.
int CountWallSets();
// Frees the current wall pieces, picks a set at random and cuts it. With no set at all, or a set
// that fails to load, the level has no wall pictures (null pieces draw nothing).
void LoadWallSet(QuarnGame& game);
// Frees the current wall pieces and cuts set `number` (no pieces when it fails to load).
void UseWallSet(QuarnGame& game, int number);
// The four step sounds of the current wall set.
void LoadStepSounds(QuarnGame& game);
// A new game from level 1, as the menu's start item begins it: counters and result reset, then
// the first level.
void StartNewGame(QuarnGame& game);
// Advances the level counters, loads the level's wall set and step sounds, grows the maze.
void StartNextLevel(QuarnGame& game);

}  // namespace quarn
