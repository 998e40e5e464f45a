// Level sequence and per-level assets: wall sets, step sounds and the start of the next level.
#include "quarn/level_setup.h"

#include <cstdio>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/file_read.h"
#include "quarn/maze_generator.h"
#include "quarn/pictures.h"
#include "quarn/quarn_game.h"
#include "quarn/scene.h"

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
  std::string bytes, reason;
  // Counted by name as the sets are numbered; a damaged set still counts and is named when chosen.
  while (count < kMostWallSets) {
    if (!platform::ReadSmallFile(WallSetFile(count + 1), kMostPictureBytes, &bytes, &reason) &&
        reason == std::strerror(ENOENT)) {
      break;
    }
    ++count;
  }
  return count;
}

void LoadWallSet(QuarnGame& game) {
  for (SDL_Surface*& piece : game.walls.piece) FreePicture(piece);
  if (game.walls.count <= 0) {
    game.walls.number = 0;  // no set to choose from: no draw % 0
    return;
  }
  const int chosen = game.random.Next() % game.walls.count + 1;
  // A damaged set is named and the next one that loads takes its place (no further draw,
  // so the maze the seed grows is the same).
  for (int tried = 0; tried < game.walls.count; ++tried) {
    const int number = (chosen - 1 + tried) % game.walls.count + 1;
    std::string reason;
    if (UseWallSet(game, number, &reason)) return;
    std::fprintf(stderr, "quarn: cannot read %s: %s\n", WallSetFile(number).c_str(), reason.c_str());
  }
  game.walls.number = chosen;  // none loads: the level has no wall pictures
}

bool UseWallSet(QuarnGame& game, int number, std::string* reason) {
  for (SDL_Surface*& piece : game.walls.piece) FreePicture(piece);
  game.walls.number = number;
  SDL_Surface* sheet = LoadSheet(WallSetFile(number).c_str(), reason);
  if (sheet && !SheetHolds(sheet, kWallPieceWidth * kWallPieces, kWallPieceHeight, reason)) FreePicture(sheet);
  if (!sheet) return false;
  for (int i = 0; i < kWallPieces; ++i) {
    const int height = i == kFloorPiece ? kFloorPieceHeight : kWallPieceHeight;
    game.walls.piece[i] =
        CutPiece(game.display.screen, sheet, kWallPieceWidth * i, 0, kWallPieceWidth, height, kMagentaKey);
  }
  SDL_FreeSurface(sheet);
  return true;
}

void LoadStepSounds(QuarnGame& game) {
  Sounds& s = game.sounds;
  for (Mix_Chunk** chunk : {&s.tic, &s.tac, &s.zic, &s.zac}) FreeSound(*chunk);
  const int set = game.walls.number;
  s.tic = LoadSound(StepSoundFile("tic", set).c_str());
  s.tac = LoadSound(StepSoundFile("tac", set).c_str());
  s.zic = LoadSound(StepSoundFile("zic", set).c_str());
  s.zac = LoadSound(StepSoundFile("zac", set).c_str());
}

void StartNewGame(QuarnGame& game) {
  // The last game's treasure announcement ends with it.
  game.world.level.announcedTreasure = 0;
  game.render.announceY = kScreenHeight;
  game.world.level.levelsPlayed = 0;
  game.world.level.levelInCycle = 0;
  game.world.level.sizeSpread = 1;
  ResetRecord(game.records.current);
  StartNextLevel(game);
}

void GenerateLevel(QuarnGame& game, int forcedMazeSize) {
  // Pictures may have been faded by the door or the catch: the player's as it was caught.
  if (SDL_Surface* door = game.walls.piece[kExitDoorPiece]) SDL_SetAlpha(door, 0, 255);
  if (SDL_Surface* picture = WalkerPicture(game.pictures.player, game.world.player)) SDL_SetAlpha(picture, 0, 255);
  GrowLevel(game.LevelParts(), game.records.current, forcedMazeSize);
  // The minimap surface over the pixels the generator painted.
  Pictures& pictures = game.pictures;
  if (pictures.minimap) SDL_FreeSurface(pictures.minimap);
  const int side = 2 * game.world.level.mazeSize;
  pictures.minimap = SDL_CreateRGBSurfaceFrom(pictures.minimapPixels.data(), side, side, kScreenBpp,
                                              side * static_cast<int>(sizeof(Uint16)), 0, 0, 0, 0);
  if (game.world.level.IsBonusLevel()) {
    game.bonus.start = platform::Ticks();
    game.bonus.current = game.bonus.start;
  }
}

void StartNextLevel(QuarnGame& game, int forcedMazeSize) {
  LevelState& level = game.world.level;
  level.levelsPlayed += 1;
  level.levelInCycle += 1;
  if (level.levelInCycle > kBonusLevel) level.levelInCycle = 1;
  LoadWallSet(game);
  LoadStepSounds(game);
  GenerateLevel(game, forcedMazeSize);
}

}  // namespace quarn
