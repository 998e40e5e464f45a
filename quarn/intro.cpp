// The attract screen: the block logo grows like a maze, the walkers cross, the texts and the
// language packs' credits take turns.
#include "quarn/intro.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "quarn/blink.h"
#include "quarn/display.h"
#include "quarn/draw_kit.h"
#include "quarn/lang/language_catalog.h"
#include "quarn/particles.h"
#include "quarn/scene.h"
#include "quarn/screens.h"
#include "quarn/sound.h"
#include "quarn/walker.h"

namespace quarn {

namespace {

// The finished logo, row by row; the growth starts from the seed and reaches what connects to it.
constexpr int kLogoShape[kLogoRows][kLogoColumns] = {
    {1, 0, 0, 1, 0, 0, 1, 1, 0},
    {1, 0, 1, 1, 1, 0, 0, 1, 1},
    {1, 1, 1, 0, 1, 1, 0, 1, 0},
    {0, 0, 0, 0, 0, 0, 0, 1, 0},
    {0, 1, 1, 1, 0, 1, 0, 1, 1},
    {1, 1, 0, 1, 1, 1, 0, 0, 1},
    {0, 1, 0, 1, 0, 1, 1, 1, 1},
};
// The logo shape holds 0 at the seed's cell, so the seed has to be put into the growth grid, and
// drawn in the finished logo, separately.
constexpr int kSeedRow = 3;
constexpr int kSeedColumn = 2;
// Any growth value above 1 counts as grown. The seed's value differs from kGrown so that
// ResetIntro can undo the grown cells and leave the seed standing.
constexpr int kSeed = 5;
constexpr int kGrown = 2;
constexpr int kBlockLeft = -16;
constexpr int kBlockTop = -16;
constexpr int kBlockSpacing = 40;
// The seed's place follows from its cell: -16 + 40 * 2 = 64 across and -16 + 40 * 3 = 104 down.
// Change these together with the seed's row and column or the block spacing.
constexpr int kSeedX = 64;
constexpr int kSeedY = 104;
constexpr int kNameLogoX = 98;
constexpr int kNameLogoY = 104;
constexpr Uint32 kGrowthTicks = 8;  // (elapsed / 10) must exceed this: 90 ms
constexpr int kNameFadeStep = 20;

// Walkers leave the stage beyond 12 cells from its centre and come back from an edge.
constexpr int kStageCells = 12;
constexpr int kStageEdge = 192;
constexpr int kStageLanes = 13;
constexpr int kFleeDistance = 2;
constexpr int kWalkerTop = 87;

// Cells 12 and -12 are still on the stage; 13 and -13 are off it.
bool OffStage(int cx, int cy) { return cx < -kStageCells || cx > kStageCells || cy < -kStageCells || cy > kStageCells; }

// Puts a walker on the edge it walks away from: one heading for minus y starts at plus kStageEdge.
// It takes two draws, the direction and then the lane, and leaves the walking frame as it was.
void Restart(Walker& w, platform::RandomSource& random) {
  w.direction = static_cast<Direction>(random.Next() % 4);
  switch (w.direction) {
    case MinusY:
      // Draws 0 to 12 become lanes -12 to 0, in cells.
      w.x = (random.Next() % kStageLanes - kStageCells) * kCellPixels;
      w.y = kStageEdge;
      break;
    case PlusY:
      w.x = (random.Next() % kStageLanes - kStageCells) * kCellPixels;
      w.y = -kStageEdge;
      break;
    case MinusX:
      w.x = kStageEdge;
      // Kept on purpose: this lane is 12 pixels off the cell grid, as the intro always had it.
      w.y = (random.Next() % kStageLanes) * kCellPixels - kStageCells;
      break;
    case PlusX:
      w.x = -kStageEdge;
      w.y = (random.Next() % kStageLanes - kStageCells) * kCellPixels;
      break;
  }
}

// Runs in every phase, also while the walkers are not shown, so they take random draws during the
// fade and the growth too.
void MoveWalkers(const IntroParts& parts) {
  Walker& p = parts.player;
  Walker& m = parts.minotaur;
  StepWalker(p);
  StepWalker(m);
  // The cells are taken before any restart, so the distance test further down compares where the
  // walkers stood before it.
  const int pcx = p.x / kCellPixels, pcy = p.y / kCellPixels;
  const int mcx = m.x / kCellPixels, mcy = m.y / kCellPixels;
  if (OffStage(pcx, pcy)) Restart(p, parts.random);
  if (OffStage(mcx, mcy)) Restart(m, parts.random);
  // Theseus flees ahead of the Minotaur when it comes close.
  if (std::abs(pcx - mcx) + std::abs(pcy - mcy) <= kFleeDistance) p.direction = m.direction;
  AdvanceWalkFrame(p);
  AdvanceWalkFrame(m);
}

// Projects the floor at a slant: x - y goes across and half of x + y goes down. A walker at (0, 0)
// is drawn at (160, 87), one at (16, 0) at (176, 95).
void DrawStageWalker(const IntroParts& parts, SDL_Surface* const* pictures, const Walker& w) {
  DrawPiece(parts.canvas, WalkerPicture(pictures, w), w.x - w.y + kScreenWidth / 2, w.x / 2 + w.y / 2 + kWalkerTop);
}

void DrawWalkersAndSteps(const IntroParts& parts) {
  const Walker& p = parts.player;
  const Walker& m = parts.minotaur;
  // A smaller x + y is higher up the screen and so further back; that walker is drawn first and
  // the nearer one covers it.
  if (p.x + p.y < m.x + m.y) {
    DrawStageWalker(parts, parts.pictures.player, p);
    DrawStageWalker(parts, parts.pictures.minotaur, m);
  } else {
    DrawStageWalker(parts, parts.pictures.minotaur, m);
    DrawStageWalker(parts, parts.pictures.player, p);
  }
  // MoveWalkers has already advanced the frames, so each sound goes with the picture just drawn.
  if (p.frame == kFirstStepSoundFrame) PlaySound(kPlayerStepChannel, parts.sounds.tic);
  if (p.frame == kSecondStepSoundFrame) PlaySound(kPlayerStepChannel, parts.sounds.tac);
  if (m.frame == kFirstStepSoundFrame) PlaySound(kMinotaurStepChannel, parts.sounds.zic);
  if (m.frame == kSecondStepSoundFrame) PlaySound(kMinotaurStepChannel, parts.sounds.zac);
}

// Row 0 and column 0 start at -16, so the outer blocks are partly cut off by the display's edge.
void DrawBlock(const IntroParts& parts, int row, int column) {
  DrawPiece(parts.canvas, parts.pictures.logoBlock, kBlockLeft + kBlockSpacing * column,
            kBlockTop + kBlockSpacing * row);
}

// The alpha rises by one a frame, so the fade takes 256 frames, about four seconds at 16 ms each.
void FadeIn(const IntroParts& parts) {
  IntroState& intro = parts.intro;
  const Pictures& p = parts.pictures;
  for (SDL_Surface* logo : {p.logoBlock, p.silverLogo}) {
    // The alpha is set on the shared pictures themselves and stays there after this call.
    if (logo) SDL_SetAlpha(logo, SDL_SRCALPHA, static_cast<Uint8>(intro.fadeAlpha));
  }
  intro.fadeAlpha += 1;
  if (intro.fadeAlpha > 255) {
    intro.fadeAlpha = 255;
    // Stamped here so that the first block also waits its full time after the fade.
    intro.growthStamp = platform::Ticks();
    intro.phase = 1;
  }
  DrawPiece(parts.canvas, p.logoBlock, kSeedX, kSeedY);
  DrawPiece(parts.canvas, p.silverLogo, kNameLogoX, kNameLogoY);
}

// Grows one block next to the grown ones, or ends the growth.
void GrowOneBlock(const IntroParts& parts) {
  IntroState& intro = parts.intro;
  struct Cell {
    int i, j;
  };
  std::vector<Cell> candidates;
  for (int i = 0; i < kLogoRows; ++i) {
    for (int j = 0; j < kLogoColumns; ++j) {
      // In the grid 0 is never filled, 1 is waiting to grow, and anything above 1 is grown.
      if (intro.growth[i][j] <= 1) continue;
      const Cell around[] = {{i - 1, j}, {i + 1, j}, {i, j - 1}, {i, j + 1}};
      for (const Cell& c : around) {
        if (c.i < 0 || c.j < 0 || c.i >= kLogoRows || c.j >= kLogoColumns) continue;
        // A cell beside several grown ones is listed once for each, which makes it likelier to be
        // chosen.
        if (intro.growth[c.i][c.j] == 1) candidates.push_back(c);
      }
    }
  }
  // All 35 cells of the shape connect to the seed, so the growth ends with the logo complete, on
  // the 36th step.
  if (candidates.empty()) {
    parts.player.x = 9999;  // both walkers restart at their next step
    parts.minotaur.x = 9999;
    intro.growthStamp = platform::Ticks();
    intro.textStamp = intro.growthStamp;
    intro.phase = 2;
    PlaySound(kEventChannel, parts.sounds.gong);
    return;
  }
  // The list cannot be empty here, as the return above guarantees; the remainder needs that.
  const Cell& chosen = candidates[static_cast<size_t>(parts.random.Next()) % candidates.size()];
  intro.growth[chosen.i][chosen.j] = kGrown;
}

// Adds at most one block a call, however late the frame, then redraws all the grown ones, since
// the display is cleared every frame.
void Grow(const IntroParts& parts) {
  IntroState& intro = parts.intro;
  if ((platform::Ticks() - intro.growthStamp) / 10 > kGrowthTicks) {
    PlaySound(kEventChannel, parts.sounds.tic);
    intro.growthStamp = platform::Ticks();
    GrowOneBlock(parts);
  }
  for (int i = 0; i < kLogoRows; ++i) {
    for (int j = 0; j < kLogoColumns; ++j) {
      if (intro.growth[i][j] > 1) DrawBlock(parts, i, j);
    }
  }
  DrawPiece(parts.canvas, parts.pictures.silverLogo, kNameLogoX, kNameLogoY);
}

// Whole seconds since `textStamp` choose what is shown: 0 to 2 the fading name, 3 to 5 text 10, 6
// to 8 texts 21 and 22, then the packs' credits.
void Show(const IntroParts& parts) {
  IntroState& intro = parts.intro;
  for (int i = 0; i < kLogoRows; ++i) {
    for (int j = 0; j < kLogoColumns; ++j) {
      if (kLogoShape[i][j] == 1) DrawBlock(parts, i, j);
    }
  }
  DrawPiece(parts.canvas, parts.pictures.logoBlock, kSeedX, kSeedY);
  const Uint32 seconds = (platform::Ticks() - intro.textStamp) / 1000;
  if (seconds <= 2) {
    // From 255 in steps of 20 the name is gone after 13 frames. The alpha is not raised again when
    // the texts start over, so later rounds show only the blocks in these seconds.
    if (intro.nameAlpha > 0) {
      intro.nameAlpha = std::max(intro.nameAlpha - kNameFadeStep, 0);
      if (parts.pictures.silverLogo)
        SDL_SetAlpha(parts.pictures.silverLogo, SDL_SRCALPHA, static_cast<Uint8>(intro.nameAlpha));
      DrawPiece(parts.canvas, parts.pictures.silverLogo, kNameLogoX, kNameLogoY);
    }
    return;
  }
  if (seconds <= 5) {
    DrawOutlinedText(parts.canvas, parts.catalog.Text(10), 110, 112, 255, 0, 0);
    return;
  }
  if (seconds <= 8) {
    DrawOutlinedText(parts.canvas, parts.catalog.Text(21), 110, 105, 255, 192, 0);
    DrawOutlinedText(parts.canvas, parts.catalog.Text(22), 130, 120, 255, 192, 0);
    return;
  }
  const int packs = parts.catalog.PackCount();
  // Each pack gets three seconds from second 9. Three packs end at 18, so seconds 9 to 17 give k =
  // 0 to 2 and k stays below the pack count. With fewer than three packs the credits are skipped.
  const Uint32 creditsEnd = 3u * static_cast<Uint32>(packs) + 9u;
  if (packs >= 3 && seconds < creditsEnd) {
    const int k = static_cast<int>((seconds - 9) / 3);
    DrawOutlinedText(parts.canvas, parts.catalog.PackName(k), 110, 105, 255, 192, 0);
    DrawOutlinedText(parts.canvas, parts.catalog.PackAuthor(k), 130, 120, 192, 192, 0);
    return;
  }
  // Starts the round again; this one frame shows no text.
  intro.textStamp = platform::Ticks();
}

void DrawPressLine(const IntroParts& parts) {
  const char* line = parts.catalog.Text(9);
  // The blink advances once per call, so this must run once a frame. In its other state the grey
  // line moves one pixel right and down and becomes the shadow of a dark red one.
  if (!AdvanceBlink(parts.intro.blink)) {
    DrawOutlinedText(parts.canvas, line, 120, 220, 192, 192, 192);
  } else {
    DrawOutlinedText(parts.canvas, line, 121, 221, 192, 192, 192);
    DrawText(parts.canvas, line, 120, 220, 128, 0, 0);
  }
}

void BackToFadeIn(IntroState& intro) {
  intro.phase = 0;
  intro.fadeAlpha = 0;
  intro.nameAlpha = 255;
}

}  // namespace

// Fills the growth grid, which ResetIntro only repairs, so this has to run before the first intro
// frame.
void StartIntro(IntroState& intro) {
  for (int i = 0; i < kLogoRows; ++i) {
    for (int j = 0; j < kLogoColumns; ++j) intro.growth[i][j] = kLogoShape[i][j];
  }
  // Must follow the copy, which writes 0 into this cell.
  intro.growth[kSeedRow][kSeedColumn] = kSeed;
  BackToFadeIn(intro);
}

void ResetIntro(IntroState& intro, const Pictures& pictures, int volume) {
  BackToFadeIn(intro);
  for (SDL_Surface* logo : {pictures.logoBlock, pictures.silverLogo}) {
    // Turns off the blending that FadeIn and Show left on these pictures, making them opaque
    // again.
    if (logo) SDL_SetAlpha(logo, 0, 255);
  }
  for (auto& row : intro.growth) {
    for (int32_t& cell : row) {
      // Only grown cells go back to waiting; the seed and the empty cells keep their values.
      if (cell == kGrown) cell = 1;
    }
  }
  // Channel -1 sets the volume of all the mixer's channels at once.
  Mix_Volume(-1, volume);
}

// The confirm button only decides the returned screen; the frame is still moved and drawn in full.
// The drawing order gives the layers: white ground, walkers, logo and texts, particles, and the
// blinking line on top.
ScreenState IntroFrame(const IntroParts& parts, const FrameInput& input) {
  const ScreenState next = ConfirmPressed(input) ? Menu : Intro;
  MoveWalkers(parts);
  SDL_Surface* screen = parts.canvas.screen;
  SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 255, 255, 255));
  // Tested before the switch, so when Grow ends the growth the walkers first appear in the next
  // frame, after MoveWalkers has restarted them.
  if (parts.intro.phase == 2) DrawWalkersAndSteps(parts);
  switch (parts.intro.phase) {
    case 0: FadeIn(parts); break;
    case 1: Grow(parts); break;
    case 2: Show(parts); break;
    default: break;
  }
  FallingParticles(screen, parts.particles, parts.random);
  DrawPressLine(parts);
  return next;
}

}  // namespace quarn
