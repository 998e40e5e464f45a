// The Trumps hand: the card in play, taking a card, losing one, and wrapping round the ends.
#include <gtest/gtest.h>

#include <vector>

#include "brenvik/duel/hand.h"

using namespace brenvik;  // the game under test

namespace {

std::vector<int32_t> CardsOf(const Hand& hand) {
  std::vector<int32_t> cards(static_cast<size_t>(hand.Count()));
  const int n = hand.Cards(cards.data(), hand.Count());
  EXPECT_EQ(n, hand.Count());
  return cards;
}

std::vector<int32_t> Range(int32_t first, int32_t end) {
  std::vector<int32_t> cards;
  for (int32_t c = first; c < end; ++c) cards.push_back(c);
  return cards;
}

void Fill(Hand& hand, int32_t first, int32_t end) {
  for (int32_t c = first; c < end; ++c) hand.PushBack(c);
}

// Player p0..p15 (cards 0..15) beats CPU c0..c15 (cards 16..31): the taken card goes in just
// before the player's card, and play goes on two cards further down each hand.
TEST(BrenvikDuelHandTest, AWonBattleMovesTheCardAndBothHandsStepBack) {
  Hand player, cpu;
  Fill(player, 0, 16);
  Fill(cpu, 16, 32);
  ASSERT_EQ(player.Current(), 15);  // play starts at the tail
  ASSERT_EQ(cpu.Current(), 31);

  player.InsertBeforeCursor(cpu.Current());
  EXPECT_EQ(player.Current(), 14);
  cpu.EraseCursor();
  EXPECT_EQ(cpu.Current(), 30);  // the tail was taken: the new tail
  player.StepBack();
  cpu.StepBack();

  std::vector<int32_t> expected = Range(0, 15);
  expected.push_back(31);
  expected.push_back(15);
  EXPECT_EQ(CardsOf(player), expected);
  EXPECT_EQ(player.Count(), 17);
  EXPECT_EQ(player.Current(), 13);
  EXPECT_EQ(CardsOf(cpu), Range(16, 31));
  EXPECT_EQ(cpu.Count(), 15);
  EXPECT_EQ(cpu.Current(), 29);
}

TEST(BrenvikDuelHandTest, TheHeadWrapsRoundToTheTail) {
  Hand hand;
  Fill(hand, 0, 3);
  for (int32_t expected : {1, 0, 2, 1}) {
    hand.StepBack();
    EXPECT_EQ(hand.Current(), expected);
  }
  hand.StepBack();  // on the head, card 0
  // A card put in before the head becomes the head; nothing lies before it, so play goes to the tail.
  hand.InsertBeforeCursor(7);
  EXPECT_EQ(CardsOf(hand), (std::vector<int32_t>{7, 0, 1, 2}));
  EXPECT_EQ(hand.Current(), 2);
}

TEST(BrenvikDuelHandTest, LosingACardInTheMiddleOrAtTheHeadMovesToTheNextCard) {
  Hand hand;
  Fill(hand, 0, 4);
  hand.StepBack();
  hand.StepBack();  // card 1
  hand.EraseCursor();
  EXPECT_EQ(hand.Current(), 2);
  hand.StepBack();  // card 0, the head
  hand.EraseCursor();
  EXPECT_EQ(hand.Current(), 2);
  EXPECT_EQ(CardsOf(hand), (std::vector<int32_t>{2, 3}));
  hand.EraseCursor();
  hand.EraseCursor();
  EXPECT_EQ(hand.Count(), 0);
  EXPECT_EQ(hand.Current(), -1);
  hand.EraseCursor();  // nothing left to lose
  hand.StepBack();
  EXPECT_EQ(hand.Count(), 0);
}

}  // namespace
