// Level sequence and per-level assets: wall sets, step sounds and the start of the next level.
#include "quarn/level_setup.h"

#include <cstdio>
#include <cstdlib>

#include "quarn/maze_generator.h"
#include "quarn/pictures.h"
#include "quarn/quarn_game.h"

namespace quarn {

namespace {

constexpr int kMostWallSets = 9999;  // a bound on the count loop
constexpr int kWallPieceWidth = 32;
constexpr int kWallPieceHeight = 48;
constexpr int kFloorPieceHeight = 15;

}  // namespace

std::string WallSetFile(int number) {
  char name[32];
  std::snprintf(name, sizeof name, "media/wall_%i.bmp", number);
  return name;
}

std::string StepSoundFile(const char* base, int wallSetNumber) {
  return std::string("media/") + base + (wallSetNumber == kStepSoundSet ? "_02.wav" : "_01.wav");
}

int CountWallSets() {
  int count = 0;
  while (count < kMostWallSets) {
    std::FILE* file = std::fopen(WallSetFile(count + 1).c_str(), "rb");
    if (!file) break;
    std::fclose(file);
    ++count;
  }
  return count;
}

void LoadWallSet(QuarnGame& game) {
  for (SDL_Surface*& piece : game.walls.piece) FreePicture(piece);
  if (game.wallSetCount <= 0) {
    game.wallSetNumber = 0;  // no set to choose from: no rand() % 0
    return;
  }
  UseWallSet(game, std::rand() % game.wallSetCount + 1);
}

void UseWallSet(QuarnGame& game, int number) {
  for (SDL_Surface*& piece : game.walls.piece) FreePicture(piece);
  game.wallSetNumber = number;
  SDL_Surface* sheet = LoadSheet(WallSetFile(number).c_str());
  if (!sheet) return;
  for (int i = 0; i < kWallPieces; ++i) {
    const int height = i == kFloorPiece ? kFloorPieceHeight : kWallPieceHeight;
    game.walls.piece[i] = CutPiece(game, sheet, kWallPieceWidth * i, 0, kWallPieceWidth, height, kMagentaKey);
  }
  SDL_FreeSurface(sheet);
}

void LoadStepSounds(QuarnGame& game) {
  Sounds& s = game.sounds;
  for (Mix_Chunk** chunk : {&s.tic, &s.tac, &s.zic, &s.zac}) FreeSound(*chunk);
  const int set = game.wallSetNumber;
  s.tic = LoadSound(StepSoundFile("tic", set).c_str());
  s.tac = LoadSound(StepSoundFile("tac", set).c_str());
  s.zic = LoadSound(StepSoundFile("zic", set).c_str());
  s.zac = LoadSound(StepSoundFile("zac", set).c_str());
}

void StartNewGame(QuarnGame& game) {
  // The last game's treasure announcement ends with it.
  game.level.announcedTreasure = 0;
  game.render.announceY = kScreenHeight;
  game.level.levelsPlayed = 0;
  game.level.levelInCycle = 0;
  game.level.sizeSpread = 1;
  ResetRecord(game.currentRecord);
  StartNextLevel(game);
}

void StartNextLevel(QuarnGame& game) {
  LevelState& level = game.level;
  level.levelsPlayed += 1;
  level.levelInCycle += 1;
  if (level.levelInCycle > kBonusLevel) level.levelInCycle = 1;
  LoadWallSet(game);
  LoadStepSounds(game);
  GenerateLevel(game);
}

}  // namespace quarn
