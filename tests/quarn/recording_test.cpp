// A recorded quarn run replays frame for frame: a level where the Minotaur catches the player,
// and a bonus level with its diamonds and clock, each recorded from an input script on an
// uneven clock and replayed from the file alone.
#include "platform/recording.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "quarn/level_setup.h"
#include "quarn/game.h"
#include "tests/common/headless.h"
#include "tests/common/recorded_run.h"
#include "tests/quarn/temp_dir.h"

namespace {

constexpr int kFrameMs = 16;
constexpr int kMinotaurArrives = 120;  // the frame after which he stands on the player
constexpr size_t kLeastFrames = 150;

// Walks each way, pauses and resumes, presses the confirm buttons, then closes the window.
constexpr const char* kWalk = R"(
5f button RIGHT down
40f button RIGHT up
42f button DOWN down
75f button DOWN up
80f tap START
90f tap START
95f button LEFT down
115f button LEFT up
118f button UP down
130f button UP up
150f tap A
200f tap A
260f quit
)";

enum class Level { WithTheMinotaur, Bonus };
const char* NameOf(Level level) { return level == Level::Bonus ? "Bonus" : "WithTheMinotaur"; }
void PrintTo(Level level, std::ostream* out) { *out << NameOf(level); }

// The game as the program starts it, put on the level, then run by its own loop to the end.
void Play(Level level, std::unique_ptr<quarn::Game>& holder) {
  holder = std::make_unique<quarn::Game>();
  quarn::Game& game = *holder;
  ASSERT_TRUE(game.Start(0, nullptr));
  quarn::StartNewGame(game.Levels());
  game.SetScreen(quarn::Play);
  if (level == Level::Bonus) {
    game.GetWorld().level.levelInCycle = quarn::kBonusLevel - 1;
    quarn::StartNextLevel(game.Levels());
    ASSERT_TRUE(game.GetWorld().level.IsBonusLevel());
  }
  game.Run();
  game.ShutDown();
}

class QuarnRecordingTest : public testing::TestWithParam<Level> {};

TEST_P(QuarnRecordingTest, AReplayShowsEveryFrameOfTheRecordedRun) {
  quarn_test::DataDir data;
  const platform::RunIdentity identity{"quarn", platform::HashDataFiles(".", {"lang", "media"}), {}};
  test_kit::RecordedRun run(test_kit::HeadlessOptions(kFrameMs), identity, data.Path("run.rec"));
  std::unique_ptr<quarn::Game> game;
  bool caught = false;
  run.AtEveryFrame([&](int frame) {
    if (!game) return;
    if (GetParam() == Level::WithTheMinotaur && frame == kMinotaurArrives) {
      game->GetWorld().minotaur.x = game->GetWorld().player.x;
      game->GetWorld().minotaur.y = game->GetWorld().player.y;
    }
    caught = caught || game->Screen() == quarn::Caught;
  });
  const auto recorded = run.Record(kWalk, [&] { Play(GetParam(), game); });
  EXPECT_EQ(caught, GetParam() == Level::WithTheMinotaur);
  caught = false;
  const auto replayed = run.Replay([&] { Play(GetParam(), game); });
  EXPECT_EQ(caught, GetParam() == Level::WithTheMinotaur);
  EXPECT_GE(recorded.size(), kLeastFrames);
  ASSERT_EQ(replayed.size(), recorded.size());
  for (size_t i = 0; i < recorded.size(); ++i) ASSERT_EQ(replayed[i], recorded[i]) << "frame " << i + 1;
}

INSTANTIATE_TEST_SUITE_P(Levels, QuarnRecordingTest, testing::Values(Level::WithTheMinotaur, Level::Bonus),
                         [](const testing::TestParamInfo<Level>& level) { return NameOf(level.param); });

}  // namespace
