// Card drawing and animation: card faces and values, the highlight, the shuffled pile, the
// turning small card, and the deck's own Yes/No question.
#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "brenvik/duel/deck.h"
#include "tests/brenvik/fixture.h"

using namespace brenvik;  // the game under test

namespace {

using brenvik_test::ButtonAt;
using brenvik_test::ClearScreen;
using brenvik_test::BrenvikGameTest;
using brenvik_test::PixelAt;
using brenvik_test::QuitAt;
using brenvik_test::SameColour;
using brenvik_test::Script;
using brenvik_test::Tap;
using brenvik_test::TapKey;
using brenvik_test::TextShown;

class BrenvikCardDrawingTest : public BrenvikGameTest {
 protected:
  void SetUp() override {
    BrenvikGameTest::SetUp();
    deck = new Deck(Screen(), Pictures(), game.Random());
    ClearScreen(Screen(), 0, 0, 0);
  }
  void TearDown() override {
    platform::SetFrameHook(nullptr);
    delete deck;
    BrenvikGameTest::TearDown();
  }
  bool Shown(const std::string& text, int x, int y) { return TextShown(Screen(), deck->font, text, x, y); }
  // Whether the screen region shows the source region pixel for pixel (at display precision);
  // pixels of a keyed source's magenta are transparent and skipped.
  bool RegionMatches(SDL_Surface* src, int sx, int sy, int w, int h, int x, int y) {
    const bool keyed = (src->flags & SDL_SRCCOLORKEY) != 0;
    for (int dy = 0; dy < h; ++dy) {
      for (int dx = 0; dx < w; ++dx) {
        const SDL_Color from = PixelAt(src, sx + dx, sy + dy);
        if (keyed && SameColour(from, SDL_Color{255, 0, 255, 0})) continue;
        if (!SameColour(PixelAt(Screen(), x + dx, y + dy), from)) return false;
      }
    }
    return true;
  }
  Deck* deck = nullptr;
};

struct ValueText {
  int category;
  const char* text;
  int x, y;
};

// The first card drawn at (158, 16) as the player's card of a Trumps duel.
const ValueText kA1Values[] = {
    {1, "195",  196, 154},
    {2, "4.8",  196, 176},
    {3, "271",  196, 198},
    {4, "2926", 256, 154},
    {5, "6",    256, 176},
    {6, "4000", 256, 198},
};

TEST_F(BrenvikCardDrawingTest, DrawCardPlacesFacePictureNameAndAllValues) {
  deck->DrawCard(158, 16, 0, 0);
  EXPECT_TRUE(Shown("A1", 180, 38));
  EXPECT_TRUE(Shown("Y-raid PMW", 203, 38));
  for (const ValueText& v : kA1Values) EXPECT_TRUE(Shown(v.text, v.x, v.y)) << v.text;
  // The picture's top-left 117x88 at (177, 52); the face's corner at (168, 26).
  EXPECT_TRUE(RegionMatches(deck->pictures[0], 0, 0, 117, 88, 177, 52));
  EXPECT_TRUE(SameColour(PixelAt(Screen(), 168 + 68, 26 + 2), PixelAt(deck->cardFront, 68, 2)));
}

TEST_F(BrenvikCardDrawingTest, DrawCardShowsOnlyTheAskedValue) {
  for (int shown = 1; shown <= 7; ++shown) {
    ClearScreen(Screen(), 0, 0, 0);
    deck->DrawCard(158, 16, 0, shown);
    for (const ValueText& v : kA1Values) {
      EXPECT_EQ(Shown(v.text, v.x, v.y), v.category == shown) << "shown " << shown << " value " << v.text;
    }
  }
}

TEST_F(BrenvikCardDrawingTest, DrawCardBackShowsOnlyTheBack) {
  deck->DrawCard(6, 16, -1, 0);
  EXPECT_TRUE(RegionMatches(deck->cardBack, 20, 20, 96, 160, 36, 46));
  EXPECT_FALSE(Shown("A1", 28, 38));
}

TEST_F(BrenvikCardDrawingTest, DrawCardIdentifierIsUpperCasedAndAccelerationHasOneDecimal) {
  deck->DrawCard(38, 0, 31, 0);  // h4 "OSPI", 5.2 s
  EXPECT_TRUE(Shown("H4", 60, 22));
  EXPECT_TRUE(Shown("OSPI", 83, 22));
  EXPECT_TRUE(Shown("5.2", 76, 160));
  EXPECT_STREQ(deck->cards[31].id, "h4");  // the record itself stays lower case
}

TEST_F(BrenvikCardDrawingTest, DrawHighlightFramesTheValueBox) {
  const SDL_Color red = PixelAt(deck->highlightFrame, 0, 0);
  struct Case {
    int x, y, category, atX, atY;
  };
  const Case cases[] = {{6, 16, 5, 100, 172}, {158, 16, 1, 192, 150}, {158, 16, 3, 192, 194}, {158, 16, 6, 252, 194}};
  for (const Case& c : cases) {
    ClearScreen(Screen(), 0, 0, 0);
    deck->DrawHighlight(c.x, c.y, c.category);
    EXPECT_TRUE(SameColour(PixelAt(Screen(), c.atX, c.atY), red)) << c.category;
    EXPECT_TRUE(SameColour(PixelAt(Screen(), c.atX + 39, c.atY + 15), red)) << c.category;
    EXPECT_TRUE(SameColour(PixelAt(Screen(), c.atX - 1, c.atY - 1), SDL_Color{0, 0, 0, 0})) << c.category;
    EXPECT_TRUE(SameColour(PixelAt(Screen(), c.atX + 10, c.atY + 8), SDL_Color{0, 0, 0, 0})) << c.category;
  }
  for (int category : {0, 7, -3}) {
    ClearScreen(Screen(), 0, 0, 0);
    deck->DrawHighlight(6, 16, category);
    for (int y = 0; y < 240; y += 2) {
      for (int x = 0; x < 320; x += 2) ASSERT_TRUE(SameColour(PixelAt(Screen(), x, y), SDL_Color{0, 0, 0, 0}));
    }
  }
}

TEST_F(BrenvikCardDrawingTest, ShuffleAnimationRunsSevenFramesPerCycleAndSwallowsInput) {
  platform::PushButton(platform::kB, true);
  platform::PushKey(SDLK_SPACE, true);
  Script({Tap(10, platform::kB), TapKey(20, SDLK_RETURN)});
  std::vector<int> frameShown;
  platform::SetFrameHook([&](SDL_Surface*, int) {
    for (int k = 0; k < 7; ++k) {
      if (RegionMatches(deck->stackStrip, 44 * k, 0, 44, 30, 28, 12)) {
        frameShown.push_back(k + 1);
        return;
      }
    }
    frameShown.push_back(0);
  });
  const Uint32 start = platform::Ticks();
  deck->ShuffleAnimation(28, 12, 4, 67, 152, 87);
  EXPECT_EQ(platform::FramesShown(), 28);
  EXPECT_GE(platform::Ticks() - start, 28u * 60u);
  ASSERT_EQ(frameShown.size(), 28u);
  for (int i = 0; i < 28; ++i) EXPECT_EQ(frameShown[i], i % 7 + 1) << "flip " << i + 1;
  // The presses made during the animation are gone; the last scripted one was after flip 20.
  SDL_Event e;
  while (platform::PollEvent(&e)) ADD_FAILURE() << "event " << static_cast<int>(e.type) << " survived";
}

TEST_F(BrenvikCardDrawingTest, ShuffleAnimationPaintsTheBackgroundColourUnderThePile) {
  deck->ShuffleAnimation(270, 12, 1, 67, 152, 87);
  // A corner of the 44x30 area that the pile leaves free shows the fill colour.
  EXPECT_TRUE(SameColour(PixelAt(Screen(), 270 + 43, 12 + 29), SDL_Color{67, 152, 87, 0}));
}

TEST_F(BrenvikCardDrawingTest, FlipMiniCardTurnsInFiveFramesAlongTheRightRow) {
  for (int direction : {1, 2}) {
    platform::Configure(platform::CurrentOptions());
    const int row = direction == 2 ? 28 : 0;
    std::vector<bool> matches;
    platform::SetFrameHook([&](SDL_Surface*, int frame) {
      matches.push_back(RegionMatches(deck->flipStrip, 20 * (frame - 1), row, 20, 28, 100, 60));
    });
    Script({Tap(2, platform::kB), TapKey(4, SDLK_SPACE)});
    const Uint32 start = platform::Ticks();
    deck->FlipMiniCard(100, 60, direction, 67, 152, 87);
    EXPECT_EQ(platform::FramesShown(), 5);
    EXPECT_GE(platform::Ticks() - start, 5u * 50u);
    EXPECT_EQ(matches, std::vector<bool>(5, true)) << "direction " << direction;
    SDL_Event e;
    EXPECT_EQ(platform::PollEvent(&e), 0);
  }
}

TEST_F(BrenvikCardDrawingTest, PaceFrameNeverEndsEarly) {
  const Uint32 start = platform::Ticks();
  platform::AdvanceClock(7);
  deck->PaceFrame(start, 60);
  EXPECT_GE(platform::Ticks() - start, 60u);
  EXPECT_LE(platform::Ticks() - start, 62u);
}

struct DeckAnswer {
  std::vector<platform::ScriptStep> input;
  bool expected;
  const char* lastShown = "Do you want to leave the game?";  // the question on the last frame
};

TEST_F(BrenvikCardDrawingTest, AskYesNoAnswers) {
  using platform::kB;
  using platform::kLeft;
  using platform::kRight;
  const std::vector<DeckAnswer> cases = {
      {Tap(1, kB), true},
      {{ButtonAt(1, kRight, true), ButtonAt(1, kRight, false), ButtonAt(2, kB, true)}, false},
      {{ButtonAt(1, kLeft, true), ButtonAt(1, kLeft, false), ButtonAt(2, kB, true)}, false},
      {{ButtonAt(1, kRight, true), ButtonAt(1, kRight, false), ButtonAt(2, kRight, true), ButtonAt(2, kRight, false),
        ButtonAt(3, kB, true)},
       true},
      // A close asks the quit question over it (on a PC; the handheld answers No): No there
      // returns here, Yes there ends the program and answers this one No.
      {{QuitAt(1), ButtonAt(3, kRight, true), ButtonAt(4, kB, true), ButtonAt(6, kB, false), ButtonAt(7, kB, true)},
       !platform::IsHandheld()},
      {{QuitAt(1), ButtonAt(3, kB, true)}, false,
       platform::IsHandheld() ? "Do you want to leave the game?" : kQuitQuestion},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    platform::Configure(platform::CurrentOptions());
    platform::AddScript(cases[i].input);
    EXPECT_EQ(deck->AskYesNo("Do you want to leave the game?"), cases[i].expected) << "case " << i;
    EXPECT_TRUE(Shown(cases[i].lastShown, 12, 200)) << "case " << i;
  }
}

// The deck's question takes the screenshot key of the game around it, and none without one.
TEST_F(BrenvikCardDrawingTest, AskYesNoTakesTheShellsScreenshot) {
  int shots = 0;
  for (bool shell : {false, true}) {
    deck->saveScreenshot = shell ? std::function<void()>([&shots] { ++shots; }) : nullptr;
    platform::Configure(platform::CurrentOptions());
    Script({TapKey(1, SDLK_s), Tap(2, platform::kB)});
    EXPECT_TRUE(deck->AskYesNo("Sure?"));
    EXPECT_EQ(shots, shell ? 1 : 0);
  }
}

}  // namespace
