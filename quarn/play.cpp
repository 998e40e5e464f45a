// The play, pause and caught screens: walking, the Minotaur, items, the door, the bonus clock.
#include "quarn/play.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "quarn/blink.h"
#include "quarn/draw_kit.h"
#include "quarn/lang/language_catalog.h"
#include "quarn/level_setup.h"
#include "quarn/maze_generator.h"
#include "quarn/minotaur.h"
#include "quarn/quarn_game.h"
#include "quarn/scene.h"
#include "quarn/screens.h"
#include "quarn/sound.h"
#include "quarn/text_format.h"
#include "quarn/walker.h"

namespace quarn {

namespace {

constexpr int kMostVolumeUp = 110;    // VOLUP adds 5 while the volume is at most this
constexpr int kLeastVolumeDown = 9;   // VOLDOWN takes 5 while the volume is above this
constexpr int kStepVolumeLeast = 10;
constexpr int kStepVolumeMost = 120;
constexpr float kHeartFull = 2.0f;
constexpr float kHeartStep = 0.25f;
constexpr float kBobStep = 0.25f;
constexpr float kBobEnd = 7.0f;
constexpr unsigned kLongestHeartbeatMs = 3000;
constexpr int kDoorFadeStep = 20;
constexpr int kBigDiamondSlot = 5;
constexpr int kBigDiamondBonus = 4;   // the big one counts 1 + 4
constexpr int kCaughtFadeStep = 2;
constexpr int kCaughtText = 58;  // says the Minotaur caught the player
constexpr int kCaughtTextY = 88;

bool Held(QuarnGame& game, int button) { return platform::PadButton(game.display.joystick, button); }

bool OnCell(const Walker& w) { return w.x % kCellPixels == 0 && w.y % kCellPixels == 0; }

bool Near(QuarnGame& game, int x, int y) {
  return std::abs(game.world.player.x - x) <= kNearPixels && std::abs(game.world.player.y - y) <= kNearPixels;
}

// Removes the first object of a type from the draw list; returns whether there was one.
bool RemoveFirstObject(QuarnGame& game, CellCode type, DrawObject* removed = nullptr) {
  DrawList& list = game.world.drawList;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->type != static_cast<int32_t>(type)) continue;
    if (removed) *removed = *it;
    list.erase(it);
    return true;
  }
  return false;
}

// One step with its animation; the steps sound at frames 1.0 and 3.0.
void WalkAndSound(Walker& w, int channel, Mix_Chunk* first, Mix_Chunk* second) {
  StepWalker(w);
  AdvanceWalkFrame(w);
  if (w.frame == kFirstStepSoundFrame) PlaySound(channel, first);
  if (w.frame == kSecondStepSoundFrame) PlaySound(channel, second);
}

// Whether the player may start a step in a direction from his cell.
bool CanWalk(QuarnGame& game, Direction d) {
  int nx, ny;
  NeighbourCell(game.world.player.x / kCellPixels, game.world.player.y / kCellPixels, d, &nx, &ny);
  return IsPassable(game.LevelParts(), nx, ny);
}

void DecidePlayer(QuarnGame& game) {
  Walker& p = game.world.player;
  if (!OnCell(p)) return;
  p.moving = 0;
  // Later tests override earlier ones.
  struct Choice {
    int button1, button2;
    Direction direction;
  };
  constexpr Choice kChoices[] = {
      {platform::kLeft,  platform::kUpLeft,    MinusX},
      {platform::kRight, platform::kDownRight, PlusX},
      {platform::kUp,    platform::kUpRight,   MinusY},
      {platform::kDown,  platform::kDownLeft,  PlusY},
  };
  for (const Choice& c : kChoices) {
    if ((Held(game, c.button1) || Held(game, c.button2)) && CanWalk(game, c.direction)) {
      p.moving = 1;
      p.direction = c.direction;
    }
  }
  if (!p.moving) p.frame = 0.0f;
}

void DecideMinotaur(QuarnGame& game) {
  Walker& m = game.world.minotaur;
  if (!OnCell(m)) return;
  const MazeParts parts = game.LevelParts();
  m.direction = game.world.level.chaseMode == Trail ? ChooseTrailDirection(parts) : ChooseWanderDirection(parts);
  int nx, ny;
  NeighbourCell(m.x / kCellPixels, m.y / kCellPixels, m.direction, &nx, &ny);
  // A walled-in cell (never generated) keeps the Minotaur standing instead of walking into stone.
  m.moving = IsPassable(parts, nx, ny) ? 1 : 0;
}

void MoveMinotaur(QuarnGame& game) {
  Walker& m = game.world.minotaur;
  if (!m.moving) return;
  WalkAndSound(m, kMinotaurStepChannel, game.sounds.zic, game.sounds.zac);
  const int d = Chebyshev(game.world.player.x, game.world.player.y, m.x, m.y);
  Mix_Volume(kMinotaurStepChannel, MinotaurStepVolume(game.volume, d));
}

void CheckCatch(QuarnGame& game) {
  if (std::abs(game.world.minotaur.x - game.world.player.x) >= kNearPixels) return;
  if (std::abs(game.world.minotaur.y - game.world.player.y) >= kNearPixels) return;
  game.world.level.minimapShown = 0;
  PlaySound(kEventChannel, game.sounds.roar);
  game.screenState = Caught;
}

// Returns true when the level ended (the big diamond was taken).
bool CollectDiamonds(QuarnGame& game) {
  LevelState& level = game.world.level;
  for (int i = 0; i < kDiamondSlots; ++i) {
    const int x = level.diamondX[i];
    const int y = level.diamondY[i];
    if (x <= 0 || !Near(game, x, y)) continue;
    DrawList& list = game.world.drawList;
    auto it = std::find_if(list.begin(), list.end(), [x, y](const DrawObject& o) {
      return (o.type == static_cast<int32_t>(CellCode::Diamond) ||
              o.type == static_cast<int32_t>(CellCode::BigDiamond)) &&
             o.x == x && o.y == y;
    });
    if (it == list.end()) continue;
    game.records.current.diamonds += 1;
    level.diamondsTaken += 1;
    list.erase(it);
    if (level.diamondsTaken == kSmallDiamonds) {
      PlaceBigDiamond(game.LevelParts());
    } else if (level.diamondsTaken > kSmallDiamonds) {
      PlaySound(kHeartChannel, game.sounds.diamondBig);
      PlaySound(kEventChannel, game.sounds.exit);
      game.records.current.diamonds += kBigDiamondBonus;
      game.records.current.levels += 1;
      StartNextLevel(game);
      return true;  // the big diamond was the last slot; the new level has none
    } else {
      PlaySound(kEventChannel, game.sounds.diamondLittle);
    }
  }
  return false;
}

void CollectTreasure(QuarnGame& game) {
  LevelState& level = game.world.level;
  if (level.treasureState != 0 || !Near(game, level.treasureX, level.treasureY)) return;
  level.treasureState = 1;
  DrawObject treasure;
  if (RemoveFirstObject(game, CellCode::Treasure, &treasure)) {
    level.announcedTreasure = treasure.variant + 1;
    level.announcementTime = platform::Ticks();
    AddTreasure(game.records.current, level.announcedTreasure);
  }
  PlaySound(kEventChannel, game.sounds.money);
}

void CollectMap(QuarnGame& game) {
  LevelState& level = game.world.level;
  if (level.mapCarried || !Near(game, level.mapX, level.mapY)) return;
  level.mapCarried = 1;
  game.world.maze.cell[level.mapX / kCellPixels][level.mapY / kCellPixels] = CellCode::Open;
  RemoveFirstObject(game, CellCode::Map);
  PlaySound(kEventChannel, game.sounds.paper);
}

void HeartbeatAndKey(QuarnGame& game) {
  LevelState& level = game.world.level;
  if (level.keyState != 0) return;
  const double dx = game.world.player.x - level.keyX;
  const double dy = game.world.player.y - level.keyY;
  const Uint32 now = platform::Ticks();
  if (now - game.play.lastHeartbeat > HeartbeatInterval(std::sqrt(dx * dx + dy * dy))) {
    game.play.lastHeartbeat = now;
    PlaySound(kHeartChannel, game.sounds.heart);
    level.heartPhase = 0.0f;
  }
  if (!Near(game, level.keyX, level.keyY)) return;
  level.keyState = 1;
  game.world.maze.cell[level.keyX / kCellPixels][level.keyY / kCellPixels] = CellCode::Open;
  level.keyX = kOffMazePixels;
  level.keyY = kOffMazePixels;
  RemoveFirstObject(game, CellCode::Key);
  PlaySound(kEventChannel, game.sounds.key);
}

void OpenDoor(QuarnGame& game) {
  LevelState& level = game.world.level;
  if (level.keyState == 1 && std::abs(game.world.player.x - kCellPixels * level.exitX) <= kCellPixels &&
      std::abs(game.world.player.y - kCellPixels * level.exitY) <= kCellPixels) {
    level.keyState = -1;
    level.doorFade = 255;
    PlaySound(kEventChannel, game.sounds.exit);
  }
  if (level.doorFade < 0) return;
  level.doorFade -= kDoorFadeStep;
  if (level.doorFade >= 0) return;
  level.doorFade = -1;
  game.world.maze.cell[level.exitX][level.exitY] = CellCode::Open;
  RemoveFirstObject(game, CellCode::ExitDoor);
}

void TakeExit(QuarnGame& game) {
  const LevelState& level = game.world.level;
  if (game.world.player.x != kCellPixels * level.exitX || game.world.player.y != kCellPixels * level.exitY) return;
  if (SDL_Surface* door = game.walls.piece[kExitDoorPiece]) SDL_SetAlpha(door, 0, 255);
  game.records.current.levels += 1;
  StartNextLevel(game);
}

void RunBonusClock(QuarnGame& game) {
  LevelState& level = game.world.level;
  if (!level.IsBonusLevel()) return;
  game.bonus.current = platform::Ticks();
  level.bonusRemaining =
      level.bonusTimeLimit - static_cast<int32_t>((game.bonus.current - game.bonus.start) / 1000u);
  if (level.bonusRemaining >= 1) return;
  game.records.current.levels += 1;
  PlaySound(kEventChannel, game.sounds.exit);
  StartNextLevel(game);
}

// Every change shows the volume bar for about a second of play.
void ChangeVolume(QuarnGame& game) {
  int& bar = game.play.volumeBarFrames;
  if (bar > 0) bar -= 1;
  if (Held(game, platform::kVolUp) && game.volume <= kMostVolumeUp) {
    game.volume += kVolumeStep;
    Mix_Volume(-1, game.volume);
    bar = kVolumeBarFrames;
  }
  if (Held(game, platform::kVolDown) && game.volume > kLeastVolumeDown) {
    game.volume -= kVolumeStep;
    Mix_Volume(-1, game.volume);
    bar = kVolumeBarFrames;
  }
}

}  // namespace

int MinotaurStepVolume(int volume, int distance) {
  return std::clamp(volume - distance / 3 + 10, kStepVolumeLeast, kStepVolumeMost);
}

unsigned HeartbeatInterval(double distance) {
  const unsigned interval = 10u * static_cast<unsigned>(distance);
  return std::min(interval, kLongestHeartbeatMs);
}

void PlayHandler(QuarnGame& game) {
  platform::DrainEvents();
  LevelState& level = game.world.level;
  int& latch = game.play.playStartLatch;
  if (!Held(game, platform::kStart)) latch = 1;
  if (Held(game, platform::kStart) && latch) {
    game.bonus.elapsedAtPause = game.bonus.current - game.bonus.start;
    game.screenState = Pause;
    latch = 0;
    DrawScene(game);
    return;
  }
  ChangeVolume(game);
  level.minimapShown = Held(game, kMinimapButton) && level.mapCarried ? 1 : 0;
  DecidePlayer(game);
  DecideMinotaur(game);
  if (game.world.player.moving) WalkAndSound(game.world.player, kPlayerStepChannel, game.sounds.tic, game.sounds.tac);
  MoveMinotaur(game);
  CheckCatch(game);
  if (level.IsBonusLevel()) CollectDiamonds(game);
  CollectTreasure(game);
  CollectMap(game);
  if (level.heartPhase < kHeartFull) level.heartPhase += kHeartStep;
  HeartbeatAndKey(game);
  OpenDoor(game);
  TakeExit(game);
  RunBonusClock(game);
  level.bobPhase += kBobStep;
  if (level.bobPhase > kBobEnd) level.bobPhase = 0.0f;
  DrawScene(game);
  if (game.play.volumeBarFrames > 0) DrawVolumeBar(game.display.screen, game.volume);
}

void PauseHandler(QuarnGame& game) {
  platform::DrainEvents();
  int& latch = game.play.pauseStartLatch;
  if (!Held(game, platform::kStart)) latch = 1;
  if (Held(game, platform::kSelect)) {
    game.screenState = Menu;
    game.idleStamp = platform::Ticks();
    latch = 0;
  }
  if (Held(game, platform::kStart) && latch) {
    game.bonus.current = platform::Ticks();
    game.bonus.start = game.bonus.current - game.bonus.elapsedAtPause;
    game.screenState = Play;
    latch = 0;
  }
  DrawPausePanel(game);
}

void DrawPausePanel(QuarnGame& game) {
  DrawScene(game);
  DrawFrame(game.Drawing(), 56, 19, 13, 12);
  const ScoreRecord& record = game.records.current;
  DrawText(game.Drawing(), FormatText(game.catalog, 5, {record.levels}).c_str(), 61, 23, 255, 255, 255);
  DrawText(game.Drawing(), FormatText(game.catalog, 18, {record.diamonds}).c_str(), 160, 23, 255, 255, 255);
  DrawText(game.Drawing(), FormatText(game.catalog, 4, {record.treasureCount}).c_str(), 61, 37, 255, 255, 255);
  constexpr int kTreasureLeft = 80;
  constexpr int kTreasureRight = 239;
  constexpr int kTreasureStep = 32;
  int x = kTreasureLeft;
  int y = 50;
  for (const int32_t id : record.treasures) {
    if (id < 1 || id > kTreasurePieces) continue;
    DrawPiece(game.Drawing(), game.pictures.treasures[id - 1], x, y);
    x += kTreasureStep;
    if (x > kTreasureRight) {
      x = kTreasureLeft;
      y += kTreasureStep;
    }
  }
  DrawOutlinedText(game.Drawing(), game.catalog.Text(6), 135, 4, 255, 0, 0);
  DrawShadowedText(game.Drawing(), game.catalog.Text(7), 80, 180, 255, 50, 50);
  DrawShadowedText(game.Drawing(), game.catalog.Text(8), 80, 193, 255, 50, 50);
}

void CaughtHandler(QuarnGame& game) {
  // Only a press made on this screen leaves it: a button held from play (the minimap's) does not.
  const bool pressed = ConfirmPressed();
  LevelState& level = game.world.level;
  SDL_Surface* picture = WalkerPicture(game.pictures.player, game.world.player);
  if (picture) SDL_SetAlpha(picture, SDL_SRCALPHA, static_cast<Uint8>(level.caughtFade));
  DrawScene(game);
  level.caughtFade = std::max(level.caughtFade - kCaughtFadeStep, 0);
  DrawCentredOutlinedText(game.Drawing(), game.catalog.Text(kCaughtText), kCaughtTextY, 255, 80, 80);
  if (AdvanceBlink(game.play.caughtBlink))
    DrawOutlinedText(game.Drawing(), game.catalog.Text(14), 80, 110, 255, 255, 0);
  if (!pressed) return;
  if (picture) SDL_SetAlpha(picture, 0, 255);
  if (QualifiesForTable(game.records.table, game.records.current)) {
    game.play.nameCursor = 0;
    game.screenState = NameEntry;
  } else {
    game.screenState = Menu;
    game.idleStamp = platform::Ticks();
  }
}

}  // namespace quarn
