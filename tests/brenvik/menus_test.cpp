// The title menu's Load Game and Free Game, the credits, the in-game menu and the rules pages.
#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "brenvik/game.h"
#include "brenvik/menu_layout.h"
#include "tests/brenvik/fixture.h"
#include "brenvik/save_record.h"
#include "platform/version.h"

using namespace brenvik;  // the game under test

namespace {

using brenvik_test::BrenvikGameTest;
using brenvik_test::QuitAt;
using brenvik_test::ScratchDir;
using brenvik_test::Script;
using brenvik_test::Tap;
using brenvik_test::TapKey;
using brenvik_test::TextWatch;

TEST_F(BrenvikGameTest, TitleLoadGameStaysWithoutAFileAndEntersTheWorldWithOne) {
  ScratchDir dir;
  {
    // Down twice to Load Game; B finds no save.dat: the menu stays and says so until the cursor
    // moves. A damaged file says the same.
    TextWatch watch(Pictures()[Picture::Font], {{"Could not load game.", 12, 200}});
    // The close button then leaves (on a PC with Yes to the quit question, over a ninth frame).
    Script({Tap(1, platform::kDown), Tap(2, platform::kDown), Tap(3, platform::kB), Tap(6, platform::kUp),
            {QuitAt(8)}, Tap(9, platform::kB)});
    EXPECT_FALSE(game.TitleMenu());
    EXPECT_EQ(platform::FramesShown(), platform::IsHandheld() ? 8 : 9);
    EXPECT_EQ(watch.Frames("Could not load game."), 3);  // frames 4, 5 and 6
    EXPECT_FALSE(watch.OnLastFrame("Could not load game."));

  }
  {
    std::ofstream("save.dat", std::ios::binary) << "short";
    platform::Configure(platform::CurrentOptions());
    TextWatch watch(Pictures()[Picture::Font], {{"Could not load game.", 12, 200}});
    Script({Tap(1, platform::kDown), Tap(2, platform::kDown), Tap(3, platform::kB), {QuitAt(5)}, Tap(6, platform::kB)});
    EXPECT_FALSE(game.TitleMenu());
    EXPECT_EQ(watch.Frames("Could not load game."), 2);  // frames 4 and 5, until the close
    std::filesystem::remove("save.dat");
  }

  uint8_t bytes[kSaveRecordSize];
  EncodeSaveRecord(SaveState{3, 3, 106, 'u', 1, 0.1}, bytes);
  std::ofstream("save.dat", std::ios::binary).write(reinterpret_cast<const char*>(bytes), sizeof bytes);
  platform::Configure(platform::CurrentOptions());
  game.World().RequestQuit();
  Script({Tap(1, platform::kDown), Tap(2, platform::kDown), TapKey(3, SDLK_RETURN)});
  EXPECT_TRUE(game.TitleMenu());
  EXPECT_EQ(platform::FramesShown(), 4);
  EXPECT_EQ(game.World().CurrentMap(), 106);
  EXPECT_EQ(game.Player().playerX, 3);
  EXPECT_FALSE(game.World().QuitRequested());
}

TEST_F(BrenvikGameTest, FreeGameLendsTheDeckForOneDuelOnly) {
  // The free game's duels run with a deck even for a player who owns one: afterwards the flag
  // is 0 whatever it was. Return closes the menu; the pad only through Back.
  game.Player().ownsDeck = 1;
  Script({Tap(1, platform::kB), Tap(2, platform::kY), TapKey(3, SDLK_RETURN)});
  game.Menus().FreeGameMenu();
  EXPECT_EQ(game.Player().ownsDeck, 0);
  EXPECT_EQ(platform::FramesShown(), 4);
  ASSERT_EQ(duels.size(), 1u);
  EXPECT_EQ(duels[0].kind, 2);  // Trumps
  EXPECT_EQ(duels[0].ownsDeck, 1);
  duels.clear();
  game.Player().ownsDeck = 0;
  platform::Configure(platform::CurrentOptions());
  // Down to 10 Card Battle and play it; Down to Back and leave.
  Script({Tap(1, platform::kDown), Tap(2, platform::kB), Tap(3, platform::kDown), Tap(4, platform::kB)});
  game.Menus().FreeGameMenu();
  EXPECT_EQ(platform::FramesShown(), 5);
  ASSERT_EQ(duels.size(), 1u);
  EXPECT_EQ(duels[0].kind, 1);
  EXPECT_EQ(duels[0].ownsDeck, 1);
  EXPECT_EQ(game.Player().ownsDeck, 0);
}

TEST_F(BrenvikGameTest, CreditsShowUntilClosed) {
  const std::string version = std::string("Version ") + platform::kVersion;
  TextWatch watch(Pictures()[Picture::Font], {{"Code & Graphics: ilkan", 20, 64}, {version, 20, 84}, {"Thanks for playing!", 20, 104}});
  Script({Tap(2, platform::kY)});
  game.Menus().Credits();
  EXPECT_EQ(platform::FramesShown(), 3);
  EXPECT_EQ(watch.Frames("Code & Graphics: ilkan"), 3);
  EXPECT_EQ(watch.Frames(version), 3);
  EXPECT_EQ(watch.Frames("Thanks for playing!"), 3);
}

class BrenvikGameMenuTest : public BrenvikGameTest {
 protected:
  void SetUp() override {
    BrenvikGameTest::SetUp();
    game.World().NewGame();
  }
};

TEST_F(BrenvikGameMenuTest, DeckWithoutADeckIsAStatusAndMovingClearsIt) {
  TextWatch watch(Pictures()[Picture::Font], {{"You don't own a card deck.", 12, 208},
                              {"View the game rules.", 12, 220},
                              {"Your card deck:", 22, 80},
                              {"10.00$", 252, 220}});
  Script({Tap(1, platform::kB), Tap(3, platform::kDown), Tap(4, platform::kX)});
  game.Menus().GameMenu();
  EXPECT_EQ(watch.Frames("You don't own a card deck."), 2);
  EXPECT_EQ(watch.Frames("Your card deck:"), 0);
  EXPECT_TRUE(watch.OnLastFrame("View the game rules."));
  EXPECT_TRUE(watch.OnLastFrame("10.00$"));
  EXPECT_EQ(platform::FramesShown(), 5);
  EXPECT_EQ(viewerVisits, 0);
}

TEST_F(BrenvikGameMenuTest, OwnedDeckIsListed) {
  game.Player().ownsDeck = 1;
  game.Player().money = 10.0 - 9.9;
  TextWatch watch(Pictures()[Picture::Font], {{"Your card deck:", 22, 80}, {"Rally Deck (32 Cards)", 22, 92}, {"0.10$", 252, 220}});
  // B on Deck opens the viewer; Return then closes the menu.
  Script({Tap(1, platform::kB), TapKey(2, SDLK_RETURN)});
  game.Menus().GameMenu();
  EXPECT_EQ(viewerVisits, 1);
  EXPECT_EQ(watch.Frames("Your card deck:"), 3);
  EXPECT_EQ(watch.Frames("Rally Deck (32 Cards)"), 3);
  EXPECT_EQ(watch.Frames("0.10$"), 3);
}

TEST_F(BrenvikGameMenuTest, SaveFromTheMenuAndQuitFromItsOptionMenu) {
  ScratchDir dir;
  TextWatch watch(Pictures()[Picture::Font], {{"Game saved.", 12, 208}});
  // Save (third item), Yes. Then Option, Quit, Yes: both menus close without further input.
  Script({Tap(1, platform::kDown), Tap(2, platform::kDown), Tap(3, platform::kB), Tap(4, platform::kB),
          Tap(6, platform::kDown), Tap(7, platform::kB),  // option menu opens (frame 8)
          Tap(8, platform::kDown), Tap(9, platform::kDown), Tap(10, platform::kB), Tap(11, platform::kB)});
  game.Menus().GameMenu();
  EXPECT_EQ(watch.Frames("Game saved."), 2);
  EXPECT_TRUE(game.World().QuitRequested());
  // The option menu's closing frame is the last one; the in-game menu leaves before drawing.
  EXPECT_EQ(platform::FramesShown(), 12);
}

TEST_F(BrenvikGameMenuTest, RulesPagesStopAtBothEnds) {
  TextWatch watch(Pictures()[Picture::Font], {{"01 of 03", 245, 220},
                              {"03 of 03", 245, 220},
                              {"10 Card Battle Rules", 12, 12},
                              {"Trumps Rules", 12, 12},
                              {"Categories", 12, 12}});
  // Prev on page 1 stays; Next three times stays on page 3; Back closes.
  Script({Tap(1, platform::kDown), Tap(2, platform::kB), Tap(3, platform::kUp), Tap(4, platform::kB),
          Tap(5, platform::kB), Tap(6, platform::kB), Tap(7, platform::kUp), Tap(8, platform::kB)});
  game.Menus().RulesScreen();
  EXPECT_EQ(watch.Frames("01 of 03"), 4);
  EXPECT_EQ(watch.Frames("10 Card Battle Rules"), 4);
  EXPECT_EQ(watch.Frames("Trumps Rules"), 1);
  EXPECT_EQ(watch.Frames("Categories"), 4);
  EXPECT_TRUE(watch.OnLastFrame("03 of 03"));
  EXPECT_EQ(platform::FramesShown(), 9);
}

// Every pixel a page draws over its picture (text, items, cursor, page number) lies inside one of
// the picture's frames, never on a border or outside: the rules pages and the credits.
struct FramedPage {
  SDL_Surface* background;
  std::vector<brenvik::layout::Frame> frames;
};

// The drawn pixels of the shown frame outside every frame, as "x,y" of the first and a count.
std::string PixelsOutsideFrames(SDL_Surface* screen, const FramedPage& page) {
  int outside = 0;
  std::string first;
  for (int y = 0; y < screen->h; ++y) {
    for (int x = 0; x < screen->w; ++x) {
      if (brenvik_test::SameColour(brenvik_test::PixelAt(screen, x, y), brenvik_test::PixelAt(page.background, x, y)))
        continue;
      bool inside = false;
      for (const brenvik::layout::Frame& f : page.frames) inside = inside || brenvik::layout::Inside(f, x, y);
      if (inside) continue;
      if (outside++ == 0) first = std::to_string(x) + "," + std::to_string(y);
    }
  }
  return outside == 0 ? "" : std::to_string(outside) + " pixels, the first at " + first;
}

TEST_F(BrenvikGameMenuTest, EveryRulesPageStaysInsideItsFrames) {
  const std::vector<brenvik::layout::Frame> menuFrames = {
      brenvik::layout::kMenuTextFrame, brenvik::layout::kMenuItemFrame, brenvik::layout::kMenuCornerFrame};
  const FramedPage pages[] = {{Pictures()[Picture::MenuBackground], menuFrames},
                              {Pictures()[Picture::MenuBackground], menuFrames},
                              {Pictures()[Picture::CategoriesBackground], menuFrames}};
  std::vector<std::string> found;
  platform::SetFrameHook([&](SDL_Surface* screen, int frame) {
    if (frame <= 3) found.push_back(PixelsOutsideFrames(screen, pages[frame - 1]));
  });
  // Next, Next, then Y closes: frames 1, 2 and 3 show pages 1, 2 and 3.
  Script({Tap(1, platform::kB), Tap(2, platform::kB), Tap(3, platform::kY)});
  game.Menus().RulesScreen();
  platform::SetFrameHook(nullptr);
  ASSERT_EQ(found.size(), 3u);
  for (int page = 0; page < 3; ++page) EXPECT_EQ(found[page], "") << "rules page " << page + 1;
}

// The in-game and option menus draw everything (portrait, player and deck, items, status, each
// item's hint line, money) inside the same three frames of their own pictures.
TEST_F(BrenvikGameMenuTest, TheInGameAndOptionMenusStayInsideTheirFrames) {
  const std::vector<brenvik::layout::Frame> menuFrames = {
      brenvik::layout::kMenuTextFrame, brenvik::layout::kMenuItemFrame, brenvik::layout::kMenuCornerFrame};
  const int hintY = 220, statusY = 208, deckNameY = 92;
  const std::vector<brenvik_test::WatchedText> gameHints = {{"View your card deck.", 12, hintY},
                                                            {"View the game rules.", 12, hintY},
                                                            {"Save your game.", 12, hintY},
                                                            {"Option (Load, Save, Quit).", 12, hintY},
                                                            {"Back to game.", 12, hintY}};
  auto withGameHints = [&](brenvik_test::WatchedText more) {
    std::vector<brenvik_test::WatchedText> texts = gameHints;
    texts.push_back(more);
    return texts;
  };
  const struct {
    const char* name;
    int ownsDeck;
    Picture background;
    void (brenvik::Menus::*run)();
    int items;
    bool selectFirst;  // B on the first item
    std::vector<brenvik_test::WatchedText> shown;
  } cases[] = {
      {"in-game menu, Deck without a deck", 0, Picture::MenuBackground, &brenvik::Menus::GameMenu, 5, true,
       withGameHints({"You don't own a card deck.", 12, statusY})},
      {"in-game menu, the deck owned", 1, Picture::MenuBackground, &brenvik::Menus::GameMenu, 5, false,
       withGameHints({"Rally Deck (32 Cards)", 22, deckNameY})},
      {"option menu", 0, Picture::OptionBackground, &brenvik::Menus::OptionMenu, 4, false,
       {{"Load a game.", 12, hintY}, {"Save your game.", 12, hintY}, {"Quit to main menu.", 12, hintY},
        {"Back to game.", 12, hintY}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    platform::Configure(platform::CurrentOptions());
    game.Player().ownsDeck = c.ownsDeck;
    std::string outside;
    std::vector<bool> seen(c.shown.size(), false);
    platform::SetFrameHook([&](SDL_Surface* screen, int frame) {
      const std::string found = PixelsOutsideFrames(screen, {Pictures()[c.background], menuFrames});
      if (!found.empty() && outside.empty()) outside = "frame " + std::to_string(frame) + ": " + found;
      for (size_t i = 0; i < c.shown.size(); ++i) {
        const brenvik_test::WatchedText& t = c.shown[i];
        seen[i] = seen[i] || brenvik_test::TextShown(screen, Pictures()[Picture::Font], t.text, t.x, t.y);
      }
    });
    // B on the first item if asked, Down through every item to the last, then Y closes.
    std::vector<platform::ScriptStep> steps;
    if (c.selectFirst) steps = Tap(1, platform::kB);
    for (int item = 2; item <= c.items; ++item) {
      const auto down = Tap(static_cast<Uint32>(item), platform::kDown);
      steps.insert(steps.end(), down.begin(), down.end());
    }
    Script({steps, Tap(static_cast<Uint32>(c.items) + 1, platform::kY)});
    (game.Menus().*c.run)();
    platform::SetFrameHook(nullptr);
    EXPECT_EQ(outside, "");
    for (size_t i = 0; i < c.shown.size(); ++i) EXPECT_TRUE(seen[i]) << c.shown[i].text << " was not shown";
  }
}

TEST_F(BrenvikGameTest, TheCreditsStayInsideTheTitleBand) {
  std::string found = "not shown";
  platform::SetFrameHook([&](SDL_Surface* screen, int frame) {
    if (frame == 1) found = PixelsOutsideFrames(screen, {Pictures()[Picture::TitleBackground], {brenvik::layout::kTitleBandFrame}});
  });
  Script({Tap(1, platform::kY)});
  game.Menus().Credits();
  platform::SetFrameHook(nullptr);
  EXPECT_EQ(found, "");
}

}  // namespace
