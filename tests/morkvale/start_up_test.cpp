// Start-up with damaged data files: each is named on standard error and the start fails (the
// program then ends with status 1), instead of playing on broken.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "morkvale/main_loop.h"
#include "tests/morkvale/fixture.h"

namespace {

// 8-bit BMP headers claiming a picture of 2^31 - 1 pixels each way, and nothing after them.
std::string HugeBmpHeaders() {
  std::string bytes(54, '\0');
  bytes[0] = 'B';
  bytes[1] = 'M';
  bytes[10] = 54;
  bytes[14] = 40;
  for (int i : {18, 22}) {
    bytes[i] = bytes[i + 1] = bytes[i + 2] = static_cast<char>(0xFF);
    bytes[i + 3] = 0x7F;
  }
  bytes[26] = 1;
  bytes[28] = 8;
  return bytes;
}

}  // namespace

TEST(MorkvaleStartUp, DamagedFilesAreNamedAndStopTheStart) {
  struct Case { const char* file; std::string content; };
  const Case cases[] = {
      {"client/palette.cfg", "\n"},                            // no colour word
      {"data/tiledata.cfg", "code name : morkvale tiles\n"},   // the header and no tile
      {"data/maptest.map", "\n \n"},                           // no row
      {"font/font.bmp", HugeBmpHeaders()},                     // refused before it is decoded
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
