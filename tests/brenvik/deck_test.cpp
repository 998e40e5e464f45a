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

using namespace brenvik;  // the game under test

namespace {

using brenvik_test::BrenvikGameTest;

// Linear search by id text, giving the deck position or -1 when no card matches. The comparison
// tests below pass the result straight to CompareCards, so every id in their tables must exist in
// the deck.
int IndexOf(const Deck& deck, const char* id) {
  for (int i = 0; i < Deck::kCardCount; ++i) {
    if (std::strcmp(deck.cards[i].id, id) == 0) return i;
  }
  return -1;
}

// Gives each test its own Deck, built on the base fixture's screen, pictures and random source.
class BrenvikDeckTest : public BrenvikGameTest {
 protected:
  void SetUp() override {
    // The base set-up comes first because the Deck constructor is handed the screen, pictures and
    // random source of the running game.
    BrenvikGameTest::SetUp();
    deck = new Deck(Screen(), Pictures(), game.Random());
  }
  void TearDown() override {
    // The deck goes before the base tear-down, while the game it was built from still stands.
    delete deck;
    BrenvikGameTest::TearDown();
  }
  Deck* deck = nullptr;
};

TEST_F(BrenvikDeckTest, TheDeckHoldsTheCardTableInOrder) {
  for (int i = 0; i < Deck::kCardCount; ++i) {
    const CardRow& row = kCardRows[i];
    SCOPED_TRACE(row.id);
    const Card& c = deck->cards[i];
    // The STREQ form compares the characters; EXPECT_EQ on two C strings would compare their
    // addresses.
    EXPECT_STREQ(c.id, row.id);
    EXPECT_STREQ(c.shortName, row.shortName);
    EXPECT_STREQ(c.longName, row.longName);
    EXPECT_EQ(c.topSpeed, row.topSpeed);
    EXPECT_EQ(c.acceleration, row.acceleration);
    EXPECT_EQ(c.power, row.power);
    EXPECT_EQ(c.cubicCapacity, row.cubicCapacity);
    EXPECT_EQ(c.cylinders, row.cylinders);
    EXPECT_EQ(c.rpm, row.rpm);
    EXPECT_EQ(c.tieBreak, row.tieBreak);
    for (int k = 0; k < 6; ++k) EXPECT_EQ(c.cpuChoices[k], row.cpuChoices[k]) << "choice " << k;
  }
  EXPECT_EQ(deck->minCards, 3);
}

// The printed cards: ids a1..h4 in deck order, names that fit their fields, tie-breaks 32 down
// to 1, and CPU choices that are categories.
TEST(BrenvikCardTable, TheCardsAreThoseOfThePrintedDeck) {
  for (int i = 0; i < kRallyCardCount; ++i) {
    const CardRow& row = kCardRows[i];
    // Four cards to a letter: row 17 gives 'a' + 4 and '1' + 1, so "e2".
    const std::string id{static_cast<char>('a' + i / 4), static_cast<char>('1' + i % 4)};
    SCOPED_TRACE(id);
    EXPECT_EQ(row.id, id);
    // Strictly less, since the field must also hold the terminating zero.
    EXPECT_LT(std::strlen(row.shortName), sizeof Card{}.shortName);
    EXPECT_LT(std::strlen(row.longName), sizeof Card{}.longName);
    // Falls by one a row, so no two cards share a value: row 0 (a1) has 32, row 12 (d1) has 20,
    // row 31 (h4) has 1.
    EXPECT_EQ(row.tieBreak, kRallyCardCount - i);
    for (int category : row.cpuChoices) {
      EXPECT_GE(category, 1);
      EXPECT_LE(category, 6);
    }
  }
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
    // Stops the test here on a null surface, as the next checks read through the pointer.
    ASSERT_NE(p.surface, nullptr);
    // Checked both ways: a picture without a key must not have the flag either.
    EXPECT_EQ((p.surface->flags & SDL_SRCCOLORKEY) != 0, p.key != kNone);
    if (p.key == kNone) continue;
    // The colour key is stored as a pixel value, so the expected colour is mapped through the
    // surface's own format before comparing.
    const Uint32 key = p.key == kTeal ? SDL_MapRGB(p.surface->format, 71, 108, 108) : SDL_MapRGB(p.surface->format, 255, 0, 255);
    EXPECT_EQ(p.surface->format->colorkey, key);
  }
}

TEST_F(BrenvikDeckTest, EveryCardPictureIsLoadedInTheDisplayFormat) {
  for (int i = 0; i < Deck::kCardCount; ++i) {
    SCOPED_TRACE(deck->cards[i].id);
    ASSERT_NE(deck->pictures[i], nullptr);
    // Lower bounds only: a larger picture passes, but one under 117x88 would not fill the card's
    // picture window.
    EXPECT_GE(deck->pictures[i]->w, 117);
    EXPECT_GE(deck->pictures[i]->h, 88);
    EXPECT_EQ(deck->pictures[i]->format->BitsPerPixel, Screen()->format->BitsPerPixel);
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
    // Asked in both orders, so a rule that favours the first or second argument fails one of the
    // two checks.
    EXPECT_TRUE(deck->CompareCards(d.category, IndexOf(*deck, d.winner), IndexOf(*deck, d.loser)));
    EXPECT_FALSE(deck->CompareCards(d.category, IndexOf(*deck, d.loser), IndexOf(*deck, d.winner)));
  }
}

TEST_F(BrenvikDeckTest, IdenticalPairsAreSeparatedOnlyByTieBreak) {
  // The first card of each pair lies earlier in the deck and so has the higher tie-break, such as
  // b1 with 28 against d4 with 17. Categories 0 and 7 lie outside the six real ones.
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
        // A card against itself makes both calls below the same, so their results could not
        // differ.
        if (a == b) continue;
        ASSERT_NE(deck->CompareCards(category, a, b), deck->CompareCards(category, b, a))
            << a << " " << b << " " << category;
      }
    }
  }
}

TEST(BrenvikDeck, ValuesAreComparedAsSixteenBitNumbers) {
  Card big{}, small{};
  // The lower tie-break goes to big, so its win on rpm further down can come only from the value.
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
  // Must stand before the deck is built, because the constructor looks for the pictures by
  // relative path.
  brenvik_test::ScratchDir dir;  // no gfx/cards here
  testing::internal::CaptureStderr();
  Deck deck(Screen(), Pictures(), game.Random());
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("gfx/cards/a1.png"), std::string::npos) << err;
  EXPECT_NE(err.find("gfx/cards/e1.png"), std::string::npos) << err;
  EXPECT_NE(err.find("gfx/cards/h4.png"), std::string::npos) << err;
  for (SDL_Surface* picture : deck.pictures) EXPECT_EQ(picture, nullptr);
  brenvik_test::ClearScreen(Screen(), 0, 0, 0);
  // Card 16 is e1 (16 / 4 = 4, 16 % 4 = 0). The front lands 10 pixels right and down, hence 19 and
  // 36 on the screen against 9 and 26 in the front's own picture; 58 and 44 reach about the middle
  // of the 117x88 window.
  deck.DrawCard(0, 0, 16, 0);
  // The window of the card front shows through where the picture would be.
  EXPECT_TRUE(brenvik_test::SameColour(brenvik_test::PixelAt(Screen(), 19 + 58, 36 + 44),
                                       brenvik_test::PixelAt(deck.cardFront, 9 + 58, 26 + 44)));
  EXPECT_TRUE(brenvik_test::TextShown(Screen(), deck.font, "E1", 22, 22));
}

}  // namespace

namespace {

// Card pictures that are not pictures of a card: a pipe without a writer, an endless device, a
// directory, a PNG header claiming a picture of a million pixels a side. Each is refused at once.
TEST_F(BrenvikGameTest, CardPicturesThatAreNoPicturesAreRefusedWithoutWaiting) {
  brenvik_test::ScratchDir dir;
  std::filesystem::create_directories("gfx");
  // Opening a pipe for reading normally blocks until a writer comes, so a loader that simply
  // opened it would hang the test.
  ASSERT_EQ(mkfifo("gfx/pipe.png", 0600), 0);
  std::filesystem::create_symlink("/dev/zero", "gfx/zero.png");
  std::filesystem::create_directory("gfx/folder.png");
  // The explicit length is needed because the header contains zero bytes; without it the string
  // would end at the first one.
  std::string huge("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\x0f\x42\x40\0\x0f\x42\x40\x08\x06\0\0\0", 29);
  std::ofstream("gfx/huge.png", std::ios::binary) << huge << std::string(64, '\0');
  for (const char* path : {"gfx/pipe.png", "gfx/zero.png", "gfx/folder.png", "gfx/huge.png", "gfx/missing.png"}) {
    // There is no time limit here: a loader that waits or reads without end shows up as a test
    // that never finishes, not as a failed check.
    EXPECT_EQ(LoadCardPicture(path, Screen()->format), nullptr) << path;
  }
}

}  // namespace
