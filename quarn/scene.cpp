// The isometric game view: floor, walls, items and walkers in depth order, the treasure
// announcement, the status bar and the minimap overlay.
#include "quarn/scene.h"

#include <SDL/SDL_mixer.h>

#include <algorithm>
#include <string>

#include "quarn/display.h"
#include "quarn/draw_kit.h"
#include "quarn/lang/language_catalog.h"
#include "quarn/particles.h"
#include "quarn/text_format.h"

namespace quarn {

namespace {

// Draws one frame of the game view from back to front. DrawScene lays the floor, merges the two
// walkers into the depth-ordered draw list, then adds the announcement, particles, status bar and
// minimap, each covering what came before. Project places world points relative to the player, who
// stays fixed on the screen while the maze moves, and IsVisible drops anchors too far outside. The
// glow phase, announcement height and particles persist between frames in RenderState, and an
// expired announcement is cleared in the level itself.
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

// Starts afresh each frame and records which walkers are done, so that the merge with the draw
// list draws neither of them twice.
struct DrawnWalkers {
  bool player = false;
  bool minotaur = false;
};

void DrawPlayer(const SceneView& view, DrawnWalkers& drawn) {
  // Needs no projection: the player's own position always projects to the centre, and the
  // constants already include the lift.
  DrawPiece(view.canvas, WalkerPicture(view.pictures.player, view.player), kPlayerScreenX, kPlayerScreenY);
  drawn.player = true;
}

// On the bonus level the Minotaur is parked off the maze: it only counts as drawn.
void DrawMinotaur(const SceneView& view, DrawnWalkers& drawn) {
  drawn.minotaur = true;
  if (view.level.IsBonusLevel()) return;
  const Anchor a = Project(view.player, view.minotaur.x, view.minotaur.y);
  DrawPiece(view.canvas, WalkerPicture(view.pictures.minotaur, view.minotaur), a.x, a.y - kWalkerLift);
}

void DrawFloor(const SceneView& view) {
  SDL_Surface* floor = view.walls.piece[kFloorPiece];
  const int cx = view.player.x / kCellPixels;
  const int cy = view.player.y / kCellPixels;
  // The ends are exclusive and limited to the maze, as the starts are to 0, so the grid is never
  // read outside its cells. With the player in row 5 of a large maze, rows 0 to 18 are tried.
  const int yEnd = std::min(cy + kFloorRowsAfter, view.level.mazeSize);
  const int xEnd = std::min(cx + kFloorColumns, view.level.mazeSize);
  for (int y = std::max(cy - kFloorRowsBefore, 0); y < yEnd; ++y) {
    for (int x = std::max(cx - kFloorColumns, 0); x < xEnd; ++x) {
      const Anchor a = Project(view.player, kCellPixels * x, kCellPixels * y);
      // The grid is indexed by x first, then y. Wall cells get no floor piece.
      if (IsVisible(a) && view.maze.cell[x][y] != CellCode::Wall) DrawPiece(view.canvas, floor, a.x, a.y);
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

// A lying treasure's glow moves on with every treasure drawn.
void DrawObjectPicture(const SceneView& view, float& glow, const DrawObject& o, Anchor a) {
  const Pictures& p = view.pictures;
  // The phase is limited to the table's indexes. The height found there, 0 to 10 pixels, raises
  // only the floating items below.
  const int bob = kBobTable[std::clamp(static_cast<int>(view.level.bobPhase), 0, kBobSteps - 1)];
  switch (static_cast<CellCode>(o.type)) {
    case CellCode::Wall:
      // Only variants below the exit door's piece are accepted, since the door has its own case
      // that sets its transparency.
      if (o.variant >= 0 && o.variant < kExitDoorPiece)
        DrawPiece(view.canvas, view.walls.piece[o.variant], a.x, a.y - kWalkerLift);
      break;
    case CellCode::Treasure: {
      if (o.variant >= 0 && o.variant < kTreasurePieces)
        DrawPiece(view.canvas, p.treasures[o.variant], a.x, a.y - kTreasureLift);
      // The whole part of the glow phase picks the piece. At 0.1 a drawing, a piece lasts about
      // ten drawings, and two visible treasures make the phase run twice as fast.
      DrawPiece(view.canvas, p.glow[std::clamp(static_cast<int>(glow), 0, kGlowPieces - 1)], a.x, a.y - kWalkerLift);
      glow = static_cast<float>(glow + kGlowStep);
      if (glow >= kGlowEnd) glow = 0.0f;
      break;
    }
    case CellCode::ExitDoor: {
      SDL_Surface* door = view.walls.piece[kExitDoorPiece];
      // The alpha is stored in the surface, so it holds for later drawings too. A negative fade
      // leaves the last value in place.
      if (door && view.level.doorFade >= 0) SDL_SetAlpha(door, SDL_SRCALPHA, static_cast<Uint8>(view.level.doorFade));
      DrawPiece(view.canvas, door, a.x, a.y - kWalkerLift);
      break;
    }
    case CellCode::Key:
    case CellCode::Map:
    case CellCode::Diamond:
    case CellCode::BigDiamond:
      DrawPiece(view.canvas, p.objects[ItemPiece(static_cast<CellCode>(o.type))], a.x, a.y - kItemLift - bob);
      break;
    default:
      break;
  }
}

// The draw list in depth order, each walker slipped in before the first thing that stands deeper.
void DrawObjectsAndWalkers(const SceneView& view, float& glow) {
  // Depth is x + y, so a larger sum stands nearer the viewer and must be drawn later.
  const int playerDepth = view.player.x + view.player.y;
  const int minotaurDepth = view.minotaur.x + view.minotaur.y;
  DrawnWalkers drawn;
  for (const DrawObject& o : view.drawList) {
    const Anchor a = Project(view.player, o.x, o.y);
    // Objects off the screen are skipped before the walkers are considered, so a walker waits for
    // the next visible object that is deeper.
    if (!IsVisible(a)) continue;
    if (!drawn.player && playerDepth < o.depth) {
      // Both walkers may be due before the same object. With the player at depth 50, the Minotaur
      // at 40 and the object at 60, the Minotaur is drawn first and the player covers him.
      if (!drawn.minotaur && minotaurDepth < playerDepth) DrawMinotaur(view, drawn);
      DrawPlayer(view, drawn);
    }
    if (!drawn.minotaur && minotaurDepth < o.depth) {
      if (!drawn.player && playerDepth < minotaurDepth) DrawPlayer(view, drawn);
      DrawMinotaur(view, drawn);
    }
    DrawObjectPicture(view, glow, o, a);
  }
  // A walker is still waiting here when no visible object was deeper, which includes a list with
  // nothing visible.
  if (!drawn.player) DrawPlayer(view, drawn);
  if (!drawn.minotaur) DrawMinotaur(view, drawn);
}

// The line rises, stays and sinks; once its time is over the level has no announcement left.
void DrawAnnouncement(const SceneView& view, LevelState& level, int& ay) {
  // Treasure ids start at 1, so 0 means that nothing is announced.
  if (level.announcedTreasure < 1) return;
  const std::string line = std::string(view.catalog.Text(kTreasureNameBase)) + " " +
                           view.catalog.Text(kTreasureNameBase + level.announcedTreasure);
  DrawOutlinedText(view.canvas, line.c_str(), kAnnounceX, ay, 255, 255, 0);
  // The time decides which way the line moves, but the steps are counted in frames: two pixels up
  // for each, later one pixel down.
  const Uint32 t = platform::Ticks() - level.announcementTime;
  if (t < kAnnounceRiseMs) {
    if (ay > kAnnounceTop) ay -= 2;
    return;
  }
  // Sinking stops just below the screen's last row. The height is kept, so the next announcement
  // rises from wherever this one ended.
  if (ay <= kScreenHeight - 1) ay += 1;
  // Clearing the id ends the drawing from the next frame on; the line has already been drawn in
  // this one.
  if (t > kAnnounceEndMs) level.announcedTreasure = 0;
}

void DrawStatusBar(const SceneView& view) {
  const LevelState& level = view.level;
  const Pictures& p = view.pictures;
  const Canvas& c = view.canvas;
  DrawPiece(c, p.status, 0, kStatusY);
  DrawText(c, FormatText(view.catalog, 2, {level.levelsPlayed}).c_str(), 8, kStatusTextY, 255, 255, 255);
  if (level.IsBonusLevel()) {
    DrawText(c, FormatText(view.catalog, 19, {level.diamondsTaken, kSmallDiamonds}).c_str(), 75, kStatusTextY, 255, 255,
             255);
    DrawText(c, FormatText(view.catalog, 17, {level.bonusRemaining}).c_str(), kBonusTimeX, kStatusTextY, 255, 255, 255);
  }
  DrawPiece(c, p.heart[std::clamp(static_cast<int>(level.heartPhase), 0, kHeartPieces - 1)], kHeartX, kIconY);
  // Any key state other than 0 or 1 leaves the place empty. The treasure icon follows the same
  // rule, while the map always shows one of its two icons.
  if (level.keyState == 1) DrawPiece(c, p.icons[1], kKeyIconX, kIconY);
  if (level.keyState == 0) DrawPiece(c, p.icons[0], kKeyIconX, kIconY);
  DrawPiece(c, p.icons[level.mapCarried ? 3 : 2], kMapIconX, kIconY);
  if (level.treasureState == 0) DrawPiece(c, p.icons[4], kTreasureIconX, kIconY);
  if (level.treasureState == 1) DrawPiece(c, p.icons[5], kTreasureIconX, kIconY);
}

// A maze cell is two by two pixels on the minimap. The caller must hold the surface lock while
// this writes pixels.
void PutBlock(SDL_Surface* screen, int x, int y, Uint8 r, Uint8 g, Uint8 b) {
  for (int dy = 0; dy < 2; ++dy) {
    for (int dx = 0; dx < 2; ++dx) PutPixel(screen, x + dx, y + dy, r, g, b);
  }
}

}  // namespace

Anchor Project(const Walker& player, int worldX, int worldY) {
  const Walker& p = player;
  // A step along x goes right and down, a step along y left and down, with half the distance
  // vertically. For a player at (100, 60), the point (140, 80) lands at x = 60 - 40 + 160 = 180
  // and y = 70 + 40 - 50 - 30 + 120 = 150. Each coordinate is halved separately in integers, so
  // odd values round one by one.
  return {(worldX - worldY) - (p.x - p.y) + kCentreX, worldX / 2 + worldY / 2 - p.x / 2 - p.y / 2 + kCentreY};
}

// Anchors below the screen still count because standing pieces are drawn higher: a wall anchored
// at 271 starts at 238.
bool IsVisible(Anchor a) { return a.x >= -kMargin && a.x < kScreenWidth && a.y >= -kMargin && a.y <= kLowestAnchor; }

SDL_Surface* WalkerPicture(SDL_Surface* const* pictures, const Walker& walker) {
  // Each direction has five consecutive pictures, and the frame is cut to a whole number.
  // Direction 2 with frame 3 gives picture 13.
  const int index = walker.direction * 5 + static_cast<int>(walker.frame);
  if (index < 0 || index >= kWalkerPieces) return nullptr;
  return pictures[index];
}

void DrawScene(const Scene& scene) {
  const SceneView& view = scene.view;
  RenderState& render = scene.render;
  DrawFloor(view);
  DrawObjectsAndWalkers(view, render.glowPhase);
  DrawAnnouncement(view, scene.level, render.announceY);
  // Particles come before the status bar so that the bar covers those that fall behind it.
  if (view.level.particlesOn) FallingParticles(view.canvas.screen, render.particles, scene.random);
  DrawStatusBar(view);
  if (view.level.minimapShown) DrawMinimap(view);
}

void DrawVolumeBar(SDL_Surface* s, int volume) {
  constexpr int kBarWidth = 102, kBarHeight = 10, kBarY = 8;
  constexpr int kBarX = kCentreX - kBarWidth / 2;
  constexpr int kInner = kBarWidth - 4;
  // Multiplying before dividing keeps the share in integers: volume 64 of 128 fills 64 * 98 / 128
  // = 49 pixels. The clamp keeps the yellow inside the trough.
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

void DrawMinimap(const SceneView& view) {
  const int n = view.level.mazeSize;
  // The map is 2 * n pixels wide, so its corner lies n from the centre. In a maze of 21 cells,
  // left is 160 - 21 = 139 and cell 3 starts at 145.
  const int left = kCentreX - n;
  const int top = kCentreY - n;
  SDL_Surface* screen = view.canvas.screen;
  DrawPiece(view.canvas, view.pictures.minimap, left, top);
  // SDL does not blit to a locked surface, so the picture is drawn before the lock. If locking
  // fails, the map stays without its markers.
  if (SDL_LockSurface(screen) != 0) return;
  PutBlock(screen, left + 2 * (view.player.x / kCellPixels), top + 2 * (view.player.y / kCellPixels), 0, 255, 0);
  if (!view.level.IsBonusLevel()) {
    PutBlock(screen, left + 2 * (view.minotaur.x / kCellPixels), top + 2 * (view.minotaur.y / kCellPixels), 255, 0, 0);
  }
  SDL_UnlockSurface(screen);
}

}  // namespace quarn
