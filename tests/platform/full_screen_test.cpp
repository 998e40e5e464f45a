// Full screen on a PC: the largest whole scale that fits, centred on black, switched by Alt+Enter
// (which the game never sees), from -fullscreen or the game's own flag.
#include <gtest/gtest.h>


#include "platform/platform.h"
#include "platform/testing.h"
#include "tests/common/pixels.h"
#include "tests/pc_only.h"

namespace {

// Pure red and blue as the 16-bit game surface holds them (five bits: 0xF8 at full strength).
constexpr Uint32 kRed = 0xF80000;
constexpr Uint32 kBlue = 0x0000F8;

// The window's own pixel (32-bit), without its unused top byte.
Uint32 WindowPixel(int x, int y) { return test_kit::PixelValue(SDL_GetVideoSurface(), x, y) & 0xFFFFFF; }

class FullScreen : public testing::Test {
 protected:
  void SetUp() override { SKIP_ON_HANDHELD("no window to fill the screen with"); }
  void Open(bool fullscreenOption, Uint32 flags) {
    platform::Options o;
    o.virtualClock = true;
    o.scale = 2;
    o.fullscreen = fullscreenOption;
    platform::Configure(o);
    platform::SetDesktopSize(1920, 1080);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
    screen_ = platform::SetVideoMode(320, 240, 16, flags);
    ASSERT_NE(screen_, nullptr);
    SDL_FillRect(screen_, nullptr, SDL_MapRGB(screen_->format, 255, 0, 0));
    platform::Flip(screen_);
  }
  void TearDown() override {
    platform::Quit();
    platform::SetDesktopSize(0, 0);
  }
  static bool IsFullScreen() { return (SDL_GetVideoSurface()->flags & SDL_FULLSCREEN) != 0; }

  SDL_Surface* screen_ = nullptr;
};

TEST_F(FullScreen, TheOptionOrTheGamesFlagFillsTheScreenCentredWithTheAspectKept) {
  for (const bool option : {true, false}) {
    Open(option, option ? 0 : SDL_FULLSCREEN);
    SDL_Surface* window = SDL_GetVideoSurface();
    ASSERT_TRUE(IsFullScreen());
    EXPECT_EQ(window->w, 1920);
    EXPECT_EQ(window->h, 1080);
    // 1080 / 240 = 4.5: four times, 1280 x 960 at (320, 60).
    EXPECT_EQ(WindowPixel(320, 60), kRed);
    EXPECT_EQ(WindowPixel(1599, 1019), kRed);
    EXPECT_EQ(WindowPixel(319, 60), 0u);
    EXPECT_EQ(WindowPixel(320, 59), 0u);
    EXPECT_EQ(WindowPixel(1600, 500), 0u);
    EXPECT_EQ(WindowPixel(800, 1020), 0u);
    EXPECT_EQ(screen_->w, 320);  // the game's surface stays its own size
    platform::Quit();
  }
}

TEST_F(FullScreen, AltEnterSwitchesBothWaysKeepingTheGameSurfaceAndIsNeverStart) {
  Open(false, 0);
  SDL_Surface* const game = screen_;
  EXPECT_FALSE(IsFullScreen());
  EXPECT_EQ(SDL_GetVideoSurface()->w, 640);

  platform::PushKey(SDLK_LALT, true);
  platform::PushKey(SDLK_RETURN, true);
  platform::PushKey(SDLK_RETURN, false);
  EXPECT_TRUE(IsFullScreen());
  EXPECT_EQ(WindowPixel(320, 60), kRed);  // the last frame is shown again at once
  platform::PushKey(SDLK_RETURN, true);
  platform::PushKey(SDLK_RETURN, false);
  platform::PushKey(SDLK_LALT, false);
  EXPECT_FALSE(IsFullScreen());
  EXPECT_EQ(SDL_GetVideoSurface()->w, 640);
  EXPECT_EQ(WindowPixel(639, 479), kRed);

  SDL_Event e;
  while (platform::PollEvent(&e)) {
    EXPECT_FALSE(e.type == SDL_JOYBUTTONDOWN || e.type == SDL_JOYBUTTONUP) << "Alt+Enter reached the game as a button";
    EXPECT_FALSE((e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) && e.key.keysym.sym == SDLK_RETURN);
  }
  EXPECT_FALSE(platform::GetKeyState(nullptr)[SDLK_RETURN]);

  // Enter alone is START again, and the game still draws into the same surface.
  platform::PushKey(SDLK_RETURN, true);
  ASSERT_TRUE(platform::PollEvent(&e));
  EXPECT_EQ(e.type, SDL_JOYBUTTONDOWN);
  EXPECT_EQ(e.jbutton.button, platform::kStart);
  SDL_FillRect(game, nullptr, SDL_MapRGB(game->format, 0, 0, 255));
  platform::Flip(game);
  EXPECT_EQ(WindowPixel(0, 0), kBlue);
}

TEST_F(FullScreen, WithoutAKnownScreenSizeFullScreenTakesTheWindowsSize) {
  Open(false, 0);
  platform::SetDesktopSize(0, 0);
  platform::ToggleFullScreen();  // the dummy driver reports no screen size: as the scaled window
  ASSERT_TRUE(IsFullScreen());
  EXPECT_EQ(SDL_GetVideoSurface()->w, 640);
  EXPECT_EQ(WindowPixel(0, 0), kRed);
}

}  // namespace
