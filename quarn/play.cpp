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
#include "quarn/scene.h"
#include "quarn/screens.h"
#include "quarn/sound.h"
#include "quarn/text_format.h"
#include "quarn/walker.h"

namespace quarn {

namespace {

// Stepping by 5 over multiples of 5, the last raise goes from 110 to 115 and the last cut from 10
// to 5, so the keys alone cannot silence the game.
constexpr int kMostVolumeUp = 110;    // VOLUP adds 5 while the volume is at most this
constexpr int kLeastVolumeDown = 9;   // VOLDOWN takes 5 while the volume is above this
constexpr int kStepVolumeLeast = 10;
constexpr int kStepVolumeMost = 120;
// The phase is set to 0 by a heartbeat and climbs 0.25 a frame, so it takes eight frames to reach
// 2.0 and then rests there until the next beat.
constexpr float kHeartFull = 2.0f;
constexpr float kHeartStep = 0.25f;
constexpr float kBobStep = 0.25f;
constexpr float kBobEnd = 7.0f;
constexpr unsigned kLongestHeartbeatMs = 3000;
// The fade starts at 255 and drops in the same frame, so it runs 235, 215 and so on to 15, then
// below zero at the 13th step, when the door cell opens.
constexpr int kDoorFadeStep = 20;
constexpr int kBigDiamondSlot = 5;
constexpr int kBigDiamondBonus = 4;   // the big one counts 1 + 4
constexpr int kCaughtFadeStep = 2;
constexpr int kCaughtText = 58;  // says the Minotaur caught the player
constexpr int kCaughtTextY = 88;

bool Held(platform::Pad* pad, int button) { return platform::PadButton(pad, button); }

// Positions are in pixels, and a walker gets a new direction only when both coordinates are exact
// multiples of the cell size. A step length that jumped over those multiples would leave it
// walking on unchecked.
bool OnCell(const Walker& w) { return w.x % kCellPixels == 0 && w.y % kCellPixels == 0; }

// The reach is a square, not a circle, and its edge counts: 14 pixels off on both axes still takes
// the thing, 15 on either does not.
bool Near(const Walker& player, int x, int y) {
  return std::abs(player.x - x) <= kNearPixels && std::abs(player.y - y) <= kNearPixels;
}

// Removes the first object of a type from the draw list; returns whether there was one.
bool RemoveFirstObject(DrawList& list, CellCode type, DrawObject* removed = nullptr) {
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->type != static_cast<int32_t>(type)) continue;
    // The object is copied out before the erase destroys it, and the function returns straight
    // after because the iterator is no longer usable.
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
  // The frame is compared exactly, so the animation has to land on the sounding frames themselves;
  // a changed frame increment that skips them makes the walker silent.
  if (w.frame == kFirstStepSoundFrame) PlaySound(channel, first);
  if (w.frame == kSecondStepSoundFrame) PlaySound(channel, second);
}

// Whether the player may start a step in a direction from his cell.
bool CanWalk(const PlayParts& parts, Direction d) {
  Labyrinth& world = parts.levels.world;
  int nx, ny;
  NeighbourCell(world.player.x / kCellPixels, world.player.y / kCellPixels, d, &nx, &ny);
  return IsPassable(parts.levels.Maze(), nx, ny);
}

// Between cells this changes nothing, so a step once begun runs on to the next cell even if the
// button is let go or another is pressed. Standing, turning and walls are settled on cell corners.
void DecidePlayer(const PlayParts& parts) {
  Labyrinth& world = parts.levels.world;
  Walker& p = world.player;
  if (!OnCell(p)) return;
  p.moving = 0;
  // Later tests override earlier ones.
  struct Choice {
    int button1, button2;
    Direction direction;
  };
  // The order of the rows is the priority. With left and down both held and both ways open, PlusY
  // replaces MinusX; if the way down is blocked, MinusX stays.
  constexpr Choice kChoices[] = {
      {platform::kLeft,  platform::kUpLeft,    MinusX},
      {platform::kRight, platform::kDownRight, PlusX},
      {platform::kUp,    platform::kUpRight,   MinusY},
      {platform::kDown,  platform::kDownLeft,  PlusY},
  };
  for (const Choice& c : kChoices) {
    // A blocked direction is skipped entirely, so it neither overrides an open one nor turns the
    // player towards the wall.
    if ((Held(parts.pad, c.button1) || Held(parts.pad, c.button2)) && CanWalk(parts, c.direction)) {
      p.moving = 1;
      p.direction = c.direction;
    }
  }
  if (!p.moving) p.frame = 0.0f;
}

// Runs before either walker has stepped in this frame, so the Minotaur chooses from the positions
// left by the previous frame. Between cells it keeps its course.
void DecideMinotaur(const PlayParts& parts) {
  Labyrinth& world = parts.levels.world;
  Walker& m = world.minotaur;
  if (!OnCell(m)) return;
  const MazeParts maze = parts.levels.Maze();
  m.direction = maze.level.chaseMode == Trail ? ChooseTrailDirection(maze) : ChooseWanderDirection(maze);
  int nx, ny;
  NeighbourCell(m.x / kCellPixels, m.y / kCellPixels, m.direction, &nx, &ny);
  // A walled-in cell (never generated) keeps the Minotaur standing instead of walking into stone.
  m.moving = IsPassable(maze, nx, ny) ? 1 : 0;
}

void MoveMinotaur(const PlayParts& parts) {
  Labyrinth& world = parts.levels.world;
  const Sounds& sounds = parts.levels.sounds;
  Walker& m = world.minotaur;
  if (!m.moving) return;
  WalkAndSound(m, kMinotaurStepChannel, sounds.zic, sounds.zac);
  const int d = Chebyshev(world.player.x, world.player.y, m.x, m.y);
  // Set after the step and after ChangeVolume, whose call for all channels would otherwise leave
  // the steps at the plain volume. The distance already includes the player's move of this frame.
  Mix_Volume(kMinotaurStepChannel, MinotaurStepVolume(parts.volume, d));
}

// Returns true when the Minotaur caught the player.
bool CheckCatch(const PlayParts& parts) {
  Labyrinth& world = parts.levels.world;
  const Sounds& sounds = parts.levels.sounds;
  // The catch is one pixel tighter than Near: at exactly 14 pixels on an axis an item is taken but
  // the player is not yet caught.
  if (std::abs(world.minotaur.x - world.player.x) >= kNearPixels) return false;
  if (std::abs(world.minotaur.y - world.player.y) >= kNearPixels) return false;
  // CaughtFrame draws the scene without touching this flag, so a minimap left open would stay over
  // the catch.
  world.level.minimapShown = 0;
  PlaySound(kEventChannel, sounds.roar);
  return true;
}

// Returns true when the level ended (the big diamond was taken).
bool CollectDiamonds(const PlayParts& parts) {
  Labyrinth& world = parts.levels.world;
  const Sounds& sounds = parts.levels.sounds;
  LevelState& level = world.level;
  for (int i = 0; i < kDiamondSlots; ++i) {
    const int x = level.diamondX[i];
    const int y = level.diamondY[i];
    // A slot with x at 0 or below holds no diamond.
    if (x <= 0 || !Near(world.player, x, y)) continue;
    DrawList& list = world.drawList;
    auto it = std::find_if(list.begin(), list.end(), [x, y](const DrawObject& o) {
      return (o.type == static_cast<int32_t>(CellCode::Diamond) ||
              o.type == static_cast<int32_t>(CellCode::BigDiamond)) &&
             o.x == x && o.y == y;
    });
    // A slot keeps its coordinates after its diamond is taken; the object in the draw list is what
    // tells that it is still there. Without this test, standing on the spot would count it again
    // every frame.
    if (it == list.end()) continue;
    parts.record.diamonds += 1;
    level.diamondsTaken += 1;
    list.erase(it);
    if (level.diamondsTaken == kSmallDiamonds) {
      PlaceBigDiamond(parts.levels.Maze());
    } else if (level.diamondsTaken > kSmallDiamonds) {
      PlaySound(kHeartChannel, sounds.diamondBig);
      PlaySound(kEventChannel, sounds.exit);
      parts.record.diamonds += kBigDiamondBonus;
      parts.record.levels += 1;
      StartNextLevel(parts.levels);
      return true;  // the big diamond was the last slot; the new level has none
    } else {
      PlaySound(kEventChannel, sounds.diamondLittle);
    }
  }
  return false;
}

void CollectTreasure(const PlayParts& parts) {
  Labyrinth& world = parts.levels.world;
  const Sounds& sounds = parts.levels.sounds;
  LevelState& level = world.level;
  // State 0 means the treasure still lies in the maze; setting it to 1 before anything else makes
  // the taking happen once.
  if (level.treasureState != 0 || !Near(world.player, level.treasureX, level.treasureY)) return;
  level.treasureState = 1;
  DrawObject treasure;
  if (RemoveFirstObject(world.drawList, CellCode::Treasure, &treasure)) {
    // Variants count from 0 and treasure ids from 1: variant 4 is announced and recorded as id 5,
    // which the pause panel draws with piece 4.
    level.announcedTreasure = treasure.variant + 1;
    level.announcementTime = platform::Ticks();
    AddTreasure(parts.record, level.announcedTreasure);
  }
  PlaySound(kEventChannel, sounds.money);
}

void CollectMap(const PlayParts& parts) {
  Labyrinth& world = parts.levels.world;
  const Sounds& sounds = parts.levels.sounds;
  LevelState& level = world.level;
  if (level.mapCarried || !Near(world.player, level.mapX, level.mapY)) return;
  level.mapCarried = 1;
  // The item's position is in pixels and the maze is indexed by cell, hence the division.
  world.maze.cell[level.mapX / kCellPixels][level.mapY / kCellPixels] = CellCode::Open;
  RemoveFirstObject(world.drawList, CellCode::Map);
  PlaySound(kEventChannel, sounds.paper);
}

void HeartbeatAndKey(const PlayParts& parts) {
  Labyrinth& world = parts.levels.world;
  const Sounds& sounds = parts.levels.sounds;
  LevelState& level = world.level;
  if (level.keyState != 0) return;
  const double dx = world.player.x - level.keyX;
  const double dy = world.player.y - level.keyY;
  const Uint32 now = platform::Ticks();
  // The unsigned difference stays right when the tick counter wraps past its maximum. The nearer
  // the key, the quicker the beat: 50 pixels away gives one about every half second.
  if (now - parts.play.lastHeartbeat > HeartbeatInterval(std::sqrt(dx * dx + dy * dy))) {
    parts.play.lastHeartbeat = now;
    PlaySound(kHeartChannel, sounds.heart);
    level.heartPhase = 0.0f;
  }
  if (!Near(world.player, level.keyX, level.keyY)) return;
  level.keyState = 1;
  // The cell must be cleared before the coordinates are overwritten below, since they are its
  // index.
  world.maze.cell[level.keyX / kCellPixels][level.keyY / kCellPixels] = CellCode::Open;
  level.keyX = kOffMazePixels;
  level.keyY = kOffMazePixels;
  RemoveFirstObject(world.drawList, CellCode::Key);
  PlaySound(kEventChannel, sounds.key);
}

void OpenDoor(const PlayParts& parts) {
  Labyrinth& world = parts.levels.world;
  const Sounds& sounds = parts.levels.sounds;
  LevelState& level = world.level;
  // Key state 1 is a carried key and -1 a used one. Moving to -1 keeps the fade from restarting
  // each frame, and being nonzero it also keeps the heartbeat off. One cell's distance on both
  // axes is enough, diagonals included.
  if (level.keyState == 1 && std::abs(world.player.x - kCellPixels * level.exitX) <= kCellPixels &&
      std::abs(world.player.y - kCellPixels * level.exitY) <= kCellPixels) {
    level.keyState = -1;
    level.doorFade = 255;
    PlaySound(kEventChannel, sounds.exit);
  }
  // A negative fade means no door is opening. The cell keeps its door code until the fade has run
  // out.
  if (level.doorFade < 0) return;
  level.doorFade -= kDoorFadeStep;
  if (level.doorFade >= 0) return;
  level.doorFade = -1;
  world.maze.cell[level.exitX][level.exitY] = CellCode::Open;
  RemoveFirstObject(world.drawList, CellCode::ExitDoor);
}

void TakeExit(const PlayParts& parts) {
  Labyrinth& world = parts.levels.world;
  const LevelState& level = world.level;
  if (world.player.x != kCellPixels * level.exitX || world.player.y != kCellPixels * level.exitY) return;
  // The door piece belongs to the wall set, not to the level, so its blending is switched off here
  // or a later door could be drawn with the alpha left on it.
  if (SDL_Surface* door = parts.levels.walls.piece[kExitDoorPiece]) SDL_SetAlpha(door, 0, 255);
  parts.record.levels += 1;
  StartNextLevel(parts.levels);
}

void RunBonusClock(const PlayParts& parts) {
  Labyrinth& world = parts.levels.world;
  const Sounds& sounds = parts.levels.sounds;
  LevelState& level = world.level;
  if (!level.IsBonusLevel()) return;
  parts.bonus.current = platform::Ticks();
  // Elapsed time is cut to whole seconds: with a limit of 60, 59999 ms leaves 1 and play goes on,
  // while 60000 ms leaves 0 and ends the level, which still counts as completed.
  level.bonusRemaining = level.bonusTimeLimit - static_cast<int32_t>((parts.bonus.current - parts.bonus.start) / 1000u);
  if (level.bonusRemaining >= 1) return;
  parts.record.levels += 1;
  PlaySound(kEventChannel, sounds.exit);
  StartNextLevel(parts.levels);
}

// Every change shows the volume bar for about a second of play.
void ChangeVolume(const PlayParts& parts) {
  int32_t& bar = parts.play.volumeBarFrames;
  // Counted down before the buttons are read, so a press shows the bar for the full 60 frames, its
  // own included. A held button changes the volume by 5 every frame.
  if (bar > 0) bar -= 1;
  if (Held(parts.pad, platform::kVolUp) && parts.volume <= kMostVolumeUp) {
    parts.volume += kVolumeStep;
    Mix_Volume(-1, parts.volume);
    bar = kVolumeBarFrames;
  }
  if (Held(parts.pad, platform::kVolDown) && parts.volume > kLeastVolumeDown) {
    parts.volume -= kVolumeStep;
    Mix_Volume(-1, parts.volume);
    bar = kVolumeBarFrames;
  }
}

}  // namespace

int MinotaurStepVolume(int volume, int distance) {
  // Loses one unit per three pixels: volume 100 at distance 90 gives 100 - 30 + 10 = 80. The lower
  // clamp keeps distant steps at 10, and the upper one holds 120 at distance 0 to 120 instead of
  // 130.
  return std::clamp(volume - distance / 3 + 10, kStepVolumeLeast, kStepVolumeMost);
}

unsigned HeartbeatInterval(double distance) {
  // The distance is truncated first, so 12.9 pixels gives 120 ms; from 300 pixels on the interval
  // stays at 3000 ms.
  const unsigned interval = 10u * static_cast<unsigned>(distance);
  return std::min(interval, kLongestHeartbeatMs);
}

ScreenState PlayFrame(const PlayParts& parts) {
  Labyrinth& world = parts.levels.world;
  LevelState& level = world.level;
  int32_t& latch = parts.play.startLatch;
  if (!Held(parts.pad, platform::kStart)) latch = 1;
  if (Held(parts.pad, platform::kStart) && latch) {
    // Uses the stamp of the last bonus frame, and returns before anything moves, so the pause
    // freezes the level exactly as that frame left it.
    parts.bonus.elapsedAtPause = parts.bonus.current - parts.bonus.start;
    latch = 0;
    DrawScene(parts.scene);
    return Pause;
  }
  ChangeVolume(parts);
  level.minimapShown = Held(parts.pad, kMinimapButton) && level.mapCarried ? 1 : 0;
  // Both walkers decide before either moves, and the catch is tested after both have moved. Items,
  // door and exit then see the player's new position.
  DecidePlayer(parts);
  DecideMinotaur(parts);
  const Sounds& sounds = parts.levels.sounds;
  if (world.player.moving) WalkAndSound(world.player, kPlayerStepChannel, sounds.tic, sounds.tac);
  MoveMinotaur(parts);
  const ScreenState next = CheckCatch(parts) ? Caught : Play;
  if (level.IsBonusLevel()) CollectDiamonds(parts);
  CollectTreasure(parts);
  CollectMap(parts);
  // Advanced before HeartbeatAndKey, so a beat in this frame is drawn at phase 0 rather than
  // already one step on.
  if (level.heartPhase < kHeartFull) level.heartPhase += kHeartStep;
  HeartbeatAndKey(parts);
  OpenDoor(parts);
  TakeExit(parts);
  RunBonusClock(parts);
  level.bobPhase += kBobStep;
  // The phase runs from 0 to 7.0 in quarter steps, a cycle of 29 frames.
  if (level.bobPhase > kBobEnd) level.bobPhase = 0.0f;
  DrawScene(parts.scene);
  if (parts.play.volumeBarFrames > 0) DrawVolumeBar(parts.scene.view.canvas.screen, parts.volume);
  return next;
}

ScreenState PauseFrame(int32_t& startLatch, platform::Pad* pad, BonusClock& bonus, const Scene& scene,
                       const ScoreRecord& record) {
  ScreenState next = Pause;
  int32_t& latch = startLatch;
  if (!Held(pad, platform::kStart)) latch = 1;
  if (Held(pad, platform::kSelect)) {
    next = Menu;
    latch = 0;
  }
  // Tested after SELECT, so with both pressed START wins and play resumes.
  if (Held(pad, platform::kStart) && latch) {
    bonus.current = platform::Ticks();
    // Shifts the start so that paused time does not count: 12000 ms played and a resume at tick
    // 50000 give a start of 38000.
    bonus.start = bonus.current - bonus.elapsedAtPause;
    next = Play;
    latch = 0;
  }
  DrawPausePanel(scene, record);
  return next;
}

void DrawPausePanel(const Scene& scene, const ScoreRecord& record) {
  DrawScene(scene);
  const Canvas& canvas = scene.view.canvas;
  const LanguageCatalog& catalog = scene.view.catalog;
  DrawFrame(canvas, 56, 19, 13, 12);
  DrawText(canvas, FormatText(catalog, 5, {record.levels}).c_str(), 61, 23, 255, 255, 255);
  DrawText(canvas, FormatText(catalog, 18, {record.diamonds}).c_str(), 160, 23, 255, 255, 255);
  DrawText(canvas, FormatText(catalog, 4, {record.treasureCount}).c_str(), 61, 37, 255, 255, 255);
  constexpr int kTreasureLeft = 80;
  constexpr int kTreasureRight = 239;
  constexpr int kTreasureStep = 32;
  int x = kTreasureLeft;
  int y = 50;
  for (const int32_t id : record.treasures) {
    // Keeps the index below inside the picture array; a skipped id leaves no gap in the rows.
    if (id < 1 || id > kTreasurePieces) continue;
    DrawPiece(canvas, scene.view.pictures.treasures[id - 1], x, y);
    x += kTreasureStep;
    // Columns stand at 80, 112, 144, 176 and 208; the next would be 240, so each row holds five
    // and twenty treasures fill four rows.
    if (x > kTreasureRight) {
      x = kTreasureLeft;
      y += kTreasureStep;
    }
  }
  DrawOutlinedText(canvas, catalog.Text(6), 135, 4, 255, 0, 0);
  DrawShadowedText(canvas, catalog.Text(7), 80, 180, 255, 50, 50);
  DrawShadowedText(canvas, catalog.Text(8), 80, 193, 255, 50, 50);
}

ScreenState CaughtFrame(int32_t& blink, const Records& records, const Scene& scene, const FrameInput& input) {
  // Only a press made on this screen leaves it: a button held from play (the minimap's) does not.
  const bool pressed = ConfirmPressed(input);
  LevelState& level = scene.level;
  const Canvas& canvas = scene.view.canvas;
  SDL_Surface* picture = WalkerPicture(scene.view.pictures.player, scene.view.player);
  // The alpha is put on the shared player piece itself, so it must be set before the scene is
  // drawn.
  if (picture) SDL_SetAlpha(picture, SDL_SRCALPHA, static_cast<Uint8>(level.caughtFade));
  DrawScene(scene);
  // Stopping at 0 matters because the value is cast to Uint8: -1 would come out as 255 and show
  // the player solid again.
  level.caughtFade = std::max(level.caughtFade - kCaughtFadeStep, 0);
  DrawCentredOutlinedText(canvas, scene.view.catalog.Text(kCaughtText), kCaughtTextY, 255, 80, 80);
  if (AdvanceBlink(blink)) DrawOutlinedText(canvas, scene.view.catalog.Text(14), 80, 110, 255, 255, 0);
  if (!pressed) return Caught;
  // The same piece serves later games, so its blending is switched off again on the way out.
  if (picture) SDL_SetAlpha(picture, 0, 255);
  return QualifiesForTable(records.table, records.current) ? NameEntry : Menu;
}

}  // namespace quarn
