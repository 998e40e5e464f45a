// Trumps against the CPU: the deal, the battles as the screen shows them, choosing a category,
// and the ways a game ends.
#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "brenvik/duel/deck.h"
#include "brenvik/kit/screen_runner.h"
#include "brenvik/kit/yes_no.h"
#include "tests/brenvik/fixture.h"

using namespace brenvik;  // the game under test

namespace {

using brenvik_test::BrenvikGameTest;
using brenvik_test::PixelAt;
using brenvik_test::SameColour;
using brenvik_test::TextShown;

const char* const kStatuses[] = {"Your turn", "CPU turn", "You won", "CPU won", "You lost!", "You won!"};
constexpr int kStatusX = 125, kTopY = 14;
constexpr int kCpuCountX = 60, kPlayerCountX = 242;
constexpr int kCpuIdX = 28, kPlayerIdX = 180, kIdY = 38;
const char* const kQuestion = "Do you want to leave the game?";

using brenvik_test::Press;
using brenvik_test::PressKey;

// What one flipped frame showed.
struct Seen {
  std::string status;      // one of kStatuses, or empty
  int playerCard = -1;     // card index whose identifier is on the player's card
  int cpuCard = -1;        // likewise on the CPU's card (-1 while it lies face down)
  int playerCount = -1;    // the counts at the top, -1 when not drawn
  int cpuCount = -1;
  int highlight = 0;       // the category framed on the player's card, 0 for none
  int cpuHighlight = 0;    // likewise on the CPU's card
  bool question = false;
  bool quitQuestion = false;  // the quit question of Escape and the close button
  Uint32 at = 0;           // the clock at the flip
};

bool IsBattle(const Seen& s) { return s.status == "You won" || s.status == "CPU won"; }

// A battle stays on screen for more than one flip; a new one changes the counts or the cards.
bool SameBattle(const Seen& a, const Seen& b) {
  return a.status == b.status && a.cpuCard == b.cpuCard && a.playerCount == b.playerCount && a.cpuCount == b.cpuCount;
}

class BrenvikDuelTrumpsTest : public BrenvikGameTest {
 protected:
  void SetUp() override {
    BrenvikGameTest::SetUp();
    deck = new Deck(Screen(), Pictures(), game.Random());
    red = PixelAt(deck->highlightFrame, 0, 0);
  }
  void TearDown() override {
    platform::SetFrameHook(nullptr);
    delete deck;
    BrenvikGameTest::TearDown();
  }

  bool Shown(const std::string& text, int x, int y) { return TextShown(Screen(), deck->font, text, x, y); }

  // The ink of a text in the font: some glyphs hold all the pixels of others (E those of C), so
  // of the texts that show at a place the one with the most ink is the one drawn there.
  int Ink(const std::string& text) {
    int ink = 0;
    for (char c : text) {
      for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
          ink += SameColour(PixelAt(deck->font, 8 * (c - 32) + x, y), SDL_Color{255, 0, 255, 0}) ? 0 : 1;
        }
      }
    }
    return ink;
  }

  int Best(const std::vector<std::string>& texts, int x, int y) {
    int best = -1, bestInk = -1;
    for (size_t i = 0; i < texts.size(); ++i) {
      if (!Shown(texts[i], x, y)) continue;
      const int ink = Ink(texts[i]);
      if (ink > bestInk) best = static_cast<int>(i), bestInk = ink;
    }
    return best;
  }

  int CardAt(int x) {
    std::vector<std::string> ids;
    for (const Card& card : deck->cards) {
      std::string id = card.id;
      id[0] = static_cast<char>(id[0] - 'a' + 'A');
      ids.push_back(id);
    }
    return Best(ids, x, kIdY);
  }

  int CountAt(int x) {
    std::vector<std::string> numbers;
    for (int n = 0; n <= Deck::kCardCount; ++n) numbers.push_back(std::to_string(n));
    return Best(numbers, x, kTopY);
  }

  // The category framed on the big card drawn at (cardX, 16), 0 for none.
  int HighlightOn(int cardX) {
    for (int category = 1; category <= 6; ++category) {
      const int x = cardX + (category <= 3 ? 34 : 94);
      const int y = 150 + 22 * ((category - 1) % 3);
      if (SameColour(PixelAt(Screen(), x, y), red) && SameColour(PixelAt(Screen(), x + 39, y + 15), red)) {
        return category;
      }
    }
    return 0;
  }

  Seen Look() {
    Seen s;
    const int status = Best(std::vector<std::string>(std::begin(kStatuses), std::end(kStatuses)), kStatusX, kTopY);
    if (status >= 0) s.status = kStatuses[status];
    s.playerCard = CardAt(kPlayerIdX);
    s.cpuCard = CardAt(kCpuIdX);
    s.playerCount = CountAt(kPlayerCountX);
    s.cpuCount = CountAt(kCpuCountX);
    s.highlight = HighlightOn(158);
    s.cpuHighlight = HighlightOn(6);
    s.question = Shown(kQuestion, 12, 200);
    s.quitQuestion = Shown(kQuitQuestion, 12, 200);
    s.at = platform::Ticks();
    return s;
  }

  // Plays one game; after every flip the driver sees the frame and may push input.
  std::vector<Seen> Play(const std::function<void(const Seen&, int)>& driver) {
    std::vector<Seen> frames;
    platform::SetFrameHook([&](SDL_Surface*, int frame) {
      frames.push_back(Look());
      driver(frames.back(), frame);
      // Nothing here can end in a game that never ends: the program's end leaves every screen.
      if (frame > 5000) EndProgram();
    });
    deck->PlayTrumps();
    platform::SetFrameHook(nullptr);
    return frames;
  }

  // A seed whose game the player begins and whose first battle the player wins in the category.
  unsigned SeedWherePlayerBeginsAndWinsIn(int category) {
    for (unsigned seed = 1; seed < 500; ++seed) {
      game.Random().Seed(seed);
      if (deck->ShuffleDeal() != 0) continue;
      if (deck->CompareCards(category, deck->dealOrder[15], deck->dealOrder[31])) return seed;
    }
    ADD_FAILURE() << "no seed found";
    return 1;
  }

  // A seed whose game the CPU begins, and the category the CPU then plays; the player wins that
  // first battle or not as asked. The CPU's choice takes the number right after the deal.
  std::pair<unsigned, int> SeedWhereCpuBeginsAndPlayerWins(bool playerWins) {
    for (unsigned seed = 1; seed < 500; ++seed) {
      game.Random().Seed(seed);
      if (deck->ShuffleDeal() != 1) continue;
      const int cpuCard = deck->dealOrder[31];
      const int category = deck->cards[cpuCard].cpuChoices[game.Random().Next() % 3];
      if (deck->CompareCards(category, deck->dealOrder[15], cpuCard) == playerWins) return {seed, category};
    }
    ADD_FAILURE() << "no seed found";
    return {1, 1};
  }

  Deck* deck = nullptr;
  SDL_Color red{};
};

TEST_F(BrenvikDuelTrumpsTest, TheFirstRandDecidesTheTurnAndTheNextThousandMakeTheSwaps) {
  for (unsigned seed : {1u, 2u, 77u}) {
    platform::RandomSource reference(seed);
    const int first = reference.Next();
    std::vector<int> expected(32);
    for (int i = 0; i < 32; ++i) expected[i] = i;
    for (int n = 0; n < 500; ++n) {
      const int a = reference.Next() % 32;
      const int b = reference.Next() % 32;
      std::swap(expected[a], expected[b]);
    }
    const int next = reference.Next();

    game.Random().Seed(seed);
    EXPECT_EQ(deck->ShuffleDeal(), first & 1) << seed;
    EXPECT_EQ(std::vector<int>(deck->dealOrder, deck->dealOrder + 32), expected) << seed;
    EXPECT_EQ(game.Random().Next(), next) << "the deal takes exactly 1001 numbers";
  }
}

TEST_F(BrenvikDuelTrumpsTest, PlayStartsAtTheLastDealtCardsAndMovesTwoOnAfterAWin) {
  constexpr int category = 3;
  game.Random().Seed(SeedWherePlayerBeginsAndWinsIn(category));
  std::vector<int> battleCpuCards;
  int yourTurnFrames = 0;
  Seen firstTurn, lastBattle;
  const auto frames = Play([&](const Seen& s, int) {
    if (IsBattle(s)) {
      if (battleCpuCards.empty() || !SameBattle(s, lastBattle)) battleCpuCards.push_back(s.cpuCard);
      lastBattle = s;
    }
    if (s.status != "Your turn") return;
    if (++yourTurnFrames == 1) {
      firstTurn = s;
      for (int n = 1; n < category; ++n) Press(platform::kDown);
      Press(platform::kB);
    } else if (battleCpuCards.size() == 1) {
      Press(platform::kB);
    } else if (battleCpuCards.size() >= 2) {
      EndProgram();
    }
  });
  const int* order = deck->dealOrder;
  EXPECT_EQ(firstTurn.playerCard, order[15]);
  EXPECT_EQ(firstTurn.cpuCard, -1) << "the CPU's card lies face down";
  EXPECT_EQ(firstTurn.playerCount, 16);
  EXPECT_EQ(firstTurn.cpuCount, 16);
  EXPECT_EQ(firstTurn.highlight, 1);
  ASSERT_GE(battleCpuCards.size(), 2u);
  EXPECT_EQ(battleCpuCards[0], order[31]);
  EXPECT_EQ(battleCpuCards[1], order[29]);
  // The player's second card is dealOrder[13]: shown on the second turn frame.
  const auto second = std::find_if(frames.begin(), frames.end(), [&](const Seen& s) {
    return s.status == "Your turn" && s.playerCount == 17;
  });
  ASSERT_NE(second, frames.end());
  EXPECT_EQ(second->playerCard, order[13]);
  EXPECT_EQ(second->cpuCount, 15);
}

TEST_F(BrenvikDuelTrumpsTest, AGamePlayedToTheEndKeepsThirtyTwoCardsAndNamesTheWinner) {
  for (unsigned seed : {3u, 11u}) {
    platform::Configure(platform::CurrentOptions());
    game.Random().Seed(seed);
    // B only on the player's turn frames: one battle a pass, so the counts drawn before each
    // battle are all seen.
    const auto frames = Play([](const Seen& s, int) {
      if (s.status == "Your turn") Press(platform::kB);
    });
    const Uint32 returned = platform::Ticks();
    int battles = 0, cpuBattles = 0;
    int lastPlayer = -1, lastCpu = -1;
    for (size_t i = 1; i < frames.size(); ++i) {
      // The battle the CPU starts is shown right after its "CPU turn" frame, in one of the first
      // three categories its card names.
      if (frames[i - 1].status != "CPU turn") continue;
      const Seen& s = frames[i];
      ASSERT_TRUE(IsBattle(s));
      ASSERT_GE(s.cpuCard, 0);
      const int* choices = deck->cards[s.cpuCard].cpuChoices;
      EXPECT_NE(std::find(choices, choices + 3, s.cpuHighlight), choices + 3)
          << "seed " << seed << " card " << s.cpuCard << " category " << s.cpuHighlight;
      ++cpuBattles;
    }
    EXPECT_GT(cpuBattles, 0) << "seed " << seed;
    for (const Seen& s : frames) {
      if (s.playerCount < 0 || s.cpuCount < 0) continue;
      EXPECT_EQ(s.playerCount + s.cpuCount, 32) << "seed " << seed;
      if (lastPlayer >= 0) battles += std::abs(s.playerCount - lastPlayer);
      lastPlayer = s.playerCount;
      lastCpu = s.cpuCount;
    }
    ASSERT_GE(frames.size(), 2u);
    const Seen& end = frames.back();
    ASSERT_TRUE(end.status == "You won!" || end.status == "You lost!") << "seed " << seed;
    // The last battle's picture is flipped once more, the end shows 0.5 s later, for 4 s.
    EXPECT_EQ(end.at - frames[frames.size() - 2].at, 500u);
    EXPECT_EQ(returned - end.at, 4000u);
    // The counts of the last frame show the hands before the battle that ended the game.
    EXPECT_GE(battles, 12) << "seed " << seed;
    // The game ends when the loser of a battle is down to three cards: before it, four.
    EXPECT_EQ(std::min(lastPlayer, lastCpu), 4) << "seed " << seed;
    EXPECT_EQ(end.status == "You lost!", lastPlayer < lastCpu) << "seed " << seed;
  }
}

TEST_F(BrenvikDuelTrumpsTest, UpAndDownWrapAndTheCategoryStaysFromBattleToBattle) {
  game.Random().Seed(SeedWherePlayerBeginsAndWinsIn(6));
  std::vector<int> highlights;  // on every "Your turn" frame
  Play([&](const Seen& s, int) {
    if (s.status != "Your turn") return;
    highlights.push_back(s.highlight);
    switch (highlights.size()) {
      case 1: Press(platform::kUp); break;            // 1 -> 6
      case 2: Press(platform::kB); break;             // a battle in 6
      case 3: Press(platform::kDown); break;          // 6 -> 1
      case 4: PressKey(SDLK_UP); Press(platform::kUp); break;  // 1 -> 6 -> 5
      default: EndProgram();
    }
  });
  ASSERT_GE(highlights.size(), 5u);
  EXPECT_EQ(highlights[0], 1);
  EXPECT_EQ(highlights[1], 6);
  EXPECT_EQ(highlights[2], 6);
  EXPECT_EQ(highlights[3], 1);
  EXPECT_EQ(highlights[4], 5);
}

// B pressed while the CPU thinks stays asked for: when the player wins the CPU's battle, the
// next battle follows in the same pass, with no "Your turn" frame between.
TEST_F(BrenvikDuelTrumpsTest, ASelectMadeDuringTheCpuTurnIsPlayedAsSoonAsThePlayerHasTheTurn) {
  const auto [seed, cpuCategory] = SeedWhereCpuBeginsAndPlayerWins(true);
  game.Random().Seed(seed);
  std::vector<Seen> battles;
  bool yourTurnBetween = false;
  Play([&](const Seen& s, int) {
    if (s.status == "CPU turn" && battles.empty()) Press(platform::kB);
    if (s.status == "Your turn" && battles.size() == 1) yourTurnBetween = true;
    if (IsBattle(s) && (battles.empty() || !SameBattle(s, battles.back()))) battles.push_back(s);
    if (battles.size() == 2) EndProgram();
  });
  const int* order = deck->dealOrder;
  ASSERT_EQ(battles.size(), 2u);
  EXPECT_EQ(battles[0].status, "You won");
  EXPECT_EQ(battles[0].cpuCard, order[31]);
  EXPECT_EQ(battles[0].cpuHighlight, cpuCategory);
  EXPECT_FALSE(yourTurnBetween);
  EXPECT_EQ(battles[1].cpuCard, order[29]);
  EXPECT_EQ(battles[1].playerCard, order[13]);
  EXPECT_EQ(battles[1].cpuHighlight, 1) << "the selected category";
}

// Start and Yes while the CPU keeps the turn: that pass's CPU battle is still played, then the
// game ends after the pass's last frame.
TEST_F(BrenvikDuelTrumpsTest, LeavingDuringTheCpuTurnStillPlaysThatBattle) {
  game.Random().Seed(SeedWhereCpuBeginsAndPlayerWins(false).first);
  bool asked = false, answered = false;
  std::vector<Seen> after;  // the frames after the answer
  Play([&](const Seen& s, int) {
    if (answered) {
      after.push_back(s);
      return;
    }
    if (s.question) {
      Press(platform::kB);
      answered = true;
    } else if (s.status == "CPU won" && !asked) {
      Press(platform::kStart);
      asked = true;
    }
  });
  ASSERT_TRUE(answered);
  ASSERT_EQ(after.size(), 3u) << "Cpu turn, its battle, the pass's last frame";
  EXPECT_EQ(after[0].status, "CPU turn");
  EXPECT_TRUE(IsBattle(after[1]));
  EXPECT_EQ(after[2].status, after[1].status);
  // The CPU thinks for 2 s, its battle stays for 2 s.
  EXPECT_EQ(after[1].at - after[0].at, 2000u);
  EXPECT_EQ(after[2].at - after[1].at, 2000u);
}

enum class Asked { Leave, Quit, Nothing };  // Trumps' own question, the quit question, none

struct LeaveCase {
  const char* name;
  std::function<void()> ask;     // pushed on the first turn frame
  std::function<void()> answer;  // pushed on the frame that shows a question
  Asked asked;
  int framesAfter;  // after the answer (or the handheld's unasked close); -1: the game goes on
};

// Start or Return asks "Do you want to leave the game?", and its Yes leaves the duel after one
// more frame. On a PC a close asks the quit question instead, and its Yes ends the program: no
// frame follows (the handheld's close left the duel after one more frame, without asking).
TEST_F(BrenvikDuelTrumpsTest, StartAsksBeforeLeavingAndACloseAsksTheQuitQuestion) {
  const unsigned seed = SeedWherePlayerBeginsAndWinsIn(1);
  const bool pc = !platform::IsHandheld();
  const Asked close = pc ? Asked::Quit : Asked::Nothing;
  const std::vector<LeaveCase> cases = {
      {"Start, Yes", [] { Press(platform::kStart); }, [] { Press(platform::kB); }, Asked::Leave, 1},
      {"Return, Yes", [] { PressKey(SDLK_RETURN); }, [] { PressKey(SDLK_SPACE); }, Asked::Leave, 1},
      {"Start, No", [] { Press(platform::kStart); }, [] { Press(platform::kRight); Press(platform::kB); }, Asked::Leave,
       -1},
      {"close, Yes", [] { platform::PushQuit(); }, [] { Press(platform::kB); }, close, pc ? 0 : 1},
      {"close, No", [] { platform::PushQuit(); }, [] { Press(platform::kRight); Press(platform::kB); }, close,
       pc ? -1 : 1},
  };
  for (const LeaveCase& c : cases) {
    SCOPED_TRACE(c.name);
    platform::Configure(platform::CurrentOptions());
    game.Random().Seed(seed);
    int leaveAsked = 0, quitAsked = 0, turnFrames = 0, framesAfter = -1;
    Play([&](const Seen& s, int) {
      if (framesAfter >= 0) ++framesAfter;
      if (s.question || s.quitQuestion) {
        ++(s.quitQuestion ? quitAsked : leaveAsked);
        c.answer();
        framesAfter = 0;
        return;
      }
      if (s.status != "Your turn") return;
      if (++turnFrames == 1) {
        c.ask();
        if (c.asked == Asked::Nothing) framesAfter = 0;
      }
      if (turnFrames == 10) EndProgram();  // a game that goes on is ended here
    });
    EXPECT_EQ(leaveAsked, c.asked == Asked::Leave ? 1 : 0);
    EXPECT_EQ(quitAsked, c.asked == Asked::Quit ? 1 : 0);
    if (c.framesAfter >= 0) {
      EXPECT_EQ(game.EndRequested(), c.asked == Asked::Quit) << "only the quit question's Yes ends the program";
      EXPECT_EQ(framesAfter, c.framesAfter);
      EXPECT_EQ(turnFrames, c.framesAfter == 0 ? 1 : 2);
    } else {
      EXPECT_EQ(turnFrames, 10) << "the game goes on";
    }
  }
}

}  // namespace
