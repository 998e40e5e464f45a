// Start-up with damaged data files: each is named on standard error and the start fails (the
// program then ends with status 1), instead of playing on broken; the dedicated server refuses
// what the game refuses. A start removes what killed writes left.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "morkvale/config_page.h"
#include "morkvale/dedicated_server.h"
#include "morkvale/main_loop.h"
#include "morkvale/replay_files.h"
#include "morkvale/turn_log.h"
#include "tests/common/killed_write.h"
#include "tests/common/non_regular_file.h"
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
// which may be missing, is named and its defaults are used.
TEST(MorkvaleStartUp, NonRegularFilesAreRefusedWithoutWaiting) {
  const char* files[] = {"client/palette.cfg", "data/str.dat", "data/tiledata.cfg", "data/maptest.map", "font/font.bmp",
                         "client/client.cfg"};
  for (const char* file : files) {
    for (test_kit::NonRegularFile kind : test_kit::kNonRegularFiles) {
      morkvale_test::DataCopy data;
      test_kit::MakeNonRegularFile(data.Dir().Path(file), kind);
      morkvale_test::ConfigureHeadless();
      morkvale::Game game;
      testing::internal::CaptureStderr();
      const bool started = game.Start();
      const std::string said = testing::internal::GetCapturedStderr();
      game.ShutDown();
      SCOPED_TRACE(std::string(file) + " as " + test_kit::Describe(kind));
      if (std::string(file) == "client/client.cfg") {
        EXPECT_TRUE(started);
        EXPECT_EQ(said, "morkvale: client/client.cfg: not a regular file; the defaults stay\n");
        EXPECT_EQ(game.GetClientConfig(), morkvale::ClientConfig());
        continue;
      }
      EXPECT_FALSE(started);
      EXPECT_EQ(said, "morkvale: cannot read " + std::string(file) + ": not a regular file\n");
    }
  }
}

// The start of a game, as main starts it, or of a dedicated server (on any free port, stopped
// before its first turn): what it said on stderr, and whether it started.
struct Started {
  bool ok;
  std::string said;
};
Started StartGameOrServer(bool server) {
  morkvale_test::ConfigureHeadless();
  testing::internal::CaptureStderr();
  Started started{};
  if (server) {
    morkvale::NetPlay play;
    play.role = morkvale::NetRole::Server;
    play.port = 0;
    const volatile std::sig_atomic_t stop = 1;
    std::FILE* log = std::tmpfile();
    started.ok = morkvale::RunDedicatedServer(play, false, stop, log) == 0;
    std::fclose(log);
  } else {
    morkvale::Game game;
    started.ok = game.Start();
    game.ShutDown();
  }
  started.said = testing::internal::GetCapturedStderr();
  return started;
}

// The dedicated server plays only what the game plays: a tile table or level map the game refuses
// ends the server with the same line and status 1.
TEST(MorkvaleStartUp, TheDedicatedServerRefusesTheLevelsTheGameRefusesWithTheSameLine) {
  struct Case {
    const char* file;
    std::string content;  // empty: a pipe without a writer
  };
  std::string unknownTiles;
  for (int row = 0; row < 10; ++row) unknownTiles += std::string(10, 'F') + "\n";
  const Case cases[] = {
      {"data/tiledata.cfg", "code name : morkvale tiles\n"},   // the header and no tile
      {"data/tiledata.cfg", ""},
      {"data/maptest.map", "\n \n"},                           // no row
      {"data/maptest.map", "1111\n1111\n"},                    // no cell where the player starts
      {"data/maptest.map", unknownTiles},                      // tiles the table lacks
      {"data/maptest.map", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + ": " + c.content.substr(0, 20));
    morkvale_test::DataCopy data;
    if (c.content.empty()) test_kit::MakeNonRegularFile(data.Dir().Path(c.file), test_kit::NonRegularFile::Pipe);
    else data.Dir().Write(c.file, c.content);
    const Started game = StartGameOrServer(false);
    const Started server = StartGameOrServer(true);
    EXPECT_FALSE(game.ok);
    EXPECT_FALSE(server.ok);
    EXPECT_EQ(game.said.rfind("morkvale: cannot read " + std::string(c.file) + ": ", 0), 0u) << game.said;
    EXPECT_EQ(server.said, game.said);
  }
}

// Each write morkvale makes (its settings, its last address, a new recording or a recording
// written again) killed half-way leaves a temporary file: the next start of the game or of a
// dedicated server removes them all, and nothing that is not a leftover of morkvale's own.
TEST(MorkvaleStartUp, AStartRemovesWhatKilledWritesLeftAndNothingElse) {
  namespace fs = std::filesystem;
  morkvale::TurnLogHeader header;
  header.startTime = 1'700'000'000;
  morkvale::TurnLog log(header);
  const uint8_t moves[morkvale::kClientSlots] = {3, 0, 0, 0};
  for (int turn = 0; turn < 2000; ++turn) log.Turn(static_cast<uint16_t>(turn), 0x1, moves);
  ASSERT_GT(log.Encode().size(), 1024u) << "large enough to be killed half-way";
  const char* others[] = {"replays/notes.txt.replacing-a1B2c3", "client/palette.cfg.replacing-a1B2c3",
                          "replays/replay-20231114-221320-07.mvr.replacing-abc", "replays/replay-20231114-221320-07.mvr"};
  for (bool server : {false, true}) {
    SCOPED_TRACE(server ? "a dedicated server" : "the game");
    morkvale_test::DataCopy data;
    ASSERT_TRUE(test_kit::KilledDuringAWrite([&log] {
      std::string name, reason;
      morkvale::WriteRecording(morkvale::ReplaysDirectory(), log, &name, &reason);
    }));
    ASSERT_TRUE(test_kit::KilledDuringAWrite([&log] {
      std::string name = "replay-20231114-221320-07.mvr", reason;
      morkvale::WriteRecording(morkvale::ReplaysDirectory(), log, &name, &reason);
    }));
    ASSERT_TRUE(test_kit::KilledDuringAWrite(
        [] {
          std::string reason;
          morkvale::SaveClientConfig(morkvale::ClientConfig(), &reason);
        },
        8));
    data.Dir().Write("last_address.cfg.replacing-Zz9xY8", "192.0");
    for (const char* other : others) data.Dir().Write(other, "not a leftover of morkvale's");
    std::vector<std::string> leftovers;
    for (const char* dir : {".", "client", "replays"}) {
      for (const fs::directory_entry& entry : fs::directory_iterator(data.Dir().Path(dir))) {
        const std::string name = entry.path().filename().string();
        if (name.find(".replacing-") == std::string::npos) continue;
        test_kit::LeftByAnEarlierRun(entry.path().string());
        if (std::find(std::begin(others), std::end(others), std::string(dir) + "/" + name) == std::end(others))
          leftovers.push_back(entry.path().string());
      }
    }
    ASSERT_EQ(leftovers.size(), 4u) << "two recordings, the settings and the address";
    const Started started = StartGameOrServer(server);
    EXPECT_TRUE(started.ok) << started.said;
    for (const std::string& leftover : leftovers) EXPECT_FALSE(fs::exists(leftover)) << leftover;
    for (const char* other : others) EXPECT_EQ(data.Dir().Read(other), "not a leftover of morkvale's") << other;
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
