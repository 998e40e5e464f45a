// A headless game on the virtual clock with the real data: display, pad, mixer, pictures, font.
#pragma once

#include <gtest/gtest.h>

#include <SDL/SDL_mixer.h>
#include <SDL/SDL_ttf.h>

#include <memory>
#include <ostream>

#include "quarn/pictures.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "quarn/quarn_game.h"
#include "quarn/level_setup.h"
#include "quarn/screens.h"
#include "quarn/startup.h"
#include "tests/common/headless.h"
#include "tests/common/pixels.h"
#include "tests/quarn/temp_dir.h"

namespace quarn_test {

// A game of its own in a scratch directory that sees the game's data, on the virtual clock.
class GameFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    test_kit::ConfigureHeadless();
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK | SDL_INIT_AUDIO), 0);
    game.display.screen = platform::SetVideoMode(quarn::kScreenWidth, quarn::kScreenHeight, quarn::kScreenBpp, 0);
    ASSERT_NE(game.display.screen, nullptr);
    game.display.joystick = platform::OpenPad(0);
    ASSERT_NE(game.display.joystick, nullptr);
    Mix_OpenAudio(quarn::kAudioRate, AUDIO_S16LSB, quarn::kAudioChannels, quarn::kAudioChunk);
    TTF_Init();
    game.display.font = TTF_OpenFont(quarn::kFontFile, quarn::kFontPoints);
    game.catalog.ScanPacks();
    quarn::LoadGraphics(game.pictures, game.display.screen);
    quarn::LoadSounds(game.sounds);
    game.walls.count = quarn::CountWallSets();
    game.records.table = quarn::DefaultRecordsTable();
  }

  void TearDown() override {
    quarn::FreeSounds(game.sounds);
    Mix_CloseAudio();
    quarn::FreeGraphics(game.pictures, game.walls);
    if (game.display.font) TTF_CloseFont(game.display.font);
    game.display.font = nullptr;
    TTF_Quit();
    platform::SetFrameHook(nullptr);
    platform::Quit();
    game.display.screen = nullptr;
    game.display.joystick = nullptr;
  }

  // Holds or releases a pad button; the handlers see it when they drain the queue.
  static void Hold(int button, bool down) { platform::PushButton(button, down); }

  // Runs one frame of the current screen as the main loop does: cleared display, handler, 16 ms.
  void Frame() {
    SDL_FillRect(game.display.screen, nullptr, 0);
    if (quarn::ScreenHandler handler = quarn::HandlerFor(game.screenState)) handler(game);
    platform::AdvanceClock(16);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }

  DataDir data_;  // entered before the game loads anything
  std::unique_ptr<quarn::QuarnGame> owned_ = std::make_unique<quarn::QuarnGame>();
  quarn::QuarnGame& game = *owned_;
};

// A solid 16-bit piece of one colour, as the game's own pieces are made.
inline SDL_Surface* SolidPiece(int w, int h, Uint8 r, Uint8 g, Uint8 b) {
  SDL_Surface* piece = SDL_CreateRGBSurface(SDL_SRCCOLORKEY, w, h, quarn::kScreenBpp, 0, 0, 0, 0);
  SDL_FillRect(piece, nullptr, SDL_MapRGB(piece->format, r, g, b));
  return piece;
}

// Replaces a picture, freeing the old one.
inline void Replace(SDL_Surface*& slot, SDL_Surface* piece) {
  quarn::FreePicture(slot);
  slot = piece;
}

using test_kit::PixelAt;
using test_kit::Rgb;

// An open N x N maze with a wall border and nothing in the draw list; the player at a cell.
inline void OpenMaze(quarn::QuarnGame& g, int n, int playerCellX, int playerCellY) {
  g.world.level.mazeSize = n;
  for (auto& column : g.world.maze.cell) {
    for (auto& cell : column) cell = quarn::CellCode::Open;
  }
  for (int i = 0; i < n; ++i) {
    g.world.maze.cell[i][0] = g.world.maze.cell[i][n - 1] = g.world.maze.cell[0][i] = g.world.maze.cell[n - 1][i] =
        quarn::CellCode::Wall;
  }
  g.world.drawList.clear();
  g.world.player.x = playerCellX * quarn::kCellPixels;
  g.world.player.y = playerCellY * quarn::kCellPixels;
  g.world.player.moving = 0;
  g.world.player.frame = 0.0f;
  g.world.level.levelInCycle = 1;
  g.world.level.keyState = -1;
  g.world.level.treasureState = -1;
  g.world.level.particlesOn = 0;
  g.world.level.doorFade = -1;
  g.world.level.mapCarried = 0;
  g.world.level.mapX = g.world.level.mapY = -100;
  g.world.level.announcedTreasure = 0;
  g.world.minotaur.x = g.world.minotaur.y = -100;  // off the maze unless a test places it
  g.world.minotaur.moving = 0;
}

}  // namespace quarn_test
