// Helpers of morkvale's tests: a headless platform on the virtual clock, scratch directories,
// hand-made worlds, and pads pressed through the platform's test hooks.
#pragma once

#include <SDL/SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/common/scratch_dir.h"

namespace morkvale_test {

// Configures the platform headless on the virtual clock (frameStepMs added by every shown frame)
// and, when externalPads > 0, installs that many virtual external pads.
void ConfigureHeadless(Uint32 frameStepMs = 0, int externalPads = 0);

// Adds to the input script text typed one string a frame, the first in the frame drawn next; each
// key's press and release fall within its frame, as synthetic input sends them (a capital with the
// left shift key held round it, ':' on the semicolon's key).
void TypeWithinFrames(const std::vector<std::string>& frames);

// A fresh temporary directory, removed with its files at the end of the test.
using TempDir = test_kit::ScratchDir;

// A BMP's headers (BITMAPINFOHEADER) claiming width x height at `bits` bits per pixel, with no
// picture after them.
std::string BmpHeaders(int32_t width, int32_t height, int bits);

// A scratch copy of the generated data directory, made the working directory while it lives
// (the game opens its files by relative paths, as beside the program).
class DataCopy {
 public:
  DataCopy();
  ~DataCopy();
  DataCopy(const DataCopy&) = delete;
  DataCopy& operator=(const DataCopy&) = delete;
  const TempDir& Dir() const { return dir_; }

 private:
  TempDir dir_;
  std::string previous_;
};

}  // namespace morkvale_test

#include "morkvale/console.h"
#include "morkvale/data_files.h"
#include "morkvale/mailboxes.h"
#include "morkvale/random_table.h"
#include "morkvale/server.h"
#include "morkvale/tile_table.h"

namespace morkvale_test {

constexpr unsigned char kFloorGlyph = '.';
constexpr unsigned char kWallGlyph = '#';
constexpr int kFloorColor = 7;
constexpr int kWallColor = 6;

// Tile 0 open floor ('.', colour 7), tile 1 a wall ('#', colour 6, blocking 9).
morkvale::TileTable FloorAndWall();
// A level of width x height cells of tile 0.
morkvale::LevelMap OpenLevel(int width, int height);
// A character with sight 6 at (x, y). Control 0 is a monster (it picks its own moves); k + 1 is
// client slot k's figure, which stands still unless given a move.
morkvale::Character Figure(int x, int y, unsigned char glyph, int color, int control);
// Gives the console an empty 8 x 8 font: 40 x 30 cells on the 320 x 240 screen.
void UseEightByEightFont(morkvale::Console& console);

// A server on its own tile table, random table and mailboxes.
struct ServerWorld {
  explicit ServerWorld(int randomPosition = 0) : random(randomPosition) {}
  morkvale::TileTable tiles = FloorAndWall();
  morkvale::RandomTable random;
  morkvale::Mailboxes mailboxes;
  morkvale::Server server{tiles, random, mailboxes};
};

}  // namespace morkvale_test

#include <gtest/gtest.h>

#include "morkvale/main_loop.h"

namespace morkvale_test {

// A whole game started headless from a scratch copy of the generated data.
class GameTest : public ::testing::Test {
 protected:
  // frameStepMs: virtual milliseconds every shown frame adds (0: the test moves the clock).
  void StartGame(Uint32 frameStepMs = 0) {
    ConfigureHeadless(frameStepMs);
    ASSERT_TRUE(game.Start());
  }
  void TearDown() override { game.ShutDown(); }

  DataCopy data;
  morkvale::Game game;
};

}  // namespace morkvale_test
