// Start-up with damaged data files: each is named on standard error and the start fails (the
// program then ends with status 1), instead of playing on broken.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "morkvale/main_loop.h"
#include "tests/morkvale/fixture.h"

TEST(MorkvaleStartUp, DamagedFilesAreNamedAndStopTheStart) {
  struct Case { const char* file; std::string content; };
  const Case cases[] = {
      {"client/palette.cfg", "\n"},                            // no colour word
      {"client/palette.cfg", "FFFFFF 0000FF\n"},               // two of the sixteen colours
      {"client/palette.cfg", std::string("\x8f\x01 \xff\xfe\x00 7 a\x7f" "B\n", 12)},  // random bytes
      {"data/tiledata.cfg", "code name : morkvale tiles\n"},   // the header and no tile
      {"data/maptest.map", "\n \n"},                           // no row
      {"data/maptest.map", "1111\n1111\n"},                    // no cell where the player starts
      {"font/font.bmp", morkvale_test::BmpHeaders(0x7FFFFFFF, 0x7FFFFFFF, 8)},  // refused before decoding
  };
  for (const Case& c : cases) {
    morkvale_test::DataCopy data;
    data.Dir().Write(c.file, c.content);
    morkvale_test::ConfigureHeadless();
    morkvale::Game game;
    testing::internal::CaptureStderr();
    const bool started = game.Start();
    const std::string said = testing::internal::GetCapturedStderr();
    game.ShutDown();
    EXPECT_FALSE(started) << c.file;
    EXPECT_EQ(said.rfind("morkvale: cannot read " + std::string(c.file) + ": ", 0), 0u) << said;
    EXPECT_EQ(said.find('\n'), said.size() - 1) << "one line: " << said;
  }
}

// A pipe without a writer, an endless device or a directory in place of any data file neither
// hangs the start nor is played: each is named like a damaged file. The client configuration,
// which may be missing, is passed over.
TEST(MorkvaleStartUp, SpecialFilesAreRefusedWithoutWaiting) {
  enum Kind { Pipe, Zero, Directory };
  const char* files[] = {"client/palette.cfg", "data/str.dat", "data/tiledata.cfg", "data/maptest.map", "font/font.bmp",
                         "client/client.cfg"};
  for (const char* file : files) {
    for (Kind kind : {Pipe, Zero, Directory}) {
      morkvale_test::DataCopy data;
      const std::string path = data.Dir().Path(file);
      std::filesystem::remove(path);
      if (kind == Pipe) {
        ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
      }
      if (kind == Zero) std::filesystem::create_symlink("/dev/zero", path);
      if (kind == Directory) std::filesystem::create_directory(path);
      morkvale_test::ConfigureHeadless();
      morkvale::Game game;
      testing::internal::CaptureStderr();
      const bool started = game.Start();
      const std::string said = testing::internal::GetCapturedStderr();
      game.ShutDown();
      SCOPED_TRACE(std::string(file) + " as kind " + std::to_string(kind));
      if (std::string(file) == "client/client.cfg") {
        EXPECT_TRUE(started);
        EXPECT_EQ(said, "");
        continue;
      }
      EXPECT_FALSE(started);
      EXPECT_EQ(said, "morkvale: cannot read " + std::string(file) + ": not a regular file\n");
    }
  }
}

TEST(MorkvaleStartUp, AMissingStringTableIsNoFailure) {
  morkvale_test::DataCopy data;
  std::remove(data.Dir().Path("data/str.dat").c_str());
  morkvale_test::ConfigureHeadless();
  morkvale::Game game;
  EXPECT_TRUE(game.Start());
  game.ShutDown();
}

// Hand-made files at the edges of what the readers take: each is refused with a message or played
// for a while without a fault, and none hangs.
TEST(MorkvaleStartUp, HandMadeFilesAreRefusedOrPlayed) {
  const std::string blankPixels(16 * 4096 + 1024, '\0');
  struct Case {
    const char* file;
    std::string content;
    bool plays;
  };
  const Case cases[] = {
      {"font/font.bmp", morkvale_test::BmpHeaders(1, 1, 8) + std::string(4, '\0'), false},  // a 1-pixel font
      {"font/font.bmp", morkvale_test::BmpHeaders(16, 4096, 8) + blankPixels, true},       // glyphs of 1 x 256
      {"data/maptest.map", std::string(10 * 1024 * 1024, '1'), false},                      // a 10 MB single row
      {"data/maptest.map", std::string(5, '\n') + "111\n111\n111\n111\n111\n", true},
  };
  for (const Case& c : cases) {
    morkvale_test::DataCopy data;
    data.Dir().Write(c.file, c.content);
    morkvale_test::ConfigureHeadless();
    morkvale::Game game;
    testing::internal::CaptureStderr();
    const bool started = game.Start();
    const std::string said = testing::internal::GetCapturedStderr();
    SCOPED_TRACE(std::string(c.file) + " of " + std::to_string(c.content.size()) + " bytes");
    EXPECT_EQ(started, c.plays) << said;
    if (started) {
      for (int frame = 0; frame < 40; ++frame) game.RunFrame();
      EXPECT_EQ(game.FramesDrawn(), 40u);
    } else {
      EXPECT_EQ(said.rfind("morkvale: cannot read " + std::string(c.file) + ": ", 0), 0u) << said;
    }
    game.ShutDown();
  }
}
