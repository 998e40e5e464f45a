// A headless game on the virtual clock with the real data: display, pad, mixer, pictures, font.
#pragma once

#include <SDL/SDL_mixer.h>
#include <SDL/SDL_ttf.h>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "platform/platform.h"
#include "platform/testing.h"
#include "quarn/game.h"
#include "quarn/level_setup.h"
#include "quarn/pictures.h"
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
    game.GetDisplay().screen = platform::SetVideoMode(quarn::kScreenWidth, quarn::kScreenHeight, quarn::kScreenBpp, 0);
    ASSERT_NE(game.GetDisplay().screen, nullptr);
    game.GetDisplay().joystick = platform::OpenPad(0);
    ASSERT_NE(game.GetDisplay().joystick, nullptr);
    Mix_OpenAudio(quarn::kAudioRate, AUDIO_S16LSB, quarn::kAudioChannels, quarn::kAudioChunk);
    TTF_Init();
    game.GetDisplay().font = TTF_OpenFont(quarn::kFontFile, quarn::kFontPoints);
    game.GetCatalog().ScanPacks();
    quarn::LoadGraphics(game.GetPictures(), game.GetDisplay().screen);
    quarn::LoadSounds(game.GetSounds());
    game.GetWalls().count = quarn::CountWallSets();
    game.GetRecords().table = quarn::DefaultRecordsTable();
  }

  void TearDown() override {
    quarn::FreeSounds(game.GetSounds());
    Mix_CloseAudio();
    quarn::FreeGraphics(game.GetPictures(), game.GetWalls());
    if (game.GetDisplay().font) TTF_CloseFont(game.GetDisplay().font);
    game.GetDisplay().font = nullptr;
    TTF_Quit();
    platform::SetFrameHook(nullptr);
    platform::Quit();
    game.GetDisplay().screen = nullptr;
    game.GetDisplay().joystick = nullptr;
  }

  // Holds or releases a pad button; the screens see it at the next frame's poll.
  static void Hold(int button, bool down) { platform::PushButton(button, down); }

  // Runs one frame of the current screen as the main loop does (cleared display, poll, the
  // screen's step), then 16 ms.
  void Frame() {
    game.Frame();
    platform::AdvanceClock(16);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }

  DataDir data_;  // entered before the game loads anything
  std::unique_ptr<quarn::Game> owned_ = std::make_unique<quarn::Game>();
  quarn::Game& game = *owned_;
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
inline void OpenMaze(quarn::Game& g, int n, int playerCellX, int playerCellY) {
  quarn::Labyrinth& world = g.GetWorld();
  world.level.mazeSize = n;
  for (auto& column : world.maze.cell) {
    for (auto& cell : column) cell = quarn::CellCode::Open;
  }
  for (int i = 0; i < n; ++i) {
    world.maze.cell[i][0] = world.maze.cell[i][n - 1] = world.maze.cell[0][i] = world.maze.cell[n - 1][i] =
        quarn::CellCode::Wall;
  }
  world.drawList.clear();
  world.player.x = playerCellX * quarn::kCellPixels;
  world.player.y = playerCellY * quarn::kCellPixels;
  world.player.moving = 0;
  world.player.frame = 0.0f;
  world.level.levelInCycle = 1;
  world.level.keyState = -1;
  world.level.treasureState = -1;
  world.level.particlesOn = 0;
  world.level.doorFade = -1;
  world.level.mapCarried = 0;
  world.level.mapX = world.level.mapY = -100;
  world.level.announcedTreasure = 0;
  world.minotaur.x = world.minotaur.y = -100;  // off the maze unless a test places it
  world.minotaur.moving = 0;
}

}  // namespace quarn_test
