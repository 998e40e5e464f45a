// Acting on the faced cell: talk boxes, the duel offers without a deck, the notice board, the
// card shop with its one purchase and the shopkeeper's two answers.
#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include "brenvik/game.h"
#include "tests/brenvik/fixture.h"

using namespace brenvik;  // the game under test

namespace {

using brenvik_test::BrenvikGameTest;
using brenvik_test::ButtonAt;
using brenvik_test::QuitAt;
using brenvik_test::Script;
using brenvik_test::Tap;
using brenvik_test::TapKey;
using brenvik_test::TextWatch;

class BrenvikPlacesTest : public BrenvikGameTest {
 protected:
  void StandAt(int map, int x, int y, char facing) {
    game.World().NewGame();
    game.World().InstallMap(map);
    game.Player().playerX = x;
    game.Player().playerY = y;
    game.Player().facing = facing;
  }
};

struct FacedCase {
  const char* name;
  int map, x, y;
  char facing;
  const char* text;  // shown at the bottom until B
  int textX;
};

// Each case faces one object without owning the deck; B closes what opens.
const FacedCase kFaced[] = {
    {"a tree in the park",          100, 6, 4, 'u', "A tree.",                              68},
    {"a chair at home",             104, 3, 5, 'l', "You don't own a card deck.",           12},
    {"the Trumps player of map 101", 101, 2, 4, 'l', "Without a card deck you can't play!",  12},
    {"the Trumps player of map 102", 102, 2, 3, 'u', "Uh oh, where is your card deck?",      12},
};

TEST_F(BrenvikPlacesTest, FacedObjectsAnswerUntilB) {
  for (const FacedCase& c : kFaced) {
    SCOPED_TRACE(c.name);
    platform::Configure(platform::CurrentOptions());
    StandAt(c.map, c.x, c.y, c.facing);
    TextWatch watch(Pictures()[Picture::Font], {{c.text, c.textX, 200}});
    // Return is ignored by both boxes; B closes after one more frame.
    Script({TapKey(1, SDLK_RETURN), Tap(3, platform::kB)});
    game.Places().Interact();
    EXPECT_EQ(platform::FramesShown(), 4);
    EXPECT_EQ(watch.Frames(c.text), 4);
  }
}

struct CodeCase {
  int code;
  const char* line;  // the talk box's first line; null: nothing opens
};

// Codes no map places: 2 and 3 have their own words, the rest of 1..49 an empty box; 55 and
// above, like 0 and below, are nothing.
const CodeCase kCodes[] = {
    {2, "Hello."}, {3, "txt3."}, {4, ""}, {49, ""}, {55, nullptr}, {99, nullptr}, {-1, nullptr},
};

TEST_F(BrenvikPlacesTest, ObjectCodesOutsideTheMapsFollowTheirRanges) {
  for (const CodeCase& c : kCodes) {
    SCOPED_TRACE(c.code);
    platform::Configure(platform::CurrentOptions());
    StandAt(104, 5, 5, 'd');
    game.World().PlaceObject(6, 5, c.code);
    TextWatch watch(Pictures()[Picture::Font], {{c.line != nullptr ? c.line : "", 68, 200}});
    Script({Tap(2, platform::kB)});
    game.Places().Interact();
    EXPECT_EQ(platform::FramesShown(), c.line != nullptr ? 3 : 0);
    if (c.line != nullptr && c.line[0] != '\0') {
      EXPECT_EQ(watch.Frames(c.line), 3);
    }
  }
}

TEST_F(BrenvikPlacesTest, NothingToActOnOpensNothing) {
  // Facing outwards from the map edge finds the empty border; facing a chair-less floor cell too.
  StandAt(104, 9, 5, 'r');
  game.Places().Interact();
  StandAt(104, 5, 5, 'd');
  game.Places().Interact();
  EXPECT_EQ(platform::FramesShown(), 0);
}

TEST_F(BrenvikPlacesTest, WithTheDeckAPersonAsksBeforeTheDuel) {
  StandAt(101, 2, 4, 'l');
  game.Player().ownsDeck = 1;
  TextWatch watch(Pictures()[Picture::Font], {{"Do you want to play against me?", 12, 200}, {"Without a card deck you can't play!", 12, 200}});
  // No is chosen, so no duel starts.
  Script({Tap(1, platform::kLeft), Tap(2, platform::kB)});
  game.Places().Interact();
  EXPECT_EQ(watch.Frames("Do you want to play against me?"), 2);
  EXPECT_EQ(watch.Frames("Without a card deck you can't play!"), 0);
  EXPECT_TRUE(duels.empty());
}

struct OfferCase {
  const char* name;
  int map, x, y;
  char facing;
  int kind;
};

const OfferCase kOffers[] = {
    {"a chair at home: 10 Card Battle",  104, 3, 5, 'l', 1},
    {"a chair in the shop",              105, 6, 5, 'd', 1},
    {"the player of map 101: Trumps",    101, 2, 4, 'l', 2},
    {"the player of map 102: Trumps",    102, 3, 2, 'l', 2},
};

TEST_F(BrenvikPlacesTest, YesStartsTheOfferedDuel) {
  for (const OfferCase& c : kOffers) {
    SCOPED_TRACE(c.name);
    duels.clear();
    platform::Configure(platform::CurrentOptions());
    StandAt(c.map, c.x, c.y, c.facing);
    game.Player().ownsDeck = 1;
    Script({Tap(1, platform::kB)});
    game.Places().Interact();
    ASSERT_EQ(duels.size(), 1u);
    EXPECT_EQ(duels[0].kind, c.kind);
    EXPECT_EQ(game.Player().money, 10.0);  // a duel changes nothing of the record
  }
}

TEST_F(BrenvikPlacesTest, NoticeBoardShowsTheLeagueNewsUntilClosed) {
  StandAt(105, 4, 2, 'l');
  TextWatch watch(Pictures()[Picture::Font], {{"Next Tournament:", 32, 40}, {"3. Pirro", 32, 130}, {"for one!", 32, 190}});
  Script({Tap(2, platform::kY)});
  game.Places().Interact();
  EXPECT_EQ(platform::FramesShown(), 3);
  EXPECT_EQ(watch.Frames("Next Tournament:"), 3);
  EXPECT_EQ(watch.Frames("3. Pirro"), 3);
  EXPECT_EQ(watch.Frames("for one!"), 3);
}

class BrenvikCardShopTest : public BrenvikPlacesTest {
 protected:
  void SetUp() override {
    BrenvikPlacesTest::SetUp();
    StandAt(105, 4, 5, 'l');  // before the counter
  }
};

TEST_F(BrenvikCardShopTest, BuyingTheDeckCostsNineNinetyOnce) {
  TextWatch watch(Pictures()[Picture::Font], {{"Price: 9.90$", 60, 60},
                              {"Price: Sold out!", 60, 60},
                              {"10.00$", 252, 220},
                              {"0.10$", 252, 220},
                              {"This item has sold out.", 20, 100}});
  // B on Buy asks; B answers Yes. A second B on Buy shows the sold-out line. Y closes.
  Script({Tap(2, platform::kB), Tap(3, platform::kB), Tap(5, platform::kB), Tap(7, platform::kY)});
  game.Places().Interact();
  EXPECT_EQ(game.Player().ownsDeck, 1);
  EXPECT_EQ(game.Player().money, 10.0 - 9.9);
  EXPECT_GT(watch.Frames("Price: 9.90$"), 0);
  EXPECT_GT(watch.Frames("10.00$"), 0);
  EXPECT_TRUE(watch.OnLastFrame("Price: Sold out!"));
  EXPECT_TRUE(watch.OnLastFrame("0.10$"));
  EXPECT_TRUE(watch.OnLastFrame("This item has sold out."));
}

TEST_F(BrenvikCardShopTest, AnsweringNoKeepsMoneyDeckAndCursor) {
  TextWatch watch(Pictures()[Picture::Font], {{"Price: 9.90$", 60, 60}, {"Do you want to buy this item?", 12, 200}});
  // B on Buy, Right to No, B; then B on Buy asks again (the cursor stayed there); No again.
  Script({Tap(2, platform::kB), Tap(3, platform::kRight), Tap(4, platform::kB), Tap(6, platform::kB),
          Tap(7, platform::kLeft), Tap(8, platform::kB), Tap(10, platform::kY)});
  game.Places().Interact();
  EXPECT_EQ(game.Player().ownsDeck, 0);
  EXPECT_EQ(game.Player().money, 10.0);
  EXPECT_EQ(watch.Frames("Do you want to buy this item?"), 4);
  EXPECT_TRUE(watch.OnLastFrame("Price: 9.90$"));
}

TEST_F(BrenvikCardShopTest, TheShopkeeperAnswersByDeckOwnership) {
  for (int owned = 0; owned <= 1; ++owned) {
    SCOPED_TRACE(owned ? "with the deck" : "without the deck");
    platform::Configure(platform::CurrentOptions());
    game.Player().ownsDeck = static_cast<Uint8>(owned);
    TextWatch watch(Pictures()[Picture::Font], {{"You should check out the", 12, 200},
                                {"Rally Deck.", 12, 212},
                                {"Go to the park if you are", 12, 200},
                                {"looking for players.", 12, 212}});
    // Down to Talk, B; Return does nothing in the talk, B closes it; Return closes the shop.
    Script({Tap(1, platform::kDown), Tap(2, platform::kB), TapKey(3, SDLK_RETURN), Tap(5, platform::kB),
            TapKey(7, SDLK_RETURN)});
    game.Places().CardShop();
    EXPECT_EQ(watch.Frames("You should check out the") > 0, owned == 0);
    EXPECT_EQ(watch.Frames("Rally Deck.") > 0, owned == 0);
    EXPECT_EQ(watch.Frames("Go to the park if you are") > 0, owned == 1);
    EXPECT_EQ(watch.Frames("looking for players.") > 0, owned == 1);
  }
}

TEST_F(BrenvikCardShopTest, CursorWrapsAndBackOrTheCloseButtonLeave) {
  // Up from Buy reaches Back; B there closes the shop after one more frame.
  Script({Tap(1, platform::kUp), Tap(2, platform::kB)});
  game.Places().CardShop();
  EXPECT_EQ(platform::FramesShown(), 3);
  // The close button: on the handheld after one more frame, on a PC by Yes to the quit question
  // shown in that frame.
  platform::Configure(platform::CurrentOptions());
  Script({{QuitAt(2)}, Tap(3, platform::kB)});
  game.Places().CardShop();
  EXPECT_EQ(platform::FramesShown(), 3);
  EXPECT_EQ(game.Player().ownsDeck, 0);
}

}  // namespace
