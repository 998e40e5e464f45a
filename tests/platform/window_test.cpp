// The PC window: resizable, the picture at the largest whole scale that fits and centred on
// black; a -scale larger than the screen starts at the largest that fits; the window's icon.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/platform.h"
#include "platform/testing.h"
#include "tests/common/pixels.h"
#include "tests/pc_only.h"
#include "tests/platform/scratch.h"

namespace {

constexpr Uint32 kRed = 0xF80000;  // pure red as the 16-bit game surface holds it

// The window's own pixel (32-bit), without its unused top byte.
Uint32 WindowPixel(int x, int y) { return test_kit::PixelValue(SDL_GetVideoSurface(), x, y) & 0xFFFFFF; }

class Window : public testing::Test {
 protected:
  void SetUp() override { SKIP_ON_HANDHELD("the handheld's screen is its own size"); }
  void Open(int scale) {
    platform::Options o;
    o.virtualClock = true;
    o.scale = scale;
    platform::Configure(o);
    platform::SetDesktopSize(1920, 1080);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
    screen_ = platform::SetVideoMode(320, 240, 16, 0);
    ASSERT_NE(screen_, nullptr);
    SDL_FillRect(screen_, nullptr, SDL_MapRGB(screen_->format, 255, 0, 0));
    platform::Flip(screen_);
  }
  void TearDown() override {
    platform::Quit();
    platform::SetDesktopSize(0, 0);
  }
  // The window manager's new size, as SDL reports it; the game sees no event of it.
  static void Resize(int width, int height) {
    SDL_Event e{};
    e.type = SDL_VIDEORESIZE;
    e.resize.w = width;
    e.resize.h = height;
    ASSERT_EQ(SDL_PushEvent(&e), 0);
    while (platform::PollEvent(&e)) EXPECT_NE(e.type, SDL_VIDEORESIZE);
  }

  SDL_Surface* screen_ = nullptr;
};

TEST_F(Window, AResizedWindowShowsThePictureAtTheLargestWholeScaleCentredOnBlack) {
  Open(2);
  struct Case {
    int width, height;
    int left, top, scale;  // where the picture must be
  };
  const Case cases[] = {
      {1000, 700, 180, 110, 2},   // 700 / 240 = 2.9: twice, 640 x 480
      {1920, 1050, 320, 45, 4},   // a maximised window: four times
      {330, 250, 5, 5, 1},        // barely larger than the picture
      {200, 100, 0, 0, 1},        // smaller: the picture's top left corner
      {640, 480, 0, 0, 2},
  };
  for (const auto& c : cases) {
    Resize(c.width, c.height);
    SDL_Surface* window = SDL_GetVideoSurface();
    ASSERT_EQ(window->w, c.width);
    ASSERT_EQ(window->h, c.height);
    EXPECT_EQ(window->flags & SDL_FULLSCREEN, 0u);
    EXPECT_EQ(WindowPixel(c.left, c.top), kRed) << c.width;  // shown again at once
    const int right = std::min(c.width, c.left + 320 * c.scale) - 1;
    const int bottom = std::min(c.height, c.top + 240 * c.scale) - 1;
    EXPECT_EQ(WindowPixel(right, bottom), kRed) << c.width;
    if (c.left > 0) {
      EXPECT_EQ(WindowPixel(c.left - 1, c.top), 0u) << c.width;
    }
    if (c.top > 0) {
      EXPECT_EQ(WindowPixel(c.left, c.top - 1), 0u) << c.width;
    }
    if (right + 1 < c.width) {
      EXPECT_EQ(WindowPixel(right + 1, bottom), 0u) << c.width;
    }
    if (bottom + 1 < c.height) {
      EXPECT_EQ(WindowPixel(right, bottom + 1), 0u) << c.width;
    }
    EXPECT_EQ(screen_->w, 320);  // the game's surface stays its own size
  }
  // A later frame goes to the same place.
  SDL_FillRect(screen_, nullptr, SDL_MapRGB(screen_->format, 0, 0, 255));
  platform::Flip(screen_);
  EXPECT_EQ(WindowPixel(0, 0), 0x0000F8u);
}

TEST_F(Window, ResizingAFullScreenDisplayChangesNothing) {
  Open(2);
  platform::ToggleFullScreen();
  Resize(800, 600);
  EXPECT_EQ(SDL_GetVideoSurface()->w, 1920);
  EXPECT_NE(SDL_GetVideoSurface()->flags & SDL_FULLSCREEN, 0u);
}

TEST_F(Window, AScaleLargerThanTheScreenStartsAtTheLargestThatFits) {
  struct Case {
    int scale, width;
  };
  for (const Case c : {Case{8, 1280}, Case{5, 1280}, Case{4, 1280}, Case{3, 960}}) {
    Open(c.scale);
    EXPECT_EQ(SDL_GetVideoSurface()->w, c.width) << c.scale;
    EXPECT_EQ(WindowPixel(c.width - 1, c.width * 3 / 4 - 1), kRed) << c.scale;
    platform::Quit();
  }
}

TEST_F(Window, TheIconIsReadWithItsMagentaTransparent) {
  platform_test::Scratch scratch;
  SDL_Surface* drawn = SDL_CreateRGBSurface(SDL_SWSURFACE, 32, 32, 24, 0xFF0000, 0x00FF00, 0x0000FF, 0);
  ASSERT_NE(drawn, nullptr);
  SDL_FillRect(drawn, nullptr, SDL_MapRGB(drawn->format, 255, 0, 255));
  SDL_Rect middle{8, 8, 16, 16};
  SDL_FillRect(drawn, &middle, SDL_MapRGB(drawn->format, 10, 200, 30));
  const std::string path = scratch.Path("icon.bmp");
  ASSERT_EQ(SDL_SaveBMP(drawn, path.c_str()), 0);
  SDL_FreeSurface(drawn);

  SDL_Surface* icon = platform::LoadWindowIcon(path);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->w, 32);
  EXPECT_NE(icon->flags & SDL_SRCCOLORKEY, 0u);
  EXPECT_EQ(icon->format->colorkey, SDL_MapRGB(icon->format, 255, 0, 255));
  SDL_FreeSurface(icon);
  EXPECT_EQ(platform::LoadWindowIcon(scratch.Path("none.bmp")), nullptr);
}

}  // namespace
