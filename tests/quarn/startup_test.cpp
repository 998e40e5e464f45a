// Start-up words, frame pacing on the virtual clock, and the shutdown of a whole run.
#include "quarn/startup.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/testing.h"
#include "quarn/command_line.h"
#include "quarn/config.h"
#include "quarn/game.h"
#include "quarn/lang/language_catalog.h"
#include "quarn/main_loop.h"
#include "quarn/screens.h"
#include "tests/common/headless.h"
#include "tests/pc_only.h"
#include "tests/quarn/temp_dir.h"

namespace {

using quarn_test::DataDir;
using quarn_test::TempDir;

// Whether every pixel of a 16-bit surface is 0.
bool IsBlack(SDL_Surface* surface) {
  SDL_LockSurface(surface);
  bool black = true;
  for (int y = 0; y < surface->h; ++y) {
    const auto* row = static_cast<const Uint16*>(surface->pixels) + y * surface->pitch / 2;
    for (int x = 0; x < surface->w; ++x) black = black && row[x] == 0;
  }
  SDL_UnlockSurface(surface);
  return black;
}

// Whether any pixel of a 16-bit surface has the colour.
bool HasColour(SDL_Surface* surface, Uint16 colour) {
  SDL_LockSurface(surface);
  bool found = false;
  for (int y = 0; y < surface->h; ++y) {
    const auto* row = static_cast<const Uint16*>(surface->pixels) + y * surface->pitch / 2;
    for (int x = 0; x < surface->w; ++x) found = found || row[x] == colour;
  }
  SDL_UnlockSurface(surface);
  return found;
}

TEST(StartupTest, FullscreenWordMatchesOnlyWhole) {
  struct Case {
    std::vector<std::string> args;
    bool fullscreen;
  };
  const Case cases[] = {
      {{"quarn"}, false},
      {{"quarn", "-fullscreen"}, true},
      {{"-fullscreen"}, true},  // the program name is compared too
      {{"quarn", "-scale", "2", "-fullscreen", "x"}, true},
      {{"quarn", "-Fullscreen"}, false},
      {{"quarn", "-fullscreenx"}, false},
      {{"quarn", "fullscreen"}, false},
      {{"quarn", "-fullscree"}, false},
  };
  for (const Case& c : cases) {
    std::vector<char*> argv;
    for (const std::string& a : c.args) argv.push_back(const_cast<char*>(a.c_str()));
    EXPECT_EQ(quarn::WantsFullscreen(static_cast<int>(argv.size()), argv.data()), c.fullscreen) << c.args.back();
  }
}

TEST(StartupTest, DumpRequestWords) {
  struct Case {
    std::vector<std::string> args;
    bool requested, valid;
    int levels;
    unsigned seed;
  };
  const Case cases[] = {
      {{"quarn"}, false, false, 0, 1},
      {{"quarn", "-dumplevels", "5"}, true, true, 5, 1},
      {{"quarn", "-dumplevels", "5", "-seed", "77"}, true, true, 5, 77},
      {{"quarn", "-seed", "9", "-dumplevels", "2"}, true, true, 2, 9},
      {{"quarn", "-dumplevels"}, true, false, 0, 1},
      {{"quarn", "-dumplevels", "-3"}, true, false, 0, 1},
      {{"quarn", "-dumplevels", "4x"}, true, false, 4, 1},
      {{"quarn", "-dumplevels", "4", "-seed", "abc"}, true, false, 4, 0},
  };
  for (const Case& c : cases) {
    std::vector<char*> argv;
    for (const std::string& a : c.args) argv.push_back(const_cast<char*>(a.c_str()));
    const quarn::DumpRequest r = quarn::ParseDumpRequest(static_cast<int>(argv.size()), argv.data());
    EXPECT_EQ(r.requested, c.requested) << c.args.size();
    EXPECT_EQ(r.valid, c.valid) << c.args.size();
    if (c.valid) {
      EXPECT_EQ(r.levels, c.levels);
      EXPECT_EQ(r.seed, c.seed);
    }
  }
}

TEST(StartupTest, FrameDelayTable) {
  struct Case {
    Uint32 start, now, delay;
  };
  const Case cases[] = {
      {1000, 1000, 16},   // nothing used: the whole period
      {1000, 1005, 11},
      {1000, 1015, 1},
      {1000, 1016, 1},    // exactly used up: still 1 ms
      {1000, 1017, 0},    // overrun: no delay, no catching up
      {1000, 1030, 0},
      {1000, 999, 17},    // a clock that went back a little
      {1000, 900, 0},     // wait above 99 ms is not taken
      {0xFFFFFFF8u, 2, 6},  // across the wrap of the millisecond counter
      {0, 0x80000000u, 0},  // the largest overrun
  };
  for (const Case& c : cases) {
    EXPECT_EQ(quarn::FrameDelay(c.start, c.now), c.delay) << c.start << " " << c.now;
  }
}

// Frame pacing of the real loop: the work after each frame's start is played by the frame hook
// (the time of the flip counts against the next frame).
TEST(StartupTest, MainLoopPacesFramesOnTheVirtualClock) {
  test_kit::ConfigureHeadless();
  auto owned = std::make_unique<quarn::Game>();
  quarn::Game& game = *owned;
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
  game.GetDisplay().screen = platform::SetVideoMode(quarn::kScreenWidth, quarn::kScreenHeight, quarn::kScreenBpp, 0);
  ASSERT_NE(game.GetDisplay().screen, nullptr);
  game.SetScreen(static_cast<quarn::ScreenState>(7));     // no screen: the loop alone
  const std::vector<Uint32> work = {0, 5, 16, 30, 3};     // milliseconds spent after each flip
  std::vector<Uint32> flips;
  platform::SetFrameHook([&](SDL_Surface*, int frame) {
    flips.push_back(platform::Ticks());
    if (frame <= static_cast<int>(work.size())) platform::AdvanceClock(work[static_cast<size_t>(frame) - 1]);
    if (frame > static_cast<int>(work.size())) game.SetExitRequested(true);
  });
  game.Run();
  ASSERT_EQ(flips.size(), work.size() + 1);
  // Frame 2 starts at flip 1; its work 0 then waits 16. Then 5 -> 11, 16 -> 1, 30 -> 0, 3 -> 13.
  const std::vector<Uint32> gaps = {16, 16, 17, 30, 16};
  for (size_t i = 0; i + 1 < flips.size(); ++i) EXPECT_EQ(flips[i + 1] - flips[i], gaps[i]) << i;
  platform::SetFrameHook(nullptr);
  platform::Quit();
}

// Every screen gets a cleared frame (whatever it then draws) and leaves no event behind; a value
// outside the seven runs no screen and stays as it is.
TEST(StartupTest, EveryScreenStateRunsItsStepOnAClearedFrame) {
  test_kit::ConfigureHeadless();
  auto owned = std::make_unique<quarn::Game>();
  quarn::Game& game = *owned;
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK), 0);
  game.GetDisplay().screen = platform::SetVideoMode(quarn::kScreenWidth, quarn::kScreenHeight, quarn::kScreenBpp, 0);
  ASSERT_NE(game.GetDisplay().screen, nullptr);
  game.GetDisplay().joystick = platform::OpenPad(0);
  constexpr Uint16 kStale = 0x1234;  // a colour no screen draws
  constexpr int kNoScreen = quarn::Credits + 1;
  for (int state = quarn::Intro; state <= kNoScreen; ++state) {
    SDL_FillRect(game.GetDisplay().screen, nullptr, kStale);
    platform::PushButton(platform::kB, true);
    game.SetScreen(static_cast<quarn::ScreenState>(state));
    game.SetExitRequested(false);
    bool stale = true;
    platform::SetFrameHook([&](SDL_Surface* surface, int) {
      stale = HasColour(surface, kStale);
      game.SetExitRequested(true);
    });
    game.Run();
    EXPECT_FALSE(stale) << state;
    SDL_Event event;
    EXPECT_EQ(platform::PollEvent(&event), 0) << "state " << state << " left an event in the queue";
  }
  EXPECT_EQ(game.Screen(), kNoScreen);
  platform::SetFrameHook(nullptr);
  platform::Quit();
  game.GetDisplay().joystick = nullptr;
  game.SetExitRequested(false);
}

TEST(StartupTest, DesktopQuitEndsTheLoopThroughTheNormalShutdown) {
  DataDir dir;
  dir.Write(quarn::kConfigFile, "lang=1\r\n");
  test_kit::ConfigureHeadless();
  platform::AddScript(
      {platform::ScriptStep{platform::ScriptStep::When::Frame, 5, platform::ScriptStep::Kind::Quit, 0, true}});
  std::string name = "quarn";
  char* argv[] = {name.data()};
  const int status = quarn::RunQuarn(1, argv);
  // On a PC the console's menu program is skipped and the run ends normally; on the handheld the
  // test main's menu program never starts, which the game reports as a failure.
  EXPECT_EQ(status, platform::IsHandheld() ? 1 : 0);
  EXPECT_GE(platform::FramesShown(), 5);
  EXPECT_EQ(SDL_WasInit(SDL_INIT_EVERYTHING), 0u) << "SDL was shut down";
  EXPECT_EQ(dir.Read(quarn::kConfigFile), "lang=1\r\n") << "the configured pack was in use to the end";
}

// On a PC a start-up that fails says why on standard error and ends with status 1.
TEST(StartupTest, AFailedStartSaysWhyAndEndsWithStatusOne) {
  SKIP_ON_HANDHELD("its own ending after a failed start: back to the console's menu");
  DataDir dir;
  test_kit::ConfigureHeadless();
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  const std::string kept = driver ? driver : "";
  setenv("SDL_VIDEODRIVER", "no_such_driver", 1);
  std::string name = "quarn";
  char* argv[] = {name.data()};
  testing::internal::CaptureStderr();
  const int status = quarn::RunQuarn(1, argv);
  const std::string said = testing::internal::GetCapturedStderr();
  setenv("SDL_VIDEODRIVER", kept.c_str(), 1);
  EXPECT_EQ(status, 1);
  EXPECT_NE(said.find("quarn: cannot start: "), std::string::npos) << said;
  EXPECT_GT(said.size(), std::string("quarn: cannot start: \n").size()) << "with SDL's reason";
  EXPECT_EQ(SDL_WasInit(SDL_INIT_EVERYTHING), 0u);
}

TEST(StartupTest, StartUpReadsTheConfigurationTheRecordsAndTheWallSets) {
  DataDir dir;
  dir.Write(quarn::kConfigFile, "lang=1\r\n");
  test_kit::ConfigureHeadless();
  auto owned = std::make_unique<quarn::Game>();
  quarn::Game& game = *owned;
  ASSERT_TRUE(game.Start(0, nullptr));
  EXPECT_EQ(game.GetCatalog().PackCount(), 3) << "the packs were listed at start-up";
  EXPECT_EQ(game.GetCatalog().CurrentPack(), 1) << "the configuration chose the pack";
  EXPECT_NE(game.GetCatalog().Text(12)[0], '\0');
  EXPECT_EQ(game.GetRecords().table.size(), 5u);
  EXPECT_STREQ(game.GetRecords().table[4].name, "QEL");
  EXPECT_EQ(game.GetWalls().count, 8) << "the wall sets were counted";
  EXPECT_EQ(game.ShutDown(), platform::IsHandheld() ? 1 : 0) << "the menu program starts only on the handheld";
}

TEST(StartupTest, ShutdownBlanksTheDisplayAndWritesTheConfiguration) {
  DataDir dir;
  test_kit::ConfigureHeadless();
  auto owned = std::make_unique<quarn::Game>();
  quarn::Game& game = *owned;
  platform::AddScript(
      {platform::ScriptStep{platform::ScriptStep::When::Frame, 2, platform::ScriptStep::Kind::Quit, 0, true}});
  SDL_Surface* last = nullptr;
  bool lastWasBlack = false;
  platform::SetFrameHook([&](SDL_Surface* surface, int) {
    last = surface;
    lastWasBlack = IsBlack(surface);
  });
  ASSERT_TRUE(game.Start(0, nullptr));
  SDL_FillRect(game.GetDisplay().screen, nullptr, 0xFFFF);  // whatever the last screen showed
  EXPECT_EQ(game.ShutDown(), platform::IsHandheld() ? 1 : 0) << "the menu program starts only on the handheld";
  EXPECT_NE(last, nullptr);
  EXPECT_TRUE(lastWasBlack) << "the last frame shown is black";
  // Without a "quarn.cfg" pack 0 is in use, and is written.
  EXPECT_EQ(dir.Read(quarn::kConfigFile), "lang=0\r\n");
  EXPECT_FALSE(platform::PadOpened(0));
}

TEST(StartupTest, RecordsFileOverwritesTheDefaultTable) {
  TempDir dir;
  std::string bytes;
  auto le32 = [&bytes](int32_t v) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF));
  };
  bytes += std::string("ABC", 3) + std::string(1, '\0');
  le32(7);
  le32(12);
  le32(2);
  le32(5);
  le32(9);
  for (int i = 2; i < 20; ++i) le32(0);
  bytes += "XYZ" + std::string(1, '\0') + std::string(40, '\1');  // a short second record
  dir.Write(quarn::kRecordsFile, bytes);
  std::vector<quarn::ScoreRecord> table = quarn::DefaultRecordsTable();
  quarn::LoadRecords(table);
  EXPECT_STREQ(table[0].name, "ABC");
  EXPECT_EQ(table[0].levels, 7);
  EXPECT_EQ(table[0].diamonds, 12);
  EXPECT_EQ(table[0].treasureCount, 2);
  EXPECT_EQ(table[0].treasures[1], 9);
  for (int i = 1; i < 5; ++i) {
    EXPECT_STREQ(table[i].name, "QEL") << i;
    EXPECT_EQ(table[i].levels, 0);
  }
}

}  // namespace
