// 10 Card Battle: the draw, the point of a pairing, the result line, a whole game as the player
// chooses, and the keys of the result screen.
#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "brenvik/duel/deck.h"
#include "brenvik/kit/screen_runner.h"
#include "brenvik/kit/yes_no.h"
#include "tests/brenvik/fixture.h"
#include "brenvik/duel/ten_card_battle.h"
#include "tests/pc_only.h"

using namespace brenvik;  // the game under test

namespace {

using brenvik_test::BrenvikGameTest;
using brenvik_test::PixelAt;
using brenvik_test::SameColour;
using brenvik_test::TextShown;

constexpr int kResultX = 68, kResultY = 105;

using brenvik_test::Press;
using brenvik_test::PressKey;

TEST(BrenvikDuelTenCardDrawTest, TwentyDifferentCardsOneRandPerAttemptPlayersFirst) {
  for (unsigned seed : {1u, 5u, 9u, 123u}) {
    platform::RandomSource reference(seed);
    std::vector<int> raw(400);
    for (int& r : raw) r = reference.Next();
    // Every attempt takes the next number; one that names a card already drawn is thrown away.
    std::vector<int> expected;
    size_t next = 0;
    while (expected.size() < 20) {
      const int card = raw[next++] % 32;
      if (std::find(expected.begin(), expected.end(), card) == expected.end()) expected.push_back(card);
    }

    platform::RandomSource random(seed);
    TenCardEntry entries[kTenCardEntries];
    DrawTenCards(entries, random);
    std::vector<int> drawn;
    for (const TenCardEntry& e : entries) {
      drawn.push_back(e.card);
      EXPECT_EQ(e.category, 0);
    }
    EXPECT_EQ(drawn, expected) << "seed " << seed;
    EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()).size(), 20u);
    EXPECT_EQ(random.Next(), raw[next]) << "seed " << seed << ": one number per attempt, no more";
  }
}

TEST(BrenvikDuelTenCardResultTest, TheLineNamesBothScores) {
  struct Case {
    int16_t player, other;
    const char* line;
  };
  const Case cases[] = {
      {6, 4, "You won with 6 to 4 points."},
      {3, 7, "You lost with 3 to 7 points."},
      {5, 5, "A draw with 5 to 5 points."},
      {10, 0, "You won with 10 to 0 points."},
  };
  for (const Case& c : cases) {
    char line[64];
    FormatTenCardResult(line, sizeof line, c.player, c.other);
    EXPECT_STREQ(line, c.line);
  }
  char tiny[8];
  FormatTenCardResult(tiny, sizeof tiny, 6, 4);
  EXPECT_STREQ(tiny, "You won");  // a short buffer is cut, never overrun
}

class BrenvikDuelTenCardTest : public BrenvikGameTest {
 protected:
  void SetUp() override {
    BrenvikGameTest::SetUp();
    deck = new Deck(Screen(), Pictures(), game.Random());
  }
  void TearDown() override {
    platform::SetFrameHook(nullptr);
    delete deck;
    BrenvikGameTest::TearDown();
  }

  bool Shown(const std::string& text, int x, int y) { return TextShown(Screen(), deck->font, text, x, y); }

  // The result line of a game with this seed when every card is played in the category.
  std::string ExpectedResult(unsigned seed, int category) {
    platform::RandomSource random(seed);
    TenCardEntry entries[kTenCardEntries];
    DrawTenCards(entries, random);
    int16_t player = 0, other = 0;
    for (int k = 0; k < kTenCardHand; ++k) {
      deck->ScoreBattle(category, entries[k].card, entries[k + kTenCardHand].card, player, other);
    }
    EXPECT_EQ(player + other, 10);
    char line[64];
    FormatTenCardResult(line, sizeof line, player, other);
    return line;
  }

  // Plays one game from the seed. Before the result screen `playing` is called after every flip;
  // on the result screen `result` gets the number of the result frame (1, 2, ...).
  // Returns the number of result frames. Unless keepStale, what the driver pressed after the
  // last pairing's last frame is dropped, as it is not meant for the result screen.
  int Play(unsigned seed, const std::string& resultLine, const std::function<void()>& playing,
           const std::function<void(int)>& result, bool keepStale = false) {
    int resultFrames = 0;
    platform::SetFrameHook([&](SDL_Surface*, int frame) {
      if (resultFrames > 0 || Shown(resultLine, kResultX, kResultY)) {
        SDL_Event stale;
        while (!keepStale && resultFrames == 0 && platform::PollEvent(&stale)) {
        }
        result(++resultFrames);
      } else {
        playing();
      }
      if (frame > 20000) EndProgram();  // a game that never ends fails below
    });
    game.Random().Seed(seed);
    deck->PlayTenCardBattle();
    platform::SetFrameHook(nullptr);
    return resultFrames;
  }

  // A seed whose game ends differently in each of the categories.
  unsigned SeedTellingApart(const std::vector<int>& categories) {
    for (unsigned seed = 1; seed < 500; ++seed) {
      std::set<std::string> lines;
      for (int c : categories) lines.insert(ExpectedResult(seed, c));
      if (lines.size() == categories.size()) return seed;
    }
    ADD_FAILURE() << "no seed found";
    return 1;
  }

  Deck* deck = nullptr;
};

TEST_F(BrenvikDuelTenCardTest, ScoreBattleGivesThePointToTheWinningCard) {
  struct Case {
    int category;
    const char* player;
    const char* other;
    bool playerScores;
  };
  const Case cases[] = {
      {1, "a1", "d1", true},   // equal values: the higher tie-break
      {4, "d1", "a1", false},
      {2, "b1", "a1", true},   // the quicker car
      {2, "a1", "b1", false},
      {5, "f4", "f3", true},
      {3, "h2", "e1", false},
  };
  auto index = [&](const char* id) {
    for (int i = 0; i < Deck::kCardCount; ++i) {
      if (std::string(deck->cards[i].id) == id) return i;
    }
    ADD_FAILURE() << id;
    return 0;
  };
  for (const Case& c : cases) {
    int16_t player = 2, other = 3;
    deck->ScoreBattle(c.category, index(c.player), index(c.other), player, other);
    EXPECT_EQ(player, c.playerScores ? 3 : 2) << c.player << " against " << c.other;
    EXPECT_EQ(other, c.playerScores ? 3 : 4) << c.player << " against " << c.other;
  }
}

struct ChoiceCase {
  const char* name;
  std::function<void()> input;  // pushed after every flip until the result
  int category;                 // what every card is then played in
};

TEST_F(BrenvikDuelTenCardTest, EveryCardIsPlayedInTheCategoryChosenForIt) {
  std::vector<ChoiceCase> cases = {
      {"B at once", [] { Press(platform::kB); }, 1},
      {"Up wraps to 6", [] { Press(platform::kUp); Press(platform::kB); }, 6},
      {"keys: Down, Down, Up, Space", [] { PressKey(SDLK_DOWN); PressKey(SDLK_DOWN); PressKey(SDLK_UP); PressKey(SDLK_SPACE); }, 2},
  };
  // The handheld remembers a close until the result screen (a PC asks at once, tested below).
  if (platform::IsHandheld()) {
    cases.push_back({"a quit event waits for the result screen", [] { platform::PushQuit(); Press(platform::kB); }, 1});
  }
  const unsigned seed = SeedTellingApart({1, 2, 6});
  for (const ChoiceCase& c : cases) {
    platform::Configure(platform::CurrentOptions());
    const std::string line = ExpectedResult(seed, c.category);
    const int resultFrames = Play(seed, line, c.input, [](int) { Press(platform::kB); });
    EXPECT_EQ(resultFrames, 2) << c.name << ": expected " << line;
  }
}

// On the handheld a close while a card waits for its category is not lost: the result screen
// asks the quit question; No keeps the result on screen, and B then leaves.
TEST_F(BrenvikDuelTenCardTest, ClosingTheWindowBeforeTheResultIsAskedThere) {
  if (!platform::IsHandheld()) GTEST_SKIP() << "a PC asks at once (ACloseWhileACardWaitsIsAskedAtOnce)";
  const std::string line = ExpectedResult(4, 1);
  const auto bigCardShown = [&] {
    return !SameColour(PixelAt(Screen(), 120, 150), PixelAt(deck->tableBackground, 120, 150));
  };
  bool closed = false;
  std::vector<bool> asked;  // the question on each result frame
  // B only while a card waits, so that the close comes in a wait and not in an animation.
  const int resultFrames = Play(4, line, [&] {
    if (!bigCardShown()) return;
    if (!closed) platform::PushQuit();
    closed = true;
    Press(platform::kB);
  }, [&](int n) {
    asked.push_back(Shown("Do you really want to quit?", 12, 200));
    if (n == 2) Press(platform::kLeft);  // to No
    if (n == 3 || n == 4) Press(platform::kB);
  });
  EXPECT_TRUE(closed);
  EXPECT_EQ(asked, (std::vector<bool>{false, true, true, false, false}));
  EXPECT_EQ(resultFrames, 5);
}

// On a PC a close while a card waits for its category, or while a pairing is shown, asks the quit
// question over it at once; No goes on with the game as if nothing had happened, and Yes ends the
// program before the next card.
TEST_F(BrenvikDuelTenCardTest, ACloseWhileACardWaitsIsAskedAtOnce) {
  SKIP_ON_HANDHELD("no quit question before the result screen");
  const auto bigCardShown = [&] {
    return !SameColour(PixelAt(Screen(), 120, 150), PixelAt(deck->tableBackground, 120, 150));
  };
  for (const int closeAt : {1, 13}) {  // the first card's choice; the third pairing
    SCOPED_TRACE("close at wait " + std::to_string(closeAt));
    platform::Configure(platform::CurrentOptions());
    int waits = 0, sinceClose = 0;
    bool closed = false, waitingForQuestion = false, bigBefore = false;
    std::vector<int> askedAfter;  // flips from each close to its question
    const int resultFrames = Play(4, ExpectedResult(4, 1), [&] {
      ++sinceClose;
      const bool big = bigCardShown(), firstOfAWait = big && !bigBefore;
      bigBefore = big;
      if (Shown(kQuitQuestion, kDialogTextX, kDialogTextY)) {
        askedAfter.push_back(sinceClose);
        waitingForQuestion = false;
        Press(platform::kRight);  // No
        Press(platform::kB);
        return;
      }
      if (!big || waitingForQuestion) return;
      if (firstOfAWait && ++waits == closeAt && !closed) {
        platform::PushQuit();
        closed = waitingForQuestion = true;
        sinceClose = 0;
        return;
      }
      Press(platform::kB);
    }, [](int) { Press(platform::kB); });
    EXPECT_EQ(askedAfter, std::vector<int>{1});
    EXPECT_EQ(resultFrames, 2) << "the game went on to its result";
    EXPECT_FALSE(game.EndRequested());
  }
  // Yes at the first card: the program ends, no other card is turned and no result is shown.
  platform::Configure(platform::CurrentOptions());
  bool closed = false;
  int framesAfterYes = -1;
  const int resultFrames = Play(4, ExpectedResult(4, 1), [&] {
    if (framesAfterYes >= 0) ++framesAfterYes;
    if (Shown(kQuitQuestion, kDialogTextX, kDialogTextY) && framesAfterYes < 0) {
      Press(platform::kB);
      framesAfterYes = 0;
    } else if (bigCardShown() && !closed) {
      platform::PushQuit();
      closed = true;
    }
  }, [](int) {});
  EXPECT_TRUE(game.EndRequested());
  EXPECT_EQ(resultFrames, 0);
  EXPECT_EQ(framesAfterYes, 0);
}

// A close while the cards are shuffled, dealt or turned is kept: the question comes over the
// next card that waits for its category, not over the animation.
TEST_F(BrenvikDuelTenCardTest, ACloseDuringAnAnimationIsAskedWhenACardWaits) {
  SKIP_ON_HANDHELD("no quit question before the result screen");
  const auto bigCardShown = [&] {
    return !SameColour(PixelAt(Screen(), 120, 150), PixelAt(deck->tableBackground, 120, 150));
  };
  int flips = 0, closedAt = 0, askedAt = 0, choiceAt = 0;
  Play(4, ExpectedResult(4, 1), [&] {
    ++flips;
    const bool question = Shown(kQuitQuestion, kDialogTextX, kDialogTextY);
    if (flips == 3) {
      platform::PushQuit();  // during the first shuffle
      closedAt = flips;
    }
    if (choiceAt == 0 && bigCardShown() && !question) choiceAt = flips;
    if (question && askedAt == 0) {
      askedAt = flips;
      Press(platform::kRight);
      Press(platform::kB);
      return;
    }
    if (askedAt != 0) Press(platform::kB);
  }, [](int) { Press(platform::kB); });
  ASSERT_NE(askedAt, 0) << "never asked";
  EXPECT_GT(askedAt, closedAt + 20) << "asked over the shuffle";
  EXPECT_EQ(askedAt, choiceAt + 1) << "asked as the first card's choice was shown";
}

// B pressed twice at once for the last pairing goes on once: the second press is used up there
// and does not close the result screen before it is seen.
TEST_F(BrenvikDuelTenCardTest, ADoubleBOnTheLastPairingLeavesTheResultOnScreen) {
  const std::string line = ExpectedResult(4, 1);
  // Both presses come while the table alone is shown, so each wait finds them in one batch, and
  // none comes after a wait has ended.
  const auto bigCardShown = [&] {
    return !SameColour(PixelAt(Screen(), 120, 150), PixelAt(deck->tableBackground, 120, 150));
  };
  const int resultFrames = Play(4, line, [&] {
    if (bigCardShown()) return;
    Press(platform::kB);
    Press(platform::kB);
  }, [](int n) {
    if (n == 2) Press(platform::kB);
  }, true);
  EXPECT_EQ(resultFrames, 3);
}

// The timing of the first phase, flip by flip up to the first choice: the pile shown, 1 s, the
// shuffle (28 frames of 60 ms), 1.25 s, the deal (30 ms frames; slot k moves 4 + k pixels a
// frame from x 22 to its place), the dealt row, 1.25 s, then the first card turned (0.2 s, five
// frames of 50 ms, 0.1 s).
TEST_F(BrenvikDuelTenCardTest, ThePlayersCardsAreShuffledDealtAndTurnedAtTheirFrameTimes) {
  std::vector<Uint32> expectedGaps = {30 + 1000};
  for (int i = 1; i < 28; ++i) expectedGaps.push_back(60);
  expectedGaps.push_back(60 + 1250);
  int dealFrames = 0;
  for (int k = 0; k < kTenCardHand; ++k) {
    const int distance = 68 + 22 * k - 22, speed = 4 + k;
    dealFrames += (distance + speed - 1) / speed - 1;  // the frame that arrives is not shown
  }
  for (int i = 1; i < dealFrames; ++i) expectedGaps.push_back(30);
  expectedGaps.push_back(30);         // the dealt row
  expectedGaps.push_back(30 + 1250);  // the row shown again before the first card turns
  expectedGaps.push_back(200);
  for (int i = 1; i < 5; ++i) expectedGaps.push_back(50);
  expectedGaps.push_back(50);   // the turned card
  expectedGaps.push_back(100);  // the first choice frame

  const auto choiceShown = [&] {
    return !SameColour(PixelAt(Screen(), 120, 150), PixelAt(deck->tableBackground, 120, 150));
  };
  std::vector<Uint32> flips;
  bool choosing = false;
  Play(4, ExpectedResult(4, 1), [&] {
    if (!choosing) flips.push_back(platform::Ticks());
    choosing = choosing || choiceShown();
    Press(platform::kB);
  }, [](int) { Press(platform::kB); });
  std::vector<Uint32> gaps;
  for (size_t i = 1; i < flips.size(); ++i) gaps.push_back(flips[i] - flips[i - 1]);
  EXPECT_EQ(gaps, expectedGaps);
}

struct ResultInput {
  const char* name;
  std::function<void()> push;
  int frames;  // result frames shown: 2 when the input leaves, 6 when B at the fifth does
};

TEST_F(BrenvikDuelTenCardTest, TheResultScreenEndsOnStartBSpaceReturnOrQuit) {
  const std::vector<ResultInput> cases = {
      {"Start", [] { Press(platform::kStart); }, 2},
      {"B", [] { Press(platform::kB); }, 2},
      {"Space", [] { PressKey(SDLK_SPACE); }, 2},
      {"Return", [] { PressKey(SDLK_RETURN); }, 2},
      // The handheld's close leaves; a PC's asks the quit question, which B at the fifth frame
      // answers Yes, ending the program.
      {"quit event", [] { platform::PushQuit(); }, platform::IsHandheld() ? 2 : 5},
      {"A", [] { Press(platform::kA); }, 6},
      {"Y", [] { Press(platform::kY); }, 6},
      {"key x", [] { PressKey(SDLK_x); }, 6},
  };
  const std::string line = ExpectedResult(4, 1);
  for (const ResultInput& c : cases) {
    platform::Configure(platform::CurrentOptions());
    const int resultFrames = Play(4, line, [] { Press(platform::kB); }, [&](int n) {
      if (n == 1) c.push();
      if (n == 5) Press(platform::kB);
    });
    EXPECT_EQ(resultFrames, c.frames) << c.name;
  }
}

TEST_F(BrenvikDuelTenCardTest, DeveloperKeysOnlyPrintTheirLines) {
  const std::string line = ExpectedResult(4, 1);
  testing::internal::CaptureStdout();
  const int resultFrames = Play(4, line, [] { Press(platform::kB); }, [](int n) {
    if (n == 1) {
      PressKey(SDLK_DOWN);
      PressKey(SDLK_DOWN);
      PressKey(SDLK_UP);
      PressKey(SDLK_RIGHT);
      PressKey(SDLK_LEFT);
      PressKey(SDLK_LEFT);
    }
    if (n == 3) PressKey(SDLK_SPACE);
  });
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out, "fps: 31\nfps: 32\nfps: 31\nanim_move: 11\nanim_move: 10\nanim_move: 9\n");
  EXPECT_EQ(resultFrames, 4);
}

TEST_F(BrenvikDuelTenCardTest, KeyVShufflesAtTheFirstStackPlaceAndKeyBTurnsThePlayersCards) {
  const std::string line = ExpectedResult(4, 1);
  auto regionIs = [&](SDL_Surface* src, int sx, int sy, int w, int h, int x, int y) {
    for (int dy = 0; dy < h; ++dy) {
      for (int dx = 0; dx < w; ++dx) {
        const SDL_Color from = PixelAt(src, sx + dx, sy + dy);
        if (SameColour(from, SDL_Color{255, 0, 255, 0})) continue;
        if (!SameColour(PixelAt(Screen(), x + dx, y + dy), from)) return false;
      }
    }
    return true;
  };
  auto playerSlotsShow = [&](int face) {
    for (int k = 0; k < kTenCardHand; ++k) {
      if (!regionIs(deck->miniCards, 20 * face - 20, 0, 20, 28, 68 + 22 * k, 20)) return false;
    }
    return true;
  };
  std::vector<int> pileFrames;  // which strip frame shows at (20, 20) after v
  std::vector<bool> faceUp;      // the player's row on the result frames after each b
  int bAt = 0;
  Play(4, line, [] { Press(platform::kB); }, [&](int n) {
    constexpr int kShuffleFlips = 28, kTurnFlips = 10 * 5;
    if (n == 1) {
      EXPECT_TRUE(playerSlotsShow(1));
      PressKey(SDLK_v);
    } else if (n <= 1 + kShuffleFlips) {
      int shown = 0;
      for (int k = 0; k < 7 && shown == 0; ++k) {
        if (regionIs(deck->stackStrip, 44 * k, 0, 44, 30, 20, 20)) shown = k + 1;
      }
      pileFrames.push_back(shown);
    } else if (n == 2 + kShuffleFlips || n == bAt + kTurnFlips + 1) {
      // A result frame: the next b turns the ten cards, five flips each; two turns are enough.
      if (bAt > 0) faceUp.push_back(playerSlotsShow(1) && !playerSlotsShow(2));
      if (faceUp.size() == 2) {
        Press(platform::kB);
        return;
      }
      PressKey(SDLK_b);
      bAt = n;
    }
  });
  ASSERT_EQ(pileFrames.size(), 28u);
  for (int i = 0; i < 28; ++i) EXPECT_EQ(pileFrames[i], i % 7 + 1) << "flip " << i + 1 << " after v";
  EXPECT_EQ(faceUp, (std::vector<bool>{false, true}));
}

}  // namespace
