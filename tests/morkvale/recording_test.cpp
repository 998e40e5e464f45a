// A recorded morkvale run replays frame for frame: a walk with the main menu opened, recorded
// from an input script on an uneven clock and replayed from the file alone. A recording made by
// the PC build and kept in recorded/ replays to the frames kept beside it on every build, the
// handheld's included: the file does not depend on the machine. Re-record both (only after a
// change meant to alter what the player sees) with
//   RECORD_RUNS=1 morkvale_tests --gtest_filter='MorkvaleRecording.*'
#include "platform/recording.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "morkvale/main_loop.h"
#include "tests/common/frame_hash.h"
#include "tests/common/headless.h"
#include "tests/common/recorded_run.h"
#include "tests/morkvale/fixture.h"

namespace mv = morkvale;

namespace {

constexpr Uint32 kFrameMs = 16;
constexpr size_t kLeastFrames = 300;
constexpr unsigned kLeastTurns = 10;

// Walks right and down, opens the menu, moves through it and goes back to the game, walks on,
// then closes the window.
constexpr const char* kWalkAndMenu = R"(
20f button RIGHT down
90f button RIGHT up
100f tap DOWN
120f button DOWNRIGHT down
170f button DOWNRIGHT up
200f tap START
220f tap DOWN
240f tap DOWN
260f tap UP
280f tap UP
300f tap A
340f button LEFT down
400f button LEFT up
420f quit
)";

// The files the dungeon reads its level, tiles, texts, palette and font from.
platform::RunIdentity Identity() {
  return {"morkvale",
          platform::HashDataFiles(
              ".", {"client/palette.cfg", "data/str.dat", "data/tiledata.cfg", "data/maptest.map", "font/font.bmp"}),
          {}};
}

void Play(unsigned* turns) {
  mv::Game game;
  ASSERT_TRUE(game.Start());
  game.Run();
  *turns = game.GetServer().Turn();
  game.ShutDown();
}

std::vector<std::string> Lines(const std::vector<uint64_t>& frames) {
  std::vector<std::string> lines;
  for (size_t i = 0; i < frames.size(); ++i)
    lines.push_back("frame " + std::to_string(i + 1) + " " + test_kit::Hex(frames[i]));
  return lines;
}

TEST(MorkvaleRecording, AWalkWithTheMenuOpenedReplaysFrameForFrame) {
  morkvale_test::DataCopy data;
  test_kit::RecordedRun run(test_kit::HeadlessOptions(kFrameMs), Identity(), data.Dir().Path("run.rec"));
  unsigned recordedTurns = 0, replayedTurns = 0;
  const auto recorded = run.Record(kWalkAndMenu, [&] { Play(&recordedTurns); });
  const auto replayed = run.Replay([&] { Play(&replayedTurns); });
  EXPECT_GE(recorded.size(), kLeastFrames);
  EXPECT_GE(recordedTurns, kLeastTurns);
  EXPECT_EQ(replayedTurns, recordedTurns);
  ASSERT_EQ(replayed.size(), recorded.size());
  for (size_t i = 0; i < recorded.size(); ++i) ASSERT_EQ(replayed[i], recorded[i]) << "frame " << i + 1;
}

TEST(MorkvaleRecording, TheKeptRecordingReplaysToTheKeptFramesOnEveryBuild) {
  morkvale_test::DataCopy data;
  const std::string kept = std::string(MORKVALE_RECORDED_DIR) + "/walk_and_menu.rec";
  const std::string keptFrames = std::string(MORKVALE_RECORDED_DIR) + "/walk_and_menu_frames.txt";
  unsigned turns = 0;
  if (test_kit::RecordingRuns()) {
    test_kit::RecordedRun run(test_kit::HeadlessOptions(kFrameMs), Identity(), data.Dir().Path("run.rec"));
    const auto frames = run.Record(kWalkAndMenu, [&] { Play(&turns); });
    std::filesystem::copy_file(run.path(), kept, std::filesystem::copy_options::overwrite_existing);
    std::ofstream out(keptFrames);
    for (const std::string& line : Lines(frames)) out << line << "\n";
    GTEST_SKIP() << "recorded " << frames.size() << " frames into " << kept;
  }
  test_kit::RecordedRun run(test_kit::HeadlessOptions(kFrameMs), Identity(), kept);
  const std::vector<std::string> replayed = Lines(run.Replay([&] { Play(&turns); }));
  std::vector<std::string> expected;
  std::ifstream in(keptFrames);
  for (std::string line; std::getline(in, line);) expected.push_back(line);
  ASSERT_GE(expected.size(), kLeastFrames) << keptFrames;
  ASSERT_EQ(replayed.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) ASSERT_EQ(replayed[i], expected[i]);
}

}  // namespace
