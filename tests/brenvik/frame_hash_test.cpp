// Every frame the game shows, fingerprinted: scripted runs through the world, the shop, talk,
// the menus, the deck viewer, the map editor and both duels, each compared with the hash of all
// its frames as the game drew them when this test was recorded. A change of drawing code that
// keeps every pixel keeps these values; a change that moves one pixel shows here.
//
// When a picture is changed on purpose, run the test with RECORD_RUNS=1, check the new frames by
// eye (tools/capture) and copy the printed "recorded" lines into kRecorded.
#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "brenvik/game.h"
#include "brenvik/duel/duel_launcher.h"
#include "brenvik/duels.h"
#include "platform/testing.h"
#include "tests/brenvik/fixture.h"
#include "tests/common/frame_hash.h"

using namespace brenvik;  // the game under test

namespace {

using brenvik_test::BrenvikGameTest;
using brenvik_test::ScratchDir;

// FNV-1a over the visible pixels of every shown frame, row by row (the pitch's padding is left
// out), then over the frame's own hash into the run's.
constexpr uint64_t kFnvOffset = 1469598103934665603ull;
constexpr uint64_t kFnvPrime = 1099511628211ull;

uint64_t Mix(uint64_t hash, const uint8_t* bytes, size_t size) {
  for (size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * kFnvPrime;
  return hash;
}

class FrameHashes {
 public:
  // `watch` runs after every frame too (a scenario checks where it has been).
  explicit FrameHashes(std::function<void()> watch = nullptr) : watch_(std::move(watch)) {
    platform::SetFrameHook([this](SDL_Surface* screen, int) {
      Add(screen);
      if (watch_) watch_();
    });
  }
  ~FrameHashes() { platform::SetFrameHook(nullptr); }
  FrameHashes(const FrameHashes&) = delete;
  FrameHashes& operator=(const FrameHashes&) = delete;

  int frames() const { return frames_; }
  uint64_t hash() const { return hash_; }
  size_t distinct() const { return seen_.size(); }

 private:
  void Add(SDL_Surface* screen) {
    SDL_LockSurface(screen);
    uint64_t frame = kFnvOffset;
    const size_t rowBytes = static_cast<size_t>(screen->w) * screen->format->BytesPerPixel;
    for (int y = 0; y < screen->h; ++y) {
      frame = Mix(frame, static_cast<const uint8_t*>(screen->pixels) + y * screen->pitch, rowBytes);
    }
    SDL_UnlockSurface(screen);
    hash_ = Mix(hash_, reinterpret_cast<const uint8_t*>(&frame), sizeof frame);
    // BRENVIK_FRAME_DIR=DIR keeps every frame as a PNG, to look at what a changed hash means.
    if (const char* dir = std::getenv("BRENVIK_FRAME_DIR")) {
      char name[32];
      std::snprintf(name, sizeof name, "_%05d.png", frames_ + 1);
      platform::WritePng(screen, std::string(dir) + "/" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name() + name);
    }
    seen_.insert(frame);
    ++frames_;
  }

  std::function<void()> watch_;
  int frames_ = 0;
  uint64_t hash_ = kFnvOffset;
  std::set<uint64_t> seen_;
};

struct Recorded {
  const char* name;
  int frames;
  uint64_t hash;
};

// Recorded from the build the refactoring started from.
constexpr Recorded kRecorded[] = {
    {"title", 32, 0x2f373e8df8d7e38eull},  // the project's version and "Code & Graphics" on the credits; the PC
                                           // keys on the splash
    {"title_handheld", 32, 0x461dd124d5538deaull},  // the same on the handheld: its keys on the splash
    {"world", 148, 0x5b8ac15fa893f70cull},  // windows in Home's wall blocks, stairs in the shop
    {"shop", 155, 0x42a55526d62788f6ull},   // rules page 2 rewrapped inside its frame, corrected talk
                                           // and rules texts
    {"talk", 89, 0x0e8302fb157da59full},    // "Come on, let's duel!", "A tree."
    {"menus", 99, 0x61a9480efefbfde2ull},   // rules page 2, as in the shop run; "Top speed", "Cylinders"
    {"deck_viewer", 62, 0x269ce519e29c4d20ull},
    {"map_editor", 82, 0xc73c8bf309e1b334ull},  // Home's windows
    {"trumps", 899, 0x76a22c2861e66545ull},  // "CPU turn", "CPU won"
    {"ten_card_battle", 524, 0x81e2acdaee375f54ull},
};

const Recorded& RecordedFor(const std::string& name) {
  for (const Recorded& r : kRecorded) {
    if (name == r.name) return r;
  }
  static const Recorded none{"", -1, 0};
  return none;
}

// Compares a run with its recorded values and prints the line to record when they differ; with
// RECORD_RUNS set it prints the line and compares nothing.
void ExpectRecorded(const char* name, const FrameHashes& run) {
  const Recorded& want = RecordedFor(name);
  const bool same = want.frames == run.frames() && want.hash == run.hash();
  if (!same || test_kit::RecordingRuns()) {
    std::printf("recorded: {\"%s\", %d, 0x%016" PRIx64 "ull},\n", name, run.frames(), run.hash());
  }
  if (test_kit::RecordingRuns()) GTEST_SKIP() << "recording: " << name;
  EXPECT_EQ(run.frames(), want.frames) << name;
  EXPECT_EQ(run.hash(), want.hash) << name;
}

// Follows a script whose frame numbers count from the flips already shown.
void RunScript(const std::string& text) {
  std::vector<platform::ScriptStep> steps;
  std::string error;
  ASSERT_TRUE(platform::ParseScript(text, &steps, &error)) << error;
  const Uint32 base = static_cast<Uint32>(platform::FramesShown());
  for (platform::ScriptStep& step : steps) step.at += base;
  platform::AddScript(steps);
}

// Presses (down and up at once) of the given inputs (button names, or "key:NAME"), one every
// `gap` flips from the next flip.
std::string Taps(const std::vector<std::string>& inputs, int gap = 3) {
  std::string text;
  int frame = 1;
  for (const std::string& input : inputs) {
    const bool key = input.rfind("key:", 0) == 0;
    const std::string what = key ? "f key " + input.substr(4) : "f button " + input;
    text += std::to_string(frame) + what + " down\n" + std::to_string(frame) + what + " up\n";
    frame += gap;
  }
  return text;
}

// The window's close button, then B for Yes, from the given flip.
std::string QuitYes(int frame) {
  return std::to_string(frame) + "f quit\n" + std::to_string(frame + 2) + "f button B down\n" +
         std::to_string(frame + 2) + "f button B up\n";
}

// With BRENVIK_TRACE set, one line per frame on standard error: where the player is.
void Trace(const brenvik::Game& game) {
  if (std::getenv("BRENVIK_TRACE") == nullptr) return;
  std::fprintf(stderr, "frame %d map %d x %d y %d facing %c\n", platform::FramesShown(), game.World().CurrentMap(),
               game.Player().playerX, game.Player().playerY, game.Player().facing);
}

// The bytes of a file as lower-case hexadecimal.
std::string FileHex(const char* name) {
  std::ifstream in(name, std::ios::binary);
  std::string hex;
  char digits[4];
  for (auto it = std::istreambuf_iterator<char>(in); it != std::istreambuf_iterator<char>(); ++it) {
    std::snprintf(digits, sizeof digits, "%02x", static_cast<unsigned char>(*it));
    hex += digits;
  }
  return hex;
}

class BrenvikFrameHashTest : public BrenvikGameTest {
 protected:
  void SetUp() override {
    BrenvikGameTest::SetUp();
    game.Duels().Entry() = game.Duels().PlayingEntry();  // the real duels and viewer, not recorders
    game.Random().Seed(20061211);
  }
  // Puts the player somewhere on a built-in map.
  void Place(int map, int x, int y, char facing) {
    game.World().InstallMap(map);
    game.Player().playerX = x;
    game.Player().playerY = y;
    game.Player().facing = facing;
  }
  // Runs the world on a script; the quit question at its end is answered Yes. On a PC that ends
  // the program: the next run plays on in the same one.
  void World(const std::string& script) {
    RunScript(script);
    game.World().Resume();
    game.RunWorld();
    platform::CancelQuitRequest();
  }
};

TEST_F(BrenvikFrameHashTest, SplashTitleCreditsAndFreeGameMenu) {
  ScratchDir dir;
  FrameHashes run;
  // Splash; title: down to Credits and back, Load Game without a save, Free Game moved through
  // and left by Back, then New Game.
  RunScript(Taps({"B", "DOWN", "DOWN", "DOWN", "B", "Y", "UP", "B", "UP", "UP", "B", "DOWN", "DOWN", "UP",
                  "DOWN", "B", "UP", "key:s", "B"}));
  game.ShowSplash();
  EXPECT_TRUE(game.TitleMenu());
  EXPECT_EQ(game.World().CurrentMap(), 104);
  ExpectRecorded(platform::IsHandheld() ? "title_handheld" : "title", run);
}

TEST_F(BrenvikFrameHashTest, WalkThroughEveryMap) {
  ScratchDir dir;
  std::set<int> maps;
  game.World().NewGame();
  FrameHashes run([&] {
    maps.insert(game.World().CurrentMap());
    Trace(game);
  });
  // Home to the world map (card shop), up the shop's stairs and down again, to the world map
  // (park), then the four park maps; the quit question answered No once and Yes at the end.
  World(std::string(brenvik_test::kHomeToTheShopStairs) + R"(
    49f button UP down
    52f button UP up
    54f button LEFT down
    56f button LEFT up
    58f button RIGHT down
    60f button RIGHT up
    62f button DOWN down
    66f button DOWN up
    68f button RIGHT down
    72f button RIGHT up
    76f tap RIGHT
    79f tap B
    83f button LEFT down
    92f button LEFT up
    95f button LEFT down
    101f button LEFT up
    103f button DOWN down
    107f button DOWN up
    109f quit
    111f tap RIGHT
    114f tap B
    117f button DOWN down
    122f button DOWN up
    124f button RIGHT down
    130f button RIGHT up
    132f button UP down
    134f button UP up
    136f tap A
    138f button RIGHT down
    141f button RIGHT up
    143f tapkey s
    144f tapkey d
    146f quit
    148f tap B
  )");
  EXPECT_EQ(maps, (std::set<int>{100, 101, 102, 103, 104, 105, 106}));
  ASSERT_TRUE(game.SaveFile().Save());
  const std::string bytes = FileHex("save.dat");
  // Column 1, row 3 of map 103 facing right, no deck, 10.00.
  EXPECT_EQ(bytes, "010000000300000067000000720000000000244000000000");
  ExpectRecorded("world", run);
}

TEST_F(BrenvikFrameHashTest, CardShopAndTheInGameMenus) {
  game.World().NewGame();
  // The viewer's deck finds the card pictures in the data directory: built before leaving it.
  game.Player().ownsDeck = 1;
  RunScript(Taps({"Y"}));
  game.Duels().ViewDeck();
  game.Player().ownsDeck = 0;
  ScratchDir dir;
  Place(105, 4, 5, 'l');  // before the counter
  FrameHashes run;
  // The shop: Talk, Buy answered No, Buy answered Yes, Talk, Buy (sold out), a screenshot, Back.
  // The in-game menu: the deck viewer, the three rules pages, Save, the option menu's Load,
  // Save and moves, then Quit.
  World(Taps({"B",   "DOWN", "B", "B",    "UP",   "B",     "LEFT", "B",    "B",    "B",    "DOWN", "B",
              "B",   "UP",   "B", "key:s", "DOWN", "DOWN", "B",    "X",    "B",    "DOWN", "B",    "Y",
              "DOWN", "B",   "B", "B",     "B",    "DOWN", "B",    "DOWN", "B",    "DOWN", "B",    "B",
              "DOWN", "B",   "DOWN", "B",  "B",    "UP",   "UP",   "B",    "B",    "DOWN", "DOWN", "B",
              "LEFT", "B",   "B", "B"}));
  EXPECT_EQ(game.Player().ownsDeck, 1);
  EXPECT_TRUE(game.World().QuitRequested());
  const std::string bytes = FileHex("save.dat");
  // Saved from the in-game menu at the counter: the deck bought, 0.10 left.
  EXPECT_EQ(bytes, "0400000005000000690000006c0100009999b93f80999999");
  ExpectRecorded("shop", run);
}

TEST_F(BrenvikFrameHashTest, TalkBoardMessagesAndOffers) {
  ScratchDir dir;
  game.World().NewGame();
  FrameHashes run([&] { Trace(game); });
  Place(100, 5, 6, 'd');  // a tree
  World(Taps({"B", "B", "key:s", "key:space", "key:space", "RIGHT", "A"}) + QuitYes(25));
  Place(101, 1, 5, 'u');  // the Trumps player, without a deck
  World(Taps({"B", "B"}) + QuitYes(10));
  game.Player().ownsDeck = 1;
  Place(102, 3, 2, 'l');  // the second Trumps player, answered No
  World(Taps({"B", "LEFT", "RIGHT", "LEFT", "B"}) + QuitYes(20));
  Place(105, 4, 2, 'l');  // the notice board
  World(Taps({"B", "key:s", "Y"}) + QuitYes(12));
  game.Player().ownsDeck = 0;
  Place(104, 2, 4, 'd');  // a chair at home, without a deck
  World(Taps({"B", "key:return", "key:space"}) + QuitYes(12));
  ExpectRecorded("talk", run);
}

TEST_F(BrenvikFrameHashTest, MenusOnTheirOwn) {
  ScratchDir dir;
  game.World().NewGame();
  FrameHashes run;
  // Rules: to page 3 and past it, back to 2, then Back. Option: Load without a save, Save
  // answered No then Yes, down to Back and up, Return. In-game: Save, Deck without a deck, Y.
  RunScript(Taps({"B", "B", "B", "DOWN", "B", "B", "UP", "B", "DOWN", "DOWN", "key:s", "B"}));
  game.Menus().RulesScreen();
  RunScript(Taps({"B", "B", "DOWN", "B", "LEFT", "B", "B", "B", "DOWN", "DOWN", "UP", "key:return"}));
  game.Menus().OptionMenu();
  RunScript(Taps({"DOWN", "DOWN", "B", "B", "UP", "UP", "B", "DOWN", "key:s", "Y"}));
  game.Menus().GameMenu();
  ExpectRecorded("menus", run);
}

// The duels and the viewer run in the data directory, where the card pictures are.
TEST_F(BrenvikFrameHashTest, DeckViewerBrowsesTheCards) {
  game.World().NewGame();
  game.Player().ownsDeck = 1;
  FrameHashes run;
  RunScript(Taps({"B", "DOWN", "B", "B", "B", "DOWN", "B", "DOWN", "B", "UP", "UP", "B", "UP", "UP", "UP", "B",
                  "DOWN", "DOWN", "B", "UP", "B"}));
  game.Duels().ViewDeck();
  ExpectRecorded("deck_viewer", run);
}

TEST_F(BrenvikFrameHashTest, MapEditorDrawsAndLeaves) {
  ScratchDir dir;
  game.World().NewGame();
  FrameHashes run;
  World(R"(
    2f tapkey e
    6f key down down
    9f key down up
    11f key right down
    15f key right up
    17f tapkey w
    19f tapkey w
    21f tapkey space
    23f tapkey q
    25f tapkey a
    27f tapkey space
    29f key left down
    31f key left up
    33f tapkey s
    35f key up down
    37f key up up
    39f tapkey space
    41f tapkey t
    43f tapkey e
    47f button RIGHT down
    58f button RIGHT up
    60f tapkey r
    62f button RIGHT down
    70f button RIGHT up
    74f tap B
    80f quit
    82f tap B
  )");
  ExpectRecorded("map_editor", run);
}

// The duels take every press that arrives while they wait: B on every frame (and Down now and
// then, for other categories) plays a whole game. Once `done` sees the end, `after` runs.
class DuelDriver {
 public:
  DuelDriver(int downEvery, std::function<bool(SDL_Surface*)> done) : downEvery_(downEvery), done_(std::move(done)) {}
  // Call after every frame.
  void Frame(SDL_Surface* screen) {
    ++frames_;
    if (finished_) return;
    if (done_(screen)) {
      finished_ = true;
      return;
    }
    if (downEvery_ > 0 && frames_ % downEvery_ == 0) brenvik_test::Press(platform::kDown);
    brenvik_test::Press(platform::kB);
  }
  bool finished() const { return finished_; }

 private:
  int downEvery_;
  std::function<bool(SDL_Surface*)> done_;
  int frames_ = 0;
  bool finished_ = false;
};

TEST_F(BrenvikFrameHashTest, TrumpsPlayedToTheEnd) {
  game.World().NewGame();
  game.Player().ownsDeck = 1;
  DuelDriver driver(5, [](SDL_Surface*) { return false; });
  FrameHashes run([&] { driver.Frame(Screen()); });
  game.Duels().Start(kDuelTrumps, true);
  EXPECT_GT(run.distinct(), 50u);  // a whole game, not a frame repeated
  ExpectRecorded("trumps", run);
}

TEST_F(BrenvikFrameHashTest, TenCardBattleWithItsResultKeys) {
  game.World().NewGame();
  game.Player().ownsDeck = 1;
  const auto onResult = [this](SDL_Surface* screen) {
    return brenvik_test::TextShown(screen, Pictures()[Picture::Font], "with", 68 + 8 * 8, 105) ||
           brenvik_test::TextShown(screen, Pictures()[Picture::Font], "with", 68 + 9 * 8, 105) ||
           brenvik_test::TextShown(screen, Pictures()[Picture::Font], "with", 68 + 2 * 8, 105);
  };
  DuelDriver driver(7, onResult);
  int resultFrame = 0;
  FrameHashes run([&] {
    driver.Frame(Screen());
    if (!driver.finished()) return;
    // The result screen's keys: reshuffle, turn the player's cards twice, the developer keys,
    // then B leaves.
    ++resultFrame;
    if (resultFrame == 2) brenvik_test::PressKey(SDLK_v);
    if (resultFrame == 4) brenvik_test::PressKey(SDLK_b);
    if (resultFrame == 6) brenvik_test::PressKey(SDLK_b);
    if (resultFrame == 8) brenvik_test::Press(platform::kDown);
    if (resultFrame == 9) brenvik_test::Press(platform::kRight);
    if (resultFrame == 11) brenvik_test::Press(platform::kB);
  });
  game.Duels().Start(kDuelTenCardBattle, true);
  EXPECT_TRUE(driver.finished());
  ExpectRecorded("ten_card_battle", run);
}

}  // namespace
