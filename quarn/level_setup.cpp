// Level sequence and per-level assets: wall sets, step sounds and the start of the next level.
#include "quarn/level_setup.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/file_read.h"
#include "quarn/display.h"
#include "quarn/maze_generator.h"
#include "quarn/pictures.h"
#include "quarn/scene.h"

namespace quarn {

namespace {

constexpr int kMostWallSets = 9999;  // a bound on the count loop
constexpr int kWallPieceWidth = 32;
constexpr int kWallPieceHeight = 48;
constexpr int kFloorPieceHeight = 15;
constexpr int kPlainStepsSet = 1;  // a set whose steps are the plain "_01" ones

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

void LoadWallSet(WallSet& walls, const SDL_Surface* screen, platform::RandomSource& random) {
  for (SDL_Surface*& piece : walls.piece) FreePicture(piece);
  if (walls.count <= 0) {
    walls.number = 0;  // no set to choose from: no draw % 0
    return;
  }
  const int chosen = random.Next() % walls.count + 1;
  // A damaged set is named and the next one that loads takes its place (no further draw,
  // so the maze the seed grows is the same).
  for (int tried = 0; tried < walls.count; ++tried) {
    const int number = (chosen - 1 + tried) % walls.count + 1;
    std::string reason;
    if (UseWallSet(walls, screen, number, &reason)) return;
    std::fprintf(stderr, "quarn: cannot read %s: %s\n", WallSetFile(number).c_str(), reason.c_str());
  }
  walls.number = chosen;  // none loads: the level has no wall pictures
}

bool UseWallSet(WallSet& walls, const SDL_Surface* screen, int number, std::string* reason) {
  for (SDL_Surface*& piece : walls.piece) FreePicture(piece);
  walls.number = number;
  SDL_Surface* sheet = LoadSheet(WallSetFile(number).c_str(), reason);
  if (sheet && !SheetHolds(sheet, kWallPieceWidth * kWallPieces, kWallPieceHeight, reason)) FreePicture(sheet);
  if (!sheet) return false;
  for (int i = 0; i < kWallPieces; ++i) {
    const int height = i == kFloorPiece ? kFloorPieceHeight : kWallPieceHeight;
    walls.piece[i] = CutPiece(screen, sheet, kWallPieceWidth * i, 0, kWallPieceWidth, height, kMagentaKey);
  }
  SDL_FreeSurface(sheet);
  return true;
}

void LoadStepSounds(Sounds& s, int wallSetNumber) {
  struct Step {
    Mix_Chunk* Sounds::*chunk;
    const char* base;
  };
  constexpr Step kSteps[] = {{&Sounds::tic, "tic"}, {&Sounds::tac, "tac"}, {&Sounds::zic, "zic"}, {&Sounds::zac, "zac"}};
  for (const Step& step : kSteps) {
    Mix_Chunk*& chunk = s.*step.chunk;
    FreeSound(chunk);
    const std::string file = StepSoundFile(step.base, wallSetNumber);
    std::string reason;
    chunk = LoadSound(file.c_str(), &reason);
    // Without a mixer every sound fails to load and the game is silent, as it always was.
    if (chunk || !MixerOpen()) continue;
    // A damaged step sound is named and the plain one steps in, as another wall set does for a
    // damaged one.
    std::fprintf(stderr, "quarn: cannot read %s: %s\n", file.c_str(), reason.c_str());
    const std::string plain = StepSoundFile(step.base, kPlainStepsSet);
    if (plain != file) chunk = LoadSound(plain.c_str());
  }
}

void StartNewGame(const LevelSetup& setup) {
  LevelState& level = setup.world.level;
  // The last game's treasure announcement ends with it.
  level.announcedTreasure = 0;
  setup.render.announceY = kScreenHeight;
  level.levelsPlayed = 0;
  level.levelInCycle = 0;
  level.sizeSpread = 1;
  ResetRecord(setup.record);
  StartNextLevel(setup);
}

void GenerateLevel(const LevelSetup& setup, int forcedMazeSize) {
  // Pictures may have been faded by the door or the catch: the player's as it was caught.
  if (SDL_Surface* door = setup.walls.piece[kExitDoorPiece]) SDL_SetAlpha(door, 0, 255);
  Pictures& pictures = setup.pictures;
  if (SDL_Surface* picture = WalkerPicture(pictures.player, setup.world.player)) SDL_SetAlpha(picture, 0, 255);
  GrowLevel(setup.Maze(), setup.record, forcedMazeSize);
  // The minimap surface over the pixels the generator painted.
  if (pictures.minimap) SDL_FreeSurface(pictures.minimap);
  const int side = 2 * setup.world.level.mazeSize;
  pictures.minimap = SDL_CreateRGBSurfaceFrom(pictures.minimapPixels.data(), side, side, kScreenBpp,
                                              side * static_cast<int>(sizeof(Uint16)), 0, 0, 0, 0);
  if (setup.world.level.IsBonusLevel()) {
    setup.bonus.start = platform::Ticks();
    setup.bonus.current = setup.bonus.start;
  }
}

void StartNextLevel(const LevelSetup& setup, int forcedMazeSize) {
  LevelState& level = setup.world.level;
  level.levelsPlayed += 1;
  level.levelInCycle += 1;
  if (level.levelInCycle > kBonusLevel) level.levelInCycle = 1;
  LoadWallSet(setup.walls, setup.screen, setup.random);
  LoadStepSounds(setup.sounds, setup.walls.number);
  GenerateLevel(setup, forcedMazeSize);
}

}  // namespace quarn
