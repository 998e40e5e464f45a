// The main menu's SYSTEM CONFIG page in a whole headless game: opened by item 3 and left by START,
// B or BACK; each setting chosen with the pad, the name typed or picked; SAVE writes client.cfg
// whole, or nothing when nothing changed; the saved full-screen flag opens the display full screen.
#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "morkvale/main_loop.h"
#include "platform/paths.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "tests/morkvale/fixture.h"
#include "tests/pc_only.h"

namespace mv = morkvale;

namespace {

constexpr Uint32 kFrameMs = 16;
constexpr int kFadeFrames = 70;  // more than the menu's one-second fade
using Item = mv::ConfigPage::Item;

class ConfigPage : public morkvale_test::GameTest {
 protected:
  // A frame with the button held (or none), then 16 ms; after a press, one more frame with it
  // released, so that the next press of the same direction is a change again.
  void Frame(int button = -1) {
    if (button >= 0) platform::PushButton(button, true);
    game.RunFrame();
    platform::AdvanceClock(kFrameMs);
    if (button < 0) return;
    platform::PushButton(button, false);
    Frame();
  }
  void Type(SDLKey key) {
    platform::PushKey(key, true);
    Frame();
    platform::PushKey(key, false);
    Frame();
  }
  // The menu, item 3 chosen (up twice from item 0), its fade waited out.
  void OpenPage() {
    if (!started_) StartGame();
    started_ = true;
    Frame(platform::kStart);
    for (int i = 0; i < mv::kMenuItems && game.GetMenu().Selected() != 3; ++i) Frame(platform::kUp);
    ASSERT_EQ(game.GetMenu().Selected(), 3);
    Frame(platform::kA);
    for (int i = 0; i < kFadeFrames; ++i) Frame();
    ASSERT_TRUE(game.ConfigPageOpen());
  }
  void Select(Item item) {
    for (int i = 0; i < Item::kItems && Page().Selected() != item; ++i) Frame(platform::kDown);
    ASSERT_EQ(Page().Selected(), item);
  }
  std::string Row(int row) const {
    std::string text;
    for (int x = 0; x < 40; ++x) text += static_cast<char>(game.GetConsole().Glyph(x, row));
    return text;
  }
  std::string ClientConfigText() const { return data.Dir().Read(mv::kClientConfigFile); }
  const mv::ConfigPage& Page() const { return game.GetConfigPage(); }

  bool started_ = false;
};

}  // namespace

TEST_F(ConfigPage, ItemThreeOpensThePageDrawnLikeTheMenuAndStartBOrBackLeaveIt) {
  for (const int leave : {static_cast<int>(platform::kStart), static_cast<int>(platform::kB), -1}) {
    OpenPage();
    Frame();
    EXPECT_EQ(Row(1).substr(2, 13), "SYSTEM CONFIG");
    // Items right-aligned on the menu's rows, the settings beside them.
    EXPECT_EQ(Row(21).substr(8), " FULL SCREEN   off              ");
    EXPECT_EQ(Row(22).substr(8), " WINDOW SCALE  2                ");
    EXPECT_EQ(Row(23).substr(8), " RECORDING     on               ");
    EXPECT_EQ(Row(26).substr(8), " BACK                           ");
    EXPECT_EQ(static_cast<unsigned char>(Row(10)[0]) & 0xFE, 176) << "the shade background";
    SCOPED_TRACE(leave);
    if (leave < 0) {
      Select(Item::kBackItem);
      Frame(platform::kA);
    } else {
      Frame(leave);
    }
    EXPECT_FALSE(game.ConfigPageOpen());
    EXPECT_TRUE(game.MenuOpen());
    EXPECT_EQ(game.GetMenu().Selected(), 3) << "back on the item that opened the page";
  }
}

TEST_F(ConfigPage, EachSettingIsChosenAndSavedAsTheFilesLines) {
  OpenPage();
  Frame(platform::kA);  // full screen on
  Frame(platform::kDown);
  Frame(platform::kRight);
  Frame(platform::kRight);
  Frame(platform::kLeft);  // scale 2 -> 4 -> 3
  Frame(platform::kDown);
  Frame(platform::kRight);  // recording off
  Frame(platform::kDown);
  Frame(platform::kA);  // the name
  ASSERT_TRUE(Page().EditingName());
  platform::PushKey(SDLK_LSHIFT, true);
  Type(SDLK_a);
  platform::PushKey(SDLK_LSHIFT, false);
  Type(SDLK_d);
  Type(SDLK_z);  // Z also plays A: typed, it does not end the name
  Type(SDLK_SPACE);
  ASSERT_TRUE(Page().EditingName());
  EXPECT_EQ(Page().NameBeingEdited(), "Adz ");
  Frame(platform::kSelect);
  Frame(platform::kSelect);  // Backspace twice
  Frame(platform::kRight);   // the pad adds an "A"
  Frame(platform::kDown);    // and picks the one before it, round to "."
  Frame(platform::kDown);
  EXPECT_EQ(Page().NameBeingEdited(), "Ad-");
  Frame(platform::kUp);
  Frame(platform::kSelect);
  Type(SDLK_a);
  Frame(platform::kStart);  // Return ends the name
  ASSERT_FALSE(Page().EditingName());
  EXPECT_TRUE(game.ConfigPageOpen());
  EXPECT_EQ(Row(24).substr(8), " PLAYER NAME   Ada              ");

  Select(Item::kSaveItem);
  Frame(platform::kA);
  EXPECT_EQ(ClientConfigText(), "320 240 1\nscale 3\nrecording off\nname Ada\n");
  EXPECT_EQ(Page().Message(), "saved (screen: from the next start)");
  EXPECT_EQ(game.GetClientConfig(), Page().Settings()) << "the game uses what was saved";
  EXPECT_FALSE(game.GetClientConfig().recording);
  // Read back as the next start reads it.
  EXPECT_EQ(mv::LoadClientConfig(), Page().Settings());
  for (const auto& entry : std::filesystem::directory_iterator(data.Dir().Path("client")))
    EXPECT_EQ(entry.path().filename().string().find(".replacing-"), std::string::npos) << "no temporary file left";
}

TEST_F(ConfigPage, AScaleStaysWithinOneToEightAndAChoiceGoesRound) {
  OpenPage();
  Select(Item::kScaleItem);
  for (int i = 0; i < 3; ++i) Frame(platform::kLeft);
  EXPECT_EQ(Page().Settings().scale, 1);
  for (int i = 0; i < 10; ++i) Frame(platform::kRight);
  EXPECT_EQ(Page().Settings().scale, platform::kMaxScale);
  Frame(platform::kA);
  EXPECT_EQ(Page().Settings().scale, 1);
}

TEST_F(ConfigPage, APickedNameAndACancelledOne) {
  OpenPage();
  Select(Item::kNameItem);
  Frame(platform::kA);
  Frame(platform::kRight);  // "A"
  Frame(platform::kUp);
  Frame(platform::kUp);  // "C"
  Frame(platform::kRight);
  Frame(platform::kDown);  // "C."
  Frame(platform::kA);
  EXPECT_EQ(Page().Settings().name, "C.");
  Frame(platform::kA);  // again, and given up with L: the name stays
  Frame(platform::kSelect);
  Frame(platform::kL);
  EXPECT_FALSE(Page().EditingName());
  EXPECT_EQ(Page().Settings().name, "C.");
  // Blanks round a name are not kept; no more than sixteen characters go in.
  Frame(platform::kA);
  Type(SDLK_SPACE);
  Frame(platform::kStart);
  EXPECT_EQ(Page().Settings().name, "C.");
  Frame(platform::kA);
  for (int i = 0; i < 20; ++i) Type(SDLK_x);
  EXPECT_EQ(Page().NameBeingEdited(), "C.xxxxxxxxxxxxxx");
}

// Typed as synthetic input types (each key down and up within one frame, several keys a frame),
// the name keeps every character, its order and its capitals.
TEST_F(ConfigPage, ANameTypedFasterThanTheFramesKeepsEveryCharacter) {
  OpenPage();
  Select(Item::kNameItem);
  Frame(platform::kA);
  ASSERT_TRUE(Page().EditingName());
  const std::vector<std::string> typed = {"Bob", "by.", "77"};
  morkvale_test::TypeWithinFrames(typed);
  for (size_t i = 0; i < typed.size(); ++i) Frame();
  EXPECT_EQ(Page().NameBeingEdited(), "Bobby.77");
}

TEST_F(ConfigPage, NothingIsWrittenWhenNothingChanged) {
  std::filesystem::remove(data.Dir().Path(mv::kClientConfigFile));
  OpenPage();
  Frame(platform::kA);
  Frame(platform::kA);  // full screen on and off again
  Select(Item::kSaveItem);
  Frame(platform::kA);
  EXPECT_EQ(Page().Message(), "nothing changed");
  EXPECT_FALSE(std::filesystem::exists(data.Dir().Path(mv::kClientConfigFile)));
  // Changes left without SAVE are not kept either.
  Select(Item::kRecordingItem);
  Frame(platform::kA);
  Frame(platform::kB);
  EXPECT_FALSE(std::filesystem::exists(data.Dir().Path(mv::kClientConfigFile)));
  EXPECT_TRUE(game.GetClientConfig().recording);
  OpenPage();
  EXPECT_TRUE(Page().Settings().recording) << "the page opens on the settings in use";
}

TEST_F(ConfigPage, AFailedSaveIsShownAndKeepsTheOldFile) {
  OpenPage();
  const std::string before = ClientConfigText();
  Frame(platform::kA);
  Select(Item::kSaveItem);
  platform::SetReplaceFault(platform::ReplaceStep::Write);
  Frame(platform::kA);
  platform::SetReplaceFault(platform::ReplaceStep::None);
  EXPECT_EQ(Page().Message().rfind("cannot save: ", 0), 0u) << Page().Message();
  EXPECT_EQ(ClientConfigText(), before);
  EXPECT_EQ(game.GetClientConfig().fullScreen, 0);
}

// An installed game keeps the file among the player's settings, in the shipped layout.
TEST_F(ConfigPage, AnInstalledGameSavesAmongThePlayersSettings) {
  test_kit::ScratchDir home;
  struct PlacesBack {
    ~PlacesBack() { platform::SetPlaces(platform::Places{}); }
  } placesBack;
  platform::Places places;
  places.userFiles = true;
  places.userDir = home.Path("data");
  places.configDir = home.Path("config");
  platform::SetPlaces(places);
  OpenPage();
  Frame(platform::kA);
  Select(Item::kSaveItem);
  Frame(platform::kA);
  EXPECT_EQ(home.Read("config/client/client.cfg"), "320 240 1\nscale 2\nrecording on\nname\n");
  EXPECT_EQ(ClientConfigText(), "320 240 0\n") << "the shipped file stays as it is";
}

TEST(MorkvaleClientConfig, TheSavedFlagOpensTheDisplayFullScreenOnAPc) {
  SKIP_ON_HANDHELD("no window");
  for (const bool full : {true, false}) {
    morkvale_test::DataCopy data;
    data.Dir().Write(mv::kClientConfigFile, full ? "320 240 1\n" : "320 240 0\n");
    morkvale_test::ConfigureHeadless();
    mv::Game game;
    ASSERT_TRUE(game.Start());
    const Uint32 flags = SDL_GetVideoSurface()->flags;
    game.ShutDown();
    EXPECT_EQ((flags & SDL_FULLSCREEN) != 0, full);
  }
}

TEST(MorkvaleClientConfig, DamagedLinesAreNamedOnStandardErrorAndTheGameStarts) {
  morkvale_test::DataCopy data;
  data.Dir().Write(mv::kClientConfigFile, "320 240 0\nscale 0\nname Ada\n");
  morkvale_test::ConfigureHeadless();
  mv::Game game;
  testing::internal::CaptureStderr();
  const bool started = game.Start();
  const std::string said = testing::internal::GetCapturedStderr();
  game.ShutDown();
  EXPECT_TRUE(started);
  EXPECT_EQ(said, "morkvale: client/client.cfg: line 2: scale must be a whole number from 1 to 8; the default stays\n");
  EXPECT_EQ(game.GetClientConfig().scale, mv::kDefaultWindowScale);
  EXPECT_EQ(game.GetClientConfig().name, "Ada");
}

TEST(MorkvaleClientConfig, TheSavedScaleCountsUnlessTheCommandLineGivesOne) {
  SKIP_ON_HANDHELD("no window to scale");
  mv::ClientConfig config;
  config.scale = 5;
  struct Case {
    std::vector<std::string> words;
    int scale;
  };
  const Case cases[] = {{{"morkvale"}, 5},
                        {{"morkvale", "-host"}, 5},
                        {{"morkvale", "-scale", "3"}, 0},
                        {{"morkvale", "-headless", "-frames", "3"}, 0},
                        {{"morkvale", "-fullscreen"}, 5}};
  for (const Case& c : cases) {
    std::vector<char*> argv;
    for (const std::string& word : c.words) argv.push_back(const_cast<char*>(word.c_str()));
    EXPECT_EQ(mv::SavedScaleToUse(static_cast<int>(argv.size()), argv.data(), config), c.scale) << c.words.back();
  }
}
