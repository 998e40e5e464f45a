// The isometric game view: floor, walls, items and walkers in depth order, the treasure
// announcement, the status bar and the minimap overlay.
#include "quarn/scene.h"

#include <SDL/SDL_mixer.h>

#include <algorithm>
#include <string>

#include "quarn/draw_kit.h"
#include "quarn/lang/language_catalog.h"
#include "quarn/particles.h"
#include "quarn/quarn_game.h"
#include "quarn/text_format.h"

namespace quarn {

namespace {

constexpr int kCentreX = kScreenWidth / 2;
constexpr int kCentreY = kScreenHeight / 2;
constexpr int kMargin = 32;           // anchors this far off the screen are still drawn
constexpr int kLowestAnchor = 271;
constexpr int kFloorRowsBefore = 12;  // the floor window around the player's cell
constexpr int kFloorRowsAfter = 14;
constexpr int kFloorColumns = 13;
constexpr int kTreasureLift = 17;
constexpr int kItemLift = 16;
constexpr int kBobTable[] = {0, 4, 7, 9, 10, 9, 7, 4};
constexpr int kBobSteps = 8;
constexpr double kGlowStep = 0.1;
constexpr float kGlowEnd = 3.0f;

// The announcement line rises to its place, stays, sinks, and ends.
constexpr int kAnnounceTop = 202;
constexpr Uint32 kAnnounceRiseMs = 4000;
constexpr Uint32 kAnnounceEndMs = 5999;
constexpr int kAnnounceX = 20;
constexpr int kTreasureNameBase = 23;  // text 23 heads the line, 23 + id names the treasure

constexpr int kStatusY = 216;
constexpr int kStatusTextY = 222;
constexpr int kIconY = 220;
constexpr int kHeartX = 236;
constexpr int kBonusTimeX = 160;  // room for "Diamanten 5/5" before it
constexpr int kKeyIconX = 256;
constexpr int kMapIconX = 276;
constexpr int kTreasureIconX = 296;

struct DrawnWalkers {
  bool player = false;
  bool minotaur = false;
};

void DrawPlayer(QuarnGame& game, DrawnWalkers& drawn) {
  DrawPiece(game.Drawing(), WalkerPicture(game.pictures.player, game.player), kPlayerScreenX, kPlayerScreenY);
  drawn.player = true;
}

// On the bonus level the Minotaur is parked off the maze: it only counts as drawn.
void DrawMinotaur(QuarnGame& game, DrawnWalkers& drawn) {
  drawn.minotaur = true;
  if (game.level.IsBonusLevel()) return;
  const Anchor a = Project(game, game.minotaur.x, game.minotaur.y);
  DrawPiece(game.Drawing(), WalkerPicture(game.pictures.minotaur, game.minotaur), a.x, a.y - kWalkerLift);
}

void DrawFloor(QuarnGame& game) {
  SDL_Surface* floor = game.walls.piece[kFloorPiece];
  const int cx = game.player.x / kCellPixels;
  const int cy = game.player.y / kCellPixels;
  const int yEnd = std::min(cy + kFloorRowsAfter, game.level.mazeSize);
  const int xEnd = std::min(cx + kFloorColumns, game.level.mazeSize);
  for (int y = std::max(cy - kFloorRowsBefore, 0); y < yEnd; ++y) {
    for (int x = std::max(cx - kFloorColumns, 0); x < xEnd; ++x) {
      const Anchor a = Project(game, kCellPixels * x, kCellPixels * y);
      if (IsVisible(a) && game.maze.cell[x][y] != CellCode::Wall) DrawPiece(game.Drawing(), floor, a.x, a.y);
    }
  }
}

// The object piece of a floating item: 0 key, 1 paper map, 2 diamond, 3 big diamond.
int ItemPiece(CellCode type) {
  switch (type) {
    case CellCode::Key: return 0;
    case CellCode::Map: return 1;
    case CellCode::Diamond: return 2;
    default: return 3;
  }
}

void DrawObjectPicture(QuarnGame& game, const DrawObject& o, Anchor a) {
  Pictures& p = game.pictures;
  const int bob = kBobTable[std::clamp(static_cast<int>(game.level.bobPhase), 0, kBobSteps - 1)];
  switch (static_cast<CellCode>(o.type)) {
    case CellCode::Wall:
      if (o.variant >= 0 && o.variant < kExitDoorPiece) DrawPiece(game.Drawing(), game.walls.piece[o.variant], a.x, a.y - kWalkerLift);
      break;
    case CellCode::Treasure: {
      if (o.variant >= 0 && o.variant < kTreasurePieces) DrawPiece(game.Drawing(), p.treasures[o.variant], a.x, a.y - kTreasureLift);
      float& glow = game.render.glowPhase;
      DrawPiece(game.Drawing(), p.glow[std::clamp(static_cast<int>(glow), 0, kGlowPieces - 1)], a.x, a.y - kWalkerLift);
      glow = static_cast<float>(glow + kGlowStep);
      if (glow >= kGlowEnd) glow = 0.0f;
      break;
    }
    case CellCode::ExitDoor: {
      SDL_Surface* door = game.walls.piece[kExitDoorPiece];
      if (door && game.level.doorFade >= 0) SDL_SetAlpha(door, SDL_SRCALPHA, static_cast<Uint8>(game.level.doorFade));
      DrawPiece(game.Drawing(), door, a.x, a.y - kWalkerLift);
      break;
    }
    case CellCode::Key:
    case CellCode::Map:
    case CellCode::Diamond:
    case CellCode::BigDiamond:
      DrawPiece(game.Drawing(), p.objects[ItemPiece(static_cast<CellCode>(o.type))], a.x, a.y - kItemLift - bob);
      break;
    default:
      break;
  }
}

// The draw list in depth order, each walker slipped in before the first thing that stands deeper.
void DrawObjectsAndWalkers(QuarnGame& game) {
  const int playerDepth = game.player.x + game.player.y;
  const int minotaurDepth = game.minotaur.x + game.minotaur.y;
  DrawnWalkers drawn;
  for (const DrawObject& o : game.drawList) {
    const Anchor a = Project(game, o.x, o.y);
    if (!IsVisible(a)) continue;
    if (!drawn.player && playerDepth < o.depth) {
      if (!drawn.minotaur && minotaurDepth < playerDepth) DrawMinotaur(game, drawn);
      DrawPlayer(game, drawn);
    }
    if (!drawn.minotaur && minotaurDepth < o.depth) {
      if (!drawn.player && playerDepth < minotaurDepth) DrawPlayer(game, drawn);
      DrawMinotaur(game, drawn);
    }
    DrawObjectPicture(game, o, a);
  }
  if (!drawn.player) DrawPlayer(game, drawn);
  if (!drawn.minotaur) DrawMinotaur(game, drawn);
}

void DrawAnnouncement(QuarnGame& game) {
  LevelState& level = game.level;
  if (level.announcedTreasure < 1) return;
  int& ay = game.render.announceY;
  const std::string line = std::string(game.catalog.Text(kTreasureNameBase)) + " " +
                           game.catalog.Text(kTreasureNameBase + level.announcedTreasure);
  DrawOutlinedText(game.Drawing(), line.c_str(), kAnnounceX, ay, 255, 255, 0);
  const Uint32 t = platform::Ticks() - level.announcementTime;
  if (t < kAnnounceRiseMs) {
    if (ay > kAnnounceTop) ay -= 2;
    return;
  }
  if (ay <= kScreenHeight - 1) ay += 1;
  if (t > kAnnounceEndMs) level.announcedTreasure = 0;
}

void DrawStatusBar(QuarnGame& game) {
  const LevelState& level = game.level;
  Pictures& p = game.pictures;
  DrawPiece(game.Drawing(), p.status, 0, kStatusY);
  DrawText(game.Drawing(), FormatText(game.catalog, 2, {level.levelsPlayed}).c_str(), 8, kStatusTextY, 255, 255, 255);
  if (game.level.IsBonusLevel()) {
    DrawText(game.Drawing(), FormatText(game.catalog, 19, {level.diamondsTaken, kSmallDiamonds}).c_str(), 75, kStatusTextY, 255, 255, 255);
    DrawText(game.Drawing(), FormatText(game.catalog, 17, {level.bonusRemaining}).c_str(), kBonusTimeX, kStatusTextY, 255, 255, 255);
  }
  DrawPiece(game.Drawing(), p.heart[std::clamp(static_cast<int>(level.heartPhase), 0, kHeartPieces - 1)], kHeartX, kIconY);
  if (level.keyState == 1) DrawPiece(game.Drawing(), p.icons[1], kKeyIconX, kIconY);
  if (level.keyState == 0) DrawPiece(game.Drawing(), p.icons[0], kKeyIconX, kIconY);
  DrawPiece(game.Drawing(), p.icons[level.mapCarried ? 3 : 2], kMapIconX, kIconY);
  if (level.treasureState == 0) DrawPiece(game.Drawing(), p.icons[4], kTreasureIconX, kIconY);
  if (level.treasureState == 1) DrawPiece(game.Drawing(), p.icons[5], kTreasureIconX, kIconY);
}

void PutBlock(QuarnGame& game, int x, int y, Uint8 r, Uint8 g, Uint8 b) {
  for (int dy = 0; dy < 2; ++dy) {
    for (int dx = 0; dx < 2; ++dx) PutPixel(game.screen, x + dx, y + dy, r, g, b);
  }
}

}  // namespace

Anchor Project(QuarnGame& game, int worldX, int worldY) {
  const Walker& p = game.player;
  return {(worldX - worldY) - (p.x - p.y) + kCentreX, worldX / 2 + worldY / 2 - p.x / 2 - p.y / 2 + kCentreY};
}

bool IsVisible(Anchor a) { return a.x >= -kMargin && a.x < kScreenWidth && a.y >= -kMargin && a.y <= kLowestAnchor; }

SDL_Surface* WalkerPicture(SDL_Surface* const* pictures, const Walker& walker) {
  const int index = walker.direction * 5 + static_cast<int>(walker.frame);
  if (index < 0 || index >= kWalkerPieces) return nullptr;
  return pictures[index];
}

void DrawScene(QuarnGame& game) {
  DrawFloor(game);
  DrawObjectsAndWalkers(game);
  DrawAnnouncement(game);
  if (game.level.particlesOn) FallingParticles(game.screen, game.render.particles, game.random);
  DrawStatusBar(game);
  if (game.level.minimapShown) DrawMinimap(game);
}

void DrawVolumeBar(QuarnGame& game, int volume) {
  constexpr int kBarWidth = 102, kBarHeight = 10, kBarY = 8;
  constexpr int kBarX = kCentreX - kBarWidth / 2;
  constexpr int kInner = kBarWidth - 4;
  SDL_Surface* s = game.screen;
  const int filled = std::clamp(volume, 0, MIX_MAX_VOLUME) * kInner / MIX_MAX_VOLUME;
  // Dark outline, light rim, dark trough, then the volume's share in yellow.
  SDL_Rect outline{kBarX, kBarY, kBarWidth, kBarHeight};
  SDL_FillRect(s, &outline, SDL_MapRGB(s->format, 0, 0, 0));
  SDL_Rect rim{kBarX + 1, kBarY + 1, kBarWidth - 2, kBarHeight - 2};
  SDL_FillRect(s, &rim, SDL_MapRGB(s->format, 255, 255, 255));
  SDL_Rect trough{kBarX + 2, kBarY + 2, kInner, kBarHeight - 4};
  SDL_FillRect(s, &trough, SDL_MapRGB(s->format, 40, 40, 40));
  SDL_Rect level{kBarX + 2, kBarY + 2, static_cast<Uint16>(filled), kBarHeight - 4};
  SDL_FillRect(s, &level, SDL_MapRGB(s->format, 255, 220, 0));
}

void DrawMinimap(QuarnGame& game) {
  const int n = game.level.mazeSize;
  const int left = kCentreX - n;
  const int top = kCentreY - n;
  DrawPiece(game.Drawing(), game.pictures.minimap, left, top);
  if (SDL_LockSurface(game.screen) != 0) return;
  PutBlock(game, left + 2 * (game.player.x / kCellPixels), top + 2 * (game.player.y / kCellPixels), 0, 255, 0);
  if (!game.level.IsBonusLevel()) {
    PutBlock(game, left + 2 * (game.minotaur.x / kCellPixels), top + 2 * (game.minotaur.y / kCellPixels), 255, 0, 0);
  }
  SDL_UnlockSurface(game.screen);
}

}  // namespace quarn
