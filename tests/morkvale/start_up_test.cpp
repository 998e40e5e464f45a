// Start-up with damaged data files: each is named on standard error and the start fails (the
// program then ends with status 1), instead of playing on broken.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "morkvale/main_loop.h"
#include "tests/morkvale/fixture.h"

TEST(MorkvaleStartUp, DamagedFilesAreNamedAndStopTheStart) {
  struct Case { const char* file; std::string content; };
  const Case cases[] = {
      {"client/palette.cfg", "\n"},                            // no colour word
      {"data/tiledata.cfg", "code name : morkvale tiles\n"},   // the header and no tile
      {"data/maptest.map", "\n \n"},                           // no row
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
    EXPECT_EQ(said, "morkvale: cannot read " + std::string(c.file) + "\n") << c.file;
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
