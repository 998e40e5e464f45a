// A recorded brenvik run replays frame for frame: a walk from home into the card shop, and a
// whole game of "Trumps" played to its end, each recorded from an input script on an uneven
// clock and replayed from the file alone.
#include "platform/recording.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "brenvik/duel/duel_launcher.h"
#include "brenvik/duels.h"
#include "brenvik/game.h"
#include "tests/brenvik/fixture.h"
#include "tests/common/headless.h"
#include "tests/common/recorded_run.h"
#include "tests/common/scratch_dir.h"

namespace {

constexpr int kShopFloor = 105;
constexpr int kMostDuelFrames = 2000;  // the script's length: the duel ends long before
constexpr size_t kLeastDuelFrames = 300;

// Home, out to the world map's card shop, into the shop and up its stairs; then the window's
// close button and Yes.
const std::string kWalkIntoTheShop = std::string(brenvik_test::kHomeToTheShopStairs) + "60f quit\n62f tap B\n";

// B pressed and let go in every frame, Down in every fifth: each category chosen and played at
// once, as fast as the duel takes them.
std::string DuelScript() {
  std::string script;
  for (int f = 1; f <= kMostDuelFrames; ++f) {
    const std::string at = std::to_string(f) + "f button ";
    if (f % 5 == 0) script += at + "DOWN down\n" + at + "DOWN up\n";
    script += at + "B down\n" + at + "B up\n";
  }
  return script;
}

class BrenvikRecordingTest : public testing::Test {
 protected:
  BrenvikRecordingTest() : previous_(std::filesystem::current_path()) {
    // The card pictures are read from the data directory; the run writes nothing there.
    std::filesystem::current_path(BRENVIK_DATA_DIR);
  }
  ~BrenvikRecordingTest() override { std::filesystem::current_path(previous_); }

  test_kit::RecordedRun Run() {
    platform::Options options = test_kit::HeadlessOptions();
    options.keys = platform::KeyMode::ArrowsOnly;
    const platform::RunIdentity identity{"brenvik", platform::HashDataFiles(".", {"gfx"}), {}};
    return test_kit::RecordedRun(options, identity, scratch_.Path("run.rec"));
  }

  static void ExpectSameFrames(const std::vector<uint64_t>& recorded, const std::vector<uint64_t>& replayed) {
    ASSERT_EQ(replayed.size(), recorded.size());
    for (size_t i = 0; i < recorded.size(); ++i) ASSERT_EQ(replayed[i], recorded[i]) << "frame " << i + 1;
  }

  std::filesystem::path previous_;
  test_kit::ScratchDir scratch_;
};

TEST_F(BrenvikRecordingTest, AWalkIntoTheShopReplaysFrameForFrame) {
  std::set<int> maps;
  brenvik::Game* current = nullptr;
  test_kit::RecordedRun run = Run();
  run.AtEveryFrame([&](int) {
    if (current) maps.insert(current->World().CurrentMap());
  });
  const auto play = [&] {
    brenvik::Game game;
    current = &game;
    ASSERT_EQ(game.Init(), brenvik::InitResult::Ok);
    game.World().NewGame();
    game.RunWorld();
    current = nullptr;
  };
  const auto recorded = run.Record(kWalkIntoTheShop, play);
  EXPECT_EQ(maps.count(kShopFloor), 1u) << "the walk reached the shop";
  ExpectSameFrames(recorded, run.Replay(play));
}

TEST_F(BrenvikRecordingTest, AWholeGameOfTrumpsReplaysFrameForFrame) {
  test_kit::RecordedRun run = Run();
  const auto play = [] {
    brenvik::Game game;
    ASSERT_EQ(game.Init(), brenvik::InitResult::Ok);
    game.World().NewGame();
    game.Player().ownsDeck = 1;
    game.Duels().PlayingEntry().startDuel(brenvik::kDuelTrumps, true);
  };
  const auto recorded = run.Record(DuelScript(), play);
  EXPECT_GE(recorded.size(), kLeastDuelFrames);
  EXPECT_LT(recorded.size(), static_cast<size_t>(kMostDuelFrames)) << "the duel ended by itself";
  ExpectSameFrames(recorded, run.Replay(play));
}

}  // namespace
