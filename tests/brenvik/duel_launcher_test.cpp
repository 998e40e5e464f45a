// The duel launcher and the deck viewer: which calls play, the deck kept from the first call,
// browsing the cards, and closing the viewer.
#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "brenvik/duel/deck.h"
#include "brenvik/duel/duel_launcher.h"
#include "brenvik/duels.h"
#include "brenvik/kit/screen_runner.h"
#include "brenvik/kit/yes_no.h"
#include "tests/brenvik/fixture.h"

using namespace brenvik;  // the game under test

namespace {

using brenvik_test::BrenvikGameTest;
using brenvik_test::PixelAt;
using brenvik_test::SameColour;
using brenvik_test::ScratchDir;
using brenvik_test::TextShown;

using brenvik_test::Press;
using brenvik_test::PressKey;

class BrenvikDuelLauncherTest : public BrenvikGameTest {
 protected:
  void TearDown() override {
    platform::SetFrameHook(nullptr);
    BrenvikGameTest::TearDown();
  }
  bool Shown(const std::string& text, int x, int y) { return TextShown(Screen(), Pictures()[Picture::Font], text, x, y); }
};

TEST_F(BrenvikDuelLauncherTest, OnlyKindsOneAndTwoWithTheDeckPlay) {
  struct Case {
    int kind;
    uint8_t ownsDeck;
  };
  const Case cases[] = {{1, 0}, {2, 0}, {0, 1}, {3, 1}, {-1, 1}};
  for (const Case& c : cases) {
    game.Player().ownsDeck = c.ownsDeck;
    const SaveState before = game.Player();
    game.Duels().PlayingEntry().startDuel(c.kind, game.Player().ownsDeck != 0);
    EXPECT_EQ(platform::FramesShown(), 0) << "kind " << c.kind << " deck " << int(c.ownsDeck);
    EXPECT_EQ(std::memcmp(&before, &game.Player(), sizeof before), 0);
  }
}

// Trumps is ended by the program's end once its table shows; 10 Card Battle on its result screen.
TEST_F(BrenvikDuelLauncherTest, EachKindPlaysItsGameOnceAndReturns) {
  game.Player().ownsDeck = 1;
  game.Player().money = 12.5;
  const SaveState before = game.Player();
  for (int kind : {2, 1}) {
    platform::Configure(platform::CurrentOptions());
    bool trumpsStatus = false, tenCardResult = false;
    platform::SetFrameHook([&](SDL_Surface* screen, int) {
      SDL_Surface* font = Pictures()[Picture::Font];
      trumpsStatus = trumpsStatus || TextShown(screen, font, "Your turn", 125, 14) ||
                     TextShown(screen, font, "CPU turn", 125, 14);
      for (const char* start : {"You won with", "You lost with", "A draw with"}) {
        tenCardResult = tenCardResult || TextShown(screen, font, start, 68, 105);
      }
      if (kind == 2 && trumpsStatus) EndProgram();
      if (kind == 1) Press(platform::kB);
    });
    game.Duels().PlayingEntry().startDuel(kind, game.Player().ownsDeck != 0);
    EXPECT_GT(platform::FramesShown(), 0) << kind;
    EXPECT_EQ(trumpsStatus, kind == 2);
    EXPECT_EQ(tenCardResult, kind == 1);
  }
  EXPECT_EQ(std::memcmp(&before, &game.Player(), sizeof before), 0) << "a duel changes nothing of the game";
}

// The first call builds the deck (loading the card pictures) even when it plays nothing, so a
// later duel started elsewhere still shows them.
TEST_F(BrenvikDuelLauncherTest, TheFirstCallBuildsTheDeckEvenWithoutPlaying) {
  game.Player().ownsDeck = 0;
  game.Duels().PlayingEntry().startDuel(2, game.Player().ownsDeck != 0);
  ScratchDir elsewhere;  // no gfx/cards here
  game.Player().ownsDeck = 1;
  std::set<Uint32> colours;
  platform::SetFrameHook([&](SDL_Surface* screen, int) {
    if (!TextShown(screen, Pictures()[Picture::Font], "Your turn", 125, 14) && !TextShown(screen, Pictures()[Picture::Font], "CPU turn", 125, 14)) return;
    // The player's card picture window at (177, 52), 117x88.
    for (int y = 52; y < 52 + 88; y += 4) {
      for (int x = 177; x < 177 + 117; x += 4) {
        const SDL_Color c = PixelAt(screen, x, y);
        colours.insert(static_cast<Uint32>(c.r) << 16 | c.g << 8 | c.b);
      }
    }
    EndProgram();
  });
  game.Duels().PlayingEntry().startDuel(2, game.Player().ownsDeck != 0);
  EXPECT_GT(colours.size(), 4u) << "the picture window shows a picture";
}

// One viewer step: what to press, then where the card and the cursor are.
struct ViewerStep {
  std::function<void()> press;
  const char* id;
  const char* position;
  const char* longName;
  int cursorY;
};

TEST_F(BrenvikDuelLauncherTest, TheViewerBrowsesTheDeckAndStopsAtBothEnds) {
  using platform::kB;
  using platform::kDown;
  using platform::kUp;
  const std::vector<ViewerStep> steps = {
      {[] {}, "A1", "01 of 32", "Y-raid PMW X5 Rallye Raid", 12},
      {[] { Press(kB); }, "A1", "01 of 32", "Y-raid PMW X5 Rallye Raid", 12},                 // First
      {[] { Press(kDown); Press(kB); }, "A2", "02 of 32", "Schl. Vord Buggy Raid X202", 32},  // Next
      {[] { Press(kDown); Press(kB); }, "A1", "01 of 32", "Y-raid PMW X5 Rallye Raid", 52},  // Prev
      {[] { Press(kB); }, "A1", "01 of 32", "Y-raid PMW X5 Rallye Raid", 52},                // Prev on 1
      {[] { Press(kDown); PressKey(SDLK_SPACE); }, "H4", "32 of 32", "OSPI", 72},             // Last
      {[] { Press(kUp); Press(kUp); Press(kB); }, "H4", "32 of 32", "OSPI", 32},              // Next on 32
      {[] { Press(kUp); Press(kUp); }, "H4", "32 of 32", "OSPI", 92},                         // wraps to Back
      {[] { PressKey(SDLK_DOWN); }, "H4", "32 of 32", "OSPI", 12},                            // wraps to First
      {[] { PressKey(SDLK_SPACE); }, "A1", "01 of 32", "Y-raid PMW X5 Rallye Raid", 12},
  };
  size_t step = 0;
  std::vector<std::string> problems;
  platform::SetFrameHook([&](SDL_Surface* screen, int) {
    if (step == steps.size()) return;  // the frame after Y
    const ViewerStep& s = steps[step];
    const std::string at = "step " + std::to_string(step) + ": ";
    if (!Shown(s.id, 60, 22)) problems.push_back(at + "card " + s.id);
    if (!Shown(s.position, 245, 220)) problems.push_back(at + s.position);
    if (!Shown(s.longName, 15, 220)) problems.push_back(at + s.longName);
    const SDL_Color hand = PixelAt(Pictures()[Picture::Cursor], 24, 24);
    if (!SameColour(PixelAt(screen, 240 + 8, s.cursorY + 8), hand)) problems.push_back(at + "cursor");
    const char* const items[] = {"First", "Next", "Prev", "Last", "Back"};
    for (int i = 0; i < 5; ++i) {
      if (!Shown(items[i], 260, 14 + 20 * i)) problems.push_back(at + items[i]);
    }
    if (++step < steps.size()) {
      steps[step].press();
    } else {
      Press(platform::kY);
    }
  });
  game.Duels().PlayingEntry().deckViewer();
  EXPECT_EQ(step, steps.size());
  EXPECT_EQ(platform::FramesShown(), static_cast<int>(steps.size()) + 1);
  EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

struct CloseCase {
  const char* name;
  std::function<void()> press;
};

// The quit event is the handheld's close; a PC asks the quit question in the second frame, which
// B answers Yes.
TEST_F(BrenvikDuelLauncherTest, YReturnQuitOrBackCloseTheViewerAfterOneMoreFrame) {
  const std::vector<CloseCase> cases = {
      {"Y", [] { Press(platform::kY); }},
      {"Return", [] { PressKey(SDLK_RETURN); }},
      {"quit event", [] { platform::PushQuit(); }},
      {"Back", [] { Press(platform::kUp); Press(platform::kB); }},
  };
  for (const CloseCase& c : cases) {
    platform::Configure(platform::CurrentOptions());
    platform::SetFrameHook([&](SDL_Surface*, int frame) {
      if (frame == 1) c.press();
      if (Shown(kQuitQuestion, kDialogTextX, kDialogTextY)) Press(platform::kB);
      if (frame == 10) Press(platform::kY);  // a viewer left open fails below
    });
    game.Duels().PlayingEntry().deckViewer();
    EXPECT_EQ(platform::FramesShown(), 2) << c.name;
  }
  // Every visit starts afresh on the first card.
  platform::Configure(platform::CurrentOptions());
  bool firstCard = false;
  platform::SetFrameHook([&](SDL_Surface*, int) {
    firstCard = Shown("01 of 32", 245, 220);
    Press(platform::kY);
  });
  game.Duels().PlayingEntry().deckViewer();
  EXPECT_TRUE(firstCard);
}

TEST_F(BrenvikDuelLauncherTest, KeySInTheViewerWritesTheNextScreenshot) {
  platform::PushButton(platform::kY, true);
  game.Duels().PlayingEntry().deckViewer();  // builds the viewer's deck where the card pictures are
  ScratchDir scratch;
  platform::Configure(platform::CurrentOptions());
  platform::SetFrameHook([&](SDL_Surface*, int frame) {
    if (frame == 1) PressKey(SDLK_s);
    if (frame == 2) PressKey(SDLK_s);
    if (frame == 3) Press(platform::kY);
  });
  testing::internal::CaptureStdout();
  game.Duels().PlayingEntry().deckViewer();
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out, "screen1.bmp saved!\nscreen2.bmp saved!\n");
  EXPECT_TRUE(std::filesystem::exists("screen1.bmp"));
  EXPECT_TRUE(std::filesystem::exists("screen2.bmp"));
  EXPECT_EQ(platform::FramesShown(), 4);
}

// Both duels take the screenshot key on their screens and during their animations: two presses,
// two numbered files, and the duel plays on to its end. The numbers go on for the whole run, even
// when the earlier files are gone.
TEST_F(BrenvikDuelLauncherTest, KeySInBothDuelsWritesScreenshots) {
  game.Player().ownsDeck = 0;
  // Builds the deck where the card pictures are.
  game.Duels().PlayingEntry().startDuel(kDuelTrumps, game.Player().ownsDeck != 0);
  game.Player().ownsDeck = 1;
  ScratchDir scratch;
  struct Case {
    int kind;
    int endFrame;  // Trumps: the program ends in this frame, during its first shuffle
    std::string first, second;
  };
  for (const Case& c : {Case{kDuelTrumps, 3, "screen1.bmp", "screen2.bmp"},
                        Case{kDuelTenCardBattle, 0, "screen3.bmp", "screen4.bmp"}}) {
    platform::Configure(platform::CurrentOptions());
    for (const auto& entry : std::filesystem::directory_iterator(".")) std::filesystem::remove(entry.path());
    platform::SetFrameHook([&](SDL_Surface*, int frame) {
      if (frame == 1 || frame == 2) PressKey(SDLK_s);
      if (c.endFrame != 0 && frame == c.endFrame) EndProgram();
      if (c.endFrame == 0) Press(platform::kB);  // 10 Card Battle: B to its end
    });
    testing::internal::CaptureStdout();
    game.Duels().PlayingEntry().startDuel(c.kind, game.Player().ownsDeck != 0);
    platform::SetFrameHook(nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), c.first + " saved!\n" + c.second + " saved!\n") << c.kind;
    EXPECT_TRUE(std::filesystem::exists(c.first)) << c.kind;
    EXPECT_TRUE(std::filesystem::exists(c.second)) << c.kind;
  }
}

}  // namespace
