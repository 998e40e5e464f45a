// The program's one global state: display, pad, font, screen state, level, walkers, records, assets.
#pragma once

#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>
#include <SDL/SDL_ttf.h>

#include <cstdint>
#include <vector>

#include "frontier.h"
#include "level.h"
#include "score_record.h"
#include "platform.h"

namespace quarn {

constexpr int kScreenWidth = 320;
constexpr int kScreenHeight = 240;
constexpr int kScreenBpp = 16;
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

constexpr int kWallPieces = 18;       // 0..15 walls by WallMask, 16 exit door, 17 floor
constexpr int kExitDoorPiece = 16;
constexpr int kFloorPiece = 17;
constexpr int kWalkerPieces = 20;     // direction * 5 + frame

// The pieces of the level's wall set; null where the set is absent or failed to load.
struct WallSet {
  SDL_Surface* piece[kWallPieces] = {};
};

// Pictures cut at start-up; every entry is null until loaded (a null piece draws nothing).
struct Pictures {
  SDL_Surface* player[kWalkerPieces] = {};
  SDL_Surface* minotaur[kWalkerPieces] = {};
  SDL_Surface* minimap = nullptr;  // rebuilt by every level
};

// Sound effects; null plays as silence.
struct Sounds {
  Mix_Chunk* tic = nullptr;
  Mix_Chunk* tac = nullptr;
  Mix_Chunk* zic = nullptr;
  Mix_Chunk* zac = nullptr;
};

struct QuarnGame {
  SDL_Surface* screen = nullptr;
  platform::Pad* joystick = nullptr;
  TTF_Font* font = nullptr;
  ScreenState screenState = Intro;
  int32_t exitRequested = 0;
  Uint32 videoFlags = 0;
  int32_t volume = kStartVolume;
  Uint32 idleStamp = 0;

  ScoreRecord currentRecord = ResetRecordValue();
  std::vector<ScoreRecord> recordsTable;
  int32_t newRecordIndex = -1;

  LevelState level;
  MazeGrid maze = {};
  TrailMarks trail = {};
  Frontier frontier;
  DrawList drawList;
  Walker player;
  Walker minotaur;

  // Bonus clock stamps (milliseconds).
  Uint32 bonusStartStamp = 0;
  Uint32 bonusCurrentStamp = 0;
  Uint32 bonusElapsedAtPause = 0;

  WallSet walls;
  int32_t wallSetCount = 0;   // sets found at start-up
  int32_t wallSetNumber = 0;  // set of the current level, 0 when none could be chosen
  Pictures pictures;
  Sounds sounds;

  // Benchmarks only: when above 0 it replaces N right after N's own rand() call.
  int32_t forcedMazeSize = 0;
};

extern QuarnGame game;

}  // namespace quarn
