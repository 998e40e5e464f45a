// The rally deck: the card table, the category rule, and a missing card picture.
#include <SDL/SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "brenvik/duel/deck.h"
#include "tests/brenvik/fixture.h"

namespace {

using brenvik_test::BrenvikGameTest;

struct ExpectedCard {
  int index;
  const char* id;
  const char* shortName;
  const char* longName;
  int topSpeed;
  double acceleration;
  int power, cubicCapacity, cylinders, rpm, tieBreak;
  int cpuChoices[6];
};

// The deck as printed on the cards: index, id, short name, long name, the six categories,
// tie-break and the CPU's choices.
const ExpectedCard kExpected[32] = {
    { 0, "a1", "Y-raid PMW",  "Y-raid PMW X5 Rallye Raid",  195, 4.8, 271, 2926, 6, 4000, 32, {2, 5, 4, 6, 3, 1}},
    { 1, "a2", "Schl. Vord",  "Schl. Vord Buggy Raid X202", 180, 5.0, 260, 3000, 6, 6500, 31, {2, 6, 5, 4, 3, 1}},
    { 2, "a3", "Missan T1",   "Missan T1",                  190, 6.5, 185, 2199, 6, 5900, 30, {6, 5, 1, 2, 4, 3}},
    { 3, "a4", "Nitsubishi",  "Nitsubishi Pajero",          182, 5.4, 200, 3200, 4, 4000, 29, {4, 2, 1, 6, 5, 3}},
    { 4, "b1", "Missan P.Up", "Missan Pick-Up",             197, 4.7, 280, 3498, 6, 5500, 28, {2, 6, 1, 4, 5, 3}},
    { 5, "b2", "Missan P2",   "Missan P2",                  185, 6.3, 205, 2895, 6, 5650, 27, {6, 4, 3, 5, 1, 2}},
    { 6, "b3", "FW Tarek T2", "FW Tarek T2",                188, 5.3, 218, 1896, 4, 4250, 26, {2, 1, 3, 6, 5, 4}},
    { 7, "b4", "Missan Ter.", "Missan Terrano",             185, 6.5, 175, 2198, 6, 5600, 25, {6, 5, 1, 4, 3, 2}},
    { 8, "c1", "Nitsubishi",  "Nitsubishi Pajero SP",       184, 5.5, 200, 3200, 4, 4000, 24, {4, 2, 6, 3, 2, 5}},
    { 9, "c2", "Nitsubishi",  "Nitsubishi Pajero Evo.",     198, 4.8, 271, 3497, 6, 6000, 23, {2, 6, 4, 5, 1, 3}},
    {10, "c3", "Onda Civic",  "Onda Civic Buggy",           178, 6.0, 190, 1999, 4, 5500, 22, {6, 3, 1, 3, 4, 2}},
    {11, "c4", "Nitsubishi",  "Nitsubishi T2",              195, 7.1, 145, 1995, 4, 5600, 21, {6, 1, 4, 3, 5, 3}},
    {12, "d1", "Y-raid PMW",  "Y-raid PMW X5 Rally Raid",   195, 4.8, 271, 2926, 6, 4000, 20, {2, 5, 3, 1, 4, 6}},
    {13, "d2", "Schl. Vord",  "Schl. Vord Buggy Raid X433", 180, 5.0, 260, 3000, 6, 6500, 19, {1, 6, 2, 4, 5, 3}},
    {14, "d3", "Alliart",     "Alliart Pajero T2",          195, 6.9, 160, 1998, 4, 5950, 18, {6, 1, 3, 4, 5, 2}},
    {15, "d4", "Missan P.Up", "Missan Pick-Up",             197, 4.7, 280, 3498, 6, 5500, 17, {2, 6, 3, 4, 5, 1}},
    {16, "e1", "Zitroan ZX",  "Zitroan ZX Ralley",          223, 5.2, 350, 2198, 4, 6550, 16, {1, 2, 6, 3, 5, 4}},
    {17, "e2", "Nitsubishi",  "Nitsubishi Pajero Evo",      198, 4.8, 271, 3497, 6, 6000, 15, {2, 6, 5, 4, 1, 3}},
    {18, "e3", "Ercedas ML",  "Ercedas ML T1",              197, 5.1, 245, 3724, 6, 5750, 14, {6, 2, 4, 5, 3, 1}},
    {19, "e4", "Nitsubishi",  "Nitsubishi L2000 T3",        205, 5.8, 225, 2998, 6, 6300, 13, {1, 2, 6, 5, 4, 3}},
    {20, "f1", "Strong Des.", "Strong Desert",              203, 5.7, 217, 2900, 6, 5980, 12, {2, 1, 6, 5, 4, 3}},
    {21, "f2", "KOI",         "KOI",                        200, 5.6, 220, 3480, 6, 5600, 11, {2, 1, 6, 4, 3, 5}},
    {22, "f3", "FW Buggy",    "FW Buggy",                   235, 5.1, 230, 2550, 5, 6400, 10, {1, 2, 6, 4, 5, 3}},
    {23, "f4", "Vord Ranger", "Vord Ranger",                225, 5.4, 250, 4490, 8, 5100,  9, {5, 1, 2, 4, 3, 6}},
    {24, "g1", "Ercedas",     "Ercedas ML430",              210, 5.9, 185, 2395, 6, 5500,  8, {1, 5, 6, 3, 2, 4}},
    {25, "g2", "Ercedas",     "Ercedas ML430",              205, 6.1, 180, 2395, 6, 5400,  7, {6, 1, 5, 4, 3, 2}},
    {26, "g3", "Schl. Buggy", "Schlosser Buggy",            230, 5.0, 320, 1998, 4, 5900,  6, {1, 2, 6, 4, 3, 5}},
    {27, "g4", "Missan",      "Missan Terrano",             189, 5.1, 240, 3498, 6, 6000,  5, {6, 2, 4, 3, 1, 5}},
    {28, "h1", "Nitsubishi",  "Nitsubishi Pajero T2",       230, 5.1, 350, 2199, 4, 5900,  4, {1, 2, 3, 6, 5, 4}},
    {29, "h2", "Zazuki JCL",  "Zazuki JCL",                 175, 7.2, 150, 1995, 4, 5600,  3, {6, 4, 6, 1, 3, 2}},
    {30, "h3", "Nitsubishi",  "Nitsubishi Pajero Montero",  190, 4.9, 271, 3497, 6, 6000,  2, {6, 3, 2, 4, 5, 1}},
    {31, "h4", "OSPI",        "OSPI",                       220, 5.2, 330, 2198, 4, 6300,  1, {6, 3, 2, 5, 1, 3}},
};

int IndexOf(const Deck& deck, const char* id) {
  for (int i = 0; i < Deck::kCardCount; ++i) {
    if (std::strcmp(deck.cards[i].id, id) == 0) return i;
  }
  return -1;
}

class BrenvikDeckTest : public BrenvikGameTest {
 protected:
  void SetUp() override {
    BrenvikGameTest::SetUp();
    deck = new Deck(game.screen, game.pictures);
  }
  void TearDown() override {
    delete deck;
    BrenvikGameTest::TearDown();
  }
  Deck* deck = nullptr;
};

TEST_F(BrenvikDeckTest, CardTableHoldsTheThirtyTwoCardsInOrder) {
  for (const ExpectedCard& e : kExpected) {
    SCOPED_TRACE(e.id);
    const Card& c = deck->cards[e.index];
    EXPECT_STREQ(c.id, e.id);
    EXPECT_STREQ(c.shortName, e.shortName);
    EXPECT_STREQ(c.longName, e.longName);
    EXPECT_EQ(c.topSpeed, e.topSpeed);
    EXPECT_EQ(c.acceleration, e.acceleration);
    EXPECT_EQ(c.power, e.power);
    EXPECT_EQ(c.cubicCapacity, e.cubicCapacity);
    EXPECT_EQ(c.cylinders, e.cylinders);
    EXPECT_EQ(c.rpm, e.rpm);
    EXPECT_EQ(c.tieBreak, e.tieBreak);
    for (int k = 0; k < 6; ++k) EXPECT_EQ(c.cpuChoices[k], e.cpuChoices[k]) << "choice " << k;
  }
  EXPECT_EQ(deck->minCards, 3);
}

TEST_F(BrenvikDeckTest, EmbeddedPicturesCarryTheirColourKeys) {
  enum Key { kNone, kTeal, kMagenta };
  const struct {
    const char* name;
    SDL_Surface* surface;
    Key key;
  } pictures[] = {
      {"font",             deck->font,            kMagenta},
      {"highlight frame",  deck->highlightFrame,  kMagenta},
      {"table background", deck->tableBackground, kNone},
      {"card back",        deck->cardBack,        kMagenta},
      {"mini cards",       deck->miniCards,       kMagenta},
      {"flip strip",       deck->flipStrip,       kMagenta},
      {"stack strip",      deck->stackStrip,      kMagenta},
      {"card front",       deck->cardFront,       kMagenta},
      {"cursor",           deck->cursorImage,     kTeal},
      {"dialog box",       deck->dialogBox,       kTeal},
  };
  for (const auto& p : pictures) {
    SCOPED_TRACE(p.name);
    ASSERT_NE(p.surface, nullptr);
    EXPECT_EQ((p.surface->flags & SDL_SRCCOLORKEY) != 0, p.key != kNone);
    if (p.key == kNone) continue;
    const Uint32 key = p.key == kTeal ? SDL_MapRGB(p.surface->format, 71, 108, 108) : SDL_MapRGB(p.surface->format, 255, 0, 255);
    EXPECT_EQ(p.surface->format->colorkey, key);
  }
}

TEST_F(BrenvikDeckTest, EveryCardPictureIsLoadedInTheDisplayFormat) {
  for (int i = 0; i < Deck::kCardCount; ++i) {
    SCOPED_TRACE(deck->cards[i].id);
    ASSERT_NE(deck->pictures[i], nullptr);
    EXPECT_GE(deck->pictures[i]->w, 117);
    EXPECT_GE(deck->pictures[i]->h, 88);
    EXPECT_EQ(deck->pictures[i]->format->BitsPerPixel, game.screen->format->BitsPerPixel);
  }
}

struct Duel {
  int category;
  const char* winner;
  const char* loser;
};

TEST_F(BrenvikDeckTest, CompareCardsDecidesEachCategory) {
  const Duel cases[] = {
      {1, "a1", "d1"},  // 195 against 195: tie-break 32 over 20
      {2, "b1", "a1"},  // 4.7 s beats 4.8 s
      {5, "f4", "f3"},  // 8 cylinders against 5
      {1, "f3", "e1"},  // 235 against 223
      {3, "e1", "h3"},  // 350 HP against 271
      {4, "f4", "e3"},  // 4490 ccm against 3724
      {6, "e1", "a2"},  // 6550 against 6500
      {2, "h3", "a3"},  // 4.9 s against 6.5 s
      {0, "a4", "b1"},  // no category: tie-break 29 over 28
      {7, "h3", "h4"},  // unknown category: tie-break 2 over 1
      {-1, "a1", "h4"},
  };
  for (const Duel& d : cases) {
    SCOPED_TRACE(std::string(d.winner) + " over " + d.loser + " in " + std::to_string(d.category));
    EXPECT_TRUE(deck->CompareCards(d.category, IndexOf(*deck, d.winner), IndexOf(*deck, d.loser)));
    EXPECT_FALSE(deck->CompareCards(d.category, IndexOf(*deck, d.loser), IndexOf(*deck, d.winner)));
  }
}

TEST_F(BrenvikDeckTest, IdenticalPairsAreSeparatedOnlyByTieBreak) {
  const char* pairs[][2] = {{"a1", "d1"}, {"a2", "d2"}, {"b1", "d4"}, {"c2", "e2"}};
  for (const auto& pair : pairs) {
    for (int category = 0; category <= 7; ++category) {
      SCOPED_TRACE(std::string(pair[0]) + "/" + pair[1] + " category " + std::to_string(category));
      EXPECT_TRUE(deck->CompareCards(category, IndexOf(*deck, pair[0]), IndexOf(*deck, pair[1])));
    }
  }
}

TEST_F(BrenvikDeckTest, ExactlyOneCardWinsEveryComparison) {
  for (int category = 0; category <= 7; ++category) {
    for (int a = 0; a < Deck::kCardCount; ++a) {
      for (int b = 0; b < Deck::kCardCount; ++b) {
        if (a == b) continue;
        ASSERT_NE(deck->CompareCards(category, a, b), deck->CompareCards(category, b, a))
            << a << " " << b << " " << category;
      }
    }
  }
}

TEST(BrenvikDeck, ValuesAreComparedAsSixteenBitNumbers) {
  Card big{}, small{};
  big.tieBreak = 1;
  small.tieBreak = 2;
  big.topSpeed = 40000;  // -25536 as a 16-bit number
  small.topSpeed = 1000;
  EXPECT_TRUE(Deck::CompareCards(1, small, big));
  big.rpm = 65536 + 7000;  // 7000 once cut to 16 bits
  small.rpm = 6000;
  EXPECT_TRUE(Deck::CompareCards(6, big, small));
}

TEST_F(BrenvikGameTest, MissingCardPicturesAreNamedAndLeaveAnEmptyWindow) {
  brenvik_test::ScratchDir dir;  // no gfx/cards here
  testing::internal::CaptureStderr();
  Deck deck(game.screen, game.pictures);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("gfx/cards/a1.png"), std::string::npos) << err;
  EXPECT_NE(err.find("gfx/cards/e1.png"), std::string::npos) << err;
  EXPECT_NE(err.find("gfx/cards/h4.png"), std::string::npos) << err;
  for (SDL_Surface* picture : deck.pictures) EXPECT_EQ(picture, nullptr);
  brenvik_test::ClearScreen(game.screen, 0, 0, 0);
  deck.DrawCard(0, 0, 16, 0);
  // The window of the card front shows through where the picture would be.
  EXPECT_TRUE(brenvik_test::SameColour(brenvik_test::PixelAt(game.screen, 19 + 58, 36 + 44),
                                       brenvik_test::PixelAt(deck.cardFront, 9 + 58, 26 + 44)));
  EXPECT_TRUE(brenvik_test::TextShown(game.screen, deck.font, "E1", 22, 22));
}

}  // namespace

namespace {

// Card pictures that are not pictures of a card: a pipe without a writer, an endless device, a
// directory, a PNG header claiming a picture of a million pixels a side. Each is refused at once.
TEST_F(BrenvikGameTest, CardPicturesThatAreNoPicturesAreRefusedWithoutWaiting) {
  brenvik_test::ScratchDir dir;
  std::filesystem::create_directories("gfx");
  ASSERT_EQ(mkfifo("gfx/pipe.png", 0600), 0);
  std::filesystem::create_symlink("/dev/zero", "gfx/zero.png");
  std::filesystem::create_directory("gfx/folder.png");
  std::string huge("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\x0f\x42\x40\0\x0f\x42\x40\x08\x06\0\0\0", 29);
  std::ofstream("gfx/huge.png", std::ios::binary) << huge << std::string(64, '\0');
  for (const char* path : {"gfx/pipe.png", "gfx/zero.png", "gfx/folder.png", "gfx/huge.png", "gfx/missing.png"}) {
    EXPECT_EQ(LoadCardPicture(path, game.screen->format), nullptr) << path;
  }
}

}  // namespace
