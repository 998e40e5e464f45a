// The display: the game's own surface, the scaled window, palettes, capture and the frame hook.
#include <SDL/SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/platform.h"
#include "platform/testing.h"
#include "tests/common/pixels.h"
#include "tests/pc_only.h"

namespace {

// EXPECT rather than ASSERT, so a test goes on to report its other pixels.
void ExpectRgb(SDL_Surface* s, int x, int y, Uint8 r, Uint8 g, Uint8 b) {
  EXPECT_EQ(test_kit::PixelAt(s, x, y), (test_kit::Rgb{r, g, b})) << "at " << x << "," << y;
}

// Each test calls Open itself, with its own scale and depth. TearDown runs even when a test ends
// before Open, so Quit must cope with that.
class Video : public testing::Test {
 protected:
  void Open(int scale, int bpp) {
    platform::Options o;
    o.virtualClock = true;
    o.scale = scale;
    o.captureDir = dir_;
    // Frame 2 alone is captured, but for every test here that flips twice, into the same
    // directory.
    o.captureFrames = {2};
    platform::Configure(o);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
    screen_ = platform::SetVideoMode(320, 240, bpp, 0);
    ASSERT_NE(screen_, nullptr);
  }
  void TearDown() override { platform::Quit(); }

  std::string dir_ = testing::TempDir();
  // The platform's surface: tests draw on it but do not free it.
  SDL_Surface* screen_ = nullptr;
};

TEST_F(Video, TheGameDrawsAt320x240WhateverTheWindowScale) {
  SKIP_ON_HANDHELD("no window to scale");
  Open(3, 16);
  EXPECT_EQ(screen_->w, 320);
  EXPECT_EQ(screen_->h, 240);
  EXPECT_EQ(screen_->format->BitsPerPixel, 16);
  SDL_Surface* window = SDL_GetVideoSurface();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->w, 960);
  EXPECT_EQ(window->h, 720);
}

TEST_F(Video, AScaledFlipRepeatsEachPixelAsABlock) {
  SKIP_ON_HANDHELD("no window to scale");
  Open(2, 16);
  // At scale 2, pixel (10, 20) covers window pixels (20, 40) to (21, 41). The two checks after the
  // loop look just right of and just below that block.
  SDL_Rect r{10, 20, 1, 1};
  SDL_FillRect(screen_, &r, SDL_MapRGB(screen_->format, 255, 0, 0));
  platform::Flip(screen_);
  SDL_Surface* window = SDL_GetVideoSurface();
  for (int dy = 0; dy < 2; ++dy)
    for (int dx = 0; dx < 2; ++dx) ExpectRgb(window, 20 + dx, 40 + dy, 248, 0, 0);  // 5-bit red
  ExpectRgb(window, 22, 40, 0, 0, 0);
  ExpectRgb(window, 20, 42, 0, 0, 0);
}

TEST_F(Video, EightBitFramesShowThroughTheirPalette) {
  Open(1, 8);
  SDL_Color colors[2] = {{0, 0, 0, 0}, {10, 200, 30, 0}};
  platform::SetColors(screen_, colors, 0, 2);
  SDL_FillRect(screen_, nullptr, 1);
  platform::Flip(screen_);
  ExpectRgb(SDL_GetVideoSurface(), 100, 100, 10, 200, 30);
  // Only the palette changes: the surface still holds index 1 everywhere, so the next flip must
  // look the colours up afresh.
  colors[1] = {250, 5, 5, 0};
  platform::SetColors(screen_, colors, 0, 2);
  platform::Flip(screen_);
  ExpectRgb(SDL_GetVideoSurface(), 100, 100, 250, 5, 5);
}

TEST_F(Video, CaptureWritesTheAskedFramesAsPng) {
  Open(2, 16);
  const std::string second = dir_ + "/frame_00002.png";
  const std::string first = dir_ + "/frame_00001.png";
  // A file left by an earlier test or run would fail the first check and let the second pass with
  // nothing captured.
  std::remove(first.c_str());
  std::remove(second.c_str());
  SDL_FillRect(screen_, nullptr, SDL_MapRGB(screen_->format, 0, 0, 255));
  platform::Flip(screen_);
  EXPECT_NE(access(first.c_str(), F_OK), 0) << "frame 1 was not asked for";
  // Drawn between the flips, so the yellow pixel proves that the file holds frame 2 and not frame
  // 1.
  SDL_Rect r{5, 6, 1, 1};
  SDL_FillRect(screen_, &r, SDL_MapRGB(screen_->format, 255, 255, 0));
  platform::Flip(screen_);
  SDL_Surface* png = IMG_Load(second.c_str());
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(png->w, 320);  // captured at the game's own size, not the window's
  EXPECT_EQ(png->h, 240);
  ExpectRgb(png, 5, 6, 255, 255, 0);  // 16-bit colours widened to full range
  ExpectRgb(png, 0, 0, 0, 0, 255);
  SDL_FreeSurface(png);
}

TEST_F(Video, TheFrameHookSeesEveryShownFrame) {
  Open(1, 16);
  std::vector<int> seen;
  // The hook keeps a reference to `seen`, so every flip must happen before this body ends.
  platform::SetFrameHook([&](SDL_Surface* s, int n) {
    EXPECT_EQ(s, screen_);
    seen.push_back(n);
  });
  for (int i = 0; i < 3; ++i) platform::Flip(screen_);
  // Frames count from 1, with none missed or repeated, and the count has to start again after an
  // earlier test's flips.
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
}

}  // namespace
