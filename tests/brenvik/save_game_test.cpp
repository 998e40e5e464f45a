// save.dat: its byte layout, loading and saving, the refusal of short or damaged files, the
// option menu around them, and the start's removal of what killed writes left.
#include <SDL/SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "brenvik/game.h"
#include "brenvik/save_record.h"
#include "platform/paths.h"
#include "platform/testing.h"
#include "tests/brenvik/fixture.h"
#include "tests/common/killed_write.h"

using namespace brenvik;  // the game under test

namespace {

using brenvik_test::BrenvikGameTest;
using brenvik_test::QuitAt;
using brenvik_test::ScratchDir;
using brenvik_test::Script;
using brenvik_test::Tap;
using brenvik_test::TextWatch;
using Bytes = std::vector<uint8_t>;

Bytes ReadFile(const char* name) {
  std::ifstream in(name, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const char* name, const Bytes& bytes) {
  std::ofstream out(name, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

Bytes Encode(const SaveState& s) {
  uint8_t bytes[kSaveRecordSize];
  EncodeSaveRecord(s, bytes);
  return Bytes(bytes, bytes + kSaveRecordSize);
}

TEST_F(BrenvikGameTest, SavingANewGameWritesTheDocumentedBytes) {
  ScratchDir dir;
  game.World().NewGame();
  ASSERT_TRUE(game.SaveFile().Save());
  const Bytes expected = {5, 0, 0, 0, 5, 0, 0, 0, 104, 0, 0, 0, 'r', 0, 0, 0, 0x00, 0x00, 0x24, 0x40, 0, 0, 0, 0};
  EXPECT_EQ(ReadFile("save.dat"), expected);
}

TEST(BrenvikSaveRecord, MoneyIsTwoLittleEndianWordsHighWordFirst) {
  const SaveState afterPurchase{9, 5, 105, 'l', 1, 10.0 - 9.9};
  const Bytes bytes = Encode(afterPurchase);
  EXPECT_EQ(Bytes(bytes.begin() + 16, bytes.end()), (Bytes{0x99, 0x99, 0xB9, 0x3F, 0x80, 0x99, 0x99, 0x99}));
  SaveState read{};
  ASSERT_TRUE(DecodeSaveRecord(bytes.data(), bytes.size(), &read));
  EXPECT_EQ(read.playerX, 9);
  EXPECT_EQ(read.playerY, 5);
  EXPECT_EQ(read.mapNumber, 105);
  EXPECT_EQ(read.facing, 'l');
  EXPECT_EQ(read.ownsDeck, 1);
  EXPECT_EQ(read.money, 10.0 - 9.9);
}

struct DamagedCase {
  const char* name;
  size_t offset;  // byte to change (ignored when resizing)
  uint8_t value;
  int resize;     // -1 drops the last byte, 0 keeps 24
};

const DamagedCase kDamaged[] = {
    {"one byte short",        0, 0,    -1},
    {"column 10",             0, 10,    0},
    {"negative row",          7, 0xFF,  0},
    {"map 99",                8, 99,    0},
    {"map 107",               8, 107,   0},
    {"facing 'x'",           12, 'x',   0},
    {"deck flag 2",          13, 2,     0},
    {"money not a number",   19, 0x7F,  0},
    {"on the Trumps player", 0, 1,      0},  // (1, 4) of map 101: nobody stands there
};

TEST_F(BrenvikGameTest, ShortOrDamagedSaveFilesAreRefusedAndChangeNothing) {
  ScratchDir dir;
  const Bytes good = Encode(SaveState{3, 4, 101, 'd', 1, 0.5});
  for (const DamagedCase& c : kDamaged) {
    SCOPED_TRACE(c.name);
    Bytes bytes = good;
    if (c.resize < 0) bytes.pop_back();
    if (c.resize == 0) bytes[c.offset] = c.value;
    if (c.offset == 19) bytes[18] = 0xF8;  // exponent all ones and a fraction: NaN
    WriteFile("save.dat", bytes);
    game.World().NewGame();
    game.World().RequestQuit();
    EXPECT_FALSE(game.SaveFile().Load(game.World()));
    EXPECT_EQ(game.Player().playerX, 5);
    EXPECT_EQ(game.Player().playerY, 5);
    EXPECT_EQ(game.Player().mapNumber, 104);
    EXPECT_EQ(game.World().CurrentMap(), 104);
    EXPECT_EQ(game.Player().money, 10.0);
    EXPECT_TRUE(game.World().QuitRequested());
  }
  std::filesystem::remove("save.dat");
  EXPECT_FALSE(game.SaveFile().Load(game.World()));
  std::filesystem::create_directory("save.dat");  // opens, but reads nothing
  EXPECT_FALSE(game.SaveFile().Load(game.World()));
  // Neither a pipe without a writer nor an endless device holds the load: both are refused at once.
  std::filesystem::remove("save.dat");
  ASSERT_EQ(mkfifo("save.dat", 0600), 0);
  EXPECT_FALSE(game.SaveFile().Load(game.World()));
  std::filesystem::remove("save.dat");
  std::filesystem::create_symlink("/dev/zero", "save.dat");
  EXPECT_FALSE(game.SaveFile().Load(game.World()));
  EXPECT_EQ(game.Player().mapNumber, 104);
}

TEST_F(BrenvikGameTest, LoadingRestoresThePlayerAndTheBuiltInMap) {
  ScratchDir dir;
  // The game reads the record in one 24-byte piece: anything after it is never looked at.
  Bytes bytes = Encode(SaveState{3, 4, 101, 'd', 1, 0.5});
  bytes.insert(bytes.end(), {0xFF, 0xFF, 0xFF});
  WriteFile("save.dat", bytes);
  game.World().NewGame();
  game.World().RequestQuit();
  ASSERT_TRUE(game.SaveFile().Load(game.World()));
  EXPECT_EQ(game.Player().playerX, 3);
  EXPECT_EQ(game.Player().playerY, 4);
  EXPECT_EQ(game.Player().facing, 'd');
  EXPECT_EQ(game.Player().ownsDeck, 1);
  EXPECT_EQ(game.Player().money, 0.5);
  EXPECT_EQ(game.World().CurrentMap(), 101);
  EXPECT_FALSE(game.World().QuitRequested());
  EXPECT_STREQ(game.World().PlaceName(), "Park");
  EXPECT_EQ(game.World().ObjectAt(4, 1), 53);    // the Trumps player
  EXPECT_EQ(game.World().CellAt(0, 3).portalMap, 100);    // the way back north
  EXPECT_EQ(game.World().CellAt(5, 9).portalMap, 103);
}

TEST_F(BrenvikGameTest, ASaveThatCannotBeWrittenReportsFailure) {
  ScratchDir dir;
  std::filesystem::create_directory("save.dat");  // fopen for writing fails
  game.World().NewGame();
  EXPECT_FALSE(game.SaveFile().Save());
}

// Every step of the replacement that can fail: the old save stays byte for byte, no temporary
// file is left beside it, and both menus say "Could not save game.".
TEST_F(BrenvikGameTest, AFailedSaveKeepsTheOldFileAndSaysSo) {
  ScratchDir dir;
  const Bytes old = Encode(SaveState{3, 4, 101, 'd', 1, 0.5});
  const platform::ReplaceStep steps[] = {platform::ReplaceStep::Write, platform::ReplaceStep::Sync,
                                         platform::ReplaceStep::Close, platform::ReplaceStep::Rename};
  game.World().NewGame();
  for (platform::ReplaceStep step : steps) {
    SCOPED_TRACE(static_cast<int>(step));
    WriteFile("save.dat", old);
    platform::Configure(platform::CurrentOptions());
    platform::SetReplaceFault(step);
    TextWatch watch(Pictures()[Picture::Font], {{"Could not save game.", 12, 208}});
    // In-game menu: Down twice to Save, B, Yes; then Option, Save, Yes; Y and Y close both.
    Script({Tap(1, platform::kDown), Tap(2, platform::kDown), Tap(3, platform::kB), Tap(4, platform::kB),
            Tap(6, platform::kDown), Tap(7, platform::kB), Tap(8, platform::kDown), Tap(9, platform::kB),
            Tap(10, platform::kB)});
    int shown = 0;
    platform::SetFrameHook([&](SDL_Surface* screen, int frame) {
      shown += brenvik_test::TextShown(screen, Pictures()[Picture::Font], "Could not save game.", 12, 208) ? 1 : 0;
      if (frame == 12) brenvik_test::Press(platform::kY);
      if (frame == 13) brenvik_test::Press(platform::kY);
    });
    game.Menus().GameMenu();
    platform::SetReplaceFault(platform::ReplaceStep::None);
    EXPECT_GE(shown, 4);  // after the in-game menu's save and after the option menu's
    EXPECT_EQ(ReadFile("save.dat"), old);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(".")) names.push_back(entry.path().filename());
    EXPECT_EQ(names, std::vector<std::string>{"save.dat"});
  }
}

// A kill while save.dat or a screenshot is written leaves a temporary file beside it: the next
// start removes both, and nothing that is not a leftover of brenvik's own.
TEST_F(BrenvikGameTest, TheStartRemovesWhatKilledWritesLeftAndNothingElse) {
  namespace fs = std::filesystem;
  test_kit::ScratchDir scratch;
  platform::Places places;  // an installed game's: the player's files and pictures apart
  places.userFiles = true;
  places.userDir = scratch.Path("data");
  places.picturesDir = scratch.Path("pictures");
  platform::SetPlaces(places);
  game.World().NewGame();
  ASSERT_TRUE(test_kit::KilledDuringAWrite([this] { game.SaveFile().Save(); }, 8));
  ASSERT_TRUE(test_kit::KilledDuringAWrite([this] { game.Display().SaveScreenshot(); }));
  const char* others[] = {"pictures/holiday.png.replacing-a1B2c3", "pictures/screen1.bmp",
                          "pictures/screenshot.bmp.replacing-a1B2c3", "data/notes.txt.replacing-a1B2c3"};
  for (const char* other : others) scratch.Write(other, "not a leftover of brenvik's");
  std::vector<std::string> leftovers;
  for (const char* dir : {"data", "pictures"}) {
    for (const fs::directory_entry& entry : fs::directory_iterator(scratch.Path(dir))) {
      test_kit::LeftByAnEarlierRun(entry.path().string());
      const std::string name = std::string(dir) + "/" + entry.path().filename().string();
      if (std::find(std::begin(others), std::end(others), name) == std::end(others)) leftovers.push_back(name);
    }
  }
  EXPECT_EQ(leftovers.size(), 2u) << "one beside save.dat, one beside the screenshots";
  const auto restarted = std::make_unique<brenvik::Game>();
  EXPECT_EQ(restarted->Init(), brenvik::InitResult::Ok);
  for (const std::string& leftover : leftovers) EXPECT_FALSE(fs::exists(scratch.Path(leftover))) << leftover;
  for (const char* other : others) EXPECT_EQ(scratch.Read(other), "not a leftover of brenvik's") << other;
  platform::SetPlaces(platform::Places());
}

class BrenvikOptionMenuTest : public BrenvikGameTest {
 protected:
  void SetUp() override {
    BrenvikGameTest::SetUp();
    game.World().NewGame();
  }
};

TEST_F(BrenvikOptionMenuTest, SaveThenLoadReportsOnTheStatusLineAndMovingClearsIt) {
  ScratchDir dir;
  TextWatch watch(Pictures()[Picture::Font], {{"Game saved.", 12, 208},
                              {"Game loaded.", 12, 208},
                              {"Save your game.", 12, 220},
                              {"Load a game.", 12, 220}});
  // Down to Save, B, Yes; then Up to Load (clearing the status), B, Yes; Y closes.
  Script({Tap(1, platform::kDown), Tap(2, platform::kB), Tap(3, platform::kB), Tap(5, platform::kUp),
          Tap(6, platform::kB), Tap(7, platform::kB), Tap(9, platform::kY)});
  game.Player().playerX = 7;
  game.Menus().OptionMenu();
  const Bytes saved = ReadFile("save.dat");
  SaveState read{};
  ASSERT_TRUE(DecodeSaveRecord(saved.data(), saved.size(), &read));
  EXPECT_EQ(read.playerX, 7);
  EXPECT_EQ(watch.Frames("Game saved."), 2);      // frames 4 and 5
  EXPECT_EQ(watch.Frames("Save your game."), 3);  // frames 2, 4 and 5 (the question covers 3)
  EXPECT_TRUE(watch.OnLastFrame("Game loaded."));
  EXPECT_TRUE(watch.OnLastFrame("Load a game."));
}

TEST_F(BrenvikOptionMenuTest, FailuresShowTheirOwnStatus) {
  ScratchDir dir;
  std::filesystem::create_directory("save.dat");
  TextWatch watch(Pictures()[Picture::Font], {{"Could not save game.", 12, 208}, {"Could not load game.", 12, 208}});
  Script({Tap(1, platform::kB), Tap(2, platform::kB), Tap(4, platform::kDown), Tap(5, platform::kB),
          Tap(6, platform::kB), Tap(8, platform::kY)});
  game.Menus().OptionMenu();
  EXPECT_EQ(watch.Frames("Could not load game."), 2);
  EXPECT_TRUE(watch.OnLastFrame("Could not save game."));
}

TEST_F(BrenvikOptionMenuTest, QuitAskedFirst) {
  TextWatch watch(Pictures()[Picture::Font], {{"Quit to main menu.", 12, 220}});
  // Down twice to Quit, B, No: the menu stays on Quit. Then B, Yes: it closes by itself.
  Script({Tap(1, platform::kDown), Tap(2, platform::kDown), Tap(3, platform::kB), Tap(4, platform::kLeft),
          Tap(5, platform::kB), Tap(7, platform::kB), Tap(8, platform::kB)});
  game.Menus().OptionMenu();
  EXPECT_TRUE(game.World().QuitRequested());
  EXPECT_TRUE(watch.OnLastFrame("Quit to main menu."));
  EXPECT_EQ(platform::FramesShown(), 9);
}

// The close button (on a PC: with Yes to the quit question) leaves the menu without saving, and
// without ending the walk alone.
TEST_F(BrenvikOptionMenuTest, CloseButtonClosesWithoutSaving) {
  ScratchDir dir;
  Script({{QuitAt(1)}, Tap(2, platform::kB)});
  game.Menus().OptionMenu();
  EXPECT_EQ(platform::FramesShown(), 2);
  EXPECT_FALSE(std::filesystem::exists("save.dat"));
  EXPECT_FALSE(game.World().QuitRequested());
  EXPECT_EQ(game.EndRequested(), !platform::IsHandheld());
}

}  // namespace
