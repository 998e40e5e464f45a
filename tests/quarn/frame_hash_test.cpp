// Frame hashes of scripted runs through every screen, compared with the values recorded in
// expected/frame_hashes.txt. A change to drawing or to the state behind it that alters a single
// pixel of these runs fails here. After an intentional picture change, record the values again
// with RECORD_RUNS=1 set (the run rewrites the file) and say why in the commit.
// QUARN_FRAME_HASH_PICTURES=DIR also writes every checkpoint frame there as a PNG, to look at.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "quarn/intro.h"
#include "quarn/lang/language_catalog.h"
#include "quarn/level_setup.h"
#include "quarn/menu.h"
#include "tests/common/frame_hash.h"
#include "tests/quarn/game_fixture.h"

namespace {


constexpr int kCheckpointEvery = 10;  // frames between recorded single-frame hashes
constexpr int kWallSets = 8;
constexpr uint64_t kChainPrime = 0x100000001b3ull;  // each frame's hash folded in whole

std::string ExpectedFile() { return std::string(QUARN_EXPECTED_DIR) + "/frame_hashes.txt"; }

std::string PictureDir() {
  const char* value = std::getenv("QUARN_FRAME_HASH_PICTURES");
  return value ? value : "";
}

// "scenario frame" -> hash, as the file holds them.
using HashTable = std::map<std::string, std::string>;

HashTable ReadHashes() {
  HashTable table;
  std::ifstream in(ExpectedFile());
  std::string scenario, frame, hash;
  while (in >> scenario >> frame >> hash) table[scenario + " " + frame] = hash;
  return table;
}

void WriteHashes(const HashTable& table) {
  std::ofstream out(ExpectedFile(), std::ios::trunc);
  for (const auto& [key, hash] : table) out << key << " " << hash << "\n";
}

class FrameHashTest : public quarn_test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    UsePack("English");
  }

  // Compares (or records) every hash of the test's scenarios once they have run.
  void TearDown() override {
    Finish();
    HashTable table = ReadHashes();
    if (test_kit::RecordingRuns()) {
      for (auto it = table.begin(); it != table.end();) {
        const bool ours = scenarios_.count(it->first.substr(0, it->first.find(' '))) > 0;
        it = ours ? table.erase(it) : std::next(it);
      }
      for (const auto& [key, hash] : hashes_) table[key] = hash;
      WriteHashes(table);
    } else {
      for (const auto& [key, hash] : hashes_) {
        const auto expected = table.find(key);
        ASSERT_NE(expected, table.end()) << key << " has no recorded hash";
        EXPECT_EQ(hash, expected->second) << key;
      }
    }
    GameFixture::TearDown();
  }

  void UsePack(const std::string& name) {
    for (int i = 0; i < game.GetCatalog().PackCount(); ++i) {
      if (name == game.GetCatalog().PackName(i)) game.GetCatalog().LoadPack(i);
    }
    ASSERT_EQ(name, game.GetCatalog().PackName(game.GetCatalog().CurrentPack()));
  }

  // Starts a scenario: its own frame count, its own chain of every frame's hash, a fixed seed.
  void Begin(const std::string& scenario, unsigned seed) {
    Finish();
    scenario_ = scenario;
    scenarios_.insert(scenario);
    frame_ = 0;
    chain_ = test_kit::kHashStart;
    game.GetRandom().Seed(seed);
  }

  void Finish() {
    if (!scenario_.empty()) hashes_[scenario_ + " all"] = test_kit::Hex(chain_);
  }

  // Runs frames as the main loop does and hashes each of them.
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) {
      Frame();
      const uint64_t hash = test_kit::HashSurface(game.GetDisplay().screen);
      chain_ = (chain_ ^ hash) * kChainPrime;
      ++frame_;
      if (frame_ % kCheckpointEvery != 0) continue;
      hashes_[scenario_ + " " + std::to_string(frame_)] = test_kit::Hex(hash);
      if (!PictureDir().empty()) {
        platform::WritePng(game.GetDisplay().screen,
                           PictureDir() + "/" + scenario_ + "_" + std::to_string(frame_) + ".png");
      }
    }
  }

  // A press and release seen by the next frame, then `after` frames more.
  void Tap(int button, int after) {
    Hold(button, true);
    Hold(button, false);
    Run(1 + after);
  }

  // Holds a button for a number of frames.
  void HoldFor(int button, int frames) {
    Hold(button, true);
    Run(frames);
    Hold(button, false);
  }

  // A walk around the level's start: each way for a while (blocked ways leave him standing).
  void Walk() {
    using namespace platform;
    const int steps[][2] = {{kRight, 32}, {kDown, 32}, {kLeft, 32}, {kUp, 32}, {kRight, 16}, {kDown, 24}};
    for (const auto& step : steps) HoldFor(step[0], step[1]);
  }

  // START held for one frame opens the pause panel; held again it resumes.
  void PauseAndResume() {
    HoldFor(platform::kStart, 1);
    Run(4);
    HoldFor(platform::kStart, 1);
    Run(2);
  }

  // Puts the player with the key beside the exit door, lets the door fade and walks out.
  void OpenTheDoorAndLeave() {
    quarn::LevelState& level = game.GetWorld().level;
    const int n = level.mazeSize;
    int cx = level.exitX, cy = level.exitY, button = platform::kDown;
    if (level.exitX == 0) cx = 1, button = platform::kLeft;
    if (level.exitX == n - 1) cx = n - 2, button = platform::kRight;
    if (level.exitY == 0) cy = 1, button = platform::kUp;
    if (level.exitY == n - 1) cy = n - 2, button = platform::kDown;
    game.GetWorld().player.x = cx * quarn::kCellPixels;
    game.GetWorld().player.y = cy * quarn::kCellPixels;
    game.GetWorld().player.moving = 0;
    game.GetWorld().player.frame = 0.0f;
    level.keyState = 1;
    Run(16);
    HoldFor(button, 12);
    Run(4);
  }

  std::string scenario_;
  int frame_ = 0;
  uint64_t chain_ = test_kit::kHashStart;
  std::set<std::string> scenarios_;
  HashTable hashes_;
};

TEST_F(FrameHashTest, IntroFromFadeToPackCredits) {
  Begin("intro", 1);
  quarn::StartIntro(game.GetIntro());
  game.SetScreen(quarn::Intro);
  Run(1500);
  Tap(platform::kA, 4);
  EXPECT_EQ(game.Screen(), quarn::Menu);
}

TEST_F(FrameHashTest, MenuItemsPacksCreditsAndIdleReturn) {
  Begin("menu", 2);
  quarn::ScoreRecord& best = game.GetRecords().table[0];
  std::memcpy(best.name, "ZED", 4);
  best.levels = 14;
  best.diamonds = 30;
  for (int id = 1; id <= 12; ++id) quarn::AddTreasure(best, id);
  quarn::ScoreRecord& second = game.GetRecords().table[1];
  std::memcpy(second.name, "AB9", 4);
  second.levels = 3;
  for (int id : {20, 7, 13}) quarn::AddTreasure(second, id);
  game.GetRecords().newIndex = 1;
  game.SetScreen(quarn::Menu);
  game.GetMenu().idleStamp = platform::Ticks();
  Run(10);
  for (int i = 0; i < quarn::kMenuItems; ++i) Tap(platform::kDown, 4);
  Tap(platform::kDown, 4);  // the language item
  for (int i = 0; i < 3; ++i) Tap(platform::kRight, 4);
  Tap(platform::kLeft, 4);
  Tap(platform::kRight, 4);
  Tap(platform::kDown, 4);  // credits
  Tap(platform::kA, 100);
  EXPECT_EQ(game.Screen(), quarn::Credits);
  Tap(platform::kB, 1270);
  EXPECT_EQ(game.Screen(), quarn::Intro) << "the idle menu went back to the intro";
  Run(20);
}

TEST_F(FrameHashTest, PlayOnEveryWallSetWithTextsMinimapPauseDoorFadeAndCatch) {
  for (int set = 1; set <= kWallSets; ++set) {
    SCOPED_TRACE(set);
    Begin("wallset" + std::to_string(set), 100 + set);
    quarn::StartNewGame(game.Levels());
    game.SetScreen(quarn::Play);
    quarn::UseWallSet(game.GetWalls(), game.GetDisplay().screen, set);
    quarn::LoadStepSounds(game.GetSounds(), game.GetWalls().number);
    if (set == 3) game.GetWorld().level.particlesOn = 1;
    // The texts over the picture (announcement, pause title, catch line) on every set.
    game.GetWorld().level.announcedTreasure = set + 2;
    game.GetWorld().level.announcementTime = platform::Ticks();
    Walk();
    game.GetWorld().level.mapCarried = 1;
    HoldFor(platform::kY, 6);
    Run(2);
    PauseAndResume();
    const int levelBefore = game.GetWorld().level.levelsPlayed;
    OpenTheDoorAndLeave();
    EXPECT_EQ(game.GetWorld().level.levelsPlayed, levelBefore + 1) << "the exit was taken";
    quarn::UseWallSet(game.GetWalls(), game.GetDisplay().screen, set);
    game.GetWorld().minotaur.x = game.GetWorld().player.x;
    game.GetWorld().minotaur.y = game.GetWorld().player.y;
    Run(30);
    EXPECT_EQ(game.Screen(), quarn::Caught);
  }
}

TEST_F(FrameHashTest, CaughtFadeNameEntryAndTheNewRecord) {
  Begin("caught", 200);
  quarn::StartNewGame(game.Levels());
  game.SetScreen(quarn::Play);
  game.GetRecords().current.levels = 2;
  quarn::AddTreasure(game.GetRecords().current, 5);
  quarn::AddTreasure(game.GetRecords().current, 9);
  Run(4);
  game.GetWorld().minotaur.x = game.GetWorld().player.x;
  game.GetWorld().minotaur.y = game.GetWorld().player.y;
  game.GetWorld().minotaur.moving = 0;
  Run(1);
  EXPECT_EQ(game.Screen(), quarn::Caught);
  Run(140);
  HoldFor(platform::kA, 1);
  EXPECT_EQ(game.Screen(), quarn::NameEntry);
  using namespace platform;
  for (int button : {kDown, kDown, kRight, kUp, kUp, kUp, kRight, kDown, kDown, kDown, kLeft, kLeft, kRight}) {
    Tap(button, 2);
  }
  Tap(kA, 10);
  EXPECT_EQ(game.Screen(), quarn::Menu);
  EXPECT_EQ(game.GetRecords().newIndex, 0);
}

TEST_F(FrameHashTest, BonusLevelWithAnnouncementParticlesAndPause) {
  Begin("bonus", 300);
  quarn::StartNewGame(game.Levels());
  game.SetScreen(quarn::Play);
  game.GetWorld().level.levelInCycle = 4;
  quarn::StartNextLevel(game.Levels());
  ASSERT_TRUE(game.GetWorld().level.IsBonusLevel());
  game.GetWorld().level.particlesOn = 1;
  for (int id : {3, 17, 8, 1, 20, 11}) quarn::AddTreasure(game.GetRecords().current, id);
  game.GetWorld().level.announcedTreasure = 7;
  game.GetWorld().level.announcementTime = platform::Ticks();
  Walk();
  game.GetWorld().level.mapCarried = 1;
  HoldFor(platform::kY, 6);
  PauseAndResume();
  Run(240);
}

}  // namespace
