// The main menu on the virtual clock: its page, moving the selection with wrap-around, the fade
// after a choice and what each item does at its end.
#include "morkvale/main_menu.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "morkvale/main_loop.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "tests/morkvale/fixture.h"

namespace mv = morkvale;

namespace {

constexpr Uint32 kFrameMs = 16;

class MorkvaleMenu : public morkvale_test::GameTest {
 protected:
  // Starts the game and opens the menu with START (held for one frame). frameStepMs > 0 lets
  // every shown frame move the clock on, for runs of the frame loop itself.
  void OpenMenu(Uint32 frameStepMs = 0) {
    StartGame(frameStepMs);
    platform::PushButton(platform::kStart, true);
    game.RunFrame();
    platform::PushButton(platform::kStart, false);
    ASSERT_TRUE(game.MenuOpen());
  }
  // One frame of the game with the button held (or not) during it; then 16 ms pass.
  void Frame(int button = -1) {
    if (button >= 0) platform::PushButton(button, true);
    game.RunFrame();
    if (button >= 0) platform::PushButton(button, false);
    platform::AdvanceClock(kFrameMs);
  }
  std::string Row(int row, int from, int length) const {
    std::string text;
    for (int x = from; x < from + length; ++x) text += static_cast<char>(Console().Glyph(x, row));
    return text;
  }
  const mv::Console& Console() const { return game.GetConsole(); }
  const mv::MainMenu& Menu() const { return game.GetMenu(); }
};

}  // namespace

TEST_F(MorkvaleMenu, PageLayout) {
  OpenMenu();
  const uint32_t count = game.FramesDrawn();
  Frame();
  const std::string title = mv::kMenuTitle;
  EXPECT_EQ(title, "MORKVALE ONLINE (alpha)");
  EXPECT_EQ(Row(1, 2, 23), title);
  const int lit = static_cast<int>((count / 2) % 23);
  for (int i = 0; i < 23; ++i) EXPECT_EQ(Console().Foreground(2 + i, 1), i == lit ? 3 : 1) << i;
  for (int k = 0; k < 5; ++k) EXPECT_EQ(Row(21 + k, 21, 19), mv::kBuiltInMenuItems[k]) << "right-aligned item " << k;
  const std::string author = mv::kMenuAuthor;
  EXPECT_EQ(Row(29, 40 - static_cast<int>(author.size()), static_cast<int>(author.size())), author);
  EXPECT_EQ(Console().Foreground(39, 29), 9);
  // The selected item (0) in colour 1 on a band colour; the others darker with distance.
  EXPECT_EQ(Console().Foreground(30, 21), 1);
  EXPECT_EQ(Console().Background(30, 21), ((count / 4) % 16) * 16 + 8);
  const int shades[5] = {1, 50, 98, 146, 194};
  for (int k = 1; k < 5; ++k) {
    EXPECT_EQ(Console().Foreground(30, 21 + k), shades[k]) << k;
    EXPECT_EQ(Console().Background(30, 21 + k), 0) << k;
  }
  // The background: shade glyphs in diagonal bands of colour 8.
  const int code = Console().Glyph(0, 10);
  EXPECT_TRUE(code == 176 || code == 177);
  EXPECT_EQ(Console().Foreground(6, 12), ((count / 2 + 6 / 2 + 12 / 4) % 16) * 16 + 8);
  EXPECT_EQ(Console().CursorX(), 39);
  EXPECT_EQ(Console().CursorY(), 29);
}

TEST_F(MorkvaleMenu, SelectionWrapsAround) {
  OpenMenu();
  struct Step {
    int button;
    int expected;
  };
  const Step steps[] = {{platform::kUp, 4},   {platform::kUp, 3},   {platform::kDown, 4},
                        {platform::kDown, 0}, {platform::kDown, 1}, {platform::kRight, 1}};
  for (const Step& s : steps) {
    Frame(s.button);
    EXPECT_EQ(Menu().Selected(), s.expected);
    Frame();  // released: the next press is a new direction change
  }
  // A held direction moves the selection once.
  platform::PushButton(platform::kDown, true);
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_EQ(Menu().Selected(), 2);
}

// Item 2 opens the REPLAY DIRECTORY page (replay_test), item 1 the MULTIPLAYER GAME page
// (net_page_test), item 3 the SYSTEM CONFIG page (config_page_test), each after the same fade.
TEST_F(MorkvaleMenu, MiddleItemsFadeAndOpenTheirPages) {
  OpenMenu();
  Frame(platform::kDown);
  Frame();
  Frame(platform::kDown);
  Frame();
  ASSERT_EQ(Menu().Selected(), 2);
  Frame(platform::kA);
  EXPECT_EQ(Menu().FadeLeft(), 1000);
  const int before = Console().Foreground(0, 10);
  Frame(platform::kDown);  // ignored while fading
  EXPECT_EQ(Menu().Selected(), 2);
  EXPECT_EQ(Console().Foreground(0, 10), before + 16) << "each fading frame is one level darker";
  const int selectedBackground = Console().Background(30, 23);
  EXPECT_TRUE(selectedBackground == 0 || selectedBackground == 1);
  for (int i = 0; i < 56; ++i) Frame();
  EXPECT_FALSE(game.ReplayPageOpen()) << "not before the fade ends";
  for (int i = 0; i < 14; ++i) Frame();
  EXPECT_LE(Menu().FadeLeft(), 0);
  EXPECT_TRUE(game.MenuOpen());
  EXPECT_TRUE(game.Running());
  EXPECT_TRUE(game.ReplayPageOpen());
  EXPECT_EQ(Menu().Selected(), 2);
  Frame(platform::kB);  // back from the page to the menu
  EXPECT_FALSE(game.ReplayPageOpen());
  Frame(platform::kDown);
  Frame(platform::kA);
  for (int i = 0; i < 62; ++i) Frame();
  EXPECT_FALSE(game.ConfigPageOpen()) << "not before the fade ends";
  for (int i = 0; i < 8; ++i) Frame();
  EXPECT_TRUE(game.MenuOpen());
  EXPECT_TRUE(game.ConfigPageOpen());
  EXPECT_EQ(Menu().Selected(), 3);
}

TEST_F(MorkvaleMenu, FadeLastsOneSecond) {
  OpenMenu();
  Frame(platform::kA);  // item 0: back to the game when the fade ends
  ASSERT_EQ(Menu().FadeLeft(), 1000);
  platform::AdvanceClock(1000 - kFrameMs - 1);
  Frame();
  EXPECT_TRUE(game.MenuOpen());
  EXPECT_EQ(Menu().FadeLeft(), 1);
  Frame();
  EXPECT_FALSE(game.MenuOpen());
  const uint32_t turnBefore = game.GetServer().Turn();
  Frame();
  EXPECT_EQ(game.GetServer().Turn(), turnBefore + 1) << "the world resumes at once after a long menu";
}

TEST_F(MorkvaleMenu, HoldingStartWhileChoosingTheGameReopensTheMenu) {
  OpenMenu();
  Frame(platform::kA);
  platform::PushButton(platform::kStart, true);
  int frames = 0;
  while (game.MenuOpen() && frames < 100) {
    Frame();
    ++frames;
  }
  EXPECT_EQ(frames, 63) << "the fade ends after one second of 16 ms frames";
  Frame();
  EXPECT_TRUE(game.MenuOpen()) << "START still held reopens the menu on the next frame";
  EXPECT_EQ(game.GetServer().Turn(), 0u);
}

TEST_F(MorkvaleMenu, ExitItemEndsTheLoop) {
  OpenMenu(kFrameMs);
  Frame(platform::kUp);
  Frame();
  ASSERT_EQ(Menu().Selected(), 4);
  Frame(platform::kA);
  game.Run();  // runs the rest of the fade, then ends
  EXPECT_FALSE(game.Running());
  EXPECT_LE(Menu().FadeLeft(), 0);
}

TEST_F(MorkvaleMenu, ItemTextsAsTheStringTableGivesThem) {
  data.Dir().Write("data/str.dat", "0 'First' 1 '' 2 'Third'\n");
  OpenMenu();
  Frame();
  EXPECT_STREQ(Menu().ItemText(0), "First");
  EXPECT_EQ(Row(21, 35, 5), "First");
  for (int k = 1; k < 5; ++k) {
    if (k == 2) continue;
    EXPECT_STREQ(Menu().ItemText(k), "") << "an empty or missing text is an empty item: " << k;
    const int glyph = Console().Glyph(39, 21 + k);
    EXPECT_TRUE(glyph == 176 || glyph == 177) << "nothing over the background: " << k;
  }
  EXPECT_EQ(Row(23, 35, 5), "Third");
}

TEST_F(MorkvaleMenu, BuiltInTextsOnlyWithoutTheFile) {
  std::remove(data.Dir().Path("data/str.dat").c_str());
  OpenMenu();
  Frame();
  for (int k = 0; k < 5; ++k) EXPECT_EQ(Row(21 + k, 21, 19), mv::kBuiltInMenuItems[k]) << k;
}

TEST_F(MorkvaleMenu, LeavingTheMenuOnASmallMapLeavesNothingOfIt) {
  std::string map;
  for (int row = 0; row < 12; ++row) map += "11111111111111111111\n";  // 20 x 12 cells of floor
  data.Dir().Write("data/maptest.map", map);
  OpenMenu();
  Frame(platform::kA);  // back to the game after the fade
  for (int i = 0; i < 70 && game.MenuOpen(); ++i) Frame();
  ASSERT_FALSE(game.MenuOpen());
  Frame();
  const uint8_t* frame = game.GetDisplay().Frame();
  int lit = 0, litInside = 0;
  for (int y = 0; y < 29 * 8; ++y)
    for (int x = 0; x < 320; ++x) {
      const bool outside = x >= 20 * 8 || y >= 12 * 8;
      (outside ? lit : litInside) += frame[y * 320 + x] != 0;
    }
  EXPECT_EQ(lit, 0) << "beside and below the map the screen is black (the menu's bar on row 21 is gone)";
  EXPECT_GT(litInside, 0);
}
